#include "tests/Ui/WindowFixture.h"

#include <QJSEngine>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "shared/prefs/ApplicationSettings.h"
#include "shared/prefs/Paths.h"
#include "shared/prefs/PreferencesStore.h"
#include "tests/support/TestFiles.h"
#include "ui/app/ApplicationManager.h"

namespace fs = std::filesystem;

namespace {

// Where the settings folder waits while a file stands in its place.
fs::path keptSettingsFolder() {
    return settingsDirectory() + ".kept";
}

std::string damagedPreferencesFilePath() {
    return defaultPreferencesFilePath() + ".damaged";
}

// The file's bytes, empty when it is not there.
QString bytesIfAny(const std::string& path) {
    return fs::exists(path) ? QString::fromStdString(readFileBytes(path)) : QString();
}

// Empty when the files are in place, else why not.
std::string writePreferenceFiles(const std::string& document) {
    std::error_code code;
    fs::create_directories(settingsDirectory(), code);
    if (code) {
        return "cannot create the settings folder " + settingsDirectory() + ": " + code.message();
    }
    for (const auto& [path, contents] :
         {std::pair{defaultPreferencesFilePath(), document},
          std::pair{profileBindFilePath(), std::string(R"({"ProfileBind":[]})")}}) {
        if (!writeFileBytes(path, contents)) {
            return "cannot write " + path;
        }
    }
    return {};
}

}  // namespace

bool WindowFixture::writeFactoryPreferences() {
    // The manager names the folders.
    ApplicationManager& manager = ApplicationManager::instance();
    const std::string error = writePreferenceFiles(readFileBytes(WHIRLEN_BACKUP_PREFERENCES_FILE));
    if (!error.empty()) {
        std::fprintf(stderr, "The factory preferences are not in place: %s\n", error.c_str());
        return false;
    }
    // No update check at the window's start: without a cloud service it would fail, and its
    // alert would stand over what the documents test. Update dialogues are driven by hand.
    manager.settings().setSoftwareCheckForUpdatesPermission(false);
    return true;
}

void WindowFixture::setEngine(QJSEngine* engine) {
    engine_ = engine;
}

void WindowFixture::usePreferences(const QString& document) {
    // A save under way would write over the files put in place.
    ApplicationManager::instance().preferencesStore().waitForSaves();
    std::error_code removed;
    fs::remove(damagedPreferencesFilePath(), removed);
    const std::string error = removed ? "cannot remove " + damagedPreferencesFilePath()
                                      : writePreferenceFiles(document.toStdString());
    if (!error.empty()) {
        fail(QString::fromStdString("The preference files are not in place: " + error));
        return;
    }
    PreferencesStore& store = ApplicationManager::instance().preferencesStore();
    store.reload(false);
    store.load();
}

void WindowFixture::useFactoryPreferences() {
    usePreferences(QString::fromStdString(readFileBytes(WHIRLEN_BACKUP_PREFERENCES_FILE)));
}

QString WindowFixture::savedPreferences() const {
    ApplicationManager::instance().preferencesStore().waitForSaves();
    return QString::fromStdString(readFileBytes(defaultPreferencesFilePath()));
}

QString WindowFixture::preferencesFilePath() const {
    return QString::fromStdString(defaultPreferencesFilePath());
}

QString WindowFixture::damagedPreferences() const {
    return bytesIfAny(damagedPreferencesFilePath());
}

QString WindowFixture::savedSettings() const {
    return bytesIfAny(ApplicationManager::instance().settings().settingsFilePath());
}

QString WindowFixture::settingsFilePath() const {
    return QString::fromStdString(ApplicationManager::instance().settings().settingsFilePath());
}

void WindowFixture::blockSettingsFolder() {
    // Only the saves of what is edited from now on meet the blocked folder.
    ApplicationManager::instance().preferencesStore().waitForSaves();
    std::error_code code;
    fs::rename(settingsDirectory(), keptSettingsFolder(), code);
    if (code) {
        fail(QString::fromStdString("Cannot move the settings folder aside: " + code.message()));
    } else if (!writeFileBytes(settingsDirectory(), "not a folder")) {
        fail(QStringLiteral("Cannot block the settings folder"));
    }
}

void WindowFixture::freeSettingsFolder() {
    if (!fs::is_directory(keptSettingsFolder())) {
        return;
    }
    std::error_code code;
    if (!fs::is_directory(settingsDirectory())) {
        fs::remove(settingsDirectory(), code);
    }
    if (!code) {
        fs::rename(keptSettingsFolder(), settingsDirectory(), code);
    }
    if (code) {
        fail(QString::fromStdString("Cannot put the settings folder back: " + code.message()));
    }
}

void WindowFixture::fail(const QString& message) const {
    if (engine_ == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    engine_->throwError(message);
}
