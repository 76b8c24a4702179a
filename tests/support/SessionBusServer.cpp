#include "tests/support/SessionBusServer.h"

#include <chrono>
#include <optional>

namespace {

// Only a bus that never comes up runs into this.
constexpr std::chrono::seconds kStartTimeout{30};

}  // namespace

SessionBusServer::SessionBusServer() {
    start({"dbus-daemon", "--session", "--nofork", "--print-address"}, std::nullopt);
}

SessionBusServer::SessionBusServer(const std::string& socketPath) {
    const std::string address = "unix:path=" + socketPath;
    // Named as a desktop names its bus: the address the daemon prints names its GUID too,
    // which a bus come back does not have.
    start({"dbus-daemon", "--session", "--nofork", "--print-address", "--address=" + address},
          address);
}

void SessionBusServer::start(const std::vector<std::string>& arguments,
                             const std::optional<std::string>& address) {
    if (!process_.start(arguments)) {
        return;
    }
    const std::optional<std::string> printed = process_.readLine(kStartTimeout);
    if (printed && !printed->empty()) {
        address_ = address.value_or(*printed);
        environment_.set("DBUS_SESSION_BUS_ADDRESS", address_);
    } else {
        process_.stop();
    }
}
