// Getting about in the built-in world: a navigation area 4 km square round the centre, with points of interest among
// which "Ownship" roams, and the slots of "Carrier": a driver's seat (1), three for passengers (2 to 4), and a rack
// for an aircraft (5).
#pragma once

class DtBuiltInWorld;

void DtAddBuiltInNavigation(DtBuiltInWorld& world);
