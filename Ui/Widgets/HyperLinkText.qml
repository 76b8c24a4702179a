import QtQuick
import PelvaneApp 1.0
import "qrc:/Ui/Widgets/BaseWidgets"

// A text that opens its link in the browser, recoloured under the pointer; Space or Return
// opens it too.
Text {
    id: link

    property string url: ""
    property color normalColor: PelvaneThemesManager.companyInfoGreyColor
    property color hoverColor: PelvaneThemesManager.subtitleColor

    color: linkArea.containsMouse ? hoverColor : normalColor
    font.family: PelvaneThemesManager.defaultNormalFontFamily
    activeFocusOnTab: true
    Keys.onSpacePressed: Qt.openUrlExternally(url)
    Keys.onReturnPressed: Qt.openUrlExternally(url)

    FocusMark {}

    MouseArea {
        id: linkArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: Qt.openUrlExternally(link.url)
    }
}
