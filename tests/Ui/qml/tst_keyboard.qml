import QtQuick
import QtTest
import QuickFlux 1.1
import WhirlenUI 1.0
import PelvaneApp 1.0
import "qrc:/Ui/Actions"
import "qrc:/Ui/Widgets"
import "qrc:/Ui/Widgets/BaseWidgets"
import "Find.js" as Find

// The window by keyboard alone: what comes in front takes the keys, shows where they act and
// gives them back to the control that opened it when it goes; what comes by itself takes no
// key that the user meant for something else.
WindowTestCase {
    id: testCase
    name: "Keyboard"

    function initTestCase() {
        openWindow()
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        closeOverlays()
    }

    function accountPopup() {
        return Find.named(window.contentItem, "accountPopup").item
    }

    // Whether the popup shows: it is built when it first opens, which a test may come before.
    function accountPopupShown() {
        var popup = accountPopup()
        return popup !== null && popup.visible
    }

    function alerts() {
        return Find.named(window.contentItem, "alertsContainer")
    }

    // The item that has the keyboard shows its ring.
    function markShown(item) {
        return Find.first(item, function (each) {
            return each instanceof FocusMark && each.visible
        }) !== null
    }

    // Tab, steps times, and Shift+Tab back to the first control reached: each lands inside
    // scope, and more than one control is reached.
    function walkInside(scope, steps) {
        var reached = []
        for (var step = 0; step < steps; ++step) {
            keyClick(Qt.Key_Tab)
            verify(inside(window.activeFocusItem, scope), "Tab " + step + " left for " + window.activeFocusItem)
            if (reached.indexOf(window.activeFocusItem) < 0)
                reached.push(window.activeFocusItem)
        }
        verify(reached.length > 1, "Tab stays on " + reached)
        for (step = 1; step < steps; ++step) {
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(inside(window.activeFocusItem, scope), "Shift+Tab " + step + " left for " + window.activeFocusItem)
        }
        compare(window.activeFocusItem, reached[0])
    }

    // Signed out, the popup opens by itself behind the connect screen: it leaves the
    // keyboard alone while covered and takes it once it is seen.
    function test_0_coveredSignInTakesTheKeyboardOnceSeen() {
        tryVerify(function () {
            return accountPopupOpened
        }, 10000)
        var popup = accountPopup()
        verify(Find.named(window.contentItem, "connectScreen").visible)
        verify(popup.visible)
        verify(!popup.activeFocus, "covered, it has " + window.activeFocusItem)
        showMax()
        verify(popup.activeFocus)
        walkInside(popup, 4)
        keyClick(Qt.Key_Escape)
        verify(!popup.visible)
    }

    // The offer to sign in waits while the user types: the keys go on into the field, and
    // the popup comes once the user is done there, with the keyboard.
    function test_1_signInOfferWaitsWhileTheUserTypes() {
        showMax()
        var button = window.selectedProfileController.listMainButtons[2]
        button.prepareForButtonEdit()
        window.showButtonsActionsWindow(button)
        var editor = overlay("ButtonActionSelectionWindow")
        mouseClick(editorRow(editor, ButtonController.Action_TypeText))
        var field = Find.named(editor, "typeTextField")
        tryVerify(function () {
            return field.visible
        })
        mouseClick(field)
        keyClick(Qt.Key_A)
        window.offerSignIn()
        keyClick(Qt.Key_B)
        verify(!accountPopupShown())
        compare(field.inputText, "ab")
        window.hideButtonsActionsWindow()
        tryVerify(function () {
            return accountPopupShown()
        }, 10000, "the offer never came again")
        verify(accountPopup().activeFocus)
        walkInside(accountPopup(), 4)
        keyClick(Qt.Key_Escape)
        verify(!accountPopup().visible)
    }

    // An alert has the keys as it shows, on the control that does least with a key meant
    // for something else, marked; Tab goes round it; Return works the button; and the
    // control that had the keyboard has it again.
    function test_alertTakesTheKeyboard_data() {
        var question = function (type) {
            return function () {
                Alerts.show(Alerts.record(type, "Question?", [Alerts.button("Yes", function () {}), Alerts.closeButton("No", true)]))
            }
        }
        return [{
                "tag": "a question: its cancel button",
                "show": question(UiActionsTypes.alertBoxTypeNormal),
                "focused": "No"
            }, {
                "tag": "a list of buttons: its cancel button",
                "show": question(UiActionsTypes.alertBoxTypeButtonList),
                "focused": "No"
            }, {
                "tag": "without a cancel button: the last",
                "show": () => window.showSoftwareUpdateCompleted(),
                "focused": Strings.restartLater
            }, {
                "tag": "a notice: its one button",
                "show": () => Alerts.notice("Told", "Ok"),
                "focused": "Ok"
            }, {
                "tag": "a question that takes a text: its field",
                "show": () => Alerts.show(Alerts.record(UiActionsTypes.alertBoxTypeTextInput, "Name?", [Alerts.button("Save", function () {}), Alerts.closeButton("Cancel", true)])),
                "focused": ""
            }]
    }

    function test_alertTakesTheKeyboard(data) {
        showMax()
        var opener = Find.named(window.contentItem, "profileButton")
        opener.forceActiveFocus(Qt.TabFocusReason)
        data.show()
        var box = alerts().boxLoader.item
        verify(box)
        waitForRendering(window.contentItem)
        var focused = window.activeFocusItem
        verify(inside(focused, box), "the keyboard is on " + focused)
        if (data.focused === "") {
            verify(focused instanceof TextInput, focused)
            keyClick(Qt.Key_Escape)
        } else {
            compare(focused.btnText, data.focused)
            verify(markShown(focused))
            walkInside(box, 3)
            keyClick(Qt.Key_Return)
        }
        compare(alerts().currentAlertInShow, null)
        verify(opener.activeFocus, "the keyboard went to " + window.activeFocusItem)
    }

    function labelled(name) {
        return function () {
            return Find.first(window.contentItem, function (each) {
                return each.accessibleName === name && each.visible
            })
        }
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

    // Opened by a key on a control and closed by Escape, each gives the keyboard back to
    // that control.
    function test_keyboardGoesBackToTheOpener_data() {
        return [{
                "tag": "settings",
                "control": labelled(Strings.settingsLabel),
                "shown": overlayShown("Settings")
            }, {
                "tag": "account popup",
                "control": labelled(Strings.accountInfoText),
                "shown": overlayShown("PelvaneAccountPopup")
            }, {
                "tag": "language picker",
                "control": labelled(Strings.selectLanguagesList[0]),
                "shown": overlayShown("SelectLanguage")
            }, {
                "tag": "theme switcher",
                "control": labelled(Strings.themeLabel),
                "shown": () => Find.named(window.contentItem, "themeSwitcher").visible
            }, {
                "tag": "profile menu",
                "control": () => Find.named(window.contentItem, "profileButton"),
                "shown": () => window.isProfileMenuOn
            }, {
                "tag": "action editor",
                "control": firstKeybindRow,
                "key": Qt.Key_Return,
                "shown": overlayShown("ButtonActionSelectionWindow")
            }]
    }

    function test_keyboardGoesBackToTheOpener(data) {
        showMax()
        showTab(0)
        var control = data.control()
        verify(control)
        control.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key || Qt.Key_Space)
        tryVerify(data.shown)
        verify(!control.activeFocus)
        keyClick(Qt.Key_Escape)
        verify(!data.shown())
        verify(control.activeFocus, "the keyboard went to " + window.activeFocusItem)
        verify(markShown(control))
    }

    // A preference file whose Whirlen Max has the default profile and count more.
    function maxProfilesDocument(count) {
        var names = ["default"]
        for (var i = 1; i <= count; ++i)
            names.push("Profile " + String(i).padStart(3, "0"))
        return JSON.stringify({
                                  "MajorVersion": 1,
                                  "MinorVersion": 1,
                                  "Comment": "",
                                  "AppContextConfigurations": [],
                                  "Macros": [],
                                  "ProfilesPreferences": names.map(name => ({
                                                                                "DeviceType": "whirlen",
                                                                                "DeviceModel": "whirlenmax",
                                                                                "Name": name,
                                                                                "Actions": []
                                                                            }))
                              })
    }

    // The row of the profile menu that has the keyboard, or null.
    function focusedProfileRow() {
        for (var each = window.activeFocusItem; each; each = each.parent) {
            if (each.objectName.startsWith("profileRow"))
                return each
        }
        return null
    }

    // A menu of hundreds of profiles by keys: Down and Up go from row to row, and the list
    // scrolls to the row reached; Return opens its actions and Escape closes
    // the menu. The list makes only the rows about those in view, however many there are.
    function test_longProfileMenuByKeys() {
        showMax()
        windowFixture.usePreferences(maxProfilesDocument(300))
        try {
            tryCompare(window.selectedDeviceController.profilesNames, "length", 301, 10000)
            var opener = Find.named(window.contentItem, "profileButton")
            opener.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => window.isProfileMenuOn)
            var menu = Find.named(window.contentItem, "profileMenu")
            var list = Find.named(menu, "profileList")
            var rowsMade = () => Find.all(list, each => each.objectName.startsWith("profileRow")).length
            verify(rowsMade() < 100, rowsMade() + " rows made")
            keyClick(Qt.Key_Tab)
            var row = focusedProfileRow()
            verify(row, "Tab went to " + window.activeFocusItem)
            var first = row.index
            for (var step = 0; step < 40; ++step)
                keyClick(Qt.Key_Down)
            row = focusedProfileRow()
            verify(row, "Down went to " + window.activeFocusItem)
            compare(row.index, first + 40)
            verify(markShown(row))
            var top = row.mapToItem(list, 0, 0).y
            verify(top >= 0 && top + row.height <= list.height, "the row stands at " + top + " in " + list.height)
            keyClick(Qt.Key_Up)
            compare(focusedProfileRow().index, first + 39)
            keyClick(Qt.Key_Return)
            compare(menu.expandedIndex, first + 39)
            verify(rowsMade() < 100, rowsMade() + " rows made")
            keyClick(Qt.Key_Escape)
            verify(!window.isProfileMenuOn)
            verify(opener.activeFocus, "the keyboard went to " + window.activeFocusItem)
        } finally {
            window.hideProfileMenu()
            windowFixture.useFactoryPreferences()
        }
    }
}
