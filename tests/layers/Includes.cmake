# cmake -D compiler=... -D sources=DIR -D includes=DIRS -D reachable=HEADERS -D unreachable=HEADERS -P Includes.cmake
#
# Preprocesses DIR/<folder>.cpp, which includes HEADER of src/<folder>/, with the include path DIRS: every reachable
# header must be found, and every unreachable one must be refused as not found.
cmake_minimum_required(VERSION 3.25)
list(TRANSFORM includes PREPEND -I)
set(faults)

foreach(header IN LISTS reachable unreachable)
  string(REGEX REPLACE "/.*" "" folder ${header})
  execute_process(COMMAND ${compiler} -std=c++20 ${includes} -E -o /dev/null ${sources}/${folder}.cpp
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(header IN_LIST reachable AND NOT status EQUAL 0)
    list(APPEND faults "${header} is in reach but does not build:\n${errors}")
  elseif(header IN_LIST unreachable AND status EQUAL 0)
    list(APPEND faults "${header} builds, though it stands above or beside this target")
  endif()
  string(FIND "${errors}" "${header}" named)
  if(header IN_LIST unreachable AND NOT status EQUAL 0 AND named EQUAL -1)
    list(APPEND faults "${header} fails for another reason than its place:\n${errors}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "${report}")
endif()
list(LENGTH reachable found)
list(LENGTH unreachable refused)
message(STATUS "${found} folders in reach, ${refused} refused")
