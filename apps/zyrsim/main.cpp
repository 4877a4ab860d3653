// Runs one script in the built-in world.
#include "finalCommands.h"
#include "options.h"

#include "embed/builtInWorld.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/sim/tasks/runningScript.h"
#include "host/sim/tasks/taskController.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// main returns these as the process's status. A console command that fails and an exception both
// end as badInput.
enum ExitStatus { success = 0, scriptFailed = 1, badInput = 2 };

DtScriptDefinition readScript(std::filesystem::path const& path)
{
    std::ifstream file(path);
    // On Linux a directory can be opened as a stream and fails only when read, so it is refused by
    // name here.
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error("cannot read " + path.string());
    // The bare file name becomes the script's id, under which run() later asks for its status. The
    // directory is made absolute, so it no longer depends on the working directory.
    return {.scriptId = DtScriptId(path.filename().string()),
            .text = std::string(std::istreambuf_iterator<char>(file), {}),
            .directory = std::filesystem::absolute(path).parent_path().string()};
}

// Tries each value as a boolean, then as a finite number, and otherwise keeps it as text. An
// infinity or NaN therefore stays text.
DtRwVariableBindings readParameters(std::vector<std::string> const& assignments)
{
    DtRwVariableBindings parameters;
    for (std::string const& assignment : assignments) {
        // The first equals sign splits, so "a=b=c" gives the name "a" and the value "b=c".
        // parseOptions has refused text without one, for which both parts would be the whole text.
        std::size_t const equals = assignment.find('=');
        DtString const name = assignment.substr(0, equals);
        DtString const value = assignment.substr(equals + 1);
        if (auto const flag = value.toBool())
            parameters.registry().emplace<DtRwBoolean>(name, *flag);
        else if (auto const number = value.toDouble(); number && std::isfinite(*number))
            parameters.registry().emplace<DtRwReal>(name, *number);
        else
            parameters.registry().emplace<DtRwString>(name, value);
    }
    return parameters;
}

ExitStatus run(Options const& options)
{
    DtScriptDefinition const script = readScript(options.script);
    // Declared before the world, because the callback given to startScript writes to it and may be
    // called until the world is gone.
    DtTaskOutcome outcome = DtTaskOutcome::Running;
    DtBuiltInWorld world(options.scriptPaths);
    DtSharedZyrObjectReference const& entity = world.ownship();
    DtScriptedTaskManager& scripts = world.simManager().scriptedTaskManager();
    // Made before the script starts, so that an ending during the start is caught too, and after
    // the world, so that it unregisters while the manager still exists.
    FinalCommands console(scripts, options.consoleCommands);
    int const task = world.startScript(*entity.get(), script, readParameters(options.parameters),
                                       [&outcome](DtTaskOutcome ended) { outcome = ended; });
    console.waitFor(task);

    auto const passesCheckpoint = [&](unsigned step) {
        return std::ranges::count(options.checkpointSteps, step) == 0 ||
               dynamic_cast<DtRunningScript&>(*entity->taskController().runningTask(task)).checkpoint();
    };
    bool checkpointFailed = false;
    // Here `step` is the number of steps already done. A checkpoint at 0 comes before the first
    // step, and with 600 steps one at 600 is still taken before the loop ends.
    for (unsigned step = 0; outcome == DtTaskOutcome::Running; ++step) {
        checkpointFailed = !passesCheckpoint(step);
        if (checkpointFailed || step == options.steps)
            break;
        world.step();
    }

    // The script's last events can still fail.
    if (entity.isValid())
        entity->taskController().cancelAll();
    // A task that outlived the loop is recognised by the outcome that cancelAll() leaves. After a
    // failed checkpoint the loop stopped early, and the message would be untrue.
    if (entity.isValid() && outcome == DtTaskOutcome::Canceled && !checkpointFailed)
        std::cerr << "zyrsim: the task was still running after step " << options.steps << '\n';
    // Deleting an object cancels its tasks, which is no ending of the script's own.
    if (!entity.isValid() && outcome == DtTaskOutcome::Canceled)
        std::cerr << "zyrsim: the task's object was deleted before the task ended\n";
    // A failure of the script outranks one of a console command, which counts only when the script
    // itself did well.
    auto const status = scripts.status(script.scriptId);
    if (status.failed || status.error || checkpointFailed || outcome == DtTaskOutcome::Failed)
        return scriptFailed;
    return console.succeeded() ? success : badInput;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        auto const options = parseOptions(argc, argv);
        return options ? run(*options) : success;
    } catch (std::exception const& error) {
        std::cerr << "zyrsim: " << error.what() << '\n';
        return badInput;
    }
}
