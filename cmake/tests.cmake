# One binary holds every test, with the client and the local server linked in.
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(reefshot_tests ${test_sources})
reefshot_target(reefshot_tests)
target_include_directories(reefshot_tests PRIVATE ${PROJECT_SOURCE_DIR} tests)
target_link_libraries(reefshot_tests PRIVATE engine utils app server GTest::gmock_main)
target_precompile_headers(reefshot_tests PRIVATE ${REEFSHOT_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
add_dependencies(reefshot_tests assets)
set_source_files_properties(tests/tools/asset_builder_test.cpp PROPERTIES
    COMPILE_DEFINITIONS REEFSHOT_ASSET_BUILDER="$<TARGET_FILE:asset_builder>" SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(tests/server/server_program_test.cpp PROPERTIES
    COMPILE_DEFINITIONS REEFSHOT_SERVER="$<TARGET_FILE:reefshot_server>" SKIP_PRECOMPILE_HEADERS ON)
add_dependencies(reefshot_tests reefshot_server)
set_source_files_properties(tests/tools/long_game_test.cpp PROPERTIES
    COMPILE_DEFINITIONS REEFSHOT_LONG_GAME_SCRIPT="${PROJECT_SOURCE_DIR}/tools/dev/long_game.sh" SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(tests/tools/play_script_test.cpp PROPERTIES
    COMPILE_DEFINITIONS REEFSHOT_PLAY_SCRIPT="${PROJECT_SOURCE_DIR}/tools/dev/play.sh" SKIP_PRECOMPILE_HEADERS ON)

include(GoogleTest)
gtest_discover_tests(reefshot_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
