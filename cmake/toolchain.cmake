set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1)
# g++ 12 raises these two falsely inside std::string and std::optional.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
# libstdc++ 12's stable sort calls its own get_temporary_buffer, which clang then reports as deprecated.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)
# Vectors start at zero, like every other field of the game.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-Wl,--as-needed)

option(DUSKWEND_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(DUSKWEND_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    # Catches an index that is past a container's end but still inside its allocation.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

option(DUSKWEND_FUZZ "Build only the fuzz targets, with clang's coverage and the same sanitizers" OFF)
if(DUSKWEND_FUZZ)
    # The libraries carry the fuzzer's coverage counters; only the targets link its engine.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let separate checkouts share one cache; the sloppiness admits the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
