# Targets are made of whole folders, so adding a file never means editing a list.

# Sets `out` to the sources below the given folders.
function(duskwend_sources out)
    set(sources)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The standard and maths headers that nearly every file needs, parsed once.
function(duskwend_precompile target)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
        <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
        ${ARGN})
endfunction()

# A static library of everything in FOLDERS but a program's main.cpp.
function(duskwend_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;PUBLIC;PRIVATE" ${ARGN})
    duskwend_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/(apps|tools)/.*/main\\.cpp$")
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/empty.cpp" CONTENT "")
    add_library(${name} STATIC ${sources} ${ARG_FILES} "${CMAKE_BINARY_DIR}/empty.cpp")
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    duskwend_precompile(${name})
endfunction()

function(duskwend_program name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;LINKS" ${ARGN})
    duskwend_sources(sources ${ARG_FOLDERS})
    file(GLOB files CONFIGURE_DEPENDS ${ARG_FILES} none)
    if(NOT sources AND NOT files)
        return()
    endif()
    add_executable(${name} ${sources} ${files})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    add_dependencies(${name} content)
endfunction()
