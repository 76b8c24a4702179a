#pragma once

#include <string>
#include <vector>

// Ends, and names, the programs that a test leaves running, however far down they were
// started. The test process becomes the reaper of its orphaned descendants, so that a program
// started by one the test started, and outliving it, becomes the test's child rather than
// init's. Only the test's own descendants are looked at, so the same programs run by a
// developer, or by a test beside this one, are never touched. When the guard goes it ends what
// is still left and puts the process's reaper setting back.
class StrayProgramGuard {
public:
    // The programs to look for, by their file names, so that copies of them count as well.
    explicit StrayProgramGuard(const std::vector<std::string>& programs);
    ~StrayProgramGuard();
    StrayProgramGuard(const StrayProgramGuard&) = delete;
    StrayProgramGuard& operator=(const StrayProgramGuard&) = delete;

    // Whether this process reaps its orphaned descendants; without that, endStrays() misses
    // a program whose parent has ended.
    bool reaping() const { return reaping_; }
    // The programs among this process's descendants that still run, each as "name (pid N)".
    // Every one of them is killed, and reaped, before this returns.
    std::vector<std::string> endStrays();

private:
    std::vector<std::string> programs_;
    int wasReaping_ = 0;
    bool reaping_ = false;
};
