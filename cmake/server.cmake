# The local server: a layer that the tests link, and a program of its own.
reefshot_layer(server server)
get_target_property(server_sources server SOURCES)
list(FILTER server_sources EXCLUDE REGEX "/server/main\\.cpp$")
set_target_properties(server PROPERTIES SOURCES "${server_sources}")
target_include_directories(server PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(server PUBLIC utils PRIVATE PkgConfig::CRYPTO PkgConfig::SQLITE)

# Of the app it has the protocol, and whatever lives wholly in a header.
add_executable(reefshot_server server/main.cpp src/app/protocol/protocol_map.cpp)
reefshot_target(reefshot_server)
target_link_libraries(reefshot_server PRIVATE engine utils server)
add_dependencies(reefshot_server assets)
