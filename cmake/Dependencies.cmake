# Everything here comes from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Java 17 REQUIRED COMPONENTS Development)

file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH jdk_programs)
cmake_path(GET jdk_programs PARENT_PATH jdk)
set(JAVA_INCLUDE_PATH ${jdk}/include)
set(JAVA_INCLUDE_PATH2 ${jdk}/include/linux)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 pangocairo pangoft2 fontconfig libcurl sqlite3 pugixml zlib)
pkg_check_modules(SdkLibraries REQUIRED IMPORTED_TARGET minizip simpleini zlib)
# The game's own drawing, which finds the driver's extensions through EGL.
pkg_check_modules(GameLibraries REQUIRED IMPORTED_TARGET egl glesv2)

# Debian's Python packages belong to this interpreter, which need not be the first on PATH.
set(PYTHON /usr/bin/python3)
