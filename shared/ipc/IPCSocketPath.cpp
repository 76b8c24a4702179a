/*
 * Builds the agent's local socket path from the runtime folder and turns it into a sockaddr_un.
 * The path is rebuilt on each call, and a path that would not fit the address record together with
 * its terminating NUL is refused rather than cut.
 */
#include "shared/ipc/IPCSocketPath.h"

#include <cstddef>
#include <cstring>

#include "platform/RuntimeFolder.h"
#include "shared/prefs/LogManager.h"

namespace {

constexpr const char* kSocketName = "pelwhirlenlisten";

}  // namespace

std::string ipcSocketPath() {
    std::string path = runtimeFolder();
    // An empty folder means there is no runtime folder, and its refusal was logged where it was
    // read.
    if (path.empty()) {
        return path;
    }
    // A folder given as "/r" becomes "/r/", so the name is joined with exactly one separator.
    if (path.back() != '/') {
        path += '/';
    }
    return path + kSocketName;
}

bool ipcSocketAddress(sockaddr_un& address, socklen_t& length) {
    const std::string path = ipcSocketPath();
    std::memset(&address, 0, sizeof(address));
    // The folder's refusal has been logged.
    if (path.empty()) {
        return false;
    }
    // The test is >= because the NUL copied below also needs a byte: a sun_path of N bytes holds
    // at most N-1 characters.
    if (path.size() >= sizeof(address.sun_path)) {
        LogManager::instance().log('E', "IPC socket path is too long (%zu bytes): %s\n",
                                   path.size(), path.c_str());
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // The length counts only the header before sun_path, then the path and its NUL, not the whole
    // record.
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}
