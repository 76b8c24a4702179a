#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

// One agent program in folders of its own, its settings folder holding the given default
// preference file, linked as the configuration program links to it. It runs with no
// controllers, no session bus and no X display; the environment it gets is this process's,
// changed for the run. The agent ends with the object.
class AgentRun {
public:
    explicit AgentRun(const std::string& preferences);
    ~AgentRun();
    AgentRun(const AgentRun&) = delete;
    AgentRun& operator=(const AgentRun&) = delete;

    bool linked() const { return socket_ >= 0; }

    // The preference file marked as written anew, a preferences update, then a device
    // request: the agent answers the request on the thread that reloaded, so the answer
    // comes once the reload is done.
    bool reload();
    // Seconds from the agent's launch until its main thread, which loads the file at the
    // start, last used the processor before it went idle (asleep, and no CPU time in a
    // quarter of a second); nullopt when it is not idle within the bound.
    std::optional<double> secondsUntilIdle(double boundSeconds) const;

    // VmRSS and VmHWM of the agent, in bytes; nullopt when they cannot be read.
    std::optional<double> residentBytes() const;
    std::optional<double> peakResidentBytes() const;
    // The peak starts again from what is resident now.
    bool resetPeak() const;

private:
    std::optional<double> statusBytes(const std::string& key) const;
    int connectWithPatience() const;
    bool awaitDeviceList() const;

    std::filesystem::path root_;
    std::filesystem::path preferencesFile_;
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point launched_;
    int socket_ = -1;
};
