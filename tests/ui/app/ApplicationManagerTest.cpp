// The configuration program's shell around its managers: uptime on a clock that never
// steps, what start() sets up, and the application font's fallback.

#include <QFont>
#include <QGuiApplication>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "shared/prefs/ApplicationSettings.h"
#include "shared/prefs/Paths.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/ui/app/QtTestMain.h"
#include "ui/app/ApplicationFont.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/DevicesManager.h"
#include "ui/app/LocalizationManager.h"
#include "ui/cloud/CloudEndpoints.h"
#include "ui/cloud/HttpRequestManager.h"

// Tests ApplicationManager's cloud setup, uptime, start() and the application font helper. Each
// slot builds its own manager. initTestCase runs first, so it builds the process's first manager,
// and the settings file is written before that. The uptime slot gives the manager a lambda over a
// local time point, so the test moves the clock by changing that variable. The language and the
// application font are shared by later code in the process, so the slots that change them set them
// back.
class ApplicationManagerTest : public QObject {
    Q_OBJECT

private slots:
    // The first manager of the process takes the cloud services: they follow the cloud
    // environment of the settings file, read before they are taken.
    void initTestCase() {
        initializeGlobals();
        std::filesystem::create_directories(settingsDirectory());
        std::ofstream(settingsDirectory() + "/ApplicationSettings.ini")
            << "[ApplicationSettings]\nCloudEnv=LOCAL\n";
        // Cleared so the identity URL compared below can come only from CloudEnv in the file, not
        // from an override in the environment.
        ScopedEnvironment environment;
        environment.unset("WHIRLEN_CLOUD_IDENTITY_URL");
        ApplicationManager manager;
        // CloudEnv=LOCAL reads back as 2, and the shared request manager's identity URL must be
        // the one CloudEndpoints gives for 2.
        QCOMPARE(manager.settings().cloudEnv(), 2);
        QCOMPARE(HttpRequestManager::instance().identityBaseUrl(),
                 CloudEndpoints::identityBaseUrlFor(2));
    }

    void uptimeCountsWholeSecondsOfTheInjectedClock() {
        auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(5);
        // The lambda captures now by reference, so each += below moves the manager's clock without
        // any real wait.
        ApplicationManager manager([&now] { return now; });
        QCOMPARE(manager.uptime(), int64_t{0});
        now += std::chrono::milliseconds(6999);
        // 6999 ms gives 6, not 7, because uptime drops the fraction of a second.
        QCOMPARE(manager.uptime(), int64_t{6});
        now += std::chrono::hours(1);
        // 6.999 s plus one hour is 3606.999 s, which truncates to 3606.
        QCOMPARE(manager.uptime(), int64_t{3606});
    }

    void startPublishesThePlaceholdersAndAppliesTheSavedLanguage() {
        ApplicationManager manager;
        manager.settings().setLanguage(9);
        QVERIFY(manager.devicesManager()->configurationDevices().empty());

        manager.start();
        // start() need not be done when it returns. QTRY polls started() while processing events,
        // for at most 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(manager.started(), 20000);

        // There are no configuration devices before start() and two after it.
        QCOMPARE(manager.devicesManager()->configurationDevices().size(), size_t{2});
        QCOMPARE(manager.localizationManager()->currentLanguage(), 9);
        manager.stop();
        // Set back to 0 so code that runs later in the process does not see language 9.
        manager.settings().setLanguage(0);
    }

    void aRegularFontThatDoesNotLoadKeepsTheDefaultFont() {
        const QFont before = QGuiApplication::font();
        // Neither resource path exists, so loading fails, the call returns false and the font must
        // stay as it was.
        QVERIFY(!applyApplicationFont(":/missing/Bold.ttf", ":/missing/Regular.ttf"));
        QCOMPARE(QGuiApplication::font(), before);
    }

    void aLoadedRegularFontBecomesTheApplicationFontAtSevenPoints() {
        const char* regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (!std::filesystem::exists(regular)) {
            QSKIP("no DejaVu font on this machine");
        }
        const QFont before = QGuiApplication::font();
        // The bold path is missing, yet the call succeeds, so only the regular font decides the
        // result.
        QVERIFY(applyApplicationFont(":/missing/Bold.ttf", regular));
        QCOMPARE(QGuiApplication::font().family(), QString("DejaVu Sans"));
        QCOMPARE(QGuiApplication::font().pointSize(), 7);
        // The application font is global to the process, so it is restored for whatever runs next.
        QGuiApplication::setFont(before);
    }
};

WHIRLEN_QT_TEST_MAIN(ApplicationManagerTest)
#include "ApplicationManagerTest.moc"
