# What `cmake --install` gives: the libraries, their headers, zyrsim, the API reference and a CMake package.
include(CMakePackageConfigHelpers)

# The host layer and our build of luabind go along, so all headers get a folder of their own.
set(headers ${CMAKE_INSTALL_INCLUDEDIR}/zyrLua-${PROJECT_VERSION_MAJOR})
set(package ${CMAKE_INSTALL_LIBDIR}/cmake/zyrLua)

install(TARGETS luabind host zyrLua embed EXPORT zyrLuaTargets INCLUDES DESTINATION ${headers})
install(TARGETS zyrsim)
install(DIRECTORY libsrc/zyrLua/include/zyrLua libsrc/host libsrc/embed DESTINATION ${headers}
        FILES_MATCHING PATTERN *.h)
install(DIRECTORY ${LUABIND_SOURCE_DIR}/luabind DESTINATION ${headers} PATTERN object_rep.hpp EXCLUDE)
install(DIRECTORY ${LUABIND_GENERATED_DIR}/luabind DESTINATION ${headers})
install(FILES ${LUABIND_SOURCE_DIR}/LICENSE.txt DESTINATION ${headers}/luabind)
install(DIRECTORY docs/ TYPE DOC)

install(EXPORT zyrLuaTargets NAMESPACE zyrLua:: DESTINATION ${package})
write_basic_package_version_file(zyrLuaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/zyrLuaConfig.cmake cmake/LuaTarget.cmake ${PROJECT_BINARY_DIR}/zyrLuaConfigVersion.cmake
        DESTINATION ${package})
