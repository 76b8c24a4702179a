#!/usr/bin/python3
"""One run of the window's stalls seen from outside: the real program and agent on a private X
server, a Whirlen Max on a made-up device tree, a heavy user's preference file, and the
program's main thread asked every 10 ms through _NET_WM_PING (the window_ping program) while a
user works the window through the accessibility bus (AT-SPI), as tests/Ui/accessibility's walk
does. Prints "stalls: START FIRST APPLY SWITCH" in seconds (the accessibility bus's services
write to the same output): the longest stall from the program's start until its window shows
the controller's bindings, when the first ping was answered (after the start), the longest
stall of an Apply of one binding and of a profile switch, each until the main thread has been
quiet for half a second. Run inside its own session bus, as bench/window_cost --pings runs
it:

    dbus-run-session -- window_ping_walk.py --ui whirlenUI --agent PelvaneMultimediaController \\
        --pinger window_ping --tree TREE --preferences FILE

TREE holds the device tree's sys and dev folders.
"""

import os
import shutil
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "Ui", "accessibility"))

import window_tree  # noqa: E402
from window_tree import (Failure, Keyboard, Window, find_application, find_in,  # noqa: E402
                         has_state, press, row_edit, wait_for, waited)

SETTINGS = ("[ApplicationSettings]\nLanguage=en\nUiTheme=0\n"
            "SoftwareCheckForUpdatesPermission=0\n")
# The control whose binding the Apply changes, and the key it gets.
CONTROL = "No. 1"
KEY = "F9"
# The name of the profile made where there is no other to switch to.
PROFILE = "second"


class Pinger:
    """The window_ping program on the display, told where each measured stretch begins and
    ends."""

    def __init__(self, program, display, processes):
        self.process = subprocess.Popen([program], env=dict(os.environ, DISPLAY=display),
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        processes.append(self.process)

    def begin(self):
        self.process.stdin.write("begin\n")
        self.process.stdin.flush()

    def end(self):
        """(longest stall, first answer) since the begin, once the main thread is quiet
        again."""
        self.process.stdin.write("end\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise Failure("window_ping ended with %r" % self.process.wait())
        longest, first, answers = line.split()
        if int(answers) == 0:
            raise Failure("the window answered no ping")
        return float(longest), float(first)


def bindings_shown(window):
    wait_for(lambda: window.find(pyatspi.ROLE_LIST_ITEM, CONTROL).description != "",
             "the keybind rows do not tell what the controls do")


def apply_binding(window, keyboard, pinger):
    """The longest stall of an Apply of a new key on the control, from the press of Apply."""
    press(row_edit(window, CONTROL))
    keystroke = window.find(pyatspi.ROLE_RADIO_BUTTON, "Type Keystroke")
    press(keystroke)
    wait_for(lambda: has_state(keystroke, pyatspi.STATE_CHECKED),
             "the keystroke is not reported checked")
    # The key's field is the keystroke pane's one read-only text (the comment's is typed in).
    field = waited(lambda: next((node for node in window.nodes(pyatspi.ROLE_TEXT)
                                 if has_state(node, pyatspi.STATE_READ_ONLY)), None),
                   lambda: "the keystroke has no key field; texts: %r"
                   % window.names(pyatspi.ROLE_TEXT))
    extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    keyboard.point_at(extents.x + extents.width // 2, extents.y + extents.height // 2)
    press(field)
    wait_for(lambda: field.name == "Press any key", "the key field does not ask for a key")
    keyboard.type(KEY)
    wait_for(lambda: field.name == KEY, lambda: "the key field reads %r" % field.name)
    apply = window.find(pyatspi.ROLE_PUSH_BUTTON, "Apply")
    pinger.begin()
    press(apply)
    wait_for(lambda: KEY in window.find(pyatspi.ROLE_LIST_ITEM, CONTROL).description,
             lambda: "the row does not tell its new key: %r"
             % window.find(pyatspi.ROLE_LIST_ITEM, CONTROL).description)
    return pinger.end()[0]


def other_profile(window):
    """The first row of the profile menu that is not in use, or None."""
    return next((node for node in window.nodes(pyatspi.ROLE_LIST_ITEM)
                 if has_state(node, pyatspi.STATE_SELECTABLE)
                 and not has_state(node, pyatspi.STATE_SELECTED)), None)


def create_profile(window, keyboard):
    """A profile made from the open profile menu as a user makes one, its name typed into the
    question's field, which holds the keyboard's focus (the field itself is not on the
    accessibility bus: the keys go to the window under the pointer, the question's)."""
    press(window.find(pyatspi.ROLE_PUSH_BUTTON, "Create new profile"))
    question = window.find(pyatspi.ROLE_ALERT, "Enter the profile name")
    extents = question.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    keyboard.point_at(extents.x + extents.width // 2, extents.y + extents.height // 2)
    for letter in PROFILE:
        keyboard.type(letter)
    press(find_in(question, pyatspi.ROLE_PUSH_BUTTON, "Yes"))
    window.find(pyatspi.ROLE_LIST_ITEM, PROFILE)


def switch_profile(window, keyboard, pinger):
    """The longest stall of a switch to the profile menu's first profile not in use, from the
    press of its Apply to controller; with one profile alone (the shipped file), another is
    made first."""
    press(window.find(pyatspi.ROLE_PUSH_BUTTON, "Profiles"))
    # The menu shows only the rows in view, which need not hold the one in use.
    wait_for(lambda: any(has_state(node, pyatspi.STATE_SELECTABLE)
                         for node in window.nodes(pyatspi.ROLE_LIST_ITEM)),
             "the profile menu shows no profile")
    if other_profile(window) is None:
        create_profile(window, keyboard)
    row = waited(lambda: other_profile(window), "the profile menu offers no other profile")
    name = row.name
    press(row)
    apply = window.find(pyatspi.ROLE_PUSH_BUTTON, "Apply to controller")
    pinger.begin()
    press(apply)
    wait_for(lambda: has_state(window.find(pyatspi.ROLE_LIST_ITEM, name),
                               pyatspi.STATE_SELECTED),
             "the profile %r is not reported in use" % name)
    return pinger.end()[0]


def measure(arguments, folder, display, processes):
    os.makedirs(window_tree.settings_folder(folder))
    shutil.copy(arguments.preferences,
                os.path.join(window_tree.settings_folder(folder), "pelvane_default.json"))
    pinger = Pinger(arguments.pinger, display, processes)
    window_tree.start_programs(
        arguments, folder, display, processes, SETTINGS,
        {"WHIRLEN_SYSFS_ROOT": os.path.join(arguments.tree, "sys"),
         "WHIRLEN_DEV_ROOT": os.path.join(arguments.tree, "dev")}, pinger.begin)
    window = Window(find_application(os.path.basename(arguments.ui)))
    bindings_shown(window)
    start, first = pinger.end()
    window_tree.close_account_popup(window)
    keyboard = Keyboard(display)
    apply = apply_binding(window, keyboard, pinger)
    switch = switch_profile(window, keyboard, pinger)
    print("stalls: %.3f %.3f %.3f %.3f" % (start, first, apply, switch), flush=True)
    return 0


def add_arguments(parser):
    parser.add_argument("--pinger", required=True)
    parser.add_argument("--tree", required=True)
    parser.add_argument("--preferences", required=True)


if __name__ == "__main__":
    sys.exit(window_tree.run(measure, add_arguments))
