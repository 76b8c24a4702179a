#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

class PreferencesStore;

// Reads the preference files on a thread of its own, so that the window draws and answers
// while a large file is parsed. The store's subscribers hear of the load on this object's
// thread, as they hear of every other change there.
class PreferencesLoader : public QObject {
    Q_OBJECT

public:
    explicit PreferencesLoader(PreferencesStore& store, QObject* parent = nullptr);
    // Waits for a read under way (the store outlives this object); what it would have run
    // after the read then never runs.
    ~PreferencesLoader() override;
    PreferencesLoader(const PreferencesLoader&) = delete;
    PreferencesLoader& operator=(const PreferencesLoader&) = delete;

    // Starts the read, once. When it is done, on this object's thread, the store notifies its
    // subscribers and then loaded runs.
    void start(std::function<void()> loaded);
    // Whether the read has started and not yet ended.
    bool reading() const { return reading_; }

private:
    void finish(const std::function<void()>& loaded);

    PreferencesStore& store_;
    std::atomic<bool> reading_{false};
    std::thread reader_;
};
