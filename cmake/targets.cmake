# How a folder becomes a target. Sources are found, not listed: adding a file is all it takes.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

set(SKYHOOK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# What every target starts from: the include root, GLM and fmt, and the precompiled header.
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common STATIC ${CMAKE_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(common PUBLIC fmt::fmt glm::glm)
target_precompile_headers(common PRIVATE ${SKYHOOK_COMMON_HEADERS})

# A library of all sources in this folder and below but main.cpp, standing on the targets named after it.
function(skyhook_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC common ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# A program made of this folder's main.cpp and `library`.
function(skyhook_program name library)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()
