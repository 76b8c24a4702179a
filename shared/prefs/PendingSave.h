#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "shared/prefs/SaveResult.h"

// The save that followed an edit: finished, or under way on the store's writer. Those who
// wait for it hear of it on the thread that finishes it, which the store makes the thread
// that edits.
class PendingSave {
public:
    using Done = std::function<void(const SaveResult&)>;

    // Under way.
    PendingSave() = default;
    // Finished.
    explicit PendingSave(SaveResult result);

    // None while under way.
    std::optional<SaveResult> result() const;
    // Calls done with the outcome: at once when it is known, else when finish() gives it.
    void whenFinished(Done done);
    // Gives the outcome and calls those who wait for it; later calls are ignored.
    void finish(const SaveResult& result);

private:
    mutable std::mutex mutex_;
    std::optional<SaveResult> result_;
    std::vector<Done> waiting_;
};
