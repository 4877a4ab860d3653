// All that a host does to adopt the library. Make one after the simulation manager, and keep it while scripts run.
#pragma once

#include <string>
#include <vector>

class DtSimManager;

class DtLuaEmbedding {
public:
    /// The paths are the directories in which scripts' modules are looked for.
    DtLuaEmbedding(DtSimManager& simManager, std::vector<std::string> const& scriptPaths);
};
