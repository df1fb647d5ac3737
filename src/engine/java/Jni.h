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

} // namespace engine::java
