#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::java {

/// Routes calls to Java through this virtual machine. The library's load entry calls it, and returns the result.
jint attach(JavaVM* machine);

/// For native methods: a null string reads as the empty text.
std::string toText(JNIEnv* env, jstring string);
jstring toJava(JNIEnv* env, std::string_view text);

/// The bytes by which the virtual machine's own file functions name the file called `name`. It names files in the
/// character set of the locale, so that in a Latin-1 one "ä" is the byte E4 and the UTF-8 pair C3 A4 reads "Ã¤".
std::string toFileName(JNIEnv* env, jstring name);
/// The string by which the virtual machine's file functions reach the file of these bytes.
jstring fromFileName(JNIEnv* env, std::string_view fileName);

} // namespace engine::java
