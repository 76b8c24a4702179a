#pragma once

#include <QObject>
#include <QString>

class QJSEngine;

// The preference files of the window's documents under test: each test case starts from a
// document of its own, and reads back what the window saved. A step that cannot be done
// throws a script error into the calling document, so that it fails the test that called
// it, with the reason, and the later tests still run.
class WindowFixture : public QObject {
    Q_OBJECT

public:
    // Writes the factory preferences for the program's start, and turns the start's update
    // check off; false, with a line on the error output, when the files cannot be written.
    // Controllers that documents create after the start learn of the preferences from the
    // next load.
    static bool writeFactoryPreferences();

    // The engine of the documents that call this fixture now.
    void setEngine(QJSEngine* engine);

    // Replaces the preference files with document (JSON text) and no device bindings, and
    // has the program load them. A copy of a damaged file kept from before goes.
    Q_INVOKABLE void usePreferences(const QString& document);
    // The same with the factory document.
    Q_INVOKABLE void useFactoryPreferences();
    // The default preference file once the saves under way have ended.
    Q_INVOKABLE QString savedPreferences() const;
    Q_INVOKABLE QString preferencesFilePath() const;
    // What the program set aside as "<preference file>.damaged"; empty when nothing is there.
    Q_INVOKABLE QString damagedPreferences() const;
    // The application settings file as it stands, empty when there is none, and its path.
    Q_INVOKABLE QString savedSettings() const;
    Q_INVOKABLE QString settingsFilePath() const;
    // Puts a file in place of the settings folder, so that every save into it fails (root
    // is not held back by permissions), and the folder back again. Freeing a folder that
    // is not blocked does nothing, so a test's cleanup can always call it.
    Q_INVOKABLE void blockSettingsFolder();
    Q_INVOKABLE void freeSettingsFolder();

private:
    void fail(const QString& message) const;

    QJSEngine* engine_ = nullptr;
};
