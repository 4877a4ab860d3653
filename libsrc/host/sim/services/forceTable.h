// The sides of a scenario: their numbers, their names, and who fights whom.
#pragma once

#include "host/util/text.h"

#include <map>
#include <set>

class DtForceTable {
public:
    static constexpr int other = 0;
    static constexpr int friendly = 1;
    static constexpr int opposing = 2;
    static constexpr int neutral = 3;

    /// "Unknown" for a number that no force has.
    DtString name(int force) const;
    /// Whatever the case of the name.
    std::optional<int> find(DtString const& name) const;
    bool hostile(int force, int otherForce) const;

private:
    std::map<int, DtString> names_{
        {other, "Other"}, {friendly, "Friendly"}, {opposing, "Opposing"}, {neutral, "Neutral"}};
    std::set<std::pair<int, int>> enemies_{{friendly, opposing}};
};
