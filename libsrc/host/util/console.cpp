/*
 * Finds the command that a line names and passes it the rest, one word for each level of groups. A
 * group searches its entries in the order of adding, so the first of two equal names wins. An
 * entry either owns its command or points to a group that enters itself when constructed and
 * removes itself when destroyed. The global console takes "help" before any lookup and logs the
 * answer.
 */
#include "host/util/console.h"

#include "host/util/log.h"

#include <boost/algorithm/string/trim.hpp>

namespace {

/// The first word and the rest, neither with blanks around it.
std::pair<DtString, DtString> splitLine(std::string const& line)
{
    std::string const text = boost::trim_copy(line);
    // For a single word the search gives npos. The limit turns that into the length, so
    // substr(end) is empty instead of throwing.
    std::size_t const end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), boost::trim_copy(text.substr(end))};
}

} // namespace

bool DtCommandGroup::execute(DtString const& line)
{
    auto const [name, arguments] = splitLine(line);
    DtConsoleCommand* const command = find(name);
    return command && command->execute(arguments);
}

DtString DtCommandGroup::help(DtString const& line) const
{
    if (auto const [name, arguments] = splitLine(line); !name.empty()) {
        DtConsoleCommand const* const command = find(name);
        return command ? command->help(arguments) : DtString();
    }

    std::vector<DtString> lines;
    for (Entry const& entry : commands_) {
        if (!entry.command->isListed())
            continue;
        // A group's help has a line for each listed command, so each line gets the prefix: "size:
        // text" inside the group "lua" becomes "lua size: text".
        for (DtString const& helpLine : entry.command->help({}).tokenize('\n'))
            lines.emplace_back(entry.name + (entry.owned ? ": " : " ") + helpLine);
    }
    return DtJoin(lines, "\n");
}

void DtCommandGroup::addCommand(DtString name, std::unique_ptr<DtConsoleCommand> command)
{
    // Braces evaluate from left to right, so get() still sees the pointer.
    commands_.push_back({std::move(name), command.get(), std::move(command)});
}

DtConsoleCommand* DtCommandGroup::find(DtString const& name) const
{
    auto const found = std::ranges::find(commands_, name, &Entry::name);
    return found == commands_.end() ? nullptr : found->command;
}

DtSubCommandManager::DtSubCommandManager(DtString name, DtCommandGroup& parent) : parent_(parent)
{
    parent_.commands_.push_back({std::move(name), this, nullptr});
}

DtSubCommandManager::~DtSubCommandManager()
{
    std::erase_if(parent_.commands_, [this](Entry const& entry) { return entry.command == this; });
}

DtConsoleCommandManager& DtConsoleCommandManager::globalConsoleCommandManager()
{
    static DtConsoleCommandManager theConsole;
    return theConsole;
}

bool DtConsoleCommandManager::execute(DtString const& line)
{
    auto const [name, topic] = splitLine(line);
    if (name != "help")
        return DtCommandGroup::execute(line);

    DtString const text = help(topic);
    // Empty text stands for an unknown topic, which counts as failure.
    if (!text.empty())
        DtInfo << text << '\n';
    return !text.empty();
}
