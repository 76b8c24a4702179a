#pragma once

#include <systemd/sd-bus.h>

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

// A session-bus connection served by a thread of its own. An sd-bus connection must not
// be used from several threads, so everything that touches it runs on that thread: the
// setup, every task posted while the loop runs, and the callbacks of whatever the setup
// exported.
class SessionBusLoop {
public:
    // Runs on the loop's thread with a new connection; true to go on serving it, false
    // with the reason in `whyNot`.
    using Setup = std::function<bool(sd_bus* bus, std::string& whyNot)>;
    // Null while the loop has no connection.
    using Task = std::function<void(sd_bus* bus)>;

    // How often a loop that keeps connected tries again without a bus.
    static constexpr std::chrono::seconds kRetryInterval{2};

    SessionBusLoop() = default;
    ~SessionBusLoop();
    SessionBusLoop(const SessionBusLoop&) = delete;
    SessionBusLoop& operator=(const SessionBusLoop&) = delete;

    // Connects to the session bus on a new thread and runs `setup` there; returns once the
    // setup has answered. False, with the reason in `whyNot` and the thread gone, when
    // there is no session bus or the setup fails. A lost connection is not made again.
    bool start(const Setup& setup, std::string& whyNot);
    // Keeps a connection to the session bus on a new thread, and returns at once, so that
    // nothing the bus does can hold the caller: `setup` runs on each new connection, and
    // without a bus, after a failed setup or a lost connection, the loop tries again every
    // kRetryInterval until stop(). The loop logs a bus it cannot have, once, and its
    // return. False, with the reason in `whyNot`, only when the thread cannot start.
    bool keepConnected(Setup setup, std::string& whyNot);
    // Runs `task` on the loop's thread soon; dropped when the loop is not running. While
    // the loop has no connection, the task gets a null bus.
    void post(Task task);
    // Runs the tasks posted so far, then ends the thread and closes the connection, sending
    // what is still queued first. Harmless when the loop is not running.
    void stop();
    bool isRunning() const;

private:
    // False, with the reason in `whyNot`, when the loop cannot start.
    bool prepare(std::string& whyNot);
    void run(const Setup& setup, std::string& whyNot, std::promise<bool> started);
    void runConnected(const Setup& setup);
    // A connection on which `setup` succeeded; null, with the reason in `whyNot`, otherwise.
    static sd_bus* connect(const Setup& setup, std::string& whyNot);
    // True when it ended for stop(), false when the connection was lost.
    bool serve(sd_bus* bus);
    void wait(sd_bus* bus);
    // Sleeps for `pause`, running the tasks posted meanwhile, or until stop(); false after
    // a stop().
    bool sleep(std::chrono::milliseconds pause);
    // Runs the tasks posted so far on `bus`; true when the loop is to stop.
    bool runTasks(sd_bus* bus);
    // Logs the first of a run of failures to have a bus.
    void reportAway(const std::string& why);
    // Logs the bus's return after a failure.
    void reportBack();
    // Logs the connection's failure, `error` as sd-bus gives it: lost once it was ready,
    // not made before.
    void reportFailure(bool wasReady, int error);

    std::thread thread_;
    // Wakes the thread for posted tasks and for stop().
    int wakeFd_ = -1;
    mutable std::mutex lock_;
    std::deque<Task> tasks_;
    bool running_ = false;
    bool stopping_ = false;
    // The loop's thread only: the bus is missing, and that has been logged.
    bool away_ = false;
};
