/*
 * Compares the calls that the C++ bridge makes with the methods of the built Java host. Every
 * listed bridge function is called once with blank arguments, and the recorder keeps class, method
 * and signature of what was requested. Each record is then looked up in the text that `javap`
 * prints for the class.
 */
#include "framework/JavaBridge.h"
#include "support/JavaRecorder.h"

#include <cstdio>
#include <filesystem>
#include <gmock/gmock.h>

namespace {

/// What `javap` says of a class of the built host: each method, with its JNI signature on the next line.
std::string describeClass(const std::string& className) {
    // The build folder is two levels above the test program: /out/tests/run gives /out. It becomes
    // the working directory because the class path "classes" is relative.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::filesystem::current_path(build);
    // Needs `javap` on the path. If it prints nothing, the text stays empty and the first recorded
    // call fails the test.
    FILE* output = popen(("javap -s -cp classes " + className).c_str(), "r");
    std::string text;
    for (int character = 0; (character = std::fgetc(output)) != EOF;)
        text += static_cast<char>(character);
    pclose(output);
    return text;
}

// Only functions called here are checked, so a new bridge function has to be added. They are
// grouped by parameters and return type, since one list can hold only pointers of one type.
void callEveryBridgeFunction() {
    for (const auto function : {goRating, showEvaluateDialogForDefault, setScreenKeepOn})
        function();
    for (const auto function : {getUmAppKey, getCrashReportId, getAppName, getCurVersion, getAppIdOrPackageName,
                                getOpenUUid, getChannel, getDeviceInfo, getPrefXmlsSize})
        function();
    for (const auto function : {bridge::onEvent, goMoreApp, goToAppStore, ShowShare})
        function("");
    for (const auto function : {createSaveImg, createShareImg})
        function("", "");
    for (const auto function : {sendMail, putString})
        function("", "", "");
    for (const auto function : {bridge::onEvent_startLevel, bridge::onEvent_finishLevel})
        function(0, 0, "");
    for (const auto function : {createSaveMp4, createShareMp4})
        function(0, 0, "", 0, "", 0);
    bridge::onEvent_failLevel(0, 0, "", "");
    setIntSpareListForIndex(0, 0);
    setGroup1_10(0);
    sendGpCustomEvent("", 0);
    GetConfig("", "");
    ShowHighScore(0, "");
    getDeviceMemory();
    isAppInstalled("");
    beOfferWallPlayer();
    putInt("", "", 0);
    getInt("", "");
    getString("", "");
}

// A method whose name or signature is off by a letter is skipped without a sign, so nothing else would notice.
TEST(JavaHost, HasEveryMethodThatTheBridgeCalls) {
    callEveryBridgeFunction();
    const std::map<std::string, std::string> classes{{kUtilityClass, describeClass(kUtilityClass)},
                                                     {kActivityClass, describeClass(kActivityClass)}};
    for (const engine::java::Call& call : test::javaSide().calls) {
        // `at` throws for a class that was not described, so a call to a third class fails the
        // test rather than going unchecked.
        const std::string& methods = classes.at(call.className);
        // The space and the bracket make the whole name match: "putInt" does not find
        // "putInteger". The first method of that name is taken, so an overload placed before the
        // wanted one would be compared instead.
        const size_t declaration = methods.find(" " + call.method + "(");
        ASSERT_NE(declaration, std::string::npos) << call.method;
        // The first descriptor after the declaration belongs to that method. The closing line
        // break rules out a descriptor that merely begins like the expected signature.
        EXPECT_THAT(methods.substr(methods.find("descriptor: ", declaration)),
                    testing::StartsWith("descriptor: " + call.signature + "\n"))
            << call.method;
    }
}

} // namespace
