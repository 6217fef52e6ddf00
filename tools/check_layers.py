#!/usr/bin/env python3
"""Holds every #include of the tree against the layers; the build runs it.

The layers, from the top:
  window -> editor -> {draw, spectrum, converter and files (io)} -> model -> base
with texts/ and emulator/ beside draw/, ui/ the toolkit-free interface the
window and the editor reach the platform through, and the front ends ui/qt
and ui/headless that see only ui/ and base/.

A folder may include its own files, the folders its rule names and, in a
folder that is not a front end, no Qt header. The window is core/; its
panels (PANEL_RULES: templates/, help/, colours/, udg/, output/, input/)
include none of the window, and only the panels below them: core/ composes
them. The few edges the layering forbids that the tree still has are listed
in ALLOWED_FOR_NOW, one by one, so that each can be struck as it goes.

Usage: check_layers.py --root SOURCE_DIR [--stamp FILE] [--graph]
Prints one line per broken rule (file:line, the include, the rule) and exits
1; with no broken rule it writes FILE and exits 0. --graph prints the
include edges between folders as the tree has them, with how many includes
each has and whether the layers allow it or ALLOWED_FOR_NOW does.
"""

import argparse
import os
import re
import sys

# The standard library's headers (C++20), and the C headers it keeps: all
# that the folders in STANDARD_ONLY may include in angle brackets.
STANDARD_HEADERS = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv
cfloat charconv chrono cinttypes climits clocale cmath codecvt compare complex
concepts condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint
cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution
filesystem format forward_list fstream functional future initializer_list
iomanip ios iosfwd iostream istream iterator latch limits list locale map
memory memory_resource mutex new numbers numeric optional ostream queue random
ranges ratio regex scoped_allocator semaphore set shared_mutex source_location
span sstream stack stdexcept stop_token streambuf string string_view syncstream
system_error thread tuple type_traits typeindex typeinfo unordered_map
unordered_set utility valarray variant vector version
""".split())

LOWER = ["base", "model", "texts", "draw", "spectrum", "converter", "files", "emulator"]
# The main window's panels, from the bottom: each owns its controls and
# handlers and reaches the rest of the window through a narrow target of its
# own. A panel includes the lower layers, ui/, editor/ and the panels its
# rule names (below it), never the window (core/), which composes them.
PANEL_RULES = {
    "templates": ("a panel of the window: the templates, and the file pickers' base", []),
    "help": ("a panel of the window: the help and the links", []),
    "colours": ("a panel of the window: the colours and the program header", []),
    "udg": ("a panel of the window: the UDG editor", []),
    "output": ("a panel of the window: the code boxes, the size line and the program's files",
               ["templates"]),
    "input": ("a panel of the window: opening a listing", ["templates"]),
}
PANELS = list(PANEL_RULES)
# What a test of the window or the editor may use besides its folder's rule:
# the test helpers, the scenario runner and the headless platform it runs on.
EDITOR_TESTS = ["test_support", "scenario", "ui/headless"]
# A panel's tests drive the whole window.
PANEL_TESTS = EDITOR_TESTS + ["core"] + PANELS

# folder: (what it is, the folders it may include, what its tests may add)
RULES = {
    "base": ("the value types under every layer", [], []),
    "model": ("the document", ["base"], []),
    "texts": ("the interface's texts", ["base"], []),
    "converter": ("the BASIC to tape converter", ["base"], ["test_support"]),
    "files": ("the program's files (io)", ["base", "texts", "converter"], ["test_support"]),
    "draw": ("the drawing tools", ["base", "model", "texts"], []),
    "spectrum": ("the embedded Spectrum", ["base", "model", "converter", "texts"],
                 ["test_support"]),
    "emulator": ("the emulator command", ["base", "texts", "converter"], []),
    "ui": ("the toolkit-free interface", ["base", "texts"], []),
    "ui/picture_decoder": ("the front ends' picture decoder", ["base"], []),
    "ui/headless": ("the headless front end", ["base", "ui", "ui/picture_decoder"], []),
    "ui/qt": ("the Qt front end", ["base", "ui", "ui/picture_decoder"],
              # Its tests drive the whole window on Qt.
              ["core", "converter", "scenario", "spectrum", "test_support", "udg"]),
    "ui/contract": ("the ui contract suite",
                    ["base", "ui", "ui/headless", "ui/qt", "ui/picture_decoder"], []),
    "editor": ("the editor", LOWER + ["ui"], EDITOR_TESTS),
    "test_support": ("the tests' helpers", ["base"], []),
    "scenario": ("the scenario runner and the random actions",
                 LOWER + ["core"] + PANELS + ["editor", "ui", "ui/headless",
                                             "ui/picture_decoder", "test_support"], []),
    "app": ("the program: the main window on the Qt front end",
            ["base", "texts", "core", "ui", "ui/qt"], []),
    "bench": ("the benchmarks", None, []),  # anything
}
for _folder, (_what, _below) in PANEL_RULES.items():
    RULES[_folder] = (_what, LOWER + ["ui", "editor"] + _below, PANEL_TESTS)
RULES["core"] = ("the window, which composes the panels",
                 LOWER + ["ui", "editor"] + PANELS, EDITOR_TESTS)

# Angle-bracket includes of these folders are the standard library's only.
STANDARD_ONLY = {"base", "model", "draw"}
# Folders that may include Qt.
QT_FOLDERS = {"app", "ui/qt", "ui/picture_decoder", "ui/contract", "bench"}

# Edges the layering forbids that today's tree still has. Strike a line when
# its last include goes. "FROM -> FOLDER/" allows a folder, "FROM -> FILE"
# one header.
ALLOWED_FOR_NOW = [
    # The template picker names the picture decoder's memory limit when it
    # refuses a picture too large (ui::PictureRead does not carry it).
    "templates -> ui/picture_decoder/picture_decoder.h",
    # The Qt front end's handler translates its error message.
    "ui/qt -> texts/catalogue.h",
    "ui/qt -> texts/fill.h",
    # Tests of the front ends and their contract that reach past ui/.
    "ui/headless -> texts/catalogue.h",
    "ui/contract -> model/canvas.h",
    "ui/contract -> texts/catalogue.h",
]

# Files that only tests build, under names a test file does not have.
TEST_HELPERS = {"spectrum/screenshot_match.h", "spectrum/screenshot_match.cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]+|Qt[A-Za-z]+/.*|q[a-z0-9_]+\.h)$")


def folder_of(path):
    """The rule folder a path (relative to the root) belongs to, the longest
    that holds it; None when none does."""
    parts = path.split("/")[:-1]
    for n in range(len(parts), 0, -1):
        candidate = "/".join(parts[:n])
        if candidate in RULES:
            return candidate
    return None


def is_test(path):
    name = os.path.basename(path)
    return (name.endswith("_test.cpp") or name.startswith("test_") or "/tests/" in path
            or path in TEST_HELPERS)


def allows(entry, folder, include):
    source, target = (s.strip() for s in entry.split("->"))
    if source != folder:
        return False
    return include.startswith(target) if target.endswith("/") else include == target


def may_for_now(folder, include):
    return any(allows(entry, folder, include) for entry in ALLOWED_FOR_NOW)


def describe(folder, test):
    what, may, test_may = RULES[folder]
    folders = [folder] + list(may) + (list(test_may) if test else [])
    text = f"{folder}/ ({what}) may include " + ", ".join(f + "/" for f in folders)
    if folder in STANDARD_ONLY:
        text += " and the standard library"
    elif folder not in QT_FOLDERS:
        text += " and no Qt header"
    if any(entry.split("->")[0].strip() == folder for entry in ALLOWED_FOR_NOW):
        text += ", and for now what ALLOWED_FOR_NOW lists for it"
    if test:
        text += " (in its tests)"
    return text


def breaks(path, angled, include):
    """Why `path` may not include `include`, or None."""
    folder = folder_of(path)
    test = is_test(path)
    what, may, test_may = RULES[folder]
    if angled:
        if folder in STANDARD_ONLY:
            if include in STANDARD_HEADERS:
                return None
            if test and (include.startswith("gtest/") or include.startswith("gmock/")):
                return None
            return describe(folder, test)
        if folder not in QT_FOLDERS and QT_HEADER.match(include):
            return describe(folder, test)
        return None
    if "/" not in include:
        return None  # beside the file (a generated moc file, say)
    target = folder_of(include)
    if target is None:
        return f"{include} lies in no folder of the layers (tools/check_layers.py, RULES)"
    if may is None or target == folder or target in may or (test and target in test_may):
        return None
    if may_for_now(folder, include):
        return None
    return describe(folder, test)


def is_source_folder(folder):
    """A top folder of sources: not hidden, not tools/, not a build tree."""
    name = os.path.basename(folder)
    return (os.path.isdir(folder) and not name.startswith(".") and name != "tools"
            and not os.path.exists(os.path.join(folder, "CMakeCache.txt"))
            and not os.path.isdir(os.path.join(folder, "CMakeFiles")))


def sources(root):
    """Every .h and .cpp under the top source folders."""
    for top in sorted(os.listdir(root)):
        if not is_source_folder(os.path.join(root, top)):
            continue
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def check(root):
    """The broken rules, and the ALLOWED_FOR_NOW entries no include needs."""
    faults = []
    needed = set()
    for path in sources(root):
        if folder_of(path) is None:
            faults.append(f"{path}: error: its folder has no layer: give it a rule in "
                          "tools/check_layers.py (RULES)")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                angled = match.group(1) == "<"
                include = match.group(2)
                why = breaks(path, angled, include)
                if (why is None and not angled and may_for_now(folder_of(path), include)
                        and breaks_without_allowances(path, include)):
                    needed.add(next(e for e in ALLOWED_FOR_NOW
                                    if allows(e, folder_of(path), include)))
                if why:
                    shown = f"<{include}>" if angled else f'"{include}"'
                    faults.append(f"{path}:{number}: error: #include {shown} breaks the "
                                  f"layers: {why} (tools/check_layers.py)")
    return faults, [e for e in ALLOWED_FOR_NOW if e not in needed]


def graph(root):
    edges = {}
    for path in sources(root):
        folder = folder_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for line in f:
                match = INCLUDE.match(line)
                if not match or match.group(1) == "<" or "/" not in match.group(2):
                    continue
                target = folder_of(match.group(2))
                if folder is None or target is None or target == folder:
                    continue
                kind = "tests" if is_test(path) else "code"
                if may_for_now(folder, match.group(2)) and breaks_without_allowances(
                        path, match.group(2)):
                    kind += " (for now)"
                edges.setdefault((folder, target), []).append(kind)
    for (folder, target), kinds in sorted(edges.items()):
        counts = ", ".join(f"{kinds.count(k)} {k}" for k in sorted(set(kinds)))
        print(f"{folder} -> {target}: {counts}")


def breaks_without_allowances(path, include):
    global ALLOWED_FOR_NOW
    kept, ALLOWED_FOR_NOW = ALLOWED_FOR_NOW, []
    try:
        return breaks(path, False, include) is not None
    finally:
        ALLOWED_FOR_NOW = kept


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--stamp")
    parser.add_argument("--graph", action="store_true")
    args = parser.parse_args()
    if args.graph:
        graph(args.root)
        return 0
    faults, stale = check(args.root)
    for fault in faults:
        print(fault, file=sys.stderr)
    # An edge the tree no longer has: its allowance can go.
    for entry in stale:
        print(f"tools/check_layers.py: note: no include needs '{entry}' any more: strike it")
    if faults:
        if args.stamp and os.path.exists(args.stamp):
            os.remove(args.stamp)
        return 1
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("the includes keep the layers\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
