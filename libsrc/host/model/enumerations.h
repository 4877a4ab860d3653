// The reader-writers that hold one of a few named states, by its number.
#pragma once

#include "host/model/values.h"

#include <algorithm>

/// The class states its `names`, in lower case and in the order of their numbers.
template <class Self>
struct DtRwEnumeration : DtRwTyped<Self, DtRwValue<int>> {
    using DtRwTyped<Self, DtRwValue<int>>::DtRwTyped;

    /// Whatever the case of the name. 0 for a name that no state has.
    static int valueFromString(DtString const& name)
    {
        auto const found = std::ranges::find(Self::names, std::string_view(name.toLower()));
        return found == std::end(Self::names) ? 0 : static_cast<int>(found - std::begin(Self::names));
    }

    /// The number's text when it has no name.
    static DtString stringFromValue(int value)
    {
        return value >= 0 && value < std::ssize(Self::names) ? DtString(Self::names[value]) : DtString(value);
    }

    DtString prettyPrint() const override { return stringFromValue(this->value()); }
};

/// A posture.
struct DtRwIndividualLifeFormStateType : DtRwEnumeration<DtRwIndividualLifeFormStateType> {
    static constexpr auto typeName = "DtRwIndividualLifeFormStateType";
    static constexpr std::string_view names[] = {"unknown",  "standing", "walking",  "running",
                                                 "kneeling", "prone",    "crawling", "swimming"};
    using DtRwEnumeration::DtRwEnumeration;
};

struct DtRwIndividualLifeFormWeaponStateType : DtRwEnumeration<DtRwIndividualLifeFormWeaponStateType> {
    static constexpr auto typeName = "DtRwIndividualLifeFormWeaponStateType";
    static constexpr std::string_view names[] = {"none", "stowed", "deployed", "firing"};
    using DtRwEnumeration::DtRwEnumeration;
};

struct DtRwAggregateStateType : DtRwEnumeration<DtRwAggregateStateType> {
    static constexpr auto typeName = "DtRwAggregateStateType";
    static constexpr std::string_view names[] = {"unknown", "aggregated", "disaggregated"};
    using DtRwEnumeration::DtRwEnumeration;

    static int aggregateModeFromString(DtString const& name) { return valueFromString(name); }
};
