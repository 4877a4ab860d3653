#include "host/util/objectDebugger.h"

#include <map>
#include <mutex>
#include <string>

std::atomic<long>& DtInstanceCounter(std::type_info const& type)
{
    // Never destroyed: counted objects may be statics themselves.
    static auto& counters = *new std::map<std::string, std::atomic<long>>;
    static std::mutex mutex;
    std::lock_guard const lock(mutex);
    return counters[type.name()];
}
