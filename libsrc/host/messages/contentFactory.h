// Makes the tasks, sets, reports or commands of the process by type, as copies of a prototype.
#pragma once

#include "host/model/readerWriter.h"

#include <list>
#include <map>

template <class Content>
class DtContentFactory {
public:
    using Type = typename Content::Type;
    /// The type is known for as long as this is held, so it leaves with the scenario that brought it.
    using Registration = std::shared_ptr<Content const>;

    /// Hides an earlier prototype of the same type while it is registered.
    [[nodiscard]] Registration add(Content const& prototype)
    {
        Registration registration = DtClone(prototype);
        auto& prototypes = prototypes_[prototype.type()];
        prototypes.remove_if([](auto const& earlier) { return earlier.expired(); });
        prototypes.push_front(registration);
        return registration;
    }

    /// For the life of the process.
    void addPermanently(Content const& prototype) { permanent_.push_back(add(prototype)); }

    bool knows(Type const& type) const { return prototypeOf(type) != nullptr; }

    /// Null unless the type is registered.
    std::unique_ptr<Content> create(Type const& type) const
    {
        auto const prototype = prototypeOf(type);
        return prototype ? DtClone(*prototype) : nullptr;
    }

private:
    Registration prototypeOf(Type const& type) const
    {
        if (auto const found = prototypes_.find(type); found != prototypes_.end()) {
            for (auto const& candidate : found->second) {
                if (auto prototype = candidate.lock())
                    return prototype;
            }
        }
        return nullptr;
    }

    std::map<Type, std::list<std::weak_ptr<Content const>>> prototypes_;
    std::vector<Registration> permanent_;
};
