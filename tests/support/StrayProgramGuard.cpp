#include "tests/support/StrayProgramGuard.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "tests/support/ProcessTree.h"
#include "tests/support/WaitUntil.h"

namespace {

// Parents before their children, so that a killed program's killed children have come to
// this process by the time they are reaped.
std::vector<pid_t> descendantsOf(pid_t pid) {
    std::vector<pid_t> found = childrenOf(pid);
    for (size_t next = 0; next < found.size(); ++next) {
        const std::vector<pid_t> children = childrenOf(found[next]);
        found.insert(found.end(), children.begin(), children.end());
    }
    return found;
}

// The file name of the program a process runs; empty once it has ended (a zombie has none).
// A program whose file was removed or replaced since it started still counts by its name.
std::string programNameOf(pid_t pid) {
    std::error_code error;
    std::string path =
        std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error).string();
    constexpr std::string_view kRemoved = " (deleted)";
    if (path.ends_with(kRemoved)) {
        path.resize(path.size() - kRemoved.size());
    }
    return std::filesystem::path(path).filename().string();
}

// Collected, when it is this process's child; else ended, and left to a parent of its own.
bool ended(pid_t pid) {
    const pid_t got = waitpid(pid, nullptr, WNOHANG);
    return got == pid || (got < 0 && hasEnded(pid));
}

}  // namespace

StrayProgramGuard::StrayProgramGuard(const std::vector<std::string>& programs) {
    for (const std::string& program : programs) {
        programs_.push_back(std::filesystem::path(program).filename().string());
    }
    prctl(PR_GET_CHILD_SUBREAPER, &wasReaping_);
    reaping_ = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
}

StrayProgramGuard::~StrayProgramGuard() {
    endStrays();
    prctl(PR_SET_CHILD_SUBREAPER, wasReaping_);
}

std::vector<std::string> StrayProgramGuard::endStrays() {
    std::vector<pid_t> strays;
    std::vector<std::string> names;
    for (const pid_t pid : descendantsOf(getpid())) {
        const std::string name = programNameOf(pid);
        if (std::find(programs_.begin(), programs_.end(), name) != programs_.end()) {
            strays.push_back(pid);
            names.push_back(name + " (pid " + std::to_string(pid) + ")");
        }
    }
    for (const pid_t pid : strays) {
        kill(pid, SIGKILL);
    }
    for (const pid_t pid : strays) {
        waitUntil([pid] { return ended(pid); });
    }
    return names;
}
