/*
 * Queues a function on one task arena, created at first use.
 */
#include "host/terrain/workers.h"

#include <oneapi/tbb/task_arena.h>

void DtRunOnWorker(void (*function)(void*), void* argument)
{
    static tbb::task_arena theArena;
    theArena.enqueue([function, argument] { function(argument); });
}
