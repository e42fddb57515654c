#!/usr/bin/python3
"""Compares the files that the benchmarks of two builds write, byte for byte.

    bench/compare_outputs.py OLD_BUILD NEW_BUILD [BENCHMARK ...]

Runs each benchmark of both builds with --outputs=DIR (the files its timed runs write, written
once) and compares the two folders. The date of the last update in a table's head (bytes 1-3)
is the day of writing and is left out. Exit status 1 when a file differs or is missing.
"""

import filecmp
import os
import subprocess
import sys
import tempfile

BENCHMARKS = ["participant_import_bench", "upload_bench", "top_bench"]


def files(root):
    out = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            out[os.path.relpath(path, root)] = path
    return out


def content(path):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    if path.lower().endswith(".dbf") and len(data) >= 4:
        data[1:4] = b"\0\0\0"
    return bytes(data)


def compare(old, new):
    a, b = files(old), files(new)
    faults = []
    for name in sorted(set(a) | set(b)):
        if name not in a or name not in b:
            faults.append("%s: only in the %s build" % (name, "new" if name in b else "old"))
        elif not filecmp.cmp(a[name], b[name], shallow=False) and content(a[name]) != content(
            b[name]
        ):
            faults.append("%s: differs" % name)
    return len(a), faults


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    builds, benchmarks = argv[1:3], argv[3:] or BENCHMARKS
    status = 0
    with tempfile.TemporaryDirectory() as tmp:
        for bench in benchmarks:
            dirs = []
            for i, build in enumerate(builds):
                out = os.path.join(tmp, str(i), bench)
                subprocess.run([os.path.join(build, bench), "--outputs=" + out], check=True)
                dirs.append(out)
            count, faults = compare(*dirs)
            print("%s: %d files, %s" % (bench, count, "the same" if not faults else "DIFFERENT"))
            for fault in faults:
                print("  " + fault)
            status = status or (1 if faults or count == 0 else 0)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
