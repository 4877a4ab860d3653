// What a scenario holds besides its objects.
#pragma once

#include "host/geo/vectors.h"
#include "host/util/entityIdentifier.h"
#include "host/util/entityType.h"
#include "host/util/uuid.h"

/// A line of the order of battle: an object that the scenario plans for, whether or not it exists yet.
struct DtOrbatEntry {
    DtString markingText;
    DtEntityType entityType;
    int force = 0;
    DtUUID uuid;
    DtUUID parent = {};
};

/// The spot of a laser that marks a target.
struct DtDesignator {
    int code = 0;
    int codeName = 0;
    double power = 0;                     ///< Watts.
    double wavelength = 0;                ///< Micrometres.
    DtVector64 spot = DtVector64::Zero(); ///< Geocentric.
    DtVector3D acceleration = {};
    DtEntityIdentifier designatedEntity = {};
};

struct DtOrganizationView {
    /// Whether the type is that of a force's root, which is there only to hold the force's units.
    static bool isTopLevelEntity(DtEntityType const& type)
    {
        return type == DtEntityType(DtEntityType::aggregateKind, 0, 0, 0, 0, 0, 0);
    }
};
