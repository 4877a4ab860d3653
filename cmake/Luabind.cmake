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

file(GLOB luabind_sources ${LUABIND_SOURCE_DIR}/src/*.cpp)
add_library(luabind SHARED ${luabind_sources})
set_target_properties(luabind PROPERTIES OUTPUT_NAME zyrLuabind)
target_include_directories(luabind SYSTEM PUBLIC
  $<BUILD_INTERFACE:${LUABIND_SOURCE_DIR}> $<BUILD_INTERFACE:${LUABIND_GENERATED_DIR}> ${LUA_INCLUDE_DIR})
target_compile_definitions(luabind PUBLIC BOOST_BIND_GLOBAL_PLACEHOLDERS)
target_compile_options(luabind PRIVATE -w)
target_link_libraries(luabind PUBLIC ${LUA_LIBRARIES} Boost::headers)

# luabind declares its instances 16-byte aligned, and keeps them in userdata, which Lua aligns to 8. None of their
# fields needs more, but clang's UBSan stops at the first one.
if(CMAKE_CXX_COMPILER_ID MATCHES Clang AND ZYRLUA_SANITIZE MATCHES undefined)
  target_compile_options(luabind PUBLIC $<BUILD_INTERFACE:-fno-sanitize=alignment>)
endif()
