# How everything is compiled: language level, warnings, sanitizers and the optional accelerators.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Records are written with designated initialisers that leave out what keeps its default.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
# GCC 12 reports overlaps that cannot happen inside std::string's own operator+.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

set(SPOOR_SANITIZERS "" CACHE STRING "A list for -fsanitize=, or nothing")
if(SPOOR_SANITIZERS)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
    # Instrumented code makes GCC see uninitialised reads all over the standard library.
    add_compile_options(-fsanitize=${SPOOR_SANITIZERS} -fno-sanitize-recover=all
                        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=${SPOOR_SANITIZERS})
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
endif()

# Fuzz targets need clang's libFuzzer. Everything they link is instrumented for its coverage, and
# only the targets themselves get libFuzzer's main.
option(SPOOR_FUZZ "Build the fuzz targets of the readers of outside input (clang only)" OFF)
if(SPOOR_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SPOOR_FUZZ needs clang, for instance CXX=clang++-14")
endif()
if(SPOOR_FUZZ)
    # clang 14 cannot emit coverage for a coroutine at namespace scope; those files go without.
    add_compile_options(-fsanitize=fuzzer-no-link
        -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/uncovered.txt)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                    ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
