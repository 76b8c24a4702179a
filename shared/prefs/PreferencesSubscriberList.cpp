/*
 * Keeps a mutex-guarded list of subscriber pointers and sends notifications to them without
 * holding the mutex while a callback runs. Each notification copies the list, then for each entry
 * rechecks membership and records a (subscriber, thread) pair in calls_ while the callback runs.
 * remove erases the subscriber and then blocks on callEnded_ until no pair for it from another
 * thread is left, so once remove returns no callback of that subscriber is running elsewhere.
 */
#include "shared/prefs/PreferencesSubscriberList.h"

#include <algorithm>

void PreferencesSubscriberList::add(PreferencesUpdateSubscriber* subscriber) {
    std::lock_guard lock(mutex_);
    if (subscriber != nullptr && !isSubscribed(subscriber)) {
        subscribers_.push_back(subscriber);
    }
}

void PreferencesSubscriberList::remove(PreferencesUpdateSubscriber* subscriber) {
    // unique_lock, because the condition wait below must release and retake the mutex.
    std::unique_lock lock(mutex_);
    const auto found = std::find(subscribers_.begin(), subscribers_.end(), subscriber);
    if (found != subscribers_.end()) {
        subscribers_.erase(found);
    }
    // A subscriber that unsubscribes from inside its own call must not wait for it.
    callEnded_.wait(lock, [&] { return !isCalledElsewhere(subscriber); });
}

void PreferencesSubscriberList::notifyAll(const PreferencesChange& change) {
    tellEach(
        [&](PreferencesUpdateSubscriber& subscriber) { subscriber.onPreferencesChanged(change); });
}

void PreferencesSubscriberList::notifyNotSaved(const SaveResult& failure) {
    tellEach([&](PreferencesUpdateSubscriber& subscriber) {
        subscriber.onPreferencesNotSaved(failure);
    });
}

void PreferencesSubscriberList::tellEach(const Notice& notice) {
    std::vector<PreferencesUpdateSubscriber*> snapshot;
    {
        std::lock_guard lock(mutex_);
        // The copy lets callbacks run unlocked and add or remove subscribers without invalidating
        // this loop.
        snapshot = subscribers_;
    }
    for (PreferencesUpdateSubscriber* subscriber : snapshot) {
        call(subscriber, notice);
    }
}

void PreferencesSubscriberList::call(PreferencesUpdateSubscriber* subscriber,
                                     const Notice& notice) {
    const Call entry{subscriber, std::this_thread::get_id()};
    {
        std::lock_guard lock(mutex_);
        // Rechecked under the lock, so a subscriber removed after the snapshot is skipped; once
        // the entry below is recorded, a remove on another thread cannot return until it is
        // erased.
        if (!isSubscribed(subscriber)) {
            return;
        }
        calls_.push_back(entry);
    }
    notice(*subscriber);
    std::lock_guard lock(mutex_);
    calls_.erase(std::find(calls_.begin(), calls_.end(), entry));
    // Wakes every waiting remove, each of which rechecks its own subscriber.
    callEnded_.notify_all();
}

// Caller must hold mutex_.
bool PreferencesSubscriberList::isSubscribed(PreferencesUpdateSubscriber* subscriber) const {
    return std::find(subscribers_.begin(), subscribers_.end(), subscriber) != subscribers_.end();
}

bool PreferencesSubscriberList::isCalledElsewhere(PreferencesUpdateSubscriber* subscriber) const {
    const auto self = std::this_thread::get_id();
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.first == subscriber && c.second != self; });
}
