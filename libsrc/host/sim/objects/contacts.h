// The other objects that one object knows of. Whatever models its sensors and its radio reports them here.
#pragma once

#include "host/util/entityType.h"
#include "host/util/uuid.h"

#include <algorithm>

/// What is believed of the other object, which need not be true.
struct DtContact {
    // Detection levels
    static constexpr int detected = 1;
    static constexpr int classified = 2;
    static constexpr int identified = 3;

    // Kinds of source
    static constexpr int visual = 1;
    static constexpr int infrared = 2;
    static constexpr int radar = 3;
    static constexpr int spotReport = 7;

    /// Whether somebody else's report is all there is to it.
    bool isHearsay() const { return sources.size() == 1 && sources.front() == spotReport; }

    DtUUID uuid;
    int detectionLevel = detected;
    DtObjectType objectType = {};
    int force = 0;
    std::vector<int> sources = {};
};

class DtContactList {
public:
    /// In the order in which they were first reported.
    std::vector<DtContact> const& entries() const { return entries_; }

    /// Null for an object that is no contact.
    DtContact const* find(DtUUID const& uuid) const
    {
        auto const found = std::ranges::find(entries_, uuid, &DtContact::uuid);
        return found == entries_.end() ? nullptr : &*found;
    }

    /// Replaces what was known of that object.
    void report(DtContact contact)
    {
        if (auto const known = std::ranges::find(entries_, contact.uuid, &DtContact::uuid); known != entries_.end())
            *known = std::move(contact);
        else
            entries_.push_back(std::move(contact));
    }

private:
    std::vector<DtContact> entries_;
};
