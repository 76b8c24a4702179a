import QtQuick
import QtQuick.Window
import PlatformInfo 1.0
import PelvaneApp 1.0
import WhirlenUI 1.0
import "qrc:/Ui/Actions"
import "qrc:/Ui/Widgets"
import "qrc:/Ui/Widgets/About"
import "qrc:/Ui/Widgets/BaseWidgets"
import "qrc:/Ui/Widgets/MainWindow"
import "qrc:/Ui/Widgets/Overlays"
import "WindowGeometry.js" as WindowGeometry

// The configuration program's one window: frameless, sized to its screen, with the product
// bar, the tab bar and the tab area, and every dialog as an overlay over the whole window.
Window {
    id: mainWindow

    readonly property int appWidth: 1200
    readonly property int appHeight: 700
    readonly property int winBaseWidth: 1920
    readonly property int winBaseHeight: 1080
    readonly property int macBaseWidth: 1920
    readonly property int macBaseHeight: 1080
    readonly property bool isMac: PlatformInfo.platformType === PlatformInfo.MacOS
    readonly property int baseWidth: isMac ? macBaseWidth : winBaseWidth
    readonly property int baseHeight: isMac ? macBaseHeight : winBaseHeight
    property real initPixelDensity: 0.0
    property real scaleFactor: 1.0
    property real currentScreenDensity: Screen.pixelDensity
    property var currentScreen: null
    property bool inDrag: false
    property bool isProfileMenuOn: false
    readonly property real radius: 20
    // A configuration asked for before the preferences are read: made once they are, with
    // their profiles. -1: none.
    property int heldConfiguration: -1
    // The account popup is offered 3 s after the start, and not before the preferences are
    // read: the sync that a sign-in starts works on them.
    property bool accountTimeUp: false
    readonly property bool accountDue: accountTimeUp && appController && appController.started

    property ApplicationController appController: ApplicationController {
        onConnectedDevicesUpdated: if (countConnectedDevices > 0)
                                       connectScreen.visible = false
        onSoftwareUpdateCompleted: mainWindow.showSoftwareUpdateCompleted()
        onPreferencesDamaged: keptAs => mainWindow.showPreferencesDamaged(keptAs)
        onPreferencesNotSaved: (file, cause, reason) => mainWindow.showNotSaved(Strings.preferencesNotSavedText, file, cause, reason)
        onSettingsNotSaved: (file, cause, reason) => mainWindow.showNotSaved(Strings.settingsNotSavedText, file, cause, reason)
        onCurrentUiThemeIndexChanged: PelvaneThemesManager.currentThemeIndex = currentUiThemeIndex
        onShowSecurityAndPrivacyMessage: macSecurityPopup.visible = true
        onShowMoveAppMessage: macMoveApplicationPopup.visible = true
        onStartedChanged: if (mainWindow.heldConfiguration >= 0)
                              mainWindow.createConfigurationAction(mainWindow.heldConfiguration)
        Component.onCompleted: PelvaneThemesManager.currentThemeIndex = currentUiThemeIndex
    }
    readonly property QtObject authController: appController ? appController.authController ?? null : null
    readonly property QtObject authAccount: authController ? authController.authAccount ?? null : null
    readonly property QtObject configSyncController: appController ? appController.configSyncController ?? null : null
    readonly property QtObject alertsController: appController ? appController.alertsController : null
    // The update's and the sync's reports and questions, from the start on.
    readonly property CloudDialogues cloudDialogues: CloudDialogues {}
    readonly property DeviceController selectedDeviceController: appController ? appController.selectedDeviceController : null
    readonly property ProfileController selectedProfileController: selectedDeviceController ? selectedDeviceController.selectedProfileController : null
    // Under whose theme button the theme switcher hangs; null until the workspace is built.
    readonly property Item tabArea: workspace.item ? workspace.item.tabArea : null

    function resizeWindow() {
        if (inDrag) {
            resizeTimer.restart()
            return
        }
        var screen = currentScreen ?? mainWindow.screen
        var geometry = WindowGeometry.windowGeometry({
                                                         "width": screen.width,
                                                         "height": screen.height,
                                                         "virtualX": screen.virtualX,
                                                         "virtualY": screen.virtualY
                                                     }, {
                                                         "x": x,
                                                         "y": y
                                                     }, scaleFactor, {
                                                         "width": baseWidth,
                                                         "height": baseHeight
                                                     }, isMac)
        x = geometry.x
        y = geometry.y
        width = geometry.width
        height = geometry.height
    }

    function calculateFontPixelSize(n) {
        return n
    }

    function showButtonsActionsWindow(buttonController) {
        var editor = buttonEditor.built()
        editor.buttonController = buttonController
        editor.reinitWindow()
        buttonEditor.visible = true
    }

    function hideButtonsActionsWindow() {
        if (buttonEditor.item)
            buttonEditor.item.buttonController = null
        if (macroEditor.item)
            macroEditor.item.macroGroupController = null
        buttonEditor.visible = false
    }

    function showMacroActionWindow(macroActionController, macroGroupController) {
        var editor = macroEditor.built()
        editor.macroActionController = macroActionController
        editor.macroGroupController = macroGroupController
        editor.reinitWindow()
        macroEditor.visible = true
    }

    function hideMacroActionWindow() {
        if (macroEditor.item)
            macroEditor.item.macroActionController = null
        macroEditor.visible = false
    }

    function createConfigurationAction(model) {
        if (appController && !appController.started) {
            heldConfiguration = model
            return
        }
        heldConfiguration = -1
        // Hiding the connect screen builds the workspace.
        connectScreen.visible = false
        if (model !== 0 && appController) {
            appController.setSelectedProductByType(model)
            workspace.item.productsBar.scrollToSelection()
        }
    }

    function openLanguageSelectionWindow() {
        selectLanguage.visible = true
    }
    function hideLanguageSelectionWindow() {
        selectLanguage.visible = false
    }
    function openProfileSelectionWindow() {
        selectProfile.visible = true
    }
    function hideProfileSelectionWindow() {
        selectProfile.visible = false
    }
    function openProfileMenu() {
        isProfileMenuOn = true
    }
    // The workspace folds the menu's expanded row as the menu closes.
    function hideProfileMenu() {
        isProfileMenuOn = false
    }
    function showAddNewAppConfigurationContextWindow() {
        appContextDialog.built().resetToDefault()
        appContextDialog.visible = true
    }
    function hideAddNewAppConfigurationContextWindow() {
        appContextDialog.visible = false
    }
    function openSettingsWindow() {
        settings.visible = true
    }
    function hideSettingsWindow() {
        settings.visible = false
    }
    function openLoginWindow() {
        accountPopup.visible = true
    }
    function closeLoginWindow() {
        accountPopup.visible = false
    }

    // Whether the keyboard is at work: in an alert, a dialog, an editor or a menu that stands
    // in front (each a KeyScope), or in a text field.
    function keyboardInUse() {
        if (!activeFocusItem || !activeFocusItem.visible)
            return false
        for (var item = activeFocusItem; item; item = item.parent) {
            if (item instanceof KeyScope || item instanceof TextInput || item instanceof TextEdit)
                return true
        }
        return false
    }

    // Signed out, the window offers the sign-in a few seconds after its start. The popup
    // takes the keyboard, so it waits while the user works with the keys in something else,
    // whose keys it would take, and comes once they are done.
    function offerSignIn() {
        if (!authController || authController.authenticated)
            return
        if (keyboardInUse())
            accountTimer.restart()
        else
            openLoginWindow()
    }

    function showThemeSwitcher() {
        themeSwitcher.visible = true
    }
    function hideThemeSwitcher() {
        themeSwitcher.visible = false
    }

    // "Restart now" leaves nothing to answer: it closes its alert before restarting.
    function showSoftwareUpdateCompleted() {
        Alerts.show(Alerts.record(UiActionsTypes.alertBoxTypeNormal, Strings.softwareUpdateCompleteLabel, [Alerts.button(Strings.restartNowLabel, function () {
            Alerts.close()
            PlatformInfo.restartComputer()
        }), Alerts.closeButton(Strings.restartLater)]))
    }

    function showPreferencesDamaged(keptAs) {
        Alerts.notice(Strings.preferencesDamagedText.arg(keptAs), Strings.confirmationButtonText, 9999)
    }

    // The change stays in the window: the alert only tells, in text, where and why the file
    // does not hold it.
    function showNotSaved(text, file, cause, reason) {
        Alerts.notice(text.arg(file).arg(Strings.saveFailureCausesText[cause] || reason), Strings.confirmationButtonText, 9999)
    }

    visible: true
    flags: Qt.FramelessWindowHint | Qt.Window
    // Transparent outside the rounded background only where the desktop composites windows.
    // Elsewhere the X server shows those corners black all the same, and a window with an
    // alpha channel costs it an off-screen copy of every frame: the same black, opaque.
    color: PlatformInfo.translucentWindows ? "transparent" : "black"
    title: Strings.windowTitleName
    // Until the first resize: the design size scaled to the screen.
    readonly property bool portraitScreen: Screen.width < Screen.height
    width: Math.max(portraitScreen ? scaleFactor * Screen.width * appWidth / (isMac ? 1440 : baseWidth) : scaleFactor * height * appWidth / appHeight, 1)
    height: Math.max(portraitScreen ? scaleFactor * width * appHeight / appWidth : scaleFactor * Screen.height * appHeight / (isMac ? 900 : baseHeight), 1)

    onCurrentScreenDensityChanged: {
        if (!isMac) {
            if (initPixelDensity === 0.0)
                initPixelDensity = currentScreenDensity
            if (initPixelDensity > 0)
                scaleFactor = (initPixelDensity + (initPixelDensity - currentScreenDensity) * 0.2) / initPixelDensity
        }
        currentScreen = mainWindow.screen
        resizeTimer.restart()
    }
    onScreenChanged: {
        currentScreen = mainWindow.screen
        resizeTimer.restart()
    }

    Component.onCompleted: {
        currentScreen = mainWindow.screen
        resizeWindow()
        if (appController) {
            completedTimer.start()
            accountTimer.start()
        }
    }

    Timer {
        id: resizeTimer
        interval: 100
        onTriggered: mainWindow.resizeWindow()
    }
    Timer {
        id: completedTimer
        interval: 500
        onTriggered: mainWindow.appController.uiIsCompleted()
    }
    Timer {
        id: accountTimer
        interval: 3000
        // A retry once the offer is due; the first time only marks the time as up.
        onTriggered: {
            if (mainWindow.accountTimeUp)
                mainWindow.offerSignIn()
            else
                mainWindow.accountTimeUp = true
        }
    }
    onAccountDueChanged: if (accountDue)
                             offerSignIn()

    Rectangle {
        id: background
        anchors.fill: parent
        // Not under the connect screen, whose corners it would lighten.
        visible: !connectScreen.visible
        radius: mainWindow.radius
        color: PelvaneThemesManager.mainBackgroundColor

        WindowMouseControl {}
    }

    // The product bar, the tab bar and the tab area are built when the connect screen gives
    // way to them, not before the first frame: nobody sees them behind it.
    Loader {
        id: workspace
        anchors.fill: parent
        active: !connectScreen.visible
        source: "qrc:/Ui/Widgets/MainWindow/Workspace.qml"
    }

    OverlayLoader {
        id: accountPopup
        objectName: "accountPopup"
        source: "qrc:/Ui/Widgets/Overlays/PelvaneAccountPopup.qml"
        onLoaded: item.covered = Qt.binding(() => connectScreen.visible)
    }

    // The editors and the dialogs are built when they are first shown (see OverlayLoader), and
    // their documents are read then too.
    OverlayLoader {
        id: buttonEditor
        source: "qrc:/Ui/Widgets/ButtonActionSelectionWindow.qml"
    }

    OverlayLoader {
        id: macroEditor
        source: "qrc:/Ui/Widgets/MacroActionSelectionWindow.qml"
    }

    OverlayLoader {
        id: selectLanguage
        source: "qrc:/Ui/Widgets/Overlays/SelectLanguage.qml"
    }

    OverlayLoader {
        id: selectProfile
        source: "qrc:/Ui/Widgets/Overlays/SelectProfile.qml"
    }

    OverlayLoader {
        id: settings
        source: "qrc:/Ui/Widgets/Overlays/Settings.qml"
        onLoaded: {
            item.containerWidth = Qt.binding(() => mainWindow.width * 0.3)
            item.containerHeight = Qt.binding(() => mainWindow.height * 0.3)
            item.appController = Qt.binding(() => mainWindow.appController)
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: themeSwitcher.visible
        visible: enabled
        onClicked: mainWindow.hideThemeSwitcher()
    }

    PelvaneThemeSwitcherBar {
        id: themeSwitcher
        objectName: "themeSwitcher"
        visible: false
        shadowVerticalOffset: 2
        shadowRadius: 10
        shadowSamples: 17
        shadowColor: PelvaneThemesManager.dropshadowColorPopupCloudTopWindow
        anchors.top: parent.top
        anchors.right: parent.right
        // Opened from the tab area's theme button, so only ever shown with the tab area.
        anchors.topMargin: mainWindow.tabArea ? mainWindow.tabArea.topRowHeight + mainWindow.tabArea.topMargin + 4 : 0
        // Centred under the theme button.
        anchors.rightMargin: mainWindow.tabArea ? mainWindow.tabArea.lateralMargin + mainWindow.tabArea.themeButtonRightDistance - width / 2 + mainWindow.tabArea.themeButtonWidth / 2 : 0
        width: mainWindow.tabArea ? Math.min(200, 2 * mainWindow.tabArea.themeButtonRightDistance - 10) : 200
    }

    // Once a controller or a configuration takes over, the connect screen is gone for the
    // run: what it drew (its gradient, its logo and tiles) is freed with it.
    Loader {
        id: connectScreen
        objectName: "connectScreen"
        anchors.fill: parent
        active: visible
        sourceComponent: ConnectADeviceScreen {}
    }

    OverlayLoader {
        id: macSecurityPopup
        source: "qrc:/Ui/Widgets/Overlays/MacSecurityPopup.qml"
        onLoaded: item.openSecurityPrivacy.connect(() => mainWindow.appController.showSecurityAndPrivacy())
    }

    OverlayLoader {
        id: macMoveApplicationPopup
        source: "qrc:/Ui/Widgets/Overlays/MacMoveApplicationPopup.qml"
    }

    OverlayLoader {
        id: splashScreen
        source: "qrc:/Ui/Widgets/MainWindow/SplashScreen.qml"
    }

    AlertsContainer {
        id: alertsContainer
        objectName: "alertsContainer"
        alertsController: mainWindow.alertsController
        radius: mainWindow.radius
    }

    OverlayLoader {
        id: appContextDialog
        source: "qrc:/Ui/Widgets/Overlays/ApplicationContextConfiguration.qml"
    }
}
