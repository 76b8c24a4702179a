#include "tests/support/ProcessTree.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

// The whole of a /proc file; empty when it cannot be read. A process that ends between the
// open and the read fails the read (ESRCH): on a busy machine some of the processes a scan
// meets do, so that is an answer, not an error.
std::string readProcFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string contents;
    char buffer[1024];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) > 0) {
        contents.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    return count < 0 ? std::string() : contents;
}

// The fields of /proc/<pid>/stat after the command name, from the state on; empty when the
// process is gone. The name may hold spaces and parentheses, so it ends at the last ')'.
std::istringstream statFields(const std::string& procEntry) {
    const std::string stat = readProcFile(procEntry + "/stat");
    const size_t nameEnd = stat.rfind(')');
    return std::istringstream(
        nameEnd == std::string::npos || nameEnd + 2 > stat.size() ? "" : stat.substr(nameEnd + 2));
}

}  // namespace

std::vector<pid_t> childrenOf(pid_t pid) {
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::istringstream fields = statFields(entry.path().string());
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent && parent == pid) {
            children.push_back(std::stoi(name));
        }
    }
    return children;
}

bool hasEnded(pid_t pid) {
    std::istringstream fields = statFields("/proc/" + std::to_string(pid));
    char state = 0;
    return !(fields >> state) || state == 'Z' || state == 'X';
}
