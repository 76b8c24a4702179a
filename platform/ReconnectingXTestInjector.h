#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/InputInjector.h"
#include "platform/XTestInjector.h"

// Synthesises input through XTest on one X display, and opens that display again once its
// server is back after it went away: a server restarted on the same display (a crash, a new
// login) takes every connection with it, and each needs a new one.
//
// Nothing watches the display in between: a batch sent while the server is gone is dropped,
// and it tries the display again, at most once per retry period, so that a held repeating
// control costs a few failed connects a second and no more. The batch that finds the
// connection lost is sent again on a new one at once, so that the first press after the
// server is back is not the one lost to finding out. That try at the loss is outside the
// limit: the loss is often found just as the server goes (by the reply to a batch that
// went out), and the next batch, maybe a press once the server is back, tries again.
class ReconnectingXTestInjector : public InputInjector {
public:
    static constexpr std::chrono::milliseconds kRetryPeriod{200};

    // Null displayName means $DISPLAY as it is now. Null (logged) when the display does not
    // open now.
    static std::unique_ptr<ReconnectingXTestInjector> open(
        const char* displayName, std::chrono::milliseconds retryPeriod = kRetryPeriod);

protected:
    bool sendBatch(std::span<const InputEvent> batch) override;

private:
    using Clock = std::chrono::steady_clock;

    ReconnectingXTestInjector(std::string displayName, std::unique_ptr<XTestInjector> connection,
                              std::chrono::milliseconds retryPeriod);
    // True when a connection is open afterwards; tries at most once per retry period unless
    // `atTheLoss`.
    bool reconnect(bool atTheLoss);

    const std::string displayName_;
    const std::chrono::milliseconds retryPeriod_;
    // Null while the server is gone.
    std::unique_ptr<XTestInjector> connection_;
    // The last try made under the limit; none yet.
    std::optional<Clock::time_point> lastAttempt_;
};
