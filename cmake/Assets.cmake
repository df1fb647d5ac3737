# The asset pipeline. Its products are the same for every preset, so they lie beside the presets' folders.
set(BUILT_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)
set(SERVED_FILES ${PROJECT_SOURCE_DIR}/build/served)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/*.py)
list(FILTER asset_sources EXCLUDE REGEX "__pycache__")
# Rewritten only when the list changes, so that removing a source also runs the pipeline.
file(CONFIGURE OUTPUT asset-sources.txt CONTENT "${asset_sources}")

add_custom_command(
  OUTPUT assets.stamp
  COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/build_assets.py --out ${BUILT_ASSETS} --served ${SERVED_FILES}
  COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
  DEPENDS ${asset_sources} ${CMAKE_BINARY_DIR}/asset-sources.txt
  COMMENT "Building the assets")
add_custom_target(assets ALL DEPENDS assets.stamp)
