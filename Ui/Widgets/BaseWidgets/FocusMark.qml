import QtQuick
import PelvaneApp 1.0

// The ring around the control that has the keyboard, so that a user working by keys sees
// where Space or Return would act. It stands just outside its control, or on its edge where
// what holds the control clips it.
Rectangle {
    property real cornerRadius: 4
    property real outset: 3

    anchors.fill: parent
    anchors.margins: -outset
    radius: cornerRadius + outset
    color: "transparent"
    border.width: 2
    border.color: PelvaneThemesManager.focusMarkColor
    visible: parent.activeFocus
}
