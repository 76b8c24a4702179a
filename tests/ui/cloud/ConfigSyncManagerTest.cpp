/*
 * Drives ConfigSyncManager against a FakeCloudServer over TLS and checks, through the states it
 * reports, how a run compares, downloads, uploads, repairs and aborts the preferences file. The
 * fixture sets XDG_DATA_HOME to a temporary folder and writes a local file there. It also installs
 * handlers that answer the file and upload paths only for the expected bearer token. Each test
 * then sets the config-info answer through describe or offerCloudFile, starts a sync, and answers
 * questions with userResponse. StateRecorder gathers the states the manager notifies, and settle
 * polls it until a wanted or terminal state shows.
 */
#include "ui/cloud/ConfigSyncManager.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "shared/prefs/FileUtils.h"
#include "shared/prefs/Paths.h"
#include "shared/prefs/PreferencesStore.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WaitUntil.h"
#include "tests/ui/cloud/FakeCloudServer.h"
#include "tests/ui/cloud/HoldRequestThreads.h"
#include "tests/ui/cloud/TestCertificates.h"
#include "ui/cloud/HttpRequestManager.h"

namespace {

using Json = nlohmann::json;
using State = ConfigSyncProcedure::State;
using Trace = std::vector<uint32_t>;

// The info, upload and file paths the fake server answers; kFilePath is also written into the
// model's fileName, so a download comes back to this same server.
constexpr const char* kInfoPath = "/api/user/config-info-whirlen";
constexpr const char* kUploadPath = "/api/user/sync-config-whirlen";
constexpr const char* kFilePath = "/files/config.json";
// The token source hands this out and authorized demands it, so setting token_ to anything else
// makes every handler answer 401.
constexpr const char* kToken = "access-1";
// State values at which a run has stopped; settle returns on any of them even when it waits for
// another state, so a run that ends early does not keep a test polling.
const std::set<uint32_t> kTerminal = {13, 14, 15, 16, 17, 18, 19};

// The local and cloud texts differ, so their MD5 sums differ and a download has something to
// replace; the broken text has a string where a version number goes.
const std::string kLocalFile = R"({"MajorVersion":1,"MinorVersion":1})";
const std::string kCloudFile =
    R"({"MajorVersion":1,"MinorVersion":2,"AppContextConfigurations":[]})";
const std::string kBrokenFile = R"({"MajorVersion":"one","MinorVersion":0})";

// Collects states from notifications that may come from threads other than the test's, which is
// why each access takes the mutex.
class StateRecorder : public ConfigSyncManagerNotifyInterface {
public:
    void onStateChanged(uint32_t state, int32_t /*value*/) override {
        std::lock_guard guard(mutex_);
        // A state reported twice in a row is kept once, so a trace such as {1, 2, 3, 4, 5, 13}
        // lists transitions, not every notification.
        if (states_.empty() || states_.back() != state) {
            states_.push_back(state);
        }
    }
    Trace trace() const {
        std::lock_guard guard(mutex_);
        return states_;
    }
    // 0 means nothing reported yet; it is not in kTerminal, so settle keeps waiting until the
    // first state arrives.
    uint32_t last() const {
        const Trace all = trace();
        return all.empty() ? 0 : all.back();
    }

private:
    mutable std::mutex mutex_;
    Trace states_;
};

class ConfigSyncManagerTest : public ::testing::Test {
protected:
    // XDG_DATA_HOME is set before initializeGlobals and before any path is asked for, so the
    // preferences files land in the test folder. store_ is built in this body, after sync_ already
    // exists; the install lambda uses store_ only when a run installs, which comes later.
    ConfigSyncManagerTest() {
        environment_.set("XDG_DATA_HOME", folder_.file("data"));
        initializeGlobals();
        store_ = std::make_unique<PreferencesStore>(PreferencesStorePaths{
            defaultPreferencesFilePath(), profileBindFilePath(), backupPreferencesFilePath()});
        writeFileBytes(defaultPreferencesFilePath(), kLocalFile);
        // The token is read at request time, so a change to token_ between runs applies to the
        // next request.
        requests_.setAccessTokenSource([this] { return token_; });
        server_.setReply(kFilePath, [this](const ReceivedRequest& request, httplib::Response& r) {
            authorized(request, r, cloudFile_);
        });
        server_.setReply(kUploadPath, [this](const ReceivedRequest& request, httplib::Response& r) {
            authorized(request, r, uploadAnswer_);
        });
        // Subscribed last, after every handler is set, so the recorder sees each state from the
        // first startSync on.
        sync_.subscribe(&recorder_);
    }

    // The body runs before any member is destroyed, so request threads are stopped while the
    // server, recorder and counters they call back into still exist.
    ~ConfigSyncManagerTest() override { requests_.shutdown(); }

    void authorized(const ReceivedRequest& request, httplib::Response& response,
                    const std::string& body) {
        // Only the exact "Bearer " plus kToken passes; an empty token_ cannot match and gets a
        // bare 401.
        if (request.header("Authorization") != std::string("Bearer ") + kToken) {
            response.status = 401;
            return;
        }
        response.set_content(body, "application/json");
    }

    // Hashes through a file because fileMd5Hex takes a path; the same scratch file is overwritten
    // on each call.
    std::string md5Of(const std::string& content) {
        const std::string path = folder_.file("md5-input");
        writeFileBytes(path, content);
        return fileMd5Hex(path);
    }

    // The userConfig object of an info answer; configVersion 102 is what the accepted-download
    // test reads back through userConfig().
    Json model(const std::string& checksum) const {
        return {{"id", 7},
                {"fileName", server_.baseUrl() + kFilePath},
                {"checksum", checksum},
                {"creationDate", "2026-12-01T10:00:00.000Z"},
                {"lastUpdateDate", "2026-12-02T10:00:00.000Z"},
                {"subDirName", "u1"},
                {"configVersion", 102},
                {"userId", "user-1"}};
    }

    void describe(const Json& answer) { describeText(answer.dump()); }

    // Replaces the info handler, with text captured by value so each call fully replaces the last
    // answer; raw text lets a case send something that is not JSON.
    void describeText(const std::string& text) {
        server_.setReply(kInfoPath,
                         [this, text](const ReceivedRequest& request, httplib::Response& response) {
                             authorized(request, response, text);
                         });
    }

    // An empty checksum means the real MD5 of content; a test passes its own to offer a mismatch
    // or a lower-cased sum.
    void offerCloudFile(const std::string& content, const std::string& checksum = "") {
        cloudFile_ = content;
        describe({{"result", "success"},
                  {"userConfig", model(checksum.empty() ? md5Of(content) : checksum)}});
    }

    // EXPECT_TRUE records a timeout but still returns the current state, so the caller's ASSERT
    // shows which state was reached.
    uint32_t settle(const std::set<uint32_t>& states) {
        EXPECT_TRUE(waitUntil([&] {
            const uint32_t last = recorder_.last();
            return states.count(last) > 0 || kTerminal.count(last) > 0;
        }));
        return recorder_.last();
    }

    // With an empty set only kTerminal can end the wait, so this waits until the run finishes.
    uint32_t runToEnd() { return settle({}); }

    // The program's install: through a store, which sets a damaged file aside first.
    bool install(const std::string& text) {
        // Only installs the store held are counted, so installs_ tells how many times the file was
        // really replaced.
        const bool held = store_->installDefaultFile(text).held();
        installs_ += held ? 1 : 0;
        return held;
    }

    // Where a downloaded copy is kept: the cache directory plus the MD5 of its content.
    std::string cached(const std::string& content) {
        return cacheDirectory() + "/" + md5Of(content);
    }

    ScopedEnvironment environment_;
    TemporaryFolder folder_{"whirlen-sync"};
    TestCertificates certificates_{folder_.path().string()};
    FakeCloudServer server_{certificates_.local.certificate, certificates_.local.key};
    std::string token_ = kToken;
    std::string cloudFile_;
    std::string uploadAnswer_ = R"({"result":"success"})";
    // Atomic so the lambdas handed to sync_ can read or bump them from any thread while the test
    // reads them.
    std::atomic<bool> signedIn_{true};
    std::atomic<int> installs_{0};
    std::atomic<int> resets_{0};
    StateRecorder recorder_;
    // On the files of the test's folder, which the constructor sets.
    std::unique_ptr<PreferencesStore> store_;
    // Member order matters: certificates_ and server_ are built first, so caFile and baseUrl() are
    // ready here.
    HttpRequestManager requests_{CloudEndpoints{server_.baseUrl(), "", certificates_.caFile}};
    // 101 is the local configuration version that the info request and the upload send; the
    // signed-in lambda reads signedIn_ when a sync starts.
    ConfigSyncManager sync_{
        requests_, [this] { return signedIn_.load(); },
        ConfigSyncProcedure::Environment{"Linux", "3.1.0", [] { return 101; },
                                         [this](const std::string& text) { return install(text); },
                                         [this] { ++resets_; }}};
};

// The local MD5 is lower-cased and offered as the cloud checksum; matching it must move no file,
// and the flag only picks the end state.
TEST_F(ConfigSyncManagerTest, SameChecksumInAnyCaseTransfersNothing) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        std::string checksum = md5Of(kLocalFile);
        std::transform(checksum.begin(), checksum.end(), checksum.begin(), ::tolower);
        offerCloudFile(kCloudFile, checksum);
        sync_.startSync(skip);
        EXPECT_EQ(runToEnd(), skip ? State::kDone : State::kInStep);
    }
    // Summed over both passes: neither pass may fetch or upload.
    EXPECT_EQ(server_.count(kFilePath) + server_.count(kUploadPath), 0);
}

TEST_F(ConfigSyncManagerTest, NoCloudCopyUploadsTheLocalFileUnasked) {
    // A null userConfig means no cloud copy, so the run uploads without asking.
    describe(Json{{"result", "success"}, {"userConfig", nullptr}});
    sync_.startSync(false);
    EXPECT_EQ(runToEnd(), State::kDone);
    EXPECT_EQ(recorder_.trace(), (Trace{1, 2, 8, 9, 13}));
    const auto received = server_.received();
    ASSERT_EQ(received.size(), 2u);
    // The info request body is JSON with the version as a string and a trailing NUL byte; the
    // upload is multipart with the file first, then the same three fields.
    EXPECT_EQ(
        received[0].body,
        std::string(R"({"configVersion":"101","platform":"Linux","softwareVersion":"3.1.0"})") +
            '\0');
    const auto& parts = received[1].parts;
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].name, "file");
    EXPECT_EQ(parts[0].content, kLocalFile);
    EXPECT_EQ(parts[1].name, "configVersion");
    EXPECT_EQ(parts[1].content, "101");
    EXPECT_EQ(parts[2].name, "platform");
    EXPECT_EQ(parts[2].content, "Linux");
    EXPECT_EQ(parts[3].name, "softwareVersion");
    EXPECT_EQ(parts[3].content, "3.1.0");
}

// The run waits at the download question, where userConfig() shows the offer; after yes the cloud
// text is installed once and its cached copy is removed.
TEST_F(ConfigSyncManagerTest, AcceptedDownloadReplacesTheFileOnceAndTidiesTheCache) {
    offerCloudFile(kCloudFile);
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    UserConfigModel seen;
    sync_.userConfig(seen);
    EXPECT_EQ(seen.configVersion, 102);
    sync_.userResponse(true);
    EXPECT_EQ(runToEnd(), State::kDone);
    EXPECT_EQ(recorder_.trace(), (Trace{1, 2, 3, 4, 5, 13}));
    EXPECT_EQ(readFileBytes(defaultPreferencesFilePath()), kCloudFile);
    EXPECT_EQ(installs_, 1);
    EXPECT_FALSE(fileExists(cached(kCloudFile)));
}

TEST_F(ConfigSyncManagerTest, DecliningBothQuestionsEndsDeclined) {
    offerCloudFile(kCloudFile);
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    sync_.userResponse(false);
    // Read without waiting: declining the download has already moved to the upload question when
    // userResponse returns.
    ASSERT_EQ(recorder_.last(), State::kAskUpload);
    sync_.userResponse(false);
    EXPECT_EQ(recorder_.trace(), (Trace{1, 2, 3, 7, 17}));
    EXPECT_EQ(readFileBytes(defaultPreferencesFilePath()), kLocalFile);
}

// A cache file named after the offered checksum and holding that content is installed instead of
// fetched, so the file path is never requested.
TEST_F(ConfigSyncManagerTest, CachedCopyWithTheRightChecksumIsInstalledWithoutDownload) {
    offerCloudFile(kCloudFile);
    ensureCacheDir();
    writeFileBytes(cached(kCloudFile), kCloudFile);
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    sync_.userResponse(true);
    EXPECT_EQ(runToEnd(), State::kDone);
    EXPECT_EQ(server_.count(kFilePath), 0);
    EXPECT_EQ(readFileBytes(defaultPreferencesFilePath()), kCloudFile);
}

// An answer only moves the run on; a cached copy is hashed on a request thread. While every
// request thread is taken the hash waits, so the answer returns in the state that waits for it.
TEST_F(ConfigSyncManagerTest, AnswersLeaveTheHashToARequestThread) {
    offerCloudFile(kCloudFile);
    ensureCacheDir();
    writeFileBytes(cached(kCloudFile), kCloudFile);
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    // Used only to occupy every request thread of requests_ until openGate.
    FakeCloudServer holder;
    ASSERT_TRUE(holdRequestThreads(requests_, holder));

    sync_.userResponse(true);
    // Checked at once: the answer has moved the run to kDownload, but the hash and install wait
    // for a free thread.
    EXPECT_EQ(recorder_.last(), State::kDownload);
    EXPECT_EQ(readFileBytes(defaultPreferencesFilePath()), kLocalFile);
    holder.openGate();
    EXPECT_EQ(runToEnd(), State::kDone);
    EXPECT_EQ(recorder_.trace(), (Trace{1, 2, 3, 4, 5, 13}));
    EXPECT_EQ(server_.count(kFilePath), 0);
    EXPECT_EQ(readFileBytes(defaultPreferencesFilePath()), kCloudFile);
}

TEST_F(ConfigSyncManagerTest, WrongChecksumEndsInDownloadErrorWithoutTheFile) {
    // The checksum belongs to other text, so the fetched file fails the check; nothing is cached
    // under that sum and the local file stays.
    offerCloudFile(kCloudFile, md5Of("something else"));
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    sync_.userResponse(true);
    EXPECT_EQ(runToEnd(), State::kDownloadFailed);
    EXPECT_FALSE(fileExists(cacheDirectory() + "/" + md5Of("something else")));
    EXPECT_EQ(readFileBytes(defaultPreferencesFilePath()), kLocalFile);
}

TEST_F(ConfigSyncManagerTest, BrokenFilesLeadToRepairAndResetQuestions) {
    // Broken cloud copy: offered to repair it by an upload.
    offerCloudFile(kBrokenFile);
    // The three phases share one fixture; each starts only after the previous run has ended.
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    sync_.userResponse(true);
    EXPECT_EQ(settle({State::kAskRepairByUpload}), State::kAskRepairByUpload);
    sync_.userResponse(false);
    EXPECT_EQ(recorder_.last(), State::kDeclined);

    // Broken local file, no cloud copy: offered to repair it by a download.
    writeFileBytes(defaultPreferencesFilePath(), kBrokenFile);
    describe(Json{{"result", "success"}, {"userConfig", nullptr}});
    sync_.startSync(false);
    EXPECT_EQ(settle({State::kAskRepairByDownload}), State::kAskRepairByDownload);
    sync_.userResponse(false);

    // Both broken: offered a reset, which restores the backup.
    offerCloudFile(kBrokenFile + " ");
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    sync_.userResponse(true);
    ASSERT_EQ(settle({State::kAskRepairByUpload}), State::kAskRepairByUpload);
    sync_.userResponse(true);
    ASSERT_EQ(settle({State::kAskReset}), State::kAskReset);
    sync_.userResponse(true);
    EXPECT_EQ(runToEnd(), State::kResetDone);
    // The reset lambda runs once and the install lambda never, as neither broken file is
    // installed.
    EXPECT_EQ(resets_, 1);
    EXPECT_EQ(installs_, 0);
}

TEST_F(ConfigSyncManagerTest, UnwritablePreferenceFileEndsInDownloadError) {
    // A folder where the file should be: the new file cannot be put in its place.
    std::filesystem::remove(defaultPreferencesFilePath());
    // A directory at the file's path makes installing the download fail, so installs_ stays 0.
    std::filesystem::create_directory(defaultPreferencesFilePath());
    offerCloudFile(kCloudFile);
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    sync_.userResponse(true);
    EXPECT_EQ(runToEnd(), State::kDownloadFailed);
    EXPECT_EQ(installs_, 0);
    // Not running any more: the next sync starts.
    sync_.startSync(false);
    // A second info request shows the failed run let a new one start; counting requests avoids
    // depending on the new run's states.
    EXPECT_TRUE(waitUntil([&] { return server_.count(kInfoPath) == 2; }));
}

TEST_F(ConfigSyncManagerTest, FaultyAnswersEndInRequestOrUploadErrors) {
    // Each case sets the token, info answer and upload answer, runs one sync to its end and checks
    // the terminal state. Only a refused upload ends in kUploadFailed; an upload answer that is
    // not JSON ends in kRequestFailed. The last two cases offer checksums that are not plain MD5
    // sums, "../x" and "authr", and must fail the request.
    struct Case {
        const char* what;
        std::string token;
        std::string description;
        std::string uploadAnswer;
        uint32_t end;
    };
    const std::string noCopy = Json{{"result", "success"}, {"userConfig", nullptr}}.dump();
    const std::vector<Case> cases = {
        {"no bearer", "", noCopy, uploadAnswer_, State::kRequestFailed},
        {"not an object", kToken, "[1,2]", uploadAnswer_, State::kRequestFailed},
        {"not JSON", kToken, "{", uploadAnswer_, State::kRequestFailed},
        {"result failure", kToken, R"({"result":"failure","userConfig":null})", uploadAnswer_,
         State::kRequestFailed},
        {"upload refused", kToken, noCopy, R"({"result":"failure"})", State::kUploadFailed},
        {"upload answer not JSON", kToken, noCopy, "no", State::kRequestFailed},
        {"escaping checksum", kToken,
         Json{{"result", "success"}, {"userConfig", model("../x")}}.dump(), uploadAnswer_,
         State::kRequestFailed},
        {"sign-in file checksum", kToken,
         Json{{"result", "success"}, {"userConfig", model("authr")}}.dump(), uploadAnswer_,
         State::kRequestFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        token_ = c.token;
        uploadAnswer_ = c.uploadAnswer;
        describeText(c.description);
        sync_.startSync(false);
        EXPECT_EQ(runToEnd(), c.end);
    }
    // No case may touch the local file.
    EXPECT_EQ(readFileBytes(defaultPreferencesFilePath()), kLocalFile);
}

TEST_F(ConfigSyncManagerTest, AbortDuringTheDownloadLeavesNoFile) {
    // A 200000-byte file served with a stalled body, so the download is held at the server's gate
    // when abort is called.
    cloudFile_ = std::string(200000, 'x');
    describe({{"result", "success"}, {"userConfig", model(md5Of(cloudFile_))}});
    server_.setStalledBody(kFilePath, cloudFile_);
    sync_.startSync(false);
    ASSERT_EQ(settle({State::kAskDownload}), State::kAskDownload);
    sync_.userResponse(true);
    // One request waiting at the gate proves the download is in flight before abort.
    ASSERT_TRUE(waitUntil([&] { return server_.waitingAtGate() == 1; }));
    sync_.abort();
    // Abort ends the run as declined at once, without waiting for the held download.
    EXPECT_EQ(recorder_.last(), State::kDeclined);
    server_.openGate();
    // The gate is opened and requests shut down before checking, so a download that went on after
    // abort could leave a file or a later state here.
    requests_.shutdown();
    EXPECT_FALSE(fileExists(cached(cloudFile_)));
    EXPECT_EQ(recorder_.last(), State::kDeclined);
}

TEST_F(ConfigSyncManagerTest, SignedOutSyncIsRefused) {
    // Signed out, startSync reports nothing and sends nothing, and the model read back has id -1.
    signedIn_ = false;
    sync_.startSync(false);
    EXPECT_TRUE(recorder_.trace().empty());
    EXPECT_EQ(server_.count(kInfoPath), 0);
    UserConfigModel none;
    sync_.userConfig(none);
    EXPECT_EQ(none.id, -1);
}

}  // namespace
