// The scan of /proc that finds a process's children: processes start and end while it reads.

#include <array>
#include <chrono>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/ProcessTree.h"

namespace {

// Processes that end between the scan's open of their entry and its read of it make the read
// fail; the scan takes them for gone. Bounded by scans, not time: on the old reading each
// such read threw, and a few hundred scans beside shells that start short-lived children
// without pause met one.
TEST(ProcessTreeTest, ProcessesEndingDuringAScanAreSkipped) {
    std::array<ChildProcess, 3> churns;
    for (ChildProcess& churn : churns) {
        ASSERT_TRUE(churn.start({"sh", "-c", "echo started; while :; do /bin/true; done"}));
        ASSERT_TRUE(churn.readLine(std::chrono::seconds(30)));
    }
    for (int scan = 0; scan < 600; ++scan) {
        for (const pid_t child : childrenOf(churns[scan % churns.size()].pid())) {
            hasEnded(child);
        }
    }
    for (const ChildProcess& churn : churns) {
        EXPECT_FALSE(hasEnded(churn.pid()));
    }
}

}  // namespace
