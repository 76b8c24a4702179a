#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// Asks the windows on an X display whether their program answers, as a window manager asks a
// window it may think hung: a _NET_WM_PING client message in the WM_PROTOCOLS format, which a
// Qt program answers on its main thread by sending it back to the root window. No window
// manager runs on a private X server, so the pinger itself watches the root for the answers: Qt
// sends them to whoever selects StructureNotify or SubstructureRedirect there, and the first
// leaves the mapping of windows to the server, where the second would take it over (it also
// selects SubstructureNotify, to learn when a window goes). How long an answer took
// is how long the program's main thread did not get to its events. Times are seconds on the
// monotonic clock.
class WindowPinger {
public:
    // Connects to the display named by $DISPLAY.
    WindowPinger();
    ~WindowPinger();
    WindowPinger(const WindowPinger&) = delete;
    WindowPinger& operator=(const WindowPinger&) = delete;

    bool connected() const { return connection_ != nullptr; }
    int fileDescriptor() const;

    // Sends one ping to each top-level window that takes pings; while it knows none, looks for
    // them first.
    void ping(double now);
    // Takes in the answers and the windows that went; false once the connection is lost.
    bool readEvents(double now);
    // The pings sent from then on are the only ones looked at.
    void forgetBefore(double since);

    // The longest round trip of the pings kept; one still unanswered
    // counts until now.
    double longestRoundTrip(double now) const;
    // When the first answer came, if any came.
    std::optional<double> firstAnswer() const;
    // The last time a ping took longer than busySeconds to come back (or one is still out for
    // longer); 0 if none did.
    double lastBusy(double busySeconds, double now) const;
    int answered() const;

private:
    struct Ping {
        xcb_window_t window;
        double sentAt;
        std::optional<double> answeredAt;
    };

    xcb_atom_t atom(const char* name) const;
    void findWindows();
    bool takesPings(xcb_window_t window) const;
    void send(xcb_window_t window, double now);
    void takeAnswer(const xcb_client_message_event_t& event, double now);
    void forgetWindow(xcb_window_t window);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t pingAtom_ = 0;
    std::vector<xcb_window_t> windows_;
    // By number, sent as the ping's time stamp; a window's unanswered pings go with it.
    std::map<std::uint32_t, Ping> pings_;
    std::uint32_t nextNumber_ = 0;
};
