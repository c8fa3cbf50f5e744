# The `assets` target: builds tools/asset_builder and lets it fill the package. See docs/assets.md.

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
find_program(REEFSHOT_SOX sox REQUIRED)
find_file(REEFSHOT_FONT wqy-microhei.ttc PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy wqy-microhei REQUIRED)

file(GLOB_RECURSE asset_builder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/asset_builder/*.cpp)
add_executable(asset_builder ${asset_builder_sources})
target_include_directories(asset_builder PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(asset_builder PRIVATE PkgConfig::RSVG PkgConfig::PUGIXML PkgConfig::CRYPTO fmt::fmt Threads::Threads)
set_target_properties(asset_builder PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Fast in every preset. Without debug information it is also the same program in every checkout, which matters because
# its own hash is part of each cache key.
target_compile_options(asset_builder PRIVATE -O2 -g0)

set(asset_manifest ${CMAKE_BINARY_DIR}/assets.manifest)
add_custom_command(
  OUTPUT ${asset_manifest}
  COMMAND asset_builder build ${PROJECT_SOURCE_DIR} --output ${REEFSHOT_PACKAGE_DIR} --font ${REEFSHOT_FONT}
          --manifest ${asset_manifest} --depfile ${asset_manifest}.d
  DEPENDS asset_builder ${REEFSHOT_FONT}
  DEPFILE ${asset_manifest}.d
  COMMENT "Building the assets"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${asset_manifest})
