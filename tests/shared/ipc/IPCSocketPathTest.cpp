/*
 * Checks where ipcSocketPath puts the agent link's socket file and how ipcSocketAddress packs that
 * path into a sockaddr_un. It covers refusal of a folder open to others and the length limit of
 * the address. Environment variables are set per case and restored when the fixture ends.
 */
#include "shared/ipc/IPCSocketPath.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

namespace {

class IPCSocketPathTest : public testing::Test {
protected:
    ScopedEnvironment environment;
};

TEST_F(IPCSocketPathTest, LiesInTheRuntimeFolderElseInTheUsersOwnFolderInTmpdir) {
    // Stands in for a shared temporary folder, so that the real /tmp is left alone.
    const TemporaryFolder shared("socket-shared");
    const std::string tmp = shared.path().string();
    const std::string own = tmp + "/whirlen-" + std::to_string(geteuid()) + "/pelwhirlenlisten";
    struct Case {
        std::optional<std::string> runtime;
        std::optional<std::string> tmpdir;
        std::string path;
    };
    // A trailing slash on XDG_RUNTIME_DIR gives no doubled slash; an empty or unset one falls back
    // to the user's own folder in TMPDIR.
    const Case cases[] = {
        {"/run/user/1000", tmp, "/run/user/1000/pelwhirlenlisten"},
        {"/run/user/1000/", std::nullopt, "/run/user/1000/pelwhirlenlisten"},
        {"", tmp, own},
        {std::nullopt, tmp, own},
    };
    for (const Case& c : cases) {
        environment.setOrUnset("XDG_RUNTIME_DIR", c.runtime);
        environment.setOrUnset("TMPDIR", c.tmpdir);
        EXPECT_EQ(ipcSocketPath(), c.path);
    }
}

// A folder that is refused gives no address at all, rather than a name somewhere else.
TEST_F(IPCSocketPathTest, NoAddressWithoutAFolderOfTheUsersOwn) {
    const TemporaryFolder shared("socket-shared");
    const std::string folder = shared.file("whirlen-" + std::to_string(geteuid()));
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // chmod after mkdir because mkdir's mode is cut by the umask; 0777 makes the folder open to
    // all, so it is refused.
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    environment.unset("XDG_RUNTIME_DIR");
    environment.set("TMPDIR", shared.path().string());
    sockaddr_un address{};
    socklen_t length = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ipcSocketPath(), "");
    EXPECT_FALSE(ipcSocketAddress(address, length));
    // The refusal's error line is captured and thrown away to keep it out of the test output.
    testing::internal::GetCapturedStdout();
}

TEST_F(IPCSocketPathTest, AddressHoldsTheWholePathUpTo107Bytes) {
    const std::string suffix = "/pelwhirlenlisten";
    // 107 bytes of path fit with the NUL; 108 would have to be cut.
    const std::string fits = "/" + std::string(107 - suffix.size() - 1, 'd');
    // The suffix is 17 bytes, so fits is "/" followed by 89 'd's, 90 bytes in all, and 107 bytes
    // once the suffix is added.
    environment.set("XDG_RUNTIME_DIR", fits);
    sockaddr_un address{};
    socklen_t length = 0;
    ASSERT_TRUE(ipcSocketAddress(address, length));
    EXPECT_EQ(address.sun_family, AF_UNIX);
    EXPECT_EQ(std::strlen(address.sun_path), 107u);
    EXPECT_EQ(std::string(address.sun_path), fits + suffix);
    // The length counts the terminating NUL, covering all 108 bytes of sun_path.
    EXPECT_EQ(length, offsetof(sockaddr_un, sun_path) + 108);

    // One more 'd' makes a 108-byte path, for which ipcSocketAddress must return false.
    environment.set("XDG_RUNTIME_DIR", fits + "d");
    EXPECT_FALSE(ipcSocketAddress(address, length));
}

}  // namespace
