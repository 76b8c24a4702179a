import QtQuick

// What stands in front of the window keeps the keyboard: it takes the focus when it comes in
// front, Tab and Shift+Tab go round its own controls only, and Escape asks it to close, as
// its close icon does. When it goes, the control that had the keyboard before it gets it
// back, so that a user working by keys goes on where they were.
FocusScope {
    id: scope

    // An editor that closes on the release of Escape (see EditorFrame) says no.
    property bool closesOnEscape: true
    // Whether it stands in front; one that another screen covers leaves the keyboard where
    // it is until it comes out.
    property bool inFront: visible
    // The control that takes the keyboard when it comes in front (else the scope, whose
    // controls marked focus: true have it).
    property Item firstFocus: null
    // The control to give the keyboard back to.
    property Item opener: null

    signal closeRequested

    function inside(item) {
        for (var ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor === scope)
                return true
        }
        return false
    }

    // The window's focus chain runs through every control of the window; the next one of
    // this scope is found along it. The bound only ends a chain that holds none of them.
    function moveFocus(forward) {
        var start = Window.activeFocusItem ?? scope
        var item = start
        for (var step = 0; step < 1000; ++step) {
            item = item.nextItemInFocusChain(forward)
            if (!item || item === start)
                return
            if (inside(item)) {
                item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return
            }
        }
    }

    function takeKeyboard() {
        var focused = Window.activeFocusItem
        if (focused && !inside(focused))
            opener = focused
        var first = firstFocus ?? scope
        first.forceActiveFocus()
    }

    // Unless the keyboard went on to something else meanwhile (another dialog that took it).
    // Without a control to go back to, the window has the keys: a hidden item keeps them
    // otherwise, and what the user types goes into a dialog that is gone.
    function giveKeyboardBack() {
        var back = opener
        opener = null
        var focused = Window.activeFocusItem
        if (focused && focused.visible && !inside(focused))
            return
        if (back && back.visible)
            back.forceActiveFocus()
        else if (Window.contentItem)
            Window.contentItem.forceActiveFocus()
    }

    onInFrontChanged: inFront ? takeKeyboard() : giveKeyboardBack()

    Keys.onEscapePressed: function (event) {
        event.accepted = closesOnEscape
        if (closesOnEscape)
            scope.closeRequested()
    }

    // A control that goes round on Tab moves the focus itself, along the window's chain,
    // before its parents hear of the key: the scope takes Tab as a shortcut, which comes
    // first. A control that wants Tab as a key of its own (a key field that listens)
    // takes the shortcut's place.
    Shortcut {
        sequence: "Tab"
        enabled: scope.activeFocus
        onActivated: scope.moveFocus(true)
    }
    Shortcut {
        sequence: "Shift+Tab"
        enabled: scope.activeFocus
        onActivated: scope.moveFocus(false)
    }
}
