#!/usr/bin/python3
"""Drives the real program over the AT-SPI bus where nothing else can reach it (weston).

wayland_drive.py sort PID: answers the count prompt with 6, presses "Sortieren", waits for the
explanation of the first comparison, and presses "Ende" in the middle of the sort.
wayland_drive.py up PID: waits until the count prompt is shown.
"""

import os
import sys

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "access"))
from bus_tree import answer_the_prompt, application, fail, find, press, wait_for, window  # noqa: E402,E501


def ended(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def on_the_bus(pid):
    if ended(pid):
        fail("the program ended before it came on the bus")
    return application(pid)


def main():
    mode, pid = sys.argv[1], int(sys.argv[2])
    app = wait_for("program on the bus", lambda: on_the_bus(pid))
    if mode == "up":
        wait_for('count prompt "Festlegung"', lambda: window(app, "Festlegung"))
        return
    sorting = answer_the_prompt(app)

    heard = []

    def on_text(event):
        if event.source is not None and event.source.name == "Erklärung":
            heard.append(event.any_data)
            if event.any_data.startswith("Vergleiche "):
                pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_text, "object:text-changed:insert")
    press(find(sorting, "push button", "Sortieren"))
    GLib.timeout_add(20000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed:insert")
    if not any(text.startswith("Vergleiche ") for text in heard):
        fail("the sort did not begin: no comparison was explained (%s)" % heard)
    press(find(sorting, "push button", "Ende"))


if __name__ == "__main__":
    main()
