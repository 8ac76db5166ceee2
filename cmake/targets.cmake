# How folders become targets. Sources are found by folder, so adding a file needs no edit here.

set(DOZOMAT_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/generated/empty.cpp)
file(CONFIGURE OUTPUT ${DOZOMAT_EMPTY_SOURCE} CONTENT "")

# The standard headers that nearly every file needs, compiled once.
add_library(dz_precompiled OBJECT ${DOZOMAT_EMPTY_SOURCE})
target_link_libraries(dz_precompiled PRIVATE fmt::fmt)
target_precompile_headers(dz_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h>)

# Wraps each GLSL file of a layer in a raw string, so that `#include "graphics/shaders/blur.glsl.inc"` is its text.
function(dozomat_embed_shaders folder)
    file(GLOB_RECURSE shaders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${folder}/*.glsl)
    foreach(shader IN LISTS shaders)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${shader})
        file(READ ${PROJECT_SOURCE_DIR}/src/${shader} text)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/${shader}.inc CONTENT "R\"glsl(@text@)glsl\"\n" @ONLY)
    endforeach()
endfunction()

# Makes src/<layer> the library dz_<layer>, on top of the layer added before it.
macro(dozomat_add_layer layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
    add_library(dz_${layer} STATIC ${sources} ${DOZOMAT_EMPTY_SOURCE})
    target_include_directories(dz_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(dz_${layer} PUBLIC ${DOZOMAT_TOP_LAYER})
    target_precompile_headers(dz_${layer} REUSE_FROM dz_precompiled)
    dozomat_embed_shaders(${PROJECT_SOURCE_DIR}/src/${layer})
    set(DOZOMAT_TOP_LAYER dz_${layer})
endmacro()

function(dozomat_add_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE dz_app)
    target_precompile_headers(${name} REUSE_FROM dz_precompiled)
endfunction()

# Every folder of tools/ with a main.cpp is a program of that name.
function(dozomat_add_tools)
    file(GLOB mains CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/*/main.cpp)
    foreach(main IN LISTS mains)
        cmake_path(GET main PARENT_PATH folder)
        cmake_path(GET folder FILENAME name)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        dozomat_add_program(${name} ${sources})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    endforeach()
endfunction()
