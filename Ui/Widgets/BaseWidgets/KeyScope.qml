import QtQuick

// What stands in front of the window keeps the keyboard: it takes the focus when shown,
// Tab and Shift+Tab go round its own controls only, and Escape asks it to close, as its
// close icon does.
FocusScope {
    id: scope

    // An editor that closes on the release of Escape (see EditorFrame) says no.
    property bool closesOnEscape: true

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

    onVisibleChanged: if (visible)
                          forceActiveFocus()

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
