/*
 * Runs the commands from a callback registered with the manager for as long as the object lives.
 * The callback finds the object again through the untyped pointer, so the manager must outlive it.
 */
#include "finalCommands.h"

#include "host/sim/scripting/scriptInterface.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/util/console.h"

#include <iostream>

FinalCommands::FinalCommands(DtScriptedTaskManager& manager, std::vector<std::string> commands)
    : manager_(manager), commands_(std::move(commands))
{
    manager_.endingCallbacks().add(scriptEnding, this);
}

FinalCommands::~FinalCommands()
{
    manager_.endingCallbacks().remove(scriptEnding, this);
}

void FinalCommands::scriptEnding(DtScriptInterface const& script, void* self)
{
    auto& waiting = *static_cast<FinalCommands*>(self);
    // An unset task lets any ending through. Task 0, once set, still counts as known.
    if (waiting.task_ && waiting.task_ != script.taskId())
        return;
    for (std::string const& command : waiting.commands_) {
        // A failed command does not stop the ones after it.
        if (!DtConsoleCommandManager::globalConsoleCommandManager().execute(command)) {
            std::cerr << "zyrsim: the console cannot run \"" << command << "\"\n";
            waiting.succeeded_ = false;
        }
    }
}
