// oneTBB's worker threads. Nothing but a function and its argument passes through here: the caller states the
// order of whatever data the two sides share.
#pragma once

/// Returns at once. The function runs even if no thread ever waits for it.
void DtRunOnWorker(void (*function)(void*), void* argument);
