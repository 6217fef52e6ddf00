#!/usr/bin/env python3
"""The layer check refuses what the layers forbid and lets the rest through:
each case is a tree of one file with one include, checked as the build does."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

# (file, include line, what the check must say; None: it passes)
CASES = [
    ("model/canvas.cpp", '#include "core/tramolux.h"',
     'model/canvas.cpp:1: error: #include "core/tramolux.h" breaks the layers: model/ '
     "(the document) may include model/, base/ and the standard library"),
    ("model/canvas.h", '#include "base/rgb.h"', None),
    ("model/canvas.h", '#include "ui/screen.h"', '"ui/screen.h" breaks the layers'),
    ("model/canvas.h", "#include <QImage>", "<QImage> breaks the layers"),
    ("model/canvas.h", "#include <z80ex/z80ex.h>", "<z80ex/z80ex.h> breaks the layers"),
    ("model/canvas_test.cpp", "#include <gtest/gtest.h>", None),
    ("base/rgb.h", '#include "model/canvas.h"', "base/ (the value types under every layer)"),
    ("draw/line_tool.cpp", '  #  include "colours/palette.h"', '"colours/palette.h" breaks'),
    ("draw/line_tool.cpp", '#include "ui/qt/screen_widget.h"', "draw/ (the drawing tools)"),
    ("draw/line_tool.cpp", '#include "texts/marker.h"', None),
    ("spectrum/display.cpp", '#include "udg/udg_form.h"', "spectrum/ (the embedded Spectrum)"),
    ("spectrum/display.cpp", '#include "converter/files.h"', None),
    ("converter/files.cpp", '#include "output/formsave.h"', "converter/ (the BASIC"),
    ("core/binding.cpp", "#include <QWidget>", "and no Qt header"),
    ("core/binding.cpp", '#include "ui/qt/window.h"', '"ui/qt/window.h" breaks'),
    ("core/binding.cpp", '#include "colours/palette.h"', None),  # the window takes its panels
    ("colours/colour_panel.cpp", '#include "core/tramolux.h"', "colours/ (a panel of the window"),
    ("templates/formopen.cpp", '#include "output/formsave.h"', "templates/ (a panel of the window"),
    ("output/formsave.h", '#include "templates/file_picker.h"', None),  # a panel below it
    ("core/binding.cpp", '#include "ui/headless/headless_platform.h"', "core/ (the window"),
    ("core/test_editor.h", '#include "ui/headless/headless_platform.h"', None),
    ("ui/qt/window.cpp", "#include <QWidget>", None),
    ("ui/qt/window.cpp", '#include "output/formsave.h"', "ui/qt/ (the Qt front end)"),
    ("ui/qt/main.cpp", '#include "core/tramolux.h"', "ui/qt/ (the Qt front end)"),
    ("app/main.cpp", '#include "core/tramolux.h"', None),
    ("app/main.cpp", '#include "ui/qt/platform.h"', None),
    ("ui/headless/headless_window.cpp", '#include "core/tramolux.h"', "ui/headless/"),
    ("gadgets/gadget.cpp", '#include "model/canvas.h"', "gadgets/gadget.cpp: error: its folder"),
]


def run(path, line):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, os.path.dirname(path)))
        with open(os.path.join(root, path), "w") as f:
            f.write(line + "\n")
        stamp = os.path.join(root, "stamp")
        done = subprocess.run([sys.executable, CHECK, "--root", root, "--stamp", stamp],
                              capture_output=True, text=True)
        return done.returncode, done.stderr, os.path.exists(stamp)


def main():
    failures = 0
    for path, line, said in CASES:
        code, message, stamped = run(path, line)
        refused = code != 0
        if refused != (said is not None) or refused == stamped or (said and said not in message):
            failures += 1
            print(f"FAIL {path} {line!r}: exit {code}, stamp {stamped}, said: {message!r}"
                  + (f", wanted: {said!r}" if said else ""))
    print(f"{len(CASES) - failures} of {len(CASES)} cases hold")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
