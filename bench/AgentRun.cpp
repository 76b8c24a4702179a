/*
 * Runs the agent program as a child inside a fresh temporary tree, with its data, runtime, sysfs
 * and device roots pointed there and no display or session bus, then drives it over its socket and
 * reads its figures from /proc. The constructor writes the preference file and an empty bind file,
 * sets the environment before the launch so the child inherits it, starts the agent and connects.
 * reload() sends an update and a device request, then reads frames until a device list arrives.
 * The destructor closes the socket, stops and reaps the child, and removes the tree.
 */
#include "bench/AgentRun.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/ProcessLauncher.h"
#include "shared/ipc/IPCMessage.h"
#include "shared/ipc/IPCPrefsUpdateMessage.h"
#include "shared/ipc/IPCSocketPath.h"
#include "tests/support/RawSocket.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each frame starts with the marker bytes '#' and '_', then the type at offset 2 and the payload
// length at offset 6, both as 32-bit little-endian values.
constexpr size_t kFrameHeaderSize = 10;
constexpr uint32_t kDeviceListType = 2;

// Least significant byte first, so the bytes 02 00 00 00 give 2. The cast on the top byte keeps
// the 24-bit shift unsigned.
uint32_t readLittleEndian32(const uint8_t* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// False on any short read, such as a socket the agent closed.
bool readExactly(int socket, uint8_t* into, size_t count) {
    return receiveRaw(socket, into, count, kRawNoPatienceBound) == count;
}

// The main thread's state letter and its CPU time in clock ticks; nullopt when unreadable.
std::optional<std::pair<char, long long>> mainThreadState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // The last ')' is used because the command name inside the parentheses may itself contain one.
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
        return std::nullopt;
    }
    // After the command's closing parenthesis: state, then fields 4 to 13, then utime, stime.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    char state = 0;
    std::string skipped;
    fields >> state;
    // Ten fields are skipped here, so the next two read are fields 14 and 15: user time and system
    // time.
    for (int field = 4; field <= 13; ++field) {
        fields >> skipped;
    }
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    // A truncated line fails an extraction and gives nullopt.
    return fields ? std::optional(std::pair{state, user + system}) : std::nullopt;
}

}  // namespace

AgentRun::AgentRun(const std::string& preferences) {
    std::string pattern = (fs::temp_directory_path() / "agent-memory-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so root_ is a new, unique directory.
    root_ = mkdtemp(pattern.data());
    const fs::path settings = root_ / "data" / "PelvaneDesignMediaControllerSoftware";
    fs::create_directories(settings);
    fs::create_directories(root_ / "runtime");
    fs::create_directories(root_ / "sys");
    fs::create_directories(root_ / "dev");
    preferencesFile_ = settings / "pelvane_default.json";
    std::ofstream(preferencesFile_, std::ios::binary) << preferences;
    std::ofstream(settings / "pelvane_profile_bind.json") << R"({"ProfileBind":[]})";
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
    setenv("WHIRLEN_SYSFS_ROOT", (root_ / "sys").c_str(), 1);
    setenv("WHIRLEN_DEV_ROOT", (root_ / "dev").c_str(), 1);
    // The bus address names a socket that is never created, so the agent has no session bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (root_ / "no-bus").string()).c_str(), 1);
    unsetenv("DISPLAY");
    launched_ = std::chrono::steady_clock::now();
    // Reaped by the caller: the destructor's waitpid collects the child.
    pid_ = ProcessLauncher::launch({WHIRLEN_AGENT_PROGRAM}, ProcessLauncher::Reaping::ByCaller);
    socket_ = connectWithPatience();
}

AgentRun::~AgentRun() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::error_code error;
    fs::remove_all(root_, error);
}

bool AgentRun::reload() {
    // The agent reads again only a file that was written since it read it.
    std::error_code error;
    fs::last_write_time(preferencesFile_, fs::file_time_type::clock::now(), error);
    IPCPrefsUpdateMessage update;
    update.setText("{}");
    // The device request goes after the update, so the list that answers it marks the end of this
    // exchange.
    return sendRaw(socket_, update.serialize()) &&
           sendRaw(socket_, IPCMessage(IPCMessageType::RequestDevices).serialize()) &&
           awaitDeviceList();
}

std::optional<double> AgentRun::secondsUntilIdle(double boundSeconds) const {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(boundSeconds);
    auto lastWork = Clock::now();
    auto before = mainThreadState(pid_);
    // The processor time counts in ticks of 10 ms: a short poll sees each as it comes.
    while (before && Clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        const auto now = mainThreadState(pid_);
        if (now && now->second != before->second) {
            lastWork = Clock::now();
        } else if (now && now->first == 'S' && Clock::now() - lastWork >= 250ms) {
            return std::chrono::duration<double>(lastWork - launched_).count();
        }
        before = now;
    }
    return std::nullopt;
}

std::optional<double> AgentRun::residentBytes() const {
    return statusBytes("VmRSS:");
}

std::optional<double> AgentRun::peakResidentBytes() const {
    return statusBytes("VmHWM:");
}

bool AgentRun::resetPeak() const {
    std::ofstream clear("/proc/" + std::to_string(pid_) + "/clear_refs");
    // Writing 5 to clear_refs resets the peak resident size (VmHWM) to the current one.
    clear << "5";
    return static_cast<bool>(clear.flush());
}

std::optional<double> AgentRun::statusBytes(const std::string& wanted) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            double kilobytes = 0;
            status >> kilobytes;
            // The value is in kB, so "VmRSS: 1234 kB" gives 1234 × 1024 bytes.
            return kilobytes * 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return std::nullopt;
}

int AgentRun::connectWithPatience() const {
    sockaddr_un address{};
    socklen_t length = 0;
    if (pid_ <= 0 || !ipcSocketAddress(address, length)) {
        return -1;
    }
    // The agent opens its socket some time after start, so connecting is retried every 50 ms for
    // up to 60 s. The result is -1 if the launch failed or no attempt succeeded.
    for (auto waited = 0ms; waited < 60s; waited += 50ms) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            return socket;
        }
        ::close(socket);
        std::this_thread::sleep_for(50ms);
    }
    return -1;
}

bool AgentRun::awaitDeviceList() const {
    for (;;) {
        uint8_t header[kFrameHeaderSize];
        if (!readExactly(socket_, header, sizeof header) || header[0] != '#' || header[1] != '_') {
            return false;
        }
        std::vector<uint8_t> payload(readLittleEndian32(header + 6));
        // The payload is read even for other frame types, so the next header starts at a frame
        // boundary.
        if (!readExactly(socket_, payload.data(), payload.size())) {
            return false;
        }
        if (readLittleEndian32(header + 2) == kDeviceListType) {
            return true;
        }
    }
}
