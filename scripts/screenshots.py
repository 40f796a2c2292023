#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the running program for its screenshots, as a pupil would.

Run by scripts/screenshots, which starts the program on a private X server
(no window manager, so every window sits at the screen's origin) and sets
DISPLAY and QT_SCALE_FACTOR. Clicks and typing go through xdotool, pictures
come from ImageMagick's import and are written as PNG here.

The program shows its numbers only as pictures, so the player reads them
from the pictures: the signs in the pool from the shape of their first
glyph, and the two numbers of the schema by comparing them with texts it has
typed itself into the answer box of the sum exercise, which uses the same
font. Knowing the pair, it gives a right answer and takes the picture while
"ESATTO!!" shows.

Usage: screenshots.py OUTPUT_DIR
"""

import os
import re
import struct
import subprocess
import sys
import time
import zlib

SCALE = int(os.environ.get("QT_SCALE_FACTOR", "1"))
# The program's layout unit: 15 twips a pixel (exercise/layout.cpp).
TWIPS_PER_PIXEL = 15


def px(twips):
    return round(twips / TWIPS_PER_PIXEL) * SCALE


def rect(at, size):
    """A control's place in the window, in screen pixels: x, y, width, height."""
    return px(at[0]), px(at[1]), px(size[0]), px(size[1])


# Where the controls are, in twips, as the layout tables of the windows give
# them (app/iniziorel.cpp, exercise/exercise_window.cpp, exercises/*.cpp).
MENU_CAPTION = "Numeri Relativi"
MENU_BUTTON = (1455, 375)
MENU_BUTTONS = [(1613, 1320), (1613, 1800), (1613, 2280), (1613, 2760), (1613, 3240)]
POOL_BOX = (495, 390)
POOL_STEP = 600
SLOT = (735, 495)
OK = (855, 495)
ANCORA = (1335, 375)
MENU = (1455, 495)
SYMBOL_BUTTON = (495, 375)
SYMBOLS = {">": (960, 1440), "<": (960, 1920), "=": (960, 2400)}
ANSWER_BOX = (855, 495)
BANNER_FILL = (0, 0, 255)

EXERCISES = {
    "concordi": dict(caption="Scelta di Numeri Relativi Concordi", button=0, pool=(120, 240),
                     first=(2400, 1680), second=(3720, 1680), banner=((2520, 840), (1815, 465)),
                     ok=(3000, 2400), menu=(360, 3480)),
    "discordi": dict(caption="Scelta Numeri Relativi Discordi", button=1, pool=(458, 360),
                     first=(2738, 1800), second=(4058, 1800), banner=((2858, 960), (1815, 480)),
                     ok=(3338, 2520), menu=(698, 3600)),
    "confronto": dict(caption="Confronto di Numeri Relativi", button=2, pool=(360, 360),
                      first=(2400, 1800), second=(4200, 1800), banner=((2760, 960), (1815, 480)),
                      ok=(3240, 2520), menu=(600, 3600)),
    "somma": dict(caption="Somma di Numeri Relativi", button=3, pool=(240, 240),
                  first=(2520, 1680), second=(3840, 1680), banner=((2640, 840), (1815, 480)),
                  ok=(3120, 2400), ancora=(5760, 3480), menu=(480, 3480), answer=(5040, 1680)),
    "differenza": dict(caption="Differenza di Numeri Relativi", button=4, pool=(600, 240),
                       first=(2880, 1680), second=(4200, 1680), banner=((3000, 840), (1815, 480)),
                       ok=(3480, 2400), menu=(840, 3480), answer=(5400, 1680)),
}

PICK_PAUSE = 0.5      # a pick's pause is 0.3 s
ANSWER_PAUSES = 1.2   # the banner's two pauses are 0.6 s
WINDOW_WAIT = 20      # seconds for a window to show


def fail(message):
    sys.exit(f"screenshots: {message}")


def run(*command):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout


class Picture:
    """A window's picture, as 8-bit RGB."""

    def __init__(self, ppm):
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not header:
            fail("import gave no 8-bit binary PPM")
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = ppm[header.end():]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])


def capture(window):
    return Picture(run("import", "-window", window, "-silent", "ppm:-", "-depth", "8"))


def save(picture, path):
    """Writes the picture as an RGB PNG, with no time stamp in it."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    stride = 3 * picture.width
    rows = b"".join(b"\x00" + picture.pixels[y * stride:(y + 1) * stride] for y in range(picture.height))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))
    print(f"wrote {path}")


def column_runs(points):
    """The runs of columns that hold ink, separated by blank ones: (first, last)."""
    columns = sorted({x for x, _ in points})
    runs, start = [], None
    for i, x in enumerate(columns):
        if start is None:
            start = x
        if i + 1 == len(columns) or columns[i + 1] != x + 1:
            runs.append((start, x))
            start = None
    return runs


def ink(picture, box):
    """The dark pixels of a text box's inside, against its fill: a set of
    (x, y) with the top-left one at 0, 0."""
    x0, y0, w, h = box
    inset = 3 * SCALE   # inside the box's frame, which turns blue with the focus
    xs, ys = range(x0 + inset, x0 + w - inset), range(y0 + inset, y0 + h - inset)
    counts = {}
    for y in ys:
        for x in xs:
            colour = picture.at(x, y)
            counts[colour] = counts.get(colour, 0) + 1
    fill = max(counts, key=counts.get)

    def luma(c):
        return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]

    dark = luma(fill) / 2
    points = {(x, y) for y in ys for x in xs if luma(picture.at(x, y)) < dark}
    if not points:
        return frozenset()
    left = min(x for x, _ in points)
    top = min(y for _, y in points)
    return frozenset((x - left, y - top) for x, y in points)


def sign(points):
    """The sign of a pool box's number from its first glyph: a plus is about
    as tall as it is wide, a minus is flat. None for an empty box."""
    if not points:
        return None
    first, last = column_runs(points)[0]
    rows = {y for x, y in points if first <= x <= last}
    return +1 if max(rows) - min(rows) + 1 >= (last - first + 1) / 2 else -1


def difference(a, b):
    """How many pixels two texts differ by, at the best of small shifts."""
    if not a or not b:
        return len(a) + len(b)
    return min(len(a ^ {(x + dx, y + dy) for x, y in b}) for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def number_text(value):
    """A pool number as the windows write it: "+ 7", "- 45"."""
    return f"{'+' if value > 0 else '-'} {abs(value)}"


class Player:
    def __init__(self):
        self.templates = {}

    # Windows and the pointer.
    @staticmethod
    def window(caption):
        deadline = time.monotonic() + WINDOW_WAIT
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{caption}$"],
                                   stdout=subprocess.PIPE, text=True).stdout.split()
            if len(found) == 1:
                time.sleep(0.3)   # let it paint
                return found[0]
            time.sleep(0.1)
        fail(f"no window '{caption}' showed")

    @staticmethod
    def click(box):
        x, y, w, h = box
        run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")

    @staticmethod
    def pointer_away():
        # Off every window, so that no button shows the pointer over it.
        run("xdotool", "mousemove", "1270", "1010")

    @staticmethod
    def type(text):
        run("xdotool", "key", "ctrl+a", "type", "--delay", "20", "--", text)

    # One exercise window.
    def pool_box(self, exercise, k):
        x, y = exercise["pool"]
        return rect((x + POOL_STEP * (k - 1), y), POOL_BOX)

    def pick(self, exercise, k):
        self.click(self.pool_box(exercise, k))
        time.sleep(PICK_PAUSE)

    def read(self, picture, box):
        seen = ink(picture, box)
        best = min(self.templates, key=lambda value: difference(seen, self.templates[value]))
        if difference(seen, self.templates[best]) > len(seen) // 5:
            fail(f"cannot read the number at {box}")
        return best

    def read_slot(self, window, exercise, slot):
        return self.read(capture(window), rect(exercise[slot], SLOT))

    def learn_numbers(self, window, exercise):
        """Types every pool number into the answer box and keeps its picture."""
        answer = rect(exercise["answer"], ANSWER_BOX)
        for value in [v for v in range(-99, 100) if v != 0]:
            # A click on "Ancora" takes the focus, and the text cursor, out
            # of the box; a fresh row of numbers does no harm here.
            self.click(answer)
            self.type(number_text(value))
            self.click(rect(exercise["ancora"], ANCORA))
            time.sleep(0.05)
            self.templates[value] = ink(capture(window), answer)
        self.click(answer)
        run("xdotool", "key", "ctrl+a", "BackSpace")
        if len(set(self.templates.values())) != len(self.templates):
            fail("two numbers look the same in the answer box")

    def confirm(self, window, exercise):
        """Ok, and the window's picture while the banner shows."""
        self.click(rect(exercise["ok"], OK))
        time.sleep(0.1)
        self.pointer_away()
        picture = capture(window)
        x, y, w, h = rect(*exercise["banner"])
        shown = picture.at(x + 2 * SCALE, y + 2 * SCALE) == BANNER_FILL
        time.sleep(ANSWER_PAUSES)
        return picture if shown else None

    def pool_signs(self, window, exercise):
        """The signs of the numbers in the pool boxes, by box; empty boxes left out."""
        picture = capture(window)
        signs = {k: sign(ink(picture, self.pool_box(exercise, k))) for k in range(1, 13)}
        return {k: s for k, s in signs.items() if s is not None}

    def play(self, window, exercise, choose, answer_for):
        """One right answer: a pair that `choose` takes from the pool's signs,
        picked, read back (and `choose` must take it again), answered as
        `answer_for` says (a number to type or a symbol's button), and Ok.
        Returns the picture with the banner."""
        pair = choose(self.pool_signs(window, exercise))
        if pair is None:
            fail("no pair in the row fits the exercise")
        for k in pair:
            self.pick(exercise, k)
        a = self.read_slot(window, exercise, "first")
        b = self.read_slot(window, exercise, "second")
        if choose({1: 1 if a > 0 else -1, 2: 1 if b > 0 else -1}) is None:
            fail(f"the pool's signs were misread: {a} and {b} do not fit")
        answer = answer_for(a, b) if answer_for else None
        if isinstance(answer, int):
            self.type(str(answer))
        elif isinstance(answer, str):
            self.click(rect(SYMBOLS[answer], SYMBOL_BUTTON))
        time.sleep(0.2)
        picture = self.confirm(window, exercise)
        if picture is None:
            fail("the banner was gone before its picture was taken")
        return picture

    def open(self, name):
        self.click(rect(MENU_BUTTONS[EXERCISES[name]["button"]], MENU_BUTTON))
        return self.window(EXERCISES[name]["caption"])

    def back(self, name):
        self.click(rect(EXERCISES[name]["menu"], MENU))
        self.window(MENU_CAPTION)


def any_two(signs):
    boxes = sorted(signs)
    return boxes[:2] if len(boxes) >= 2 else None


def same_sign(signs):
    for wanted in (+1, -1):
        boxes = [k for k in sorted(signs) if signs[k] == wanted]
        if len(boxes) >= 2:
            return boxes[:2]
    return None


def opposite_signs(signs):
    plus = [k for k in sorted(signs) if signs[k] > 0]
    minus = [k for k in sorted(signs) if signs[k] < 0]
    return [plus[0], minus[0]] if plus and minus else None


def compare(a, b):
    return ">" if a > b else "<" if a < b else "="


# How each exercise is played: which pair, and what answer.
PLAYS = {
    "somma": (any_two, lambda a, b: a + b),
    "differenza": (any_two, lambda a, b: a - b),
    "confronto": (any_two, compare),
    "concordi": (same_sign, None),
    "discordi": (opposite_signs, None),
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    player = Player()

    menu = player.window(MENU_CAPTION)
    player.pointer_away()
    save(capture(menu), os.path.join(out, "menu.png"))

    # The sum first: its answer box teaches the player the numbers. Two
    # right answers in each window, so that the score board shows its
    # percentages too; the picture is of the second.
    for name in ("somma", "differenza", "confronto", "concordi", "discordi"):
        window = player.open(name)
        exercise = EXERCISES[name]
        if name == "somma":
            player.learn_numbers(window, exercise)
        choose, answer_for = PLAYS[name]
        player.play(window, exercise, choose, answer_for)
        save(player.play(window, exercise, choose, answer_for), os.path.join(out, f"{name}.png"))
        player.back(name)


if __name__ == "__main__":
    main()
