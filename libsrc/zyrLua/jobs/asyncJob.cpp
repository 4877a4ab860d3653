/*
 * The job holds the simulation manager weakly, and null leaves it without one.
 */
#include "zyrLua/luaAsyncJob.h"

#include "host/sim/simManager.h"

void DtLuaAsyncJob::init(void* simManager)
{
    simManager_ = simManager ? static_cast<DtSimManager*>(simManager)->weakPointer() : std::weak_ptr<DtSimManager>();
}
