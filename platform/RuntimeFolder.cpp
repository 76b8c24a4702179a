#include "platform/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shared/prefs/LogManager.h"

namespace {

constexpr const char* kUserFolderPrefix = "whirlen-";

// Why `folder` cannot be the user's own runtime folder; empty when it can. lstat, so that
// a link put in the folder's place is not followed to some folder of the user's.
std::string refusalOf(const std::string& folder) {
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) {
        return std::strerror(errno);
    }
    if (!S_ISDIR(status.st_mode)) {
        return "not a folder";
    }
    if (status.st_uid != geteuid()) {
        return "it belongs to user " + std::to_string(status.st_uid) + ", not to this user (" +
               std::to_string(geteuid()) + ")";
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof(mode), "%03o", status.st_mode & 0777u);
        return std::string("it is open to other users (mode ") + mode + ", 700 needed)";
    }
    return {};
}

}  // namespace

std::string runtimeFolder() {
    const std::string sessionFolder = folderFromEnvironment({"XDG_RUNTIME_DIR"}, "");
    if (!sessionFolder.empty()) {
        return sessionFolder;
    }
    return userRuntimeFolder(folderFromEnvironment({"TMPDIR"}, "/tmp"));
}

std::string userRuntimeFolder(const std::string& base) {
    const std::string folder =
        (base == "/" ? "" : base) + "/" + kUserFolderPrefix + std::to_string(geteuid());
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        LogManager::instance().log('E', "Runtime folder is unusable: %s: cannot make it: %s\n",
                                   folder.c_str(), std::strerror(errno));
        return {};
    }
    if (const std::string refusal = refusalOf(folder); !refusal.empty()) {
        LogManager::instance().log('E', "Runtime folder is unusable: %s: %s\n", folder.c_str(),
                                   refusal.c_str());
        return {};
    }
    return folder;
}

std::string folderFromEnvironment(std::initializer_list<const char*> names,
                                  const std::string& fallback) {
    std::string folder = fallback;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] == '/') {
            folder = value;
            break;
        }
    }
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}
