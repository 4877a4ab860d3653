# luabind, compiled against Lua 5.1. It is one shared library because its class ids are process-wide:
# the library, its extensions and the tests must all see the same ones.
set(LUABIND_SOURCE_DIR ${PROJECT_SOURCE_DIR}/.deps/luabind CACHE PATH "The luabind 0.9 sources")
if(NOT EXISTS ${LUABIND_SOURCE_DIR}/luabind/luabind.hpp)
  message(FATAL_ERROR "No luabind sources in ${LUABIND_SOURCE_DIR}: run scripts/setup, or set LUABIND_SOURCE_DIR.")
endif()

set(LUABIND_DYNAMIC_LINK ON)
set(LUABIND_GENERATED_DIR ${PROJECT_BINARY_DIR}/luabind)
configure_file(${LUABIND_SOURCE_DIR}/build_information.hpp.cmake_in
               ${LUABIND_GENERATED_DIR}/luabind/build_information.hpp)

# luabind asks for 16-byte alignment of its instances, yet keeps them in userdata, which Lua aligns to 8: an
# optimiser may then pick instructions that fault. Nothing in them needs more than 8, so a copy of the header that
# says so stands before the original on the include path.
file(READ ${LUABIND_SOURCE_DIR}/luabind/detail/object_rep.hpp object_rep)
string(REPLACE "aligned_storage<instance_buffer_size>" "aligned_storage<instance_buffer_size, alignof(double)>"
       object_rep "${object_rep}")
file(CONFIGURE OUTPUT ${LUABIND_GENERATED_DIR}/luabind/detail/object_rep.hpp CONTENT "@object_rep@" @ONLY)

file(GLOB luabind_sources ${LUABIND_SOURCE_DIR}/src/*.cpp)
add_library(luabind SHARED ${luabind_sources})
set_target_properties(luabind PROPERTIES OUTPUT_NAME zyrLuabind)
target_include_directories(luabind SYSTEM PUBLIC
  $<BUILD_INTERFACE:${LUABIND_GENERATED_DIR}> $<BUILD_INTERFACE:${LUABIND_SOURCE_DIR}>)
target_compile_definitions(luabind PUBLIC BOOST_BIND_GLOBAL_PLACEHOLDERS)
target_compile_options(luabind PRIVATE -w)
target_link_libraries(luabind PUBLIC zyrLua::lua Boost::headers)
