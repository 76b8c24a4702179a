/*
 * Qt tests for AuthenticationManager's OAuth sign-in, run against FakeIdentity, an HTTPS identity
 * service with authorize, registration, token and logout endpoints. The browser is the open()
 * method: it records each URL and, when follow_ is set, fetches it, follows the service's 302 back
 * to the manager's loopback listener and keeps the page returned. Managers come from settings()
 * and share one refresh-token file in a temporary folder and one in-memory key store, so a second
 * manager acts as a restarted program. init() deletes that file and resets the service's rules
 * before each test.
 */
#include "ui/cloud/AuthenticationManager.h"

#include <httplib.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/DesktopSecretKeyStore.h"
#include "platform/FileSecretKeyStore.h"
#include "platform/MemorySecretKeyStore.h"
#include "shared/prefs/FileUtils.h"
#include "shared/prefs/Paths.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SessionBusServer.h"
#include "tests/support/SilentSecretService.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/ui/app/QtTestMain.h"
#include "tests/ui/cloud/FakeCloudServer.h"
#include "tests/ui/cloud/TestCertificates.h"
#include "tests/ui/cloud/TestJwt.h"
#include "ui/cloud/HttpRequestManager.h"
#include "ui/cloud/JWTToken.h"
#include "ui/cloud/OAuth2Windows.h"

namespace {

// The endpoint paths below start with this realm, and authorizationUrls compares opened paths
// against it plus a suffix.
const QString kRealm = QStringLiteral("/realms/pelservices");
const std::string kTokenPath = "/realms/pelservices/protocol/openid-connect/token";
const std::string kAuthPath = "/realms/pelservices/protocol/openid-connect/auth";
const std::string kRegistrationPath = "/realms/pelservices/protocol/openid-connect/registrations";
const std::string kLogoutPath = "/realms/pelservices/protocol/openid-connect/logout";

// Parses a form body such as "grant_type=refresh_token&refresh_token=..." so token() can look up
// its fields.
QUrlQuery formOf(const std::string& body) {
    return QUrlQuery(QString::fromStdString(body));
}

// The identity service: hands out a code for any sign-in, and tokens for that code or for the
// refresh token it issued last.
class FakeIdentity {
public:
    FakeIdentity(const TestCertificates& certificates)
        : server(certificates.local.certificate, certificates.local.key) {
        // Acts as the sign-in page: answers 302 to the request's redirect_uri with code-1 and the
        // request's state. Registration uses the same handler, so either flow yields the same
        // code.
        const auto authorize = [this](const ReceivedRequest& request, httplib::Response& response) {
            const QUrlQuery query(QUrl(QString::fromStdString(request.target)).query());
            QUrl back(query.queryItemValue("redirect_uri", QUrl::FullyDecoded));
            back.setQuery("code=code-1&state=" + query.queryItemValue("state"));
            response.status = 302;
            response.set_header("Location", back.toString().toStdString());
        };
        server.setReply(kAuthPath, authorize);
        server.setReply(kRegistrationPath, authorize);
        server.setReply(kTokenPath, [this](const ReceivedRequest& request, httplib::Response& r) {
            token(request, r);
        });
        server.setText(kLogoutPath, 204, "");
    }

    // A set renewalAnswer answers every refresh grant first. Otherwise a grant needs the expected
    // client_id and either code-1 with a redirect_uri, or, while acceptRefresh holds, the refresh
    // token issued last. Each valid grant bumps grants and issues a fresh pair built from the
    // count; the second grant uses "user-2" and "refresh-2", and the previous refresh token stops
    // matching.
    void token(const ReceivedRequest& request, httplib::Response& response) {
        const QUrlQuery form = formOf(request.body);
        // Server threads answer requests while test code reads and sets these fields, so every
        // access takes this lock.
        std::lock_guard guard(mutex);
        const QString grant = form.queryItemValue("grant_type");
        const bool byCode = grant == "authorization_code" &&
                            form.queryItemValue("code") == "code-1" &&
                            form.hasQueryItem("redirect_uri");
        if (grant == "refresh_token" && renewalAnswer) {
            renewalAnswer(response);
            return;
        }
        const bool byRefresh = grant == "refresh_token" && acceptRefresh &&
                               form.queryItemValue("refresh_token").toStdString() == issuedRefresh;
        if (form.queryItemValue("client_id") != "pelauth" || (!byCode && !byRefresh)) {
            response.status = 400;
            response.set_content(R"({"error":"invalid_grant"})", "application/json");
            return;
        }
        ++grants;
        issuedAccess =
            makeJwt(accountClaims(secondsNow() + accessLifetime, "user-" + std::to_string(grants)));
        issuedRefresh =
            makeJwt(accountClaims(secondsNow() + 3600, "refresh-" + std::to_string(grants)));
        const nlohmann::json answer = {{"access_token", issuedAccess},
                                       {"refresh_token", issuedRefresh},
                                       {"token_type", "Bearer"},
                                       {"expires_in", accessLifetime}};
        response.set_content(answer.dump(), "application/json");
    }

    // Counts every token request, refused ones included.
    int tokenRequests() { return server.count(kTokenPath); }

    FakeCloudServer server;
    std::mutex mutex;
    std::string issuedAccess;
    std::string issuedRefresh;
    int grants = 0;
    // In seconds; used for both the token's expiry claim and expires_in.
    int64_t accessLifetime = 300;
    bool acceptRefresh = true;
    // When set, answers every refresh in place of the rules above.
    std::function<void(httplib::Response&)> renewalAnswer;
};

// A URL at which nothing listens any more.
std::string closedUrl() {
    // Listening on port 0 lets the system pick a free port, which is read and then released by
    // close.
    QTcpServer gone;
    gone.listen(QHostAddress::LocalHost, 0);
    const std::string url = "https://127.0.0.1:" + std::to_string(gone.serverPort());
    gone.close();
    return url;
}

}  // namespace

// Qt Test runs the private slots in order, calling initTestCase once and init before each test
// slot.
class AuthenticationManagerTest : public QObject {
    Q_OBJECT

private:
    // Shows the URL as a browser would: follows the service's redirect back to the listener,
    // later, from the event loop.
    void open(const QUrl& url) {
        opened_.push_back(url);
        // Unfollowed sign-ins and the password-reset page are only recorded; no request goes out,
        // so the manager never gets a code.
        if (!follow_ || url.path().endsWith("reset-credentials")) {
            return;
        }
        QNetworkRequest request(url);
        // Manual redirects keep the 302, so its Location, the loopback URL with the code, is
        // fetched as a separate second step.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = browser_.get(request);
        // Both steps finish from the event loop, so callers see pages_ grow only while they wait
        // with QTRY_* or qWait.
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            const QUrl back(reply->header(QNetworkRequest::LocationHeader).toUrl());
            QNetworkReply* page = browser_.get(QNetworkRequest(back));
            connect(page, &QNetworkReply::finished, this, [this, page] {
                page->deleteLater();
                pages_.push_back(QString::fromUtf8(page->readAll()));
            });
        });
    }

    // Port 0 lets the listener take any free port; a test passes a port to force one.
    OAuthFlowSettings settings(uint16_t port = 0) {
        OAuthFlowSettings s;
        s.identityBaseUrl = identity_->server.baseUrl();
        s.caFile = certificates_->caFile;
        s.listenPort = port;
        s.refreshTokenPath = tokenFile_;
        s.keys = keys_;
        s.openBrowser = [this](const QUrl& url) { open(url); };
        return s;
    }

    std::unique_ptr<AuthenticationManager> manager(uint16_t port = 0) {
        auto made = std::make_unique<AuthenticationManager>();
        made->init(settings(port));
        return made;
    }

    // QTRY_VERIFY spins the event loop, letting the two browser requests and the code exchange
    // finish.
    void signIn(AuthenticationManager& auth) {
        follow_ = true;
        auth.loginWithHints("ada@example.org", "");
        QTRY_VERIFY(auth.isAuthenticated());
    }

    TemporaryFolder folder_{"whirlen-auth"};
    // Made in initTestCase, once the folder exists, and kept for every test.
    std::unique_ptr<TestCertificates> certificates_;
    std::unique_ptr<FakeIdentity> identity_;
    ScopedEnvironment environment_;
    // Shared by every manager and by the test's own token reads; initTestCase gives it a fixed
    // key.
    std::shared_ptr<MemorySecretKeyStore> keys_ = std::make_shared<MemorySecretKeyStore>();
    std::string tokenFile_ = folder_.file("authr");
    QNetworkAccessManager browser_;
    bool follow_ = false;
    std::vector<QUrl> opened_;
    std::vector<QString> pages_;

private slots:
    void initTestCase() {
        certificates_ = std::make_unique<TestCertificates>(folder_.path().string());
        identity_ = std::make_unique<FakeIdentity>(*certificates_);
        // The sign-out goes through the program's request manager.
        environment_.set("WHIRLEN_CLOUD_IDENTITY_URL", identity_->server.baseUrl());
        environment_.set("WHIRLEN_CLOUD_CA_FILE", certificates_->caFile);
        keys_->setKey(SecretKeyStore::Key{4, 2});
        initializeGlobals();
    }

    // Grants and issued tokens carry over between tests; only the rules a test may change are
    // reset, under the lock the server threads use.
    void init() {
        follow_ = false;
        opened_.clear();
        pages_.clear();
        std::filesystem::remove(tokenFile_);
        std::lock_guard guard(identity_->mutex);
        identity_->acceptRefresh = true;
        identity_->accessLifetime = 300;
        identity_->renewalAnswer = nullptr;
    }

    // A refresh token in the file, as a previous run left it; its bytes.
    std::string storeSignIn(const std::string& refresh) {
        JWTToken token;
        token.setRawToken(refresh);
        // An empty string marks a failed save; callers check it with QVERIFY.
        if (!token.save(tokenFile_, *keys_)) {
            return {};
        }
        return readFileBytes(tokenFile_);
    }

    // A later start with that refresh token in the file signs in without the browser.
    bool nextStartSignsInSilently(const std::string& refresh) {
        {
            std::lock_guard guard(identity_->mutex);
            identity_->renewalAnswer = nullptr;
            identity_->acceptRefresh = true;
            // The service accepts exactly this refresh token, as if it had issued it last, and any
            // renewal override is dropped.
            identity_->issuedRefresh = refresh;
        }
        auto next = manager();
        next->login();
        // qWaitFor spins the event loop until sign-in or its timeout; an empty opened_ means no
        // browser was used.
        return QTest::qWaitFor([&] { return next->isAuthenticated(); }) && opened_.empty();
    }

    void authorizationUrls_data() {
        // Each row gives the manager call, the path after the realm, name=value pairs the opened
        // URL must carry, and names it must not. The reset row has no pairs, which also skips the
        // client_id and redirect_uri checks.
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("login hint only")
            << 0 << "/protocol/openid-connect/auth"
            << "login_hint=ada&scope=openid" << QStringList{"kc_idp_hint", "kc_action"};
        QTest::newRow("provider only")
            << 1 << "/protocol/openid-connect/auth"
            << "kc_idp_hint=google&scope=openid" << QStringList{"login_hint", "kc_action"};
        QTest::newRow("registration")
            << 2 << "/protocol/openid-connect/registrations"
            << "login_hint=ada&kc_idp_hint=microsoft&scope=email" << QStringList{"kc_action"};
        QTest::newRow("deletion") << 3 << "/protocol/openid-connect/auth"
                                  << "kc_action=delete_account&scope=openid"
                                  << QStringList{"login_hint", "kc_idp_hint"};
        QTest::newRow("password reset") << 4 << "/login-actions/reset-credentials"
                                        << "" << QStringList{"client_id"};
    }

    void authorizationUrls() {
        QFETCH(int, operation);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QFETCH(QStringList, absent);
        auto auth = manager();
        switch (operation) {
            case 0:
                auth->loginWithHints("ada", "");
                break;
            case 1:
                auth->loginWithHints("", "google");
                break;
            case 2:
                auth->registerAccount("ada", "microsoft");
                break;
            case 3:
                auth->deleteAccount();
                break;
            default:
                auth->resetPassword();
                break;
        }
        // Each call opens exactly one URL.
        QCOMPARE(opened_.size(), size_t{1});
        const QUrl url = opened_.front();
        QCOMPARE(url.path(), kRealm + path);
        const QUrlQuery query(url);
        // Splits e.g. "login_hint=ada&scope=openid" into login_hint=ada and scope=openid, each
        // compared to the decoded query value.
        for (const QString& pair : expected.split('&', Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split('=');
            QCOMPARE(query.queryItemValue(parts[0]), parts[1]);
        }
        if (!expected.isEmpty()) {
            QCOMPARE(query.queryItemValue("client_id"), QString("pelauth"));
            // The redirect goes to the plain-http loopback listener.
            QVERIFY(query.queryItemValue("redirect_uri").startsWith("http://127.0.0.1:"));
        }
        for (const QString& name : absent) {
            QVERIFY2(!query.hasQueryItem(name), qPrintable(name));
        }
    }

    void browserSignInSurvivesARestart() {
        auto auth = manager();
        QSignalSpy changes(auth.get(), &AuthenticationManager::isAuthenticatedChanged);
        signIn(*auth);
        // One change signal for the sign-in; the account name comes from the issued access token.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(auth->authAccount()->username(), QString("ada"));
        QCOMPARE(auth->authAccount()->countryISO(), QString());
        QTRY_COMPARE(pages_.size(), size_t{1});
        QVERIFY(pages_.front().contains("<span>Authenticated</span><br><span>Switch back to app."));
        QVERIFY(fileExists(tokenFile_));
        auth.reset();

        // With following off, a restart that opened the browser could not sign in; opened_ still
        // holds only the first sign-in's URL.
        follow_ = false;
        auto restarted = manager();
        QSignalSpy restored(restarted.get(), &AuthenticationManager::isAuthenticatedChanged);
        restarted->login();
        QTRY_VERIFY(restarted->isAuthenticated());
        QCOMPARE(restored.count(), 1);
        QVERIFY(opened_.size() == 1);
    }

    void deletionPageTextStaysForARegistration() {
        const int before = identity_->tokenRequests();
        auto auth = manager();
        // The deletion flow also ends in a code exchange, which signs the manager in.
        follow_ = true;
        auth->deleteAccount();
        QTRY_COMPARE(pages_.size(), size_t{1});
        QVERIFY(pages_[0].contains("<span>Account deleted</span><br><span>Switch back to app."));
        QTRY_VERIFY(auth->isAuthenticated());
        auth->registerAccount("", "");
        QTRY_COMPARE(pages_.size(), size_t{2});
        // The registration's success page still shows the deletion text.
        QVERIFY(pages_[1].contains("<span>Account deleted</span>"));
        // The registration's code is exchanged after its page is shown; the exchange reaches
        // the service here, not in a later test that counts what the service receives.
        QTRY_COMPARE(identity_->tokenRequests(), before + 2);
    }

    void silentSignInWithoutAUsableTokenDoesNothing_data() {
        // 0 no file, 1 a token expired 5 s ago, 2 a token valid for an hour that the service never
        // issued and so refuses.
        QTest::addColumn<int>("stored");
        QTest::newRow("missing") << 0;
        QTest::newRow("expired") << 1;
        QTest::newRow("rejected") << 2;
    }

    void silentSignInWithoutAUsableTokenDoesNothing() {
        QFETCH(int, stored);
        if (stored != 0) {
            JWTToken token;
            token.setRawToken(makeJwt(accountClaims(secondsNow() + (stored == 1 ? -5 : 3600))));
            QVERIFY(token.save(tokenFile_, *keys_));
        }
        const int before = identity_->tokenRequests();
        auto auth = manager();
        QSignalSpy changes(auth.get(), &AuthenticationManager::isAuthenticatedChanged);
        auth->login();
        if (stored == 2) {
            // Only the refused token reaches the service; the 200 ms wait then gives any further
            // request time to arrive before the count.
            QTRY_COMPARE(identity_->tokenRequests(), before + 1);
        }
        QTest::qWait(200);
        QCOMPARE(identity_->tokenRequests(), before + (stored == 2 ? 1 : 0));
        QCOMPARE(changes.count(), 0);
        QVERIFY(!auth->isAuthenticated());
        QVERIFY(opened_.empty());
    }

    void logoutSendsTheTokensAndSignsOutForGood() {
        auto auth = manager();
        QSignalSpy changes(auth.get(), &AuthenticationManager::isAuthenticatedChanged);
        signIn(*auth);
        std::string access;
        std::string refresh;
        {
            std::lock_guard guard(identity_->mutex);
            access = identity_->issuedAccess;
            refresh = identity_->issuedRefresh;
        }
        const int logouts = identity_->server.count(kLogoutPath);
        // The manager signs out at once (the second change), then posts the refresh token with the
        // access token as bearer.
        auth->logout();
        QTRY_VERIFY(!auth->isAuthenticated());
        QCOMPARE(changes.count(), 2);
        QTRY_COMPARE(identity_->server.count(kLogoutPath), logouts + 1);
        const ReceivedRequest sent = identity_->server.received().back();
        QCOMPARE(sent.body, "client_id=pelauth&refresh_token=" + refresh);
        QCOMPARE(sent.header("Authorization"), "Bearer " + access);
        QVERIFY(auth->authAccount()->username().isEmpty());

        const int tokens = identity_->tokenRequests();
        // Signed out for good: login() sends no token request and emits no change.
        auth->login();
        QTest::qWait(200);
        QCOMPARE(identity_->tokenRequests(), tokens);
        QCOMPARE(changes.count(), 2);
        // The stored sign-in is gone too.
        JWTToken stored;
        stored.load(tokenFile_, *keys_);
        QCOMPARE(stored.rawToken(), std::string());
    }

    void logoutWithTheServiceDownStillSignsOut() {
        // A port that nothing listens on any more.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
        const std::string url = "https://127.0.0.1:" + std::to_string(gone.serverPort());
        gone.close();
        // Both endpoints point at a closed port, so the logout request fails.
        HttpRequestManager requests(CloudEndpoints{url, url, certificates_->caFile});
        OAuthFlowSettings down = settings();
        down.requests = &requests;
        AuthenticationManager auth;
        auth.init(down);
        QSignalSpy changes(&auth, &AuthenticationManager::isAuthenticatedChanged);
        signIn(auth);
        auth.logout();
        QTRY_COMPARE(changes.count(), 2);
        QVERIFY(!auth.isAuthenticated());
        // The failed logout request still leaves the request manager; the sign-out does not wait
        // for it.
        QTRY_COMPARE(requests.pendingCount(), size_t{0});
        JWTToken stored;
        stored.load(tokenFile_, *keys_);
        QCOMPARE(stored.rawToken(), std::string());
    }

    void grantWhileSignedInReportsNoChange() {
        auto auth = manager();
        QSignalSpy changes(auth.get(), &AuthenticationManager::isAuthenticatedChanged);
        signIn(*auth);
        const std::string first = auth->token();
        // A login while signed in exchanges the refresh token for a new access token but emits no
        // second change.
        auth->login();
        QTRY_VERIFY(auth->token() != first);
        QCOMPARE(changes.count(), 1);
    }

    void listensOnLoopbackOnly() {
        OAuth2Windows flow(settings());
        QVERIFY(flow.isListening());
        const QUrl redirect(flow.redirectUri());
        QCOMPARE(redirect.host(), QString("127.0.0.1"));
        std::ifstream table("/proc/net/tcp");
        std::stringstream text;
        text << table.rdbuf();
        char local[32];
        std::snprintf(local, sizeof(local), "0100007F:%04X",
                      static_cast<unsigned>(redirect.port()));
        char any[32];
        std::snprintf(any, sizeof(any), "00000000:%04X", static_cast<unsigned>(redirect.port()));
        // The redirect port must be bound to loopback and not to the any-address.
        QVERIFY(text.str().find(local) != std::string::npos);
        QVERIFY(text.str().find(any) == std::string::npos);
    }

    void takenPortOpensNoBrowser() {
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        // The requested port is already held, so the listener cannot bind it.
        auto auth = manager(squatter.serverPort());
        auth->loginWithHints("ada", "");
        auth->registerAccount("", "");
        // Neither sign-in nor registration opens a browser while the port is held.
        QVERIFY(opened_.empty());
    }

    // The port's holder may go away: the next sign-in listens again and starts.
    void aSignInStartsOnceThePortIsFreed() {
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        const uint16_t port = squatter.serverPort();
        auto auth = manager(port);
        // The configured port is still reported though it could not be bound.
        QCOMPARE(auth->signInPort(), port);
        QVERIFY(!auth->canStartSignIn());
        QVERIFY(opened_.empty());

        squatter.close();
        // Once the port is free, the manager can listen on it again.
        QVERIFY(auth->canStartSignIn());
        auth->loginWithHints("ada", "");
        QCOMPARE(opened_.size(), size_t{1});
        const QUrlQuery query(opened_[0]);
        const QUrl back{query.queryItemValue("redirect_uri", QUrl::FullyDecoded)};
        // The new listener uses the configured port, not a free one.
        QCOMPARE(back.port(), int{port});
    }

    // The desktop's Secret Service owns its name but never answers. The event loop (and so
    // the window) keeps turning from the start through the sign-in, whose refresh token is
    // sealed with the key file.
    void aSilentSecretServiceNeverStopsTheEventLoop() {
        SessionBusServer bus;
        if (!bus.running()) {
            // Needs a private session bus; without dbus-daemon the test is skipped.
            QSKIP("no dbus-daemon");
        }
        SilentSecretService silent(bus.address());
        QVERIFY(silent.owned());
        const std::string keyFile = folder_.file("authk");
        std::filesystem::remove(keyFile);
        OAuthFlowSettings flowSettings = settings();
        // Long enough that no loaded machine stalls the loop as long, and a loop that waits
        // for the service stalls at least that long.
        constexpr qint64 kServiceWaitMs = 2000;
        flowSettings.keys = std::make_shared<DesktopSecretKeyStore>(
            keyFile, std::chrono::milliseconds(kServiceWaitMs));
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticks;
        ticks.setInterval(10);
        // Ticks every 10 ms and keeps the longest gap between them; any call that blocks this
        // thread shows up as a gap.
        connect(&ticks, &QTimer::timeout, this,
                [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        sinceTick.start();
        ticks.start();

        AuthenticationManager auth;
        auth.init(std::move(flowSettings));
        // The user takes longer in the browser than the service is given to answer.
        QTest::qWait(kServiceWaitMs + 300);
        signIn(auth);
        ticks.stop();

        QVERIFY2(longestGap < kServiceWaitMs, QByteArray::number(longestGap).constData());
        QVERIFY(silent.calls() > 0);
        // A FileSecretKeyStore on the key file reads the token back, so it was sealed with that
        // file's key.
        FileSecretKeyStore file(keyFile);
        JWTToken stored;
        stored.load(tokenFile_, file);
        QVERIFY(!stored.rawToken().empty());
    }

    void expiringAccessTokenIsRenewedBeforeARequest() {
        {
            std::lock_guard guard(identity_->mutex);
            // A 10 s lifetime makes the signed-in access token one that tokenForRequest renews.
            identity_->accessLifetime = 10;
        }
        auto auth = manager();
        signIn(*auth);
        const std::string old = auth->token();
        const int before = identity_->tokenRequests();
        std::string fresh;
        // join blocks the test thread, so the renewal finishes on the worker without this thread's
        // event loop.
        std::thread worker([&] { fresh = auth->tokenForRequest(); });
        worker.join();
        QCOMPARE(identity_->tokenRequests(), before + 1);
        QVERIFY(fresh != old && !fresh.empty());
        QCOMPARE(auth->token(), fresh);
        std::string issued;
        {
            std::lock_guard guard(identity_->mutex);
            issued = identity_->issuedRefresh;
        }
        // The renewed refresh token is kept for the next start.
        QTRY_VERIFY([&] {
            JWTToken stored;
            stored.load(tokenFile_, *keys_);
            return stored.rawToken() == issued;
        }());
        QVERIFY(auth->isAuthenticated());
    }

    // Negative statuses: -1 nothing listens, -2 no answer before the renewal's time-out. The
    // body "ACCESS_ONLY" stands for a renewal that brings a new access token only.
    void renewalEndsTheSignInOnlyWhenRefused_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("signsOut");
        // Only 400 invalid_grant and 401 end the sign-in; server errors, lost connections,
        // time-outs, bad bodies and a 400 without an OAuth error keep it.
        QTest::newRow("503") << 503 << "Service Unavailable" << false;
        QTest::newRow("500") << 500 << R"({"error":"server_error"})" << false;
        QTest::newRow("refused connection") << -1 << "" << false;
        QTest::newRow("time-out") << -2 << "" << false;
        QTest::newRow("malformed JSON") << 200 << R"({"access_token":)" << false;
        QTest::newRow("no refresh_token") << 200 << "ACCESS_ONLY" << false;
        QTest::newRow("400 without an OAuth error") << 400 << "<html>Bad Request</html>" << false;
        QTest::newRow("400 invalid_grant") << 400 << R"({"error":"invalid_grant"})" << true;
        QTest::newRow("401") << 401 << R"({"error":"invalid_client"})" << true;
    }

    void renewalEndsTheSignInOnlyWhenRefused() {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(bool, signsOut);
        const bool accessOnly = body == "ACCESS_ONLY";
        const std::string renewed = makeJwt(accountClaims(secondsNow() + 3600, "renewed"));
        const std::string answer =
            accessOnly ? nlohmann::json{{"access_token", renewed}, {"token_type", "Bearer"}}.dump()
                       : body.toStdString();
        {
            std::lock_guard guard(identity_->mutex);
            // For -2 the answer comes after 1 s, past the 300 ms renewal timeout; negative
            // statuses send 200. The sleep runs inside token(), with the service's lock held.
            identity_->renewalAnswer = [status, answer](httplib::Response& response) {
                if (status == -2) {
                    std::this_thread::sleep_for(std::chrono::seconds(1));
                }
                response.status = status > 0 ? status : 200;
                response.set_content(answer, "application/json");
            };
        }
        const std::string stored = makeJwt(accountClaims(secondsNow() + 3600, "refresh-stored"));
        // The file's bytes, which no failed renewal may change.
        const std::string file = storeSignIn(stored);
        QVERIFY(!file.empty());
        OAuthFlowSettings signIn = settings();
        signIn.renewalTimeout = std::chrono::milliseconds(300);
        if (status == -1) {
            // Nothing listens at the identity URL, so no request reaches the service.
            signIn.identityBaseUrl = closedUrl();
        }
        AuthenticationManager auth;
        auth.init(signIn);
        const std::string expiring = makeJwt(accountClaims(secondsNow() + 10));
        // An access token 10 s from expiry, so the next tokenForRequest tries a renewal.
        auth.setToken(expiring);
        QVERIFY(auth.isAuthenticated());
        QSignalSpy changes(&auth, &AuthenticationManager::isAuthenticatedChanged);
        const int before = identity_->tokenRequests();

        const std::string token = auth.tokenForRequest();
        if (signsOut) {
            // A refused renewal returns no token, signs out once, and clears both the account and
            // the stored token.
            QCOMPARE(token, std::string());
            QTRY_COMPARE(changes.count(), 1);
            QVERIFY(!auth.isAuthenticated());
            QVERIFY(auth.authAccount()->username().isEmpty());
            JWTToken left;
            left.load(tokenFile_, *keys_);
            QCOMPARE(left.rawToken(), std::string());
            return;
        }
        // The request goes on with the token at hand, or the renewed one.
        QCOMPARE(token, accessOnly ? renewed : expiring);
        QTest::qWait(100);
        QVERIFY(auth.isAuthenticated());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(auth.authAccount()->username(), QString("ada"));
        QCOMPARE(readFileBytes(tokenFile_), file);
        if (!accessOnly) {
            // The next request tries again.
            QCOMPARE(auth.tokenForRequest(), expiring);
            // With nothing listening no request reaches the service, so the count is checked only
            // when one answers.
            if (status != -1) {
                QCOMPARE(identity_->tokenRequests(), before + 2);
            }
            QCOMPARE(readFileBytes(tokenFile_), file);
        }
        // The kept refresh token still signs a restart in silently.
        QVERIFY(nextStartSignsInSilently(stored));
    }

    // The start-up renewal too keeps the stored refresh token when the service sends none.
    void silentSignInWithoutANewRefreshTokenKeepsTheStoredOne() {
        const std::string stored = makeJwt(accountClaims(secondsNow() + 3600, "refresh-stored"));
        const std::string file = storeSignIn(stored);
        const std::string access = makeJwt(accountClaims(secondsNow() + 3600, "user-9"));
        {
            std::lock_guard guard(identity_->mutex);
            // The renewal answer has an access token but no refresh token.
            identity_->renewalAnswer = [access](httplib::Response& response) {
                response.set_content(
                    nlohmann::json{{"access_token", access}, {"token_type", "Bearer"}}.dump(),
                    "application/json");
            };
        }
        auto auth = manager();
        auth->login();
        QTRY_VERIFY(auth->isAuthenticated());
        QCOMPARE(auth->token(), access);
        // The stored file is unchanged, not overwritten with an empty token.
        QCOMPARE(readFileBytes(tokenFile_), file);
        QVERIFY(nextStartSignsInSilently(stored));
    }

    // Whatever stands where the sign-in is kept, the start neither blocks nor signs in.
    void unusableTokenFileLeavesTheStartSignedOut_data() {
        // A FIFO, which blocks a plain open for reading until a writer appears, a 2 MB file and an
        // empty one.
        QTest::addColumn<int>("kind");
        QTest::newRow("FIFO") << 0;
        QTest::newRow("2 MB") << 1;
        QTest::newRow("0 bytes") << 2;
    }

    void unusableTokenFileLeavesTheStartSignedOut() {
        QFETCH(int, kind);
        if (kind == 0) {
            QCOMPARE(::mkfifo(tokenFile_.c_str(), 0600), 0);
        } else {
            writeFileBytes(tokenFile_, std::string(kind == 1 ? 2 * 1024 * 1024 : 0, 'a'));
        }
        const int before = identity_->tokenRequests();
        auto auth = manager();
        QSignalSpy changes(auth.get(), &AuthenticationManager::isAuthenticatedChanged);
        auth->login();
        QTest::qWait(200);
        QVERIFY(!auth->isAuthenticated());
        QCOMPARE(changes.count(), 0);
        // No request reaches the service and no browser opens.
        QCOMPARE(identity_->tokenRequests(), before);
        QVERIFY(opened_.empty());
    }

    void forwardersWithoutAFlowDoNothing() {
        // Without init there is no flow; each call returns without opening a URL or signing in.
        AuthenticationManager auth;
        auth.login();
        auth.loginWithHints("a", "b");
        auth.registerAccount("a", "b");
        auth.deleteAccount();
        auth.logout();
        auth.resetPassword();
        QVERIFY(opened_.empty());
        QVERIFY(!auth.isAuthenticated());
    }
};

WHIRLEN_QT_TEST_MAIN(AuthenticationManagerTest)

#include "AuthenticationManagerTest.moc"
