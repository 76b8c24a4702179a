#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

// A private X server (Xvfb) for one test, on a display number that the server picks itself,
// so that test programs running side by side never meet. The server is stopped when the
// object goes away.
class XvfbServer {
public:
    // screen: width x height x depth of each of its screens.
    explicit XvfbServer(const std::string& screen = "640x480x24", int screens = 1);
    // A server on a display number far above those that servers pick for themselves, for
    // tests that restart it: a server that picks its own display would otherwise take the
    // one that a restart has just freed.
    struct ApartFromOthers {};
    explicit XvfbServer(ApartFromOthers, const std::string& screen = "640x480x24");
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Whether the server runs and takes connections; false when Xvfb is missing or failed.
    bool running() const { return !display_.empty(); }
    // The display name to connect to, e.g. ":5"; empty when not running.
    const std::string& display() const { return display_; }
    // Stops the server at once (for tests of a server that goes away).
    void stop();
    // Stops the server and starts another on the same display, as a desktop's server that is
    // restarted, running `whileGone` in between; false (and not running) when the new one does
    // not come up, as when another server took the display in between.
    bool restart(const std::function<void()>& whileGone = {});

private:
    // Starts Xvfb with these display arguments and takes the display it announces.
    bool start(const std::vector<std::string>& display);

    std::vector<std::string> screens_;
    ChildProcess process_;
    std::string display_;
};
