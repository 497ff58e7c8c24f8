# The precompiled header holds system headers only, so that no edit of ours invalidates it.
set(system_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# GCC never writes the same precompiled header twice, so ccache is given a description to know it by.
function(precompile_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${ARGN}")
endfunction()

set(empty_source ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

add_library(common STATIC ${empty_source})
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common PUBLIC PkgConfig::fmt)
precompile_headers(common ${system_headers})

# A static library of every source file under a folder, except the main() of a program.
function(add_folder_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${empty_source})
    target_link_libraries(${name} PUBLIC common)
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# A program of one main.cpp and the libraries given after it.
function(add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()
