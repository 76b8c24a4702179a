#!/usr/bin/env python3
"""The Debian package, installed on this machine as a user installs it: lintian's verdict,
its dependencies against what the window's documents import, the installed window program in
installer mode, the installed agent started by the autostart entry's command on a made-up
device tree, the device rule read by udev; then its purge, which leaves no file of it and
nothing of a user's changed.

    installed_package_test.py PACKAGE.deb SOURCE_FOLDER

Runs as root (apt-get installs and purges the package); the package must not be installed
before. Ends with 0 when every check passes, 1 when one fails (each failure on a line of its
own)."""

import glob
import hashlib
import json
import os
import shlex
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

# Generous bounds of waits on a loaded machine; only a hang reaches them.
PATIENCE = 120
# The modules the program registers itself, which no package holds.
OWN_MODULES = {"PelvaneApp", "PlatformInfo", "QuickFlux", "WhirlenUI"}
AUTOSTART_ENTRY = "/etc/xdg/autostart/whirlen-agent.desktop"
DEVICE_RULE = "/usr/lib/udev/rules.d/70-whirlen.rules"
SETTINGS_FOLDER = "PelvaneDesignMediaControllerSoftware"
SOCKET_NAME = "pelwhirlenlisten"
VENDOR = 0x0F1E
WHIRLEN_MAX = 0x30
REQUEST_DEVICES = 1
CONNECTED_DEVICES = 2


class Failure(Exception):
    pass


def run(command, **options):
    """command's result, its output as text; a hang past PATIENCE fails the check."""
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE,
                              **options)
    except subprocess.TimeoutExpired:
        raise Failure("%s did not end within %d s" % (" ".join(command), PATIENCE))


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(what)
        time.sleep(0.1)


def control_field(deb, field):
    return run(["dpkg-deb", "--field", deb, field]).stdout.strip()


def check_lintian(deb):
    result = run(["lintian", "--fail-on", "error", deb])
    print(result.stdout, end="")
    if result.returncode != 0:
        raise Failure("lintian finds errors in the package:\n" + result.stdout + result.stderr)


def qml_folder():
    folders = glob.glob("/usr/lib/*/qt6/qml")
    if not folders:
        raise Failure("no Qt 6 QML folder on this machine")
    return folders[0]


def module_folder(module):
    return os.path.join(qml_folder(), *module.split("."))


def imports_of_document(path):
    """The modules a QML document or script imports by name (not by path)."""
    modules = set()
    with open(path, encoding="utf-8") as document:
        for line in document:
            words = line.replace(";", " ").split()
            if len(words) >= 2 and words[0] in ("import", ".import") and \
                    not words[1].startswith('"'):
                modules.add(words[1])
    return modules


def imports_of_module(module):
    """What a Qt module's qmldir imports or depends on, with the imports of the documents it
    lists and of the modules beneath it (such as a plugin's implementation module)."""
    folder = module_folder(module)
    modules = set()
    for qmldir in glob.glob(os.path.join(folder, "**", "qmldir"), recursive=True):
        inner = os.path.dirname(qmldir)
        if inner != folder:
            modules.add(module + "." + os.path.relpath(inner, folder).replace(os.sep, "."))
        with open(qmldir, encoding="utf-8") as entries:
            for line in entries:
                words = line.split()
                if words[:1] == ["optional"]:
                    words = words[1:]
                if len(words) >= 2 and words[0] in ("import", "depends"):
                    modules.add(words[1])
                elif len(words) >= 3 and words[-1].endswith(".qml"):
                    modules |= imports_of_document(os.path.join(inner, words[-1]))
    return modules


def packages_of_imports(source):
    """The package of each Qt module the window's documents import, and of each module those
    import in turn; a module the documents name that is not on this machine fails."""
    named = set()
    for pattern in ("Ui/**/*.qml", "Ui/**/*.js"):
        for path in glob.glob(os.path.join(source, pattern), recursive=True):
            named |= imports_of_document(path)
    named -= OWN_MODULES
    missing = [m for m in named if not os.path.isfile(os.path.join(module_folder(m), "qmldir"))]
    if missing:
        raise Failure("the documents import modules this machine lacks: " + ", ".join(missing))
    seen, pending = set(), list(named)
    while pending:
        module = pending.pop()
        # Other platforms' styles are imported where they exist; here they do not.
        if module in seen or not os.path.isfile(os.path.join(module_folder(module), "qmldir")):
            continue
        seen.add(module)
        pending.extend(imports_of_module(module))
    owners = {}
    for module in seen:
        found = run(["dpkg", "--search", os.path.join(module_folder(module), "qmldir")])
        owners[module] = found.stdout.split(":")[0]
    return owners


def check_qml_dependencies(deb, source):
    depends = {entry.split()[0] for entry in control_field(deb, "Depends").split(",") if entry}
    lacking = sorted("%s (%s)" % (package, module)
                     for module, package in packages_of_imports(source).items()
                     if package not in depends)
    if lacking:
        raise Failure("the package does not depend on the QML modules the window loads: " +
                      ", ".join(lacking))


def snapshot(folder):
    """Every path under folder with its kind, mode and contents' digest."""
    state = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            info = os.lstat(path)
            digest = ""
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as content:
                    digest = hashlib.sha256(content.read()).hexdigest()
            state[os.path.relpath(path, folder)] = (info.st_mode, digest)
    return state


def check_unchanged(before, after, when):
    changed = sorted(set(before.items()) ^ set(after.items()))
    if changed:
        raise Failure("%s changed the user's folder: %s" %
                      (when, ", ".join(sorted({path for path, _ in changed}))))


def make_user_folder(home):
    """A user's home with the programs' files in it, as a user who had run them has."""
    settings = os.path.join(home, ".local", "share", SETTINGS_FOLDER)
    os.makedirs(os.path.join(settings, "PelvaneCache"))
    files = {
        "ApplicationSettings.ini": "[General]\nLanguage=de\n",
        "pelvane_default.json": '{"MajorVersion": 1}\n',
        "PelvaneCache/authr": "sealed",
    }
    for name, text in files.items():
        with open(os.path.join(settings, name), "w") as file:
            file.write(text)


def program_environment(folder, home):
    """The user's session, without a display or a session bus, its runtime folder private."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")
                   and not key.startswith("XDG_")}
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    environment.update({
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_RUNTIME_DIR": runtime,
        "WHIRLEN_SYSFS_ROOT": os.path.join(folder, "sys"),
        "WHIRLEN_DEV_ROOT": os.path.join(folder, "dev"),
    })
    return environment


def desktop_entry_value(path, key):
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith(key + "="):
                return line[len(key) + 1:].strip()
    raise Failure("%s has no %s line" % (path, key))


def run_installer_mode(program, option, environment):
    result = run([program, "-installerMode", option], env=environment)
    if result.returncode != 0:
        raise Failure("whirlenUI -installerMode %s ended with %d:\n%s%s" %
                      (option, result.returncode, result.stdout, result.stderr))


def check_installer_mode(environment):
    """The installed window program in installer mode, as an installer runs it: it makes the
    user's menu entry, whose icon lies beside it, and removes it again."""
    program = shutil.which("whirlenUI", path=environment["PATH"])
    if program is None or os.path.realpath(program) != "/usr/lib/whirlen/whirlenUI":
        raise Failure("whirlenUI on the PATH is %s, not the installed program" % program)
    entry = os.path.join(environment["XDG_DATA_HOME"], "applications",
                         "Pelvane Multimedia Controller Configurations.desktop")
    run_installer_mode(program, "-createStartMenuShortcut", environment)
    if not os.path.isfile(entry):
        raise Failure("whirlenUI -createStartMenuShortcut made no menu entry " + entry)
    icon = desktop_entry_value(entry, "Icon")
    if not os.path.isfile(icon):
        raise Failure("the user's menu entry names the icon %s, which is not there" % icon)
    run_installer_mode(program, "-deleteStartMenuShortCut", environment)
    if os.path.exists(entry):
        raise Failure("whirlenUI -deleteStartMenuShortCut left " + entry)


class DeviceTree:
    """A made-up sysfs and /dev with one Whirlen Max, laid out as the kernel lays out a
    hidraw device; its node is a FIFO held open for writing, so that the agent's open returns."""

    def __init__(self, folder):
        hid_id = "0003:%04X:%04X.0001" % (VENDOR, WHIRLEN_MAX)
        usb = os.path.join(folder, "sys", "devices", "usb1", "1-1")
        hid = os.path.join(usb, "1-1:1.0", hid_id)
        node_folder = os.path.join(hid, "hidraw", "hidraw0")
        os.makedirs(node_folder)
        os.makedirs(os.path.join(folder, "sys", "class", "hidraw"))
        os.makedirs(os.path.join(folder, "dev"))
        for path, text in ((os.path.join(usb, "busnum"), "1\n"),
                           (os.path.join(usb, "devpath"), "1\n"),
                           (os.path.join(hid, "uevent"),
                            "DRIVER=hid-generic\nHID_ID=0003:%08X:%08X\nHID_NAME=Pelvane Whirlen\n"
                            % (VENDOR, WHIRLEN_MAX))):
            with open(path, "w") as file:
                file.write(text)
        os.symlink(hid, os.path.join(node_folder, "device"))
        os.symlink(node_folder, os.path.join(folder, "sys", "class", "hidraw", "hidraw0"))
        node = os.path.join(folder, "dev", "hidraw0")
        os.mkfifo(node, 0o600)
        self.writer = os.open(node, os.O_RDWR | os.O_CLOEXEC)

    def close(self):
        os.close(self.writer)


def read_exactly(link, size):
    data = b""
    while len(data) < size:
        chunk = link.recv(size - len(data))
        if not chunk:
            raise ConnectionError("the agent closed the link")
        data += chunk
    return data


def listed_devices(path):
    """The devices the agent lists in answer to a type 1 frame; None while it does not answer."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as link:
        link.settimeout(PATIENCE)
        if link.connect_ex(path) != 0:
            return None
        try:
            link.sendall(b"#_" + struct.pack("<II", REQUEST_DEVICES, 0))
            header = read_exactly(link, 10)
            kind, length = struct.unpack("<II", header[2:])
            payload = read_exactly(link, length)
        except OSError:
            return None
    if header[:2] != b"#_" or kind != CONNECTED_DEVICES:
        raise Failure("the agent answered a type 1 frame with %r, type %d" % (header[:2], kind))
    return json.loads(payload.rstrip(b"\0"))["ConnectedDevices"]


def check_agent_answers(folder, environment):
    command = shlex.split(desktop_entry_value(AUTOSTART_ENTRY, "Exec"))
    program = shutil.which(command[0], path=environment["PATH"])
    if program is None:
        raise Failure("the autostart entry's command %s is not on the PATH" % command[0])
    tree = DeviceTree(folder)
    log = open(os.path.join(folder, "agent.log"), "w")
    agent = subprocess.Popen(command, env=environment, stdout=log, stderr=subprocess.STDOUT,
                             executable=program)
    try:
        path = os.path.join(environment["XDG_RUNTIME_DIR"], SOCKET_NAME)
        devices = []

        def answers_with_the_max():
            if agent.poll() is not None:
                with open(log.name) as output:
                    raise Failure("the agent (%s) ended with %d:\n%s" %
                                  (" ".join(command), agent.returncode, output.read()))
            devices[:] = listed_devices(path) or []
            return len(devices) == 1

        wait_for(answers_with_the_max, "the agent started by %s does not list the Whirlen Max"
                 % AUTOSTART_ENTRY)
        started = os.path.realpath("/proc/%d/exe" % agent.pid)
        if started != "/usr/lib/whirlen/PelvaneMultimediaController":
            raise Failure("the autostart entry started %s, not the installed agent" % started)
    finally:
        agent.send_signal(signal.SIGKILL)
        agent.wait()
        log.close()
        tree.close()


def check_device_rule():
    if not os.path.isfile(DEVICE_RULE):
        raise Failure(DEVICE_RULE + " is not installed")
    if shutil.which("udevadm") is None:
        raise Failure("udevadm is missing: scripts/install-deps installs udev")
    verify = run(["udevadm", "verify", DEVICE_RULE])
    if "Unknown command" not in verify.stderr:
        if verify.returncode != 0:
            raise Failure("udevadm verify rejects the rule:\n" + verify.stdout + verify.stderr)
        return
    # Without "verify" (udev before 253), a test run reads every rule file and names each
    # line it cannot take.
    result = run(["udevadm", "test", "--action=add", "/sys/devices/virtual/mem/null"])
    output = (result.stdout + result.stderr).splitlines()
    complaints = [line for line in output if DEVICE_RULE in line and "Reading rules file" not in line]
    if result.returncode != 0 or complaints or \
            "Reading rules file: " + DEVICE_RULE not in output:
        raise Failure("udevadm test does not take the rule:\n" + "\n".join(complaints or output))


def installed_files(package):
    return run(["dpkg-query", "--listfiles", package]).stdout.split("\n")


def check_nothing_left(package, files):
    status = run(["dpkg-query", "--show", "--showformat=${db:Status-Status}", package])
    if status.returncode == 0 and status.stdout not in ("", "not-installed"):
        raise Failure("after the purge %s is %s" % (package, status.stdout))
    left = [path for path in files if path and os.path.lexists(path) and
            (not os.path.isdir(path) or "whirlen" in path)]
    if left:
        raise Failure("the purge left files of the package: " + ", ".join(left))


def test(deb, source, folder):
    package = control_field(deb, "Package")
    if run(["dpkg-query", "--show", package]).returncode == 0:
        raise Failure("%s is installed already; this test installs and purges it" % package)
    check_lintian(deb)
    check_qml_dependencies(deb, source)
    home = os.path.join(folder, "home")
    make_user_folder(home)
    before = snapshot(home)
    environment = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    install = run(["apt-get", "install", "-y", "-q", "-o", "DPkg::Lock::Timeout=600", os.path.abspath(deb)], env=environment)
    files = installed_files(package)
    try:
        if install.returncode != 0:
            raise Failure("apt-get install fails:\n" + install.stdout + install.stderr)
        check_unchanged(before, snapshot(home), "installing")
        programs = program_environment(folder, home)
        check_installer_mode(programs)
        check_agent_answers(folder, programs)
        check_device_rule()
    finally:
        before = snapshot(home)
        purge = run(["apt-get", "purge", "-y", "-q", "-o", "DPkg::Lock::Timeout=600", package], env=environment)
        if purge.returncode != 0:
            raise Failure("apt-get purge fails:\n" + purge.stdout + purge.stderr)
    check_nothing_left(package, files)
    check_unchanged(before, snapshot(home), "purging")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    if os.geteuid() != 0:
        sys.exit("installed_package_test.py installs a package: run it as root")
    with tempfile.TemporaryDirectory(prefix="whirlen-package-") as folder:
        try:
            test(sys.argv[1], sys.argv[2], folder)
        except Failure as failure:
            print("FAIL: %s" % failure)
            return 1
    print("PASS: the package installs, runs and purges cleanly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
