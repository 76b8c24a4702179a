/*
 * Implements the pinger over an XCB connection: the constructor connects, looks up the two atoms
 * and watches the root window. ping() sends each known window a client message numbered from
 * nextNumber_ and records it in pings_ under that number. readEvents() drains the queued events,
 * stamping the matching ping when its answer comes back to the root and dropping windows that were
 * destroyed. The query methods only scan pings_, so they reflect whatever readEvents() has taken
 * in by then.
 */
#include "bench/WindowPinger.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// XCB allocates replies and events with malloc, so they are released with std::free.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

}  // namespace

WindowPinger::WindowPinger() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even on failure, and it must still be disconnected;
    // connection_ stays null, so connected() reports false.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_ping: cannot open the display\n");
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    // The root of the first screen listed in the setup.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    protocols_ = atom("WM_PROTOCOLS");
    pingAtom_ = atom("_NET_WM_PING");
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

WindowPinger::~WindowPinger() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

int WindowPinger::fileDescriptor() const {
    return xcb_get_file_descriptor(connection_);
}

xcb_atom_t WindowPinger::atom(const char* name) const {
    // Creates the atom if it does not exist yet; a failed reply yields XCB_ATOM_NONE.
    auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void WindowPinger::ping(double now) {
    // Windows are looked up only while none are known, so windows that appear later are not pinged
    // until all known ones have gone.
    if (windows_.empty()) {
        findWindows();
    }
    for (xcb_window_t window : windows_) {
        send(window, now);
    }
    xcb_flush(connection_);
}

void WindowPinger::findWindows() {
    auto tree =
        owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) {
        return;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // Only direct children of the root are considered.
    std::copy_if(children, children + count, std::back_inserter(windows_),
                 [this](xcb_window_t window) { return takesPings(window); });
}

bool WindowPinger::takesPings(xcb_window_t window) const {
    // The length argument counts 32-bit units, so at most 32 protocol atoms are read.
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, protocols_, XCB_ATOM_ATOM, 0, 32),
        nullptr));
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes; each atom takes four.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, pingAtom_) != atoms + count;
}

void WindowPinger::send(xcb_window_t window, double now) {
    const std::uint32_t number = nextNumber_++;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols_;
    event.data.data32[0] = pingAtom_;
    // The ping number goes in the time-stamp slot; the answer carries it back, and takeAnswer
    // looks it up there.
    event.data.data32[1] = number;
    event.data.data32[2] = window;
    // No mask: the event goes to the window's own program.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    pings_.emplace(number, Ping{window, now, std::nullopt});
}

bool WindowPinger::readEvents(double now) {
    while (auto event = owned(xcb_poll_for_event(connection_))) {
        // Masking 0x7f clears the bit set on events sent with SendEvent, so answers the program
        // sends back still match XCB_CLIENT_MESSAGE.
        switch (event->response_type & 0x7f) {
            case XCB_CLIENT_MESSAGE:
                takeAnswer(*reinterpret_cast<xcb_client_message_event_t*>(event.get()), now);
                break;
            case XCB_DESTROY_NOTIFY:
                forgetWindow(reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window);
                break;
            default:
                break;
        }
    }
    return xcb_connection_has_error(connection_) == 0;
}

void WindowPinger::takeAnswer(const xcb_client_message_event_t& event, double now) {
    // Only a repeated first answer counts: a later copy of the same number leaves answeredAt as it
    // was.
    if (event.window != root_ || event.type != protocols_ || event.data.data32[0] != pingAtom_) {
        return;
    }
    const auto ping = pings_.find(event.data.data32[1]);
    if (ping != pings_.end() && !ping->second.answeredAt) {
        ping->second.answeredAt = now;
    }
}

void WindowPinger::forgetWindow(xcb_window_t window) {
    std::erase(windows_, window);
    // Answered pings of the window are kept so their round trips still count; unanswered ones
    // would otherwise keep growing up to now.
    std::erase_if(pings_, [window](const auto& entry) {
        return entry.second.window == window && !entry.second.answeredAt;
    });
}

void WindowPinger::forgetBefore(double since) {
    // Removes by send time, answered or not.
    std::erase_if(pings_, [since](const auto& entry) { return entry.second.sentAt < since; });
}

double WindowPinger::longestRoundTrip(double now) const {
    double longest = 0;
    for (const auto& [number, ping] : pings_) {
        // For example, a ping sent at 10.00 and still unanswered at now = 10.25 counts as 0.25.
        longest = std::max(longest, ping.answeredAt.value_or(now) - ping.sentAt);
    }
    return longest;
}

std::optional<double> WindowPinger::firstAnswer() const {
    std::optional<double> first;
    for (const auto& [number, ping] : pings_) {
        if (ping.answeredAt && (!first || *ping.answeredAt < *first)) {
            first = ping.answeredAt;
        }
    }
    return first;
}

double WindowPinger::lastBusy(double busySeconds, double now) const {
    double last = 0;
    for (const auto& [number, ping] : pings_) {
        // An unanswered ping counts as answered now, so while one has been out longer than
        // busySeconds, the result is now. With busySeconds 0.010, a ping sent at 5.000 and
        // answered at 5.030 makes last 5.030.
        const double answeredAt = ping.answeredAt.value_or(now);
        if (answeredAt - ping.sentAt > busySeconds) {
            last = std::max(last, answeredAt);
        }
    }
    return last;
}

int WindowPinger::answered() const {
    return static_cast<int>(std::count_if(pings_.begin(), pings_.end(), [](const auto& entry) {
        return entry.second.answeredAt.has_value();
    }));
}
