#!/usr/bin/python3
"""The configuration program as a screen reader meets it: the real program and agent on a
private X server, read and worked through the accessibility bus alone (AT-SPI), the way an
assistive tool does. Run inside its own session bus:

    dbus-run-session -- window_tree.py --ui whirlenUI --agent PelvaneMultimediaController \
        --build 31

Each step names the control a user must be able to reach, with its role and visible text,
and presses it through its accessible action; the one key of the walk is typed on the X
server, as a keyboard types it, after the key field was pressed. With --dump the tree is
printed once the first screen shows its buttons.
"""

import argparse
import ctypes
import itertools
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

import pyatspi


class Failure(Exception):
    pass


# A loaded machine answers slowly, not never: every wait of the walks is for a condition, and
# this bound, in seconds, only ends a walk that would wait for ever.
PATIENCE = 120


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten",
         "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    return xvfb, ":" + number


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Keyboard:
    """Keys typed on the X server as a keyboard types them (XTest), into the window
    under the pointer."""

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_int, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure("cannot open the X display")

    def point_at(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x.XFlush(self.display)

    def type(self, name):
        code = self.x.XKeysymToKeycode(self.display, self.x.XStringToKeysym(name.encode()))
        for down in (1, 0):
            self.xtest.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x.XFlush(self.display)


def showing(node):
    try:
        states = node.getState()
    except Exception:
        # A node that went while it was read, or a reply late on a busy machine.
        return False
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def role_of(node):
    try:
        return node.getRole()
    except Exception:
        return None


def walk(node, depth=0):
    """Every node below node that is on screen, depth first."""
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node[i]
        except Exception:
            continue
        if child is None or not showing(child):
            continue
        yield child, depth
        yield from walk(child, depth + 1)


def dump(application):
    for node, depth in walk(application):
        print("  " * depth + "%s %r" % (node.getRoleName(), node.name), flush=True)


class Window:
    def __init__(self, application):
        self.application = application

    def nodes(self, role):
        return [node for node, _ in walk(self.application) if role_of(node) == role]

    def find(self, role, name):
        """The node of that role and accessible name, waited for."""
        return waited(lambda: named(self.nodes(role), name),
                      lambda: "no %s %r on screen; seen: %r"
                      % (role, name, sorted(set(self.names(role)))))

    def gone(self, role, name):
        wait_for(lambda: name not in self.names(role), "%r still on screen" % name)

    def names(self, role):
        return [node.name for node in self.nodes(role)]


def find_in(node, role, name):
    """The node of that role and name below node, waited for."""
    return waited(lambda: named((child for child, _ in walk(node) if role_of(child) == role),
                                name),
                  "no %r in %r" % (name, node.name))


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "Toggle", "toggle", "click"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise Failure("%r offers no press action (%r)" % (node.name, names))


def has_state(node, state):
    return node.getState().contains(state)


def wait_for(condition, what):
    """Until condition() holds, asked anew each time; what, or what() when it is a function,
    tells the failure as it stands at the end."""
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(what() if callable(what) else what)
        time.sleep(0.2)


def waited(produce, what):
    """The first answer of produce() that is not None, waited for as wait_for waits."""
    answers = []
    wait_for(lambda: answers.append(produce()) or answers[-1] is not None, what)
    return answers[-1]


def named(nodes, name):
    """The first of nodes with that accessible name, or None."""
    return next((node for node in nodes if node.name == name), None)


def settings_folder(folder):
    return os.path.join(folder, "data", "PelvaneDesignMediaControllerSoftware")


def runtime_folder(folder):
    return os.path.join(folder, "runtime")


def keep_bus_services_in(folder):
    """The services the session bus starts from now on, the accessibility bus among them,
    keep their sockets in the runtime folder under folder. Without one the accessibility bus
    keeps its socket in the user's cache folder, where a run beside this one, from any
    checkout, puts its own in its place: the program, started later, joins that other bus."""
    runtime = runtime_folder(folder)
    os.makedirs(runtime, mode=0o700)
    if subprocess.run(["dbus-update-activation-environment",
                       "XDG_RUNTIME_DIR=" + runtime]).returncode != 0:
        raise Failure("the session bus does not take a runtime folder")


def wait_until_listening(agent, folder):
    """Until the agent takes connections on its socket in the runtime folder under folder,
    which it opens only after taking its instance lock: that lock is how the program finds it."""
    path = os.path.join(runtime_folder(folder), "pelwhirlenlisten")

    def listening():
        if agent.poll() is not None:
            raise Failure("the agent ended at its start with %d" % agent.returncode)
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as link:
            return link.connect_ex(path) == 0

    wait_for(listening, "the agent does not listen on " + path)


def start_programs(arguments, folder, display, processes, settings, environment=None,
                   before_ui=None):
    """The agent, then the program, on display, each with its folders under folder and no
    controller; settings is the text of the settings file, environment what is added to the
    programs' environment, before_ui what is called just before the program starts. Each
    process is added to processes as it starts, to be stopped last first."""
    os.makedirs(settings_folder(folder), exist_ok=True)
    with open(os.path.join(settings_folder(folder), "ApplicationSettings.ini"), "w") as ini:
        ini.write(settings)
    for name in ("sys", "dev"):
        os.makedirs(os.path.join(folder, name))
    full = dict(os.environ)
    full.update({
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "XDG_DATA_HOME": os.path.join(folder, "data"),
        "XDG_CONFIG_HOME": os.path.join(folder, "data"),
        "XDG_CACHE_HOME": os.path.join(folder, "data"),
        "XDG_RUNTIME_DIR": runtime_folder(folder),
        "WHIRLEN_SYSFS_ROOT": os.path.join(folder, "sys"),
        "WHIRLEN_DEV_ROOT": os.path.join(folder, "dev"),
    })
    full.update(environment or {})
    # The agent first, so that the program finds it and starts none of its own: the walk would
    # not stop that one.
    processes.append(subprocess.Popen([arguments.agent], env=full, stdout=subprocess.DEVNULL))
    wait_until_listening(processes[-1], folder)
    if before_ui:
        before_ui()
    processes.append(subprocess.Popen([arguments.ui], env=full, stdout=subprocess.DEVNULL))


class StrayPrograms:
    """The programs left running below this process, however far down they were started. The
    process becomes the reaper of its orphaned descendants, so that a program started by one
    it started, and outliving it, becomes its child rather than init's. Only its own
    descendants are looked at: the same programs run by a developer, or by another test, are
    never touched."""

    PR_SET_CHILD_SUBREAPER = 36

    def __init__(self, programs):
        self.names = {os.path.basename(program) for program in programs}
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.prctl(self.PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
            raise Failure("cannot reap orphaned descendants: %s"
                          % os.strerror(ctypes.get_errno()))

    def end(self):
        """Kills and reaps the programs still running below this process; each as
        "name (pid N)"."""
        strays = [(pid, name) for pid, name in self.descendants() if name in self.names]
        for pid, _ in strays:
            os.kill(pid, signal.SIGKILL)
        for pid, _ in strays:
            wait_for(lambda: self.ended(pid), "process %d does not end" % pid)
        return ["%s (pid %d)" % (name, pid) for pid, name in strays]

    @staticmethod
    def descendants():
        """(pid, program file name) of each process below this one, parents first; the name
        is empty for one that has ended."""
        children = {}
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                state = StrayPrograms.state(int(entry))
                if state:
                    children.setdefault(int(state.split()[1]), []).append(int(entry))
        found = list(children.get(os.getpid(), []))
        for pid in found:
            found.extend(children.get(pid, []))
        return [(pid, StrayPrograms.program_name(pid)) for pid in found]

    @staticmethod
    def state(pid):
        """The fields of /proc/pid/stat after the command name, from the state on; empty once
        the process is gone. The name may hold spaces and parentheses."""
        try:
            with open("/proc/%d/stat" % pid) as stat:
                return stat.read().rpartition(")")[2]
        except OSError:
            return ""

    @staticmethod
    def program_name(pid):
        try:
            path = os.readlink("/proc/%d/exe" % pid)
        except OSError:
            return ""
        return os.path.basename(path.removesuffix(" (deleted)"))

    @staticmethod
    def ended(pid):
        """Collected, when it is this process's child; else ended, and left to its parent."""
        try:
            return os.waitpid(pid, os.WNOHANG)[0] == pid
        except ChildProcessError:
            return StrayPrograms.state(pid).split()[:1] in ([], ["Z"], ["X"])


def find_application(name):
    def listed():
        desktop = pyatspi.Registry.getDesktop(0)
        applications = (desktop[i] for i in range(desktop.childCount))
        return named((application for application in applications if application is not None),
                     name)

    return waited(listed, "the program never appeared on the accessibility bus")


def close_account_popup(window):
    """Signed out, the window offers the account a few seconds after its start, over the whole
    window and whatever page is shown then, and takes the pointer from that page. The walk
    waits for it and closes it, as a user does, so that on a machine of any speed nothing
    covers what it points at afterwards."""
    push = pyatspi.ROLE_PUSH_BUTTON
    window.find(push, "Sign in")
    # The popup lies over the window: its Close comes after the window's own.
    press([node for node in window.nodes(push) if node.name == "Close"][-1])
    window.gone(push, "Sign in")


def row_edit(window, name):
    """The Edit button of the keybind row of that control, waited for. The rows are rebuilt
    whenever the preferences are read again: the row is asked for anew until one answers with
    its Edit."""
    def edit():
        for node in window.nodes(pyatspi.ROLE_LIST_ITEM):
            if node.name == name:
                for child, _ in walk(node):
                    if role_of(child) == pyatspi.ROLE_PUSH_BUTTON and child.name == "Edit":
                        return child
        return None

    return waited(edit, "the row of %s offers no Edit" % name)


def check(window, keyboard, build):
    """The steps of a user binding a key with a screen reader; the About page tells the
    build's number."""
    push, tab, item = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST_ITEM

    # The connect screen: a configuration for the larger model.
    press(window.find(push, "Create a configuration Multimedia Controller Max"))
    close_account_popup(window)

    # The four tabs, the Global Settings page in front.
    for name in ("Global Settings", "Application specific", "Set up", "About & Support"):
        window.find(tab, name)
    wait_for(lambda: has_state(window.find(tab, "Global Settings"), pyatspi.STATE_SELECTED),
             "the first tab is not reported selected")
    press(window.find(tab, "Set up"))
    wait_for(lambda: has_state(window.find(tab, "Set up"), pyatspi.STATE_SELECTED),
             "pressing a tab does not select it")

    # The About page: pointing at the version, left of its button, tells the build number.
    press(window.find(tab, "About & Support"))
    wait_for(lambda: has_state(window.find(tab, "About & Support"), pyatspi.STATE_SELECTED),
             "the About page is not reported selected")
    tip = "Build no: " + build
    offsets = itertools.cycle((40, 41))

    def tip_shown():
        # The pointer moves anew each time: the page may still be settling under it.
        extents = window.find(push, "Check for updates").queryComponent().getExtents(
            pyatspi.DESKTOP_COORDS)
        keyboard.point_at(extents.x - next(offsets), extents.y + extents.height // 2)
        return any(node.name == tip for node in window.nodes(pyatspi.ROLE_TOOL_TIP))

    wait_for(tip_shown, lambda: "no tool tip %r on the version; seen: %r"
             % (tip, window.names(pyatspi.ROLE_TOOL_TIP)))
    press(window.find(tab, "Global Settings"))

    # The keybind rows, named by their control, each with its "Edit".
    wait_for(lambda: window.find(item, "No. 1").description != "",
             "the keybind row does not tell what the control does")
    wait_for(lambda: window.names(push).count("Edit") >= 10,
             lambda: "only %d keybind rows offer their Edit" % window.names(push).count("Edit"))
    press(row_edit(window, "No. 1"))

    # The editor: its kinds of action as choices, Apply and Discard.
    keystroke = window.find(pyatspi.ROLE_RADIO_BUTTON, "Type Keystroke")
    for name in ("Disabled", "Run Program", "Run Macro", "Type Text", "Switch To Profile"):
        window.find(pyatspi.ROLE_RADIO_BUTTON, name)
    window.find(push, "Discard")
    press(keystroke)
    wait_for(lambda: has_state(keystroke, pyatspi.STATE_CHECKED),
             "the chosen kind of action is not reported checked")

    # Apply without a key: the refusal alert reads its text and its button.
    field = window.find(pyatspi.ROLE_TEXT, "Not assigned")
    press(window.find(push, "Apply"))
    alert = waited(lambda: next(iter(window.nodes(pyatspi.ROLE_ALERT)), None),
                   "no alert after a refused Apply")
    wait_for(lambda: alert.name, "the alert has no text")

    def texts():
        return [node.name for node, _ in walk(alert)]

    wait_for(lambda: alert.name in texts(),
             lambda: "the alert's text is not among its children: %r" % texts())
    press(find_in(alert, push, "Ok"))
    window.gone(pyatspi.ROLE_ALERT, alert.name)

    # The key field takes the keys once pressed, and reads the key it caught.
    extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    keyboard.point_at(extents.x + extents.width // 2, extents.y + extents.height // 2)
    press(field)
    wait_for(lambda: field.name == "Press any key", "the key field does not ask for a key")
    keyboard.type("F7")
    wait_for(lambda: field.name == "F7",
             lambda: "the key field does not read its key: %r" % field.name)
    press(window.find(push, "Apply"))
    window.gone(pyatspi.ROLE_RADIO_BUTTON, "Type Keystroke")
    wait_for(lambda: "F7" in window.find(item, "No. 1").description,
             lambda: "the row does not tell its new key: %r"
             % window.find(item, "No. 1").description)

    # The profile menu: its rows and its button.
    press(window.find(push, "Profiles"))
    window.find(push, "Create new profile")
    wait_for(lambda: any(has_state(node, pyatspi.STATE_SELECTED) for node in window.nodes(item)),
             "no profile row is reported in use")
    press(window.find(push, "Go back"))

    # The settings: every toggle named by its label, pressed as a click presses it.
    press(window.find(push, "Settings"))
    toggle = window.find(pyatspi.ROLE_CHECK_BOX, "Download updates without asking")
    was = has_state(toggle, pyatspi.STATE_CHECKED)
    press(toggle)
    wait_for(lambda: has_state(toggle, pyatspi.STATE_CHECKED) != was,
             "pressing a settings toggle does not flip it")
    wait_for(lambda: len(window.nodes(pyatspi.ROLE_CHECK_BOX)) >= 4,
             "not every settings toggle is reachable")


def run(walk, add_arguments=None):
    """Parses the programs' paths (and what add_arguments adds), then runs
    walk(arguments, folder, display, processes) beside a private X server, with a folder of its
    own; what walk starts it adds to processes, which are stopped at the end. The exit code."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--ui", required=True)
    parser.add_argument("--agent", required=True)
    if add_arguments:
        add_arguments(parser)
    arguments = parser.parse_args()
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        print("run me under dbus-run-session", file=sys.stderr)
        return 2
    # Replies in milliseconds: a loaded machine answers slowly, not never.
    pyatspi.setTimeout(20000, 60000)

    strays = StrayPrograms([arguments.ui, arguments.agent])
    folder = tempfile.mkdtemp(prefix="accessibility-")
    processes = []
    try:
        keep_bus_services_in(folder)
        xvfb, display = start_xvfb()
        processes.append(xvfb)
        result = walk(arguments, folder, display, processes)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        result = 1
    finally:
        for process in reversed(processes):
            stop(process)
        # What the walk started is stopped by now: a program still running was started
        # behind its back, and would hold the test's output open past its end.
        left = strays.end()
        shutil.rmtree(folder, ignore_errors=True)
    if left:
        print("FAIL: left running: %s" % ", ".join(left), file=sys.stderr)
        return 1
    return result


def walk_window(arguments, folder, display, processes):
    if arguments.build == "0":
        # What a stamp that is not filled in, or not read, shows: nothing to tell it from.
        print("the build sets no build number", file=sys.stderr)
        return 2
    # No update check at start: its failure, without a cloud, would show an alert.
    start_programs(arguments, folder, display, processes,
                   "[ApplicationSettings]\nLanguage=en\nUiTheme=0\n"
                   "SoftwareCheckForUpdatesPermission=0\n")
    application = find_application(os.path.basename(arguments.ui))
    if arguments.dump:
        # Once the first screen shows its buttons.
        wait_for(lambda: Window(application).nodes(pyatspi.ROLE_PUSH_BUTTON),
                 "the window shows no button")
        dump(application)
        return 0
    check(Window(application), Keyboard(display), arguments.build)
    print("the window's controls are reachable by assistive technology")
    return 0


def add_walk_arguments(parser):
    # The build number the build wrote into the program's stamp.
    parser.add_argument("--build", required=True)
    parser.add_argument("--dump", action="store_true")


if __name__ == "__main__":
    sys.exit(run(walk_window, add_walk_arguments))
