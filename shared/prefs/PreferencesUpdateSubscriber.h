#pragma once

#include "shared/prefs/PreferencesChange.h"

class SaveResult;

// Told when the preferences store's content has changed (a load, a reload or
// an edit). The call comes on the thread that loaded or edited, after the
// store has released its data lock, so a subscriber may query the store, also
// from another thread that it waits for. A subscriber unsubscribes itself
// before it is destroyed.
class PreferencesUpdateSubscriber {
public:
    virtual ~PreferencesUpdateSubscriber() = default;

    virtual void onPreferencesUpdated() {}
    // The same, told what the change may have touched: a subscriber that keeps views of part
    // of the store brings only those up to date. By default it takes everything again.
    virtual void onPreferencesChanged(const PreferencesChange& /*change*/) {
        onPreferencesUpdated();
    }
    // An edit was taken, but the save that followed failed: the store holds the change
    // until a later save holds. Called after onPreferencesUpdated, on the same thread.
    virtual void onPreferencesNotSaved(const SaveResult& /*failure*/) {}
};
