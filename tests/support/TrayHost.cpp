/*
 * Plays the desktop's tray watcher on a private session bus. start() has the loop's thread publish
 * a RegisterStatusNotifierItem method at the watcher path and claim the watcher's name. Each call
 * reaches onRegister on that thread, which asks the item for its Title with a blocking property
 * read, records the registration under lock_ to wake waitForRegistrations, then replies, refuses
 * or keeps the call as answer_ says. Held calls live in held_ and are touched only on the loop's
 * thread: answerHeld posts its replies there, and stop releases what is left once the loop has
 * ended.
 */
#include "tests/support/TrayHost.h"

#include <cstdlib>

namespace {

constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";

}  // namespace

bool TrayHost::start(std::string& whyNot) {
    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("RegisterStatusNotifierItem", "s", "", onRegister,
                      SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END,
    };
    return loop_.start(
        [this](sd_bus* bus, std::string& why) {
            // Both are needed: the object answers calls at kWatcherPath, and the name is how items
            // find it; failing either fails start.
            if (sd_bus_add_object_vtable(bus, nullptr, kWatcherPath, kWatcherName, kVtable, this) <
                    0 ||
                sd_bus_request_name(bus, kWatcherName, 0) < 0) {
                why = "cannot own the watcher's name";
                return false;
            }
            return true;
        },
        whyNot);
}

void TrayHost::stop() {
    loop_.stop();
    releaseHeld();
}

void TrayHost::answerHeld() {
    loop_.post([this](sd_bus*) {
        for (sd_bus_message* call : held_) {
            sd_bus_reply_method_return(call, "");
        }
        releaseHeld();
    });
}

std::optional<std::vector<TrayHost::Registration>> TrayHost::waitForRegistrations(
    std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock guard(lock_);
    // The predicate makes a notify that came before the wait, or a spurious wakeup, harmless.
    if (!registered_.wait_for(guard, timeout, [&] { return registrations_.size() >= count; })) {
        return std::nullopt;
    }
    return registrations_;
}

int TrayHost::onRegister(sd_bus_message* call, void* self, sd_bus_error*) {
    const char* service = nullptr;
    const int r = sd_bus_message_read(call, "s", &service);
    if (r < 0) {
        return r;
    }
    Registration registration{service, sd_bus_message_get_sender(call), ""};
    sd_bus_error error{};
    char* title = nullptr;
    if (sd_bus_get_property_string(sd_bus_message_get_bus(call), service, kItemPath, kItemInterface,
                                   "Title", &error, &title) >= 0) {
        registration.title = title;
        std::free(title);
    }
    sd_bus_error_free(&error);
    auto* host = static_cast<TrayHost*>(self);
    host->record(registration);
    return host->answer(call);
}

int TrayHost::answer(sd_bus_message* call) {
    switch (answer_) {
        case Answer::Refused:
            return sd_bus_reply_method_errorf(call, SD_BUS_ERROR_FAILED, "No room for icons");
        case Answer::Held:
            // The extra reference keeps the call alive after the handler returns; releaseHeld
            // drops it.
            held_.push_back(sd_bus_message_ref(call));
            return 1;
        case Answer::AtOnce:
            break;
    }
    return sd_bus_reply_method_return(call, "");
}

void TrayHost::record(const Registration& registration) {
    {
        std::lock_guard guard(lock_);
        registrations_.push_back(registration);
    }
    registered_.notify_all();
}

void TrayHost::releaseHeld() {
    for (sd_bus_message* call : held_) {
        sd_bus_message_unref(call);
    }
    held_.clear();
}
