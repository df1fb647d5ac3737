// libpicturewall.so is its four layers and nothing else, but CMake wants a source file for it.
