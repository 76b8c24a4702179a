/*
 * Runs a step-by-step state machine that keeps the default preferences file in step with a copy
 * held by a web service. It asks the service to describe the stored copy and compares that copy's
 * checksum with the local file's MD5. From there it asks the user, downloads and installs, uploads
 * the local file, or resets the preferences. Setters, answers and the store-thread install take
 * the procedure's Turn lock. runStep repeats stepOnce until a step returns false: when a request
 * is queued, a question awaits its answer, or a final state is reached.
 */
#include "ui/cloud/ConfigSyncProcedure.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "shared/prefs/FileUtils.h"
#include "shared/prefs/JsonText.h"
#include "shared/prefs/LogManager.h"
#include "shared/prefs/Paths.h"
#include "shared/prefs/TextUtils.h"
#include "ui/cloud/ConfigFileValidation.h"
#include "ui/cloud/HttpRequestManager.h"

namespace {

// The message goes in as an argument to "%s", so a percent sign inside it is never read as a
// format.
void logError(const char* message) {
    LogManager::instance().log('E', "%s", message);
}

// Succeeds only for a JSON object whose "result" is the string "success"; arrays, a missing key or
// a non-string value all fail.
bool isSuccess(const nlohmann::json& answer) {
    if (!answer.is_object()) {
        return false;
    }
    const auto result = answer.find("result");
    return result != answer.end() && result->is_string() && *result == "success";
}

}  // namespace

ConfigSyncProcedure::ConfigSyncProcedure(HttpRequestManager& requests)
    : RequestProcedure(kSyncType, kReset, kDeclined), requests_(requests) {}

// Taking the turn keeps each setter from overlapping a step that reads the same field.
void ConfigSyncProcedure::setConfigVersion(int32_t configVersion) {
    Turn turn(*this);
    configVersion_ = configVersion;
}

void ConfigSyncProcedure::setPlatform(const std::string& platform) {
    Turn turn(*this);
    platform_ = platform;
}

void ConfigSyncProcedure::setSoftwareVersion(const std::string& softwareVersion) {
    Turn turn(*this);
    softwareVersion_ = softwareVersion;
}

void ConfigSyncProcedure::setSkipQuestion(bool skipQuestion) {
    Turn turn(*this);
    skipQuestion_ = skipQuestion;
}

void ConfigSyncProcedure::setActions(std::function<bool(const std::string&)> install,
                                     std::function<void()> resetPreferences,
                                     std::function<void(std::function<void()>)> onStoreThread) {
    Turn turn(*this);
    install_ = std::move(install);
    resetPreferences_ = std::move(resetPreferences);
    onStoreThread_ = std::move(onStoreThread);
}

// An answer counts only while the procedure is still in the asked state, so a late or repeated
// answer changes nothing. The following steps then run under the same turn.
void ConfigSyncProcedure::answer(uint32_t asked, bool yes, uint32_t onYes, uint32_t onNo) {
    Turn turn(*this);
    if (state() == asked) {
        setState(yes ? onYes : onNo);
        runStep();
    }
}

// Yes goes to the download; no goes on to offer an upload instead.
void ConfigSyncProcedure::answerSync(bool answer) {
    this->answer(kAskDownload, answer, kDownload, kAskUpload);
}

void ConfigSyncProcedure::answerUpload(bool answer) {
    this->answer(kAskUpload, answer, kUpload, kDeclined);
}

// Picks the question from the current state. answer checks the state again under the turn, so a
// state that has moved on makes the call do nothing.
void ConfigSyncProcedure::answerRepair(bool answer) {
    if (state() == kAskRepairByUpload) {
        this->answer(kAskRepairByUpload, answer, kUpload, kDeclined);
    } else {
        this->answer(kAskRepairByDownload, answer, kDownload, kDeclined);
    }
}

void ConfigSyncProcedure::answerReset(bool answer) {
    this->answer(kAskReset, answer, kReset, kDeclined);
}

void ConfigSyncProcedure::userResponse(bool answer) {
    switch (state()) {
        case kAskDownload:
            answerSync(answer);
            break;
        case kAskUpload:
            answerUpload(answer);
            break;
        case kAskRepairByUpload:
        case kAskRepairByDownload:
            answerRepair(answer);
            break;
        case kAskReset:
            answerReset(answer);
            break;
        default:
            break;
    }
}

// Null unless a model is held and valid. The caller gets a shared pointer it can keep after the
// turn ends.
std::shared_ptr<UserConfigModel> ConfigSyncProcedure::userConfig() {
    Turn turn(*this);
    return userConfig_ && userConfig_->isValid() ? userConfig_ : nullptr;
}

void ConfigSyncProcedure::runStep() {
    while (stepOnce()) {
    }
}

// Returns true only when the new state can run at once, with no request or answer to wait for.
bool ConfigSyncProcedure::stepOnce() {
    switch (state()) {
        case kRequestDescription:
            return requestDescription();
        case kWaitForDescription:
            return readDescription();
        case kDownload:
            return download();
        case kWaitForDownload:
            return install();
        case kUpload:
            return upload();
        case kWaitForUpload:
            return readUploadAnswer();
        case kReset:
            return reset();
        default:
            // Questions wait for their answer; terminal states do nothing.
            return false;
    }
}

// configVersion is sent as a JSON string, not a number.
bool ConfigSyncProcedure::requestDescription() {
    const nlohmann::json body = {{"configVersion", std::to_string(configVersion_)},
                                 {"platform", platform_},
                                 {"softwareVersion", softwareVersion_}};
    const std::string text = body.dump();
    const auto request = requests_.createRequest(HttpRequestKind::UserConfigInfo);
    // The service expects the JSON text with its terminating zero byte.
    request->setBody(text.data(), static_cast<int64_t>(text.size()), true);
    // The request is adopted and the state set before it is queued, so the procedure is already
    // waiting when the request can finish.
    adoptRequest(request);
    setState(kWaitForDescription);
    requests_.enqueue(request);
    return false;
}

// Without a request there is nothing to read, and the state stays. Only a move to kUpload goes on
// at once, since an upload needs no question.
bool ConfigSyncProcedure::readDescription() {
    const std::shared_ptr<BaseHttpRequest> request = currentRequest();
    if (!request) {
        return false;
    }
    const uint32_t next = judgeDescription(request->result(), request->responseBody());
    dropRequest();
    setState(next);
    return next == kUpload;
}

// For example, a zero result with a body of success and a userConfig whose checksum equals the
// local file's MD5 gives kDone, or kInStep when the question is not skipped. A userConfig that
// does not parse or is invalid sends the local file up.
uint32_t ConfigSyncProcedure::judgeDescription(int32_t result, const std::vector<char>& body) {
    if (result != 0) {
        LogManager::instance().log('E', "Request response status code error %d", result);
        return kRequestFailed;
    }
    if (body.empty()) {
        logError("Request response empty");
        return kRequestFailed;
    }
    const JsonText parsed = parseJsonText(std::string(body.begin(), body.end()));
    const nlohmann::json& answer = parsed.value;
    if (!parsed.usable()) {
        logError("Json parse error");
        return kRequestFailed;
    }
    if (!isSuccess(answer) || !answer.contains("userConfig")) {
        logError("Request response error");
        return kRequestFailed;
    }
    auto model = std::make_shared<UserConfigModel>();
    if (!model->fromJson(answer["userConfig"]) || !model->isValid()) {
        // The service holds no usable copy: the local file goes up without a question.
        return kUpload;
    }
    // The checksum names the downloaded file in the cache folder.
    if (!isMd5Hex(model->checksum)) {
        logError("Request response checksum invalid");
        return kRequestFailed;
    }
    // Compared ignoring case, so upper- and lower-case hex digits match.
    if (equalsIgnoreCase(fileMd5Hex(defaultPreferencesFilePath()), model->checksum)) {
        return skipQuestion_ ? kDone : kInStep;
    }
    // The model is kept only when a download is offered; it later names the cached file.
    userConfig_ = std::move(model);
    return kAskDownload;
}

// Callers have checked that userConfig_ is set.
std::string ConfigSyncProcedure::downloadPath() const {
    return cacheDirectory() + "/" + userConfig_->checksum;
}

// Runs in two passes when a cached copy exists: the first starts hashing it and waits, the second
// takes the hash. A match goes straight on to install; a mismatch deletes the copy and downloads
// afresh.
bool ConfigSyncProcedure::download() {
    if (!userConfig_) {
        logError("No cloud config");
        setState(kRequestFailed);
        return false;
    }
    const std::string target = downloadPath();
    if (checksumDone()) {
        const std::shared_ptr<FileChecksum> cachedCopy = takeChecksum();
        if (cachedCopy->digest().empty()) {
            logError("Unable to check the cached configuration");
            setState(kDownloadFailed);
            return false;
        }
        if (cachedCopy->matches(userConfig_->checksum)) {
            setState(kWaitForDownload);
            return true;
        }
        removeIfExists(target);
    } else {
        ensureCacheDir();
        if (fileExists(target)) {
            // A cached copy from an earlier run is reused once its hash is known.
            startChecksum(requests_, target);
            return false;
        }
    }
    const auto request = requests_.createRequest(HttpRequestKind::UserConfigDownload);
    request->setUrl(userConfig_->fileName);
    request->setDownloadFile(target);
    adoptRequest(request);
    setState(kWaitForDownload);
    requests_.enqueue(request);
    return false;
}

// Reached in kWaitForDownload, either after a download or straight from a matching cached copy, in
// which case there is no request to drop.
bool ConfigSyncProcedure::install() {
    dropRequest();
    if (!userConfig_) {
        setState(kDownload);
        return false;
    }
    const std::string target = downloadPath();
    if (!fileExists(target)) {
        logError("Downloaded file does not exits");
        setState(kDownloadFailed);
        return false;
    }
    // Read once: the checksum, the check and the copy all see the same bytes.
    std::string contents;
    // A copy that cannot be read or has the wrong hash is deleted, so no later run reuses it.
    if (!readWholeFile(target, contents) ||
        !equalsIgnoreCase(md5Hex(contents), userConfig_->checksum)) {
        logError("Checksum check invalid downloaded file");
        removeIfExists(target);
        setState(kDownloadFailed);
        return false;
    }
    // An invalid cloud file offers to replace it with the local one. If the local file was already
    // found invalid, the offer is a reset instead; upload mirrors this.
    if (!validateConfigText(contents, target)) {
        cloudFileInvalid_ = true;
        setState(localFileInvalid_ ? kAskReset : kAskRepairByUpload);
        return false;
    }
    // With no store thread given, the file is written here and now.
    if (!onStoreThread_) {
        setState(writeInstall(contents));
        return false;
    }
    // Stays in this state, and alive, until the store's thread has installed the file.
    pendingInstall_ = std::move(contents);
    addGuard();
    onStoreThread_([this] {
        finishInstall();
        releaseGuard();
    });
    return false;
}

// Runs on the store's thread under the turn. Pending contents that are empty count as nothing to
// install, just like an aborted state.
void ConfigSyncProcedure::finishInstall() {
    Turn turn(*this);
    if (state() != kWaitForDownload || pendingInstall_.empty()) {
        // Aborted meanwhile: the local file stays as it is.
        return;
    }
    const std::string contents = std::exchange(pendingInstall_, {});
    setState(writeInstall(contents));
}

// A missing or failing install action gives kDownloadFailed and leaves the cached copy in place.
// Only a successful install removes it.
uint32_t ConfigSyncProcedure::writeInstall(const std::string& contents) {
    if (!install_ || !install_(contents)) {
        logError("Unable to install the downloaded configuration");
        return kDownloadFailed;
    }
    removeIfExists(downloadPath());
    return kDone;
}

// The local file is checked before anything is sent. The multipart body carries the file plus
// three text fields.
bool ConfigSyncProcedure::upload() {
    dropRequest();
    const std::string localFile = defaultPreferencesFilePath();
    if (!validateConfigFile(localFile)) {
        localFileInvalid_ = true;
        setState(cloudFileInvalid_ ? kAskReset : kAskRepairByDownload);
        return false;
    }
    const auto request = requests_.createRequest(HttpRequestKind::UserConfigUpload);
    const std::string version = std::to_string(configVersion_);
    request->addMimeFile("file", localFile);
    request->addMimeData("configVersion", version.data(), static_cast<int64_t>(version.size()));
    request->addMimeData("platform", platform_.data(), static_cast<int64_t>(platform_.size()));
    request->addMimeData("softwareVersion", softwareVersion_.data(),
                         static_cast<int64_t>(softwareVersion_.size()));
    adoptRequest(request);
    setState(kWaitForUpload);
    requests_.enqueue(request);
    return false;
}

// Transport, empty-body and parse errors give kRequestFailed. A parsed answer that is not a
// success gives kUploadFailed.
bool ConfigSyncProcedure::readUploadAnswer() {
    const std::shared_ptr<BaseHttpRequest> request = currentRequest();
    if (!request) {
        logError("Request is null");
        setState(kRequestFailed);
        return false;
    }
    const int32_t result = request->result();
    const std::vector<char> body = request->responseBody();
    dropRequest();
    if (result != 0) {
        LogManager::instance().log('E', "Request response status code error %d", result);
        setState(kRequestFailed);
        return false;
    }
    if (body.empty()) {
        logError("Request response is empty");
        setState(kRequestFailed);
        return false;
    }
    const JsonText parsed = parseJsonText(std::string(body.begin(), body.end()));
    const nlohmann::json& answer = parsed.value;
    if (!parsed.usable()) {
        logError("Request json parse error");
        setState(kRequestFailed);
        return false;
    }
    if (!isSuccess(answer)) {
        logError("Request failed");
        setState(kUploadFailed);
        return false;
    }
    setState(kDone);
    return false;
}

// Ends in kResetDone even when no reset action was given.
bool ConfigSyncProcedure::reset() {
    if (resetPreferences_) {
        resetPreferences_();
    }
    setState(kResetDone);
    return false;
}
