#include "tests/support/ProcessTree.h"

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/TestFiles.h"

namespace {

// The fields of /proc/<pid>/stat after the command name, from the state on; empty when the
// process is gone. The name may hold spaces and parentheses, so it ends at the last ')'.
std::istringstream statFields(const std::string& procEntry) {
    const std::string stat = readFileBytes(procEntry + "/stat");
    const size_t nameEnd = stat.rfind(')');
    return std::istringstream(nameEnd == std::string::npos ? "" : stat.substr(nameEnd + 2));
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
