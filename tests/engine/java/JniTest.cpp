// The seam to Java against a real virtual machine, with its own checks of JNI switched on.
#include "engine/java/Jni.h"
#include "engine/java/Java.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdarg>
#include <cstdio>

namespace {

using namespace engine;
using testing::HasSubstr;
using namespace std::string_literals;

// Collects what the virtual machine prints, so that the tests can search it for warnings from the
// JNI checks.
std::string machineOutput;

// Goes unused when the address sanitizer is on, hence the attribute. A long line is cut to fit the
// buffer, but the full length is returned, as vfprintf would.
[[maybe_unused]] jint keepOutput(FILE*, const char* format, va_list arguments) {
    char line[1024];
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    machineOutput += line;
    return length;
}

/// One machine for the process. The sanitizers cannot share a process with it.
bool startMachine() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    // The static makes the machine on the first call and remembers a failure too, since JNI does
    // not support making a second one in the process.
    static JavaVM* machine = [] {
        // "-Xrs" reduces the machine's own use of signals, and "vfprintf" hands its output to the
        // function above.
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(keepOutput)}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = 3, .options = options};
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        return JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &arguments) == JNI_OK ? made : nullptr;
    }();
    return machine && java::attach(machine) == JNI_VERSION_1_6;
#endif
}

constexpr const char* kDecoder = "java/net/URLDecoder";

TEST(Jni, CarriesTextBothWaysAndFreesEveryReference) {
    if (!startMachine())
        GTEST_SKIP() << "no virtual machine beside the sanitizers";
    // Zero bytes and characters beyond 16 bits differ between UTF-8 and the modified form that JNI
    // uses, so a mix-up would change this text. It has no percent or plus sign, so the decoder
    // returns it unchanged.
    const std::string wide = "é 中 🧩 a\0b"s;
    // Local references that were not released would pile up over the rounds and draw a warning
    // from the checks.
    for (int round = 0; round < 5000; ++round)
        ASSERT_EQ(java::call<std::string>(kDecoder, "decode", wide), wide);
    EXPECT_EQ(java::call<int>("java/lang/Integer", "parseInt", "-17"), -17);
    EXPECT_EQ(java::call<std::int64_t>("java/lang/Long", "parseLong", "9007199254740993"), 9007199254740993);
    EXPECT_TRUE(java::call<bool>("java/lang/Boolean", "parseBoolean", "TRUE"));
    EXPECT_EQ(machineOutput.find("WARNING"), std::string::npos) << machineOutput.substr(0, 300);
}

TEST(Jni, AMissingOrThrowingMethodGivesTheDefaultAndOneLine) {
    if (!startMachine())
        GTEST_SKIP() << "no virtual machine beside the sanitizers";
    // The first two calls fail at finding the class and the method, the last two inside Java:
    // "twelve" is no number, and the empty alternative arrives as null.
    const std::pair<java::Call, const char*> cases[] = {
        {{"no/such/Class", "count", "()I", {}}, "no/such/Class.count()I was not found"},
        {{"java/lang/Integer", "count", "()I", {}}, "java/lang/Integer.count()I was not found"},
        {{"java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", {"twelve"s}}, "threw"},
        {{"java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", {std::monostate()}}, "threw"},
    };
    for (const auto& [call, complaint] : cases) {
        const test::LogCapture log;
        EXPECT_EQ(java::invokeUnrecorded(call), java::Value());
        EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr(complaint)));
        // Had the exception been left pending, the checks would stop the machine here.
        EXPECT_EQ(java::call<int>("java/lang/Integer", "parseInt", "12"), 12);
    }
    EXPECT_EQ(machineOutput.find("WARNING"), std::string::npos) << machineOutput.substr(0, 300);
}

} // namespace
