// oneTBB orders the work it hands between threads, but its packaged binary is not instrumented, so
// ThreadSanitizer cannot see that. Passing through one of these on both sides states the same order in a
// form that it can: everything before a release() happens before what follows a later acquire().
#pragma once

#include <atomic>

class DtHandOver {
public:
    void release() { passes_.fetch_add(1, std::memory_order_release); }
    void acquire() const { static_cast<void>(passes_.load(std::memory_order_acquire)); }

private:
    std::atomic<unsigned> passes_{0};
};
