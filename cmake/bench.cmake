# The benchmarks of `./dev bench`. They replace operator new, and mean nothing under the sanitizers.
if(REEFSHOT_SANITIZE)
    return()
endif()

file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(reefshot_bench ${bench_sources})
reefshot_target(reefshot_bench)
target_include_directories(reefshot_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(reefshot_bench PRIVATE engine PkgConfig::SDL PkgConfig::GLES)
