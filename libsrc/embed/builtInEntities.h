// The entities of the built-in world, and the parameters of their types.
//
// "Ownship" is a soldier at the centre. It reports to "Carrier", which stands beside it, directs "Drone", which hovers
// far to the north-west, and has "Hostile", a tank 500 m to the north-east, as a contact.
#pragma once

class DtBuiltInWorld;
class DtZyrObject;

/// Returns the ownship.
DtZyrObject& DtAddBuiltInEntities(DtBuiltInWorld& world);
