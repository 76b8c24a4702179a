// How long a program's main thread goes without answering, seen from outside as a window
// manager sees it: every 10 ms a _NET_WM_PING to each of the program's windows on $DISPLAY
// (bench/WindowPinger.h), and the longest round trip is the longest stall, within the ping's
// period. Driven by lines on standard input, as bench/window_ping_walk.py drives it:
//   begin  the pings sent from now on are the ones measured;
//   end    once the main thread has been quiet for half a second (every ping back within
//          10 ms), prints "LONGEST FIRST ANSWERS": the longest stall since begin in seconds,
//          when the first answer since begin came (seconds after begin, -1 if none) and how
//          many pings were answered.
// Ends with its input.
//
//   window_ping

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "bench/WindowPinger.h"

namespace {

constexpr double kPeriodSeconds = 0.010;
// The main thread counts as quiet after this long without a ping out for longer than kBusy.
constexpr double kQuietSeconds = 0.5;
constexpr double kBusySeconds = 0.010;
// An end is reported after this long even if the thread never goes quiet.
constexpr double kEndBoundSeconds = 600;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Interval {
    double beganAt = 0;
    // When an end was asked; 0 while none is pending.
    double endedAt = 0;
};

void report(const WindowPinger& pinger, const Interval& interval, double at) {
    const std::optional<double> first = pinger.firstAnswer();
    std::printf("%.3f %.3f %d\n", pinger.longestRoundTrip(at),
                first ? *first - interval.beganAt : -1.0, pinger.answered());
    std::fflush(stdout);
}

bool endDue(const WindowPinger& pinger, const Interval& interval, double at) {
    if (interval.endedAt == 0) {
        return false;
    }
    const bool quiet = at - interval.endedAt >= kQuietSeconds &&
                       at - pinger.lastBusy(kBusySeconds, at) >= kQuietSeconds;
    return quiet || at - interval.endedAt >= kEndBoundSeconds;
}

// Takes the complete lines read so far out of pending; false at the end of the input.
bool readCommands(std::string& pending, WindowPinger& pinger, Interval& interval) {
    char buffer[256];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
        return false;
    }
    pending.append(buffer, static_cast<size_t>(count));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        const std::string command = pending.substr(0, end);
        if (command == "begin") {
            interval = Interval{now(), 0};
            pinger.forgetBefore(interval.beganAt);
        } else if (command == "end") {
            interval.endedAt = now();
        } else {
            std::fprintf(stderr, "window_ping: no command %s\n", command.c_str());
        }
    }
    return true;
}

}  // namespace

int main() {
    WindowPinger pinger;
    if (!pinger.connected()) {
        return 1;
    }
    Interval interval{now(), 0};
    std::string pending;
    double nextPing = now();
    for (;;) {
        // Answers read along with a reply are queued before poll() would see them.
        pinger.readEvents(now());
        pollfd watched[] = {{pinger.fileDescriptor(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int wait = static_cast<int>(std::ceil(std::max(0.0, nextPing - now()) * 1000));
        poll(watched, 2, wait);
        const double at = now();
        if (!pinger.readEvents(at)) {
            std::fprintf(stderr, "window_ping: the display's connection was lost\n");
            return 1;
        }
        if (at >= nextPing) {
            pinger.ping(at);
            nextPing = at + kPeriodSeconds;
        }
        if (watched[1].revents != 0 && !readCommands(pending, pinger, interval)) {
            return 0;
        }
        if (endDue(pinger, interval, at)) {
            report(pinger, interval, at);
            interval.endedAt = 0;
        }
    }
}
