// The host's subscriptions: plain functions with user data. A callback may add or remove callbacks, itself
// included; one that has been removed is not called again, and one that is added waits for the next round.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

template <class... Arguments>
class DtCallbackList {
public:
    using Function = void (*)(Arguments..., void* userData);

    /// Adding a pair that is already there changes nothing.
    void add(Function function, void* userData)
    {
        if (serials_.try_emplace(keyOf(function, userData), nextSerial_).second)
            callbacks_.try_emplace(nextSerial_++, function, userData);
    }

    void remove(Function function, void* userData)
    {
        if (auto const node = serials_.extract(keyOf(function, userData)))
            callbacks_.erase(node.mapped());
    }

    /// Calls each callback, in the order in which they were added.
    void invoke(Arguments... arguments) const
    {
        std::uint64_t const end = nextSerial_;
        for (auto next = callbacks_.begin(); next != callbacks_.end() && next->first < end;) {
            auto const [serial, callback] = *next;
            callback.first(arguments..., callback.second);
            next = callbacks_.upper_bound(serial);
        }
    }

private:
    using Key = std::pair<std::uintptr_t, void*>;

    static Key keyOf(Function function, void* userData)
    {
        return {reinterpret_cast<std::uintptr_t>(function), userData};
    }

    std::map<std::uint64_t, std::pair<Function, void*>> callbacks_;
    std::map<Key, std::uint64_t> serials_;
    std::uint64_t nextSerial_ = 0;
};
