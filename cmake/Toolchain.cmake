# Compiler, linker and cache settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Named first, or the linker pulls in whole objects of our libraries just for their copies of std::string's members.
add_link_options(-lstdc++)

# No fused multiply-add: the same seed gives the same race on every processor.
add_compile_options(-g1 -ffp-contract=off -fpch-preprocess -Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 raises these falsely inside the standard library.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)

# zorvane_sources(VARIABLE FOLDER...): every source file below the folders.
function(zorvane_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    list(TRANSFORM ARGN PREPEND "${CMAKE_SOURCE_DIR}/")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# zorvane_target(TARGET ENGINE|GAME|TEST): optimises by how hot the code runs, which keeps rebuilds quick.
function(zorvane_target target kind)
    set(ENGINE -O2)
    set(GAME -O1)
    set(TEST -O0)
    target_compile_options(${target} PRIVATE ${${kind}})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
        <glm/common.hpp> <glm/geometric.hpp>)
    target_compile_definitions(${target} PRIVATE GLM_FORCE_CTOR_INIT)
    if(ZORVANE_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()
