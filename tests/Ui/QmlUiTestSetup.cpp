#include "tests/Ui/QmlUiTestSetup.h"

#include <QDir>
#include <QList>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QTest>

#include <cstdio>

#include "tests/Ui/KeyListFixture.h"
#include "tests/Ui/WindowFixture.h"
#include "ui/app/ApplicationFont.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/LocalizationManager.h"
#include "ui/app/QmlTypeRegistration.h"

QmlUiTestSetup::QmlUiTestSetup(KeyListFixture& keyList, WindowFixture& window)
    : keyList_(keyList), window_(window) {}

bool QmlUiTestSetup::warned() const {
    return warned_;
}

void QmlUiTestSetup::expose(const QString& name, QObject* fixture) {
    exposed_.append({name, fixture});
}

void QmlUiTestSetup::applicationAvailable() {
    QDir().mkpath(QStringLiteral(WHIRLEN_SCREENSHOTS_DIR));
    applyApplicationFont(":/Ui/Assets/Fonts/Poppins-Bold.ttf",
                         ":/Ui/Assets/Fonts/Poppins-Regular.ttf");
    registerQmlTypes();
    // Every document would start from whatever files were left: the run fails.
    if (!WindowFixture::writeFactoryPreferences()) {
        warned_ = true;
    }
}

void QmlUiTestSetup::qmlEngineAvailable(QQmlEngine* engine) {
    engine->rootContext()->setContextProperty("keyList", &keyList_);
    engine->rootContext()->setContextProperty("windowFixture", &window_);
    window_.setEngine(engine);
    for (const auto& [name, fixture] : exposed_) {
        engine->rootContext()->setContextProperty(name, fixture);
    }
    // Where the screens test saves its pictures.
    engine->rootContext()->setContextProperty("screenshotsFolder",
                                              QStringLiteral(WHIRLEN_SCREENSHOTS_DIR));
    addImageProviders(*engine);
    ApplicationManager::instance().localizationManager()->setEngine(engine);
    ApplicationManager::instance().start();
    // The documents start from a window whose start has run, placeholders and all.
    if (!QTest::qWaitFor([] { return ApplicationManager::instance().started(); }, 60000)) {
        std::fprintf(stderr, "The program's start did not run to its end\n");
        warned_ = true;
    }
    // The language is the process's, not the engine's: each document starts in English
    // whatever the one before it left.
    ApplicationManager::instance().localizationManager()->setLanguage(0);
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            std::fprintf(stderr, "QML warning: %s\n", qPrintable(warning.toString()));
        }
        warned_ = true;
    });
}

void QmlUiTestSetup::cleanupTestCase() {
    ApplicationManager::instance().stop();
}
