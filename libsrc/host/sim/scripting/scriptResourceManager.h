// What all scripts of one language share. The language's library derives from it.
#pragma once

#include <string>
#include <vector>

class DtScriptResourceManager {
public:
    DtScriptResourceManager(DtScriptResourceManager const&) = delete;
    DtScriptResourceManager& operator=(DtScriptResourceManager const&) = delete;
    virtual ~DtScriptResourceManager() = default;

    /// Prepares interpreter states for that many scripts, ahead of need.
    virtual void initializeNumberOfStates(unsigned count) = 0;

    /// The directories in which modules are looked for, in order.
    virtual void setScriptPaths(std::vector<std::string> const& paths) { scriptPaths_ = paths; }
    virtual std::vector<std::string> const& scriptPaths() const { return scriptPaths_; }

protected:
    DtScriptResourceManager() = default;

private:
    std::vector<std::string> scriptPaths_;
};
