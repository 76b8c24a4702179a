// The view models as the QML documents see them: their meta-objects against the names,
// types and notify signals the documents bind to, their lists and enums from QML, objects
// handed to QML that outlive a garbage collection, and bindings that hold the selection while
// the device list is cleared.

#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QTest>

#include <memory>

#include "tests/ui/app/AppSession.h"
#include "tests/ui/app/QmlWarnings.h"
#include "tests/ui/app/QtTestMain.h"
#include "ui/app/QmlTypeRegistration.h"
#include "ui/app/SoftwareUpdateController.h"

// Checks that the application's view models expose what the QML side binds to, both from C++ and
// through a small embedded QML document. A helper flattens a meta-object's own properties, signals
// and invokables into strings, and a data-driven test compares them per class against the names,
// types and notify signals the documents use. Before each test function, init builds a fresh
// AppSession, a QQmlEngine that has the session's ApplicationController as the context property
// "app", and an object created from the document whose properties are bindings over that
// controller. The other tests read those bindings after driving the controller, call the
// document's functions around garbage collections, and clear the device list while the bindings
// are live. cleanup destroys the bindings, the engine and the session in that order, so nothing
// outlives the controller it reads.
Q_DECLARE_METATYPE(const QMetaObject*)

namespace {

// Each property as "name type notify", each signal and invokable as "S name(types)" or
// "M name(types)", in meta-object order; only the class's own members.
QStringList members(const QMetaObject& meta) {
    // All properties come before any signal or method, because the two loops are separate, so the
    // expected lists keep that order whatever the header's order is; for example a writable int
    // property selectedTab notified by selectedTabUpdated gives "selectedTab int
    // selectedTabUpdated rw".
    QStringList result;
    // Starting at propertyOffset skips inherited properties such as QObject's objectName, so a row
    // lists only what the class itself declares.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // A property with no notify signal gives an empty third field and leaves a trailing space,
        // which is why AuthController's row expects "signInPort int ".
        result.append(QString("%1 %2 %3%4")
                          .arg(property.name(), property.typeName(),
                               QString(property.notifySignal().name()),
                               property.isWritable() ? " rw" : ""));
    }
    // Starting at methodOffset skips QObject's own signals and invokables; slots and constructors
    // match neither branch and are left out, so only signals and invokable methods are compared.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal) {
            // methodSignature gives the normalized types without parameter names, as in
            // "preferencesNotSaved(QString,int,QString)".
            result.append("S " + QString(method.methodSignature()));
        } else if (method.methodType() == QMetaMethod::Method) {
            result.append("M " + QString(method.methodSignature()));
        }
    }
    return result;
}

// Each property re-evaluates when a notify signal of something it reads fires, so the tests see
// the controller's changes through these values. The ternaries give fixed fallbacks ("none", null,
// -1) when nothing is selected, so reads through an empty selection never touch a null object. The
// enums list reads values through the registered QML type names, which needs the registration done
// in initTestCase. touchMacro and touchGlobalButton hand objects returned by invokables to
// JavaScript and read one property of each.
const char* kBindings = R"(
import QtQuick
import WhirlenUI 1.0
QtObject {
    property var selected: app.selectedDeviceController
    property int selectedModel: app.selectedProductModel
    property int selectedIndex: app.selectedProductIndex
    property string boundKey: selected ? selected.selectedProfileKey : "none"
    property bool services: app.authController !== null && app.configSyncController !== null
                            && app.alertsController !== null
    property int shown: app.listDeviceControllers.length
    property int firstModel: shown > 0 ? app.listDeviceControllers[0].modelType : -1
    property var profile: selected ? selected.selectedProfileController : null
    property int mainButtons: profile ? profile.listMainButtons.length : -1
    property int dialButtons: profile ? profile.listDialButtons.length : -1
    property int jogButtons: profile ? profile.listJogWheelButtons.length : -1
    property var enums: [DeviceController.MultimediaLite, MacroGroupActionController.MacroAction_TypeText,
                         ApplicationController.NameAlreadyExists,
                         ApplicationController.ProgramPathAlreadyExists,
                         ButtonController.Button_DialLeft]
    function touchMacro(name) { return app.getMacroController(name).name }
    function touchGlobalButton(control) {
        return profile.getActionDefaultProfileSetting(control).buttonType
    }
}
)";

}  // namespace

class ViewModelQmlTest : public QObject {
    Q_OBJECT

private:
    // Declared in the order session, engine, bindings so that even without cleanup the members are
    // destroyed bindings first, then engine, then session.
    std::unique_ptr<AppSession> session;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> bindings;

private slots:
    // Runs once before any test function, so the document's WhirlenUI import and enum names
    // resolve when init compiles it.
    void initTestCase() { registerQmlTypes(); }

    // Runs before every test function, so each test starts from a new session, engine and bindings
    // object.
    void init() {
        session = std::make_unique<AppSession>();
        QVERIFY(session->start());
        // QTRY_VERIFY keeps processing events until a device with a selected profile appears or
        // the default timeout runs out; the bindings and the tests rely on both being present.
        QTRY_VERIFY(session->controller().selectedDeviceController() != nullptr &&
                    session->controller().selectedDeviceController()->selectedProfileController());
        engine = std::make_unique<QQmlEngine>();
        // Installed before the component is created, so warnings raised by the first evaluation of
        // the bindings are covered too.
        failOnQmlWarnings(*engine);
        // Set before create, so "app" already resolves when the bindings are first evaluated.
        engine->rootContext()->setContextProperty("app", &session->controller());
        QQmlComponent component(engine.get());
        // The URL only names the in-memory document for error messages and relative lookups;
        // nothing is loaded from it.
        component.setData(kBindings, QUrl("qrc:/bindings.qml"));
        // create returns null when compiling or creating fails, and errorString then says why; the
        // created object belongs to the caller, here the unique_ptr.
        bindings.reset(component.create());
        QVERIFY2(bindings, qPrintable(component.errorString()));
    }

    void cleanup() {
        // The bindings object goes before its engine, and the engine before the session whose
        // controller its context property and bindings point at.
        bindings.reset();
        engine.reset();
        session.reset();
    }

    void listsAndEnumsAsQmlSeesThem() {
        QVERIFY(bindings->property("services").toBool());
        // The session starts with two devices; the first has model type 1 and is the selected one,
        // at index 0.
        QCOMPARE(bindings->property("shown").toInt(), 2);
        QCOMPARE(bindings->property("firstModel").toInt(), 1);
        QCOMPARE(bindings->property("selectedModel").toInt(), 1);
        QCOMPARE(bindings->property("selectedIndex").toInt(), 0);
        // The selected device's key, read through the chain selected → selectedProfileKey.
        QCOMPARE(bindings->property("boundKey").toString(),
                 QString("Profile##whirlen#whirlenmax#default"));
        // Button counts of the selected profile: 15 main, 2 dial and 43 jog-wheel buttons.
        QCOMPARE(bindings->property("mainButtons").toInt(), 15);
        QCOMPARE(bindings->property("dialButtons").toInt(), 2);
        QCOMPARE(bindings->property("jogButtons").toInt(), 43);
        // The JavaScript array arrives as a QVariantList of ints, compared element by element with
        // the C++ list.
        QCOMPARE(bindings->property("enums").toList(), (QVariantList{2, 2, 1, 2, 15}));

        // Selecting the device of type 2 changes selected, then profile, then listMainButtons;
        // QTRY_COMPARE waits until that chain of notify signals has re-evaluated mainButtons to 5.
        session->controller().setSelectedProductByType(2);
        QTRY_COMPARE(bindings->property("mainButtons").toInt(), 5);
        // The newly selected device is second in the list.
        QCOMPARE(bindings->property("selectedIndex").toInt(), 1);
    }

    // Objects returned to QML by an invokable can come under JavaScript ownership and be deleted
    // by the garbage collector; this checks that the macro and global-button controllers survive
    // repeated collections.
    void objectsHandedToQmlOutliveAGarbageCollection() {
        session->controller().addMacro("M");
        // The macro may appear only after events are processed, hence polling before taking the
        // pointer.
        QTRY_VERIFY(session->controller().getMacroController("M") != nullptr);
        // QPointer turns null if its object is deleted, which is how the test detects a collection
        // that freed it.
        QPointer<MacroController> macro = session->controller().getMacroController("M");
        QPointer<ButtonController> global = session->controller()
                                                .selectedDeviceController()
                                                ->selectedProfileController()
                                                ->getActionDefaultProfileSetting(0);
        QVERIFY(global);

        // Three rounds hand the same objects to QML again after a collection has run, so new
        // references are made to objects whose earlier references were collected.
        for (int round = 0; round < 3; ++round) {
            QVariant name;
            QVariant control;
            // The document's functions take and return QVariant, so the arguments and return
            // values go through QVariant.
            QMetaObject::invokeMethod(bindings.get(), "touchMacro", Q_RETURN_ARG(QVariant, name),
                                      Q_ARG(QVariant, "M"));
            QMetaObject::invokeMethod(bindings.get(), "touchGlobalButton",
                                      Q_RETURN_ARG(QVariant, control), Q_ARG(QVariant, 0));
            // If touchMacro fails, name stays an invalid QVariant and toString gives an empty
            // string, so this comparison fails.
            QCOMPARE(name.toString(), QString("M"));
            // The global setting of control 0 has buttonType 0.
            QCOMPARE(control.toInt(), 0);
            engine->collectGarbage();
            // Delivers any deferred deletions queued so far, so an object deleted in this round is
            // already gone when the QPointers are checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(macro);
        QVERIFY(global);
        // The controller must still return the very object taken before the rounds, not a rebuilt
        // one.
        QCOMPARE(session->controller().getMacroController("M"), macro.data());
    }

    void clearingTheDeviceListWhileBindingsHoldTheSelection() {
        // Guarded, so the check below can tell whether the device controller was deleted.
        QPointer<DeviceController> selected = session->controller().selectedDeviceController();
        // Goes through the list property as QML would; canClear is false unless the property
        // provides a clear function.
        QQmlListReference list(&session->controller(), "listDeviceControllers");
        QVERIFY(list.canClear());

        list.clear();
        // The cleared controllers are deleted through deferred deletion, so the queued events must
        // be delivered before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(selected.isNull());
        // Once the selection is gone, each binding falls back to its default: no devices, model 0,
        // index -1 and the "none" key from the ternary.
        QCOMPARE(bindings->property("shown").toInt(), 0);
        QCOMPARE(bindings->property("selectedModel").toInt(), 0);
        QCOMPARE(bindings->property("selectedIndex").toInt(), -1);
        QCOMPARE(bindings->property("boundKey").toString(), QString("none"));
    }

    // One row per view-model class; the expected list is the exact output of members, so a
    // renamed, retyped, reordered, added or removed member, or a changed notify signal, fails that
    // row.
    void metaObjectsCarryTheNamesTheDocumentsUse_data() {
        // A column of meta-object pointers needs the metatype declared at the top of the file.
        QTest::addColumn<const QMetaObject*>("meta");
        QTest::addColumn<QStringList>("expected");

        // selectedDeviceController, selectedProductModel and selectedProductIndex share
        // selectedProductUpdated, so one emission re-evaluates all three bindings in the document.
        QTest::newRow("ApplicationController")
            << &ApplicationController::staticMetaObject
            << QStringList{
                   "listDeviceControllers QQmlListProperty<DeviceController> "
                   "listDeviceControllersUpdated",
                   "selectedDeviceController DeviceController* selectedProductUpdated rw",
                   "alertsController AlertsController* alertsControllerUpdated",
                   "listMacroNames QStringList listMacroControllersUpdated",
                   "listMacroNameIndex int listMacroNameIndexUpdated rw",
                   "selectedProductModel int selectedProductUpdated",
                   "selectedProductIndex int selectedProductUpdated",
                   "appContextList QStringList prefsUpdated",
                   "selectedAppContext QString selectedAppContextUpdated rw",
                   "indexSelectedAppContext int selectedAppContextUpdated",
                   "countConnectedDevices int connectedDevicesUpdated",
                   "selectedTab int selectedTabUpdated rw",
                   "appVersion QString appVersionChanged",
                   "buildVersion QString buildVersionChanged",
                   "downloadPermission bool downloadPermissionUpdated rw",
                   "installPermission bool installPermissionUpdated rw",
                   "configSyncPermission bool configSyncPermissionUpdated rw",
                   "checkUpdatesPermission bool checkUpdatesUpdated rw",
                   "checkUpdatesInterval int checkUpdatesIntervalUpdated rw",
                   "checkUpdatesIntervals QStringList checkUpdatesIntervalsUpdated",
                   "checkNotificationsIntervals QStringList checkNotificationsIntervalsUpdated",
                   "checkForNotificationsIntervalIndex int "
                   "checkNotificationsIntervalIndexUpdated rw",
                   "cloudEnvironment QString cloudEnvironmentUpdated",
                   "authController AuthController* authControllerChanged",
                   "configSyncController ConfigSyncController* configSyncControllerChanged",
                   "currentUiThemeIndex int currentThemeIndexChanged rw",
                   "started bool startedChanged",
                   "S listDeviceControllersUpdated()",
                   "S listMacroControllersUpdated()",
                   "S listMacroNameIndexUpdated()",
                   "S selectedProductUpdated()",
                   "S connectedDevicesUpdated()",
                   "S showSecurityAndPrivacyMessage()",
                   "S showMoveAppMessage()",
                   "S scrollToSelectedDeviceModel()",
                   "S selectedTabUpdated()",
                   "S appVersionChanged()",
                   "S buildVersionChanged()",
                   "S softwareUpdateCompleted()",
                   "S cloudEnvironmentUpdated()",
                   "S authControllerChanged()",
                   "S alertsControllerUpdated()",
                   "S configSyncControllerChanged()",
                   "S selectedAppContextUpdated()",
                   "S updateMacrosEvent()",
                   "S updateProfilesEvent()",
                   "S prefsUpdated()",
                   "S downloadPermissionUpdated()",
                   "S installPermissionUpdated()",
                   "S checkNotificationsIntervalsUpdated()",
                   "S checkNotificationsIntervalIndexUpdated()",
                   "S configSyncPermissionUpdated()",
                   "S checkUpdatesUpdated()",
                   "S checkUpdatesIntervalsUpdated()",
                   "S checkUpdatesIntervalUpdated()",
                   "S currentThemeIndexChanged()",
                   "S preferencesDamaged(QString)",
                   "S preferencesNotSaved(QString,int,QString)",
                   "S settingsNotSaved(QString,int,QString)",
                   "S startedChanged()",
                   "M getMacroController(QString)",
                   "M setSelectedProductByType(int)",
                   "M uiIsCompleted()",
                   "M showSecurityAndPrivacy()",
                   "M clearAllPreferences()",
                   "M getKeyStrFromQtKeyCode(int)",
                   "M forceUpdatePrefs()",
                   "M addMacro(QString)",
                   "M renameMacro(QString,QString)",
                   "M deleteMacro(QString)",
                   "M addApplicationContextConfiguration(QString,QString)",
                   "M deleteConfiguration(QString)",
                   "M addProfile(QString)",
                   "M setActiveProfile(QString)",
                   "M renameProfile(QString,QString)",
                   "M deleteProfile(QString)",
               };
        // profilesNamesWithoutSelected and selectedProfileKey are notified by
        // selectedProfileControllerChanged, since both change when the selected profile changes.
        QTest::newRow("DeviceController")
            << &DeviceController::staticMetaObject
            << QStringList{
                   "productType int productTypeChanged",
                   "modelType int modelTypeChanged",
                   "countRealDevicesConnected int realProductDescriptorsUpdated",
                   "batteryLevel int generalInfoUpdated",
                   "isConfiguration bool realProductDescriptorsUpdated",
                   "serial QString realProductDescriptorsUpdated",
                   "availableProfiles QQmlListProperty<ProfileController> "
                   "availableProfilesUpdated",
                   "profilesNames QStringList availableProfilesUpdated",
                   "profilesNamesWithoutSelected QStringList selectedProfileControllerChanged",
                   "selectedProfileController ProfileController* "
                   "selectedProfileControllerChanged",
                   "selectedProfileKey QString selectedProfileControllerChanged",
                   "S modelTypeChanged()",
                   "S productTypeChanged()",
                   "S generalInfoUpdated()",
                   "S realProductDescriptorsUpdated()",
                   "S availableProfilesUpdated()",
                   "S selectedProfileControllerChanged()",
                   "M isValid()",
                   "M setCurrentProgramContext(QString)",
               };
        // The three button lists share listButtonsUpdated, so one emission refreshes all three
        // counts in the document.
        QTest::newRow("ProfileController")
            << &ProfileController::staticMetaObject
            << QStringList{
                   "productType int profilePreferenceChange",
                   "modelType int profilePreferenceChange",
                   "name QString profilePreferenceChange",
                   "isDefault bool profilePreferenceChange",
                   "profileKey QString profilePreferenceChange",
                   "isSelected bool isSelectedChanged",
                   "listMainButtons QQmlListProperty<ButtonController> listButtonsUpdated",
                   "listDialButtons QQmlListProperty<ButtonController> listButtonsUpdated",
                   "listJogWheelButtons QQmlListProperty<ButtonController> listButtonsUpdated",
                   "isDialToggled bool isDialToggledUpdated",
                   "isJogWheelToggled bool isJogWheelToggledUpdated",
                   "appSpecificActive bool appSpecificActiveChanged rw",
                   "S listButtonsUpdated()",
                   "S isDialToggledUpdated()",
                   "S isJogWheelToggledUpdated()",
                   "S profilePreferenceChange()",
                   "S isSelectedChanged()",
                   "S appSpecificActiveChanged()",
                   "M toggleDial(QString)",
                   "M toggleDial()",
                   "M toggleJogWheel(QString)",
                   "M toggleJogWheel()",
                   "M getActionDefaultProfileSetting(int)",
               };
        QTest::newRow("MacroController")
            << &MacroController::staticMetaObject
            << QStringList{
                   "name QString macroChanged",
                   "listMacroGroupControllers QQmlListProperty<MacroGroupController> "
                   "macroChanged",
                   "S macroChanged()",
                   "M addNewMacroGroup()",
                   "M deleteMacroGroup(int)",
                   "M moveGroupFromToIndex(int,int)",
               };
        QTest::newRow("MacroGroupController")
            << &MacroGroupController::staticMetaObject
            << QStringList{
                   "listMacroGroupActionControllers "
                   "QQmlListProperty<MacroGroupActionController> macroGroupChanged",
                   "editMacroAction MacroGroupActionController* macroActionEditChanged",
                   "editMacroFinalAction MacroGroupActionController* "
                   "macroActionEditFinalChanged",
                   "extended bool macroGroupChanged rw",
                   "S macroGroupChanged()",
                   "S macroActionEditChanged()",
                   "S macroActionEditFinalChanged()",
                   "M generateNewMacroActionInEdit()",
                   "M applyEditSettings()",
                   "M moveActionFromToIndex(int,int)",
                   "M deleteActionController(MacroGroupActionController*)",
               };
        QTest::newRow("MacroGroupActionController")
            << &MacroGroupActionController::staticMetaObject
            << QStringList{
                   "editPressKey int macroActionChanged rw",
                   "editActionType int macroActionChanged rw",
                   "realActionType int macroActionChanged rw",
                   "indexWaitTimeType int macroActionChanged rw",
                   "S macroActionChanged()",
                   "M getPressKey()",
                   "M getModifierStatus(ModifierType)",
                   "M setEditModifierStatus(ModifierType,bool)",
                   "M setEditCommandAndCommandArgs(QString,QString)",
                   "M getCommandName()",
                   "M getTypeText()",
               };
        QTest::newRow("AlertsController")
            << &AlertsController::staticMetaObject
            << QStringList{
                   "S anyThreadShowAlertToUi(QString,int,QString,QString,bool,QVariantList)",
                   "S showAlertToUi(QString,int,QString,QString,bool,QVariantList)",
                   "S notifyButtonPressed(void*,QString,QString)",
                   "S notifyAlertClose(void*,QString)",
                   "M callbackAlertButton(QString,QString)",
                   "M callbackAlertClose(QString)",
               };
        QTest::newRow("AuthController") << &AuthController::staticMetaObject
                                        << QStringList{
                                               "authenticated bool authenticationChanged",
                                               "authAccount AuthAccount* authAccountChanged",
                                               "signInPort int ",
                                               "S authenticationChanged()",
                                               "S authAccountChanged()",
                                               "M login(QString,QString)",
                                               "M startRegister(QString,QString)",
                                               "M logout()",
                                               "M resetPass()",
                                               "M deleteAccount()",
                                           };
        QTest::newRow("ConfigSyncController") << &ConfigSyncController::staticMetaObject
                                              << QStringList{
                                                     "configVersion QString configVersionChanged",
                                                     "lastUpdateDate QString lastUpdateDateChanged",
                                                     "S configVersionChanged()",
                                                     "S lastUpdateDateChanged()",
                                                     "S internalUpdateProcessStateUpdated(int,int)",
                                                     "S syncProcessStateUpdate(int,int)",
                                                     "M startSync(bool)",
                                                     "M startSync()",
                                                     "M userResponseOnSync(int)",
                                                     "M userResponseOnUpload(int)",
                                                     "M userResponseOnRepairConfig(int)",
                                                     "M userResponseOnResetConfig(int)",
                                                     "M abortSynchronization()",
                                                 };
        QTest::newRow("SoftwareUpdateController")
            << &SoftwareUpdateController::staticMetaObject
            << QStringList{
                   "S internalUpdateProcessStateUpdated(int,int)",
                   "S updateProcessStateUpdated(int,int)",
                   "M checkForSoftwareUpdates()",
                   "M userResponseOnDownload(int)",
                   "M userResponseOnInstall(int)",
                   "M abortSoftwareUpdate()",
               };
    }

    // Compares the whole list at once, so a failure prints both lists and shows which entry
    // differs.
    void metaObjectsCarryTheNamesTheDocumentsUse() {
        QFETCH(const QMetaObject*, meta);
        QFETCH(QStringList, expected);
        QCOMPARE(members(*meta), expected);
    }
};

WHIRLEN_QT_TEST_MAIN(ViewModelQmlTest)
#include "ViewModelQmlTest.moc"
