/*
 * Describes the animation model class to luabind: how scripts construct it, set up its frames and
 * timing, and read back the motion. The methods are bound directly, without wrappers.
 */
#include "host/sim/scripting/scriptAnimationModel.h"
#include "api/bindings.h"
#include "api/constructor.h"
#include "host/sim/scripting/scriptObject.h"

luabind::scope zyrLua::bindScriptAnimationModel()
{
    using Class = DtScriptAnimationModel;
    // Only the constructor helper is applied here, not withOperators, so the class gets no __eq or
    // __tostring of its own from this function.
    luabind::class_<Class> luaClass(className::animationModel);
    // A script constructs the model from a script object. If self already holds a model, construct
    // assigns a new one over it, so the class must stay assignable. In orientation, parameter 2 is
    // an ordinary argument and 3 to 5 come back as results.
    return withConstructor<DtScriptZyrObject const*>(luaClass)
        .def("setAnimationModelFile", &Class::setAnimationModelFile)
        .def("animationModelFile", &Class::animationModelFile)
        .def("setTimeScale", &Class::setTimeScale)
        .def("timeScale", &Class::timeScale)
        .def("setClampType", &Class::setClampType)
        .def("clampType", &Class::clampType)
        .def("setCompletionRule", &Class::setCompletionRule)
        .def("completionRule", &Class::completionRule)
        .def("addAnimationRow", &Class::addAnimationRow)
        .def("setFrameTime", &Class::setFrameTime)
        .def("frameTime", &Class::frameTime)
        .def("numAnimationFrames", &Class::numAnimationFrames)
        .def("setTransitionSpeed", &Class::setTransitionSpeed)
        .def("transitionSpeed", &Class::transitionSpeed)
        .def("setAnimationFrame", &Class::setAnimationFrame)
        .def("animationFrame", &Class::animationFrame)
        .def("elapsedAnimationTime", &Class::elapsedAnimationTime)
        .def("isFinished", &Class::isFinished)
        .def("speed", &Class::speed)
        .def("location", &Class::location)
        .def("orientation", &Class::orientation, out<3, 4, 5>)
        .def("rotationalVelocity", &Class::rotationalVelocity)
        .def("acceleration", &Class::acceleration)
        .def("velocity", &Class::velocity)
        .def("reset", &Class::reset)
        .def("dataType", &Class::objectTypeC);
}
