// The game's singletons live as long as their process, so every test gets a process of its own.

#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool passesAlone(const std::string& test) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// When several tests are selected, runs this program once for each of them instead.
class OneProcessPerTest final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() <= 1)
            return;
        int failed = 0;
        for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
            const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
            for (int index = 0; index < suite.total_test_count(); ++index) {
                const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(index)->name();
                if (suite.GetTestInfo(index)->should_run() && !passesAlone(name)) {
                    std::fprintf(stderr, "FAILED: %s\n", name.c_str());
                    ++failed;
                }
            }
        }
        std::printf("%d passed, %d failed\n", all.test_to_run_count() - failed, failed);
        std::exit(failed == 0 ? 0 : 1);
    }
};

class InSandbox final : public testing::Environment {
    void SetUp() override { _sandbox.emplace(); }
    void TearDown() override { _sandbox.reset(); }

    std::optional<test::Sandbox> _sandbox;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    testing::AddGlobalTestEnvironment(new InSandbox);
    return RUN_ALL_TESTS();
}

/// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" [[gnu::visibility("default"), gnu::used, gnu::retain]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
