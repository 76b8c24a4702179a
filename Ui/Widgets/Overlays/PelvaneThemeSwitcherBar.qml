import QtQuick
import PelvaneApp 1.0
import "qrc:/Ui/Widgets/BaseWidgets"
import "qrc:/Ui/Widgets/BaseWidgets/ShadowBlur.js" as ShadowBlur

// A bubble under the theme button with one row per theme, drawn in the theme's colours.
// Shown, it has the keys, on the row of the theme in use: Tab goes round the rows, Space or
// Return chooses one, Escape closes the bubble.
KeyScope {
    id: bar

    readonly property int rowHeight: 60
    readonly property int margin: 5
    readonly property int arrowWidth: 26
    readonly property int arrowHeight: 16
    readonly property int themeCount: Strings.availableThemesNames.length
    // The bubble's soft shadow, drawn with it so that it follows the arrow as well as the body.
    property real shadowVerticalOffset: 0
    property real shadowRadius: 0
    property int shadowSamples: 1
    property color shadowColor: "transparent"

    implicitWidth: 200
    height: arrowHeight + 2 * margin + Math.min(themeCount, 3) * rowHeight + (Math.min(themeCount, 3) - 1) * margin

    function choose(index) {
        appController.currentUiThemeIndex = index
        mainWindow.hideThemeSwitcher()
    }

    onCloseRequested: mainWindow.hideThemeSwitcher()
    onShadowVerticalOffsetChanged: bubble.requestPaint()
    onShadowRadiusChanged: bubble.requestPaint()
    onShadowSamplesChanged: bubble.requestPaint()
    onShadowColorChanged: bubble.requestPaint()

    Canvas {
        id: bubble
        objectName: "switcherBubble"

        // Room for the shadow on every side.
        readonly property int shadowRoom: Math.ceil(bar.shadowRadius + Math.abs(bar.shadowVerticalOffset))
        anchors.fill: parent
        anchors.margins: -shadowRoom
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.translate(shadowRoom, shadowRoom)
            ctx.shadowOffsetY = bar.shadowVerticalOffset
            // A canvas blurs with a deviation of half its shadowBlur.
            ctx.shadowBlur = 2 * ShadowBlur.deviation(bar.shadowRadius, bar.shadowSamples)
            ctx.shadowColor = bar.shadowColor
            ctx.fillStyle = "white"
            var top = bar.arrowHeight, r = 10, w = bar.width, h = bar.height
            ctx.beginPath()
            ctx.moveTo(r, top)
            ctx.lineTo(w / 2 - bar.arrowWidth / 2, top)
            ctx.lineTo(w / 2, 0)
            ctx.lineTo(w / 2 + bar.arrowWidth / 2, top)
            ctx.lineTo(w - r, top)
            ctx.arcTo(w, top, w, top + r, r)
            ctx.lineTo(w, h - r)
            ctx.arcTo(w, h, w - r, h, r)
            ctx.lineTo(r, h)
            ctx.arcTo(0, h, 0, h - r, r)
            ctx.lineTo(0, top + r)
            ctx.arcTo(0, top, r, top, r)
            ctx.closePath()
            ctx.fill()
        }
    }

    Flickable {
        x: bar.margin
        y: bar.arrowHeight + bar.margin
        width: bar.width - 2 * bar.margin
        height: bar.height - y - bar.margin
        clip: true
        contentHeight: themes.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: themes
            width: parent.width
            spacing: bar.margin

            Repeater {
                model: Strings.availableThemesNames
                delegate: Item {
                    id: row
                    required property int index
                    required property string modelData
                    readonly property var swatch: PelvaneThemesManager.availableThemesColors[index]
                    readonly property real radius: 5
                    objectName: "themeRow" + index
                    width: themes.width
                    height: bar.rowHeight
                    focus: index === PelvaneThemesManager.currentThemeIndex
                    activeFocusOnTab: true
                    Keys.onSpacePressed: bar.choose(index)
                    Keys.onReturnPressed: bar.choose(index)

                    // The swatch's line, from its start to its end in the row's own size.
                    GradientCanvas {
                        anchors.fill: parent
                        radius: row.radius
                        start: Qt.point(row.swatch.start.x * width, row.swatch.start.y * height)
                        end: Qt.point(row.swatch.end.x * width, row.swatch.end.y * height)
                        stops: row.swatch.gradients.map(function (stop) {
                            return {
                                "position": stop.pos,
                                "color": stop.color
                            }
                        })
                    }
                    // White reads on every swatch only on its veil.
                    Rectangle {
                        anchors.centerIn: themeName
                        width: themeName.width + 16
                        height: themeName.height + 6
                        radius: height / 2
                        color: row.swatch.nameScrim
                    }
                    Text {
                        id: themeName
                        anchors.centerIn: parent
                        text: (row.index === PelvaneThemesManager.currentThemeIndex ? "> " : "") + row.modelData
                        color: "white"
                        font.pixelSize: 14
                        font.family: PelvaneThemesManager.defaultNormalFontFamily
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 5
                        color: "white"
                        opacity: 0.4
                        visible: rowArea.containsMouse
                    }
                    FocusMark {
                        cornerRadius: row.radius
                        outset: 0
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: bar.choose(row.index)
                    }
                }
            }
        }
    }
}
