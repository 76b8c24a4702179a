#include "platform/SessionBusLoop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "shared/prefs/LogManager.h"

namespace {

// sd-bus names its deadlines in microseconds of the monotonic clock, poll() wants
// milliseconds from now; rounded up so that a wake-up never comes before the deadline.
int millisecondsUntil(uint64_t deadline) {
    if (deadline == UINT64_MAX) {
        return -1;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t nowUs =
        static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u;
    if (deadline <= nowUs) {
        return 0;
    }
    const uint64_t ms = (deadline - nowUs + 999u) / 1000u;
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

// Sends what is queued first, but only to a daemon that has taken us in: before that,
// flushing waits for the daemon's answer, which a daemon that hangs never gives.
void closeConnection(sd_bus* bus) {
    if (sd_bus_is_ready(bus) > 0) {
        sd_bus_flush_close_unref(bus);
    } else {
        sd_bus_close_unref(bus);
    }
}

void drain(int fd) {
    uint64_t count = 0;
    // Non-blocking: nothing to read simply means nobody woke us.
    [[maybe_unused]] const ssize_t got = read(fd, &count, sizeof count);
}

}  // namespace

SessionBusLoop::~SessionBusLoop() {
    stop();
}

bool SessionBusLoop::start(const Setup& setup, std::string& whyNot) {
    if (!prepare(whyNot)) {
        return false;
    }
    std::promise<bool> started;
    std::future<bool> answer = started.get_future();
    thread_ = std::thread(&SessionBusLoop::run, this, std::cref(setup), std::ref(whyNot),
                          std::move(started));
    if (answer.get()) {
        std::lock_guard guard(lock_);
        running_ = true;
        return true;
    }
    thread_.join();
    close(wakeFd_);
    wakeFd_ = -1;
    return false;
}

bool SessionBusLoop::keepConnected(Setup setup, std::string& whyNot) {
    if (!prepare(whyNot)) {
        return false;
    }
    {
        std::lock_guard guard(lock_);
        running_ = true;
    }
    thread_ = std::thread(&SessionBusLoop::runConnected, this, std::move(setup));
    return true;
}

void SessionBusLoop::post(Task task) {
    {
        std::lock_guard guard(lock_);
        if (!running_) {
            return;
        }
        tasks_.push_back(std::move(task));
    }
    const uint64_t one = 1;
    // The counter only has to become non-zero; a failed write means it already is.
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

void SessionBusLoop::stop() {
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard guard(lock_);
        running_ = false;
        stopping_ = true;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
    thread_.join();
    close(wakeFd_);
    wakeFd_ = -1;
}

bool SessionBusLoop::isRunning() const {
    std::lock_guard guard(lock_);
    return running_;
}

bool SessionBusLoop::prepare(std::string& whyNot) {
    if (thread_.joinable()) {
        whyNot = "the bus loop is running already";
        return false;
    }
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        whyNot = std::string("cannot make an event descriptor: ") + std::strerror(errno);
        return false;
    }
    // Before the thread starts, which then alone uses it.
    away_ = false;
    std::lock_guard guard(lock_);
    stopping_ = false;
    return true;
}

void SessionBusLoop::run(const Setup& setup, std::string& whyNot, std::promise<bool> started) {
    sd_bus* bus = connect(setup, whyNot);
    started.set_value(bus != nullptr);
    if (bus == nullptr) {
        return;
    }
    const bool stopped = serve(bus);
    closeConnection(bus);
    // Without a connection there is nothing left to serve; the thread only waits to be
    // stopped.
    while (!stopped && sleep(kRetryInterval)) {
    }
}

void SessionBusLoop::runConnected(const Setup& setup) {
    do {
        std::string whyNot;
        sd_bus* bus = connect(setup, whyNot);
        if (bus == nullptr) {
            reportAway(whyNot);
            continue;
        }
        const bool stopped = serve(bus);
        closeConnection(bus);
        if (stopped) {
            return;
        }
    } while (sleep(kRetryInterval));
}

sd_bus* SessionBusLoop::connect(const Setup& setup, std::string& whyNot) {
    sd_bus* bus = nullptr;
    const int opened = sd_bus_open_user(&bus);
    if (opened < 0) {
        whyNot = std::string("no session bus: ") + std::strerror(-opened);
        return nullptr;
    }
    if (!setup(bus, whyNot)) {
        closeConnection(bus);
        return nullptr;
    }
    return bus;
}

bool SessionBusLoop::serve(sd_bus* bus) {
    // Until the daemon has taken us in, a failure is one to connect, not a loss. Looked at
    // after each message: the daemon's welcome and the end of the connection may come in
    // one go.
    bool ready = false;
    for (;;) {
        if (runTasks(bus)) {
            return true;
        }
        int processed = 0;
        do {
            processed = sd_bus_process(bus, nullptr);
            if (!ready && sd_bus_is_ready(bus) > 0) {
                ready = true;
                reportBack();
            }
        } while (processed > 0);
        if (processed < 0) {
            reportFailure(ready, processed);
            return false;
        }
        wait(bus);
    }
}

void SessionBusLoop::wait(sd_bus* bus) {
    const int events = sd_bus_get_events(bus);
    pollfd fds[2] = {{wakeFd_, POLLIN, 0},
                     {sd_bus_get_fd(bus), static_cast<short>(events > 0 ? events : POLLIN), 0}};
    uint64_t deadline = UINT64_MAX;
    const int timeout = sd_bus_get_timeout(bus, &deadline) >= 0 ? millisecondsUntil(deadline) : -1;
    if (poll(fds, 2, timeout) > 0 && fds[0].revents != 0) {
        drain(wakeFd_);
    }
}

bool SessionBusLoop::sleep(std::chrono::milliseconds pause) {
    const auto end = std::chrono::steady_clock::now() + pause;
    for (;;) {
        if (runTasks(nullptr)) {
            return false;
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return true;
        }
        pollfd wake{wakeFd_, POLLIN, 0};
        if (poll(&wake, 1, static_cast<int>(left.count())) > 0) {
            drain(wakeFd_);
        }
    }
}

bool SessionBusLoop::runTasks(sd_bus* bus) {
    std::deque<Task> due;
    bool stopping = false;
    {
        std::lock_guard guard(lock_);
        due.swap(tasks_);
        stopping = stopping_;
    }
    for (Task& task : due) {
        task(bus);
    }
    return stopping;
}

void SessionBusLoop::reportBack() {
    if (away_) {
        LogManager::instance().log('W', "Session bus: connected again");
    }
    away_ = false;
}

void SessionBusLoop::reportFailure(bool wasReady, int error) {
    if (!wasReady) {
        reportAway(std::string("cannot connect: ") + std::strerror(-error));
        return;
    }
    LogManager::instance().log('W', "Session bus: connection lost: %s", std::strerror(-error));
    away_ = true;
}

void SessionBusLoop::reportAway(const std::string& why) {
    if (!away_) {
        LogManager::instance().log('W', "Session bus: %s; trying again every %lld s", why.c_str(),
                                   static_cast<long long>(kRetryInterval.count()));
    }
    away_ = true;
}
