#include "tests/support/TemporaryUser.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace {

// Runs the program (searched in PATH) and waits for it; true when it ended with 0.
bool runToSuccess(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The process id in the name keeps runs of the test beside each other apart.
TemporaryUser::TemporaryUser() : name_("whirlen-t" + std::to_string(getpid())) {
    made_ = runToSuccess(
        {"useradd", "--no-create-home", "--user-group", "--shell", "/usr/sbin/nologin", name_});
    const passwd* entry = made_ ? getpwnam(name_.c_str()) : nullptr;
    if (entry != nullptr) {
        uid_ = entry->pw_uid;
        gid_ = entry->pw_gid;
    }
}

TemporaryUser::~TemporaryUser() {
    if (made_) {
        runToSuccess({"userdel", name_});
    }
}
