#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/InputInjector.h"
#include "platform/XTestInjector.h"

// Synthesises input through XTest on one X display, and opens that display again once its
// server is back after it went away: a server restarted on the same display (a crash, a new
// login) takes every connection with it, and each needs a new one.
//
// Nothing watches the display in between: a batch sent while the server is gone is dropped,
// and it tries the display again, at most once per kRetryPeriod, so that a held repeating
// control costs a few failed connects a second and no more. The batch that finds the
// connection lost is sent again on a new one at once, so that the first press after the
// server is back is not the one lost to finding out.
class ReconnectingXTestInjector : public InputInjector {
public:
    static constexpr std::chrono::milliseconds kRetryPeriod{200};

    // Null displayName means $DISPLAY as it is now. Null (logged) when the display does not
    // open now.
    static std::unique_ptr<ReconnectingXTestInjector> open(const char* displayName);

protected:
    bool sendBatch(std::span<const InputEvent> batch) override;

private:
    using Clock = std::chrono::steady_clock;

    ReconnectingXTestInjector(std::string displayName, std::unique_ptr<XTestInjector> connection);
    // True when a connection is open afterwards; tries at most once per kRetryPeriod unless
    // `now`.
    bool reconnect(bool now);

    const std::string displayName_;
    // Null while the server is gone.
    std::unique_ptr<XTestInjector> connection_;
    Clock::time_point lastAttempt_;
};
