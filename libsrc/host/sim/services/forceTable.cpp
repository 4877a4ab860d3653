/*
 * Looks up forces by number or name, and tells enemies apart.
 */
#include "host/sim/services/forceTable.h"

DtString DtForceTable::name(int force) const
{
    auto const found = names_.find(force);
    return found == names_.end() ? "Unknown" : found->second;
}

std::optional<int> DtForceTable::find(DtString const& name) const
{
    DtString const wanted = name.toLower();
    for (auto const& [force, forceName] : names_) {
        if (forceName.toLower() == wanted)
            return force;
    }
    return std::nullopt;
}

bool DtForceTable::hostile(int force, int otherForce) const
{
    // A pair is stored in one order only, so {1, 2} must also answer for (2, 1).
    return enemies_.contains({force, otherForce}) || enemies_.contains({otherForce, force});
}
