#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedEnvironment.h"

// A private session bus (dbus-daemon) for one test. While the object lives,
// DBUS_SESSION_BUS_ADDRESS names it, for this process and the programs it starts; the bus
// is stopped when the object goes away.
class SessionBusServer {
public:
    // A bus at an address of the daemon's choosing.
    SessionBusServer();
    // A bus on the socket file `socketPath`: a bus started after it on the same path is,
    // to its clients, the same bus come back.
    explicit SessionBusServer(const std::string& socketPath);
    SessionBusServer(const SessionBusServer&) = delete;
    SessionBusServer& operator=(const SessionBusServer&) = delete;

    // Whether the bus runs; false when dbus-daemon is missing or failed.
    bool running() const { return !address_.empty(); }
    const std::string& address() const { return address_; }
    // The daemon's process id; -1 when it did not start.
    pid_t pid() const { return process_.pid(); }

private:
    // The clients find the bus at `address`, or without one where the daemon says.
    void start(const std::vector<std::string>& arguments,
               const std::optional<std::string>& address);

    ChildProcess process_;
    ScopedEnvironment environment_;
    std::string address_;
};
