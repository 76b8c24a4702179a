// The window's start on preference files that take long to read: it shows its first screen
// at once, holds what the user asks of the preferences meanwhile, and shows their bindings
// once they are read.

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <memory>

#include "shared/prefs/ApplicationSettings.h"
#include "shared/prefs/Paths.h"
#include "tests/support/HeldFile.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestFiles.h"
#include "tests/support/XvfbServer.h"
#include "tests/ui/app/QtTestMain.h"
#include "ui/app/ApplicationController.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/ButtonController.h"
#include "ui/app/DeviceController.h"
#include "ui/app/LocalizationManager.h"
#include "ui/app/ProfileController.h"
#include "ui/app/QmlTypeRegistration.h"

namespace {

// The Lite's default profile with Ctrl+A on its first button, which the factory file does not
// bind; the Max's placeholder is the one selected unless the user chooses.
constexpr const char* kPreferences = R"({"MajorVersion": 1, "MinorVersion": 1,
  "ProfilesPreferences": [{"DeviceType": "whirlen", "DeviceModel": "whirlenlite", "Name": "default",
    "Comment": "", "Settings": {},
    "Actions": [{"MouseButton": "DeviceButton_1", "ActionType": "keypress", "KeyCode": "KEY_A",
      "UseCtrl": true, "StartDelay": 0, "Repeat": -1,
      "Profile": "Profile##whirlen#whirlenlite#default"}]}]})";

}  // namespace

class StartupLoadTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void aConfigurationAskedForWhileThePreferencesAreReadShowsTheirBindings() {
        ApplicationManager& manager = ApplicationManager::instance();
        manager.settings().setSoftwareCheckForUpdatesPermission(false);
        std::filesystem::create_directories(settingsDirectory());
        QVERIFY(writeFileBytes(profileBindFilePath(), R"({"ProfileBind":[]})"));
        HeldFile preferences(defaultPreferencesFilePath(), kPreferences);
        QVERIFY(preferences.made());
        QQmlApplicationEngine engine;
        manager.localizationManager()->setEngine(&engine);
        registerQmlTypes();
        addImageProviders(engine);
        engine.load(QUrl(QStringLiteral("qrc:/Ui/main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window != nullptr);
        int frames = 0;
        connect(window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
        manager.start();

        // The connect screen is drawn while the file is still unread.
        QTRY_VERIFY_WITH_TIMEOUT(frames > 0, 60000);
        auto* controller = window->property("appController").value<ApplicationController*>();
        QVERIFY(controller != nullptr);
        QVERIFY(!controller->started());
        QObject* connectScreen = window->findChild<QObject*>(QStringLiteral("connectScreen"));
        QVERIFY(connectScreen != nullptr);
        QVERIFY(QMetaObject::invokeMethod(window, "createConfigurationAction",
                                          Q_ARG(QVariant, DeviceController::MultimediaLite)));
        QVERIFY(connectScreen->property("visible").toBool());
        QVERIFY(controller->selectedDeviceController() == nullptr);

        QVERIFY(preferences.release());
        QTRY_VERIFY_WITH_TIMEOUT(controller->started(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!connectScreen->property("visible").toBool(), 60000);
        const DeviceController* lite = controller->selectedDeviceController();
        QVERIFY(lite != nullptr);
        QCOMPARE(lite->modelType(), static_cast<int>(DeviceController::MultimediaLite));
        QTRY_VERIFY_WITH_TIMEOUT(lite->selectedProfileController() != nullptr &&
                                     lite->selectedProfileController()->button(0) != nullptr,
                                 60000);
        const ButtonController* first = lite->selectedProfileController()->button(0);
        QCOMPARE(first->getPressKey(), static_cast<int>('A'));
        QVERIFY(first->getModifierStatus(ButtonController::ModifierType_Control));
        manager.stop();
    }
};

// On a private X server, as the program's window is shown on the user's.
int main(int argc, char** argv) {
    QtTestSession session;
    XvfbServer server("1280x800x24");
    if (!server.running()) {
        return 1;
    }
    ScopedEnvironment environment;
    environment.set("DISPLAY", server.display());
    environment.set("QT_QPA_PLATFORM", "xcb");
    // No session bus: the start's sign-in finds no secret store rather than starting a bus.
    environment.set(
        "DBUS_SESSION_BUS_ADDRESS",
        "unix:path=" + qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString() + "/no-bus");
    QGuiApplication application(argc, argv);
    StartupLoadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartupLoadTest.moc"
