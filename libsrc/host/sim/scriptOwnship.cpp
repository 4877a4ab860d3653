/*
 * Passes a script's new location or heading to the object's state repository, and does nothing
 * once the object is gone.
 */
#include "host/sim/scriptOwnship.h"

#include "host/sim/object.h"

void DtScriptOwnshipObject::setLocation3D(DtLocation3D const& location)
{
    if (isValid())
        zyrObject()->stateRepository().setLocation(location);
}

void DtScriptOwnshipObject::setHeading(double heading)
{
    if (isValid())
        zyrObject()->stateRepository().setHeading(heading);
}
