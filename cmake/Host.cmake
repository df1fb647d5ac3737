# The Java side, compiled into classes/ beside the library.
file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS host/src/*.java)
set(classes ${CMAKE_BINARY_DIR}/classes)
add_custom_command(
  OUTPUT ${classes}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
  # Concatenation by invokedynamic would cost the start of every run some 30 ms.
  COMMAND ${Java_JAVAC_EXECUTABLE} -J-XX:TieredStopAtLevel=1 -XDstringConcat=inline -encoding UTF-8 -Xlint:all -Werror
          -d ${classes} ${java_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${classes}.stamp
  DEPENDS ${java_sources}
  COMMENT "Compiling the Java host")
add_custom_target(host ALL DEPENDS ${classes}.stamp)
