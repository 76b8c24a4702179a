#include "ui/app/PreferencesLoader.h"

#include <utility>

#include "shared/prefs/PreferencesStore.h"

PreferencesLoader::PreferencesLoader(PreferencesStore& store, QObject* parent)
    : QObject(parent), store_(store) {}

PreferencesLoader::~PreferencesLoader() {
    // Joined before QObject's destructor, which drops the finish posted to this object.
    if (reader_.joinable()) {
        reader_.join();
    }
}

void PreferencesLoader::start(std::function<void()> loaded) {
    reading_ = true;
    reader_ = std::thread([this, loaded = std::move(loaded)] {
        store_.loadWithoutNotice();
        reading_ = false;
        QMetaObject::invokeMethod(
            this, [this, loaded] { finish(loaded); }, Qt::QueuedConnection);
    });
}

void PreferencesLoader::finish(const std::function<void()>& loaded) {
    // The thread has nothing left to do but end.
    reader_.join();
    store_.notifySubscribers();
    loaded();
}
