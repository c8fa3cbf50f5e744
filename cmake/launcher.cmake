# The client as it is shipped: the launcher, and the code package that it loads.

# Packs a module target as a code package.
function(reefshot_code_package target archive)
    set(folder ${CMAKE_BINARY_DIR}/modules/${target})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME game LIBRARY_OUTPUT_DIRECTORY ${folder})
    cmake_path(GET archive PARENT_PATH destination)
    add_custom_command(
        OUTPUT ${archive}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
        COMMAND ${CMAKE_COMMAND} -E chdir ${folder} ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip libgame.so
        DEPENDS ${target}
        COMMENT "Packing ${target}"
        VERBATIM)
    add_custom_target(${target}_package ALL DEPENDS ${archive})
endfunction()

add_library(game MODULE src/main/game_entry.cpp)
reefshot_target(game)
target_link_libraries(game PRIVATE engine utils app)
# The package is unpacked at every start, and its debug information would be most of that work.
target_link_options(game PRIVATE LINKER:--no-undefined $<$<CONFIG:Release>:LINKER:--strip-debug>)

set(code_package_file game.zip)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "aarch64|arm64")
    set(code_package_file game_arm64.zip)
endif()
reefshot_code_package(game ${REEFSHOT_PACKAGE_DIR}/res/${code_package_file})

# It has a private copy of the engine, for the window; a code package never sees it.
add_executable(reefshot src/main/launcher.cpp src/main/code_package.cpp)
reefshot_target(reefshot)
target_link_libraries(reefshot PRIVATE engine PkgConfig::ZIP ${CMAKE_DL_LIBS})
add_dependencies(reefshot game_package assets messages)

# Two tiny packages, with which the launcher's tests watch it change from one to the other.
foreach(name first second)
    add_library(probe_${name} MODULE tests/main/packages/probe_package.cc)
    target_include_directories(probe_${name} PRIVATE src)
    target_compile_definitions(probe_${name} PRIVATE PROBE_NAME="${name}" PACKAGE_FILE="${code_package_file}")
    reefshot_code_package(probe_${name} ${CMAKE_BINARY_DIR}/probes/${name}.zip)
    add_dependencies(reefshot probe_${name}_package)
endforeach()

# The real game behind another entry point: the new code in the test of a whole update.
add_library(witness MODULE tests/main/packages/witness_package.cc)
reefshot_target(witness)
target_link_libraries(witness PRIVATE engine utils app)
reefshot_code_package(witness ${CMAKE_BINARY_DIR}/probes/witness.zip)

# The developers' fish-path editor, with the game's code linked in: it loads no code package.
add_executable(reefshot_path_editor src/main/path_editor.cpp)
reefshot_target(reefshot_path_editor)
target_link_libraries(reefshot_path_editor PRIVATE engine utils app)
add_dependencies(reefshot_path_editor assets messages)

# Prints the local date and time.
add_executable(reefshot_debug src/main/debug.cpp)
reefshot_target(reefshot_debug)
