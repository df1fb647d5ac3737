#include "engine/java/Jni.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/java/Java.h"

namespace engine::java {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;

/// Frees every local reference that is made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, std::size_t capacity) : _env(env) { _env->PushLocalFrame(static_cast<jint>(capacity)); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { _env->PopLocalFrame(nullptr); }

private:
    JNIEnv* _env;
};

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
        if (_machine->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK)
            return failure(call, "was called from a thread that Java does not know");

        const LocalFrame frame(env, call.arguments.size() + 4);
        jclass type = env->FindClass(call.className.c_str());
        jmethodID method = type ? env->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
        if (!method) {
            env->ExceptionClear();
            return failure(call, "was not found");
        }

        std::vector<jvalue> arguments;
        for (const Value& argument : call.arguments)
            arguments.push_back(std::visit(ToJavaValue{env}, argument));
        Value result = callStatic(env, type, method, call.signature, arguments.data());
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
            return failure(call, "threw");
        }
        return result;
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
    static auto* bridge = new JniBridge(machine);
    setBridge(bridge);
    return kVersion;
}

// Through UTF-16, because JNI's own UTF-8 differs from the real one for zero bytes and for emoji.
std::string toText(JNIEnv* env, jstring string) {
    if (!string)
        return {};
    std::u16string units(env->GetStringLength(string), u'\0');
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return fromUtf16(units);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

} // namespace engine::java
