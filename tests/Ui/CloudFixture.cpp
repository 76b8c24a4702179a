/*
 * Runs a local fake of the cloud and identity services and points the program at it through
 * environment variables. The constructor also writes a shell script that appends its first
 * argument to a file in a temporary folder, and names that script as the installer command, so
 * startedInstallers reads back every launch. Each offer method sets the replies for its paths.
 * count maps the short request names in kPaths to the fake server's tally for each path.
 */
#include "tests/Ui/CloudFixture.h"

#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "shared/prefs/FileUtils.h"
#include "shared/prefs/Paths.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/ui/cloud/FakeCloudServer.h"
#include "tests/ui/cloud/TestJwt.h"
#include "ui/app/ApplicationManager.h"
#include "ui/cloud/AuthenticationManager.h"

namespace {

constexpr const char* kInstallerPath = "/files/setup.bin";
constexpr const char* kCloudCopyPath = "/files/config";
// These are the names count accepts; any other name makes count return -1.
const std::map<QString, std::string> kPaths = {
    {"check", "/api/software-version-whirlen"},
    {"installer", kInstallerPath},
    {"info", "/api/user/config-info-whirlen"},
    {"download", kCloudCopyPath},
    {"upload", "/api/user/sync-config-whirlen"},
    {"logout", "/realms/pelservices/protocol/openid-connect/logout"},
};
// Served as the installer, and its MD5 is the checksum the version answer advertises, so a
// download of it matches.
const std::string kInstallerBytes = "an installer that is never run";

// The local preference document, or the factory's where the local one could not be taken.
nlohmann::json usablePreferences() {
    // Parsed without exceptions, so unparsable text gives a discarded value that fails the object
    // test. The factory file is then parsed with exceptions, so a bad factory file throws.
    nlohmann::json local =
        nlohmann::json::parse(readFileBytes(defaultPreferencesFilePath()), nullptr, false);
    if (local.is_object() && local.contains("MajorVersion") &&
        local["MajorVersion"].is_number_integer()) {
        return local;
    }
    return nlohmann::json::parse(readFileBytes(WHIRLEN_BACKUP_PREFERENCES_FILE));
}

std::string success(nlohmann::json answer) {
    // For example, success({}) dumps to {"result":"success"}.
    answer["result"] = "success";
    return answer.dump();
}

}  // namespace

CloudFixture::CloudFixture()
    : folder_(std::make_unique<TemporaryFolder>("whirlen-cloud-fixture")),
      environment_(std::make_unique<ScopedEnvironment>()),
      server_(std::make_unique<FakeCloudServer>()) {
    environment_->set("WHIRLEN_CLOUD_SERVICES_URL", server_->baseUrl());
    environment_->set("WHIRLEN_CLOUD_IDENTITY_URL", server_->baseUrl());
    const std::string recorder = folder_->file("record-installer.sh");
    // The script appends each installer path it is given as one line, creating the record file on
    // its first run.
    writeFileBytes(recorder,
                   "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + folder_->file("installers") + "\"\n");
    ::chmod(recorder.c_str(), 0755);
    environment_->set("WHIRLEN_INSTALLER_COMMAND", recorder);
    // Uploads and logouts succeed from the start, before any offer is made.
    server_->setText(kPaths.at("upload"), 200, success({}));
    server_->setText(kPaths.at("logout"), 204, "");
}

CloudFixture::~CloudFixture() = default;

void CloudFixture::offerUpdate(bool newer, int delayMs) {
    nlohmann::json versions = nlohmann::json::array();
    if (newer) {
        versions.push_back({{"version", "99.0.0"},
                            {"buildNo", "1"},
                            {"platform", "Linux"},
                            {"checksum", md5Hex(kInstallerBytes)},
                            {"fileName", server_->baseUrl() + kInstallerPath},
                            {"releaseDate", "10-12-2026 12:00:00"}});
    }
    const std::string answer = success({{"softwareVersions", versions}});
    // Replaces any earlier reply for the check, so each offer holds until the next one.
    server_->setReply(kPaths.at("check"),
                      [answer, delayMs](const ReceivedRequest&, httplib::Response& response) {
                          // The sleep holds back the reply, so the answer arrives delayMs later;
                          // with the default of 0 it is sent at once.
                          std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                          response.set_content(answer, "application/json");
                      });
    // The installer is served even when no version is offered.
    server_->setText(kInstallerPath, 200, kInstallerBytes);
}

void CloudFixture::offerCloudCopy(const QString& lastUpdateDate, int configVersion, bool valid) {
    std::string copy = "not a configuration";
    if (valid) {
        nlohmann::json document = usablePreferences();
        // Raising MinorVersion makes the copy differ from the local file: MinorVersion 3 is
        // offered as 4, and a document without one gets 1.
        document["MinorVersion"] = document.value("MinorVersion", 0) + 1;
        copy = document.dump();
    }
    const nlohmann::json model = {{"id", 1},
                                  {"fileName", server_->baseUrl() + kCloudCopyPath},
                                  {"checksum", md5Hex(copy)},
                                  {"creationDate", "2024-01-01T00:00:00.000Z"},
                                  {"lastUpdateDate", lastUpdateDate.toStdString()},
                                  {"subDirName", "s"},
                                  {"configVersion", configVersion},
                                  {"userId", "user-1"}};
    server_->setText(kPaths.at("info"), 200, success({{"userConfig", model}}));
    server_->setText(kCloudCopyPath, 200, copy);
}

void CloudFixture::offerLocalCopy() {
    const nlohmann::json model = {{"id", 1},
                                  {"fileName", server_->baseUrl() + kCloudCopyPath},
                                  {"checksum", fileMd5Hex(defaultPreferencesFilePath())},
                                  {"creationDate", "2024-01-01T00:00:00.000Z"},
                                  {"lastUpdateDate", "2024-01-01T00:00:00.000Z"},
                                  {"subDirName", "s"},
                                  {"configVersion", 1},
                                  {"userId", "user-1"}};
    server_->setText(kPaths.at("info"), 200, success({{"userConfig", model}}));
}

int CloudFixture::count(const QString& request) const {
    const auto path = kPaths.find(request);
    return path == kPaths.end() ? -1 : server_->count(path->second);
}

void CloudFixture::signIn(bool signedIn) {
    // The token expires an hour after it is made, and the false case hands over an empty token.
    ApplicationManager::instance().authenticationManager()->setToken(
        signedIn ? makeJwt(accountClaims(secondsNow() + 3600)) : std::string());
}

void CloudFixture::signInAs(const QString& firstName, const QString& lastName) {
    nlohmann::json claims = accountClaims(secondsNow() + 3600);
    claims["given_name"] = firstName.toStdString();
    claims["family_name"] = lastName.toStdString();
    ApplicationManager::instance().authenticationManager()->setToken(makeJwt(claims));
}

QString CloudFixture::startedInstallers() const {
    const std::string recorded = folder_->file("installers");
    // Empty until the recording script has run at least once.
    return std::filesystem::exists(recorded) ? QString::fromStdString(readFileBytes(recorded))
                                             : QString();
}
