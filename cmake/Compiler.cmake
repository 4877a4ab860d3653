set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
# Objects wait for headers only, not for the libraries they will be linked with.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

if(NOT MSVC)
  add_compile_options(-fno-semantic-interposition)
endif()

if(ZYRLUA_SANITIZE)
  add_compile_options(-fsanitize=${ZYRLUA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZYRLUA_SANITIZE})
endif()

# Adds the .cpp files of the given folders to one of our own targets, and holds it to our warnings.
function(zyrlua_sources target)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  if(NOT MSVC)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  endif()
endfunction()

function(zyrlua_precompile target)
  if(ZYRLUA_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <functional> <map> <memory> <mutex> <sstream> <unordered_map> <Eigen/Geometry> ${ARGN})
  endif()
endfunction()
