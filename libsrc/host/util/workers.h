// oneTBB's worker threads. Nothing but a function and its argument passes through here: the caller states the
// order of whatever data the two sides share.
#pragma once

#include <cstddef>

/// Returns at once. The function runs even if no thread ever waits for it.
void DtRunOnWorker(void (*function)(void*), void* argument);

/// Calls the function with each index below the count, on that many threads at most, and returns when all is done.
void DtRunSideBySide(unsigned threads, std::size_t count, void (*function)(void*, std::size_t), void* argument);
