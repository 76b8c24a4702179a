// The agent program itself, run against a made-up device tree, with no session bus and no
// X display, and talked to over its socket as the configuration program would.

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/InstanceNames.h"
#include "shared/ipc/IPCMessage.h"
#include "shared/ipc/IPCResponseConnectedDevices.h"
#include "tests/shared/ipc/IPCTestSupport.h"
#include "tests/support/FakeDeviceTree.h"
#include "tests/support/Occurrences.h"
#include "tests/support/ProcessTree.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SessionBusServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TemporaryUser.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TrayHost.h"
#include "tests/support/TrayItemClient.h"
#include "tests/support/WaitUntil.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Uuids = std::set<std::string>;

constexpr uint32_t kVendor = 0x0F1E;
// Long enough for a start under a sanitizer on a loaded machine; only a hang runs into it.
constexpr auto kPatience = 30s;
const std::string kTitle = "Pelvane Design Multimedia Control Panel";

// One run of the agent, its output in a file. Killed, if still running, when the object
// goes, and also when the test's thread ends, so a crashed test leaves no agent behind.
class AgentProcess {
public:
    explicit AgentProcess(std::string logPath, std::string program = WHIRLEN_AGENT_PROGRAM)
        : logPath_(std::move(logPath)), program_(std::move(program)) {}
    ~AgentProcess() {
        if (pid_ > 0 && !exitCode_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    AgentProcess(const AgentProcess&) = delete;
    AgentProcess& operator=(const AgentProcess&) = delete;

    bool start() {
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            becomeAgent(parent);
        }
        return pid_ > 0;
    }

    pid_t pid() const { return pid_; }

    // Before start(): the agent runs as this user, with no groups but its own.
    void runAs(uid_t uid, gid_t gid) { user_ = {uid, gid}; }

    // The code the program returned (-2 for 254, as main returned it); nullopt while it
    // runs on or when a signal ended it.
    std::optional<int> waitForExit() {
        int status = 0;
        const bool ended = waitUntil(
            [&] { return exitCode_ || waitpid(pid_, &status, WNOHANG) == pid_; }, kPatience);
        if (ended && !exitCode_) {
            exitCode_ = WIFEXITED(status) ? static_cast<int8_t>(WEXITSTATUS(status))
                                          : 1000 + WTERMSIG(status);
        }
        return exitCode_ && *exitCode_ < 1000 ? exitCode_ : std::nullopt;
    }

    bool isRunning() { return !exitCode_ && waitpid(pid_, nullptr, WNOHANG) == 0; }

    std::string log() const { return readFileBytes(logPath_); }

private:
    // In the forked child: async-signal-safe calls only.
    [[noreturn]] void becomeAgent(pid_t parent) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);
        }
        const int log = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        if (user_ && (setgroups(0, nullptr) != 0 || setgid(user_->second) != 0 ||
                      setuid(user_->first) != 0)) {
            _exit(126);
        }
        char* argv[] = {const_cast<char*>(program_.c_str()), nullptr};
        execv(argv[0], argv);
        _exit(127);
    }

    const std::string logPath_;
    const std::string program_;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
    std::optional<std::pair<uid_t, gid_t>> user_;
};

// The UUIDs the agent lists when asked over its socket; nullopt while it does not answer.
std::optional<Uuids> listedUuids() {
    const int socket = ipctest::connectRaw();
    if (socket < 0) {
        return std::nullopt;
    }
    std::vector<IPCFrame> frames;
    if (ipctest::sendRaw(socket, IPCMessage(IPCMessageType::RequestDevices).serialize())) {
        frames = ipctest::readFrames(socket, 1);
    }
    close(socket);
    IPCResponseConnectedDevices list;
    if (frames.empty() || !list.deserialize(frames[0].data(), frames[0].size())) {
        return std::nullopt;
    }
    Uuids uuids;
    for (const ConnectedDevice& device : list.devices()) {
        uuids.insert(device.uuid);
    }
    return uuids;
}

bool listBecomes(const Uuids& expected) {
    return waitUntil([&] { return listedUuids() == expected; }, kPatience);
}

// The files a process holds open, by their full paths.
std::set<std::string> openFilesOf(pid_t pid) {
    std::set<std::string> files;
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        files.insert(fs::read_symlink(entry.path(), error).string());
    }
    return files;
}

// Whether the log comes to hold `text` `times` times: lines of one thread may come after
// what another thread answers.
bool logShows(const AgentProcess& agent, const std::string& text, size_t times = 1) {
    return waitUntil([&] { return occurrences(agent.log(), text) == times; }, kPatience);
}

class AgentProgramTest : public testing::Test {
protected:
    AgentProgramTest() {
        environment.set("XDG_RUNTIME_DIR", runtime.path().string());
        environment.set("XDG_DATA_HOME", data.path().string());
        environment.set("WHIRLEN_SYSFS_ROOT", tree.sysfsRoot());
        environment.set("WHIRLEN_DEV_ROOT", tree.devRoot());
        // No tray and no X display: the agent must run on without either.
        environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.file("no-bus"));
        environment.unset("DISPLAY");
    }

    // As the agent sees it in its /proc entry.
    std::string node(int n) const { return fs::canonical(tree.nodePath(n)).string(); }

    std::string logFile(const std::string& name) const { return runtime.file(name + ".log"); }

    TemporaryFolder runtime{"agent-runtime"};
    TemporaryFolder data{"agent-data"};
    FakeDeviceTree tree;
    ScopedEnvironment environment;
    AgentProcess agent{logFile("agent")};
};

TEST_F(AgentProgramTest, OpensTheSupportedControllersPresentAtStartAndSkipsTheRest) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x20, 1, "2"));
    ASSERT_TRUE(tree.addHidraw(1, kVendor, 0x21, 1, "3"));
    ASSERT_TRUE(tree.addHidraw(2, kVendor, 0x30, 3, "2.3"));
    ASSERT_TRUE(tree.addHidraw(3, kVendor, 0x30, 1, ""));
    ASSERT_TRUE(tree.addHidraw(4, kVendor, 0x31, 1, "4"));
    ASSERT_TRUE(tree.addHidraw(5, kVendor, 0x10, 1, "5"));
    ASSERT_TRUE(tree.addHidraw(6, 0x046D, 0x30, 1, "6"));

    ASSERT_TRUE(agent.start());

    // The product id, then the bus and the ports of the USB device above; without one, and
    // without a serial number or a physical path, the node's number. 0x21 has no model, so it
    // is read but not listed.
    EXPECT_TRUE(listBecomes({"3200010002", "48000300020003", "48N3"})) << agent.log();
    const std::set<std::string> opened = {node(0), node(1), node(2), node(3)};
    EXPECT_TRUE(waitUntil([&] {
        const std::set<std::string> files = openFilesOf(agent.pid());
        return std::includes(files.begin(), files.end(), opened.begin(), opened.end());
    }));
    for (const int skipped : {4, 5, 6}) {
        EXPECT_FALSE(openFilesOf(agent.pid()).contains(node(skipped))) << "hidraw" << skipped;
    }
}

TEST_F(AgentProgramTest, ASecondInstanceEndsWithMinusTwoAndLeavesTheFirstRunning) {
    ASSERT_TRUE(agent.start());
    ASSERT_TRUE(listBecomes({})) << agent.log();

    AgentProcess second(logFile("second"));
    ASSERT_TRUE(second.start());

    EXPECT_EQ(second.waitForExit(), -2) << second.log();
    EXPECT_NE(second.log().find("W: Another agent is running already"), std::string::npos)
        << second.log();
    EXPECT_TRUE(agent.isRunning());
    EXPECT_TRUE(listBecomes({}));
}

// Only a lock that another agent holds means another agent; a lock that cannot be made is
// an error that names the folder, though it ends the start with the same code.
TEST_F(AgentProgramTest, AnUnusableRuntimeFolderIsAnErrorThatNamesItAndNoOtherAgent) {
    const std::string missing = runtime.file("missing");
    const std::string notAFolder = runtime.file("not-a-folder");
    writeFileBytes(notAFolder, "");
    const std::string lockTaken = runtime.file("lock-taken");
    fs::create_directories(fs::path(lockTaken) / kAgentInstanceName);
    for (const std::string& folder : {missing, notAFolder, lockTaken}) {
        SCOPED_TRACE(folder);
        environment.set("XDG_RUNTIME_DIR", folder);
        AgentProcess refused(logFile("refused-" + fs::path(folder).filename().string()));
        ASSERT_TRUE(refused.start());

        EXPECT_EQ(refused.waitForExit(), -2) << refused.log();
        EXPECT_NE(refused.log().find("E: Runtime folder is unusable: " + folder), std::string::npos)
            << refused.log();
        EXPECT_EQ(refused.log().find("running already"), std::string::npos) << refused.log();
    }
}

// Without a session's runtime folder, in a temporary folder that every user shares (a
// stand-in for /tmp here), the agent keeps its files in a folder of the user's own.
class SharedTemporaryFolderTest : public AgentProgramTest {
protected:
    SharedTemporaryFolderTest() {
        fs::permissions(shared.path(), fs::perms::all | fs::perms::sticky_bit);
        environment.unset("XDG_RUNTIME_DIR");
        environment.set("TMPDIR", shared.path().string());
    }

    std::string ownFolder(uid_t uid) const { return shared.file("whirlen-" + std::to_string(uid)); }

    TemporaryFolder shared{"shared-tmp"};
};

TEST_F(SharedTemporaryFolderTest, TheAgentKeepsItsLockAndSocketInAFolderOfTheUsersOwn) {
    ASSERT_TRUE(agent.start());
    ASSERT_TRUE(listBecomes({})) << agent.log();

    const std::string own = ownFolder(geteuid());
    struct stat status {};
    ASSERT_EQ(lstat(own.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, geteuid());
    EXPECT_TRUE(fs::is_socket(own + "/pelwhirlenlisten"));
    EXPECT_TRUE(fs::is_regular_file(own + "/" + kAgentInstanceName));
    // Nothing of the agent's lies in the shared folder itself.
    for (const auto& entry : fs::directory_iterator(shared.path())) {
        EXPECT_EQ(entry.path().string(), own);
    }
}

// A folder of that name that someone else made, or that is open to others, would let them
// take the lock or listen first: the agent refuses it, says why, and puts nothing in it.
TEST_F(SharedTemporaryFolderTest, AFolderOfThatNameNotTheUsersAloneIsRefusedAndLeftUnused) {
    const std::string own = ownFolder(geteuid());
    struct Case {
        const char* what;
        mode_t mode;
        uid_t owner;
        std::string reason;
    };
    const Case cases[] = {
        {"open to others", 0777, geteuid(), "it is open to other users (mode 777, 700 needed)"},
        {"another user's", 0700, geteuid() + 1,
         "it belongs to user " + std::to_string(geteuid() + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != geteuid() && geteuid() != 0) {
            continue;
        }
        ASSERT_TRUE(fs::create_directory(own));
        ASSERT_EQ(chmod(own.c_str(), c.mode), 0);
        ASSERT_EQ(chown(own.c_str(), c.owner, getegid()), 0);
        AgentProcess refused(logFile(std::string("refused-") + c.what));
        ASSERT_TRUE(refused.start());

        EXPECT_EQ(refused.waitForExit(), -2) << refused.log();
        EXPECT_NE(refused.log().find("E: Runtime folder is unusable: " + own + ": " + c.reason),
                  std::string::npos)
            << refused.log();
        EXPECT_TRUE(fs::is_empty(own));
        fs::remove_all(own);
    }
}

// Two users share the temporary folder, the other one's agent started first: each agent
// runs, with its lock and socket in a folder of its user's, and this user's agent answers
// this user.
TEST_F(SharedTemporaryFolderTest, TwoUsersEachRunAnAgent) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "Runs only as root: it makes a second user with useradd and runs an "
                        "agent as that user";
    }
    const TemporaryUser other;
    ASSERT_TRUE(other.made()) << "useradd failed";
    ASSERT_NE(other.uid(), 0u);
    // The other agent's own data and an empty device tree it may read.
    const std::string home = shared.file("home");
    const std::string noDevices = shared.file("no-devices");
    fs::create_directories(home);
    fs::create_directories(noDevices);
    ASSERT_EQ(chown(home.c_str(), other.uid(), other.gid()), 0);
    AgentProcess theirs(logFile("theirs"));
    theirs.runAs(other.uid(), other.gid());
    {
        ScopedEnvironment asOther;
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            asOther.set(name, home);
        }
        asOther.set("WHIRLEN_SYSFS_ROOT", noDevices);
        asOther.set("WHIRLEN_DEV_ROOT", noDevices);
        ASSERT_TRUE(theirs.start());
    }
    const std::string theirSocket = ownFolder(other.uid()) + "/pelwhirlenlisten";
    ASSERT_TRUE(waitUntil([&] { return fs::is_socket(theirSocket); }, kPatience)) << theirs.log();

    ASSERT_TRUE(agent.start());
    EXPECT_TRUE(listBecomes({})) << agent.log();
    EXPECT_TRUE(agent.isRunning()) << agent.log();
    EXPECT_TRUE(theirs.isRunning()) << theirs.log();
    struct stat status {};
    ASSERT_EQ(lstat(ownFolder(other.uid()).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, other.uid());
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(AgentProgramTest, FollowsControllersPluggedInAndOut) {
    ASSERT_TRUE(agent.start());
    ASSERT_TRUE(listBecomes({})) << agent.log();

    ASSERT_TRUE(tree.addHidraw(3, kVendor, 0x30, 1, "2"));
    ASSERT_TRUE(listBecomes({"4800010002"})) << agent.log();
    ASSERT_TRUE(tree.addHidraw(4, kVendor, 0x20, 2, "1.4"));
    ASSERT_TRUE(listBecomes({"4800010002", "32000200010004"})) << agent.log();

    tree.removeHidraw(3);
    ASSERT_TRUE(listBecomes({"32000200010004"})) << agent.log();
    EXPECT_FALSE(openFilesOf(agent.pid()).contains(tree.nodePath(3)));

    // The same node again is a new controller.
    ASSERT_TRUE(tree.addHidraw(3, kVendor, 0x30, 1, "2"));
    EXPECT_TRUE(listBecomes({"4800010002", "32000200010004"})) << agent.log();

    // A line for each arrival and each removal.
    EXPECT_TRUE(logShows(agent, "I: Controller " + tree.nodePath(3) + " connected", 2))
        << agent.log();
    EXPECT_TRUE(logShows(agent, "I: Controller " + tree.nodePath(3) + " removed")) << agent.log();
    EXPECT_TRUE(logShows(agent, "I: Controller " + tree.nodePath(4) + " connected")) << agent.log();
}

TEST_F(AgentProgramTest, AHeaderWithACorruptLengthCostsOnlyItselfAndTheNextRequestIsAnswered) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    ASSERT_TRUE(agent.start());
    ASSERT_TRUE(listBecomes({"4800010002"})) << agent.log();

    const int socket = ipctest::connectRaw();
    ASSERT_GE(socket, 0);
    // A known type with a length of 65,536, then a valid request right behind it.
    std::vector<uint8_t> frames = IPCMessage(IPCMessageType::PrefsUpdate).serialize();
    frames[8] = 1;
    const std::vector<uint8_t> request = IPCMessage(IPCMessageType::RequestDevices).serialize();
    frames.insert(frames.end(), request.begin(), request.end());
    ASSERT_TRUE(ipctest::sendRaw(socket, frames));
    const std::vector<IPCFrame> answer = ipctest::readFrames(socket, 1);
    close(socket);

    IPCResponseConnectedDevices list;
    ASSERT_EQ(answer.size(), 1u) << agent.log();
    ASSERT_TRUE(list.deserialize(answer[0].data(), answer[0].size()));
    EXPECT_EQ(list.devices().size(), 1u);
    EXPECT_TRUE(agent.isRunning());
}

// Sends device-list requests as fast as the agent takes them and reads nothing; true once
// the agent holds it back (its socket takes nothing more for a second) or drops it, false
// when the agent took the whole budget.
bool floodWithRequests(int socket, size_t budget) {
    std::vector<uint8_t> requests;
    const std::vector<uint8_t> request = IPCMessage(IPCMessageType::RequestDevices).serialize();
    while (requests.size() < 64 * 1024) {
        requests.insert(requests.end(), request.begin(), request.end());
    }
    for (size_t sent = 0; sent < budget;) {
        const ssize_t took =
            send(socket, requests.data(), requests.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (took > 0) {
            sent += static_cast<size_t>(took);
            continue;
        }
        if (took < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            return true;
        }
        pollfd room{socket, POLLOUT, 0};
        if (poll(&room, 1, 1000) == 0) {
            return true;
        }
    }
    return false;
}

// One client that asks without end and never reads is held back by its own socket; the
// others get the answers to their own requests and nothing of its: neither the raw client
// that reads only when it has asked, nor the configuration program's client that reads
// all the time.
TEST_F(AgentProgramTest, AClientThatFloodsRequestsAndNeverReadsCostsTheOthersNothing) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    ASSERT_TRUE(agent.start());
    ASSERT_TRUE(listBecomes({"4800010002"})) << agent.log();
    ipctest::AnnouncingClient program;
    program.setKeepAliveInterval(1h);
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.received.waitForCount(1)) << agent.log();
    const int asking = ipctest::connectRaw();
    const int flooding = ipctest::connectRaw();
    ASSERT_GE(asking, 0);
    ASSERT_GE(flooding, 0);

    EXPECT_TRUE(floodWithRequests(flooding, 16 * 1024 * 1024)) << agent.log();

    // Exactly its answer, each time it asks.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(
            ipctest::sendRaw(asking, IPCMessage(IPCMessageType::RequestDevices).serialize()));
        const std::vector<IPCFrame> answer = ipctest::readFrames(asking, 1);
        ASSERT_EQ(answer.size(), 1u) << round;
        IPCResponseConnectedDevices list;
        ASSERT_TRUE(list.deserialize(answer[0].data(), answer[0].size()));
        EXPECT_EQ(list.devices().size(), 1u);
    }
    ASSERT_TRUE(program.sendMessage(IPCMessage(IPCMessageType::RequestDevices)));
    EXPECT_TRUE(program.received.waitForCount(2));
    program.stop();
    EXPECT_EQ(program.received.frames().size(), 2u);
    EXPECT_EQ(program.connections, 1);
    EXPECT_EQ(agent.log().find("Dropped IPC client"), std::string::npos) << agent.log();
    close(asking);
    close(flooding);
    EXPECT_TRUE(agent.isRunning());
}

TEST_F(AgentProgramTest, TerminationSignalsEndTheAgentWithZero) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        AgentProcess run(logFile("run" + std::to_string(signal)));
        ASSERT_TRUE(run.start());
        // Running with a controller: its reader, the watcher and the link all have to end.
        ASSERT_TRUE(listBecomes({"4800010002"})) << run.log();

        ASSERT_EQ(kill(run.pid(), signal), 0);

        EXPECT_EQ(run.waitForExit(), 0) << run.log();
    }
}

// Controllers whose USB location cannot be read are told apart by what else the system
// reports, and get the same identifiers at the next start: their serial numbers and physical
// paths, else their nodes' numbers, and the node's name besides where all of that is alike.
TEST_F(AgentProgramTest, ControllersWithoutALocationGetDistinctIdentifiersThatLast) {
    const std::string reported[] = {"HID_UNIQ=AB-12\nHID_PHYS=usb-0000:00:14.0-3/input0\n",
                                    "HID_UNIQ=CD34\n", "HID_UNIQ=CD34\n", "", ""};
    for (int n = 0; n < 5; ++n) {
        ASSERT_TRUE(tree.addHidraw(n, kVendor, 0x30, 1, ""));
        writeFileBytes(tree.ueventPath(n), readFileBytes(tree.ueventPath(n)) + reported[n]);
    }
    const Uuids expected = {"48SAB.12Pusb.0000.00.14.0.3.input0", "48SCD34", "48SCD34-hidraw2",
                            "48N3", "48N4"};

    for (const char* run : {"first", "second"}) {
        SCOPED_TRACE(run);
        AgentProcess agentRun(logFile(run));
        ASSERT_TRUE(agentRun.start());
        EXPECT_TRUE(listBecomes(expected)) << agentRun.log();
        ASSERT_EQ(kill(agentRun.pid(), SIGTERM), 0);
        EXPECT_EQ(agentRun.waitForExit(), 0) << agentRun.log();
    }
}

// A controller lost to its reads leaves a line that names the node and what failed, and one
// for its removal: one whose node hangs up, and one whose every read fails, which is given up
// after a few (a folder in the node's place fails each read with EISDIR).
TEST_F(AgentProgramTest, AControllerLostToItsReadsIsRemovedWithLinesThatSayWhy) {
    struct Case {
        bool readsFail;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false, {"W: Controller NODE is gone: hung up"}},
        {true,
         {"W: Reading controller NODE failed: Is a directory; trying again",
          "E: Reading controller NODE failed 8 times in a row: Is a directory"}},
    };
    int n = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(tree.addHidraw(n, kVendor, 0x30, 1, std::to_string(n + 2)));
        if (test.readsFail) {
            fs::remove(tree.nodePath(n));
            fs::create_directory(tree.nodePath(n));
        }
        AgentProcess run(logFile("run" + std::to_string(n)));
        ASSERT_TRUE(run.start());
        if (!test.readsFail) {
            ASSERT_TRUE(listBecomes({"480001000" + std::to_string(n + 2)})) << run.log();
            tree.hangUp(n);
        }

        std::vector<std::string> lines = test.lines;
        lines.push_back("I: Controller NODE removed");
        for (std::string line : lines) {
            line.replace(line.find("NODE"), 4, tree.nodePath(n));
            EXPECT_TRUE(logShows(run, line)) << line << "\n" << run.log();
        }
        EXPECT_TRUE(listBecomes({})) << run.log();
        tree.removeHidraw(n++);
    }
}

// Reading a device list and closing without reading the answer is how a client may end; the
// link's reset that it leaves is no error.
TEST_F(AgentProgramTest, AClientThatClosesWithAnAnswerUnreadIsNoError) {
    ASSERT_TRUE(agent.start());
    ASSERT_TRUE(listBecomes({})) << agent.log();

    for (int client = 0; client < 3; ++client) {
        const int socket = ipctest::connectRaw();
        ASSERT_GE(socket, 0);
        ASSERT_TRUE(
            ipctest::sendRaw(socket, IPCMessage(IPCMessageType::RequestDevices).serialize()));
        pollfd answered{socket, POLLIN, 0};
        EXPECT_EQ(
            poll(&answered, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())), 1);
        close(socket);
    }

    ASSERT_TRUE(listBecomes({})) << agent.log();
    EXPECT_EQ(agent.log().find("Error receiving"), std::string::npos) << agent.log();
}

// Whether the agent comes to log `text`.
bool logTells(const AgentProcess& agent, const std::string& text) {
    return waitUntil([&] { return agent.log().find(text) != std::string::npos; }, kPatience);
}

// The agent on a session bus of the test's own, at a socket of its own so that the bus
// can go and come back, with tray hosts that come and go and answer as the test says.
class AgentTrayTest : public AgentProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus->running()) << "cannot start dbus-daemon; scripts/install-deps installs it";
    }

    // Started, or the test failed.
    static bool start(TrayHost& host) {
        std::string whyNot;
        const bool started = host.start(whyNot);
        EXPECT_TRUE(started) << whyNot;
        return started;
    }

    // Whether the icon registered with `host` shows a menu with the controller's entry.
    static bool menuListsAController(TrayHost& host) {
        const auto registrations = host.waitForRegistrations(1, kPatience);
        TrayItemClient client;
        if (!registrations || !client.connect()) {
            return false;
        }
        return waitUntil(
            [&] {
                const auto layout = client.layoutOf(registrations->front().service);
                return layout && std::any_of(layout->entries.begin(), layout->entries.end(),
                                             [](const TrayMenu::Entry& e) { return e.id == 1000; });
            },
            kPatience);
    }

    const std::string busSocket = runtime.file("bus");
    std::optional<SessionBusServer> bus{std::in_place, busSocket};
};

// A host busy at login holds the registration's answer: the controllers, the link and
// the end of the agent do not wait for it, and the icon is up once it answers.
TEST_F(AgentTrayTest, AHostThatHoldsItsAnswerHoldsNeitherTheLinkNorTheEnd) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered late" : "held to the end");
        TrayHost host(TrayHost::Answer::Held);
        ASSERT_TRUE(start(host));
        AgentProcess run(logFile(answered ? "answered" : "held"));
        ASSERT_TRUE(run.start());
        ASSERT_TRUE(host.waitForRegistrations(1, kPatience)) << run.log();

        EXPECT_TRUE(listBecomes({"4800010002"})) << run.log();
        if (answered) {
            host.answerHeld();
            EXPECT_TRUE(menuListsAController(host)) << run.log();
        }

        ASSERT_EQ(kill(run.pid(), SIGTERM), 0);
        EXPECT_EQ(run.waitForExit(), 0) << run.log();
    }
}

// A process stopped for as long as the object lives, as a program that hangs.
class StoppedProcess {
public:
    explicit StoppedProcess(pid_t pid) : pid_(pid), stopped_(kill(pid, SIGSTOP) == 0) {}
    ~StoppedProcess() { kill(pid_, SIGCONT); }
    StoppedProcess(const StoppedProcess&) = delete;
    StoppedProcess& operator=(const StoppedProcess&) = delete;

    bool stopped() const { return stopped_; }

private:
    const pid_t pid_;
    const bool stopped_;
};

// A session bus that hangs takes the agent's connection and answers nothing, not even its
// greeting: the controllers, the link and the end of the agent do not wait for it.
TEST_F(AgentTrayTest, AHangingSessionBusHoldsNeitherTheLinkNorTheEnd) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    const StoppedProcess hanging(bus->pid());
    ASSERT_TRUE(hanging.stopped());
    ASSERT_TRUE(agent.start());

    EXPECT_TRUE(listBecomes({"4800010002"})) << agent.log();

    ASSERT_EQ(kill(agent.pid(), SIGTERM), 0);
    EXPECT_EQ(agent.waitForExit(), 0) << agent.log();
}

// The usual login race, and a host that turned the icon down: the icon goes to the next
// host that starts.
TEST_F(AgentTrayTest, TheIconGoesToAHostThatStartsAfterTheAgent) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    for (const bool refusedFirst : {false, true}) {
        SCOPED_TRACE(refusedFirst ? "after a refusal" : "no host at the start");
        std::optional<TrayHost> refusing;
        if (refusedFirst) {
            refusing.emplace(TrayHost::Answer::Refused);
            ASSERT_TRUE(start(*refusing));
        }
        AgentProcess run(logFile(refusedFirst ? "refused" : "no-host"));
        ASSERT_TRUE(run.start());
        ASSERT_TRUE(logTells(run, refusedFirst ? "No room for icons" : "no tray host"))
            << run.log();
        refusing.reset();

        TrayHost late;
        ASSERT_TRUE(start(late));

        const auto registrations = late.waitForRegistrations(1, kPatience);
        ASSERT_TRUE(registrations) << run.log();
        EXPECT_EQ(registrations->front().title, kTitle);
        EXPECT_TRUE(menuListsAController(late)) << run.log();
        ASSERT_EQ(kill(run.pid(), SIGTERM), 0);
        EXPECT_EQ(run.waitForExit(), 0) << run.log();
    }
}

TEST_F(AgentTrayTest, TheIconComesBackWithTheSessionBus) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    AgentProcess run(logFile("agent-on-bus"));
    {
        TrayHost host;
        ASSERT_TRUE(start(host));
        ASSERT_TRUE(run.start());
        ASSERT_TRUE(host.waitForRegistrations(1, kPatience)) << run.log();
    }
    bus.reset();
    ASSERT_TRUE(logTells(run, "Session bus: connection lost")) << run.log();

    bus.emplace(busSocket);
    ASSERT_TRUE(bus->running());
    TrayHost host;
    ASSERT_TRUE(start(host));

    EXPECT_TRUE(menuListsAController(host)) << run.log();
    ASSERT_EQ(kill(run.pid(), SIGTERM), 0);
    EXPECT_EQ(run.waitForExit(), 0) << run.log();
}

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(readFileBytes(path));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The agent installed in a folder of its own, with a configuration program beside it that
// writes each command line it gets, as "word|word|", to "launches" in its working folder.
class InstalledAgentTest : public AgentProgramTest {
protected:
    void SetUp() override {
        fs::copy_file(WHIRLEN_AGENT_PROGRAM, program);
        fs::copy_file(WHIRLEN_BACKUP_PREFERENCES_FILE, install.file("pelvane_default_backup.json"));
        const std::string ui = install.file("whirlenUI");
        writeFileBytes(ui, R"(#!/bin/sh
line=
for word; do line="$line$word|"; done
echo "$line" >> launches
)");
        chmod(ui.c_str(), 0755);
        ASSERT_TRUE(bus.running()) << "cannot start dbus-daemon; scripts/install-deps installs it";
        std::string whyNot;
        ASSERT_TRUE(host.start(whyNot)) << whyNot;
        ASSERT_TRUE(client.connect());
    }

    std::optional<std::vector<TrayMenu::Entry>> entriesOf(const std::string& service) {
        const auto layout = client.layoutOf(service);
        return layout ? std::optional(layout->entries) : std::nullopt;
    }

    bool menuBecomes(const std::string& service, const std::vector<TrayMenu::Entry>& entries) {
        return waitUntil([&] { return entriesOf(service) == entries; }, kPatience);
    }

    // Clicks the entry and waits for the configuration program's command line.
    std::optional<std::string> launchedByClicking(const std::string& service, int entry) {
        const size_t before = linesOf(launches).size();
        if (!client.sendEvent(service, entry, "clicked") ||
            !waitUntil([&] { return linesOf(launches).size() > before; }, kPatience)) {
            return std::nullopt;
        }
        return linesOf(launches).back();
    }

    TemporaryFolder install{"agent-install"};
    const std::string program = install.file("PelvaneMultimediaController");
    const std::string launches = install.file("launches");
    SessionBusServer bus;
    TrayHost host;
    TrayItemClient client;
    AgentProcess installed{logFile("installed"), program};
};

TEST_F(InstalledAgentTest, TheMenuListsTheControllersAndItsChoicesReachTheAgent) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    ASSERT_TRUE(tree.addHidraw(1, kVendor, 0x20, 1, "3"));
    ASSERT_TRUE(installed.start());
    const auto registrations = host.waitForRegistrations(1, kPatience);
    ASSERT_TRUE(registrations) << installed.log();
    const std::string service = registrations->front().service;
    EXPECT_EQ(registrations->front().title, kTitle);

    ASSERT_TRUE(menuBecomes(service, {{1, kTitle},
                                      {1000, "Whirlen Max - default"},
                                      {1001, "Whirlen Lite - default"},
                                      {2, "Exit"}}))
        << installed.log();
    EXPECT_EQ(launchedByClicking(service, 1001), "-devModel|2|-devId|3200010003|");
    EXPECT_EQ(launchedByClicking(service, 1000), "-devModel|1|-devId|4800010002|");
    EXPECT_EQ(launchedByClicking(service, 1), "");

    // Entries follow the controllers, each keeping its id: a host that still shows the
    // Max's entry cannot open the Lite's configuration with it.
    tree.removeHidraw(0);
    ASSERT_TRUE(menuBecomes(service, {{1, kTitle}, {1001, "Whirlen Lite - default"}, {2, "Exit"}}))
        << installed.log();
    EXPECT_FALSE(client.sendEvent(service, 1000, "clicked"));
    EXPECT_EQ(launchedByClicking(service, 1001), "-devModel|2|-devId|3200010003|");
    // A controller plugged in again is a new entry, not the one the Max had.
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30, 1, "2"));
    ASSERT_TRUE(menuBecomes(service, {{1, kTitle},
                                      {1002, "Whirlen Max - default"},
                                      {1001, "Whirlen Lite - default"},
                                      {2, "Exit"}}))
        << installed.log();
    // The ended programs do not linger as zombies of the agent.
    EXPECT_TRUE(waitUntil([&] { return childrenOf(installed.pid()).empty(); }, kPatience));
    EXPECT_EQ(linesOf(launches).size(), 4u) << "only the clicks on listed entries launch";

    EXPECT_TRUE(client.sendEvent(service, 2, "clicked"));
    EXPECT_EQ(installed.waitForExit(), 0) << installed.log();
}

}  // namespace
