# zyrLua::zyrLua   the library, with the host layer (zyrLua::host) and luabind (zyrLua::luabind)
# zyrLua::embed    the same, and what a host needs to adopt it: DtLuaEmbedding, DtRegisterSerializers and the
#                  built-in world, DtMakeBuiltInTerrain among it
include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(Lua 5.1 EXACT)
find_dependency(Boost 1.74 CONFIG)
find_dependency(Eigen3 3.4 CONFIG)

include(${CMAKE_CURRENT_LIST_DIR}/LuaTarget.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/zyrLuaTargets.cmake)
