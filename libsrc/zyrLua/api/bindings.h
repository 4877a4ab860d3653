// The Lua API: one function for each class, and for the big class one for each family of its methods.
#pragma once

#include "api/policies.h"
#include "zyrLua/luaClassNames.h"

class DtLuaScriptInterfaceImpl;

namespace zyrLua {

using InterfaceClass = luabind::class_<DtLuaScriptInterfaceImpl>;

/// The task functions, `endSet`, or neither.
void bindForScriptKind(InterfaceClass& zyr, int scriptKind);
void bindTasks(InterfaceClass& zyr);
void bindMessages(InterfaceClass& zyr);

void bindBasics(InterfaceClass& zyr);
void bindHostServices(InterfaceClass& zyr);

void bindCheckpoints(InterfaceClass& zyr);
void bindProperties(InterfaceClass& zyr);

void bindQueries(InterfaceClass& zyr);
void bindCreation(InterfaceClass& zyr);
void bindWeather(InterfaceClass& zyr);
void bindInteraction(InterfaceClass& zyr);

void bindFeatures(InterfaceClass& zyr);
void bindJobs(InterfaceClass& zyr);

luabind::scope bindLocation3D();
luabind::scope bindTranslatableStream();
luabind::scope bindVector3D();
luabind::scope bindVectorGeoc3D();
luabind::scope bindVectorOffset3D();
luabind::scope bindFeatureGeometry();
luabind::scope bindScriptFeatureSet();
luabind::scope bindLuaAsyncJob();
luabind::scope bindScriptZyrObject();
luabind::scope bindOwnShip();
luabind::scope bindScriptComponentSystem();
luabind::scope bindScriptAnimationModel();

} // namespace zyrLua
