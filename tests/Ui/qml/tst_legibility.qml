import QtQuick
import QtTest
import QtQuick.Controls
import QuickFlux 1.1
import WhirlenUI 1.0
import PelvaneApp 1.0
import "qrc:/Ui/Actions"
import "Find.js" as Find
import "Contrast.js" as Contrast

// The whole window at its design size, in both themes: its texts read against what lies
// under them, what it lays out stays inside the page, and what it covers looks covered.
WindowTestCase {
    id: testCase
    name: "Legibility"
    when: windowShown

    // The setting a test switched, to be set back.
    property var keptSyncPermission: undefined

    function blend(over, opacity, under) {
        return Qt.rgba(over.r * opacity + under.r * (1 - opacity), over.g * opacity + under.g * (1 - opacity), over.b * opacity + under.b * (1 - opacity), 1)
    }

    function globalRows() {
        var page = Find.named(window.contentItem, "globalLayoutLoader")
        tryVerify(function () {
            return page.item && Find.allNamed(page.item, "keybindItem").length > 0
        })
        return page.item
    }

    function initTestCase() {
        windowFixture.useFactoryPreferences()
        openWindow()
        compare(window.width, 1200)
        compare(window.height, 700)
        showMax()
        closeStartUpAlerts()
        closeAccountPopupOnceOpen()
        clickTab(0)
    }

    function cleanupTestCase() {
        window.destroy()
        windowFixture.useFactoryPreferences()
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        if (keptSyncPermission !== undefined)
            window.appController.configSyncPermission = keptSyncPermission
        keptSyncPermission = undefined
        closeOverlays()
        if (Find.named(window.contentItem, "connectScreen").visible)
            hideConnectScreen()
    }

    function test_selectedTileLabelReads() {
        var labels = Find.allNamed(window.contentItem, "tileLabel").filter(function (label) {
            return label.parent.selected
        })
        compare(labels.length, 1)
        var label = labels[0]
        var veil = Find.allNamed(label.parent, "tileVeil")[0]
        eachTheme(function (theme) {
            var under = label.parent.color
            var text = label.color
            if (veil.visible) {
                under = blend(veil.color, veil.opacity, under)
                // A label under the veil is dimmed with its tile.
                if (veil.z >= label.z)
                    text = blend(veil.color, veil.opacity, text)
            }
            var ratio = Contrast.ratio(text, under)
            verify(ratio >= 4.5, "theme " + theme + ": " + ratio.toFixed(2))
        })
    }

    function test_applicationPageRowEndsAtTheMargin() {
        clickTab(1)
        var row = Find.named(window.contentItem, "pickerRow")
        var remove = Find.named(row, "deleteContextButton")
        waitForRendering(window.contentItem)
        // The row is as wide as the page less its margin.
        verify(remove.mapToItem(row, remove.width, 0).x <= row.width, remove.mapToItem(row, remove.width, 0).x + " > " + row.width)
        var picker = Find.named(row, "contextPicker")
        verify(picker.width > row.width * 0.6)
        clickTab(0)
    }

    // A screen reader names the program picker by what it shows.
    function test_programPickerIsNamedByItsChoice() {
        var controller = window.appController
        compare(controller.addApplicationContextConfiguration("Editor", "/usr/bin/editor"), 0)
        clickTab(1)
        var picker = Find.named(window.contentItem, "contextPicker")
        controller.selectedAppContext = "Editor"
        tryCompare(picker, "selectedText", "Editor")
        compare(picker.Accessible.name, "Editor")
        controller.selectedAppContext = ""
        tryCompare(picker.Accessible, "name", Strings.selectProgram)
        controller.deleteConfiguration("Editor")
        clickTab(0)
        // The editor's program: its path field reads the chosen file.
        var button = window.selectedProfileController.listMainButtons[0]
        button.prepareForButtonEdit()
        window.showButtonsActionsWindow(button)
        button.editActionType = ButtonController.Action_OpenFile
        var path = Find.named(window.contentItem, "programPathField")
        compare(path.inputItem.Accessible.name, Strings.programPathToRun)
        path.parent.parent.acceptUrl("file:///usr/bin/gnome%20calculator")
        compare(path.inputItem.Accessible.name, "/usr/bin/gnome calculator")
        window.hideButtonsActionsWindow()
    }

    function test_editorVeilTakesTheHover() {
        var layout = globalRows()
        var row = Find.allNamed(Find.named(layout, "buttonsList"), "keybindItem")[2]
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(function () {
            return row.hovered
        })
        mouseClick(row, row.width / 2, row.height / 2)
        var editor = Find.named(window.contentItem, "editorPanel")
        tryVerify(function () {
            return editor.visible
        })
        mouseMove(row, row.width / 2 + 5, row.height / 2)
        tryVerify(function () {
            return !row.hovered
        }, 2000, "the row under the veil still looks hovered")
        window.hideButtonsActionsWindow()
        // An alert's veil, and a dialog's, take it the same way.
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(function () {
            return row.hovered
        })
        AppDispatcher.dispatch(UiActionsTypes.showAlertBox, {
                                   "alertBoxDetails": {
                                       "alertType": UiActionsTypes.alertBoxTypeNormal,
                                       "alertTitle": Strings.softwareUpToDate,
                                       "alertButtons": [{
                                               "txt": Strings.confirmationButtonText,
                                               "predefinedAction": "close"
                                           }]
                                   }
                               })
        mouseMove(row, row.width / 2 + 5, row.height / 2)
        tryVerify(function () {
            return !row.hovered
        }, 2000, "the row under the alert still looks hovered")
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(function () {
            return row.hovered
        })
        window.openSettingsWindow()
        mouseMove(row, row.width / 2 + 5, row.height / 2)
        tryVerify(function () {
            return !row.hovered
        }, 2000, "the row under the settings still looks hovered")
        window.hideSettingsWindow()
    }

    function test_editorApplyReads() {
        var button = window.selectedProfileController.listMainButtons[0]
        button.prepareForButtonEdit()
        window.showButtonsActionsWindow(button)
        var apply = Find.named(window.contentItem, "applyButton")
        eachTheme(function (theme) {
            var normal = Contrast.ratio(apply.btnTextColor, apply.mainBackgroundColor)
            var hovered = Contrast.ratio(apply.btnTextColorHover, apply.hoverColor)
            verify(normal >= 4.5, "theme " + theme + ": " + normal.toFixed(2))
            verify(hovered >= 4.5, "theme " + theme + " under the pointer: " + hovered.toFixed(2))
        })
        window.hideButtonsActionsWindow()
    }

    // In the window's own size every pane, the macro pane the longest, shows its comment
    // field without being scrolled.
    function test_commentFieldsShowWithoutScrolling() {
        var button = window.selectedProfileController.listMainButtons[0]
        button.prepareForButtonEdit()
        window.showButtonsActionsWindow(button)
        var area = Find.named(window.contentItem, "paneArea")
        var bar = Find.named(window.contentItem, "paneScrollBar")
        // The mouse and system pane's list of choices scrolls: its bar says so.
        button.editActionType = 9
        waitForRendering(window.contentItem)
        verify(area.contentHeight > area.height)
        compare(bar.policy, ScrollBar.AlwaysOn)
        var rows = [0, 5, 6, 7, 8, 11, 12]
        rows.forEach(function (row) {
            button.editActionType = row
            waitForRendering(window.contentItem)
            compare(bar.policy, area.contentHeight > area.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
            var shown = Find.allNamed(area, "commentField").filter(function (field) {
                return field.visible
            })
            compare(shown.length, 1, "row " + row)
            var bottom = shown[0].mapToItem(area, 0, shown[0].height).y
            verify(bottom <= area.height, "row " + row + ": the comment field ends at " + bottom + " of " + area.height)
        })
        window.hideButtonsActionsWindow()
    }

    // A transfer's percentage reads over the empty track and over the fill.
    function test_progressValueReads() {
        var record = {
            "alertType": UiActionsTypes.alertBoxTypeProgress,
            "alertTitle": Strings.downloadingSoftwareUpdate,
            "alertProgress": 50,
            "alertButtons": [{
                    "txt": Strings.cancelBtnLabel,
                    "predefinedAction": "close"
                }]
        }
        AppDispatcher.dispatch(UiActionsTypes.showAlertBox, {
                                   "alertBoxDetails": record
                               })
        AppDispatcher.dispatch(UiActionsTypes.showAlertBox, {
                                   "alertBoxDetails": record
                               })
        var text = null
        tryVerify(function () {
            text = Find.named(window.contentItem, "progressText")
            return text !== null
        })
        var fill = Find.named(window.contentItem, "progressFill")
        var onFill = Find.named(window.contentItem, "progressTextOnFill")
        eachTheme(function (theme) {
            var onTrack = Contrast.ratio(text.color, text.parent.color)
            var overFill = Contrast.ratio(onFill.color, fill.color)
            verify(onTrack >= 4.5, "theme " + theme + " on the track: " + onTrack.toFixed(2))
            verify(overFill >= 4.5, "theme " + theme + " on the fill: " + overFill.toFixed(2))
        })
        AppDispatcher.dispatch(UiActionsTypes.closeCurrentAlertBox)
    }

    // Between two rocks the account popup's "Online" badge stands still, and its white text
    // reads on its purple as sharply as it is drawn: not smoothed over two pixels, which
    // takes its brightest pixels down to a grey.
    function test_onlineBadgeIsSharpAtRest() {
        window.openLoginWindow()
        var badge = null
        tryVerify(function () {
            badge = Find.named(window.contentItem, "onlineBadge")
            return badge !== null && badge.visible
        })
        var purple = Qt.color("#8016dd")
        // The grab draws the badge as it stands when taken: still, between two rocks.
        var image = null
        tryVerify(function () {
            if (badge.rotation !== 0)
                return false
            image = grabImage(window.contentItem)
            return badge.rotation === 0
        }, 10000)
        // Its label, inside the edges that blend with the panel around it.
        var label = Find.named(badge, "onlineBadgeLabel")
        var corner = label.mapToItem(window.contentItem, 0, 0)
        var lightest = purple
        for (var y = Math.ceil(corner.y) + 2; y < corner.y + label.height - 2; ++y) {
            for (var x = Math.ceil(corner.x) + 2; x < corner.x + label.width - 2; ++x) {
                var pixel = image.pixel(x, y)
                if (Contrast.luminance(pixel) > Contrast.luminance(lightest))
                    lightest = pixel
            }
        }
        var ratio = Contrast.ratio(lightest, purple)
        // A fraction of a pixel softens the text less than the threshold above can tell on
        // every font: the picture itself stands on whole pixels, at its whole size.
        var place = badge.mapToItem(window.contentItem, 0, 0)
        var size = [badge.width, badge.height, label.width, label.height]
        window.closeLoginWindow()
        verify(ratio >= 5.5, "the badge's text at " + corner.x + ", " + corner.y + ": " + lightest + " on its purple, " + ratio.toFixed(2) + ":1")
        verify(Number.isInteger(place.x) && Number.isInteger(place.y), "the badge stands at " + place.x + ", " + place.y)
        verify(size.every(Number.isInteger), "the badge's sizes " + size)
    }

    function test_jogWheelNamesReadWhole() {
        var profile = window.selectedProfileController
        if (!profile.isJogWheelToggled)
            profile.toggleJogWheel("")
        var layout = globalRows()
        mouseClick(Find.named(layout, "listTab2"))
        var list = Find.named(layout, "jogWheelList")
        tryVerify(function () {
            return Find.allNamed(list, "keybindItem").length > 0
        })
        var rows = Find.named(list, "keybindRows")
        var headings = {}
        var checkedRows = 0
        // The list a few rows at a time, so that every group heading shows.
        for (var first = 0; first < rows.count; first += 5) {
            rows.positionViewAtIndex(first, ListView.Beginning)
            waitForRendering(window.contentItem)
            Find.allNamed(list, "groupHeading").forEach(function (heading) {
                if (!heading.parent.parent.visible || heading.text === "")
                    return
                headings[heading.text] = true
                verify(!heading.truncated, heading.text)
                verify(heading.implicitWidth <= heading.width, heading.text)
            })
            // A name, whole or cut, keeps a gap before the action column.
            Find.allNamed(list, "keybindItem").forEach(function (row) {
                // Rows pooled out of view, or not laid out yet.
                if (!row.visible || row.width <= 0)
                    return
                ++checkedRows
                var name = Find.named(row, "keyLabel")
                var action = Find.named(row, "valueLabel")
                var end = function () {
                    return name.mapToItem(row, name.leftPadding + name.contentWidth, 0).x
                }
                var start = function () {
                    return action.mapToItem(row, 0, 0).x
                }
                // A row the view has just made may be laid out a frame later.
                tryVerify(function () {
                    return end() + 4 <= start()
                }, 2000, name.text + " ends at " + end() + ", its action starts at " + start())
            })
        }
        rows.positionViewAtBeginning()
        verify(checkedRows >= rows.count, checkedRows)
        // The forward and the backward transitions.
        compare(Object.keys(headings).length, 2, Object.keys(headings).join(", "))
        mouseClick(Find.named(layout, "listTab0"))
    }
    // A text as the screen shows it over what lies under it (Contrast.drawnText): grabbed
    // with the text and without it.
    function drawn(text) {
        var shown = grabImage(window.contentItem)
        var opacity = text.opacity
        text.opacity = 0
        var hidden = grabImage(window.contentItem)
        text.opacity = opacity
        var corner = text.mapToItem(window.contentItem, 0, 0)
        return Contrast.drawnText(shown, hidden, Qt.rect(corner.x, corner.y, text.width, text.height))
    }

    // The connect screen once more, its gradient painted.
    function showConnectScreen() {
        var screen = Find.named(window.contentItem, "connectScreen")
        screen.visible = true
        tryVerify(function () {
            return screen.item !== null
        })
        var canvases = Find.all(screen.item, function (each) {
            return each.available !== undefined && each.requestPaint !== undefined
        })
        verify(canvases.length > 0)
        tryVerify(function () {
            return canvases.every(function (canvas) {
                return canvas.available
            })
        })
        return screen.item
    }

    function hideConnectScreen() {
        mouseMove(window.contentItem, 5, 5)
        window.createConfigurationAction(0)
        showMax()
        showTab(0)
    }

    // The text in item that shows shown.
    function textShowing(item, shown) {
        return Find.first(item, function (each) {
            return each.text === shown && each.visible && each.font !== undefined && each.contentWidth !== undefined
        })
    }

    // Waits for a text to come to rest inside the window: a tab page slides in, one frame
    // at a time, and a loaded machine may poll twice within one frame.
    function atRest(text) {
        var last = NaN
        var calm = 0
        tryVerify(function () {
            var y = text.mapToItem(window.contentItem, 0, 0).y
            calm = y === last ? calm + 1 : 0
            last = y
            return calm >= 5 && y >= 0 && y + text.height <= window.height
        }, 10000, text.text + " stands at " + last)
        return text
    }

    // A button's label on a tab page, once the page has come to rest in the window.
    function buttonLabel(tab, name) {
        showTab(tab)
        var button = Find.named(window.contentItem, name)
        return atRest(textShowing(button, button.btnText))
    }

    // The text showing shown on a tab page, once the page has come to rest in the window,
    // under the pointer when hovered.
    function pageText(tab, shown, hovered) {
        showTab(tab)
        var page = Find.named(window.contentItem, ["globalSettingsPage", "applicationSpecificPage", "setUpPage", "aboutPage"][tab])
        var text = null
        tryVerify(function () {
            text = textShowing(page, shown)
            return text !== null
        })
        atRest(text)
        mouseMove(text, text.width / 2, text.height / 2)
        if (!hovered)
            mouseMove(window.contentItem, 5, 5)
        return text
    }

    // The field named name of the editor's pane for an action type, on the first button.
    function editorField(type, name) {
        showTab(0)
        var button = window.selectedProfileController.listMainButtons[0]
        button.prepareForButtonEdit()
        window.showButtonsActionsWindow(button)
        button.editActionType = type
        return Find.allNamed(window.contentItem, name).filter(function (each) {
            return each.visible
        })[0]
    }

    // The "ON" or "OFF" beside a switch of the settings, the switch set so.
    function switchState(on) {
        window.openSettingsWindow()
        var toggle = null
        tryVerify(function () {
            toggle = Find.named(window.contentItem, "settingToggle_configSyncPermission")
            return toggle !== null && toggle.visible
        })
        if (keptSyncPermission === undefined)
            keptSyncPermission = window.appController.configSyncPermission
        window.appController.configSyncPermission = on
        var state = Find.named(toggle, "toggleState")
        tryCompare(state, "text", on ? Strings.onLabel : Strings.offLabel)
        return state
    }

    // Texts a user must read, each where it stands, in both themes: 4.5:1 at least against
    // whatever lies under them, as drawn.
    function test_textsRead_data() {
        var tabs = [1, 2, 3].map(function (index) {
            return {
                "tag": "tab " + Strings.menuTabsText[index],
                "open": function () {
                    showTab(0)
                    return textShowing(Find.named(window.contentItem, "tab" + index), Strings.menuTabsText[index])
                }
            }
        })
        // Each theme's name on its own swatch in the theme switcher.
        var themeNames = Strings.availableThemesNames.map(function (name, index) {
            return {
                "tag": "the theme switcher's " + name,
                "open": function () {
                    showTab(0)
                    window.showThemeSwitcher()
                    var row = Find.named(window.contentItem, "themeRow" + index)
                    return Find.first(row, function (each) {
                        return each.text !== undefined && each.text.endsWith(name) && each.visible
                    })
                }
            }
        })
        return tabs.concat(themeNames, [{
                                "tag": "the application page's New",
                                "open": function () {
                                    return buttonLabel(1, "newContextButton")
                                }
                            }, {
                                "tag": "Check for updates",
                                "open": function () {
                                    return buttonLabel(3, "checkUpdatesButton")
                                }
                            }, {
                                "tag": "Reset to factory settings",
                                "open": function () {
                                    return buttonLabel(3, "resetFactoryButton")
                                }
                            }, {
                                "tag": "the captured key",
                                "open": function () {
                                    var field = editorField(ButtonController.Action_TypeKeystroke, "keyField")
                                    field.currentKey = Qt.Key_A
                                    return textShowing(field, "A")
                                }
                            }, {
                                "tag": "an empty key field's placeholder",
                                "open": function () {
                                    var field = editorField(ButtonController.Action_TypeKeystroke, "keyField")
                                    field.currentKey = 0
                                    return textShowing(field, Strings.notAssignedLabel)
                                }
                            }, {
                                "tag": "an empty text field's placeholder",
                                "open": function () {
                                    return textShowing(editorField(ButtonController.Action_TypeText, "commentField"), Strings.noneText)
                                }
                            }, {
                                "tag": "the connect screen's message",
                                "open": function () {
                                    return textShowing(showConnectScreen(), Strings.connectADeviceTxt)
                                },
                            }, {
                                "tag": "the connect screen's website link",
                                "open": function () {
                                    return textShowing(showConnectScreen(), Strings.webSiteLabel)
                                }
                            }, {
                                "tag": "the connect screen's notice",
                                "open": function () {
                                    return textShowing(showConnectScreen(), Strings.copyRightLabel)
                                }
                            }, {
                                "tag": "a hovered create tile",
                                "open": function () {
                                    var screen = showConnectScreen()
                                    var tile = Find.named(screen, "createTilePicture").parent
                                    mouseMove(tile, tile.width / 2, tile.height / 4)
                                    var label = null
                                    tryVerify(function () {
                                        label = textShowing(tile, Strings.createAConfTxt)
                                        return label !== null
                                    })
                                    return label
                                }
                            }, {
                                "tag": "the About page's help line",
                                "open": function () {
                                    return pageText(3, Strings.hereToHelpLabel, false)
                                }
                            }, {
                                "tag": "the About page's website link",
                                "open": function () {
                                    return pageText(3, Strings.webSiteLabelSupport, false)
                                }
                            }, {
                                "tag": "the About page's feedback link",
                                "open": function () {
                                    return pageText(3, Strings.provideFeedbackLabel, false)
                                }
                            }, {
                                "tag": "the About page's feedback link under the pointer",
                                "open": function () {
                                    return pageText(3, Strings.provideFeedbackLabel, true)
                                }
                            }, {
                                "tag": "a page's title",
                                "open": function () {
                                    return pageText(3, Strings.troubleshootLabel, false)
                                }
                            }, {
                                "tag": "a page's description",
                                "open": function () {
                                    return pageText(0, Strings.globalSettingsTabDescription, false)
                                }
                            }, {
                                "tag": "the program's version",
                                "open": function () {
                                    showTab(3)
                                    return pageText(3, Find.named(window.contentItem, "versionText").text, false)
                                }
                            }, {
                                "tag": "the notice under the pages",
                                "open": function () {
                                    showTab(0)
                                    return textShowing(window.contentItem, Strings.copyRightLabel)
                                }
                            }, {
                                "tag": "Contact",
                                "open": function () {
                                    showTab(0)
                                    return textShowing(window.contentItem, Strings.contactButtonLabel)
                                }
                            }, {
                                "tag": "a hovered row's Click to edit",
                                "open": function () {
                                    // The page at rest first.
                                    pageText(0, Strings.globalSettingsTabDescription, false)
                                    var row = Find.allNamed(Find.named(globalRows(), "buttonsList"), "keybindItem").filter(function (each) {
                                        var y = each.mapToItem(window.contentItem, 0, 0).y
                                        return each.visible && y >= 0 && y + each.height <= window.height
                                    })[1]
                                    mouseMove(row, row.width / 2, row.height / 2)
                                    tryVerify(function () {
                                        return row.hovered
                                    })
                                    return textShowing(row, Strings.clickToEditText + "\u00a0\u00a0")
                                }
                            }, {
                                "tag": "a switch's ON",
                                "open": function () {
                                    return switchState(true)
                                }
                            }, {
                                "tag": "a switch's OFF",
                                "open": function () {
                                    return switchState(false)
                                }
                            }])
    }

    function test_textsRead(data) {
        var text = data.open()
        verify(text && text.visible && text.text !== "")
        var ratios = []
        eachTheme(function (theme) {
            ratios.push(Contrast.drawnRatio(drawn(text)))
        })
        ratios.forEach(function (ratio, theme) {
            verify(ratio >= 4.5, "theme " + theme + ": " + ratio.toFixed(2) + ":1")
        })
    }

    // The update interval's box stands out of the settings panel as a control does: its edge
    // reads 3:1 at least against the panel.
    function test_updateIntervalShowsItsBox() {
        window.openSettingsWindow()
        var combo = null
        tryVerify(function () {
            combo = Find.named(window.contentItem, "updateIntervalCombo")
            return combo !== null && combo.visible
        })
        var edges = []
        eachTheme(function (theme) {
            var image = grabImage(window.contentItem)
            var left = combo.mapToItem(window.contentItem, 0, combo.height / 2)
            var x = Math.round(left.x)
            var y = Math.round(left.y)
            var panel = image.pixel(x - 4, y)
            var edge = 1
            for (var step = -1; step <= 2; ++step)
                edge = Math.max(edge, Contrast.ratio(image.pixel(x + step, y), panel))
            edges.push(edge)
        })
        window.hideSettingsWindow()
        edges.forEach(function (edge, theme) {
            verify(edge >= 3, "theme " + theme + ": " + edge.toFixed(2) + ":1")
        })
    }

    // The account popup's "Forgot your password?" is drawn in the grey of the popup's texts,
    // not in a browser's link blue.
    function test_forgotPasswordLinkInTheThemesColour() {
        window.openLoginWindow()
        var link = null
        tryVerify(function () {
            link = Find.named(window.contentItem, "forgotPasswordLink")
            return link !== null && link.visible
        })
        var seen = []
        eachTheme(function (theme) {
            seen.push([drawn(link).colour, PelvaneThemesManager.descriptionGreyColor])
        })
        window.closeLoginWindow()
        seen.forEach(function (colours, theme) {
            var shown = colours[0], expected = colours[1]
            var off = Math.max(Math.abs(shown.r - expected.r), Math.abs(shown.g - expected.g), Math.abs(shown.b - expected.b))
            verify(off < 0.1, "theme " + theme + ": " + shown + " for " + expected)
        })
    }

    function menuEntry(text) {
        var entries = Find.all(window.contentItem, function (each) {
            return each.text === text && each.visible && each.subMenu !== undefined
        })
        return entries.length > 0 ? entries[0] : null
    }

    // In the key list every entry, the ones that open a sub-menu too, is drawn alike.
    function test_keyListEntriesAlike() {
        var button = window.selectedProfileController.listMainButtons[0]
        button.prepareForButtonEdit()
        window.showButtonsActionsWindow(button)
        button.editActionType = ButtonController.Action_TypeKeystroke
        mouseClick(Find.allNamed(window.contentItem, "keyListButton").filter(function (each) {
            return each.visible
        })[0])
        var multimedia = null
        tryVerify(function () {
            multimedia = menuEntry(Strings.multimediaKeysLabel)
            return multimedia !== null
        })
        mouseClick(multimedia)
        var mail = null
        tryVerify(function () {
            mail = menuEntry(Strings.mailApplicationLabel)
            return mail !== null
        })
        // Its neighbour in the sub-menu, and an entry of the menu above.
        var others = [menuEntry(Strings.internetBrowserLabel), menuEntry(Strings.functionKeysLabel)]
        others.forEach(function (entry) {
            compare(entry.height, mail.height, entry.text)
            compare(entry.contentItem.font.family, mail.contentItem.font.family, entry.text)
            compare(entry.contentItem.font.pixelSize, mail.contentItem.font.pixelSize, entry.text)
        })
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Escape)
        window.hideButtonsActionsWindow()
    }

    // The four buttons under a macro's sequence show their labels in one size.
    function test_macroButtonLabelsInOneSize() {
        var button = window.selectedProfileController.listMainButtons[0]
        button.prepareForButtonEdit()
        window.showButtonsActionsWindow(button)
        button.editActionType = ButtonController.Action_RunMacro
        var names = ["addGroupButton", "deleteGroupButton", "addStepButton", "removeStepButton"]
        // The editor grows to its size over a quarter of a second, the labels with it.
        var heights = []
        var inOneSize = function () {
            heights = names.map(function (name) {
                return Find.named(window.contentItem, name).contentItem.paintedHeight
            })
            return heights.every(function (height) {
                return Math.abs(height - heights[0]) < 0.5
            })
        }
        tryVerify(inOneSize, 5000)
        window.hideButtonsActionsWindow()
        verify(inOneSize(), names.map(function (name, index) {
            return name + " " + heights[index]
        }).join(", "))
    }
}
