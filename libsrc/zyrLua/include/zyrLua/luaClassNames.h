// The names under which scripts and checkpoints know the library's classes.
#pragma once

namespace zyrLua::className {

inline constexpr char scriptInterface[] = "LuaScriptInterfaceImpl";
inline constexpr char location[] = "Location3D";
inline constexpr char translatableStream[] = "TranslatableStream";
inline constexpr char vector[] = "Vector3D";
inline constexpr char vectorGeoc[] = "VectorGeoc3D";
inline constexpr char vectorOffset[] = "VectorOffset3D";
inline constexpr char featureGeometry[] = "FeatureGeometry";
inline constexpr char featureSet[] = "ScriptFeatureSet";
inline constexpr char asyncJob[] = "LuaAsyncJob";
inline constexpr char object[] = "ScriptZyrObject";
inline constexpr char ownship[] = "OwnShip";
inline constexpr char componentSystem[] = "ScriptComponentSystem";
inline constexpr char animationModel[] = "ScriptAnimationModel";

// Scripts know all jobs as one class. These are what dataType() and checkpoints call them.
inline constexpr char coverPointJob[] = "LuaNavCoverPointJob";
inline constexpr char findPathJob[] = "LuaNavFindPathJob";
inline constexpr char pointOfInterestJob[] = "LuaNavPointOfInterestJob";
inline constexpr char randomPointJob[] = "LuaNavRandomPointJob";
inline constexpr char pathJob[] = "LuaPathJob";
inline constexpr char slotQueryJob[] = "LuaEmbarkationSlotQueryJob";
inline constexpr char slotReservationJob[] = "LuaEmbarkationSlotReservationJob";

} // namespace zyrLua::className
