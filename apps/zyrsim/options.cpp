/*
 * Binds each option to a field of one Options object, which parsing then fills in. Help is handled
 * here, while other parse errors pass to the caller as exceptions.
 */
#include "options.h"

#include <CLI/CLI.hpp>

std::optional<Options> parseOptions(int argc, char** argv)
{
    // CLI11 takes an empty result as valid and any other text as the error. "=5" and "speed" are
    // refused, but "speed=" passes with an empty value.
    auto const isAssignment = [](std::string const& text) {
        std::size_t const equals = text.find('=');
        return equals == 0 || equals == std::string::npos ? "expected NAME=VALUE, got " + text : std::string();
    };

    Options options;
    CLI::App app("Runs a Lua script as a task of the built-in world's entity.", "zyrsim");
    app.footer("Exit status: 0; 1 when the script or a checkpoint failed; 2 for bad arguments or an unreadable file.");
    app.add_option("script", options.script, "The script's file")->required()->type_name("SCRIPT.lua");
    app.add_option("--steps", options.steps, "Stop after this many steps of 0.1 simulated seconds")
        ->type_name("N")
        ->capture_default_str();
    // An option bound to a vector would otherwise take several values in a row, and could swallow
    // the script's name after "--script-path DIR". With one value per flag, the flag is repeated
    // instead.
    app.add_option("--script-path", options.scriptPaths, "Look for modules here (repeatable)")
        ->type_name("DIR")
        ->allow_extra_args(false);
    app.add_option("--param", options.parameters, "A task parameter: a number, true, false or text (repeatable)")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->check(isAssignment);
    app.add_option("--checkpoint-at", options.checkpointSteps,
                   "Save the script after this step, and resume it from that in a new Lua state (repeatable)")
        ->type_name("STEP")
        ->allow_extra_args(false);
    app.add_option("--console", options.consoleCommands,
                   "Run a console command after the last step; \"help\" lists them (repeatable)")
        ->type_name("COMMAND")
        ->allow_extra_args(false);

    try {
        app.parse(argc, argv);
    } catch (CLI::CallForHelp const&) {
        std::cout << app.help();
        return std::nullopt;
    }
    return options;
}
