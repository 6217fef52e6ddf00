#!/usr/bin/env python3
"""Random drawings from the editor to a running tape.

Each drawing is a scenario script of random strokes in every drawing mode
(PLOT clicks and freehand paths that leave the screen and come back, LINE,
DRAW chains, CIRCLE and BOX, some of them refused, some drawn with the
right button (which erases) or with OVER ticked, eraser paths as the
freehand ones, arcs of random angles (some refused), the three fills, sprays,
INK and PAPER changes, a second program header, a UDG block), saved through
the save dialog with "Agregar formato .TAP" ticked. The scenario runner
replays it without a window; zx-run then runs the tape on an emulated 48K
Spectrum. Each tape must run to its end ("0 OK" on its last line, or the
STOP before the subroutines) and set exactly the editor's ink pixels, the
sprays' squares left out (their dots are random on both sides).

With --spectrum the editor runs its programs on its embedded Spectrum, whose
RND gives the sprays' dots: then nothing is masked, and the Spectrum view's
display file must also show zx-run's screenshot colour for colour (INK or
PAPER and BRIGHT of every pixel of the drawing area) with zx-run's report.

usage: tools/random-drawings.py [--count N] [--seed S] [--jobs J] [--keep] [--spectrum]
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
SCENARIO = os.path.join(SOURCE, "build", "bin", "scenario")
ZX_RUN = os.environ.get("PLUMIO_ZX_RUN", os.path.join(SOURCE, "..", "shared", "tools", "zx-run"))

INK_BUTTONS = {0: "Command8", 1: "Command9", 2: "Command10", 3: "Command11", 4: "Command12"}
PAPER_BUTTONS = {7: "Command7", 5: "Command6"}  # never an INK colour
SPRAY_REACH = 6  # the square around a spray's centre that its dots may take
UDG_CELLS = [f"f{row}_{bit}" for row in range(1, 9) for bit in (128, 64, 32, 16, 8, 4, 2, 1)]


def position(rng, margin=0):
    return rng.randint(margin, 255 - margin), rng.randint(margin, 175 - margin)


def drawing(rng):
    """A script and the squares its sprays took."""
    lines = ["click Check3"]
    sprays = []
    paper = 7
    fills = 0
    mode = None

    def press():
        # A quarter of the strokes are the right button's: they erase.
        return "r" if rng.random() < 0.25 else ""

    def choose(option):
        nonlocal mode
        if mode != option:
            lines.append(f"click {option}")
            mode = option

    for _ in range(rng.randint(6, 18)):
        kind = rng.choice(["plot", "freehand", "freehand", "line", "chain", "circle", "box",
                           "fill", "spray", "ink", "paper", "header", "udg", "erase", "arc",
                           "over"])
        if kind == "plot":
            choose("Option1")
            x, y = position(rng)
            lines.append(f"{press()}drag {x} {y} {x} {y}")
        elif kind in ("freehand", "erase"):
            choose("Option1" if kind == "freehand" else "OptionEraser")
            x, y = position(rng)
            button = press()
            lines.append(f"{button}down {x} {y}")
            for _ in range(rng.randint(1, 40)):
                if rng.random() < 0.1:
                    x, y = rng.choice([(-8, y), (270, y), (x, -5), (x, 190)])
                else:
                    x = min(max(x + rng.randint(-12, 12), 0), 255)
                    y = min(max(y + rng.randint(-12, 12), 0), 175)
                lines.append(f"move {x} {y}")
            lines.append(f"{button}up {x} {y}")
        elif kind == "line":
            choose("Option10")
            lines.append(press() + "drag %d %d %d %d" % (position(rng) + position(rng)))
        elif kind == "chain":
            choose("Option2")
            x, y = position(rng)
            for _ in range(rng.randint(1, 20)):
                nx, ny = position(rng) if rng.random() > 0.1 else (300, 100)
                lines.append(f"{press()}drag {x} {y} {nx} {ny}")
                if 0 <= nx <= 255:
                    x, y = nx, ny
            if rng.random() < 0.5:
                lines.append("click Command43")
        elif kind == "circle":
            choose("Option3")
            x, y = position(rng)
            lines.append(f"{press()}drag {x} {y} {min(x + rng.randint(0, 60), 255)} {y}")
        elif kind == "arc":
            choose("OptionArc")
            lines.append(f"scroll HScrollArcAngle {rng.choice([rng.randint(-360, 360), 15 * rng.randint(-24, 24)])}")
            x1, y1 = position(rng)
            x2, y2 = min(max(x1 + rng.randint(-90, 90), 0), 255), min(max(y1 + rng.randint(-60, 60), 0), 175)
            # A chord along a row or a column of odd length puts the arc's
            # middle corner half way between two pixels, where the pen's
            # doubles and the ROM's own arithmetic may round apart.
            if (x1 == x2 and (y2 - y1) % 2) or (y1 == y2 and (x2 - x1) % 2):
                x2 = x2 + 1 if x2 < 255 else x2 - 1
                y2 = y2 + 1 if y2 < 175 else y2 - 1
            lines.append(f"drag {x1} {y1} {x2} {y2}")
        elif kind == "box":
            choose("Option4")
            x1, y1 = position(rng)
            x2, y2 = min(x1 + rng.randint(-5, 80), 255), min(y1 + rng.randint(-5, 60), 175)
            lines.append(f"{press()}drag {x1} {y1} {x2} {y2}")
        elif kind == "fill" and fills < 2:
            fills += 1
            choose(rng.choice(["Option5", "Option11", "Option12"]))
            x, y = position(rng)
            lines.append(f"drag {x} {y} {x} {y}")
        elif kind == "spray":
            choose("Option14")
            x, y = position(rng, 20)
            lines.append(f"drag {x} {y} {x} {y}")
            sprays.append((x, y))
        elif kind == "over":
            lines.append("click CheckOver")
        elif kind == "ink":
            lines.append("click " + INK_BUTTONS[rng.choice(list(INK_BUTTONS))])
        elif kind == "paper":
            paper = rng.choice(list(PAPER_BUTTONS))
            lines.append("click " + PAPER_BUTTONS[paper])
        elif kind == "header":
            lines += ["click Check3", "click Check3"]
        elif kind == "udg":
            for cell in rng.sample(UDG_CELLS, rng.randint(1, 10)):
                lines.append(f"click {cell}")
            lines.append("click Command40")
    lines += ["click Command27", "type Formsave.Text1 prog", "click Formsave.Check1",
              "click Formsave.Command1"]
    return "\n".join(lines) + "\n", sprays, paper


def masked(pixels, sprays):
    return {(x, y) for (x, y) in pixels
            if not any(abs(x - sx) <= SPRAY_REACH and abs(y - sy) <= SPRAY_REACH
                       for (sx, sy) in sprays)}


def read_ink(path):
    with open(path) as f:
        return {tuple(int(v) for v in line.split(",")) for line in f if line.strip()}


def read_pbm(path):
    with open(path) as f:
        words = f.read().split()
    assert words[0] == "P1", words[:3]
    width, height = int(words[1]), int(words[2])
    bits = "".join(words[3:])
    return {(i % width, i // width) for i, bit in enumerate(bits[:width * height]) if bit == "1"}


def scr_colours(path):
    """Each pixel of the drawing area of a display file: (colour, bright)."""
    with open(path, "rb") as f:
        data = f.read()
    assert len(data) == 6912, len(data)
    colours = {}
    for y in range(176):
        row = ((y & 0xC0) << 5) | ((y & 0x07) << 8) | ((y & 0x38) << 2)
        for x in range(256):
            ink = data[row + x // 8] >> (7 - x % 8) & 1
            attribute = data[6144 + (y // 8) * 32 + x // 8]
            colour = attribute & 7 if ink else attribute >> 3 & 7
            colours[(x, y)] = (colour, attribute >> 6 & 1 if colour else 0)
    return colours


def screenshot_colours(png):
    """The drawing area of zx-run's 256 x 192 screenshot: (colour, bright)."""
    ppm = subprocess.run(["convert", png, "ppm:-"], capture_output=True, check=True).stdout
    header = ppm.split(maxsplit=4)
    assert header[0] == b"P6" and int(header[1]) == 256 and int(header[2]) == 192, header[:3]
    pixels = header[4]
    colours = {}
    for y in range(176):
        for x in range(256):
            r, g, b = pixels[3 * (y * 256 + x):3 * (y * 256 + x) + 3]
            colour = (b > 0) | (r > 0) << 1 | (g > 0) << 2
            colours[(x, y)] = (colour, 1 if colour and max(r, g, b) > 0xE0 else 0)
    return colours


def check(number, seed, keep, embedded):
    rng = random.Random(f"{seed}:{number}")
    script, sprays, paper = drawing(rng)
    folder = tempfile.mkdtemp(prefix=f"plumio-random-{number}-")
    problem = inspect(folder, script, [] if embedded else sprays, paper, embedded)
    if problem is None and not keep:
        shutil.rmtree(folder, ignore_errors=True)
    return number, problem, folder


def inspect(folder, script, sprays, paper, embedded):
    """What is wrong with the drawing's tape; None when it ran as drawn."""
    with open(os.path.join(folder, "drawing.scn"), "w") as f:
        f.write(script)
    extra = ["--report", "--view", "editor", "--scr", "view.scr"] if embedded else []
    run = subprocess.run([SCENARIO, "drawing.scn", "--ink", "ink.txt", "--state=LineNumber"] + extra,
                         cwd=folder, capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        return f"scenario failed ({run.returncode}): {run.stderr.strip()}"
    tape = os.path.join(folder, "prog.tap")
    if not os.path.exists(tape):
        told = re.findall(r"message: (.*)", run.stdout)
        return "no tape was made: " + " / ".join(told)
    pbm = os.path.join(folder, "spectrum.pbm")
    spectrum = None
    for _ in range(2):  # the emulator may fail to come up on a busy machine
        png = ["--png", os.path.join(folder, "spectrum.png")] if embedded else []
        spectrum = subprocess.run([ZX_RUN, "--pbm", pbm, "--paper", str(paper), "--bright", "1"] +
                                  png + [tape], capture_output=True, text=True, timeout=300)
        if os.path.exists(pbm):
            break
    report = spectrum.stdout.strip().splitlines()[-1] if spectrum.stdout.strip() else ""
    if not (report.startswith("0 OK") or re.fullmatch(r"9 STOP statement, \d+:1", report)):
        return f"the tape stopped with {report!r}"
    if report.startswith("9 STOP"):
        stop_line = int(report.split(", ")[1].split(":")[0])
        with open(os.path.join(folder, "prog.asc"), encoding="latin-1", newline="") as f:
            if f"\r\n{stop_line} STOP\r\n" not in f.read():
                return f"stopped at {stop_line}, which is no STOP line of the save"
    editor = masked(read_ink(os.path.join(folder, "ink.txt")), sprays)
    shown = masked(read_pbm(pbm), sprays)
    if editor != shown:
        only_editor, only_spectrum = sorted(editor - shown), sorted(shown - editor)
        return (f"{len(only_editor)} pixels only in the editor {only_editor[:8]}, "
                f"{len(only_spectrum)} only on the Spectrum {only_spectrum[:8]}")
    if embedded:
        told = re.findall(r"report: (.*)", run.stdout)
        if not told or told[-1] != report:
            return f"the embedded Spectrum reported {told[-1:]}, zx-run {report!r}"
        view = scr_colours(os.path.join(folder, "view.scr"))
        judge = screenshot_colours(os.path.join(folder, "spectrum.png"))
        differing = sorted(p for p in view if view[p] != judge[p])
        if differing:
            first = differing[0]
            return (f"{len(differing)} pixels differ in colour from zx-run's, first {first}: "
                    f"view {view[first]}, zx-run {judge[first]}")
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--count", type=int, default=36)
    parser.add_argument("--seed", default="1")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--spectrum", action="store_true",
                        help="run on the embedded Spectrum: the sprays' dots are its own")
    parser.add_argument("--keep", action="store_true",
                        help="keep every drawing's folder (a failing one is always kept)")
    args = parser.parse_args()
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for number, problem, folder in pool.map(lambda n: check(n, args.seed, args.keep, args.spectrum),
                                                range(args.count)):
            if problem:
                failures += 1
            where = f" ({folder})" if args.keep or problem else ""
            print(f"drawing {number}: {problem or 'ran to its end with the editor ink'}{where}")
    print(f"{args.count - failures} of {args.count} drawings ran as drawn, seed {args.seed}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
