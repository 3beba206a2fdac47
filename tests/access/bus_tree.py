#!/usr/bin/python3
"""Reads the running program's tree on the AT-SPI bus, as a screen reader does.

bus_tree.py check PID: answers the count prompt through the bus, checks the roles and names of
the sorting window's controls and that its cells come in row order, presses "Sortieren" and
waits for the explanation's first text change and for the first line said, which must come
just after the break a reader takes to stop its speech, then presses "Ende".
bus_tree.py dump PID: prints both windows' trees, and the explanations heard during a sort.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

# As a screen reader says them: without the brackets, and with a comma before the counts.
SORTING_WINDOW = "Bubblesort Demo"
GRAPH_WINDOW = "Bubblesort grafisch"
CELLS = 6

# The sorting window's controls: role and name, and whether a learner can see them now.
EXPECTED = [
    ("push button", "Sortieren", True),
    ("push button", "Neue Daten", True),
    ("push button", "Ende", True),
    ("push button", "Warten", True),
    ("push button", "Grafische Demo", True),
    ("push button", "Ok", False),
    ("check box", "Rekursiv", True),
    ("radio button", "normal", True),
    ("radio button", "optimiert", True),
    ("radio button", "schnell", True),
    ("radio button", "langsam", True),
    ("radio button", "Zufallszahlen", False),
    ("radio button", "Eingabe", False),
    ("label", "Erklärung", True),
    ("label", "Tauschanzeige", False),
    ("label", "Vergleichswert", False),
    ("label", "Sortiert", False),
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=20):
    limit = time.monotonic() + seconds
    while time.monotonic() < limit:
        try:
            found = find()
        except Exception:  # the tree changes under the walk
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d s" % seconds)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, title):
    """The shown window of this title; a caption may carry the counts of a sort behind it."""
    for node in children(app):
        if node is not None and showing(node) and (
            node.name == title or node.name.startswith(title + ", ")
        ):
            return node
    return None


def find(root, role, name=None):
    for node, _ in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press"):
            action.doAction(i)
            return
    fail("%s %r cannot be pressed" % (node.getRoleName(), node.name))


def answer_the_prompt(app):
    prompt = wait_for('count prompt "Festlegung"', lambda: window(app, "Festlegung"))
    entry = wait_for("entry in the prompt", lambda: find(prompt, "text"))
    entry.queryEditableText().setTextContents(str(CELLS))
    press(wait_for("OK button", lambda: find(prompt, "push button", "OK")))
    return wait_for('window "%s"' % SORTING_WINDOW, lambda: window(app, SORTING_WINDOW))


def line(node, depth):
    # Asked afresh: a client caches what no event it listens to has changed.
    node.clear_cache()
    text = "  " * depth + "%s %r" % (node.getRoleName(), node.name)
    if node.description:
        text += " [%s]" % node.description
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        text += " (not showing)"
    if states.contains(pyatspi.STATE_CHECKED):
        text += " (checked)"
    return text


def dump(root):
    for node, depth in walk(root):
        print(line(node, depth))


def listen(seconds, on_event, event_type="object:text-changed:insert"):
    pyatspi.Registry.registerEventListener(on_event, event_type)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, event_type)


def check(app, sorting):
    nodes = [node for node, _ in walk(sorting)]
    for role, name, shown in EXPECTED:
        matches = [n for n in nodes if n.getRoleName() == role and n.name == name]
        if not matches:
            seen = sorted({(n.getRoleName(), n.name) for n in nodes})
            fail("no %s %r in the sorting window; there are %s" % (role, name, seen))
        if showing(matches[0]) != shown:
            fail("%s %r is %s" % (role, name, "not showing" if shown else "offered as showing"))
    for role, name in (("menu item", "Beenden"), ("menu item", "Sortier-Modus"),
                       ("check menu item", "Normal"), ("menu item", "Inhaltsverzeichnis")):
        if not any(n.getRoleName() in (role, "menu item") and n.name == name for n in nodes):
            fail("no menu entry %r" % name)

    cells = [n for n in nodes if n.getRoleName() == "label" and n.name.startswith("Zelle ")]
    names = [n.name for n in cells]
    if names != ["Zelle %d" % i for i in range(1, CELLS + 1)]:
        fail("the cells are not in row order: %s" % names)
    for cell in cells:
        cell.clear_cache()
        value = cell.queryText().getText(0, -1)
        if not (value.isdigit() and len(value) == 5) or not cell.description.startswith(value):
            fail("%s shows %r but says %r" % (cell.name, value, cell.description))
    boxes = [n.name for n in nodes if n.getRoleName() == "text"]
    if boxes != ["Wert %d" % i for i in range(1, CELLS + 1)]:
        fail("the entry boxes are %s" % boxes)

    heard = []

    def on_text(event):
        if event.source is not None and event.source.name == "Erklärung":
            heard.append(event.any_data)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_text, "object:text-changed:insert")
    press(find(sorting, "push button", "Sortieren"))
    GLib.timeout_add(20000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed:insert")
    if not any(text.startswith("Vergleiche ") for text in heard):
        fail("no explanation came over the bus while the sort ran: %s" % heard)
    print("heard: %r" % heard[0])

    # Before a line is shown, the status bar tells of a new active descendant that is focused
    # and has no place among the children: a reader breaks off its speech and keeps its focus.
    told = []

    def on_line(event):
        if event.type.startswith("object:active-descendant-changed"):
            hush = event.any_data
            told.append(("descendant", event.source.getRoleName(),
                         hush.getState().contains(pyatspi.STATE_FOCUSED),
                         hush.getIndexInParent()))
        elif event.detail1 and event.source.getRoleName() == "notification" and told:
            told.append(("line", event.source.name))
            pyatspi.Registry.stop()

    kinds = ("object:active-descendant-changed", "object:state-changed:showing")
    for kind in kinds:
        pyatspi.Registry.registerEventListener(on_line, kind)
    GLib.timeout_add(20000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(on_line, kind)
    if len(told) < 2 or told[-2] != ("descendant", "status bar", True, -1) or told[-1][0] != "line":
        fail("a line was not shown just after a focused descendant of no place: %s" % told)
    print("line after a break: %r" % told[-1][1])
    press(find(sorting, "push button", "Ende"))


def show_both(app, sorting):
    print("=== " + SORTING_WINDOW)
    dump(sorting)
    heard = []

    def on_event(event):
        if event.source is not None and event.source.name in ("Erklärung", "Tauschanzeige",
                                                              "Warten", "Weiter"):
            heard.append("%.1f s  %s %r: %r" % (time.monotonic() - start, event.type,
                                                 event.source.name, event.any_data))

    for kind in ("object:text-changed:insert", "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    start = time.monotonic()
    press(find(sorting, "push button", "Sortieren"))
    GLib.timeout_add(12000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pause = find(sorting, "push button", "Warten")
    press(pause)
    GLib.timeout_add(1500, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    press(pause)
    GLib.timeout_add(1500, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    print("=== heard during the first 12 s of the sort, then \"Warten\" and \"Weiter\"")
    print("\n".join(heard))
    print("=== " + SORTING_WINDOW + " during the sort")
    dump(sorting)
    press(find(sorting, "push button", "Grafische Demo"))
    graph = wait_for('window "%s"' % GRAPH_WINDOW, lambda: window(app, GRAPH_WINDOW))
    print("=== " + GRAPH_WINDOW)
    dump(graph)
    press(find(graph, "push button", "Ok"))
    wait_for('window "%s" again' % SORTING_WINDOW, lambda: window(app, SORTING_WINDOW))
    press(find(sorting, "push button", "Ende"))


def main():
    mode, pid = sys.argv[1], int(sys.argv[2])
    app = wait_for("program on the bus", lambda: application(pid))
    sorting = answer_the_prompt(app)
    if mode == "dump":
        show_both(app, sorting)
    else:
        check(app, sorting)


if __name__ == "__main__":
    main()
