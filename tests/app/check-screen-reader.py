#!/usr/bin/python3
"""Reads the program as a screen reader gets it on a Linux desktop, over AT-SPI.

Starts a private X server with a window manager, a private session bus with the accessibility bus,
and the program with Qt's AT-SPI bridge on, in a session with no print server; then, as a user with a
screen reader does:
- in the tax-code calculator, chooses "F" in the sex list with the keyboard and reads the list as
  Orca does: its caption and its chosen value, and the empty province list, which must sound empty;
- changes the sex list and the birth-day list with the arrow keys, and hears the new value as Orca
  does, from the changed text that is selected (a list that cannot be typed into) or that its text
  box tells after an arrow key (one that can);
- in the archive, presses "?" > "Informazioni su...", which must answer the screen reader while the
  box it opens waits for the user, and closes the box again;
- presses "Dimensioni Archivio", whose message box must give its text where Orca reads an alert's
  or a dialog's text when it opens: its labels that label nothing, else its description;
- with a person in the archive, takes the main road by presses: the tax-code window's "Importa Dati",
  " - Nascita" from "Modulistica" filled by "Importa Dati", "Stampa" (no printer: the PDF declined),
  "Chiudi", the archive's "Trova"; and finds that a window waiting on its message box or modal list
  refuses the presses: "Chiudi" of the window beneath does nothing, "Elimina" pressed twice asks once
  and deletes the person it named and no other.
Then it starts the program again, on the same archive, and takes the same road with keys alone, typed
through the X server, reading after each key where the focus is, the surname it imports as Orca reads
it (whole, and with a word at the end of the text), and what each command produced where Orca speaks
it, held to what the window shows: the declaration's name as it opens, the person "Importa Dati"
copied, the record "Trova" and "Avanti" show, the new record Ctrl+N begins, the first person of the
list Ctrl+T opens (chosen, and told as focused), the sex chosen by a letter and the arrow keys (with no
hidden item taking the focus), the tax code and its sentence after "CALCOLA", the amount the converter
shows after Enter, and the heading of the chapter or topic the regulation shows, whose chapter is then
read by Down and Ctrl+Right (the caret told moved, and another line or a word at it); a key held down
there (Return on the archive's "Elimina" and on its door) must press once and answer nothing that
opened meanwhile, which is read once a Tab typed after it has moved the focus.
Usage: check-screen-reader.py PROGRAM ARCHIVE, ARCHIVE an archive whose first person is ROSSI MARIO,
who is not alone in it. Every wait is bounded and every process it starts is ended
(private_desktop.py).
"""

import os
import shutil
import subprocess
import sys
import time

import private_desktop
from private_desktop import Failure, PrivateDesktop

# Seconds for any one thing to appear: far above the second or two it takes, so that a machine busy
# with other work, or the sanitizer build's start, never fails a wait that would succeed.
WAIT = 90.0
# A press that runs a modal box inside itself answers only once the box is closed, never within this.
PRESS_ANSWER_MS = 30000

CALCULATOR = "Vernubo 3.0 - Calcola Codice Fiscale"
ARCHIVE = "Vernubo 3.0 - Archivio Dati"
INFORMATION = "Informazioni su Vernubo 3.0"
SIZE_BOX = "Vernubo 3.0 - Accesso negato"
SIZE_TEXT = "Impossibile misurare il file di archivio."
DECLARATION = "Vernubo 3.0 - Dichiarazione Sostitutiva di Certificazione"
PICKER = "Vernubo 3.0 - Lista Record"
RECORD_LIST = "Vernubo 3.0 - Trova Record"
CONFIRMATION = "Vernubo 3.0 - Stampa Autocertificazione"
CONFIRMATION_TEXT = "Premere OK per dare inizio alla stampa."
NO_PRINTER = "Vernubo 3.0 - Errore nella periferica di stampa"
PDF_QUESTION = "Salvare le pagine in un file PDF?"
DELETION = "Vernubo 3.0 - Elimina Record"
DELETION_TEXT = "Si vuole proprio cancellare il Record N.  1?"
DELETED = "Vernubo 3.0 - Record eliminato"
CATALOGUE = "Elenco delle dichiarazioni"
PERSONS = "Elenco dei nominativi"
TYPE_AHEAD = "Digitare le prime lettere del COGNOME nel riquadro sottostante"
# The archive's first person, and the other one once the first is deleted.
SURNAME = "ROSSI"
NAME = "MARIO"
PERSON = "ROSSI MARIO - ROMA (Rec. 1)"
OTHER_PERSON = "D'ANGELO NICOLÒ - MILANO (Rec. 1)"

# The converter and the regulation, and what their commands show.
CONVERTER_COMMAND = "Euro/Lire"
CONVERTER = "Vernubo 3.0 - Convertitore Euro/Lire"
CONVERTED = "516,46 Euro."
REGULATION = "Vernubo 3.0 - Normativa sull'Autocertificazione"
CHAPTER = "Capo IV - Disposizioni finali."
CHAPTER_HEADING = "CAPO IV. DISPOSIZIONI FINALI"
TOPIC = "CHI"
TOPIC_HEADING = "CHI HA DIRITTO ALL'AUTOCERTIFICAZIONE"
# The birth of the tax-code window's person as typed in the boxes after its place: province, day,
# month, year.
BIRTH = ("RM", "01", "01", "1970")

TAB, SHIFT_TAB, RETURN, SPACE, DOWN, UP = 0xFF09, 0xFE20, 0xFF0D, 0x20, 0xFF54, 0xFF52
# Return held down past the X server's repeat delay (660 ms, then 25 repeats a second): some twenty
# repeats. Return's key code on the X server's own keyboard (Xvfb's evdev key codes), for a key held.
HELD_S = 1.5
RETURN_KEYCODE = 36
CONTROL_MASK = 1 << 2  # X's modifier mask of the Control keys
RIGHT, END, ESCAPE = 0xFF53, 0xFF57, 0xFF1B


# Imported once the buses it talks to are up.
pyatspi = None
# The program now running: a program started before it may linger on the accessibility bus a while.
program_pid = None
# What the program tells from its start, as Orca hears it: text changes (Heard), notifications and focus
# (Told).
HEARD = None
TOLD = None


def wait_for(what, probe, timeout=WAIT):
    """Returns probe()'s first true answer, polling until the time is up; fails naming what."""
    return private_desktop.wait_for(what, probe, timeout)


class Desktop(PrivateDesktop):
    """The X server, the window manager, the session bus and the program, ended together."""

    def __init__(self, program):
        # Whatever the X server, the buses, the window manager and the program keep stays in the
        # desktop's private folders.
        super().__init__("vernubo-screen-reader-", os.environ, WAIT)
        self.program = program
        # No print server answers here, whatever the machine has: the program finds no printer.
        os.environ["CUPS_SERVER"] = os.path.join(self.folder, "no-print-server")

    def start_display(self):
        os.environ["DISPLAY"] = self.start_x()
        # The window manager gives the window it shows the keyboard, as a desktop does.
        ready = os.path.join(self.folder, "window-manager-ready")
        self.start(["openbox", "--startup", "touch " + ready], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager", lambda: os.path.exists(ready))

    def start_session_bus(self):
        # Started once the display is known: the accessibility bus and its registry, which types
        # the keys a screen reader sends, are started by this bus and take the display from it.
        super().start_session_bus(accessibility=True)

    def put_archive(self, archive):
        """Makes archive the archive the program opens, afresh."""
        folder = os.path.join(os.environ["XDG_DATA_HOME"], "Vernubo")
        os.makedirs(folder, 0o700, exist_ok=True)
        shutil.copyfile(archive, os.path.join(folder, "Rubrica.edb"))

    def start_program(self):
        global program_pid
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        process = self.start([self.program], env=environment, stdout=subprocess.DEVNULL)
        program_pid = process.pid
        return process

    def end(self, process):
        """Ends a process that is still running, and everything it started."""
        self.end_process(process)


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
        if application is not None and application.name == "Vernubo" and application.get_process_id() == program_pid:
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


def titled(obj, title):
    """Whether a window is named by the title, or by the title and what the window shows under it (a
    declaration names itself after its shared title)."""
    return obj.name == title or obj.name.startswith(title + " - ")


def window(title):
    return wait_for('the window "%s"' % title,
                    lambda: next((w for w in program() if w is not None and titled(w, title)), None))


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


def type_text(text):
    for character in text:
        key(ord(character))


def gone(shown):
    """Waits for the window shown to close."""
    wait_for(said(shown) + " to close", lambda: all(w is None or w != shown for w in program()))


def windows_named(title):
    return [w for w in program() if w is not None and w.name == title]


def entry_of(entries, entry):
    return wait_for('the entry "%s" in %s' % (entry, said(entries)),
                    lambda: next((item for item in entries if item is not None and item.name == entry), None))


def chosen(item):
    return item.getState().contains(pyatspi.STATE_SELECTED)


def open_entry(entries, entry):
    """Chooses an entry of a focused list as a screen reader's command for an item does, by the
    item's action, which selects it; then opens it by Enter."""
    item = entry_of(entries, entry)
    action = item.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Toggle"))
    wait_for('"%s" chosen' % entry, lambda: chosen(item))
    key(RETURN)


def shown_text(root, name, wanted):
    """Waits for the text box named name to show wanted; returns what it shows."""
    box = control(root, pyatspi.ROLE_TEXT, name)
    try:
        wait_for('"%s" in the box "%s"' % (wanted, name), lambda: text_of(box) == wanted)
    except Failure:
        pass
    return text_of(box)


# --- The keyboard focus, as a screen reader follows it -------------------------------------------------

def focused():
    """The object that has the keyboard focus by its state: the innermost one among the program's
    showing windows (an item of a focused list, a button in a message box's button row)."""
    found = None

    def visit(obj, top):
        nonlocal found
        if obj is None:
            return
        state = obj.getState()
        if not top and not state.contains(pyatspi.STATE_SHOWING):
            return
        has_focus = state.contains(pyatspi.STATE_FOCUSED)
        if has_focus:
            found = obj
        # A list's items count only where the list has the focus.
        if has_focus or obj.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX):
            for child in obj:
                visit(child, False)

    for window in program():
        visit(window, True)
    return found


def said(obj):
    if obj is None:
        return "nothing"
    try:
        return '%s "%s"' % (obj.getRoleName(), obj.name)
    except Exception:
        return "an object that is gone"


def focus_on(name, role=None):
    """Waits for the focus on the object named name (of that role); fails saying where it is."""
    def probe():
        now = focused()
        # A list that shows an entry chosen has the focus on that entry.
        if now is not None and now.getRole() == pyatspi.ROLE_LIST_ITEM and now.parent is not None \
                and now.parent.name == name:
            now = now.parent
        return now if now is not None and now.name == name and (role is None or now.getRole() == role) else None

    try:
        return wait_for('the focus on "%s"' % name, probe)
    except Failure as failure:
        raise Failure("%s: it is on %s" % (failure, said(focused())))


def next_focus(keysym, before):
    """Types a key that moves the focus and waits for it to leave before."""
    def moved():
        now = focused()
        return now if now is not None and now != before else None

    key(keysym)
    return wait_for("the focus to leave " + said(before), moved)


def tab_to(name, back=False, limit=60):
    """Presses Tab (Shift+Tab going back) until the focus is on the object named name; fails naming
    what it walked."""
    start = now = wait_for("the keyboard focus", focused)
    walked = []
    while now.name != name:
        walked.append(said(now))
        if len(walked) > limit:
            break
        now = next_focus(SHIFT_TAB if back else TAB, now)
        if now == start:
            break
    else:
        return now
    raise Failure('%s never reached "%s"; it walked %s' % ("Shift+Tab" if back else "Tab", name, ", ".join(walked)))


def space_on(name):
    """Reaches the command named name by Tab and presses it by Space."""
    tab_to(name)
    key(SPACE)


def arrow_to(entries, entry, limit=40):
    """Presses Down in a focused list until its entry is the one chosen; fails naming what it walked."""
    def now_chosen():
        return next((item for item in entries if item is not None and chosen(item)), None)

    walked = []
    while len(walked) <= limit:
        before = now_chosen()
        if before is not None and before.name == entry:
            return
        if before is not None:
            walked.append(before.name)
        key(DOWN)
        try:
            wait_for("the list to choose another entry", lambda: now_chosen() not in (None, before))
        except Failure:
            break
    raise Failure('Down never chose "%s" in %s; it chose %s' % (entry, said(entries), ", ".join(walked)))


# --- Events, as a screen reader hears them -----------------------------------------------------------

class Heard:
    """The text insertions and deletions the program tells, kept from the program's start: a program
    tells only the events someone listens for, and learns who listens when it starts."""

    def __init__(self):
        self.insertions = []
        self.deletions = []
        self.carets = []
        pyatspi.Registry.registerEventListener(self.on_insert, "object:text-changed:insert")
        pyatspi.Registry.registerEventListener(self.on_delete, "object:text-changed:delete")
        pyatspi.Registry.registerEventListener(self.on_caret, "object:text-caret-moved")

    def on_caret(self, event):
        try:
            self.carets.append((event.source, event.detail1))
        except Exception:
            pass

    def on_insert(self, event):
        try:
            self.insertions.append((event.source, event.any_data, event.detail1))
        except Exception:
            pass

    def on_delete(self, event):
        try:
            self.deletions.append((event.source, event.any_data, event.detail1))
        except Exception:
            pass

    def deleted_since(self, start, source):
        """The texts source told as deleted from the deletion numbered start on."""
        self.pump()
        return [deleted for told, deleted, _ in self.deletions[start:] if told == source]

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

    def caret_moved(self, source):
        """Waits for source to tell its caret moved after now, where Orca reads at the caret; gives the
        offset it told last."""
        self.pump()
        start = len(self.carets)

        def found():
            self.pump()
            told = [offset for told, offset in self.carets[start:] if told == source]
            return (told[-1],) if told else None
        return found


class Told:
    """The notifications the program shows, and the objects it tells as focused, kept from the
    program's start. Orca 43 speaks a notification as it shows, whatever has the focus, and leaves out
    its role where it sits in a status bar (scripts/default.py, onShowingChanged)."""

    pump = Heard.pump

    def __init__(self):
        self.shown = []
        self.focuses = []
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_showing(self, event):
        try:
            source = event.source
            if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.shown.append((source, source.name))
        except Exception:
            pass

    def on_focus(self, event):
        try:
            if event.detail1:
                self.focuses.append(event.source)
        except Exception:
            pass

    def mark(self):
        """Where the events told after now begin."""
        self.pump()
        return len(self.shown), len(self.focuses)

    def spoken_since(self, mark):
        self.pump()
        return self.shown[mark[0]:]

    def focused_since(self, mark):
        self.pump()
        return self.focuses[mark[1]:]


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
        heard.pump()
        deletions = len(heard.deletions)
        key(keysym)
        try:
            wait_for("the sex list to change", probe)
            source, inserted, offset = wait_for('"%s" told as the sex list\'s new text' % wanted, told)
            if not orca_speaks_insertion(source, inserted, offset):
                failures.append('the sex list told "%s" where Orca does not speak it' % inserted)
            # Orca says a deletion of the selected old value as "Selection deleted." before the new one.
            deleted = heard.deleted_since(deletions, sex)
            if deleted:
                failures.append('the sex list told its old value %s as deleted before "%s"' % (deleted, wanted))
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
    # Orca says an alert's description after its labels: the same text there is heard twice.
    if box.description:
        failures.append('the message box also gives "%s" as its description, which is heard a second time'
                        % box.description)
    press(control(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the message box to close", lambda: all(w is None or w.name != SIZE_BOX for w in program()))


def main_button(name):
    return control(program(), pyatspi.ROLE_PUSH_BUTTON, name, pyatspi.STATE_SHOWING)


def expect_text(failures, what, said_text, wanted):
    if said_text != wanted:
        failures.append('%s reads "%s", not "%s"' % (what, said_text, wanted))


def expect_surname(failures, shown, name, how):
    """The person's surname in the box named name of the window shown, where how put it."""
    expect_text(failures, 'the box "%s" of "%s" after %s' % (name, shown.name, how), shown_text(shown, name, SURNAME),
                SURNAME)


def expect_read_whole(failures, shown, name):
    """Reads the box named name as Orca 43 does where the caret stands at the end of its text: its
    text up to the end of the runs of its attributes, which Orca joins for their language, and the
    word at the end, which Orca asks for on Ctrl+Left and Ctrl+Right and which must answer."""
    box = control(shown, pyatspi.ROLE_TEXT, name)
    text = box.queryText()
    length = text.characterCount
    offset = runs_end = 0
    while offset < length:
        _, _, runs_end = text.getAttributeRun(offset, False)
        offset = max(runs_end, offset + 1)
    what = 'the box "%s" of "%s"' % (name, shown.name)
    expect_text(failures, what + " as Orca reads it", text.getText(0, min(runs_end, length)), text.getText(0, -1))
    try:
        word = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START)[0]
    except Exception as error:
        raise Failure("%s gave no word at the end of its text (%s)" % (what, error))
    expect_text(failures, "the word at the end of " + what, word, text.getText(0, -1).split()[-1])


def expect_confirmation(failures):
    box = window(CONFIRMATION)
    expect_text(failures, 'the confirmation of "Stampa"', alert_text(box), CONFIRMATION_TEXT)
    return box


def expect_no_printer(failures):
    """The printer message, which with no printer here offers the pages as a PDF file."""
    box = window(NO_PRINTER)
    if not alert_text(box).endswith(PDF_QUESTION):
        failures.append('with no printer the message reads "%s", without "%s"' % (alert_text(box), PDF_QUESTION))
    return box


# --- The main road by presses, and the modality that holds them --------------------------------------

def refused_press(failures, button, beneath, waiting):
    """Presses a command of the window beneath while waiting is open over it, which must refuse it."""
    try:
        press(button)
    except Failure as failure:
        failures.append(str(failure))
    if not windows_named(waiting):
        failures.append('a press of "%s" of "%s" closed "%s", which waited over it' % (button.name, beneath, waiting))


def still_open(failures, shown, after):
    """Whether the window shown is there still, though its "Chiudi" was pressed while after waited."""
    if all(w != shown for w in program()):
        failures.append('"%s" is gone after %s, though its "Chiudi" was pressed only while it waited'
                        % (shown.name, after))


def import_by_presses(failures, shown, surname_box, close):
    """Imports the person into the window shown by its "Importa Dati"; presses its "Chiudi" while
    the picker waits."""
    press(control(shown, pyatspi.ROLE_PUSH_BUTTON, "Importa Dati"))
    picker = window(PICKER)
    refused_press(failures, close, shown.name, PICKER)
    open_entry(focus_on(PERSONS, pyatspi.ROLE_LIST), PERSON)
    gone(picker)
    expect_surname(failures, shown, surname_box, '"Importa Dati" pressed')


def reader_tax_code(failures):
    press(main_button("Codice Fiscale"))
    calculator = window(CALCULATOR)
    close = control(calculator, pyatspi.ROLE_PUSH_BUTTON, "Chiudi")
    import_by_presses(failures, calculator, "Cognome", close)
    still_open(failures, calculator, "the picker")
    press(close)
    gone(calculator)


def reader_declaration(failures):
    press(main_button("Modulistica"))
    # The catalogue covers the command the focus was on, and takes the focus into its list.
    open_entry(focus_on(CATALOGUE), " - Nascita")
    declaration = window(DECLARATION)
    close = control(declaration, pyatspi.ROLE_PUSH_BUTTON, "Chiudi")
    import_by_presses(failures, declaration, "cognome", close)

    press(control(declaration, pyatspi.ROLE_PUSH_BUTTON, "Stampa"))
    box = expect_confirmation(failures)
    refused_press(failures, close, DECLARATION, CONFIRMATION)
    press(control(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    box = expect_no_printer(failures)
    refused_press(failures, close, DECLARATION, NO_PRINTER)
    press(control(box, pyatspi.ROLE_PUSH_BUTTON, "No"))
    gone(box)
    expect_surname(failures, declaration, "cognome", "its print")
    still_open(failures, declaration, "its print")
    press(close)
    gone(declaration)


def reader_archive(failures):
    press(main_button("Archivio Dati"))
    archive = window(ARCHIVE)
    find = control(archive, pyatspi.ROLE_PUSH_BUTTON, "Trova")
    press(find)
    records = window(RECORD_LIST)
    open_entry(focus_on(PERSONS, pyatspi.ROLE_LIST), PERSON)
    gone(records)
    expect_surname(failures, archive, "Cognome", '"Trova" pressed')

    # Pressed twice and with "Chiudi" while its question waits: one question, about the person shown.
    delete = control(archive, pyatspi.ROLE_PUSH_BUTTON, "Elimina")
    close = control(archive, pyatspi.ROLE_PUSH_BUTTON, "Chiudi")
    press(delete)
    question = window(DELETION)
    refused_press(failures, delete, ARCHIVE, DELETION)
    refused_press(failures, close, ARCHIVE, DELETION)
    expect_text(failures, 'the question of "Elimina"', alert_text(question), DELETION_TEXT)
    if len(windows_named(DELETION)) != 1:
        failures.append('"Elimina" pressed twice asked %d times' % len(windows_named(DELETION)))
    press(control(question, pyatspi.ROLE_PUSH_BUTTON, "Sì"))
    done = window(DELETED)
    press(control(done, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    gone(done)
    still_open(failures, archive, "the deletion")

    # The record list now holds the person nobody was asked about, and no second question came.
    press(find)
    records = window(RECORD_LIST)
    entries = control(records, pyatspi.ROLE_LIST, PERSONS)
    if windows_named(DELETION):
        failures.append('"Elimina" pressed twice asked again after the first answer')
    left = wait_for("the record list filled", lambda: [item.name for item in entries if item is not None])
    if left != [OTHER_PERSON]:
        failures.append('after one deletion the archive holds %s, not only "%s"' % (left, OTHER_PERSON))
    press(control(records, pyatspi.ROLE_PUSH_BUTTON, "Chiudi"))
    gone(records)
    press(close)
    gone(archive)


def edits_refused(failures, text, what):
    """Every editing call a screen reader can make on a text that is only read, sent as its library
    sends it: the text offers no editing, and the text read back after each call is whole."""
    from gi.repository import Atspi
    if "EditableText" in interfaces(text):
        failures.append("%s offers a screen reader its editing" % what)
    whole = text_of(text)
    calls = (("insertText", lambda: Atspi.EditableText.insert_text(text, 0, "ZZZ", 3)),
             ("deleteText", lambda: Atspi.EditableText.delete_text(text, 0, 5)),
             ("cutText", lambda: Atspi.EditableText.cut_text(text, 0, 5)),
             ("pasteText", lambda: Atspi.EditableText.paste_text(text, 0)),
             ("setTextContents", lambda: Atspi.EditableText.set_text_contents(text, "ZZZ")))
    for name, call in calls:
        call()  # answered once the program has handled it
        now = text_of(text)
        if now != whole:
            failures.append('%s by a screen reader changed %s to "%s..."' % (name, what, now[:30]))
            return


def reader_texts_only_read(failures):
    """The regulation's chapter and the help, each only read, take no edit from a screen reader."""
    press(main_button("Normativa"))
    regulation = window(REGULATION)
    text = control(regulation, pyatspi.ROLE_TEXT, "Testo della normativa")
    press(control(regulation, pyatspi.ROLE_PUSH_BUTTON, CHAPTER))
    wait_for("the chapter shown", lambda: text_of(text).startswith(CHAPTER_HEADING))
    edits_refused(failures, text, "the regulation's chapter")
    press(control(regulation, pyatspi.ROLE_PUSH_BUTTON, "Chiudi"))
    gone(regulation)
    press(main_button("Guida"))
    edits_refused(failures, window("Guida di Vernubo 3.0"), "the help")


# --- What a command produced, as a screen reader hears it --------------------------------------------

def expect_told(failures, mark, what, wanted, keeps_focus=None):
    """The words a command produced, told after mark once where Orca speaks them and as Orca speaks
    them: a notification shown in a status line, which no read of the window finds; the focus kept by
    keeps_focus, where given."""
    try:
        spoken = wait_for('"%s" told after %s' % (wanted, what), lambda: TOLD.spoken_since(mark))
    except Failure:
        failures.append('after %s the screen reader hears nothing of "%s"' % (what, wanted))
        return
    source, words = spoken[0]
    if words != wanted:
        failures.append('after %s the screen reader hears "%s", not "%s"' % (what, words, wanted))
    line = source.parent
    if line is None or line.getRole() != pyatspi.ROLE_STATUS_BAR:
        failures.append('after %s "%s" is told outside a status line: Orca says "notification" before it'
                        % (what, words))
    elif line.parent is not None and any(child == line for child in line.parent):
        failures.append('after %s the line that tells "%s" is read with its window' % (what, words))
    if len(spoken) > 1:
        failures.append('after %s the screen reader hears %s' % (what, [told for _, told in spoken]))
    if keeps_focus is not None and focused() != keeps_focus:
        failures.append('after %s the focus is on %s, not on %s' % (what, said(focused()), said(keeps_focus)))


def expect_declaration_named(failures, declaration, entry):
    """A declaration says its own name when it opens, under the title its title bar shares with all."""
    wanted = DECLARATION + " - " + entry.strip(" -")
    if declaration.name != wanted:
        failures.append('the declaration "%s" opens named "%s", not "%s"' % (entry, declaration.name, wanted))


def expect_import_told(failures, mark, shown):
    expect_told(failures, mark, '"Importa Dati" in "%s"' % shown.name, "Dati importati: %s %s" % (SURNAME, NAME))


def hidden_items_focused(combo):
    """The items of a closed choice list that say they have the focus."""
    return [said(item) for item in combo[0] if item is not None and item.getState().contains(pyatspi.STATE_FOCUSED)]


def keys_sex_by_letter(failures, calculator):
    """A letter chooses the sex, then the arrow keys: each new value is heard as after Tab, and the
    focus stays on the list, no hidden item taking it."""
    sex = tab_to("Sesso")
    mark = TOLD.mark()
    for keysym, wanted in ((ord("m"), "M"), (DOWN, "F"), (UP, "M"), (DOWN, "F")):
        told = HEARD.insertion(lambda source, inserted, offset: source == sex and inserted == wanted)
        key(keysym)
        try:
            source, inserted, offset = wait_for('"%s" told as the sex list\'s new text' % wanted, told)
            if not orca_speaks_insertion(source, inserted, offset):
                failures.append('the sex list told "%s" where Orca does not speak it' % inserted)
        except Failure as failure:
            failures.append(str(failure) + " after a typed letter")
        elsewhere = [said(focus) for focus in TOLD.focused_since(mark) if focus != sex]
        if elsewhere or hidden_items_focused(sex):
            failures.append('after "m" in the sex list the focus is told on %s' % (elsewhere or hidden_items_focused(sex)))
            break


def labels_showing(root):
    found = []

    def visit(obj):
        if obj is None:
            return
        if obj.getRole() == pyatspi.ROLE_LABEL and obj.getState().contains(pyatspi.STATE_SHOWING):
            found.append(displayed_text(obj))
        for child in obj:
            visit(child)

    visit(root)
    return found


def keys_tax_code_result(failures, calculator):
    """The birth given by keys, "CALCOLA" by Space is heard with the code and its sentence as the window
    shows them."""
    keys_sex_by_letter(failures, calculator)
    now = tab_to("Luogo di nascita")
    for typed in BIRTH:
        now = next_focus(TAB, now)
        type_text(typed)
    command = tab_to("CALCOLA")
    mark = TOLD.mark()
    key(SPACE)
    try:
        _, words = wait_for('the result of "CALCOLA" told', lambda: TOLD.spoken_since(mark))[0]
    except Failure:
        failures.append('after "CALCOLA" the screen reader hears nothing')
        return
    shown = labels_showing(calculator)
    code, _, sentence = words.partition(". ")
    if code not in shown or sentence not in shown:
        failures.append('after "CALCOLA" the screen reader hears "%s", where the window shows %s' % (words, shown))
    expect_told(failures, mark, '"CALCOLA"', words, command)


def keys_converter(failures):
    converter = opened_by_keys(CONVERTER_COMMAND, CONVERTER, "Lire", pyatspi.ROLE_TEXT)
    lire = focused()
    type_text("1000000")
    mark = TOLD.mark()
    key(RETURN)
    expect_told(failures, mark, 'Enter in "Lire" holding 1000000', CONVERTED, lire)
    if CONVERTED not in labels_showing(converter):
        failures.append('the converter does not show "%s" it told' % CONVERTED)
    space_on("Chiudi")
    gone(converter)


def control_key(keysym):
    """Types a key with Control held, as a screen reader's user does."""
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    key(keysym)
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


def at_caret(text, boundary):
    """What Orca reads of the text at its caret: the line, or the word."""
    read = text.queryText()
    return read.getTextAtOffset(read.caretOffset, boundary)[0]


def read_by_caret(failures, text, keysym, with_control, boundary, what):
    """Moves the caret of the focused text by a key; Orca, told the caret moved, reads the line or the
    word there, which must be another stretch of the text than the one before."""
    before = text.queryText().caretOffset
    was = at_caret(text, boundary)
    told = HEARD.caret_moved(text)
    if with_control:
        control_key(keysym)
    else:
        key(keysym)
    try:
        offset, = wait_for('the caret of "%s" told moved by %s' % (text.name, what), told)
    except Failure as failure:
        failures.append(str(failure))
        return
    now = text.queryText().caretOffset
    said = at_caret(text, boundary)
    if offset != now or now <= before:
        failures.append('%s in "%s" moved the caret from %d to %d, told at %d' % (what, text.name, before, now, offset))
    elif not said.strip() and boundary == pyatspi.TEXT_BOUNDARY_WORD_START:
        failures.append('after %s in "%s" Orca reads no word at the caret' % (what, text.name))
    elif said == was and boundary == pyatspi.TEXT_BOUNDARY_LINE_START:
        failures.append('after %s in "%s" Orca reads the same line again: "%s"' % (what, text.name, said))


def keys_read_text(failures, text):
    """Reads the text that has the focus by keys: Down to the lines below (past an empty one), then
    Ctrl+Right to the next word, each heard where the caret went."""
    def on_text():  # the box, or its text area
        now = focused()
        return now is not None and (now == text or now.parent == text)

    try:
        wait_for('the focus on "%s"' % text.name, on_text)
    except Failure as failure:
        raise Failure("%s: it is on %s" % (failure, said(focused())))
    line = pyatspi.TEXT_BOUNDARY_LINE_START
    read_by_caret(failures, text, DOWN, False, line, "Down")
    if not at_caret(text, line).strip():
        read_by_caret(failures, text, DOWN, False, line, "Down past an empty line")
    read_by_caret(failures, text, RIGHT, True, pyatspi.TEXT_BOUNDARY_WORD_START, "Ctrl+Right")


def keys_regulation(failures):
    regulation = opened_by_keys("Normativa", REGULATION, TOPIC, pyatspi.ROLE_PUSH_BUTTON)
    text = control(regulation, pyatspi.ROLE_TEXT, "Testo della normativa")
    for command, heading in ((CHAPTER, CHAPTER_HEADING), (TOPIC, TOPIC_HEADING)):
        pressed = tab_to(command)
        mark = TOLD.mark()
        key(SPACE)
        # A row the text covers hands the focus on to the text; a topic keeps it.
        expect_told(failures, mark, 'Space on "%s"' % command, heading, None if command == CHAPTER else pressed)
        if not text_of(text).startswith(heading):
            failures.append('the regulation shows "%s...", not "%s"' % (text_of(text)[:40], heading))
        if command == CHAPTER:
            keys_read_text(failures, text)
    tab_to("Chiudi")
    key(SPACE)
    gone(regulation)


def keys_next_record(failures, archive):
    """"Avanti" shows the next person, heard with the record's number and name as the title shows them."""
    forward = tab_to("Avanti")
    mark = TOLD.mark()
    key(SPACE)
    title = wait_for("the next record's title", lambda: archive.name if "Record corrente: " in archive.name else None)
    expect_told(failures, mark, '"Avanti"', "Record N. 2: " + title.split("Record corrente: ", 1)[1], forward)


# --- The main road by keys alone ---------------------------------------------------------------------

def opened_by_keys(command, title, focus, role):
    """Presses the command named command by keys; returns the window it opens, with the focus on
    the object named focus."""
    space_on(command)
    shown = window(title)
    focus_on(focus, role)
    return shown


def type_to_choose(text, entries):
    """Types the first letters of the person's surname, which choose the person in entries; opens
    the person by Enter."""
    person = entry_of(entries, PERSON)
    type_text(text)
    wait_for('"%s" chosen by its first letters' % PERSON, lambda: chosen(person))
    key(RETURN)


def keys_declaration(failures):
    focus_on("Avvia", pyatspi.ROLE_PUSH_BUTTON)
    key(SPACE)
    focus_on("Normativa", pyatspi.ROLE_PUSH_BUTTON)  # the main window opens on its first command
    space_on("Modulistica")
    arrow_to(focus_on(CATALOGUE, pyatspi.ROLE_LIST), " - Nascita")
    key(RETURN)
    declaration = window(DECLARATION)
    focus_on("cognome", pyatspi.ROLE_TEXT)
    expect_declaration_named(failures, declaration, " - Nascita")

    picker = opened_by_keys("Importa Dati", PICKER, PERSONS, pyatspi.ROLE_LIST)
    entries = control(picker, pyatspi.ROLE_LIST, PERSONS)
    tab_to(TYPE_AHEAD)
    mark = TOLD.mark()
    type_to_choose(SURNAME[:3], entries)
    gone(picker)
    expect_surname(failures, declaration, "cognome", '"Importa Dati" by keys')
    expect_read_whole(failures, declaration, "cognome")
    expect_import_told(failures, mark, declaration)

    space_on("Stampa")
    expect_confirmation(failures)
    focus_on("OK", pyatspi.ROLE_PUSH_BUTTON)
    key(RETURN)
    box = expect_no_printer(failures)
    space_on("No")
    gone(box)
    space_on("Chiudi")
    gone(declaration)


def keys_archive(failures):
    archive = opened_by_keys("Archivio Dati", ARCHIVE, "Cognome", pyatspi.ROLE_TEXT)
    records = opened_by_keys("Trova", RECORD_LIST, PERSONS, pyatspi.ROLE_LIST)
    arrow_to(control(records, pyatspi.ROLE_LIST, PERSONS), PERSON)
    mark = TOLD.mark()
    key(RETURN)
    gone(records)
    expect_surname(failures, archive, "Cognome", '"Trova" by keys')
    expect_told(failures, mark, '"Trova"', "Record N. 1: %s %s" % (NAME, SURNAME))
    keys_next_record(failures, archive)
    keys_archive_shortcuts(failures, archive)
    space_on("Chiudi")
    gone(archive)


def keys_archive_shortcuts(failures, archive):
    """Ctrl+T opens the record list with its first person chosen and said, as "Trova" by Space does;
    Ctrl+N empties the window for a new record and says so."""
    before = wait_for("the keyboard focus", focused)
    mark = TOLD.mark()
    control_key(ord("t"))
    records = window(RECORD_LIST)
    entries = focus_on(PERSONS, pyatspi.ROLE_LIST)
    first = wait_for("the record list filled", lambda: entries[0])
    try:
        wait_for('"%s" chosen in the list Ctrl+T opened' % first.name, lambda: chosen(first))
        wait_for('"%s" told as focused' % first.name, lambda: first in TOLD.focused_since(mark))
    except Failure as failure:
        failures.append(str(failure))
    key(ESCAPE)
    gone(records)
    focus_on(before.name, before.getRole())
    mark = TOLD.mark()
    control_key(ord("n"))
    surname = focus_on("Cognome", pyatspi.ROLE_TEXT)  # the new record starts at the surname
    expect_told(failures, mark, "Ctrl+N", "Inserimento Nuovo Record", surname)
    expect_text(failures, 'the box "Cognome" after Ctrl+N', text_of(surname), "")


def keys_tax_code(failures):
    calculator = opened_by_keys("Codice Fiscale", CALCULATOR, "Cognome", pyatspi.ROLE_TEXT)
    picker = opened_by_keys("Importa Dati", PICKER, PERSONS, pyatspi.ROLE_LIST)
    mark = TOLD.mark()
    type_to_choose(SURNAME[:2], control(picker, pyatspi.ROLE_LIST, PERSONS))  # the list's own type-ahead
    gone(picker)
    expect_surname(failures, calculator, "Cognome", '"Importa Dati" by keys')
    expect_import_told(failures, mark, calculator)
    keys_tax_code_result(failures, calculator)
    space_on("Chiudi")
    gone(calculator)


def hold_return():
    """Holds Return down past the X server's repeat delay, so that X repeats it, then lets it go."""
    pyatspi.Registry.generateKeyboardEvent(RETURN_KEYCODE, None, pyatspi.KEY_PRESS)
    time.sleep(HELD_S)  # the key itself is down this long, as a user's finger holds it
    pyatspi.Registry.generateKeyboardEvent(RETURN_KEYCODE, None, pyatspi.KEY_RELEASE)


def after_held_key(before):
    """Waits until the program has taken every key the held key sent: X hands the keys over in order,
    so a Tab typed after them moves the focus from before only once they are all answered."""
    return next_focus(TAB, before)


def keys_held(failures):
    """Return held on the archive's "Elimina" asks once and its repeats answer nothing; held on the
    archive's door, it shows the main window again and presses nothing there."""
    archive = opened_by_keys("Archivio Dati", ARCHIVE, "Cognome", pyatspi.ROLE_TEXT)
    space_on("Avanti")
    expect_surname(failures, archive, "Cognome", '"Avanti" by keys')
    tab_to("Elimina", back=True)  # just before "Avanti", past "Chiudi" and "Indietro"
    hold_return()
    question = window(DELETION)
    after_held_key(focus_on("Sì", pyatspi.ROLE_PUSH_BUTTON))  # unanswered, it waits on its first button
    questions = windows_named(DELETION)
    if len(questions) != 1 or windows_named(DELETED):
        failures.append('Return held on "Elimina" showed %d questions and %d notices of a deletion, not one '
                        'question waiting' % (len(questions), len(windows_named(DELETED))))
    space_on("No")
    gone(question)
    expect_surname(failures, archive, "Cognome", 'Return held on "Elimina" and the question answered "No"')
    tab_to("Chiudi")
    hold_return()
    gone(archive)
    after_held_key(focus_on("Normativa", pyatspi.ROLE_PUSH_BUTTON))
    shown = [said(w) for w in program() if w is not None]
    if len(shown) != 1:
        failures.append('Return held on the archive\'s "Chiudi" left %s open, not the main window alone'
                        % ", ".join(shown))


def keys_paste_from_empty_clipboard(failures, running):
    """Ctrl+V in a declaration's body while nothing owns the X clipboard (nothing was copied on this
    X server since the program started on it, and the program that ran before has ended): nothing is
    pasted, the program goes on, and what was typed stays."""
    generic = " - Dichiarazione generica sostitutiva di certificazione"
    typed = "Dichiaro"
    space_on("Modulistica")
    arrow_to(focus_on(CATALOGUE, pyatspi.ROLE_LIST), generic)
    key(RETURN)
    declaration = window(DECLARATION)
    focus_on("cognome", pyatspi.ROLE_TEXT)
    box = control(declaration, pyatspi.ROLE_TEXT, "contenuto della dichiarazione")
    now, walked = focused(), []
    while now != box and now.parent != box:  # the box, or its text area
        walked.append(said(now))
        if len(walked) > 40:
            raise Failure("Tab never reached the declaration's body; it walked " + ", ".join(walked))
        now = next_focus(TAB, now)
    type_text(typed)
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    key(ord("v"))
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)
    # A key typed after the paste is read only once the paste is done.
    type_text("!")
    try:
        wait_for('"%s!" in the declaration\'s body' % typed, lambda: text_of(box) == typed + "!")
    except Failure:
        if running.poll() is not None:
            raise Failure("Ctrl+V with nothing on the clipboard ended the program (status %s)" % running.returncode)
        failures.append('with keys alone: Ctrl+V with nothing on the clipboard left "%s" in the body, not "%s!"'
                        % (text_of(box), typed))
    space_on("Chiudi")
    gone(declaration)


def with_screen_reader(desktop, archive, heard, failures):
    """Presses from the start, from an empty archive, then with a person in it."""
    running = desktop.start_program()
    try:
        wait_for("the program on the accessibility bus", program)
        press(control(program(), pyatspi.ROLE_PUSH_BUTTON, "Avvia", pyatspi.STATE_SHOWING))
        press(control(program(), pyatspi.ROLE_PUSH_BUTTON, "Codice Fiscale", pyatspi.STATE_SHOWING))
        check_choice_lists(failures, heard)
        press(control(program(), pyatspi.ROLE_PUSH_BUTTON, "Archivio Dati", pyatspi.STATE_SHOWING))
        check_information_press(failures)
        check_message_box_text(failures)
        empty = window(ARCHIVE)
        press(control(empty, pyatspi.ROLE_PUSH_BUTTON, "Chiudi"))
        gone(empty)
        desktop.put_archive(archive)
        reader_tax_code(failures)
        reader_declaration(failures)
        reader_archive(failures)
        reader_texts_only_read(failures)
        press(main_button("Esci"))
        wait_for('the program to end on "Esci"', lambda: running.poll() is not None)
    except Failure as failure:
        failures.append("with a screen reader: " + str(failure))
    desktop.end(running)


def with_keys_alone(desktop, archive, failures):
    """The same road by keys, from the start, with the archive as it was."""
    desktop.put_archive(archive)
    running = desktop.start_program()
    try:
        wait_for("the program on the accessibility bus", program)
        keys_declaration(failures)
        keys_paste_from_empty_clipboard(failures, running)
        keys_archive(failures)
        keys_tax_code(failures)
        keys_converter(failures)
        keys_regulation(failures)
        keys_held(failures)
        space_on("Esci")
        wait_for('the program to end on "Esci"', lambda: running.poll() is not None)
    except Failure as failure:
        failures.append("with keys alone: " + str(failure))
    desktop.end(running)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check-screen-reader.py PROGRAM ARCHIVE")
    archive = os.path.abspath(sys.argv[2])
    failures = []
    with Desktop(os.path.abspath(sys.argv[1])) as desktop:
        try:
            desktop.start_display()
            desktop.start_session_bus()
            global pyatspi
            import pyatspi
            pyatspi.setTimeout(PRESS_ANSWER_MS, int(WAIT * 1000))
            heard = Heard()
            global HEARD, TOLD
            HEARD, TOLD = heard, Told()
            with_screen_reader(desktop, archive, heard, failures)
            with_keys_alone(desktop, archive, failures)
        except Failure as failure:
            failures.append(str(failure))
    for failure in failures:
        print("FAILED: " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
