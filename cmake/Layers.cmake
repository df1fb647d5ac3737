# add_layer(name FOLDERS folder... [ABOVE layer])
#
# A static library of some folders of src/. Its include path holds links to those folders and to the layers below,
# and not src/ itself, so that an include against the direction of the layers fails to build.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "ABOVE" "FOLDERS")
  set(links ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${links})
  add_library(${name} STATIC cmake/Library.cpp)
  foreach(folder IN LISTS layer_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${links}/${folder} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    target_sources(${name} PRIVATE ${sources})
  endforeach()
  target_include_directories(${name} PUBLIC ${links})
  target_link_libraries(${name} PUBLIC ${layer_ABOVE})
endfunction()
