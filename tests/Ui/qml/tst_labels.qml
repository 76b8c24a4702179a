import QtQuick
import QtTest
import PelvaneApp 1.0
import WhirlenUI 1.0
import "Find.js" as Find

// In every language, a label beside free room shows whole: the tabs (all at one size), the
// kinds of both editors and the key list button (with a margin inside its edges).
WindowTestCase {
    id: testCase
    name: "Labels"

    property QtObject macroGroup: null

    LocalizationController {
        id: localization
    }

    function initTestCase() {
        openWindow()
        closeAccountPopupOnceOpen()
        showMax()
        window.appController.addMacro("Labels")
        tryVerify(function () {
            var macro = window.appController.getMacroController("Labels")
            if (macro && macro.listMacroGroupControllers.length === 0)
                macro.addNewMacroGroup()
            macroGroup = macro ? macro.listMacroGroupControllers[0] ?? null : null
            return macroGroup !== null
        })
    }

    function cleanupTestCase() {
        localization.selectLanguage(LocalizationController.English)
        window.destroy()
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        closeOverlays()
    }

    // The text shows whole: not elided, not wider than its place.
    function verifyWhole(text, what) {
        verify(text, what)
        tryVerify(function () {
            return !text.truncated && text.implicitWidth <= text.width + 0.5
        }, 2000, what + " \"" + text.text + "\" is cut: " + text.implicitWidth + " in " + text.width)
    }

    function verifyRowsWhole(editor, texts, what) {
        for (var i = 0; i < texts.length; ++i) {
            if (texts[i] === "")
                continue
            verifyWhole(Find.first(editorRow(editor, i), each => each instanceof Text), what + " row " + i)
        }
    }

    function test_labelsBesideFreeRoomShowWhole_data() {
        return ["English", "French", "German", "Italian", "Japanese", "Dutch", "Portuguese", "Spanish", "Norwegian", "Swedish", "Finnish", "Danish"].map(function (name) {
            return {
                "tag": name,
                "language": LocalizationController[name]
            }
        })
    }

    function test_labelsBesideFreeRoomShowWhole(data) {
        localization.selectLanguage(data.language)
        var tabs = []
        tryVerify(function () {
            tabs = Strings.menuTabsText.map(function (label, index) {
                var tab = Find.named(window.contentItem, "tab" + index)
                return tab ? Find.first(tab, each => each instanceof Text) : null
            })
            return tabs.indexOf(null) < 0
        })
        tryCompare(tabs[1], "text", Strings.menuTabsText[1])
        for (var tab = 0; tab < tabs.length; ++tab) {
            verifyWhole(tabs[tab], "tab " + tab)
            compare(tabs[tab].font.pixelSize, tabs[0].font.pixelSize, "tab " + tab + "'s size")
        }

        var button = window.selectedProfileController.listMainButtons[0]
        button.prepareForButtonEdit()
        window.showButtonsActionsWindow(button)
        var editor = overlay("ButtonActionSelectionWindow")
        verifyRowsWhole(editor, Strings.mainActionsText, "the editor's")
        mouseClick(editorRow(editor, ButtonController.Action_TypeKeystroke))
        var listButton = Find.named(editor, "keyListButton")
        tryVerify(function () {
            return listButton.visible
        })
        // A margin of a few pixels on either side, at its full size.
        verify(listButton.contentItem.implicitWidth + 8 <= listButton.width, "the key list's label has no margin: " + listButton.contentItem.implicitWidth + " in " + listButton.width)

        macroGroup.generateNewMacroActionInEdit()
        window.showMacroActionWindow(macroGroup.editMacroAction, macroGroup)
        verifyRowsWhole(overlay("MacroActionSelectionWindow"), Strings.mainMacroActionsText, "the step editor's")
    }

    // Signed in, the greeting of the top row runs a long name whole through its strip: it
    // comes in at the strip's right edge and goes out wholly past its left edge (within a
    // frame's step of a loaded machine), shown only inside the strip, which stands clear of
    // the contact link.
    function test_greetingRunsALongNameWhole() {
        var strip = Find.named(window.contentItem, "welcomeStrip")
        var greeting = Find.named(strip, "welcomeText")
        var contact = Find.first(window.contentItem, each => each.text === Strings.contactButtonLabel && each.visible)
        var reach = {
            "left": Infinity,
            "right": -Infinity
        }
        var note = function () {
            reach.left = Math.min(reach.left, greeting.x)
            reach.right = Math.max(reach.right, greeting.x)
        }
        greeting.xChanged.connect(note)
        cloud.signInAs("Maximiliane Alexandra", "von Wolkenstein-Trostburg")
        try {
            tryVerify(() => strip.visible, 10000)
            compare(greeting.text, Strings.welcomeText + "Maximiliane Alexandra von Wolkenstein-Trostburg")
            verify(greeting.width > strip.width, greeting.width)
            verify(strip.clip)
            var stripEnd = strip.mapToItem(window.contentItem, strip.width, 0).x
            var contactStart = contact.mapToItem(window.contentItem, 0, 0).x
            verify(stripEnd < contactStart, "the strip ends at " + stripEnd + ", the contact link starts at " + contactStart)
            var ranWhole = () => reach.right >= strip.width - 20 && reach.left + greeting.width <= 20
            for (var waited = 0; !ranWhole() && waited < 20000; waited += 50)
                wait(50)
            verify(ranWhole(), "the greeting ran from " + reach.right + " to " + reach.left + ", " + greeting.width + " wide, through " + strip.width)
        } finally {
            greeting.xChanged.disconnect(note)
            cloud.signIn(false)
        }
        tryVerify(() => !strip.visible, 10000)
    }
}
