import QtQuick
import QtTest
import QuickFlux 1.1
import WhirlenUI 1.0
import PelvaneApp 1.0
import "qrc:/Ui/Actions"
import "Find.js" as Find

// A test of the program's whole window: opened as the program opens it, its tabs clicked where
// a user clicks them.
TestCase {
    property var window: null
    // Whether the account popup has opened on its own since the window opened: a test's
    // cleanup may have closed it again before the next test looks.
    property bool accountPopupOpened: false

    function openWindow() {
        var component = Qt.createComponent("qrc:/Ui/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window)
        accountPopupOpened = false
        var popup = Find.named(window.contentItem, "accountPopup")
        verify(popup)
        popup.visibleChanged.connect(function () {
            if (popup.visible)
                accountPopupOpened = true
        })
        window.requestActivate()
        waitForRendering(window.contentItem)
    }

    // Signed out, the account popup opens on its own three seconds after the window, over
    // whatever a test is pressing: let it open, then close it.
    function closeAccountPopupOnceOpen() {
        tryVerify(function () {
            return accountPopupOpened
        }, 10000)
        window.closeLoginWindow()
    }

    // Whatever a test left open (a failed test leaves it where it stopped) is closed, so
    // that the next test starts from the bare window.
    function closeOverlays() {
        window.hideMacroActionWindow()
        window.hideButtonsActionsWindow()
        window.hideLanguageSelectionWindow()
        window.hideProfileSelectionWindow()
        window.hideProfileMenu()
        window.hideAddNewAppConfigurationContextWindow()
        window.hideSettingsWindow()
        window.closeLoginWindow()
        window.hideThemeSwitcher()
        var alerts = Find.named(window.contentItem, "alertsContainer")
        for (var queued = 0; alerts && alerts.currentAlertInShow !== null && queued < 100; ++queued)
            AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
    }

    // The window on a Whirlen Max configuration, made unless one is shown already: a
    // configuration chosen behind the connect screen is not shown.
    function showMax() {
        if (!window.selectedProfileController || Find.named(window.contentItem, "connectScreen").visible)
            window.createConfigurationAction(DeviceController.MultimediaMax)
        tryVerify(function () {
            return window.selectedDeviceController && window.selectedProfileController
        })
    }

    // No alert of the start-up (an update check without a cloud) stays over the window.
    function closeStartUpAlerts() {
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
    }

    function clickTab(index) {
        var bar = Find.named(window.contentItem, "whiteBarTabs")
        mouseClick(bar, bar.width / 2, 100 + index * 65 + 30)
    }

    function showTab(index) {
        clickTab(index)
        tryCompare(window.appController, "selectedTab", index)
    }

    // Runs check(theme) in each theme, then brings back the theme shown before.
    function eachTheme(check) {
        var kept = PelvaneThemesManager.currentThemeIndex
        for (var theme = 0; theme < 2; ++theme) {
            PelvaneThemesManager.currentThemeIndex = theme
            check(theme)
        }
        PelvaneThemesManager.currentThemeIndex = kept
    }

    // The overlay of the given type, built by its loader when it was first shown.
    function overlay(type) {
        for (var i = 0; i < window.contentItem.children.length; ++i) {
            var child = window.contentItem.children[i]
            if (child.item && child.item.toString().indexOf(type) === 0)
                return child.item
        }
        return null
    }

    function overlayShown(type) {
        return function () {
            var dialog = overlay(type)
            return dialog !== null && dialog.visible
        }
    }

    function inside(item, ancestor) {
        for (var each = item; each; each = each.parent) {
            if (each === ancestor)
                return true
        }
        return false
    }

    // An editor's row of a kind, once its list has made it: the panel grows open at its
    // first showing, and the list makes only the rows that it has room for.
    function editorRow(editor, index) {
        var row = null
        tryVerify(function () {
            row = Find.named(editor, "actionRow" + index)
            return row !== null
        })
        return row
    }
}
