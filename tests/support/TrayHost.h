#pragma once

#include <systemd/sd-bus.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/SessionBusLoop.h"

// The desktop's side of the session bus for tray tests: owns the StatusNotifierWatcher's
// name and, as real hosts may, asks each new item about itself before answering its
// registration. It answers as a working host does, or as one that refuses, or as one that
// is busy (at login, say) and holds the answer until the test lets it go.
class TrayHost {
public:
    enum class Answer { AtOnce, Refused, Held };

    // What the host saw of one registration.
    struct Registration {
        std::string service;
        // The unique name of the connection that registered.
        std::string sender;
        // The item's Title, asked for before the registration was answered.
        std::string title;
    };

    explicit TrayHost(Answer answer = Answer::AtOnce) : answer_(answer) {}
    // The loop goes first: its thread records into the members below.
    ~TrayHost() { stop(); }
    TrayHost(const TrayHost&) = delete;
    TrayHost& operator=(const TrayHost&) = delete;

    // False, with the reason in `whyNot`, when the watcher's name cannot be had.
    bool start(std::string& whyNot);
    // Held registrations go unanswered: the daemon tells their callers that the host left.
    void stop();
    // Answers the registrations held so far, as a busy host that comes round.
    void answerHeld();

    // The first `count` registrations; nullopt when fewer arrive within `timeout`.
    std::optional<std::vector<Registration>> waitForRegistrations(
        std::size_t count, std::chrono::milliseconds timeout);

private:
    static int onRegister(sd_bus_message* call, void* self, sd_bus_error*);
    int answer(sd_bus_message* call);
    void record(const Registration& registration);
    void releaseHeld();

    const Answer answer_;
    SessionBusLoop loop_;
    std::mutex lock_;
    std::condition_variable registered_;
    std::vector<Registration> registrations_;
    // On the loop's thread only, and after it ended.
    std::vector<sd_bus_message*> held_;
};
