# CMake's FindLua gives variables and no target. The build and the installed package both make this one from them,
# so that the exported targets name Lua by the target, and each consumer finds its own copy of Lua 5.1.
if(NOT TARGET zyrLua::lua)
  add_library(zyrLua::lua INTERFACE IMPORTED)
  set_target_properties(zyrLua::lua PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${LUA_INCLUDE_DIR}" INTERFACE_LINK_LIBRARIES "${LUA_LIBRARIES}")
endif()
