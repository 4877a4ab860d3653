// All that a host does to adopt the library. Make one after the simulation manager, and keep it while scripts run.
//
// A process has one serializer at a time, so of several embeddings only the newest alive can restore checkpoints.
#pragma once

#include <memory>
#include <string>
#include <vector>

class DtLuaObjectSerializer;
class DtSimManager;

class DtLuaEmbedding {
public:
    /// The paths are the directories in which scripts' modules are looked for.
    DtLuaEmbedding(DtSimManager& simManager, std::vector<std::string> const& scriptPaths);
    ~DtLuaEmbedding();

private:
    std::unique_ptr<DtLuaObjectSerializer> serializer_;
};
