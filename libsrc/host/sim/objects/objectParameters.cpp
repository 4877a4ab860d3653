#include "host/sim/objects/objectParameters.h"

#include <boost/range/adaptor/reversed.hpp>

DtZyrObjectParameters const& DtZyrObjectParameters::none()
{
    static DtZyrObjectParameters const theEmptyRecord;
    return theEmptyRecord;
}

DtZyrObjectParameters const* DtParameterDatabase::find(DtObjectType const& type) const
{
    // The field that matches anything is -1, so an exact pattern sorts after a looser one.
    for (auto const& [pattern, parameters] : boost::adaptors::reverse(entries_)) {
        if (type.matchPattern(pattern))
            return &parameters;
    }
    return nullptr;
}
