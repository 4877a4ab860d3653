// The handle of the object that runs a script, which may do more than look.
//
//     this:setHeading(math.rad(90))
#pragma once

#include "host/sim/scriptObject.h"

class DtScriptOwnshipObject : public DtScriptZyrObject {
public:
    using DtScriptZyrObject::DtScriptZyrObject;

    /// Puts the object there at once.
    void setLocation3D(DtLocation3D const& location);
    /// Radians, clockwise from north.
    void setHeading(double heading);

    DtString objectType() const override { return "OwnShip"; }
};
