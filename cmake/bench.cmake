# The benchmarks of `./dev bench`. They replace operator new, and mean nothing under the sanitizers.
if(REEFSHOT_SANITIZE)
    return()
endif()

file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
# The battle is played through the tests' driver.
set(driver_sources battle game game_lobby game_login player problem_watch screen)
list(TRANSFORM driver_sources REPLACE ".+" "tests/support/\\0.cpp")
add_executable(reefshot_bench ${bench_sources} ${driver_sources} src/main/code_package.cpp)
reefshot_target(reefshot_bench)
target_include_directories(reefshot_bench PRIVATE ${PROJECT_SOURCE_DIR} tests)
target_link_libraries(reefshot_bench PRIVATE engine utils app server GTest::gtest PkgConfig::SDL PkgConfig::GLES PkgConfig::ZIP)
add_dependencies(reefshot_bench assets game_package)
