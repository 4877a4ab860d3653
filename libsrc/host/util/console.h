// The operator's console. A line is the name of a group, the name of one of its commands, and that command's
// arguments; "help" in front of any beginning of such a line says what may follow. For the simulation thread only.
//
//     DtConsoleCommandManager::globalConsoleCommandManager().execute("lua size 0");
#pragma once

#include "host/util/text.h"

#include <boost/signals2/signal.hpp>

#include <memory>

class DtConsoleCommand {
public:
    DtConsoleCommand() = default;
    DtConsoleCommand(DtConsoleCommand const&) = delete;
    DtConsoleCommand& operator=(DtConsoleCommand const&) = delete;
    virtual ~DtConsoleCommand() = default;

    /// False when it cannot be carried out.
    virtual bool execute(DtString const& arguments) = 0;
    virtual DtString help(DtString const& arguments) const = 0;
    /// Whether its group's help names it.
    virtual bool isListed() const = 0;
};

/// A command that hands the rest of a line to the one that its first word names.
class DtCommandGroup : public DtConsoleCommand {
public:
    bool execute(DtString const& line) override;
    /// That of the command which the line names. For an empty line, a line for each command.
    DtString help(DtString const& line) const override;
    bool isListed() const override { return !commands_.empty(); }

    void addCommand(DtString name, std::unique_ptr<DtConsoleCommand> command);

private:
    friend class DtSubCommandManager;

    struct Entry {
        DtString name;
        DtConsoleCommand* command;
        std::unique_ptr<DtConsoleCommand> owned; ///< Null for a group, which has an owner of its own.
    };

    DtConsoleCommand* find(DtString const& name) const;

    std::vector<Entry> commands_;
};

/// A group that is one of its parent's commands for as long as it lives. The parent must outlive it.
class DtSubCommandManager : public DtCommandGroup {
public:
    DtSubCommandManager(DtString name, DtCommandGroup& parent);
    ~DtSubCommandManager() override;

private:
    DtCommandGroup& parent_;
};

class DtConsoleCommandManager : public DtCommandGroup {
public:
    static DtConsoleCommandManager& globalConsoleCommandManager();
    ~DtConsoleCommandManager() override { closing(); }

    bool execute(DtString const& line) override;

    /// Tells the owners of groups to destroy them.
    boost::signals2::signal<void()> closing;
};
