/*
 * Wraps an XTest connection so that losing the X server does not end input for good. A lost
 * connection is dropped and at once reopened on the same display. Without a connection, later
 * batches try again at most once per retry period.
 */
#include "platform/ReconnectingXTestInjector.h"

#include <cstdlib>
#include <utility>

#include "shared/prefs/LogManager.h"

std::unique_ptr<ReconnectingXTestInjector> ReconnectingXTestInjector::open(
    const char* displayName, std::chrono::milliseconds retryPeriod) {
    // The display name is fixed here, so every reconnect goes back to the same display.
    const char* name = displayName != nullptr ? displayName : std::getenv("DISPLAY");
    std::unique_ptr<XTestInjector> connection = XTestInjector::open(name);
    if (!connection) {
        return nullptr;
    }
    return std::unique_ptr<ReconnectingXTestInjector>(
        new ReconnectingXTestInjector(name, std::move(connection), retryPeriod));
}

ReconnectingXTestInjector::ReconnectingXTestInjector(std::string displayName,
                                                     std::unique_ptr<XTestInjector> connection,
                                                     std::chrono::milliseconds retryPeriod)
    : displayName_(std::move(displayName)),
      retryPeriod_(retryPeriod),
      connection_(std::move(connection)) {}

bool ReconnectingXTestInjector::sendBatch(std::span<const InputEvent> batch) {
    if (connection_) {
        const bool sent = connection_->send(batch);
        if (!connection_->lost()) {
            return sent;
        }
        // The connection has logged its loss. That server is gone with whatever of the batch
        // it took, so the whole batch goes to the next one.
        connection_.reset();
        // Reopening right at the loss is not held back by the retry period.
        if (!reconnect(true)) {
            return false;
        }
    } else if (!reconnect(false)) {
        return false;
    }
    return connection_->send(batch);
}

bool ReconnectingXTestInjector::reconnect(bool atTheLoss) {
    // Only attempts without a fresh loss are throttled. With a period of 1000 ms, a failed attempt
    // at 0 ms makes a batch at 400 ms return false untried, and a batch at 1000 ms tries again.
    if (!atTheLoss) {
        const Clock::time_point at = Clock::now();
        if (lastAttempt_ && at - *lastAttempt_ < retryPeriod_) {
            return false;
        }
        lastAttempt_ = at;
    }
    connection_ = XTestInjector::open(displayName_.c_str(), true);
    // A failed open leaves connection_ null, so the next batch goes through the throttled path.
    if (!connection_) {
        return false;
    }
    LogManager::instance().log('W', "Connected to the X display %s again; input is sent",
                               displayName_.c_str());
    return true;
}
