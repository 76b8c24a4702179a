/*
 * Tests of PreferencesSubscriberList that check three things. notifyAll calls each distinct
 * subscriber once, in the order of its first add, and drops null. A subscriber may remove itself,
 * or one not yet called, from inside its own call. A removal from another thread returns only
 * after the running call has finished. Recorder logs ids into a shared vector so that call order
 * can be compared. SelfRemover and Blocking drive the two removal cases, and Blocking pauses
 * mid-call on two promises.
 */
#include "shared/prefs/PreferencesSubscriberList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

// Appends its id on every notification; holds a reference, so the vector must outlive it.
class Recorder : public PreferencesUpdateSubscriber {
public:
    Recorder(std::vector<int>& calls, int id) : calls_(calls), id_(id) {}
    void onPreferencesUpdated() override { calls_.push_back(id_); }

private:
    std::vector<int>& calls_;
    int id_;
};

TEST(PreferencesSubscriberListTest, CallsEachSubscriberOnceInSubscriptionOrder) {
    std::vector<int> calls;
    Recorder first(calls, 1);
    Recorder second(calls, 2);
    PreferencesSubscriberList list;
    // The second add of second and the null add are expected to add nothing, which gives {2, 1}
    // rather than {2, 1, 2}.
    list.add(&second);
    list.add(&first);
    list.add(&second);
    list.add(nullptr);
    list.notifyAll(PreferencesChange::everything());
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
    list.remove(&second);
    list.notifyAll(PreferencesChange::everything());
    EXPECT_EQ(calls, (std::vector<int>{2, 1, 1}));
}

// Unsubscribes itself, and a later subscriber, from inside its own call.
class SelfRemover : public PreferencesUpdateSubscriber {
public:
    SelfRemover(PreferencesSubscriberList& list, PreferencesUpdateSubscriber* other)
        : list_(list), other_(other) {}
    // Removing `this` here must not wait for the call that is running it, or the test would hang.
    void onPreferencesUpdated() override {
        ++calls;
        list_.remove(this);
        list_.remove(other_);
    }
    int calls = 0;

private:
    PreferencesSubscriberList& list_;
    PreferencesUpdateSubscriber* other_;
};

TEST(PreferencesSubscriberListTest, RemovalInsideACallNeitherWaitsNorCallsTheRemoved) {
    std::vector<int> calls;
    Recorder later(calls, 1);
    PreferencesSubscriberList list;
    SelfRemover remover(list, &later);
    // remover is called first and removes later before its turn, so later's Recorder never writes.
    list.add(&remover);
    list.add(&later);
    list.notifyAll(PreferencesChange::everything());
    EXPECT_EQ(remover.calls, 1);
    EXPECT_TRUE(calls.empty());
}

// Blocks inside its call until released.
class Blocking : public PreferencesUpdateSubscriber {
public:
    // entered tells the test the call is under way; a promise can be set once only, so each
    // Blocking serves one notification.
    void onPreferencesUpdated() override {
        entered.set_value();
        release.get_future().wait();
        finished = true;
    }
    std::promise<void> entered;
    std::promise<void> release;
    // Atomic because the async removal reads it on another thread while the notifier thread writes
    // it.
    std::atomic<bool> finished{false};
};

TEST(PreferencesSubscriberListTest, RemovalFromAnotherThreadWaitsForTheRunningCall) {
    PreferencesSubscriberList list;
    Blocking blocking;
    list.add(&blocking);
    std::thread notifier([&] { list.notifyAll(PreferencesChange::everything()); });
    // Waits until the notifier is inside the call, so the following steps run while it blocks.
    blocking.entered.get_future().wait();

    // Meanwhile the list stays usable: nothing of it is locked during the call.
    std::vector<int> calls;
    Recorder other(calls, 1);
    list.add(&other);
    list.remove(&other);

    // The value is read right after remove returns, so true means remove did not return before the
    // call had finished.
    auto removed = std::async(std::launch::async, [&] {
        list.remove(&blocking);
        return blocking.finished.load();
    });
    // Lets the blocked call finish, which the pending removal waits for.
    blocking.release.set_value();
    EXPECT_TRUE(removed.get());
    // The notifier returns once notifyAll has ended.
    notifier.join();
}

}  // namespace
