import QtQuick
import "qrc:/Ui/Widgets/BaseWidgets"

// The buttons of an alert, in a row or a column; every press goes to onPress with its
// button record. Unless the box's keyboard belongs to a field, a button has it from the
// start: the one that does least with a Space or Return meant for something else (an alert
// may come while the user types): the cancel button, else the last, which in the window's
// alerts declines (No, Later) or is the only one.
Grid {
    id: grid

    property var buttons: []
    property bool vertical: false
    property real buttonWidth: 170
    property var onPress: function (record) {}
    property bool takesKeyboard: true
    readonly property int cancelIndex: buttons.reduce(function (found, record, index) {
        return record.onCancel ? index : found
    }, -1)
    readonly property int keyboardButton: cancelIndex >= 0 ? cancelIndex : buttons.length - 1
    // 30 px a line of the longest label ("<br>" splits a label into lines).
    readonly property real buttonsHeight: 30 * buttons.reduce(function (lines, record) {
        return Math.max(lines, String(record.txt).split("<br>").length)
    }, 1)

    columns: vertical ? 1 : Math.max(buttons.length, 1)
    columnSpacing: 20
    rowSpacing: 10

    Repeater {
        model: grid.buttons
        delegate: PelvaneButton {
            required property var modelData
            required property int index
            autoResize: false
            width: grid.buttonWidth
            height: grid.buttonsHeight
            haveShadow: false
            focus: grid.takesKeyboard && index === grid.keyboardButton
            btnText: modelData.txt
            onPressed: grid.onPress(modelData)
        }
    }
}
