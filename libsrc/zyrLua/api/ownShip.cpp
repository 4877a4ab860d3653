#include "api/bindings.h"
#include "host/sim/scriptOwnship.h"

luabind::scope zyrLua::bindOwnShip()
{
    using Class = DtScriptOwnshipObject;
    return luabind::class_<Class, DtScriptZyrObject>(className::ownship)
        .def("setLocation3D", &Class::setLocation3D)
        .def("setHeading", &Class::setHeading)
        .def("dataType", &Class::objectTypeC);
}
