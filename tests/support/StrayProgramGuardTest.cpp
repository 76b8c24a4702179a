// The guard that ends the programs a test leaves running: it finds them below the test however
// they were started, kills and names them, and leaves every other process alone.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ProcessTree.h"
#include "tests/support/StrayProgramGuard.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

struct StartCase {
    const char* name;
    // Run by sh with the stray's path as $0; prints the stray's process id.
    const char* script;
    // Whether the shell is still running (as "sleep") when the guard looks.
    bool parentRuns;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

bool runs(pid_t pid, const std::string& program) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error) == program;
}

class StrayProgramGuardTest : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        std::filesystem::copy_file("/bin/sleep", stray);
        ASSERT_TRUE(guard.reaping());
    }

    TemporaryFolder folder{"stray-guard"};
    const std::string stray = folder.file("whirlenStray");
    StrayProgramGuard guard{{stray}};
};

TEST_P(StrayProgramGuardTest, EndsAndNamesTheProgramLeftRunningAndNothingElse) {
    const StartCase& c = GetParam();
    ChildProcess shell;
    ASSERT_TRUE(shell.start({"sh", "-c", c.script, stray}));
    const std::optional<std::string> line = shell.readLine(30s);
    ASSERT_TRUE(line);
    const pid_t pid = std::stoi(*line);
    // The shell prints the number once it has forked, maybe before the copy runs the stray.
    ASSERT_TRUE(waitUntil([&] { return runs(pid, stray); }, 30s));
    // An orphan has come to the test once its shell has ended.
    ASSERT_TRUE(waitUntil([&] { return hasEnded(shell.pid()) != c.parentRuns; }, 30s));

    EXPECT_EQ(guard.endStrays(),
              std::vector<std::string>{"whirlenStray (pid " + std::to_string(pid) + ")"});

    EXPECT_TRUE(hasEnded(pid));
    EXPECT_NE(hasEnded(shell.pid()), c.parentRuns);
    EXPECT_EQ(guard.endStrays(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StrayProgramGuardTest,
    ::testing::Values(StartCase{"OrphanedByItsParent", "\"$0\" 600 & echo $!", false},
                      StartCase{"UnderItsRunningParent", "\"$0\" 600 & echo $!; exec sleep 600",
                                true}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
