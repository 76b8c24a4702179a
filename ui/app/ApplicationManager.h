#pragma once

#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ApplicationSettings;
class AuthenticationManager;
class CommandLineManager;
class ConfigSyncManager;
class DevicesManager;
class IPCManager;
class LocalizationManager;
class PreferencesLoader;
class PreferencesStore;
class UpdatesManager;

// The configuration program's process-wide owner of its managers. Controllers reach every
// manager through it. Everything here runs on the main thread.
class ApplicationManager {
public:
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    static ApplicationManager& instance();

    // Public for tests, which give it a clock of their own; the program uses instance().
    // Sets up the settings, program and cache folders and reads the settings file.
    explicit ApplicationManager(SteadyClock clock = std::chrono::steady_clock::now);
    // Ends the agent link before any manager goes.
    ~ApplicationManager();
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    ApplicationSettings& settings() const;
    PreferencesStore& preferencesStore() const;
    // Whether the start's read of the preference files is still under way.
    bool preferencesBeingRead() const;
    std::shared_ptr<DevicesManager> devicesManager() const { return devicesManager_; }
    std::shared_ptr<IPCManager> ipcManager() const { return ipcManager_; }
    std::shared_ptr<CommandLineManager> commandLineManager() const { return commandLineManager_; }
    std::shared_ptr<LocalizationManager> localizationManager() const {
        return localizationManager_;
    }
    // Process-wide and not owned: the pointer deletes nothing.
    std::shared_ptr<AuthenticationManager> authenticationManager() const {
        return authenticationManager_;
    }
    UpdatesManager* updatesManager() const { return updatesManager_; }
    ConfigSyncManager* configSyncManager() const { return configSyncManager_; }

    // Whole seconds since the manager was created, on a clock that never steps.
    int64_t uptime() const;

    // After the main document is loaded: applies the language and reads the preferences on a
    // thread of their own, so that the window draws meanwhile. Once they are read, on the main
    // thread: tells the store's subscribers, starts the agent link, publishes the
    // placeholders, sets up the sign-in (which loads the stored one) and passes the update
    // permissions on; then the start has run.
    void start();
    bool started() const { return started_; }
    // Runs work once the start has run: now when it has, else then, unless context is gone
    // by then. What acts on the preferences (the update check and the sign-in's sync among
    // it) waits so for them.
    void whenStarted(QObject* context, std::function<void()> work);
    // After the event loop: ends the agent link, whose thread hands frames to the managers.
    void stop();
    // True the first time only: the start-up selection retries once per process.
    bool armStartupRetry();
    // When the window has completed: the update check (when allowed) and the silent sign-in.
    void onUiCompleted();

private:
    // The start's steps that need the preferences.
    void startWithPreferences();
    // The sync's view of the program: who may sync, and how a new configuration reaches the
    // store and the agent (on the main thread).
    void connectSync();

    SteadyClock clock_;
    std::chrono::steady_clock::time_point startTime_;
    // Taken first, so that they outlive everything below.
    PreferencesStore& store_;
    ApplicationSettings& settings_;
    std::shared_ptr<DevicesManager> devicesManager_;
    std::shared_ptr<IPCManager> ipcManager_;
    std::shared_ptr<CommandLineManager> commandLineManager_;
    std::shared_ptr<LocalizationManager> localizationManager_;
    bool startupRetryArmed_ = false;
    std::shared_ptr<AuthenticationManager> authenticationManager_;
    UpdatesManager* updatesManager_;
    ConfigSyncManager* configSyncManager_;
    bool started_ = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> heldUntilStarted_;
    // Last, so that it goes first: its read uses only the store, and what it would run
    // afterwards uses everything above.
    std::unique_ptr<PreferencesLoader> preferencesLoader_;
};
