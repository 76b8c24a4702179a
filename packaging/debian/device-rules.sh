# Applies the device rules as they now stand to the devices present, so that a controller
# plugged in before the change needs no new plug-in. Where udevd does not run (a container,
# a chroot) there is nothing to tell: it reads the rules when it starts.
if command -v udevadm >/dev/null 2>&1 && udevadm control --reload-rules 2>/dev/null; then
    udevadm trigger --subsystem-match=hidraw || true
    udevadm trigger --subsystem-match=misc --sysname-match=uinput || true
    # The brightness rule acts on "add" only.
    udevadm trigger --subsystem-match=backlight --action=add || true
fi
