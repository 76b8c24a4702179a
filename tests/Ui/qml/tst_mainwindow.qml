import QtQuick
import QtTest
import QuickFlux 1.1
import WhirlenUI 1.0
import PelvaneApp 1.0
import "qrc:/Ui/Actions"
import "qrc:/Ui/Widgets"
import "qrc:/Ui/WindowGeometry.js" as WindowGeometry
import "Find.js" as Find

WindowTestCase {
    id: testCase
    name: "MainWindow"

    function initTestCase() {
        openWindow()
        closeAccountPopupOnceOpen()
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        windowFixture.freeSettingsFolder()
        closeOverlays()
    }

    function test_geometry_data() {
        var fullHd = {
            "width": 1920,
            "height": 1080,
            "virtualX": 0,
            "virtualY": 0
        }
        return [{
                "tag": "1920 x 1080 gives the design size",
                "screen": fullHd,
                "place": Qt.point(0, 0),
                "scale": 1,
                "mac": false,
                "expected": Qt.rect(0, 0, 1200, 700)
            }, {
                "tag": "a smaller screen keeps the design size",
                "screen": {
                    "width": 1366,
                    "height": 768,
                    "virtualX": 0,
                    "virtualY": 0
                },
                "place": Qt.point(0, 0),
                "scale": 1,
                "mac": false,
                "expected": Qt.rect(0, 0, 1200, 700)
            }, {
                "tag": "a screen smaller than the design size clips it",
                "screen": {
                    "width": 1024,
                    "height": 600,
                    "virtualX": 0,
                    "virtualY": 0
                },
                "place": Qt.point(0, 0),
                "scale": 1,
                "mac": false,
                "expected": Qt.rect(0, 0, 1024, 600)
            }, {
                "tag": "macOS clips to 85 % of the height",
                "screen": {
                    "width": 1024,
                    "height": 768,
                    "virtualX": 0,
                    "virtualY": 0
                },
                "place": Qt.point(0, 0),
                "scale": 1,
                "mac": true,
                "expected": Qt.rect(0, 0, 1024, 0.85 * 768)
            }, {
                "tag": "scale 1.1 on 2560 x 1440",
                "screen": {
                    "width": 2560,
                    "height": 1440,
                    "virtualX": 0,
                    "virtualY": 0
                },
                "place": Qt.point(0, 0),
                "scale": 1.1,
                "mac": false,
                "expected": Qt.rect(0, 0, 1.1 * (1.1 * 1440 * 700 / 1080) * 1200 / 700, 1.1 * 1440 * 700 / 1080)
            }, {
                "tag": "portrait screen",
                "screen": {
                    "width": 1080,
                    "height": 1920,
                    "virtualX": 0,
                    "virtualY": 0
                },
                "place": Qt.point(0, 0),
                "scale": 1,
                "mac": false,
                "expected": Qt.rect(0, 0, 1080, 700)
            }, {
                "tag": "partly off the right edge is centred",
                "screen": fullHd,
                "place": Qt.point(1000, 100),
                "scale": 1,
                "mac": false,
                "expected": Qt.rect(360, 100, 1200, 700)
            }, {
                "tag": "left of a second screen's origin moves to it",
                "screen": {
                    "width": 1920,
                    "height": 1080,
                    "virtualX": 1920,
                    "virtualY": 0
                },
                "place": Qt.point(1800, 0),
                "scale": 1,
                "mac": false,
                "expected": Qt.rect(1920, 0, 1200, 700)
            }]
    }

    function test_geometry(data) {
        var geometry = WindowGeometry.windowGeometry(data.screen, data.place, data.scale, {
                                                         "width": 1920,
                                                         "height": 1080
                                                     }, data.mac)
        fuzzyCompare(geometry.x, data.expected.x, 0.001)
        fuzzyCompare(geometry.y, data.expected.y, 0.001)
        fuzzyCompare(geometry.width, data.expected.width, 0.001)
        fuzzyCompare(geometry.height, data.expected.height, 0.001)
    }

    function test_windowSizesItselfOnItsScreen() {
        compare(window.screen.width, 1920)
        compare(window.width, 1200)
        compare(window.height, 700)
        window.inDrag = true
        window.x = 1000
        window.resizeWindow()
        compare(window.x, 1000)
        window.inDrag = false
        tryCompare(window, "x", 360)
    }

    function test_dragMarksTheWindowWhilePressed() {
        showMax()
        var bar = Find.named(window.contentItem, "blueBarProducts")
        mousePress(bar, bar.width / 2, bar.height - 5)
        verify(window.inDrag)
        mouseMove(bar, bar.width / 2, bar.height - 20, -1, Qt.LeftButton)
        mouseRelease(bar, bar.width / 2, bar.height - 20)
        verify(!window.inDrag)
        window.resizeWindow()
    }

    function test_applicationTabKeepsItsContext() {
        var controller = window.appController
        Find.named(window.contentItem, "connectScreen").visible = false
        clickTab(1)
        compare(controller.selectedTab, 1)
        controller.selectedAppContext = "Editor"
        clickTab(2)
        compare(controller.selectedTab, 2)
        compare(controller.selectedAppContext, "")
        clickTab(0)
        compare(controller.selectedAppContext, "")
        clickTab(1)
        compare(controller.selectedAppContext, "Editor")
        clickTab(0)
    }

    function showAlert() {
        return Find.named(window.contentItem, "alertsContainer")
    }

    function shownTitle() {
        var record = showAlert().currentAlertInShow
        return record ? record.alertTitle : ""
    }

    function typeProfileName(name) {
        Find.named(window.contentItem, "profileMenu").createProfile()
        compare(shownTitle(), Strings.addProfileText)
        showAlert().boxLoader.item.msgInputText = name
        showAlert().currentAlertInShow.alertButtons[0].callbackFunc(name)
    }

    function test_profileNames() {
        window.createConfigurationAction(DeviceController.MultimediaMax)
        var device = window.selectedDeviceController
        verify(device)
        window.openProfileMenu()
        typeProfileName("default")
        compare(shownTitle(), Strings.defaultProfileIsReserved)
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        compare(shownTitle(), "")
        typeProfileName("   ")
        compare(shownTitle(), Strings.fieldIsEmptyText)
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        compare(shownTitle(), Strings.addProfileText)
        compare(showAlert().boxLoader.item.msgInputText, "   ")
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        typeProfileName("Default")
        compare(shownTitle(), "")
        // The profile list follows the store's notice, on the next turn of the event loop.
        tryVerify(function () {
            return window.selectedDeviceController.profilesNames.indexOf("Default") >= 0
        })
        typeProfileName("Default")
        compare(shownTitle(), Strings.profileNameAlreadyExists)
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        window.hideProfileMenu()
    }

    function pressAlertButton(text) {
        var found = Find.button(showAlert().boxLoader.item, text)
        verify(found, text)
        mouseClick(found)
    }

    // The deleted profile's row goes, and the row that takes its place stays folded.
    function test_deletedProfileLeavesNoRowExpanded() {
        window.createConfigurationAction(DeviceController.MultimediaMax)
        Find.named(window.contentItem, "connectScreen").visible = false
        var controller = window.appController
        controller.addProfile("Gone")
        controller.addProfile("Next")
        tryVerify(function () {
            return window.selectedDeviceController.profilesNames.indexOf("Next") >= 0
        })
        controller.setActiveProfile("Profile##whirlen#whirlenmax#default")
        window.openProfileMenu()
        var menu = Find.named(window.contentItem, "profileMenu")
        var list = Find.named(menu, "profileList")
        var row = null
        tryVerify(function () {
            for (var i = 0; i < list.count; ++i) {
                var item = list.itemAtIndex(i)
                if (item && item.profile.name === "Gone")
                    row = item
            }
            return row !== null && !row.selected
        })
        mouseClick(row, 60, 15)
        verify(row.expanded)
        // Apart enough not to make a double click with the first.
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        mouseClick(Find.first(row, function (each) {
            return each.text === Strings.editProfile && each.visible
        }))
        compare(shownTitle(), Strings.chooseAnActionText)
        pressAlertButton(Strings.deleteText)
        compare(shownTitle(), Strings.deleteProfileText)
        pressAlertButton(Strings.yesLabel)
        tryVerify(function () {
            return window.selectedDeviceController.profilesNames.indexOf("Gone") < 0
        })
        compare(menu.expandedIndex, -1)
        for (var i = 0; i < list.count; ++i)
            verify(!list.itemAtIndex(i).expanded, "row " + i)
        window.hideProfileMenu()
    }

    // The minimise button's hover image shows wherever the pointer is on its square.
    function test_minimiseHoverCoversItsSquare() {
        Find.named(window.contentItem, "connectScreen").visible = false
        var button = Find.named(window.contentItem, "minimiseButton")
        verify(button)
        mouseMove(button, button.width / 2, button.height / 4)
        compare(String(button.source), PelvaneThemesManager.minimizeIconBlack)
        mouseMove(window.contentItem, 1, 1)
        compare(String(button.source), PelvaneThemesManager.minimizeIcon)
    }

    function test_restartNowClosesItsAlert() {
        window.appController.softwareUpdateCompleted()
        compare(shownTitle(), Strings.softwareUpdateCompleteLabel)
        showAlert().currentAlertInShow.alertButtons[0].callbackFunc()
        compare(shownTitle(), "")
    }

    function test_themeSwitcherHangsUnderItsButton() {
        showMax()
        var button = Find.first(window.contentItem, function (each) {
            return each.accessibleName === Strings.themeLabel
        })
        verify(button)
        // The account popup opens on its own three seconds after the window.
        window.closeLoginWindow()
        mouseClick(button)
        var switcher = null
        for (var i = 0; i < window.contentItem.children.length; ++i) {
            if (window.contentItem.children[i].toString().indexOf("PelvaneThemeSwitcherBar") === 0)
                switcher = window.contentItem.children[i]
        }
        verify(switcher.visible)
        var buttonCentre = button.mapToItem(window.contentItem, button.width / 2, button.height)
        fuzzyCompare(switcher.x + switcher.width / 2, buttonCentre.x, 1)
        compare(switcher.y, buttonCentre.y + 4)
        // Any click elsewhere closes it.
        mouseClick(window.contentItem, 20, 20)
        verify(!switcher.visible)
    }

    // The language picker takes the keyboard focus at every opening, its first (when its
    // loader builds it) included: Escape hides it.
    function test_dialogsAreBuiltWhenFirstShown_data() {
        return [{
                "tag": "language",
                "type": "SelectLanguage",
                "open": "openLanguageSelectionWindow",
                "hide": "hideLanguageSelectionWindow",
                "escapeHides": true
            }, {
                "tag": "settings",
                "type": "Settings",
                "open": "openSettingsWindow",
                "hide": "hideSettingsWindow"
            }, {
                "tag": "profiles",
                "type": "SelectProfile",
                "open": "openProfileSelectionWindow",
                "hide": "hideProfileSelectionWindow"
            }, {
                "tag": "application context",
                "type": "ApplicationContextConfiguration",
                "open": "showAddNewAppConfigurationContextWindow",
                "hide": "hideAddNewAppConfigurationContextWindow"
            }]
    }

    function hideDialog(data, dialog) {
        if (data.escapeHides)
            keyClick(Qt.Key_Escape)
        else
            window[data.hide]()
        verify(!dialog.visible)
    }

    function test_dialogsAreBuiltWhenFirstShown(data) {
        compare(overlay(data.type), null)
        window[data.open]()
        var dialog = overlay(data.type)
        verify(dialog)
        verify(dialog.visible)
        hideDialog(data, dialog)
        window[data.open]()
        verify(dialog.visible)
        compare(overlay(data.type), dialog)
        hideDialog(data, dialog)
    }

    // Each of these has a close icon (the profile menu its Go back button): Escape, pressed
    // once, does what it does. An alert without a cancel button stays.
    function test_escapeClosesWhatIsInFront_data() {
        return [{
                "tag": "account popup",
                "open": "openLoginWindow",
                "shown": overlayShown("PelvaneAccountPopup")
            }, {
                "tag": "settings",
                "open": "openSettingsWindow",
                "shown": overlayShown("Settings")
            }, {
                "tag": "language picker",
                "open": "openLanguageSelectionWindow",
                "shown": overlayShown("SelectLanguage")
            }, {
                "tag": "new program",
                "open": "showAddNewAppConfigurationContextWindow",
                "shown": overlayShown("ApplicationContextConfiguration")
            }, {
                "tag": "theme switcher",
                "open": "showThemeSwitcher",
                "shown": function () {
                    return Find.named(window.contentItem, "themeSwitcher").visible
                }
            }, {
                "tag": "profile menu",
                "open": "openProfileMenu",
                "shown": function () {
                    return window.isProfileMenuOn
                }
            }, {
                "tag": "alert without cancel",
                "open": "showSoftwareUpdateCompleted",
                "shown": function () {
                    return Find.named(window.contentItem, "alertsContainer").currentAlertInShow !== null
                },
                "stays": true
            }]
    }

    function test_escapeClosesWhatIsInFront(data) {
        showMax()
        closeStartUpAlerts()
        window[data.open]()
        tryVerify(data.shown)
        waitForRendering(window.contentItem)
        keyClick(Qt.Key_Escape)
        compare(data.shown(), data.stays === true)
    }

    // The keyboard alone goes round the editor: every Tab lands on one of its controls and
    // marks it, Apply and Discard among them, and the key field lets Tab pass until it is
    // activated.
    function test_tabGoesRoundTheEditor_data() {
        return [{
                "tag": "Tab",
                "key": Qt.Key_Tab,
                "modifiers": Qt.NoModifier
            }, {
                "tag": "Shift+Tab",
                "key": Qt.Key_Backtab,
                "modifiers": Qt.ShiftModifier
            }]
    }

    function test_tabGoesRoundTheEditor(data) {
        showMax()
        closeStartUpAlerts()
        var controller = window.selectedProfileController.listMainButtons[3]
        controller.prepareForButtonEdit()
        window.showButtonsActionsWindow(controller)
        var editor = overlay("ButtonActionSelectionWindow")
        verify(editor && editor.visible)
        mouseClick(editorRow(editor, ButtonController.Action_TypeKeystroke))
        var field = Find.named(editor, "keyField")
        tryVerify(function () {
            return field.visible
        })
        var boundKey = field.currentKey
        var reached = {}
        var before = grabImage(window.contentItem)
        for (var step = 0; step < 40; ++step) {
            keyClick(data.key, data.modifiers)
            var focused = window.activeFocusItem
            verify(inside(focused, editor), "Tab " + step + " left the editor for " + focused)
            var after = grabImage(window.contentItem)
            verify(!after.equals(before), "Tab " + step + " to " + focused + " is not seen")
            before = after
            reached[focused.objectName] = true
        }
        verify(reached.applyButton, JSON.stringify(reached))
        verify(reached.discardButton, JSON.stringify(reached))
        verify(reached.keyField, JSON.stringify(reached))
        compare(field.currentKey, boundKey)
    }

    LocalizationController {
        id: localization
    }

    function firstKeybindRow() {
        var rows = Find.named(Find.named(window.contentItem, "globalLayoutLoader"), "keybindRows")
        var row = null
        tryVerify(function () {
            row = rows ? rows.itemAtIndex(0) : null
            return row !== null
        })
        return Find.named(row, "keybindItem")
    }

    function editorShown() {
        var editor = overlay("ButtonActionSelectionWindow")
        return editor !== null && editor.visible
    }

    // What a click works, a key works: the focused control answers Space, Return or an arrow.
    function test_keysWorkWhatAClickWorks_data() {
        return [{
                "tag": "an arrow on the tabs",
                "control": () => Find.named(window.contentItem, "tabList"),
                "key": Qt.Key_Down,
                "done": () => window.appController.selectedTab === 1
            }, {
                "tag": "an arrow on the control lists' tabs",
                "control": () => Find.named(Find.named(window.contentItem, "globalLayoutLoader"), "listTabs"),
                "key": Qt.Key_Right,
                "done": () => Find.named(Find.named(window.contentItem, "globalLayoutLoader"), "listTabs").currentIndex === 1,
                "back": Qt.Key_Left
            }, {
                "tag": "Return on a binding",
                "control": firstKeybindRow,
                "key": Qt.Key_Return,
                "done": editorShown
            }, {
                "tag": "Space on the profiles button",
                "control": () => Find.named(window.contentItem, "profileButton"),
                "key": Qt.Key_Space,
                "done": () => window.isProfileMenuOn
            }, {
                "tag": "Space on the settings icon",
                "control": () => Find.named(window.contentItem, "settingsButton"),
                "key": Qt.Key_Space,
                "done": overlayShown("Settings")
            }]
    }

    function test_keysWorkWhatAClickWorks(data) {
        showMax()
        closeStartUpAlerts()
        showTab(0)
        var control = data.control()
        verify(control)
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.activeFocus)
        keyClick(data.key)
        tryVerify(data.done)
        // What the key chose is chosen back for the tests after this one.
        if (data.back)
            keyClick(data.back)
    }

    // The menu's description is slanted only in a script that has italics, and the list
    // starts below all of its lines, however tall the script's lines are.
    function test_profileMenuDescriptionFitsItsLanguage_data() {
        return [{
                "tag": "English",
                "language": LocalizationController.English,
                "italic": true
            }, {
                "tag": "German",
                "language": LocalizationController.German,
                "italic": true
            }, {
                "tag": "Japanese",
                "language": LocalizationController.Japanese,
                "italic": false
            }]
    }

    function test_profileMenuDescriptionFitsItsLanguage(data) {
        showMax()
        closeStartUpAlerts()
        try {
            localization.selectLanguage(data.language)
            window.openProfileMenu()
            var description = Find.named(window.contentItem, "profileMenuDescription")
            tryCompare(description, "text", Strings.profileMenuDescription)
            waitForRendering(window.contentItem)
            compare(description.font.italic, data.italic)
            verify(description.contentHeight <= description.height, description.contentHeight + " > " + description.height)
            var list = Find.named(window.contentItem, "profileList")
            verify(list.y >= description.y + description.contentHeight)
        } finally {
            localization.selectLanguage(LocalizationController.English)
        }
    }

    function test_selfClosingNoticeOpensAgain() {
        window.appController.showMoveAppMessage()
        var notice = overlay("MacMoveApplicationPopup")
        verify(notice)
        verify(notice.visible)
        notice.visible = false
        window.appController.showMoveAppMessage()
        verify(notice.visible)
        notice.visible = false
    }

    function test_themeFollowsTheController() {
        showMax()
        var bar = Find.named(window.contentItem, "blueBarProducts")
        window.appController.currentUiThemeIndex = 0
        compare(PelvaneThemesManager.currentThemeIndex, 0)
        verify(Qt.colorEqual(bar.color, "#131C25"))
        window.appController.currentUiThemeIndex = 1
        compare(PelvaneThemesManager.currentThemeIndex, 1)
        verify(Qt.colorEqual(bar.color, "#232b45"))
    }

    // What the software update and the configuration sync report is shown from the window's
    // start, before the About page is first shown (and over the connect screen).
    function test_cloudReportsBeforeTheAboutPage_data() {
        return [{
                "tag": "update",
                "controller": "updateController",
                "report": "updateProcessStateUpdated",
                "state": 9,
                "title": Strings.softwareUpToDate
            }, {
                "tag": "sync",
                "controller": "configSyncController",
                "report": "syncProcessStateUpdate",
                "state": 13,
                "title": Strings.settingsSyncedLabel
            }]
    }

    function test_cloudReportsBeforeTheAboutPage(data) {
        var page = Find.named(window.contentItem, "aboutPage")
        verify(!page || !page.item)
        window.cloudDialogues[data.controller][data.report](data.state, 0)
        var alerts = Find.named(window.contentItem, "alertsContainer")
        tryVerify(function () {
            return alerts.currentAlertInShow !== null && alerts.currentAlertInShow.alertTitle === data.title
        })
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        tryCompare(alerts, "currentAlertInShow", null)
    }

    // A preference file that cannot be read is told of in an alert, with where it is kept.
    function test_damagedPreferencesAreToldOf() {
        var alerts = Find.named(window.contentItem, "alertsContainer")
        windowFixture.usePreferences("{\"MajorVersion\": 1, \"Profiles")
        tryVerify(function () {
            return alerts.currentAlertInShow !== null
        })
        var title = alerts.currentAlertInShow.alertTitle
        verify(title.indexOf("pelvane_default.json.damaged") >= 0, title)
        compare(title.indexOf(Strings.preferencesDamagedText.split("%1")[0]), 0)
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        windowFixture.useFactoryPreferences()
    }

    // What the Global Settings page shows for button 1 of the larger model.
    function globalRowOfButtonOne() {
        var rows = Find.named(Find.named(window.contentItem, "globalLayoutLoader"), "keybindRows")
        var row = rows ? rows.itemAtIndex(0) : null
        var label = row ? Find.named(row, "valueLabel") : null
        return label ? label.text : ""
    }

    // Bound for one application on its tab, button 1 shows its general binding again on
    // the Global Settings page.
    function test_globalPageShowsTheGeneralBindingAfterAnApplicationsOne() {
        var key = "Profile##whirlen#whirlenmax#default"
        windowFixture.usePreferences(JSON.stringify({
                                                        "MajorVersion": 1,
                                                        "MinorVersion": 1,
                                                        "Comment": "",
                                                        "AppContextConfigurations": [{
                                                                "ConfigName": "Writer",
                                                                "ProgramContextPath": "/usr/bin/writer"
                                                            }],
                                                        "Macros": [],
                                                        "ProfilesPreferences": [{
                                                                "DeviceType": "whirlen",
                                                                "DeviceModel": "whirlenmax",
                                                                "Name": "default",
                                                                "Actions": [{
                                                                        "MouseButton": "DeviceButton_1",
                                                                        "ActionType": "keypress",
                                                                        "KeyCode": "KEY_C",
                                                                        "Profile": key
                                                                    }]
                                                            }]
                                                    }))
        var controller = window.appController
        Find.named(window.contentItem, "connectScreen").visible = false
        controller.setSelectedProductByType(1)
        showTab(0)
        var keystroke = Strings.mainActionsText[ButtonController.Action_TypeKeystroke]
        tryVerify(function () {
            return globalRowOfButtonOne() === keystroke
        }, 5000, "the general binding at first")
        showTab(1)
        tryCompare(controller.appContextList, "length", 1)
        controller.selectedAppContext = "Writer"
        var button = window.selectedProfileController.listMainButtons[0]
        button.prepareForButtonEdit()
        button.editActionType = ButtonController.Action_TypeText
        button.setEditCommandAndCommandArgs("in writer", "")
        button.applyEditSettings("Writer")
        showTab(0)
        compare(controller.selectedAppContext, "")
        tryVerify(function () {
            return globalRowOfButtonOne() === keystroke
        }, 5000, "the general binding again, not " + globalRowOfButtonOne())
        windowFixture.useFactoryPreferences()
    }

    // Stores text as button index's binding, as a user does: the row on the Global Settings
    // page opens the editor, whose Apply stores it.
    function typeTextOnButton(index, text) {
        var rows = Find.named(Find.named(window.contentItem, "globalLayoutLoader"), "keybindRows")
        var row = null
        tryVerify(function () {
            row = rows ? rows.itemAtIndex(index) : null
            return row !== null
        })
        mouseClick(Find.named(row, "keybindItem"))
        var editor = null
        tryVerify(function () {
            editor = overlay("ButtonActionSelectionWindow")
            return editor !== null && editor.visible && Find.named(editor, "actionRow" + ButtonController.Action_TypeText) !== null
        })
        mouseClick(Find.named(editor, "actionRow" + ButtonController.Action_TypeText))
        Find.named(editor, "typeTextField").inputText = text
        mouseClick(Find.named(editor, "applyButton"))
        tryVerify(function () {
            return !editor.visible
        })
    }

    // The text button index of the larger model's default profile types, as the file holds it.
    function savedText(index) {
        var found = ""
        JSON.parse(windowFixture.savedPreferences()).ProfilesPreferences.forEach(function (profile) {
            if (profile.Name !== "default" || profile.DeviceModel !== "whirlenmax")
                return
            profile.Actions.forEach(function (action) {
                if (action.MouseButton === "DeviceButton_" + (index + 1))
                    found = action.TextToWrite
            })
        })
        return found
    }

    // A change that cannot be saved is told at once, in an alert that says where and why; it
    // stays in the window, and the file keeps its bytes. Once the folder is back, the next
    // change saves both.
    function test_aChangeThatCannotBeSavedIsToldAndSavedWithTheNext() {
        windowFixture.useFactoryPreferences()
        Find.named(window.contentItem, "connectScreen").visible = false
        window.appController.setSelectedProductByType(1)
        showTab(0)
        var before = windowFixture.savedPreferences()
        windowFixture.blockSettingsFolder()
        typeTextOnButton(0, "kept in the window")
        var alerts = Find.named(window.contentItem, "alertsContainer")
        tryVerify(function () {
            return alerts.currentAlertInShow !== null
        })
        compare(alerts.currentAlertInShow.alertTitle, Strings.preferencesNotSavedText.arg(windowFixture.preferencesFilePath()).arg(Strings.saveFailureCausesText[4]))
        compare(globalRowOfButtonOne(), Strings.mainActionsText[ButtonController.Action_TypeText])
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        windowFixture.freeSettingsFolder()
        verify(windowFixture.savedPreferences() === before, "the file keeps its bytes")

        typeTextOnButton(1, "saved with it")
        compare(savedText(0), "kept in the window")
        compare(savedText(1), "saved with it")
        compare(alerts.currentAlertInShow, null)
        windowFixture.useFactoryPreferences()
    }

    // A setting that cannot be saved is told at once, with where and why; it holds in the
    // window, and the next setting saved writes it too.
    function test_aSettingThatCannotBeSavedIsToldAndSavedWithTheNext() {
        var theme = window.appController.currentUiThemeIndex
        var other = 1 - theme
        var permission = window.appController.downloadPermission
        var before = windowFixture.savedSettings()
        // The theme is chosen from the switcher under the tab area's button, which a user
        // reaches once the connect screen has given way to a configuration.
        showMax()
        windowFixture.blockSettingsFolder()
        mouseClick(Find.first(window.contentItem, function (each) {
            return each.accessibleName === Strings.themeLabel
        }))
        var row = Find.named(window.contentItem, "themeRow" + other)
        verify(row && row.visible)
        mouseClick(row)
        var alerts = Find.named(window.contentItem, "alertsContainer")
        tryVerify(function () {
            return alerts.currentAlertInShow !== null
        })
        compare(alerts.currentAlertInShow.alertTitle, Strings.settingsNotSavedText.arg(windowFixture.settingsFilePath()).arg(Strings.saveFailureCausesText[4]))
        compare(PelvaneThemesManager.currentThemeIndex, other)
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        windowFixture.freeSettingsFolder()
        compare(windowFixture.savedSettings(), before)

        window.appController.downloadPermission = !permission
        compare(alerts.currentAlertInShow, null)
        verify(windowFixture.savedSettings().indexOf("\nUiTheme=" + other + "\n") >= 0, windowFixture.savedSettings())
        window.appController.downloadPermission = permission
        window.appController.currentUiThemeIndex = theme
    }
}
