import QtQuick
import PelvaneApp 1.0

// A read-only field that captures the next key once it is activated: by a click, or by
// Space or Return while it has the keyboard. Until then the keys pass it by, so that Tab
// moves on; after a key is taken it waits to be activated again. Modifier keys do not
// become the key: they report themselves so that the owner flips its modifier toggles
// (Ctrl flips Ctrl; the Windows key, which Qt names Meta and X11 Super, flips Win). Keypad
// keys get 86 added, the window's name for the keypad (ui/app/KeyCodeConversion.h).
Rectangle {
    id: field

    property string placeHolderText: ""
    property string helpText: ""
    property int currentKey: 0
    // Names the keys that the key lists do not (getKeyStrFromQtKeyCode); set by the owner.
    property QtObject appController: null
    property color textColor: PelvaneThemesManager.buttonTextColor
    property color focusColor: PelvaneThemesManager.pelvaneG1Color
    // Waiting, a field as the input fields are: white, framed, its key in the text colour.
    property color normalColor: "white"
    readonly property string keyText: currentKey === 0 ? "" : Strings.getKeyStrFromKeyCode(currentKey) || (appController ? appController.getKeyStrFromQtKeyCode(currentKey) : "")
    readonly property int keypadOffset: 86
    // The key code that macOS reports for the keypad's Clear (Num Lock) key.
    readonly property int macNumLockKey: 63289
    // Activated: the next key is the field's.
    property bool listening: false

    signal shiftPressed
    signal specialPressed
    signal ctrlPressed
    signal altPressed

    function resetFocus() {
        field.focus = false
    }

    function listen() {
        field.forceActiveFocus()
        listening = true
    }

    function isActivationKey(key) {
        return key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter
    }

    function isArrowOrEnter(key) {
        return [Qt.Key_Enter, Qt.Key_Return, Qt.Key_Up, Qt.Key_Down, Qt.Key_Left, Qt.Key_Right].indexOf(key) >= 0
    }

    function capturedKey(event) {
        if (event.key === macNumLockKey)
            return Strings.keyCodeNumLock()
        var keypadOnly = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
                && (event.modifiers & Qt.KeypadModifier)
        if (keypadOnly && !isArrowOrEnter(event.key) && event.key < 250)
            return event.key + keypadOffset
        return event.key
    }

    implicitWidth: 200
    implicitHeight: 30
    radius: 7
    color: listening ? focusColor : normalColor
    border.width: 1
    border.color: listening ? "white" : PelvaneThemesManager.checkBoxBorderColor
    activeFocusOnTab: true
    // For assistive technology a read-only field that reads its key, or what it asks for;
    // pressing it gives it the keys.
    Accessible.role: Accessible.EditableText
    Accessible.name: keyText !== "" ? keyText : listening ? helpText : placeHolderText
    Accessible.readOnly: true
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.onPressAction: field.listen()
    onActiveFocusChanged: if (!activeFocus)
                              listening = false
    // Listening, every key is the field's, Tab too, before any shortcut takes it.
    Keys.onShortcutOverride: function (event) {
        event.accepted = listening
    }

    Keys.onPressed: function (event) {
        // Activated by the key's release, which the field would otherwise take as its key.
        if (!listening) {
            event.accepted = isActivationKey(event.key)
            return
        }
        switch (event.key) {
        case Qt.Key_Shift:
            field.shiftPressed()
            break
        case Qt.Key_Control:
            field.ctrlPressed()
            break
        case Qt.Key_Meta:
        case Qt.Key_Super_L:
        case Qt.Key_Super_R:
            field.specialPressed()
            break
        case Qt.Key_Alt:
            field.altPressed()
            break
        }
        // Taken on its release; no other handler (Tab's move along the chain) sees it.
        event.accepted = true
    }
    Keys.onReleased: function (event) {
        if (!listening) {
            if (isActivationKey(event.key) && !event.isAutoRepeat) {
                listening = true
                event.accepted = true
            }
            return
        }
        var modifierKeys = [Qt.Key_Shift, Qt.Key_Control, Qt.Key_Meta, Qt.Key_Super_L, Qt.Key_Super_R, Qt.Key_Alt]
        if (event.isAutoRepeat || modifierKeys.indexOf(event.key) >= 0
                || (event.modifiers & Qt.ShiftModifier))
            return
        field.currentKey = capturedKey(event)
        listening = false
        event.accepted = true
    }

    Text {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: PelvaneThemesManager.defaultNormalFontFamily
        font.pixelSize: PelvaneThemesManager.controlFontSize
        text: field.keyText !== "" ? field.keyText : field.listening ? field.helpText : field.placeHolderText
        color: field.keyText === "" ? (field.listening ? "black" : PelvaneThemesManager.placeholderTextColor) : field.listening ? "white" : field.textColor
    }

    FocusMark {
        cornerRadius: field.radius
    }

    MouseArea {
        anchors.fill: parent
        onClicked: field.listen()
    }
}
