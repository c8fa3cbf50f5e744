# Compiler settings, and the two functions through which every target of ours gets them.
option(REEFSHOT_SANITIZE "Build the game, the server and the tests with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG") # g++ 12 reports false -Wrestrict errors at -O3.

# A second code package in the same process must not run with the first one's inline statics.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique> $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let all checkouts on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Gives a target that holds game code the source roots and, where asked for, the sanitizers.
function(reefshot_target name)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt)
    if(REEFSHOT_SANITIZE)
        target_compile_options(${name} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
        target_compile_definitions(${name} PRIVATE _GLIBCXX_ASSERTIONS)
        target_link_options(${name} PUBLIC -fsanitize=address,undefined)
    endif()
endfunction()

set(REEFSHOT_COMMON_HEADERS <algorithm> <any> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# One layer from all sources below the given folders. An object library, because screens, controllers and server
# features register themselves and a static library would drop them.
function(reefshot_layer name)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} OBJECT ${sources})
    reefshot_target(${name})
    target_precompile_headers(${name} PRIVATE ${REEFSHOT_COMMON_HEADERS})
endfunction()
