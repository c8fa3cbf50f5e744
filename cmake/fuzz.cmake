# The fuzzer of `./dev fuzz`, which needs clang. The tests run the same targets over the kept inputs.
option(REEFSHOT_FUZZ "Instrument the engine and the utilities for libFuzzer" OFF)
target_sources(reefshot_tests PRIVATE fuzz/targets.cpp)
set_source_files_properties(tests/fuzz_inputs_test.cpp PROPERTIES
    COMPILE_DEFINITIONS FUZZ_INPUTS="${PROJECT_SOURCE_DIR}/fuzz/inputs/" SKIP_PRECOMPILE_HEADERS ON)
if(NOT REEFSHOT_FUZZ)
    return()
endif()

add_executable(reefshot_fuzz fuzz/main.cpp fuzz/targets.cpp src/app/utils/markup_parser.cpp
    src/app/models/fund/fund_records.cpp src/app/controllers/sdk/sdk_records.cpp)
reefshot_target(reefshot_fuzz)
target_include_directories(reefshot_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(reefshot_fuzz PRIVATE engine utils reefshot_messages)
target_link_options(reefshot_fuzz PRIVATE -fsanitize=fuzzer)
foreach(instrumented engine utils reefshot_fuzz)
    target_compile_options(${instrumented} PRIVATE -O1 -fsanitize=fuzzer-no-link)
endforeach()
