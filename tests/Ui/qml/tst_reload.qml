import QtQuick
import QtTest
import WhirlenUI 1.0
import PelvaneApp 1.0
import "Find.js" as Find

// The window while the preference store loads another file under it, as a sync's install
// of the account's copy or another program's write does: whatever is shown of the profiles,
// macros and application contexts follows the new file without a fault of its bindings.
WindowTestCase {
    id: testCase
    name: "Reload"

    readonly property string maxDefault: "Profile##whirlen#whirlenmax#default"

    function initTestCase() {
        openWindow()
        closeAccountPopupOnceOpen()
    }

    function cleanupTestCase() {
        windowFixture.useFactoryPreferences()
        window.destroy()
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        closeOverlays()
        windowFixture.useFactoryPreferences()
    }

    function profile(name) {
        return {
            "DeviceType": "whirlen",
            "DeviceModel": "whirlenmax",
            "Name": name,
            "Actions": [{
                    "MouseButton": "DeviceButton_1",
                    "ActionType": "Run_Macro",
                    "MacroToRun": "Greeting",
                    "Profile": "Profile##whirlen#whirlenmax#" + name
                }]
        }
    }

    // A file with the given profiles of the larger model, macros and application contexts.
    function document(profiles, macros, contexts) {
        return JSON.stringify({
                                  "MajorVersion": 1,
                                  "MinorVersion": 1,
                                  "Comment": "",
                                  "AppContextConfigurations": contexts.map(function (name) {
                                      return {
                                          "ConfigName": name,
                                          "ProgramContextPath": "/usr/bin/" + name
                                      }
                                  }),
                                  "Macros": macros.map(function (name) {
                                      return {
                                          "Name": name,
                                          "Comment": "",
                                          "Groups": []
                                      }
                                  }),
                                  "ProfilesPreferences": profiles.map(profile)
                              })
    }

    function profileRowsShow(names) {
        var list = Find.named(Find.named(window.contentItem, "profileMenu"), "profileList")
        if (list.count !== names.length)
            return false
        for (var i = 0; i < names.length; ++i) {
            var row = list.itemAtIndex(i)
            if (!row || names.indexOf(row.profile.name) < 0)
                return false
        }
        return true
    }

    // The editor open on button 1 of the shown profile, at the given row of its actions.
    function openEditor(actionRow) {
        var controller = window.selectedProfileController.listMainButtons[0]
        controller.prepareForButtonEdit()
        window.showButtonsActionsWindow(controller)
        var editor = overlay("ButtonActionSelectionWindow")
        verify(editor && editor.visible)
        mouseClick(editorRow(editor, actionRow))
        return editor
    }

    // What is shown when the other file comes in; each leaves the window as a user has it.
    function test_aReloadedFileReplacesWhatIsShown_data() {
        return [{
                "tag": "profile menu open",
                "show": function () {
                    window.openProfileMenu()
                    tryVerify(function () {
                        return profileRowsShow(["default", "Work", "Home"])
                    })
                }
            }, {
                "tag": "profile menu closed",
                "show": function () {
                    window.openProfileMenu()
                    tryVerify(function () {
                        return profileRowsShow(["default", "Work", "Home"])
                    })
                    window.hideProfileMenu()
                }
            }, {
                "tag": "action editor on the profile switch",
                "show": function () {
                    openEditor(ButtonController.Action_SwitchToProfile)
                }
            }, {
                "tag": "action editor on the macro list",
                "show": function () {
                    var editor = openEditor(ButtonController.Action_RunMacro)
                    var picker = Find.named(editor, "macroPicker")
                    tryVerify(function () {
                        return picker.visible && picker.currentText === "Greeting"
                    })
                }
            }, {
                "tag": "application page",
                "show": function () {
                    showTab(1)
                    tryCompare(window.appController.appContextList, "length", 2)
                    window.appController.selectedAppContext = "writer"
                }
            }]
    }

    // The other file has fewer profiles, none of them the one in use, and fewer macros and
    // application contexts.
    function test_aReloadedFileReplacesWhatIsShown(data) {
        windowFixture.usePreferences(document(["default", "Work", "Home"], ["Greeting", "Farewell"], ["writer", "player"]))
        Find.named(window.contentItem, "connectScreen").visible = false
        window.appController.setSelectedProductByType(1)
        window.appController.setActiveProfile("Profile##whirlen#whirlenmax#Work")
        tryVerify(function () {
            return window.selectedProfileController && window.selectedProfileController.name === "Work"
        })
        showTab(0)
        data.show()
        windowFixture.usePreferences(document(["default"], ["Farewell"], ["player"]))
        tryVerify(function () {
            return window.selectedProfileController && window.selectedProfileController.profileKey === maxDefault
        }, 5000, "the default profile in use")
        compare(window.selectedDeviceController.profilesNames, ["default"])
        // The rows of the profiles that went are gone before their profiles.
        window.openProfileMenu()
        tryVerify(function () {
            return profileRowsShow(["default"])
        })
    }
}
