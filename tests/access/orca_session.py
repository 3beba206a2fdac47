#!/usr/bin/python3
"""Drives the running program by keys, as a blind learner does with Orca, and reads what
Orca said in speech-dispatcher's log (the texts Orca hands to speech).

orca_session.py PID SPEECH_LOG: in the count prompt moves by words to its end and back, then
answers 6; goes round the sorting window with Tab; steps through the first pass with F8;
lets the sort go on at "schnell" and presses Alt+W ten times and a hundred keypad keys of the
reader's flat review in it; waits for its end; types new data and goes through the value boxes
with Tab and Shift+Tab; has the reader press "Ende". Fails on a control whose name was not said
on Tab, an explanation of the stepped pass not said, a sort whose end was not said, an Alt+W
that did not pause or gave the keyboard to the menu bar, a keypad key that moved the keyboard
or the mode, a line at "schnell" that began to be spoken only after the window had gone on by
two comparisons, a value box not named on Tab or Shift+Tab, and a program that stopped
answering.

The speech server here plays into a sound output that takes no time, so when a line would
begin to be heard is replayed from the log: the lines in the order Orca handed them over, each
for as long as espeak-ng takes to speak it, a cancel of Orca's ending the one spoken and
dropping those waiting, as speech-dispatcher plays the messages of a client.
"""

import html
import re
import struct
import subprocess
import sys
import time

import pyatspi

PROMPT = "Festlegung"
SORTING_WINDOW = "Bubblesort Demo"
CELLS = 6
# The sorting window's focus order from its first control on, and what Orca says of each.
TAB_ROUND = ["Geschwindigkeit", "schnell", "Modus", "normal", "Ende", "Neue Daten",
             "Sortieren", "Warten", "Rekursiv", "Grafische Demo"]

started = time.monotonic()
log_path = ""


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print_heard()
    sys.exit(1)


def heard():
    """Everything Orca has had spoken so far, in order, as (seconds of the day, text): the
    texts it handed to speech-dispatcher, as the server's log records them."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    said = []
    for match in re.finditer(
            r"^\[\w+ \w+ +\d+ (\d\d):(\d\d):(\d\d) \d+ : (\d+)\] speechd: +New buf is now: \|(.*)\|$",
            text, re.M):
        hours, minutes, seconds, micro, line = match.groups()
        spoken = html.unescape(re.sub(r"<[^>]*>", "", line))
        at = int(hours) * 3600 + int(minutes) * 60 + int(seconds) + int(micro) / 1e6
        said.append((at, spoken))
    return said


def handed_and_cancelled():
    """What Orca handed to speech-dispatcher and when it cancelled speech, in order, as
    (seconds of the day, text, or None for a cancel)."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    events = []
    for match in re.finditer(
            r"^\[\w+ \w+ +\d+ (\d\d):(\d\d):(\d\d) \d+ : (\d+)\] speechd: +"
            r"(?:New buf is now: \|(.*)\||\d+:DATA:\|CANCEL self\s*)$", text, re.M):
        hours, minutes, seconds, micro, line = match.groups()
        at = int(hours) * 3600 + int(minutes) * 60 + int(seconds) + int(micro) / 1e6
        events.append((at, None if line is None else html.unescape(re.sub(r"<[^>]*>", "", line))))
    return events


spoken_seconds = {}


def speaking_time(line):
    """How long espeak-ng, as speech-dispatcher has it speak German, takes for the line."""
    if line not in spoken_seconds:
        wav = subprocess.run(["espeak-ng", "-v", "de", "--stdout", "--", line],
                             capture_output=True, check=True).stdout
        data = wav.find(b"data")
        rate = struct.unpack("<I", wav[24:28])[0]
        spoken_seconds[line] = (len(wav) - data - 8) / 2 / rate
    return spoken_seconds[line]


def heard_from():
    """Each line handed over, as (handed at, began to be heard at or None), in order."""
    lines = []
    waiting = []
    free_at = 0.0

    def play_until(now):
        nonlocal free_at
        while waiting and max(free_at, lines[waiting[0]][0]) <= now:
            index = waiting.pop(0)
            begin = max(free_at, lines[index][0])
            lines[index][1] = begin
            free_at = begin + speaking_time(lines[index][2])

    for at, line in handed_and_cancelled():
        play_until(at)
        if line is None:
            waiting.clear()
            free_at = min(free_at, at)
        else:
            lines.append([at, None, line])
            waiting.append(len(lines) - 1)
    play_until(float("inf"))
    return [(at, begin) for at, begin, _ in lines]


def print_heard(since=0):
    said = heard()
    if not said:
        return
    first = said[0][0]
    print("--- what Orca said:")
    for at, line in said[since:]:
        print("%8.2f s  %s" % (at - first, line.replace("\n", " ")))


def wait_until(what, condition, seconds=20.0):
    limit = time.monotonic() + seconds
    while time.monotonic() < limit:
        try:
            if condition():
                return
        except Exception:  # the tree changes under the walk
            pass
        time.sleep(0.2)
    fail("no " + what + " within %d s" % seconds)


def wait_quiet(seconds=3.0, limit=60.0):
    """Until Orca has said nothing new for `seconds`: what it still owes of the keypad's flat
    review comes before the next check, which a slow build of the program can delay by many
    seconds."""
    end = time.monotonic() + limit
    count = len(heard())
    quiet_since = time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.25)
        now = len(heard())
        if now != count:
            count, quiet_since = now, time.monotonic()
        elif time.monotonic() - quiet_since >= seconds:
            return


def said_since(mark):
    return [line for _, line in heard()[mark:]]


def key(*names, hold=None):
    """Presses keys as a learner does: a modifier goes down first and comes up last."""
    if hold:
        subprocess.run(["xdotool", "keydown", hold], check=True)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.05)
    if hold:
        subprocess.run(["xdotool", "keyup", hold], check=True)


# The keypad's navigation keys, without NumLock: Orca reviews the screen with them.
KEYPAD = ["KP_Left", "KP_Up", "KP_Down", "KP_Right", "KP_Home", "KP_End", "KP_Begin", "KP_Prior",
          "KP_Next"]


def focused(root):
    """The object under root that has the keyboard."""
    for node in walk(root):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:  # the tree changes under the walk
            pass
    return None


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, title):
    for node in children(app):
        if node is not None and node.getState().contains(pyatspi.STATE_SHOWING) and (
                node.name == title or node.name.startswith(title + ", ")):
            return node
    return None


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def answers(app):
    """The program answers a question of the bus at once."""
    begin = time.monotonic()
    app.clear_cache()
    _ = [node.name for node in children(app)]
    return time.monotonic() - begin < 5


def expect_in_order(lines, expected, what):
    position = 0
    for wanted in expected:
        while position < len(lines) and wanted not in lines[position]:
            position += 1
        if position == len(lines):
            fail("Orca did not say %r %s; it said %s" % (wanted, what, lines))
        position += 1


def stepped_pass(values):
    """The explanations of the first pass over the row, as the window says them."""
    row = list(values)
    lines = []
    for i in range(CELLS - 1):
        left, right = row[i], row[i + 1]
        if int(left) > int(right):
            lines.append("%s hinter %s, Tausch" % (left, right))
            row[i], row[i + 1] = right, left
        else:
            lines.append("%s vor %s, kein Tausch" % (left, right))
    return lines


def main():
    global log_path
    pid, log_path = int(sys.argv[1]), sys.argv[2]
    app = None

    def found():
        nonlocal app
        app = application(pid)
        return app is not None
    wait_until("program on the bus", found)

    # The count prompt: its "12" by words, to the end and back; the program keeps answering.
    wait_until('prompt "%s" said' % PROMPT, lambda: any(PROMPT in line for line in said_since(0)))
    time.sleep(1)
    mark = len(heard())
    key("End")
    key("Left", hold="ctrl")
    time.sleep(0.6)
    key("Right", hold="ctrl")
    time.sleep(0.6)
    key("Left", hold="ctrl")
    time.sleep(1)
    if not answers(app):
        fail("the program does not answer after Ctrl+Left and Ctrl+Right in the prompt")
    words = [line for line in said_since(mark) if line.strip() == "12"]
    if len(words) < 2:
        fail("the prompt's word was not said on Ctrl+Left and Ctrl+Right: %s" % said_since(mark))
    key("ctrl+a")
    mark = len(heard())
    key("6", "Return")
    wait_until('window "%s"' % SORTING_WINDOW, lambda: window(app, SORTING_WINDOW))
    sorting = window(app, SORTING_WINDOW)
    # The round begins once the reader has told of the window and of the control that has the
    # keyboard in it: on a busy machine that comes seconds after the window.
    wait_until('the first control of "%s" said' % SORTING_WINDOW,
               lambda: any(TAB_ROUND[-1] in line for line in said_since(mark)), 20)
    wait_quiet(1.0, 10)

    # Round the window with Tab.
    mark = len(heard())
    for _ in range(8):
        key("Tab")
        time.sleep(0.7)
    wait_until("the round's last control said",
               lambda: any(TAB_ROUND[-1] in line for line in said_since(mark)), 10)
    expect_in_order(said_since(mark), TAB_ROUND, "on Tab")

    # The first pass step by step.
    values = []
    for i in range(1, CELLS + 1):
        cell = find(sorting, "label", "Zelle %d" % i)
        cell.clear_cache()
        values.append(cell.queryText().getText(0, -1))
    expected = stepped_pass(values)
    mark = len(heard())
    for _ in range(30):
        key("F8")
        time.sleep(1.4)
        lines = said_since(mark)
        if all(any(wanted in line for line in lines) for wanted in expected):
            break
    expect_in_order(said_since(mark), expected, "in the stepped pass")
    stepped = said_since(mark)

    # On at "schnell", with Alt+W ten times in the middle of it.
    mark = len(heard())
    key("w", hold="alt")
    pause = find(sorting, "push button", "Warten")
    time.sleep(2)
    for press in range(1, 11):
        before = len(heard())
        key("w", hold="alt")
        time.sleep(1.0)
        wanted = "Weiter" if press % 2 else "Warten"
        # Each key goes round through the reader first; on a busy machine that takes longer.
        limit = time.monotonic() + 10
        while True:
            pause.clear_cache()
            if pause.name == wanted or time.monotonic() > limit:
                break
            time.sleep(0.1)
        if pause.name != wanted:
            fail("Alt+W number %d left the pause button at %r" % (press, pause.name))
        menu = [line for line in said_since(before) if line.startswith("Programm")]
        if menu:
            fail("Alt+W number %d gave the keyboard to the menu bar: %s" % (press, menu))
    # A hundred of the keypad's keys of the reader's flat review in the sort: whichever the
    # reader answers late reaches the program, and there moves neither the keyboard nor the mode.
    normal = find(sorting, "radio button", "normal")
    before = focused(sorting)
    for press in range(1, 101):
        subprocess.run(["xdotool", "key", KEYPAD[press % len(KEYPAD)]], check=True)
        time.sleep(0.03)
        if press % 10:
            continue
        # Each key goes round through the reader first: the late ones have come by now.
        time.sleep(0.3)
        after = focused(sorting)
        if (before and before.name) != (after and after.name):
            fail("keypad key %d moved the keyboard from %r to %r" %
                 (press, before and before.name, after and after.name))
        normal.clear_cache()
        if not normal.getState().contains(pyatspi.STATE_CHECKED):
            fail('keypad key %d turned the mode away from "normal"' % press)
    wait_until('"Sortieren beendet" said',
               lambda: any("Sortieren beendet" in line for line in said_since(mark)), 150)
    fast = heard()[mark:]
    explanations = [(at, line) for at, line in fast if "Tausch" in line]
    if not answers(app):
        fail("the program does not answer at the end of the sort")

    # What is heard keeps pace with the window: a comparison begins to be heard before the
    # window shows the one after next, the end of the sort before anything else is said.
    timing = heard_from()[mark:]
    shown = [i for i, (_, line) in enumerate(fast) if "Tausch" in line or "beendet" in line]
    late = []
    for n, i in enumerate(shown):
        begin = timing[i][1]
        if begin is None:  # replaced by the next line before it was heard
            continue
        behind = [j for j in shown[n + 1:] if timing[j][0] <= begin]
        if len(behind) > 1:
            late.append("%r heard %.1f s late, %d comparisons behind" %
                        (fast[i][1], begin - timing[i][0], len(behind)))
    if late:
        fail("at \"schnell\" speech fell behind the window: " + "; ".join(late))
    lags = [timing[i][1] - timing[i][0] for i in shown if timing[i][1] is not None]

    print("stepped pass: %d of %d explanations said" % (len(expected), len(expected)))
    print("\n".join("  " + line for line in stepped if "Tausch" in line))
    if explanations:
        print("at schnell: %d explanations said in %.1f s, each heard at most %.2f s after "
              "it was handed over" % (len(explanations), explanations[-1][0] - explanations[0][0],
                                      max(lags)))
    print_heard()

    # The value boxes: new data typed in, and each box named on Tab and Shift+Tab.
    wait_quiet()
    key("n", hold="alt")
    wait_until('prompt "%s"' % PROMPT, lambda: window(app, PROMPT))
    time.sleep(1)
    key("ctrl+a")
    key("6", "Return")
    wait_until('window "%s" again' % SORTING_WINDOW, lambda: window(app, SORTING_WINDOW))
    sorting = window(app, SORTING_WINDOW)
    time.sleep(1)
    eingabe = find(sorting, "radio button", "Eingabe")
    eingabe.queryAction().doAction(0)
    wait_until("the value boxes", lambda: find(sorting, "text", "Wert 2"))
    find(sorting, "text", "Wert 2").queryComponent().grabFocus()
    time.sleep(1)
    for keys, box in ((("Tab",), "Wert 3"), (("Tab",), "Wert 4"), (("shift+Tab",), "Wert 3")):
        mark = len(heard())
        key(*keys)
        wait_until('"%s" said on %s' % (box, keys[0]),
                   lambda: any(line.startswith(box) for line in said_since(mark)), 10)
    print("value boxes named on Tab and Shift+Tab")

    # Ended through the reader, once every key has come back from it: Qt keeps a copy of each
    # key it hands to the reader until the reader answers, and one still out when the program
    # ends is never freed.
    time.sleep(1)
    ende = find(sorting, "push button", "Ende")
    action = ende.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press"):
            action.doAction(i)
            return
    fail('"Ende" cannot be pressed')


if __name__ == "__main__":
    main()
