#!/usr/bin/python3
"""Reads the program as a screen reader gets it on a Linux desktop, over AT-SPI.

Starts a private X server with a window manager, a private session bus with the accessibility bus,
and the program with Qt's AT-SPI bridge on; then, as a user with a screen reader does:
- in the tax-code calculator, chooses "F" in the sex list with the keyboard and reads the list as
  Orca does: its caption and its chosen value, and the empty province list, which must sound empty;
- changes the sex list and the birth-day list with the arrow keys, and hears the new value as Orca
  does, from the changed text that is selected (a list that cannot be typed into) or that its text
  box tells after an arrow key (one that can);
- in the archive, presses "?" > "Informazioni su...", which must answer the screen reader while the
  box it opens waits for the user, and closes the box again;
- presses "Dimensioni Archivio", whose message box must give its text where Orca reads an alert's
  or a dialog's text when it opens: its labels that label nothing, else its description.
Usage: check-screen-reader.py PROGRAM. Every wait is bounded and every process it starts is ended.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT = 20.0  # seconds for any one thing to appear, the sanitizer build's start included
# A press that runs a modal box inside itself answers only once the box is closed, never within this.
PRESS_ANSWER_MS = 5000

CALCULATOR = "Vernubo 3.0 - Calcola Codice Fiscale"
ARCHIVE = "Vernubo 3.0 - Archivio Dati"
INFORMATION = "Informazioni su Vernubo 3.0"
SIZE_BOX = "Vernubo 3.0 - Accesso negato"
SIZE_TEXT = "Impossibile misurare il file di archivio."


# Imported once the buses it talks to are up.
pyatspi = None


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=WAIT):
    """Returns probe()'s first true answer, polling until the time is up; fails naming what."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # an object that went away while it was read: read again
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("waited %.0f s in vain for %s" % (timeout, what))
        time.sleep(0.05)


class Desktop:
    """The X server, the window manager, the session bus and the program, ended together."""

    def __init__(self, program):
        self.program = program
        self.folder = tempfile.mkdtemp(prefix="vernubo-screen-reader-")
        self.processes = []
        # Whatever the X server, the buses, the window manager and the program keep stays here.
        for variable in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            os.environ[variable] = os.path.join(self.folder, variable.lower())
            os.mkdir(os.environ[variable], 0o700)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def start(self, command, **kwargs):
        # Each in a process group of its own, so that what it starts (the buses' services) ends with it.
        process = subprocess.Popen(command, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def read_line(self, fd, what):
        got = b""
        deadline = time.monotonic() + WAIT
        while not got.endswith(b"\n"):
            if not select.select([fd], [], [], max(0.0, deadline - time.monotonic()))[0]:
                raise Failure("no answer from " + what)
            chunk = os.read(fd, 256)
            if not chunk:
                raise Failure(what + " ended before it answered")
            got += chunk
        return got.decode().strip()

    def start_display(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        os.environ["DISPLAY"] = ":" + self.read_line(read, "the X server")
        os.close(read)
        # The window manager gives the window it shows the keyboard, as a desktop does.
        ready = os.path.join(self.folder, "window-manager-ready")
        self.start(["openbox", "--startup", "touch " + ready], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager", lambda: os.path.exists(ready))

    def start_session_bus(self):
        # Started once the display is known: the accessibility bus and its registry, which types
        # the keys a screen reader sends, are started by this bus and take the display from it.
        read, write = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address=%d" % write],
                   pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.read_line(read, "the session bus")
        os.close(read)
        from gi.repository import Gio
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                      Gio.DBusCallFlags.NONE, int(WAIT * 1000), None)

    def start_program(self):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.start([self.program], env=environment, stdout=subprocess.DEVNULL)


# --- The tree as Orca 43 reads it ------------------------------------------------------------------

def interfaces(obj):
    return pyatspi.listInterfaces(obj)


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def displayed_text(obj):
    """What Orca takes as the text an object shows: its text, else (not for a list) its name."""
    shown = text_of(obj) if "Text" in interfaces(obj) else ""
    if not shown and obj.getRole() not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON):
        shown = obj.name
    return shown


def label_or_name(obj):
    """What Orca says before the role: the labels the object is labelled by, else its name."""
    ancestors = set()
    parent = obj.parent
    while parent is not None:
        ancestors.add(parent)
        parent = parent.parent
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels = [relation.getTarget(i) for i in range(relation.getNTargets())]
            said = " ".join(displayed_text(label) for label in labels if label not in ancestors and label != obj)
            if said:
                return said
    return obj.name


def selected_children(obj):
    if obj is None or "Selection" not in interfaces(obj):
        return []
    selection = obj.querySelection()
    return [selection.getSelectedChild(i) for i in range(selection.nSelectedChildren)]


def list_value(combo):
    """The value Orca says after a choice list's role: its text box's text if it has one, else its
    one selected item, else its own text."""
    if combo.childCount == 0:
        return displayed_text(combo)
    entries = [child for child in combo if child is not None and "EditableText" in interfaces(child)]
    if len(entries) == 1:
        return displayed_text(entries[0])
    selected = selected_children(combo) or selected_children(combo[0])
    if len(selected) == 1:
        return selected[0].name or displayed_text(selected[0])
    return displayed_text(combo)


def spoken(combo):
    return "%s %s. %s" % (label_or_name(combo), combo.getRoleName(), list_value(combo))


# --- Finding and pressing --------------------------------------------------------------------------

def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Vernubo":
            return application
    return None


def find_all(root, role, name):
    found = []

    def visit(obj):
        if obj is None:
            return
        if obj.getRole() == role and obj.name == name:
            found.append(obj)
        if obj.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):  # not the register's rows
            for child in obj:
                visit(child)

    visit(root)
    return found


def window(title):
    return wait_for('the window "%s"' % title,
                    lambda: next((w for w in program() if w is not None and w.name == title), None))


def control(root, role, name, state=None):
    def probe():
        for found in find_all(root, role, name):
            if state is None or found.getState().contains(state):
                return found
        return None

    return wait_for('%s "%s"' % (str(role)[5:].lower().replace("_", " "), name), probe)


def press(obj):
    """Presses as a screen reader does, and fails if the press is not answered."""
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    try:
        action.doAction(names.index("Press"))
    except Exception as error:
        raise Failure('a press of "%s" got no answer within %d ms while what it opened waited (%s)'
                      % (obj.name, PRESS_ANSWER_MS, error))


def key(keysym):
    """Types a key as a screen reader does, through the accessibility registry."""
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


# --- Events, as a screen reader hears them -----------------------------------------------------------

class Heard:
    """The text insertions the program tells, kept from the program's start: a program tells only the
    events someone listens for, and learns who listens when it starts."""

    def __init__(self):
        self.insertions = []
        pyatspi.Registry.registerEventListener(self.on_event, "object:text-changed:insert")

    def on_event(self, event):
        try:
            self.insertions.append((event.source, event.any_data, event.detail1))
        except Exception:
            pass

    def pump(self):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def insertion(self, probe):
        """Waits for an insertion told after now that probe accepts."""
        start = len(self.insertions)

        def found():
            self.pump()
            return next((i for i in self.insertions[start:] if probe(*i)), None)
        return found


def orca_speaks_insertion(source, inserted, offset):
    """Whether Orca 43 speaks a text insertion after an arrow key in a list: told by the list itself
    and selected there (a list that cannot be typed into), or told by an editable text box inside a
    list (one that can)."""
    state = source.getState()
    if source.getRole() == pyatspi.ROLE_COMBO_BOX:
        text = source.queryText()
        start, end = text.getSelection(0) if text.getNSelections() else (0, 0)
        return state.contains(pyatspi.STATE_FOCUSED) and text.getText(start, end) == inserted and start == offset
    parent = source.parent
    return state.contains(pyatspi.STATE_EDITABLE) and state.contains(pyatspi.STATE_FOCUSED) \
        and parent is not None and parent.getRole() == pyatspi.ROLE_COMBO_BOX


def unrelated_labels(root, minimum_words):
    """The labels under a window that label nothing, as Orca reads them when the window opens."""
    found = []

    def visit(obj):
        if obj is None or obj.getRole() in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_BAR):
            return
        if obj.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and not obj.getRelationSet() \
                and obj.getState().contains(pyatspi.STATE_SHOWING):
            said = obj.name or displayed_text(obj)
            if said and said not in (root.name, obj.parent.name) and len(said.split()) >= minimum_words \
                    and root.name.find(said) < 0:
                found.append(said)
        for child in obj:
            visit(child)

    visit(root)
    return found


def alert_text(box):
    """What Orca says of a message box beyond its title and role."""
    dialog = box.getRole() == pyatspi.ROLE_DIALOG
    labels = unrelated_labels(box, 3 if dialog else 1)
    return " ".join(labels) if labels else box.description


# --- The checks ---------------------------------------------------------------------------------------

def check_choice_lists(failures, heard):
    calculator = window(CALCULATOR)
    # From the name box, Tab reaches the sex list; "f" chooses F.
    name_box = control(calculator, pyatspi.ROLE_TEXT, "Nome")
    name_box.queryAction().doAction(0)  # SetFocus
    control(calculator, pyatspi.ROLE_TEXT, "Nome", pyatspi.STATE_FOCUSED)
    key(0xFF09)  # Tab
    sex = control(calculator, pyatspi.ROLE_COMBO_BOX, "Sesso", pyatspi.STATE_FOCUSED)
    key(ord("f"))
    try:
        wait_for("F read as the chosen value", lambda: label_or_name(sex) == "Sesso" and list_value(sex) == "F")
    except Failure:
        failures.append('the sex list with F chosen is read "%s", not "Sesso combo box. F"' % spoken(sex))

    # The arrow keys choose another item: the new value is heard at once.
    for keysym, probe, wanted in ((0xFF52, lambda: list_value(sex) == "M", "M"),  # Up
                                  (0xFF54, lambda: list_value(sex) == "F", "F")):  # Down
        told = heard.insertion(lambda source, inserted, offset: source == sex and inserted == wanted)
        key(keysym)
        try:
            wait_for("the sex list to change", probe)
            source, inserted, offset = wait_for('"%s" told as the sex list\'s new text' % wanted, told)
            if not orca_speaks_insertion(source, inserted, offset):
                failures.append('the sex list told "%s" where Orca does not speak it' % inserted)
        except Failure as failure:
            failures.append(str(failure))

    day = control(calculator, pyatspi.ROLE_COMBO_BOX, "Giorno di nascita")
    # Focused through its text box, where the typing goes.
    entry = next(child for child in day if child is not None and "EditableText" in interfaces(child))
    action = entry.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("SetFocus"))
    try:
        wait_for("the birth-day list focused", lambda: day.getState().contains(pyatspi.STATE_FOCUSED))
        told = heard.insertion(lambda source, inserted, offset: source.parent == day and inserted == "01")
        key(0xFF54)  # Down
        source, inserted, offset = wait_for('"01" told as the birth-day list\'s new text', told)
        if not orca_speaks_insertion(source, inserted, offset):
            failures.append('the birth-day list told "%s" where Orca does not speak it' % inserted)
    except Failure as failure:
        failures.append(str(failure))

    province = control(calculator, pyatspi.ROLE_COMBO_BOX, "Provincia")
    if label_or_name(province) != "Provincia" or list_value(province) != "":
        failures.append('the empty province list is read "%s", not "Provincia combo box. " and nothing more'
                        % spoken(province))

    press(control(calculator, pyatspi.ROLE_PUSH_BUTTON, "Chiudi"))


def check_information_press(failures):
    archive = window(ARCHIVE)
    item = control(archive, pyatspi.ROLE_MENU_ITEM, "Informazioni su...")
    try:
        press(item)
    except Failure as failure:
        failures.append(str(failure))
    information = window(INFORMATION)
    press(control(information, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the information box to close",
             lambda: all(w is None or w.name != INFORMATION for w in program()))


def check_message_box_text(failures):
    archive = window(ARCHIVE)
    press(control(archive, pyatspi.ROLE_MENU_ITEM, "Dimensioni Archivio"))
    box = window(SIZE_BOX)
    said = alert_text(box)
    if said != SIZE_TEXT:
        failures.append('the message box is read "%s" beyond its title, not "%s"' % (said, SIZE_TEXT))
    press(control(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the message box to close", lambda: all(w is None or w.name != SIZE_BOX for w in program()))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check-screen-reader.py PROGRAM")
    failures = []
    with Desktop(os.path.abspath(sys.argv[1])) as desktop:
        try:
            desktop.start_display()
            desktop.start_session_bus()
            global pyatspi
            import pyatspi
            pyatspi.setTimeout(PRESS_ANSWER_MS, int(WAIT * 1000))
            heard = Heard()
            desktop.start_program()
            wait_for("the program on the accessibility bus", program)
            press(control(program(), pyatspi.ROLE_PUSH_BUTTON, "Avvia", pyatspi.STATE_SHOWING))
            press(control(program(), pyatspi.ROLE_PUSH_BUTTON, "Codice Fiscale", pyatspi.STATE_SHOWING))
            check_choice_lists(failures, heard)
            press(control(program(), pyatspi.ROLE_PUSH_BUTTON, "Archivio Dati", pyatspi.STATE_SHOWING))
            check_information_press(failures)
            check_message_box_text(failures)
        except Failure as failure:
            failures.append(str(failure))
    for failure in failures:
        print("FAILED: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
