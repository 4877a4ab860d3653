// zyrsim's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Options {
    std::string script;
    unsigned steps = 600;
    std::vector<std::string> scriptPaths;
    std::vector<std::string> parameters; ///< Each is NAME=VALUE.
    std::vector<unsigned> checkpointSteps;
    std::vector<std::string> consoleCommands;
};

/// Empty when it has printed the help instead. Throws, with one line of text, for bad arguments.
std::optional<Options> parseOptions(int argc, char** argv);
