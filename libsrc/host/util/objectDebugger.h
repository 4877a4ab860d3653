// A base that counts the live instances of a class, for finding the ones that something still holds.
#pragma once

#include <atomic>
#include <typeinfo>

/// One counter for each class, whichever shared library asks for it.
std::atomic<long>& DtInstanceCounter(std::type_info const& type);

template <class Class, int Tag = 0>
class DtObjectDebugger {
public:
    static long liveInstances() { return counter(); }

protected:
    DtObjectDebugger() { ++counter(); }
    DtObjectDebugger(DtObjectDebugger const&) { ++counter(); }
    DtObjectDebugger& operator=(DtObjectDebugger const&) = default;
    ~DtObjectDebugger() { --counter(); }

private:
    static std::atomic<long>& counter()
    {
        static std::atomic<long>& count = DtInstanceCounter(typeid(DtObjectDebugger));
        return count;
    }
};
