// The terrain of the built-in world: a village on rolling ground, the same in every run.
//
// Within 60 m of the origin the ground is open. A hall stands across the way 150 m to the north, the main street
// passes 40 m to the south, and a pond lies 400 m west and 300 m south.
#pragma once

#include "host/terrain/terrain.h"

#include <memory>

/// On the ground, in the middle of the terrain.
DtGeodeticCoord DtBuiltInOrigin();

std::unique_ptr<DtTerrain>
DtMakeBuiltInTerrain(DtCoordinateConverter::Kind kind = DtCoordinateConverter::Kind::Topocentric);
