# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The running program as a screen reader finds it, through AT-SPI.

Started by at_spi_check.sh, which runs the program on buses of its own and
passes its pid. The checks run in the order they are written, each a
function marked @check that takes the Session; the first that fails ends
the run, saying why. The Session finds the program's windows and controls,
presses controls through their AT-SPI actions, waits while keeping AT-SPI's
events flowing, and records events for the checks that listen for them.
"""

import argparse
import glob
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

START_MENU = "Numeri Relativi"
# The start menu's buttons, top to bottom, and the windows they open.
EXERCISES = [
    ("Concordi", "Scelta di Numeri Relativi Concordi"),
    ("Discordi", "Scelta Numeri Relativi Discordi"),
    ("Confronto", "Confronto di Numeri Relativi"),
    ("Somma", "Somma di Numeri Relativi"),
    ("Differenza", "Differenza di Numeri Relativi"),
]
# A pool number as a reader gets it: the sign a word, which speech says at
# every punctuation level ("- 45" on the screen).
POOL_NUMBER = re.compile(r"^(più|meno) [1-9][0-9]?$")


def value_of(number):
    """The value of a pool number as read: "meno 45" is -45."""
    sign, digits = number.split(" ")
    return -int(digits) if sign == "meno" else int(digits)
SOMMA = "Somma di Numeri Relativi"
SOMMA_INSTRUCTIONS = ("Scegli due numeri e calcola la loro Somma.  (Basta selezionarli con un click del  mouse per "
                      "portarli nello schema, scrivere la loro somma e confermare con Ok)")

WAIT = 20.0           # seconds for the program to show a change
ANSWER_LIMIT = 10.0   # seconds for one AT-SPI call; only a hang takes longer

# What a reader may ask of a text, and the texts asked about.
BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
ANSWER_TEXTS = ["12", "- 57", "+ 7", "3abc", "   ", ""]


class Fault(Exception):
    """What a check found wrong."""


CHECKS = []


def check(function):
    CHECKS.append(function)
    return function


class Session:
    def __init__(self, pid, limit):
        self.pid = pid
        self.deadline = time.monotonic() + limit
        self.app = None
        self.desktop = pyatspi.Registry.getDesktop(0)
        # Read everything afresh from the program: a cached state would only
        # be as new as the last event this process happened to receive.
        self.desktop.set_cache_mask(Atspi.Cache.NONE)

    # Waiting

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, what, found, timeout=WAIT):
        """Returns found()'s first true answer; a Fault if none comes in time.
        what says what was awaited: a text, or a function that gives one."""
        end = min(time.monotonic() + timeout, self.deadline)
        while True:
            self.pump()
            try:
                answer = found()
            except GLib.Error:
                answer = None  # an object that went away while we looked
            if answer:
                return answer
            if time.monotonic() > end:
                raise Fault(f"{what() if callable(what) else what}: not within {timeout:.0f} s")
            time.sleep(0.05)

    # Finding things

    # The program's windows are the application's children. Qt gives a
    # plain widget window the role "filler", not "frame".
    def windows(self):
        return [child for child in self.app if child is not None]

    def window(self, caption):
        return next((w for w in self.windows() if w.name == caption), None)

    @staticmethod
    def showing(accessible):
        return accessible.getState().contains(pyatspi.STATE_SHOWING)

    def showing_windows(self):
        return [w.name for w in self.windows() if self.showing(w)]

    def wait_until_only_showing(self, caption):
        """The window captioned so, once it is the one window shown."""
        return self.wait_for(
            lambda: f"'{caption}' as the only window shown (shown: {self.showing_windows()})",
            lambda: self.showing_windows() == [caption] and self.window(caption))

    @staticmethod
    def descendants(accessible):
        for child in accessible:
            if child is None:
                continue
            yield child
            yield from Session.descendants(child)

    def control(self, window, name, role=None):
        for accessible in self.descendants(window):
            if accessible.name == name and (role is None or accessible.getRole() == role):
                return accessible
        raise Fault(f"no control named '{name}' in '{window.name}'")

    # Doing things

    def press(self, accessible):
        """Does the control's "Press" action, as a reader's activate key does."""
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        for i, name in enumerate(names):
            if name.lower() == "press":
                if not action.doAction(i):
                    raise Fault(f"'{accessible.name}' refused its Press action")
                return
        raise Fault(f"'{accessible.name}' has no Press action, only {names}")

    def pick(self, box):
        """Presses a pool box once the pool takes picks again, as a pupil who
        hears the last pick confirmed waits for the pause after it."""
        self.wait_for(f"'{box.name}' to take a pick",
                      lambda: box.getState().contains(pyatspi.STATE_SENSITIVE))
        self.press(box)


class Heard:
    """One event as a reader hears it: what, from what role, and the text of
    its source at that moment."""

    def __init__(self, kind, role, detail, name, text):
        self.kind, self.role, self.detail, self.name, self.text = kind, role, detail, name, text

    @staticmethod
    def of(event):
        try:
            text = event.source.queryText().getText(0, -1)
        except (GLib.Error, NotImplementedError):
            text = None
        return Heard(event.type, event.source.getRole(), event.detail1, event.source.name, text)

    def __repr__(self):
        return f"{self.kind} {self.detail} ({self.role.value_nick}) named '{self.name}': '{self.text}'"


class EventLog:
    """The AT-SPI events of some types that the program sends while open."""

    def __init__(self, session, *event_types):
        self.session = session
        self.event_types = event_types
        self.events = []
        self.details = []

    def _record(self, event):
        self.events.append((event.type, event.source.name))
        self.details.append(Heard.of(event))

    def __enter__(self):
        pyatspi.Registry.registerEventListener(self._record, *self.event_types)
        return self

    def __exit__(self, *exc):
        pyatspi.Registry.deregisterEventListener(self._record, *self.event_types)
        return False

    def wait_for(self, what, matches, timeout=WAIT):
        return self.session.wait_for(what, lambda: next((e for e in self.events if matches(e)), None), timeout)


# The checks, in order.

@check
def the_program_is_on_the_bus(s):
    """the program is on the accessibility bus"""
    def find():
        for child in s.desktop:
            if child is not None and child.get_process_id() == s.pid:
                return child
        return None
    s.app = s.wait_for(f"an application with pid {s.pid} on the bus", find)
    if s.app.name != "numeri-relativi":
        raise Fault(f"the application is called '{s.app.name}', not 'numeri-relativi'")


@check
def the_start_menu_offers_the_exercises(s):
    """the start menu "Numeri Relativi" shows its five exercise buttons"""
    menu = s.wait_until_only_showing(START_MENU)
    # As a window: the corner's controls of a full screen do not show.
    buttons = [a.name for a in s.descendants(menu) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and s.showing(a)]
    wanted = [button for button, _ in EXERCISES]
    if buttons != wanted:
        raise Fault(f"the start menu's buttons are {buttons}, not {wanted}")


@check
def somma_opens_through_its_action(s):
    """pressing "Somma" through its action opens "Somma di Numeri Relativi\""""
    s.press(s.control(s.window(START_MENU), "Somma", pyatspi.ROLE_PUSH_BUTTON))
    s.wait_until_only_showing("Somma di Numeri Relativi")


def check_pool(s, window):
    for k in range(1, 13):
        box = s.control(window, f"Numero {k}")
        text = box.queryText().getText(0, -1)
        if not POOL_NUMBER.match(text):
            raise Fault(f"'Numero {k}' in '{window.name}' reads '{text}', not a pool number read as 'più 7'")
        state = box.getState()
        if not state.contains(pyatspi.STATE_READ_ONLY) or state.contains(pyatspi.STATE_EDITABLE):
            raise Fault(f"'Numero {k}' in '{window.name}' is not told as read-only")


@check
def the_pool_reads_as_numbers(s):
    """the pool boxes "Numero 1" to "Numero 12" read as pool numbers"""
    check_pool(s, s.window("Somma di Numeri Relativi"))


@check
def the_answer_box_answers_every_text_question(s):
    """the answer box answers every text question, at every offset, promptly"""
    answer = s.control(s.window("Somma di Numeri Relativi"), "Risposta")
    if not answer.getState().contains(pyatspi.STATE_EDITABLE):
        raise Fault("the answer box is not told as editable")
    text = answer.queryText()
    edit = answer.queryEditableText()
    slowest = 0.0
    asked = 0
    try:
        for contents in ANSWER_TEXTS:
            if not edit.setTextContents(contents):
                raise Fault(f"the answer box answered a write of '{contents}' as not done")
            if text.getText(0, -1) != contents or text.characterCount != len(contents):
                raise Fault(f"the answer box reads '{text.getText(0, -1)}' after being set to '{contents}'")
            for kind, boundary in BOUNDARIES.items():
                for offset in range(-1, len(contents) + 2):
                    for question in (text.getTextBeforeOffset, text.getTextAtOffset, text.getTextAfterOffset):
                        started = time.monotonic()
                        try:
                            question(offset, boundary)
                        except GLib.Error as error:
                            raise Fault(f"{question.__name__}({offset}, {kind}) on '{contents}' got no answer"
                                        f" within {ANSWER_LIMIT:.0f} s: {error.message}") from None
                        slowest = max(slowest, time.monotonic() - started)
                        asked += 1
        # The question that froze the program: the word at the end of "12".
        edit.setTextContents("12")
        got = text.getTextAtOffset(2, pyatspi.TEXT_BOUNDARY_WORD_START)
        if tuple(got) != ("12", 0, 2):
            raise Fault(f"the word at the end of '12' is {tuple(got)}, not ('12', 0, 2)")
    finally:
        try:
            edit.setTextContents("")
        except GLib.Error:
            pass  # a program that hangs cannot be tidied up; the fault says why
    print(f"    {asked} questions, the slowest answered in {slowest * 1000:.0f} ms")


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def accessibility_bus():
    """The AT-SPI bus itself, for a call whose answer libatspi's Python
    binding cannot hand over whole (it crashes reading GetBoundedRanges')."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


@check
def a_box_tells_the_text_within_a_rectangle(s):
    """GetBoundedRanges answers, at once, with the characters that lie in the rectangle asked about"""
    window = s.window("Somma di Numeri Relativi")
    box = next(b for b in (s.control(window, f"Numero {k}") for k in range(1, 13)) if POOL_NUMBER.match(text_of(b)))
    number = text_of(box)
    bus = accessibility_bus()
    screen, in_window = 0, 1    # ATSPI_COORD_TYPE_SCREEN, _WINDOW
    clip_none, clip_both = 0, 3  # ATSPI_TEXT_CLIP_NONE, _BOTH
    for coords in (screen, in_window):
        whole = Atspi.Text.get_range_extents(box, 0, len(number), coords)
        last = Atspi.Text.get_character_extents(box, len(number) - 1, coords)
        cases = (
            ("the whole text", (whole.x - 2, whole.y - 2, whole.width + 4, whole.height + 4), clip_both,
             [(0, len(number), number)]),
            ("nothing, away from it", (whole.x + 10000, whole.y, 20, whole.height), clip_none, []),
            ("the last character, on its own", (last.x, last.y, last.width, last.height), clip_both,
             [(len(number) - 1, len(number), number[-1])]),
        )
        for what, (x, y, width, height), clip, expected in cases:
            started = time.monotonic()
            try:
                reply = bus.call_sync(box.app.bus_name, box.path, "org.a11y.atspi.Text", "GetBoundedRanges",
                                      GLib.Variant("(iiiiuuu)", (x, y, width, height, coords, clip, clip)),
                                      GLib.VariantType("(a(iisv))"), Gio.DBusCallFlags.NONE,
                                      int(ANSWER_LIMIT * 1000), None)
            except GLib.Error as error:
                raise Fault(f"GetBoundedRanges got no answer within {ANSWER_LIMIT:.0f} s: {error.message}") from None
            took = time.monotonic() - started
            got = [(start, end, content) for start, end, content, _ in reply.unpack()[0]]
            if got != expected:
                raise Fault(f"GetBoundedRanges for {what} of '{number}' gave {got}, not {expected}")
            if took > 1:
                raise Fault(f"GetBoundedRanges took {took:.1f} s")


def processor_time(pid):
    """Seconds of processor time that the process has had, all its threads
    together, to the nanosecond."""
    total = 0
    for stat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        with open(stat) as f:
            total += int(f.read().split()[0])
    return total / 1e9


FULL = 32767          # characters in a full answer box
FAR = 1000000000      # an offset far past any text


@check
def no_text_question_keeps_the_program_busy(s):
    """no text question on a full answer box costs much more than filling the box, whatever its offsets"""
    window = s.window(SOMMA)
    answer = s.control(window, "Risposta")
    text = answer.queryText()
    started = processor_time(s.pid)
    answer.queryEditableText().setTextContents("7" * FULL)
    filling = processor_time(s.pid) - started
    if text.characterCount != FULL:
        raise Fault(f"the answer box holds {text.characterCount} characters, not {FULL}")
    box = answer.get_text_iface()
    questions = {
        "GetRangeExtents(0, 10^9)": lambda: Atspi.Text.get_range_extents(box, 0, FAR, Atspi.CoordType.SCREEN),
        "GetRangeExtents(0, -1)": lambda: Atspi.Text.get_range_extents(box, 0, -1, Atspi.CoordType.WINDOW),
        "GetRangeExtents(-10^9, 10^9)": lambda: Atspi.Text.get_range_extents(box, -FAR, FAR, Atspi.CoordType.SCREEN),
        "GetText(0, 10^9)": lambda: Atspi.Text.get_text(box, 0, FAR),
        "GetCharacterExtents(middle)": lambda: Atspi.Text.get_character_extents(box, FULL // 2, Atspi.CoordType.SCREEN),
        "GetOffsetAtPoint": lambda: Atspi.Text.get_offset_at_point(box, 100, 100, Atspi.CoordType.SCREEN),
        "GetAttributeRun(10^9)": lambda: Atspi.Text.get_attribute_run(box, FAR, True),
        "SetSelection(0, 10^9)": lambda: Atspi.Text.set_selection(box, 0, 0, FAR),
        "SetCaretOffset(10^9)": lambda: Atspi.Text.set_caret_offset(box, FAR),
    }
    for kind, boundary in BOUNDARIES.items():
        for offset in (0, FULL // 2, FULL, FAR):
            questions[f"GetTextAtOffset({offset}, {kind})"] = (
                lambda o=offset, b=boundary: Atspi.Text.get_text_at_offset(box, o, b))
    costs = {}
    for name, question in questions.items():
        before = processor_time(s.pid)
        try:
            question()
        except GLib.Error as error:
            raise Fault(f"{name} got no answer within {ANSWER_LIMIT:.0f} s: {error.message}") from None
        costs[name] = processor_time(s.pid) - before
    extents = Atspi.Text.get_range_extents(box, 0, FAR, Atspi.CoordType.SCREEN)
    whole = Atspi.Text.get_range_extents(box, 0, -1, Atspi.CoordType.SCREEN)
    answer.queryEditableText().setTextContents("")
    dearest = max(costs, key=costs.get)
    print(f"    filling the box took {filling * 1000:.1f} ms of the program's processor time;"
          f" the dearest question, {dearest}, {costs[dearest] * 1000:.1f} ms")
    if (extents.x, extents.y, extents.width, extents.height) != (whole.x, whole.y, whole.width, whole.height):
        raise Fault("the range over 10^9 offsets is not the range over the whole text")
    if whole.width < FULL:
        raise Fault(f"the whole text of {FULL} characters is {whole.width} pixels wide")
    # Filling the box lays out and draws its whole text, as a question about
    # all of it may have to; one rectangle for every offset costs seconds.
    for name, cost in costs.items():
        if cost > 10 * filling:
            raise Fault(f"{name} cost the program {cost * 1000:.0f} ms of processor time,"
                        f" more than ten times the {filling * 1000:.0f} ms of filling the box")


@check
def an_insertion_is_never_longer_than_its_text(s):
    """an insertion into the answer box inserts its own text, whatever length it is given"""
    answer = s.control(s.window(SOMMA), "Risposta")
    box = answer.get_editable_text_iface()
    try:
        costs = []
        for length, inserted in ((FAR, "12"), (1, "1"), (-5, "")):
            Atspi.EditableText.set_text_contents(box, "")
            before = processor_time(s.pid)
            Atspi.EditableText.insert_text(box, 0, "12", length)
            costs.append(processor_time(s.pid) - before)
            # What D-Bus carries of a text ends at its first NUL: the count
            # tells the whole.
            count = answer.queryText().characterCount
            if text_of(answer) != inserted or count != len(inserted):
                raise Fault(f"inserting '12' with the length {length} left '{text_of(answer)[:40]}'"
                            f" ({count} characters), not '{inserted}'")
        print(f"    an insertion given the length 10^9 cost the program {costs[0] * 1000:.1f} ms")
    finally:
        Atspi.EditableText.set_text_contents(box, "")


SHOWS_ONLY = ["Primo numero", "Secondo numero", "Esatte", "Errate", "Percentuale esatte", "Percentuale errate"]


def check_shows_only(s, window, name):
    """A box that only shows: told as read-only, without editable text, and
    unchanged by every write."""
    box = s.control(window, name)
    state = box.getState()
    if not state.contains(pyatspi.STATE_READ_ONLY) or state.contains(pyatspi.STATE_EDITABLE):
        raise Fault(f"'{name}' in '{window.name}' is not told as read-only")
    if "EditableText" in box.get_interfaces():
        raise Fault(f"'{name}' in '{window.name}' offers editable text")
    before = text_of(box)
    # Qt's bridge takes these calls whether the object offers the interface
    # or not, so they are sent all the same; each must answer that nothing
    # was written.
    for what, write in (("set_text_contents", lambda: Atspi.EditableText.set_text_contents(box, "+ 5")),
                        ("insert_text", lambda: Atspi.EditableText.insert_text(box, 0, "+ 5", 3)),
                        ("delete_text", lambda: Atspi.EditableText.delete_text(box, 0, 10)),
                        ("cut_text", lambda: Atspi.EditableText.cut_text(box, 0, 10)),
                        ("paste_text", lambda: Atspi.EditableText.paste_text(box, 0))):
        try:
            answered = write()
        except GLib.Error:
            answered = False  # refused outright: as good
        if answered:
            raise Fault(f"'{name}' in '{window.name}' answered {what} as done")
    s.pump()
    if text_of(box) != before:
        raise Fault(f"'{name}' in '{window.name}' was written: '{before}' became '{text_of(box)}'")


@check
def the_window_tells_its_instructions(s):
    """the exercise window's description is its instructions, then the keys"""
    description = s.window(SOMMA).description
    keys = description[len(SOMMA_INSTRUCTIONS) + 1:] if description.startswith(SOMMA_INSTRUCTIONS + " ") else ""
    if "Tab" not in keys or "barra spaziatrice" not in keys:
        raise Fault(f"'{SOMMA}' is described as '{description}'")


@check
def a_pool_box_is_pressed_to_pick_it(s):
    """a pool box's Press action picks its number, and the emptied box says "vuoto\""""
    window = s.window(SOMMA)
    box = s.control(window, "Numero 1")
    number = text_of(box)
    s.pick(box)
    first = s.control(window, "Primo numero")
    s.wait_for(lambda: f"'{number}' in the first slot (it reads '{text_of(first)}')",
               lambda: text_of(first) == number and text_of(box) == "")
    if box.description != "vuoto":
        raise Fault(f"the emptied pool box is described as '{box.description}', not 'vuoto'")


def score_told(s, window, outcome):
    """What the banner is named with `outcome`: the outcome and the score,
    as the board shows it once the banner has gone."""
    counts = [text_of(s.control(window, name)) or "0" for name in ("Esatte", "Errate", "Percentuale esatte")]
    return f"{outcome} Esatte {counts[0]}, errate {counts[1]}, {counts[2]} per cento"


def judge(s, window, log, pick, answer_for, outcome):
    """Picks a pool box into the second slot, types the answer and presses
    "Ok": the banner must show, as a notification, with the outcome, named
    by the outcome and the score."""
    box = s.control(window, pick)
    s.pick(box)
    second = s.control(window, "Secondo numero")
    s.wait_for(f"'{pick}' in the second slot", lambda: text_of(second) != "")
    values = [value_of(text_of(s.control(window, slot))) for slot in ("Primo numero", "Secondo numero")]
    s.control(window, "Risposta").queryEditableText().setTextContents(answer_for(*values))
    heard = len(log.details)
    s.press(s.control(window, "Ok", pyatspi.ROLE_PUSH_BUTTON))
    log.session.wait_for(lambda: f"the banner shown with '{outcome}' (heard: {log.details[heard:]})",
                         lambda: any(h.detail == 1 and h.role == pyatspi.ROLE_NOTIFICATION and h.text == outcome
                                     for h in log.details[heard:]))
    banner = next(a for a in s.descendants(window) if a.getRole() == pyatspi.ROLE_NOTIFICATION)
    s.wait_for("the banner hidden again", lambda: not s.showing(banner))
    shown = [h for h in log.details[heard:] if h.role == pyatspi.ROLE_NOTIFICATION and h.detail == 1]
    if len(shown) != 1:
        raise Fault(f"one judgement showed the banner {len(shown)} times: {shown}")
    if shown[0].name != score_told(s, window, outcome):
        raise Fault(f"the banner was shown named '{shown[0].name}', not '{score_told(s, window, outcome)}'")


@check
def every_judgement_is_a_notification(s):
    """the banner is a notification that shows, named "ESATTO!!" or "ERRATO!!" with the score, at each judgement"""
    window = s.window(SOMMA)
    banners = [a for a in s.descendants(window) if a.getRole() == pyatspi.ROLE_NOTIFICATION]
    if len(banners) != 1:
        raise Fault(f"'{SOMMA}' has {len(banners)} notifications, not the one banner")
    with EventLog(s, "object:state-changed:showing") as log:
        judge(s, window, log, "Numero 2", lambda a, b: str(a + b), "ESATTO!!")
        s.pick(s.control(window, "Numero 3"))
        s.wait_for("the third number picked", lambda: text_of(s.control(window, "Numero 3")) == "")
        judge(s, window, log, "Numero 4", lambda a, b: str(a + b + 1), "ERRATO!!")
    print(f"    heard: {[h for h in log.details if h.role == pyatspi.ROLE_NOTIFICATION]}")
    # A new row, for the pool checks that follow.
    s.press(s.control(window, "Ancora", pyatspi.ROLE_PUSH_BUTTON))
    s.wait_for("a new row", lambda: POOL_NUMBER.match(text_of(s.control(window, "Numero 1"))))


def go(s, window, button, caption):
    """Presses a window's button and waits for the window it leads to: shown
    alone, and announced by name as a reader hears it (window:activate)."""
    with EventLog(s, "window:activate") as log:
        s.press(s.control(window, button, pyatspi.ROLE_PUSH_BUTTON))
        shown = s.wait_until_only_showing(caption)
        log.wait_for(lambda: f"'{caption}' announced (heard: {log.events})",
                     lambda event: event == ("window:activate", caption))
    return shown


@check
def every_window_is_reachable(s):
    """every exercise window opens from the start menu and goes back through "Menu", and its boxes that only show refuse writes"""
    menu = go(s, s.window("Somma di Numeri Relativi"), "Menu", START_MENU)
    for button, caption in EXERCISES:
        window = go(s, menu, button, caption)
        check_pool(s, window)
        for name in SHOWS_ONLY + (["Simbolo"] if button == "Confronto" else []):
            check_shows_only(s, window, name)
        menu = go(s, window, "Menu", START_MENU)


def focused_in(s, window):
    return next((a for a in s.descendants(window) if a.getState().contains(pyatspi.STATE_FOCUSED)), None)


@check
def changes_are_told_with_their_text(s):
    """a pick, the pair, the outcome with the score and a new row reach a reader as text, not as a reference to the control"""
    window = go(s, s.window(START_MENU), "Somma", SOMMA)
    told = []

    def record(event):
        told.append((event.type.split(":")[-1], event.source.name, event.any_data))

    def wait_told(what, source, text, since=0):
        s.wait_for(lambda: f"{what}: '{text}' as the {source}'s new description (told: {told})",
                   lambda: ("accessible-description", source, text) in told[since:])

    pyatspi.Registry.registerEventListener(record, "object:property-change:accessible-description",
                                           "object:property-change:accessible-name")
    try:
        boxes = [s.control(window, f"Numero {k}") for k in range(1, 13)]
        first, second = [box for box in boxes if POOL_NUMBER.match(text_of(box))][:2]
        a, b = text_of(first), text_of(second)
        for box, number, slot in ((first, a, "primo numero"), (second, b, "secondo numero")):
            focus = focused_in(s, window)
            if focus is None:
                raise Fault(f"nothing has the focus in '{SOMMA}' before a pick")
            s.pick(box)
            wait_told("a pick", focus.name, f"{number}, {slot}")
        for control in ("Risposta", "Ok"):
            wait_told("the pair", control, f"{a} più {b}")
        total = value_of(a) + value_of(b)
        s.control(window, "Risposta").queryEditableText().setTextContents(str(total))
        judged = len(told)
        s.press(s.control(window, "Ok", pyatspi.ROLE_PUSH_BUTTON))
        banner = next(x for x in s.descendants(window) if x.getRole() == pyatspi.ROLE_NOTIFICATION)
        s.wait_for("the banner shown", lambda: s.showing(banner))
        s.wait_for("the banner hidden again", lambda: not s.showing(banner))
        named = score_told(s, window, "ESATTO!!")
        s.wait_for(lambda: f"'{named}' as the banner's new name (told: {told})",
                   lambda: any(kind == "accessible-name" and text == named for kind, _, text in told))
        # A right pair leaves the schema, and the pair with it.
        for control in ("Risposta", "Ok"):
            wait_told("the pair gone", control, "", since=judged)
        # "Ancora" tells the new row on the control in focus.
        focus = focused_in(s, window)
        dealt = len(told)
        s.press(s.control(window, "Ancora", pyatspi.ROLE_PUSH_BUTTON))
        wait_told("a new row", focus.name, "Nuovi numeri", since=dealt)
    finally:
        pyatspi.Registry.deregisterEventListener(record, "object:property-change:accessible-description",
                                                 "object:property-change:accessible-name")
    not_text = [event for event in told if not isinstance(event[2], str)]
    if not_text:
        raise Fault(f"changes told without their text: {not_text}")
    print(f"    told: {told}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True, help="the program's process id")
    parser.add_argument("--limit", type=float, default=200, help="seconds for all the checks")
    args = parser.parse_args()
    Atspi.set_timeout(int(ANSWER_LIMIT * 1000), int(WAIT * 1000))
    session = Session(args.pid, args.limit)
    for function in CHECKS:
        started = time.monotonic()
        try:
            function(session)
        except Fault as fault:
            print(f"FAIL {function.__doc__}: {fault}", file=sys.stderr)
            return 1
        except GLib.Error as error:
            print(f"FAIL {function.__doc__}: AT-SPI error: {error.message}", file=sys.stderr)
            return 1
        print(f"ok   {function.__doc__} ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
