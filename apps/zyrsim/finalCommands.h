// Runs console commands at the last moment at which the script is still loaded. That is not simply after the last
// step: a script that ends its own task is gone before the step returns.
#pragma once

#include <optional>
#include <string>
#include <vector>

class DtScriptInterface;
class DtScriptedTaskManager;

class FinalCommands {
public:
    FinalCommands(DtScriptedTaskManager& manager, std::vector<std::string> commands);
    FinalCommands(FinalCommands const&) = delete;
    FinalCommands& operator=(FinalCommands const&) = delete;
    ~FinalCommands();

    /// Until this is known, the script is still starting, and is the only one that can end.
    void waitFor(int task) { task_ = task; }
    bool succeeded() const { return succeeded_; }

private:
    static void scriptEnding(DtScriptInterface const& script, void* self);

    DtScriptedTaskManager& manager_;
    std::vector<std::string> commands_;
    std::optional<int> task_;
    bool succeeded_ = true;
};
