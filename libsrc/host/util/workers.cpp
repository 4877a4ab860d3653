#include "host/util/workers.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

void DtRunOnWorker(void (*function)(void*), void* argument)
{
    static tbb::task_arena theArena;
    theArena.enqueue([function, argument] { function(argument); });
}

void DtRunSideBySide(unsigned threads, std::size_t count, void (*function)(void*, std::size_t), void* argument)
{
    tbb::task_arena(static_cast<int>(threads)).execute([=] {
        tbb::parallel_for(std::size_t{0}, count, [=](std::size_t index) { function(argument, index); });
    });
}
