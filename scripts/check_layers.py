#!/usr/bin/python3
"""Fails when an #include in src/ points up the layers of the program.

    store <- platform <- shell <- subsystems <- app

The subsystems (participants, groups, groupstage, federation, followup, knockout, bridge,
upload) may use the logic of a subsystem before them in that order, never one after them, and
never another subsystem's widget (a class derived from a Qt widget): screens of several
subsystems meet only in app. Within knockout the folders stand in layers of their own,

    engine <- output <- common <- windows (top48, top24a, top24b, sixteen, eight)

and no window folder includes another window folder: what two windows share lives in common,
output or engine.

    scripts/check_layers.py [--root DIR] [--list]

--list prints every include from one subsystem into another that the check lets through.
"""

import argparse
import pathlib
import re
import sys

LAYERS = {
    "store": 0,
    "platform": 1,
    "shell": 2,
    "graphic": 2,  # compiled into the shell library
    "participants": 3,
    "groups": 3,
    "groupstage": 3,
    "federation": 3,
    "followup": 3,
    "knockout": 3,
    "bridge": 3,
    "upload": 3,
    "app": 4,
}
SUBSYSTEMS = ["participants", "groups", "groupstage", "federation", "followup", "knockout",
              "bridge", "upload"]

# (including file, included header): a subsystem's screen that still uses another subsystem's
# widget. Nothing may join this list.
# Widget edges between subsystems that are allowed for now (none: the shared widgets live in
# platform).
KNOWN_WIDGET_EDGES = set()

# The folders of src/knockout that each hold one system's window; the others (common, engine,
# output) serve them all.
KNOCKOUT_WINDOWS = ["top48", "top24a", "top24b", "sixteen", "eight"]
# The layers inside src/knockout: the engine knows no output, the outputs no widget of the frame,
# the frame no window.
KNOCKOUT_LAYERS = {"engine": 0, "output": 1, "common": 2, **{w: 3 for w in KNOCKOUT_WINDOWS}}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;()]+)\{")
QT_WIDGET = re.compile(
    r"^Q\w*(Widget|Dialog|Window|Frame|Label|Button|Box|Edit|View|Area|Bar|Menu|Browser|"
    r"Slider|Splitter|Wizard)$")


def base_names(bases):
    for part in bases.split(","):
        words = [w for w in part.split() if w not in ("public", "protected", "private", "virtual")]
        if words:
            yield re.sub(r"<.*", "", words[-1]).split("::")[-1]


def widget_headers(src):
    """Headers of src that declare a widget class, directly or through another one of ours."""
    declared = {}  # header -> [(class, bases)]
    for header in src.rglob("*.h"):
        text = header.read_text(encoding="utf-8", errors="replace")
        declared[header.relative_to(src).as_posix()] = [
            (name, list(base_names(bases))) for name, bases in CLASS.findall(text)]
    widgets = set()
    changed = True
    while changed:
        changed = False
        for classes in declared.values():
            for name, bases in classes:
                if name not in widgets and any(QT_WIDGET.match(b) or b in widgets for b in bases):
                    widgets.add(name)
                    changed = True
    return {h for h, classes in declared.items() if any(n in widgets for n, _ in classes)}


def knockout_folder(path):
    """The folder of src/knockout that a path (relative to src) lies in; None directly in it."""
    parts = path.split("/")
    return parts[1] if len(parts) >= 3 else None


def knockout_faults(rel, include, where):
    """An include inside src/knockout that points up its layers or into another window."""
    own, other = knockout_folder(rel), knockout_folder(include)
    if own is None or other is None or other == own or own not in KNOCKOUT_LAYERS:
        return []
    if other not in KNOCKOUT_LAYERS:
        return [f"{where}: knockout/{other} has no place in the knock-out layers"]
    if own in KNOCKOUT_WINDOWS and other in KNOCKOUT_WINDOWS:
        return [f"{where}: the {own} window may not use the {other} window's folder; what both "
                "need goes to knockout/common"]
    if KNOCKOUT_LAYERS[other] > KNOCKOUT_LAYERS[own]:
        return [f"{where}: knockout/{own} may not use knockout/{other}, which stands above it "
                "(engine <- output <- common <- windows)"]
    return []


def check(root):
    src = root / "src"
    widgets = widget_headers(src)
    faults, crossings = [], []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(src).as_posix()
        here = rel.split("/")[0]
        if here not in LAYERS:
            faults.append(f"{rel}: the folder src/{here} has no place in the layers")
            continue
        sub = knockout_folder(rel) if here == "knockout" else None
        if sub is not None and sub not in KNOCKOUT_LAYERS:
            faults.append(f"src/{rel}: the folder src/knockout/{sub} has no place in the "
                          "knock-out layers")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for include in INCLUDE.findall(text):
            if "/" not in include:
                continue  # beside the file, or a generated moc file
            there = include.split("/")[0]
            where = f'src/{rel}: #include "{include}"'
            if there == here:
                if here == "knockout":
                    faults += knockout_faults(rel, include, where)
                continue
            if there not in LAYERS:
                faults.append(f"{where}: src/{there} is no layer of the program")
            elif LAYERS[there] > LAYERS[here]:
                faults.append(f"{where}: {here} may not use the layer above it ({there})")
            elif LAYERS[here] == LAYERS[there] == LAYERS["participants"]:
                if SUBSYSTEMS.index(there) > SUBSYSTEMS.index(here):
                    faults.append(f"{where}: {here} may not use {there}, a later subsystem; "
                                  "what both need goes below them, what joins them into app")
                elif include in widgets and (rel, include) not in KNOWN_WIDGET_EDGES:
                    faults.append(f"{where}: a widget of {there}; screens of two subsystems "
                                  "meet in app, shared widgets live in platform")
                else:
                    crossings.append(f"{here} -> {there}: src/{rel} includes {include}")
    return faults, crossings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    faults, crossings = check(args.root)
    if args.list:
        print("\n".join(crossings))
    for fault in faults:
        print(f"layer check: {fault}", file=sys.stderr)
    if faults:
        print(f"layer check: {len(faults)} include(s) against the layers "
              "(see docs/architecture.md)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
