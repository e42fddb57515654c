#!/usr/bin/python3
"""The layer check on small source trees: each fault named by file and include, clean trees pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"

WIDGET = "class Mover : public QListWidget {\n    Q_OBJECT\n};\n"
SCREEN = "class Page : public Mover {\n};\n"  # a widget through one of ours


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, "src", name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECK), "--root", root],
                              capture_output=True, text=True)
        return done.returncode, done.stderr


class LayerCheck(unittest.TestCase):
    def test_faults_name_the_file_and_the_include(self):
        cases = [
            # (files, the fault's file and include, a word of its reason)
            ({"shell/menu.cpp": '#include "groups/page.h"\n', "groups/page.h": ""},
             'src/shell/menu.cpp: #include "groups/page.h"', "layer above"),
            ({"store/table.cpp": '#include "platform/messages.h"\n'},
             'src/store/table.cpp: #include "platform/messages.h"', "layer above"),
            ({"participants/list.h": '#include "app/main_menu.h"\n'},
             'src/participants/list.h: #include "app/main_menu.h"', "layer above"),
            ({"groups/page.cpp": '#include "groupstage/standings.h"\n'},
             'src/groups/page.cpp: #include "groupstage/standings.h"', "later subsystem"),
            ({"federation/pick.cpp": '#include "groups/mover.h"\n', "groups/mover.h": WIDGET},
             'src/federation/pick.cpp: #include "groups/mover.h"', "widget"),
            ({"knockout/x.cpp": '#include "participants/page.h"\n',
              "participants/page.h": '#include "participants/mover.h"\n' + SCREEN,
              "participants/mover.h": WIDGET},
             'src/knockout/x.cpp: #include "participants/page.h"', "widget"),
            ({"shell/x.cpp": '  #  include "support/helper.h"\n'},
             'src/shell/x.cpp: #include "support/helper.h"', "no layer"),
            ({"knockout/eight/form.cpp": '#include "knockout/sixteen/settings_panel.h"\n'},
             'src/knockout/eight/form.cpp: #include "knockout/sixteen/settings_panel.h"',
             "sixteen window"),
            ({"knockout/top24a/board.h": '#include "knockout/top48/layouts/plaetze.h"\n'},
             'src/knockout/top24a/board.h: #include "knockout/top48/layouts/plaetze.h"',
             "top48 window"),
            # Inside knockout the folders stand engine <- output <- common <- windows.
            ({"knockout/engine/engine.cpp": '#include "knockout/top48/board.h"\n'},
             'src/knockout/engine/engine.cpp: #include "knockout/top48/board.h"', "above it"),
            ({"knockout/engine/slots.h": '#include "knockout/common/part.h"\n'},
             'src/knockout/engine/slots.h: #include "knockout/common/part.h"', "above it"),
            ({"knockout/engine/tree.cpp": '#include "knockout/output/sheet_code.h"\n'},
             'src/knockout/engine/tree.cpp: #include "knockout/output/sheet_code.h"', "above it"),
            ({"knockout/output/html.cpp": '#include "knockout/common/layouts/places.h"\n'},
             'src/knockout/output/html.cpp: #include "knockout/common/layouts/places.h"',
             "above it"),
            ({"knockout/output/sheets.cpp": '#include "knockout/sixteen/tables.h"\n'},
             'src/knockout/output/sheets.cpp: #include "knockout/sixteen/tables.h"', "above it"),
            ({"knockout/common/layouts/x.cpp": '#include "knockout/eight/board.h"\n'},
             'src/knockout/common/layouts/x.cpp: #include "knockout/eight/board.h"', "above it"),
            ({"knockout/misc/x.cpp": '#include "knockout/engine/engine.h"\n'},
             'src/knockout/misc/x.cpp', "no place"),
            ({"knockout/common/x.cpp": '#include "knockout/misc/y.h"\n'},
             'src/knockout/common/x.cpp: #include "knockout/misc/y.h"', "no place"),
        ]
        for files, fault, reason in cases:
            with self.subTest(fault=fault):
                rc, err = run(files)
                self.assertEqual(rc, 1, err)
                line = next((l for l in err.splitlines() if fault in l), None)
                self.assertIsNotNone(line, err)
                self.assertIn(reason, line)

    def test_downward_edges_and_earlier_subsystem_logic_pass(self):
        rc, err = run({
            "app/menu.cpp": '#include "groupstage/hpt.h"\n#include "groups/mover.h"\n',
            "groupstage/hpt.cpp": '#include "groups/raster.h"\n#include "shell/defs.h"\n',
            "groups/raster.h": '#include "participants/names.h"\n',
            "groups/mover.h": WIDGET,
            "shell/defs.cpp": '#include "graphic/graphic.h"\n#include "platform/m.h"\n',
            "platform/m.cpp": '#include "store/t.h"\n#include "m.moc"\n',
            # A window of knockout on the shared folders and on its own.
            "knockout/eight/form.cpp": '#include "knockout/common/panel.h"\n'
                                       '#include "knockout/engine/engine.h"\n'
                                       '#include "knockout/output/sheets.h"\n'
                                       '#include "knockout/eight/board.h"\n',
            "knockout/common/base.cpp": '#include "knockout/engine/engine.h"\n'
                                        '#include "knockout/output/sheets.h"\n'
                                        '#include "knockout/common/layouts/places.h"\n',
            "knockout/output/sheets.cpp": '#include "knockout/engine/engine.h"\n'
                                          '#include "knockout/output/sheet_code.h"\n',
            "knockout/engine/engine.cpp": '#include "knockout/engine/tree.h"\n',
        })
        self.assertEqual((rc, err), (0, ""))


if __name__ == "__main__":
    unittest.main()
