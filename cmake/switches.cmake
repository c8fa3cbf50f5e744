# The build switches (src/app/build_switches.h says what each does). Changing one recompiles a single file.
set(REEFSHOT_DEBUG 2 CACHE STRING "Start-up logs: 0 none, 1 less, 2 verbose")
set(REEFSHOT_FRAME_RATE 60 CACHE STRING "Frames a second")
option(REEFSHOT_SHOW_FRAME_RATE "Draw the frame statistics" OFF)
option(REEFSHOT_REPORT_MEMORY "Log the memory in use every five seconds" OFF)
option(REEFSHOT_RELEASE_BUILD "Silence the log after start-up" ON)
option(REEFSHOT_USE_ASSETS "Run the update bundle builder instead of the game" OFF)
option(REEFSHOT_SHOW_DEBUG_MSG "Show uncaught errors on screen" OFF)
option(REEFSHOT_IS_SUBMIT "Mark the build as sent for store review" OFF)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/switches/build_switch_values.h CONTENT [[
#define REEFSHOT_DEBUG @REEFSHOT_DEBUG@
#define REEFSHOT_FRAME_RATE @REEFSHOT_FRAME_RATE@
#cmakedefine01 REEFSHOT_SHOW_FRAME_RATE
#cmakedefine01 REEFSHOT_REPORT_MEMORY
#cmakedefine01 REEFSHOT_RELEASE_BUILD
#cmakedefine01 REEFSHOT_USE_ASSETS
#cmakedefine01 REEFSHOT_SHOW_DEBUG_MSG
#cmakedefine01 REEFSHOT_IS_SUBMIT
]] @ONLY)
set_source_files_properties(src/app/build_switches.cpp PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/switches)

set(REEFSHOT_APP_STORE_URL "" CACHE STRING "The game's page in the app store")
set_source_files_properties(src/app/controllers/update_ctrl.cpp PROPERTIES
    COMPILE_DEFINITIONS REEFSHOT_APP_STORE_URL="${REEFSHOT_APP_STORE_URL}")
