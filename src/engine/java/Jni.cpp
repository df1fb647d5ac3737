/*
 * Lets the engine call static Java methods and converts text and file names between Java strings
 * and bytes. attach() installs one bridge, whose invoke() takes the calling thread's JNIEnv, looks
 * up class and method by name, converts the arguments and picks the JNI call that fits the return
 * type in the signature. A failed call is logged, its exception cleared, and an empty Value
 * returned. File names go through the character set that the virtual machine reports, with UTF-8
 * as the fallback. Work is done inside local frames, so temporary references do not pile up in the
 * caller.
 */
#include "engine/java/Jni.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/java/Java.h"

namespace engine::java {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;
// fromFileName() needs the most: the System class, the key, the charset, the String class, the
// byte array and the result, six in all.
constexpr jint kFileNameReferences = 8;

/// Frees every local reference that is made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, std::size_t capacity) : _env(env) { _env->PushLocalFrame(static_cast<jint>(capacity)); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    // Popping with null lets no reference survive, so whatever is needed later must be copied into
    // a C++ value before the scope ends.
    ~LocalFrame() { _env->PopLocalFrame(nullptr); }

private:
    JNIEnv* _env;
};

// JNI forbids most calls while an exception is pending. The lookup chains below therefore stop at
// the first null and ask here once, at their end.
bool clearedFailure(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

/// The name of the character set in which the virtual machine's file functions name files, or null; then names are
/// taken to be UTF-8, as they are where it cannot tell.
jstring fileNameCharset(JNIEnv* env) {
    // These references are made in the caller's frame, so the returned string is valid until that
    // frame is popped.
    jclass system = env->FindClass("java/lang/System");
    jmethodID getProperty =
        system ? env->GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;") : nullptr;
    jstring key = getProperty ? env->NewStringUTF("sun.jnu.encoding") : nullptr;
    jobject charset = key ? env->CallStaticObjectMethod(system, getProperty, key) : nullptr;
    // An unset property comes back as null without an exception, so null covers both that case and
    // a failure.
    return clearedFailure(env) ? nullptr : static_cast<jstring>(charset);
}

// JNI reads each jvalue by the parameter type in the signature, so the C++ type must match it: an
// int fills only `i`, while a parameter of type J is read from `j`.
struct ToJavaValue {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toJava(env, value)}; }
};

Value callStatic(JNIEnv* env, jclass type, jmethodID method, std::string_view signature, const jvalue* arguments) {
    // The last character tells primitives apart: "(I)V" ends in V, while "(I)Ljava/lang/String;"
    // ends in a semicolon and goes to the default. The signature must not be empty.
    switch (signature.back()) {
    case 'V':
        env->CallStaticVoidMethodA(type, method, arguments);
        return {};
    case 'Z':
        return env->CallStaticBooleanMethodA(type, method, arguments) == JNI_TRUE;
    case 'I':
        return int{env->CallStaticIntMethodA(type, method, arguments)};
    case 'J':
        return std::int64_t{env->CallStaticLongMethodA(type, method, arguments)};
    case 'F':
        return env->CallStaticFloatMethodA(type, method, arguments);
    case 'D':
        return env->CallStaticDoubleMethodA(type, method, arguments);
    default:
        jobject result = env->CallStaticObjectMethodA(type, method, arguments);
        // The exception check comes before toText(), which must not run while one is pending. An
        // object of another type than text is dropped, and the call counts only for its effects.
        if (env->ExceptionCheck() || !result || !signature.ends_with(detail::kTypeCode<std::string>))
            return {};
        return toText(env, static_cast<jstring>(result));
    }
}

class JniBridge final : public Bridge {
public:
    explicit JniBridge(JavaVM* machine) : _machine(machine) {}

    Value invoke(const Call& call) override {
        JNIEnv* env = nullptr;
        // A JNIEnv belongs to one thread, so it is fetched for each call and only the JavaVM is
        // kept. A thread that is not attached is refused, not attached here.
        if (_machine->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK)
            return failure(call, "was called from a thread that Java does not know");

        // Room for one string per argument, plus the class and a returned object: two arguments
        // ask for six.
        const LocalFrame frame(env, call.arguments.size() + 4);
        jclass type = env->FindClass(call.className.c_str());
        jmethodID method = type ? env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
        if (!method) {
            // A failed lookup leaves an exception pending, which would otherwise surface in the
            // Java code that control returns to.
            env->ExceptionClear();
            return failure(call, "was not found");
        }

        std::vector<jvalue> arguments;
        for (const Value& argument : call.arguments)
            arguments.push_back(std::visit(ToJavaValue{env}, argument));
        Value result = callStatic(env, type, method, call.signature, arguments.data());
        // After a throw the result means nothing and is discarded. The trace is printed first,
        // because clearing loses the exception.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
            return failure(call, "threw");
        }
        return result;
    }

    std::string fileNameText(std::string_view fileName) override {
        JNIEnv* env = nullptr;
        if (_machine->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK)
            return std::string(fileName);
        // One reference suffices: fromFileName() uses a frame of its own and hands just its result
        // to this one.
        const LocalFrame frame(env, 1);
        return toText(env, fromFileName(env, fileName));
    }

private:
    static Value failure(const Call& call, const char* what) {
        logError("the Java method %s.%s%s %s", call.className.c_str(), call.method.c_str(), call.signature.c_str(),
                 what);
        return {};
    }

    JavaVM* _machine;
};

} // namespace

jint attach(JavaVM* machine) {
    // Made on the first call and kept until the process ends; a later call installs the same
    // bridge again.
    static auto* bridge = new JniBridge(machine);
    setBridge(bridge);
    return kVersion;
}

// Through UTF-16, because JNI's own UTF-8 differs from the real one for zero bytes and for emoji.
std::string toText(JNIEnv* env, jstring string) {
    if (!string)
        return {};
    // The length counts UTF-16 units, not characters, so an emoji takes two.
    std::u16string units(env->GetStringLength(string), u'\0');
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return fromUtf16(units);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string toFileName(JNIEnv* env, jstring name) {
    if (!name)
        return {};
    const LocalFrame frame(env, kFileNameReferences);
    jstring charset = fileNameCharset(env);
    jclass string = charset ? env->FindClass("java/lang/String") : nullptr;
    jmethodID getBytes = string ? env->GetMethodID(string, "getBytes", "(Ljava/lang/String;)[B") : nullptr;
    auto* bytes = getBytes ? static_cast<jbyteArray>(env->CallObjectMethod(name, getBytes, charset)) : nullptr;
    // A character set that Java does not know makes getBytes throw. The check stands first so that
    // the exception is cleared before toText() calls JNI again.
    if (clearedFailure(env) || !bytes)
        return toText(env, name);
    std::string fileName(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(fileName.size()), reinterpret_cast<jbyte*>(fileName.data()));
    return fileName;
}

jstring fromFileName(JNIEnv* env, std::string_view fileName) {
    // Not a LocalFrame, since the result has to outlive the frame: the PopLocalFrame at the end
    // frees the rest and returns a reference valid in the caller's frame. Each path must reach it.
    env->PushLocalFrame(kFileNameReferences);
    jstring charset = fileNameCharset(env);
    jclass string = env->FindClass("java/lang/String");
    jmethodID make = string && charset ? env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jbyteArray bytes = make ? env->NewByteArray(static_cast<jsize>(fileName.size())) : nullptr;
    jobject name = nullptr;
    if (bytes) {
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(fileName.size()),
                                reinterpret_cast<const jbyte*>(fileName.data()));
        name = env->NewObject(string, make, bytes, charset);
    }
    if (clearedFailure(env) || !name)
        name = toJava(env, fileName);
    return static_cast<jstring>(env->PopLocalFrame(name));
}

} // namespace engine::java
