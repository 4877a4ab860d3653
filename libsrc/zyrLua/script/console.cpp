/*
 * Keeps a set of script interfaces and offers console commands that walk through it to print Lua
 * stacks, collect garbage or report memory use. The first joinConsole creates the command group,
 * and the console manager's closing signal deletes it, after which leaveConsole does nothing. The
 * set holds bare pointers, so a script has to leave before it is destroyed. Joining twice, or
 * leaving without having joined, raises a RegistrationError, which joinConsole lets through and
 * leaveConsole turns into a warning.
 */
#include "script/console.h"

#include "host/sim/objects/object.h"
#include "host/util/console.h"
#include "host/util/exception.h"
#include "runtime/call.h"
#include "zyrLua/luaScriptInterfaceImpl.h"

#include <chrono>
#include <filesystem>
#include <iomanip>
#include <unordered_set>

namespace zyrLua {
namespace {

using Script = DtLuaScriptInterfaceImpl;

// Keeps the place of the error apart from its message, so that leaveConsole can print both. The
// origin joins the function's name, the file name without its directories and the line.
struct RegistrationError : DtException {
    RegistrationError(std::string const& problem, char const* function, int line)
        : DtException("DtException: " + problem),
          origin(function + (" at " + std::filesystem::path(__FILE__).filename().string()) + ':' + DtString(line))
    {
    }

    std::string origin;
};

class LuaCommandManager : public DtSubCommandManager {
public:
    static LuaCommandManager& get();

    void add(Script* script);
    void remove(Script* script);

private:
    class Command;
    class StackCommand;
    class DumpCommand;
    class SizeCommand;
    class GarbageCollectCommand;
    class PrintSizeCommand;

    LuaCommandManager();

    // Not owned. A pointer left here after its script is gone would be followed by the next
    // command.
    std::unordered_set<Script*> scripts_;
};

/// Owned, but not by a static object: it has to go when the console does, whichever was made first.
LuaCommandManager* theCommandManager = nullptr;

// Runs when the console closes. The pointer is already null while the destructor runs, and
// leaveConsole relies on that null to know that the group has gone.
void DestroyLuaCommandManager()
{
    DtConsoleCommandManager::globalConsoleCommandManager().closing.disconnect(&DestroyLuaCommandManager);
    delete std::exchange(theCommandManager, nullptr);
}

class LuaCommandManager::Command : public DtConsoleCommand {
public:
    Command(LuaCommandManager const& group, char const* help) : group_(group), help_(help) {}

    DtString help(DtString const& /*arguments*/) const override { return help_; }
    bool isListed() const override { return true; }

protected:
    // Without an argument the minimum is 1, which leaves out scripts with an empty stack and
    // states below one kilobyte. Callers take an empty result as a failed command.
    static std::optional<unsigned> minimumOf(DtString const& arguments)
    {
        return arguments.empty() ? 1 : arguments.toUInt();
    }

    /// A visit may run a script's code, and that may start or end other scripts.
    template <class Visit>
    void forEachScript(Visit visit) const
    {
        // Walks a copy, because a script that joins or leaves during a visit would invalidate the
        // set's iterators. The test against the live set then skips pointers whose scripts have
        // left meanwhile. Scripts that join during the walk are not visited.
        for (Script* const script : std::vector(group_.scripts_.begin(), group_.scripts_.end())) {
            if (group_.scripts_.contains(script))
                visit(*script);
        }
    }

private:
    LuaCommandManager const& group_;
    char const* help_;
};

/// Names each script whose stack is high enough, and says something of that stack.
class LuaCommandManager::StackCommand : public Command {
public:
    using Command::Command;

    bool execute(DtString const& arguments) override
    {
        auto const minimum = minimumOf(arguments);
        if (!minimum)
            return false;

        std::ostringstream out;
        forEachScript([&](Script& script) {
            // Compares by value even if one side is signed and the other is not, where a plain
            // comparison could turn a negative number into a huge one.
            if (std::cmp_less(script.luaStackSize(), *minimum))
                return;
            writeField(out, "type:", script.type());
            writeField(out, "script-id:", script.luaGetScriptId());
            writeField(out, "system name:", script.luaGetSystemName());
            writeStack(out, script);
        });
        // The text is gathered first, so an empty buffer shows that no script was high enough.
        DtInfo << (out.view().empty() ? "none\n" : out.view());
        return true;
    }

protected:
    static void writeField(std::ostream& out, char const* label, std::string const& value)
    {
        // The width holds for the label only, and lines the values up: "system name:" has 12
        // characters and gets one blank, "script-id:" has 10 and gets three.
        out << std::left << std::setw(13) << label << value << '\n';
    }

private:
    virtual void writeStack(std::ostream& out, Script& script) const = 0;
};

class LuaCommandManager::DumpCommand : public StackCommand {
public:
    using StackCommand::StackCommand;

private:
    void writeStack(std::ostream& out, Script& script) const override
    {
        out << "stack:\n" << script.dumpLuaStack() << '\n';
    }
};

class LuaCommandManager::SizeCommand : public StackCommand {
public:
    using StackCommand::StackCommand;

private:
    void writeStack(std::ostream& out, Script& script) const override
    {
        writeField(out, "stack size:", DtString(script.luaStackSize()));
    }
};

class LuaCommandManager::GarbageCollectCommand : public Command {
public:
    using Command::Command;

    bool execute(DtString const& /*arguments*/) override
    {
        using Clock = std::chrono::steady_clock;
        auto const start = Clock::now();
        // Collecting can run finalizers, which is script code, so the walk's protection against a
        // changing set matters here.
        forEachScript([](Script& script) { script.collectGarbage(); });
        DtInfo << "Took " << std::chrono::duration<double>(Clock::now() - start).count() << " seconds\n";
        return true;
    }
};

class LuaCommandManager::PrintSizeCommand : public Command {
public:
    using Command::Command;

    bool execute(DtString const& arguments) override
    {
        auto const minimum = minimumOf(arguments);
        if (!minimum)
            return false;

        DtWarn << "Printing Lua State Footprints\n";
        // An error ends the walk and fails the command. Lines already printed for earlier scripts
        // stay.
        try {
            forEachScript([&](Script& script) { printSize(script, *minimum); });
            return true;
        } catch (ScriptError const& error) {
            DtWarn << error.what() << '\n';
            return false;
        }
    }

private:
    static void printSize(Script const& script, unsigned minimum)
    {
        if (!script.getLuaState() || !script.entity())
            return;
        // A script can replace this global by a function of its own, so the answer is checked
        // before it is used.
        auto const count = callGlobal<double>(script.getLuaState(), "collectgarbage", "count");
        if (!count)
            throw ScriptError("collectgarbage(\"count\") is no number in script " + script.scriptId().name());
        // Fractions are cut before the comparison: with a minimum of 100, a state of 99.9 counts
        // as 99 and is left out, while 100.7 is printed as 100.
        if (double const kilobytes = std::trunc(*count); kilobytes >= minimum)
            DtWarn << script.entity()->name() << '\t' << script.scriptId() << '\t' << DtString(kilobytes) << '\n';
    }
};

LuaCommandManager::LuaCommandManager()
    : DtSubCommandManager("lua", DtConsoleCommandManager::globalConsoleCommandManager())
{
    addCommand("dump", std::make_unique<DumpCommand>(*this, "dump lua stacks"));
    addCommand("size", std::make_unique<SizeCommand>(*this, "dump lua stack sizes"));
    addCommand("gc", std::make_unique<GarbageCollectCommand>(*this, "run lua garbage collector"));
    addCommand("printSize", std::make_unique<PrintSizeCommand>(*this, "print memory footprints per lua state"));
}

// Creates the group on first use and ties its end to the console's closing. A call after that
// would build a new group, which is why leaveConsole looks at the pointer itself.
LuaCommandManager& LuaCommandManager::get()
{
    if (!theCommandManager) {
        theCommandManager = new LuaCommandManager;
        DtConsoleCommandManager::globalConsoleCommandManager().closing.connect(&DestroyLuaCommandManager);
    }
    return *theCommandManager;
}

constexpr char invalidSet[] = "Invalid lua state set";

void LuaCommandManager::add(Script* script)
{
    if (!script)
        throw RegistrationError("Null script impl added to console manager", __func__, __LINE__);
    // The insertion fails for a script that is already in the set, so a second join is an error
    // and not ignored.
    if (!scripts_.insert(script).second)
        throw RegistrationError(invalidSet, __func__, __LINE__);
}

void LuaCommandManager::remove(Script* script)
{
    if (!script)
        throw RegistrationError("Null script impl removed to console manager", __func__, __LINE__);
    if (scripts_.erase(script) == 0)
        throw RegistrationError(invalidSet, __func__, __LINE__);
}

} // namespace

// Throws for a null script or one that has already joined.
void joinConsole(Script* script)
{
    LuaCommandManager::get().add(script);
}

void leaveConsole(Script* script)
{
    // A script may outlive the console, and must not bring the group back.
    if (!theCommandManager)
        return;
    try {
        theCommandManager->remove(script);
    } catch (RegistrationError const& error) {
        DtWarn << error.what() << " (" << error.origin << ")\n";
    }
}

} // namespace zyrLua
