// The Java store's file is read back after kills and hand edits: any bytes give the entries of their readable lines,
// which are then written and read again unchanged. The reader is the Java code itself, run in a JVM inside this
// program; the bits that it answers about what it read stand in for the coverage that Java code cannot report.
#include "Fuzz.h"

#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

/// Java finds its null pointers and its stack ends by signals, which the fuzzer and the sanitizer must leave to it.
const char* const kJavaOwnsTheSignals =
    "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:allow_user_segv_handler=1";

struct Reader {
    JNIEnv* env = nullptr;
    jclass check = nullptr;
    jmethodID method = nullptr;
};

Reader& reader() {
    static Reader made = [] {
        Reader reader;
        std::string classPath = "-Djava.class.path=" JAVA_STORE_CLASSES;
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xmx128m"), nullptr},
                                  {const_cast<char*>("-Xss4m"), nullptr},
                                  {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_10,
                                 .nOptions = static_cast<jint>(std::size(options)),
                                 .options = options,
                                 .ignoreUnrecognized = JNI_FALSE};
        JavaVM* vm = nullptr;
        fuzz::check(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&reader.env), &arguments) == JNI_OK, "a JVM starts");
        const jclass local = reader.env->FindClass("picturewall/host/StoreFileCheck");
        fuzz::check(local != nullptr, "the store's checker is on the class path");
        reader.check = static_cast<jclass>(reader.env->NewGlobalRef(local));
        reader.method = reader.env->GetStaticMethodID(reader.check, "check", "([B)I");
        fuzz::check(reader.method != nullptr, "the checker has its method");
        return reader;
    }();
    return made;
}

/// One branch per bit, so that inputs which reach a new kind of entry or damage are kept.
template <int... bit>
void follow(int kinds, std::integer_sequence<int, bit...>) {
    [[maybe_unused]] static volatile int reached;
    (
        [&] {
            if (kinds & (1 << bit))
                reached = bit;
        }(),
        ...);
}

} // namespace

extern "C" const char* __asan_default_options() {
    return kJavaOwnsTheSignals;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The fuzzer's own handler for these signals would take Java's.
    static char flags[][16] = {"-handle_segv=0", "-handle_bus=0",  "-handle_ill=0",
                               "-handle_fpe=0",  "-handle_usr1=0", "-handle_usr2=0"};
    static std::vector<char*> arguments(*argv, *argv + *argc);
    for (char* flag : flags)
        arguments.insert(arguments.begin() + 1, flag);
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    reader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader& java = reader();
    JNIEnv* env = java.env;
    env->PushLocalFrame(4);
    const jbyteArray bytes = env->NewByteArray(static_cast<jsize>(size));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(size), reinterpret_cast<const jbyte*>(data));
    const jint kinds = env->CallStaticIntMethod(java.check, java.method, bytes);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        // A trap would reach Java's handler of that signal, which writes its own crash report; an abort reaches the
        // fuzzer's, which keeps the input.
        std::puts("broken: the Java store reads any file, and writes back what it read");
        std::abort();
    }
    env->PopLocalFrame(nullptr);
    follow(kinds, std::make_integer_sequence<int, 12>{});
    return 0;
}
