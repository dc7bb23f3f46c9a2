#!/usr/bin/python3
"""Quits the program on Wayland alone, many times and in every way a user quits it, and holds each
quit to the end of the process.

Starts a private X server (Xvfb) with weston on it, through weston's X11 back end, which gives weston a
seat (a keyboard and a pointer), and a private session bus with the accessibility bus; the program runs
on Wayland alone, with no X server in its environment, with Qt's AT-SPI bridge on. Each program runs on
one processor, with Qt's two Wayland event threads given only the time that processor has to spare
(SCHED_IDLE), as on a machine loaded to the full: Qt 6.4's own teardown on Wayland then waits for ever
for one of them (wl_display_read_events) in some four of ten quits as soon as painted, and the program
must leave that teardown out (endBeforeWaylandTeardown). The quits:
- starts that quit as soon as the start screen is painted (VERNUBO_EXIT_WHEN_SHOWN), several at once,
  round after round, beside busy processes the script starts and ends itself;
- "Esci" on the start screen, pressed as a screen reader presses it (AT-SPI), in several programs at
  once;
- the window's own close after work in the archive: a person typed and saved ("Salva"), then the
  archive window and the main window it gives back closed by the close button of their title bars,
  clicked on weston's seat (xdotool), which Qt answers with the very close a compositor asks for;
- the same after work in a declaration: " - Nascita" opened from the catalogue and a surname typed.
Every program must end within END_WAIT seconds of its quit, with status 0, and the archive must be
whole: a whole number of records, holding the person saved.
Usage: check-wayland-quits.py XVFB WESTON PROGRAM. Every wait is bounded and every process it starts is
ended (private_desktop.py).
"""

import os
import select
import struct
import subprocess
import sys
import time

from private_desktop import Failure, PrivateDesktop, wait_for

# Seconds for anything to start or appear: far above the second or two it takes, so that a busy machine
# or the sanitizer build never fails a wait that would succeed.
WAIT = 90.0
# Seconds from a quit to the end of the process: it takes a fraction of a second, the sanitizer build's
# leak check a second or two; a process Qt's teardown holds never ends.
END_WAIT = 30.0
# The starts that quit as soon as painted: rounds of programs started together, beside busy processes
# (each ending by itself after BUSY_S seconds at the latest). A round that finds a quit that does not
# end is the last: the rest would only say it again.
PAINTED_ROUNDS = 8
TOGETHER = 4
BUSY = 2
BUSY_S = 600
# Programs whose "Esci" is pressed together.
ESCI_TOGETHER = 3

SOCKET = "vernubo-quits"
# weston's screen, on the X screen's top left corner, in a colour no window of the program shows, with
# no panel and no on-screen keyboard: what is not that colour is the window shown. The X11 back end
# draws without the GPU's emulation (pixman), which spares the processors.
WIDTH, HEIGHT = 1024, 768
BACKGROUND = 0x3C1E5A
WESTON_INI = """[shell]
background-color=0xff%06x
panel-position=none
[input-method]
path=
""" % BACKGROUND
# The pointer rests in the bottom right corner of weston's screen, where weston draws the little of it
# that is not past the edge; a window's frame is found without that corner.
REST = (WIDTH - 1, HEIGHT - 1)
# A place on the X screen (Xvfb's, 1280x1024) beside weston's window. weston's X11 back end moves its
# pointer by the differences between the X server's motion events, from where the X pointer last
# entered its window, and so can hold its pointer elsewhere than the X server's (seen at the window's
# top left corner, where a click began a resize): a click leaves weston's window through here first and
# enters it at its place, which weston then takes from the X server as it is.
OUTSIDE = (WIDTH + 64, HEIGHT + 64)
POINTER = 32
# Qt 6.4's own title bar on Wayland: 30 pixels high, a border of 3 on the other sides, and its close
# button, 18 pixels wide, 8 from the right border.
TITLE_BAR, BORDER = 30, 3
CLOSE_FROM_RIGHT = BORDER + 8 + 9  # the button's middle, from the frame's right edge
CLOSE_FROM_TOP = TITLE_BAR // 2

START = "Vernubo 3.0 - Zevorizudodezeroza Dazera"  # the start screen and the main window
ARCHIVE = "Vernubo 3.0 - Archivio Dati"
SAVED = "Vernubo 3.0 - Salvataggio terminato"
DECLARATION = "Vernubo 3.0 - Dichiarazione Sostitutiva di Certificazione"
CATALOGUE = "Elenco delle dichiarazioni"
BIRTH = " - Nascita"
SURNAME, NAME = "ESPOSITO", "ANNA"
RECORD_SIZE = 1442

pyatspi = None  # imported once the accessibility bus is up


class Desktop(PrivateDesktop):
    """The X server, weston on it, the session bus, the programs and the busy processes."""

    def __init__(self, program):
        # The environment the programs get is the script's own, which the accessibility library reads.
        super().__init__("vernubo-quits-", os.environ, WAIT)
        self.program = program
        self.turn = 0

    def start_servers(self, xvfb, weston):
        screen = os.path.join(self.folder, "screen")
        os.mkdir(screen)
        # Xvfb keeps its screen there, in the X window dump format, where the script sees what weston
        # shows.
        self.display = self.start_x(xvfb, arguments=["-fbdir", screen])
        self.screen = os.path.join(screen, "Xvfb_screen0")
        ini = os.path.join(self.folder, "weston.ini")
        with open(ini, "w") as written:
            written.write(WESTON_INI)
        self.start_weston(weston, SOCKET, "x11", self.display,
                          ["--width=%d" % WIDTH, "--height=%d" % HEIGHT, "--use-pixman", "--config=" + ini])
        # The X server gives its keyboard to the window under the pointer: weston's.
        self.seat(["mousemove"] + [str(c) for c in REST])
        self.start_session_bus(accessibility=True)

    def seat(self, arguments):
        """Acts on weston's seat as the X server's own input (xdotool)."""
        try:
            done = subprocess.run(["xdotool"] + arguments, env=dict(os.environ, DISPLAY=self.display), timeout=WAIT,
                                  stdout=subprocess.DEVNULL)
        except subprocess.TimeoutExpired:
            raise Failure("xdotool %s did not end" % " ".join(arguments))
        if done.returncode != 0:
            raise Failure("xdotool %s failed" % " ".join(arguments))

    def start_program(self, painted=False):
        """Starts the program on one processor, the next in turn, with Qt's Wayland event threads
        starved; painted: to quit as soon as the start screen is painted, saying so on its output."""
        # The compose input method stands in for Qt's Wayland text input, which would have weston show
        # its keyboard beside the window.
        environment = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET,
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_IM_MODULE="compose")
        if painted:
            environment["VERNUBO_EXIT_WHEN_SHOWN"] = "1"
        # A program inherits the processors its parent may run on.
        processors = os.sched_getaffinity(0)
        self.turn = (self.turn + 1) % len(processors)
        os.sched_setaffinity(0, {sorted(processors)[self.turn]})
        try:
            process = self.start([self.program], env=environment,
                                 stdout=subprocess.PIPE if painted else subprocess.DEVNULL)
        finally:
            os.sched_setaffinity(0, processors)
        starve_event_threads(process)
        return process

    def end(self, programs, how, failures):
        """Waits for the end of programs that were just told to quit, each within END_WAIT seconds;
        fails for each that does not end in time with status 0. They are ended in any case. Whether
        all of them ended well."""
        deadline = time.monotonic() + END_WAIT
        well = True
        for program in programs:
            ended = self.wait_for_end(program, max(0.0, deadline - time.monotonic()))
            self.end_process(program)
            self.processes.remove(program)
            if not ended:
                failures.append("a program quit %s did not end within %.0f s" % (how, END_WAIT))
            elif program.returncode != 0:
                failures.append("a program quit %s ended with status %d" % (how, program.returncode))
            well = well and ended and program.returncode == 0
        return well

    def busy(self, count):
        return [self.start([sys.executable, "-c",
                            "import time\nend = time.monotonic() + %d\nwhile time.monotonic() < end:\n    pass\n" % BUSY_S])
                for _ in range(count)]

    # --- What weston shows ----------------------------------------------------------------------------

    def frame(self):
        """The one window weston shows, its title bar and borders included, as (left, top, right,
        bottom), or None."""
        with open(self.screen, "rb") as dump:
            data = dump.read()
        header = struct.unpack(">25I", data[:100])
        line = header[12]
        start = header[0] + header[19] * 12  # the header, the window name and the colour map
        background = struct.pack("<I", BACKGROUND)[:3]

        def shown(x, y):
            at = start + y * line + 4 * x
            return data[at:at + 3] != background and (x < WIDTH - POINTER or y < HEIGHT - POINTER)

        rows = [y for y in range(HEIGHT) if any(shown(x, y) for x in range(0, WIDTH, 4))]
        if not rows:
            return None
        middle = min(rows[0] + CLOSE_FROM_TOP, HEIGHT - 1)
        columns = [x for x in range(WIDTH) if shown(x, middle)]
        return (columns[0], rows[0], columns[-1], rows[-1]) if columns else None

    def close_by_title_bar(self, window):
        """Clicks the close button of window's title bar once weston shows the window, active."""
        wait_for('"%s" active' % window.name, lambda: window.getState().contains(pyatspi.STATE_ACTIVE), WAIT)
        extents = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        size = (extents.width + 2 * BORDER, extents.height + TITLE_BAR + BORDER)

        def drawn():
            found = self.frame()
            return found if found and (found[2] - found[0] + 1, found[3] - found[1] + 1) == size else None

        left, top, right, bottom = wait_for('"%s" shown by weston' % window.name, drawn, WAIT)
        self.seat(["mousemove"] + [str(c) for c in OUTSIDE]
                  + ["mousemove", str(right - CLOSE_FROM_RIGHT + 1), str(top + CLOSE_FROM_TOP), "click", "1",
                     "mousemove"] + [str(c) for c in REST])


def starve_event_threads(process):
    """Makes Qt's two Wayland event threads of process run only when their processor has nothing else
    to run (SCHED_IDLE): the program's main thread, on the same processor, then goes from its last
    reading of the compositor's events on into Qt's teardown before they wake, which is where Qt
    6.4's teardown can wait for ever. Qt 6.4 starts the two with the application, long before a
    window shows."""
    tasks = "/proc/%d/task" % process.pid

    def event_threads():
        found = []
        for task in os.listdir(tasks):
            with open(os.path.join(tasks, task, "comm")) as name:
                if name.read().startswith("WaylandEventThr"):
                    found.append(int(task))
        return found if len(found) == 2 else None

    for thread in wait_for("Qt's Wayland event threads", event_threads, WAIT, every=0.001):
        os.sched_setscheduler(thread, os.SCHED_IDLE, os.sched_param(0))


def told(program):
    """The line the program writes first on its output, within WAIT seconds."""
    said = b""
    deadline = time.monotonic() + WAIT
    while not said.endswith(b"\n") and select.select([program.stdout], [], [], max(0.0, deadline - time.monotonic()))[0]:
        chunk = os.read(program.stdout.fileno(), 64)
        if not chunk:
            break
        said += chunk
    program.stdout.close()
    return said


# --- The program as a screen reader finds it ---------------------------------------------------------

def application(process):
    return wait_for("the program on the accessibility bus", lambda: next(
        (found for found in pyatspi.Registry.getDesktop(0)
         if found is not None and found.get_process_id() == process.pid), None), WAIT)


def window(app, title):
    return wait_for('the window "%s"' % title, lambda: next(
        (found for found in app if found is not None and (found.name == title or found.name.startswith(title + " - "))
         and found.getState().contains(pyatspi.STATE_SHOWING)), None), WAIT)


def gone(app, shown):
    wait_for('"%s" to close' % shown.name, lambda: all(found != shown for found in app if found is not None), WAIT)


def control(root, role, name):
    return wait_for('"%s"' % name, lambda: pyatspi.findDescendant(
        root, lambda found: found is not None and found.getRole() == role and found.name == name
        and found.getState().contains(pyatspi.STATE_SHOWING)), WAIT)


def act(obj, action):
    """Acts as a screen reader does; fails if the program does not answer, even the press that quits
    it: its answer is sent before the command runs."""
    name = obj.name
    actions = obj.queryAction()
    try:
        actions.doAction([actions.getName(i) for i in range(actions.nActions)].index(action))
    except Exception as error:
        raise Failure('"%s" on "%s" got no answer (%s)' % (action, name, error))


def press(root, name):
    act(control(root, pyatspi.ROLE_PUSH_BUTTON, name), "Press")


def has(obj, state):
    return obj.getState().contains(state)


def type_into(root, name, text):
    """Puts text in an empty box as a screen reader's insertion does."""
    box = control(root, pyatspi.ROLE_TEXT, name)
    box.queryEditableText().insertText(0, text, len(text))
    wait_for('"%s" in "%s"' % (text, name), lambda: box.queryText().getText(0, -1) == text, WAIT)


# --- The quits ---------------------------------------------------------------------------------------

def quits_when_painted(desktop, failures):
    busy = desktop.busy(BUSY)
    try:
        for _ in range(PAINTED_ROUNDS):
            programs = [desktop.start_program(painted=True) for _ in range(TOGETHER)]
            for program in programs:
                if told(program) != b"shown\n":
                    failures.append("a start to quit when painted did not say it was painted")
            if not desktop.end(programs, "as soon as painted", failures):
                return
    finally:
        for process in busy:
            desktop.end_process(process)
            desktop.processes.remove(process)


def quits_by_esci(desktop, failures):
    programs = [desktop.start_program() for _ in range(ESCI_TOGETHER)]
    for program in programs:
        press(window(application(program), START), "Esci")
    desktop.end(programs, 'by "Esci"', failures)


def quits_after_the_archive(desktop, failures):
    program = desktop.start_program()
    app = application(program)
    press(window(app, START), "Avvia")
    press(window(app, START), "Archivio Dati")
    archive = window(app, ARCHIVE)
    type_into(archive, "Cognome", SURNAME)
    type_into(archive, "Nome", NAME)
    press(archive, "Salva")
    saved = window(app, SAVED)
    press(saved, "OK")
    gone(app, saved)
    desktop.close_by_title_bar(archive)
    gone(app, archive)
    desktop.close_by_title_bar(window(app, START))
    desktop.end([program], "by the close of its windows after a person was saved", failures)
    with open(os.path.join(os.environ["XDG_DATA_HOME"], "Vernubo", "Rubrica.edb"), "rb") as archived:
        records = archived.read()
    if len(records) != RECORD_SIZE or SURNAME.encode() not in records or NAME.encode() not in records:
        failures.append("the archive holds %d bytes after the quit, not the one record of %s %s"
                        % (len(records), NAME, SURNAME))


def quits_after_a_declaration(desktop, failures):
    program = desktop.start_program()
    app = application(program)
    press(window(app, START), "Avvia")
    main = window(app, START)
    press(main, "Modulistica")
    catalogue = control(main, pyatspi.ROLE_LIST, CATALOGUE)
    entry = wait_for('"%s" in the catalogue' % BIRTH, lambda: next(
        (found for found in catalogue if found is not None and found.name == BIRTH), None), WAIT)
    act(entry, "Toggle")
    # Enter opens the chosen entry; weston hands the key to the active window, the list has the focus.
    wait_for('"%s" chosen in the focused catalogue' % BIRTH, lambda: has(entry, pyatspi.STATE_SELECTED)
             and has(catalogue, pyatspi.STATE_FOCUSED) and has(main, pyatspi.STATE_ACTIVE), WAIT)
    desktop.seat(["key", "Return"])
    declaration = window(app, DECLARATION)
    type_into(declaration, "cognome", SURNAME)
    desktop.close_by_title_bar(declaration)
    gone(app, declaration)
    desktop.close_by_title_bar(window(app, START))
    desktop.end([program], "by the close of its windows after work in a declaration", failures)


def main(xvfb, weston, program):
    failures = []
    try:
        with Desktop(os.path.abspath(program)) as desktop:
            desktop.start_servers(xvfb, weston)
            global pyatspi
            import pyatspi
            # A call the program answers late (the sanitizer build beside other work) is waited for.
            pyatspi.setTimeout(int(WAIT * 1000), int(WAIT * 1000))
            for quits in (quits_when_painted, quits_by_esci, quits_after_the_archive, quits_after_a_declaration):
                try:
                    quits(desktop, failures)
                except Failure as failure:
                    failures.append("%s: %s" % (quits.__name__, failure))
            if failures:
                desktop.show_logs()
    except Failure as failure:
        failures.append(str(failure))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
