#pragma once

class SaveResult;

// Told when a setter of the application settings could not save the file. The new value
// stays in memory for the run, and the next save that holds writes it with the others.
// Called on the thread that set the value (the configuration program's main thread).
class ApplicationSettingsNotifyInterface {
public:
    virtual ~ApplicationSettingsNotifyInterface() = default;

    virtual void onSettingsNotSaved(const SaveResult& /*failure*/) {}
};
