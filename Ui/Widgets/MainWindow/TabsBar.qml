import QtQuick
import PelvaneApp 1.0
import "qrc:/Ui/Widgets/BaseWidgets"

// The four tabs and, over them while it is open, the profile menu. Leaving the Application
// specific tab keeps its program context for the return; every other tab runs without one.
Item {
    id: bar

    readonly property QtObject appController: mainWindow.appController
    readonly property alias currentTab: tabList.currentIndex
    property int previousTab: 1
    property string rememberedContext: ""
    readonly property int appSpecificTab: 1
    readonly property int tabFontSize: mainWindow.calculateFontPixelSize(18)
    readonly property real tabLabelRoom: width - 30
    // The tabs' labels share one size, the design's or the one at which the widest fits:
    // each label that shrank to its own fit read smaller than its neighbours.
    readonly property int tabLabelSize: {
        var widest = Math.max.apply(null, Strings.menuTabsText.map(label => tabMetrics.advanceWidth(label)))
        return Math.max(8, Math.min(tabFontSize, Math.floor(tabFontSize * tabLabelRoom / widest)))
    }

    function showSelectedTab() {
        if (appController && appController.selectedTab >= 0)
            tabList.currentIndex = appController.selectedTab
    }

    function toggleProfileMenu() {
        if (mainWindow.isProfileMenuOn)
            mainWindow.hideProfileMenu()
        else
            mainWindow.openProfileMenu()
    }

    function collapseProfileRow() {
        profileMenu.collapse()
    }

    function tabChanged(tab) {
        if (!appController || tab < 0)
            return
        if (tab !== appSpecificTab) {
            if (previousTab === appSpecificTab)
                rememberedContext = appController.selectedAppContext
            appController.selectedAppContext = ""
        } else {
            appController.selectedAppContext = rememberedContext
        }
        appController.selectedTab = tab
        previousTab = tab
    }

    objectName: "whiteBarTabs"

    FontMetrics {
        id: tabMetrics
        font.pixelSize: bar.tabFontSize
        font.family: PelvaneThemesManager.defaultNormalFontFamily
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    GradientCanvas {
        anchors.fill: parent
        start: Qt.point(0.65 * width, 0)
        end: Qt.point(0.35 * width, height)
        gradient: PelvaneThemesManager.tabBarsBackground
    }

    ListView {
        id: tabList
        objectName: "tabList"
        anchors.fill: parent
        anchors.topMargin: 100
        anchors.bottomMargin: 100
        spacing: 5
        currentIndex: -1
        interactive: false
        // The arrows go from tab to tab, as a click does.
        keyNavigationEnabled: true
        activeFocusOnTab: true
        model: Strings.menuTabsText
        onCurrentIndexChanged: bar.tabChanged(currentIndex)
        Accessible.role: Accessible.PageTabList

        delegate: Item {
            id: tab

            required property int index
            required property string modelData
            readonly property bool current: ListView.isCurrentItem

            objectName: "tab" + index
            width: tabList.width
            height: 60
            z: current ? 9999 : 0
            Accessible.role: Accessible.PageTab
            Accessible.name: modelData
            Accessible.selectable: true
            Accessible.selected: current
            Accessible.onPressAction: tabList.currentIndex = tab.index

            PelvaneShadow {
                anchors.fill: tabBackground
                source: tabBackground
                visible: tab.current
                horizontalOffset: PelvaneThemesManager.dropShadowHOffsetItemTab
                verticalOffset: PelvaneThemesManager.dropShadowVOffsetItemTab
                radius: 10
                samples: 17
                color: PelvaneThemesManager.dropShadowItemTab
            }

            Rectangle {
                id: tabBackground
                anchors.fill: parent
                color: tab.current ? PelvaneThemesManager.menuItemTabSelBg : PelvaneThemesManager.menuItemTabBg
            }

            Rectangle {
                visible: tab.current
                width: 5
                height: parent.height
                color: PelvaneThemesManager.selectedMenuItemTab
            }

            Text {
                objectName: "tabLabel"
                anchors.left: parent.left
                anchors.leftMargin: 25
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: tab.modelData
                elide: Text.ElideRight
                font.pixelSize: bar.tabLabelSize
                font.family: PelvaneThemesManager.defaultNormalFontFamily
                color: tab.current ? PelvaneThemesManager.tabsSelectedColorText : PelvaneThemesManager.tabsColorText
            }

            FocusMark {
                outset: 0
                cornerRadius: 0
                visible: tab.current && tabList.activeFocus
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: tabList.currentIndex = tab.index
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: mainWindow.isProfileMenuOn
        color: PelvaneThemesManager.secondaryBackgroundColor
        opacity: 0.8

        MouseArea {
            anchors.fill: parent
        }
    }

    // Open, the menu has the keys; Escape closes it as its Go back button does.
    KeyScope {
        y: parent.height * 0.25
        width: parent.width
        height: parent.height - y
        visible: mainWindow.isProfileMenuOn
        onCloseRequested: mainWindow.hideProfileMenu()

        ProfileMenu {
            id: profileMenu
            anchors.fill: parent
        }
    }

    Item {
        id: profileButton
        objectName: "profileButton"
        x: 20
        y: 35
        width: parent.width / 2
        height: width * 0.15 + 10
        Accessible.role: Accessible.Button
        Accessible.name: profileLabel.text
        Accessible.onPressAction: bar.toggleProfileMenu()
        activeFocusOnTab: true
        Keys.onSpacePressed: bar.toggleProfileMenu()
        Keys.onReturnPressed: bar.toggleProfileMenu()

        FocusMark {}

        Image {
            id: profileIcon
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(parent.height, 20)
            width: height
            fillMode: Image.PreserveAspectFit
            source: mainWindow.isProfileMenuOn ? PelvaneThemesManager.leftArrowIcon : PelvaneThemesManager.profileIcon
            Accessible.ignored: true
        }

        Text {
            id: profileLabel
            anchors.left: profileIcon.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: mainWindow.isProfileMenuOn ? Strings.goBackToHome : Strings.profilesBtnLabel
            font.pixelSize: mainWindow.calculateFontPixelSize(14)
            font.family: PelvaneThemesManager.defaultMediumFontFamily
            font.weight: PelvaneThemesManager.defaultMediumFontWeight
            color: mainWindow.isProfileMenuOn ? PelvaneThemesManager.pelvanePurpleColor : PelvaneThemesManager.pelvaneProfileTitleColor
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: bar.toggleProfileMenu()
        }
    }
}
