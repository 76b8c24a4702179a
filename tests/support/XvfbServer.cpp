#include "tests/support/XvfbServer.h"

#include <unistd.h>

#include <chrono>
#include <optional>
#include <vector>

namespace {

// Only a server that never comes up runs into this.
constexpr std::chrono::seconds kStartTimeout{30};
// Servers apart try kApartAttempts display numbers from a place of their own process's in
// this range, so that two of them (tests run side by side have neighbouring process ids)
// never try the same ones unless their ids lie kApartPlaces apart.
constexpr int kFirstApartDisplay = 1000;
constexpr int kApartAttempts = 10;
constexpr int kApartPlaces = 800;

}  // namespace

XvfbServer::XvfbServer(const std::string& screen, int screens) {
    for (int index = 0; index < screens; ++index) {
        screens_.insert(screens_.end(), {"-screen", std::to_string(index), screen});
    }
    start({});
}

XvfbServer::XvfbServer(ApartFromOthers, const std::string& screen)
    : screens_{"-screen", "0", screen} {
    const int first =
        kFirstApartDisplay + static_cast<int>(getpid() % kApartPlaces) * kApartAttempts;
    for (int attempt = 0; attempt < kApartAttempts; ++attempt) {
        if (start({":" + std::to_string(first + attempt)})) {
            return;
        }
    }
}

bool XvfbServer::start(const std::vector<std::string>& display) {
    // -displayfd: the display number comes on standard output once the server accepts
    // connections (the server picks it unless it is given). Without -noreset the server
    // resets whenever its last client leaves and refuses the connections that come meanwhile.
    std::vector<std::string> command = {"Xvfb"};
    command.insert(command.end(), display.begin(), display.end());
    command.insert(command.end(), {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
    command.insert(command.end(), screens_.begin(), screens_.end());
    if (!process_.start(command)) {
        return false;
    }
    const std::optional<std::string> number = process_.readLine(kStartTimeout);
    if (number && !number->empty()) {
        display_ = ":" + *number;
        return true;
    }
    process_.stop();
    return false;
}

bool XvfbServer::restart(const std::function<void()>& whileGone) {
    const std::string display = display_;
    stop();
    if (whileGone) {
        whileGone();
    }
    return !display.empty() && start({display});
}

void XvfbServer::stop() {
    process_.stop();
    display_.clear();
}
