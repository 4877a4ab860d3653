#include "host/util/workers.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

namespace {

/// Never destroyed, so the workers sleep until the process is gone. Otherwise the last of them takes oneTBB down while
/// the process exits, in an order that only its uninstrumented binary knows and ThreadSanitizer reports as a race.
tbb::task_arena& lastingArena()
{
    static tbb::task_arena& theArena = *new tbb::task_arena;
    theArena.initialize();
    return theArena;
}

} // namespace

void DtRunOnWorker(void (*function)(void*), void* argument)
{
    lastingArena().enqueue([function, argument] { function(argument); });
}

void DtRunSideBySide(unsigned threads, std::size_t count, void (*function)(void*, std::size_t), void* argument)
{
    lastingArena();
    tbb::task_arena(static_cast<int>(threads)).execute([=] {
        tbb::parallel_for(std::size_t{0}, count, [=](std::size_t index) { function(argument, index); });
    });
}
