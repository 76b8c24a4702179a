/*
 * Checks how runtimeFolder picks the folder for the program's runtime files, and how
 * userRuntimeFolder makes or accepts a per-user folder under a temporary base. Each test sets
 * XDG_RUNTIME_DIR and TMPDIR through a ScopedEnvironment, with TMPDIR pointing at a private
 * temporary folder. It then checks the path returned, the folder's type, owner and mode, and the
 * error line printed to standard output when a folder is refused.
 */
#include "platform/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

class RuntimeFolderTest : public testing::Test {
protected:
    // The user's own folder in `base`.
    static std::string ownFolderIn(const std::string& base) {
        // Named after the effective user id, so uid 1000 with base /tmp/x gives
        // /tmp/x/whirlen-1000.
        return base + "/whirlen-" + std::to_string(geteuid());
    }

    // Stands in for a shared temporary folder, so that the real /tmp is left alone.
    TemporaryFolder shared{"runtime-shared"};
    ScopedEnvironment environment;
};

TEST_F(RuntimeFolderTest, PrefersRuntimeDirThenAFolderOfTheUsersOwnInTmpdir) {
    const std::string tmp = shared.path().string();
    struct Case {
        std::optional<std::string> runtime;
        std::optional<std::string> tmpdir;
        std::string folder;
    };
    // Trailing slashes are dropped, but "/" stays "/". An empty or relative XDG_RUNTIME_DIR falls
    // back to TMPDIR, and a TMPDIR ending in "/" still gives a single slash before the folder's
    // name.
    const Case cases[] = {
        {"/run/user/1000", tmp, "/run/user/1000"},
        {"/run/user/1000//", std::nullopt, "/run/user/1000"},
        {"/", std::nullopt, "/"},
        {"", tmp, ownFolderIn(tmp)},
        {"relative/dir", tmp + "/", ownFolderIn(tmp)},
        {std::nullopt, tmp, ownFolderIn(tmp)},
    };
    for (const Case& c : cases) {
        environment.setOrUnset("XDG_RUNTIME_DIR", c.runtime);
        environment.setOrUnset("TMPDIR", c.tmpdir);
        EXPECT_EQ(runtimeFolder(), c.folder) << "XDG_RUNTIME_DIR=" << c.runtime.value_or("(unset)")
                                             << " TMPDIR=" << c.tmpdir.value_or("(unset)");
    }
}

TEST_F(RuntimeFolderTest, TheUsersOwnFolderIsMadeForItsOwnerAlone) {
    const std::string folder = userRuntimeFolder(shared.path().string());
    ASSERT_EQ(folder, ownFolderIn(shared.path().string()));
    // lstat rather than stat, so a symlink in the folder's place would show as a link and not as
    // its target.
    struct stat status {};
    ASSERT_EQ(lstat(folder.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // Found again as it is.
    writeFileBytes(folder + "/kept", "");
    // The empty file written just before must still be there afterwards, so the folder is reused
    // and not emptied or made again.
    EXPECT_EQ(userRuntimeFolder(shared.path().string()), folder);
    EXPECT_TRUE(fs::exists(folder + "/kept"));
}

// What another user, or a careless one, may have left in the folder's place: each is
// refused with a line that names the folder and the reason, and is left as it was.
TEST_F(RuntimeFolderTest, AFolderThatIsNotTheUsersAloneIsRefusedAndLeftAsItWas) {
    const std::string base = shared.path().string();
    const std::string folder = ownFolderIn(base);
    const std::string elsewhere = shared.file("elsewhere");
    fs::create_directory(elsewhere);
    // Owner-only, so the link case points at a folder that would pass every check if the link were
    // followed.
    fs::permissions(elsewhere, fs::perms::owner_all);
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason;
        bool needsRoot;
    };
    // mkdir's mode is cut by the umask, so chmod sets 0777 exactly. chown to another uid succeeds
    // only for root, which is why that case has needsRoot and is skipped otherwise.
    const Case cases[] = {
        {"open to all", [&] { mkdir(folder.c_str(), 0777), chmod(folder.c_str(), 0777); },
         "it is open to other users (mode 777, 700 needed)", false},
        {"open to its group", [&] { mkdir(folder.c_str(), 0750); },
         "it is open to other users (mode 750, 700 needed)", false},
        {"a file", [&] { writeFileBytes(folder, ""); }, "not a folder", false},
        {"a link to a folder of the user's",
         [&] { fs::create_directory_symlink(elsewhere, folder); }, "not a folder", false},
        {"another user's",
         [&] { mkdir(folder.c_str(), 0700), chown(folder.c_str(), geteuid() + 1, getegid()); },
         "it belongs to user " + std::to_string(geteuid() + 1) + ", not to this user (" +
             std::to_string(geteuid()) + ")",
         true},
    };
    environment.unset("XDG_RUNTIME_DIR");
    environment.set("TMPDIR", base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0) {
            continue;
        }
        c.make();
        // Taken before the call, so any change the refusal makes to mode or owner shows up against
        // after.
        struct stat before {};
        ASSERT_EQ(lstat(folder.c_str(), &before), 0);

        // The refusal is reported on standard output, so it is captured here to be searched.
        testing::internal::CaptureStdout();
        EXPECT_EQ(runtimeFolder(), "");
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("E: Runtime folder is unusable: " + folder + ": " + c.reason),
                  std::string::npos)
            << log;

        struct stat after {};
        ASSERT_EQ(lstat(folder.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        // Stays empty only if nothing was written through the link in the symlink case.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        // remove_all takes a symlink away without following it, so each case starts with nothing
        // at the folder's path.
        fs::remove_all(folder);
    }
}

}  // namespace
