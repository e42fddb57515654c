"""Prints the parts of a workbook that say what it shows (the sheets, the shared strings, the
styles, the workbook with its defined names), each under a line with its name, in name order.
The document properties are left out: they carry the time of writing."""

import sys
import zipfile


def main(path):
    with zipfile.ZipFile(path) as z:
        for name in sorted(z.namelist()):
            if name.startswith("docProps/"):
                continue
            sys.stdout.write("== %s\n" % name)
            sys.stdout.write(z.read(name).decode("utf-8"))
            sys.stdout.write("\n")


if __name__ == "__main__":
    main(sys.argv[1])
