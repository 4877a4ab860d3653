// What all objects of one type have in common, and the scenario's table of these records.
#pragma once

#include "host/model/properties.h"
#include "host/sim/objects/equipment.h"

#include <set>

/// The motions and looks that the figure of a person has, by name.
struct DtCharacter {
    struct Animation {
        double duration = 0; ///< Seconds for one cycle.
        double speed = 0;    ///< Metres a second that it moves the figure.
    };

    /// What passing from one animation to another does to the figure.
    struct Transition {
        double duration = 0;
        DtVectorOffset3D displacement = {};
        double turn = 0; ///< Radians clockwise.
    };

    std::map<DtString, Animation> animations;
    std::map<std::pair<DtString, DtString>, Transition> transitions;
    std::set<DtString> appearances;
    std::set<DtString> handItems;
    std::set<DtString> heads;
    std::set<DtString> gestures;
};

struct DtZyrObjectParameters {
    /// The record with nothing in it.
    static DtZyrObjectParameters const& none();

    /// The middle of the bounding box, seen from the object's location.
    DtVectorOffset3D boundingCentre() const { return {0, 0, boundingSize.getUp() / 2 - draft}; }

    /// Length, width and height in metres.
    DtVectorOffset3D boundingSize;
    /// How many metres of that height lie below the object's location.
    double draft = 0;
    /// Names the way in which it gets about, for navigation queries.
    DtString navigationParameterName;
    /// How plainly it shows to each kind of sensor from close by, from 0 to 1.
    std::map<DtString, double> signatures;
    DtCharacter character;

    /// What is painted on an object that a script creates. Null for nothing.
    std::shared_ptr<DtReaderWriter const> markings;
    /// The subordinates that an aggregate is created with.
    std::vector<DtEntityType> subObjects;

    DtReaderWriterRegistry entityParameters;
    DtRwProperties parameterProperties;

    /// What each object starts with.
    DtRwProperties stateProperties;
    DtEquipment equipment;
};

class DtParameterDatabase {
public:
    using Entries = std::map<DtObjectType, DtZyrObjectParameters>;

    /// The record for a type or a pattern, which is added if need be. Records never move.
    DtZyrObjectParameters& define(DtObjectType const& pattern) { return entries_[pattern]; }
    /// Of the records that match, the one that is exact in the earliest field. Null when none does.
    DtZyrObjectParameters const* find(DtObjectType const& type) const;
    Entries const& entries() const { return entries_; }

private:
    Entries entries_;
};
