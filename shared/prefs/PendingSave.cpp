/*
 * Holds a save's outcome once it is known, along with the callbacks waiting for it, under one
 * mutex.
 */
#include "shared/prefs/PendingSave.h"

#include <utility>

PendingSave::PendingSave(SaveResult result) : result_(std::move(result)) {}

std::optional<SaveResult> PendingSave::result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

void PendingSave::whenFinished(Done done) {
    std::optional<SaveResult> known;
    {
        std::lock_guard lock(mutex_);
        // Checking and queuing under finish's lock means a callback is either queued before finish
        // takes the list or sees the result, and is never lost.
        if (!result_) {
            waiting_.push_back(std::move(done));
            return;
        }
        // The result is copied out so that done runs without the lock held.
        known = result_;
    }
    done(*known);
}

void PendingSave::finish(const SaveResult& result) {
    std::vector<Done> waiting;
    {
        std::lock_guard lock(mutex_);
        if (result_) {
            return;
        }
        result_ = result;
        waiting.swap(waiting_);
    }
    // Called without the lock: one may ask this save again.
    for (const Done& done : waiting) {
        done(result);
    }
}
