#!/usr/bin/python3
"""The program's main road on a real X display, driven with real input events.

Starts an X server of its own (Xvfb, 1280x1024), starts the program in a fresh working folder
and walks as an operator would: a second start on the same folder is refused, participants are
entered, their group gets its game table, the group-stage screen loads the group, a score is
typed, the group is evaluated, its list previewed, every screen the menu reaches is visited (the
bridge to the knock-out program builds a draw file from the group), and the program is left;
then a start on a participant table emptied by a power cut is repaired through the restore.
Mouse clicks and keys go through the X server (xdotool), so a window held by a modal one, a control beyond the
screen edge or a window larger than the screen fails the test where a direct widget call would
pass. What the program wrote is checked in its tables. Screenshots of a failed run are kept in
the output folder.

Usage: smoke_test.py --program build/Morvane --out build/gui-smoke
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdriver import DriveError, Screen, walk_steps  # noqa: E402
import tournament_day  # noqa: E402

SCREEN = (1280, 1024)
PARTICIPANTS = [
    ("Abel, Anton", "TTC Nord"),
    ("Becker, Ben", "SV Süd"),
    ("Öztürk, Can", "TTC Nord"),
    ("Dorn, David", "TuS West"),
]
GROUP = "J15"
# A name with a letter that Windows-1252, and so the tables, cannot hold; its letter lies on a
# spare key of the map.
UNSTORABLE_NAME = "Zdeněk Novák"
SPARE_LETTERS = [("I247", "ecaron, Ecaron"), ("I248", "aacute, Aacute")]


def start_x(out):
    for tool in ("Xvfb", "xdotool", "import", "setxkbmap", "xkbcomp", "xprop", "xwininfo"):
        if not shutil.which(tool):
            raise SystemExit("%s is missing: run scripts/install-deps.sh" % tool)
    read_end, write_end = os.pipe()
    log = open(os.path.join(out, "xvfb.log"), "w")
    # Without -noreset the server starts afresh when its last client leaves, and so drops the
    # keyboard map that setxkbmap set up a moment before.
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
         "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stdout=log, stderr=log)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start (see %s/xvfb.log)" % out)
        number += chunk
    os.close(read_end)
    display = ":" + number.decode().strip()
    # A German keyboard: every letter the walk types lies on a key of its own (xdriver.KeyMap).
    env = dict(os.environ, DISPLAY=display)
    subprocess.run(["setxkbmap", "-layout", "de"], env=env, stdout=log, stderr=log, check=True)
    query = subprocess.run(["setxkbmap", "-query"], env=env, capture_output=True, text=True).stdout
    if not re.search(r"^layout:\s+de$", query, re.M):
        raise SystemExit("the X server did not keep the German keyboard map:\n" + query)
    add_spare_letters(env, log)
    return server, display


def add_spare_letters(env, log):
    """Puts letters that no German key holds on spare keys of the map, so that the walk types
    them as a keyboard does (xdriver.KeyMap types only what the map holds)."""
    keymap = subprocess.run(["xkbcomp", "-xkb", env["DISPLAY"], "-"], env=env, check=True,
                            capture_output=True, text=True).stdout
    symbols = keymap.index("xkb_symbols")
    end = keymap.index("\n};", symbols)
    keys = "".join("\n    key <%s> { [ %s ] };" % (code, sym) for code, sym in SPARE_LETTERS)
    subprocess.run(["xkbcomp", "-w", "0", "-", env["DISPLAY"]], env=env, check=True,
                   input=keymap[:end] + keys + keymap[end:], text=True, stdout=log, stderr=log)


def start_program(program, display, work, drives, probe, log_name, out):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", RUV_GUI_PROBE=probe,
               RUV_LAUFWERKE=drives, LANG="de_DE.UTF-8")
    env.pop("QT_QPA_PLATFORMTHEME", None)
    log = open(os.path.join(out, log_name), "w")
    return subprocess.Popen([program, work], cwd=work, env=env, stdout=log, stderr=log)


def dbf_rows(path):
    from dbfread import DBF
    return list(DBF(path, encoding="cp1252", char_decode_errors="strict"))


def find_file(folder, name):
    matches = [f for f in os.listdir(folder) if f.lower() == name.lower()]
    if len(matches) != 1:
        raise AssertionError("%s: expected one %s, found %s" % (folder, name, matches))
    return os.path.join(folder, matches[0])


def grid_rows(s, window, grid):
    c = s.control(window, grid, enabled=False)
    return c.get("items", []), c.get("grid", {})


def second_start_is_refused(args, display, work, drives, out):
    probe = os.path.join(out, "probe2.json")
    second = start_program(args.program, display, work, drives, probe, "second.log", out)
    s2 = Screen(display, probe, out, SCREEN)
    box = s2.window("Meldung", timeout=20)
    if not box["text"].startswith("Das Programm läuft schon mit diesem Turnier-Ordner"):
        raise AssertionError("the second start says: %r" % box["text"])
    s2.click("Meldung", "OK")
    if second.wait(timeout=20) != 1:
        raise AssertionError("the refused second start ended with %s" % second.returncode)


def enter_participants(s):
    s.click("Form_Start", "Command1")
    s.window("inp_tln_ruv")
    for name, club in PARTICIPANTS:
        for field, text in (("in_Gruppe", GROUP), ("in_name", name), ("in_verein", club),
                            ("in_altersklasse", "Jungen15")):
            s.fill("inp_tln_ruv", field, text)
        s.click("inp_tln_ruv", "Cmd_ok")
    s.wait("the participants in the list",
           lambda st: len(grid_rows(s, "inp_tln_ruv", "in_Grid1")[0]) == len(PARTICIPANTS))
    s.shot("participants")
    # A letter the tables cannot hold is refused with its reason, and the program goes on;
    # check_tables finds no such participant stored.
    s.fill("inp_tln_ruv", "in_name", UNSTORABLE_NAME)
    s.click("inp_tln_ruv", "Cmd_ok")
    box = s.window("Meldung")
    if not box["text"].startswith("Das Zeichen „ě“ kann nicht gespeichert werden"):
        raise AssertionError("storing %r says: %r" % (UNSTORABLE_NAME, box["text"]))
    answer(s, box, "OK")
    s.window("inp_tln_ruv")
    s.click("inp_tln_ruv", "Cmd_Zurueck")
    s.gone("inp_tln_ruv")


def build_game_table(s, work):
    s.click("Form_Start", "Cmd_Gruppen_erstellen")
    s.window("tab_erstellen")
    s.click("tab_erstellen", "Cmd_Gr_erstellen")
    s.double_click_item("tab_erstellen", "List1", GROUP)
    s.click("tab_erstellen", "Cmd_ok")
    # The builder reports what it did; every message it shows is answered with OK.
    end = time.time() + 20
    while not any(f.lower() == GROUP.lower() + ".dbf" for f in os.listdir(work)):
        answer_messages(s)
        if time.time() > end:
            raise DriveError("no game table was built")
        time.sleep(0.2)
    answer_messages(s)
    s.click("tab_erstellen", "CmdEndGroup")
    s.click("tab_erstellen", "Cmd_Beenden")
    s.gone("tab_erstellen")


def answer(s, box, button):
    """Answers a message box and waits until it is gone: the probe may show it a moment
    longer, and the next box must not be taken for it."""
    s.click("Meldung", button)
    s.gone_window(box["xid"], "the message %r" % box["text"][:40])


def answer_messages(s):
    for w in s.windows():
        if w["name"] == "Meldung":
            answer(s, w, "OK")


def load_into_grid(s, group_list, grid, rows, what):
    """Double-clicks the group in the list and waits for its rows, every column in view."""
    s.double_click_item("FORM_RUV_HPT", group_list, GROUP)
    s.wait(what, lambda st: len(grid_rows(s, "FORM_RUV_HPT", grid)[0]) == rows)
    hidden = [c["text"] for c in grid_rows(s, "FORM_RUV_HPT", grid)[1]["columns"] if not c["shown"]]
    if hidden:
        raise AssertionError("%s: the grid hides its columns %s" % (what, hidden))


def enter_a_score(s):
    s.click("Form_Start", "Cmd_Hpt")
    s.window("FORM_RUV_HPT")
    load_into_grid(s, "List1", "Grid1", 6, "the game list of the group")
    s.shot("game_list")
    s.type("31")
    s.key("Return")
    s.wait("the score in the first game",
           lambda st: grid_rows(s, "FORM_RUV_HPT", "Grid1")[0][0]["text"].split("|")[5] == "3:1")


def offers_no_maximise(s, w):
    """Under a window manager, a window of one size is offered no maximise."""
    if not s.manager:
        return

    def actions(st):
        out = subprocess.run(["xprop", "-id", w["xid"], "_NET_WM_ALLOWED_ACTIONS"],
                             env=s.env, capture_output=True, text=True).stdout
        return out if "=" in out else None
    allowed = s.wait("the actions the window manager allows %s" % w["name"], actions)
    if "MAXIMIZE" in allowed:
        raise AssertionError("%s can be maximised: %s" % (w["name"], allowed.strip()))


def certificate_help(s):
    """The evaluation page's mail-merge help: one size, so no maximise on offer; "Info Ende"
    hands back to the group-stage screen."""
    s.click("FORM_RUV_HPT", "Cmd_Info_Urkunde")
    help_window = s.window("Info_Urkunden_Serienbrief")
    offers_no_maximise(s, help_window)
    s.shot("Info_Urkunden_Serienbrief")
    s.click("Info_Urkunden_Serienbrief", "Cmd_Info_Ende2")
    s.gone_window(help_window["xid"], "the mail-merge help")
    s.in_front("FORM_RUV_HPT", "the mail-merge help")


def evaluate_and_preview(s):
    s.click("FORM_RUV_HPT", "Cmd_Auswertung")
    load_into_grid(s, "List2", "Grid2", 4, "the standings")
    s.shot("standings")
    certificate_help(s)
    s.click("FORM_RUV_HPT", "Drucken")
    preview = s.window("PreviewForm")
    pages = s.control("PreviewForm", "Seiten", enabled=False)
    page_width = pages["rect"][2]
    if page_width < preview["rect"][2] * 0.6:
        s.shot("thumbnail")
        raise AssertionError("the preview shows its page %d px wide in a %d px window"
                             % (page_width, preview["rect"][2]))
    s.shot("preview")
    s.click("PreviewForm", "Cmd_Schliessen")
    s.gone("PreviewForm")
    s.click("FORM_RUV_HPT", "Cmd_ende")
    s.gone("FORM_RUV_HPT")


def answer_all_messages(s, timeout=1.0):
    """Answers every message box that comes up within the time with OK (or its last button)."""
    end = time.time() + timeout
    while time.time() < end:
        boxes = [w for w in s.windows() if w["name"] == "Meldung"]
        if not boxes:
            time.sleep(0.1)
            continue
        names = [c["name"] for c in boxes[0]["controls"] if "Button" in c["class"]]
        answer(s, boxes[0], "OK" if "OK" in names else names[-1])
        end = time.time() + timeout


def visit(s, opener, button, window, leave, label=None):
    """Opens a window with a click, checks that it takes input, and leaves it again."""
    s.click(opener, button)
    w = s.window(window)
    if w["blocked"]:
        s.shot("blocked")
        raise DriveError("%s, opened from %s, is held by a modal window" % (window, opener))
    answer_all_messages(s, 0.3)
    s.shot(label or window)
    if callable(leave):
        leave()
    else:
        s.click(window, leave)
    s.gone(window)


def back_to_further_page(s):
    import re
    w = s.window("FORM_RUV_HPT")
    for c in w["controls"]:
        if "Button" in c["class"] and re.match(r"&?(Beenden und|Zur)", c.get("text") or ""):
            s.click("FORM_RUV_HPT", c["name"])
            return
    raise DriveError("the page has no way back")


KNOCKOUT_BUTTONS = (("Cmd_Top24_a_KO", "FORM_TOP24A"), ("Cmd_Hpt8_Tro8", "FORM_8HAUPT_8TROST"),
                    ("Cmd_Haupt_Trost", "FORM_HAUPT_TROST"), ("Cmd_Top24_b_KO", "FORM_TOP24"),
                    ("Cmd_Top48", "FORM_TOP48"))
# The TOP page buttons, whether their page is fed by two preliminary groups, and the name its
# first new group gets proposed for "Jungen U15".
# The guide's picture of each TOP page.
TOP_PAGE_PICTURES = {"Cmd_T16_484": "top16_4_8_4", "Cmd_T24": "top24_seite",
                     "Cmd_T16s": "top16_spezial", "Cmd_T16n": "top16_8_8",
                     "Cmd_T24_gesamt": "top24_gesamt", "Cmd_T12_66": "top12_6_6"}
TOP_PAGE_BUTTONS = (("Cmd_T16_484", True, "J15C"), ("Cmd_T24", False, "J15E"),
                    ("Cmd_T16s", False, "J15E"), ("Cmd_T16n", True, "J15C"),
                    ("Cmd_T24_gesamt", False, "J15E"), ("Cmd_T12_66", True, "J15C"))


def schedule_tour(form):
    """The schedule of a TOP window: "Zeitplan" shows its panel in place of the command bar; the
    automatic panel plans every match (building the draw), then a table and a time typed into
    round 1 are stored by "Speichern"."""
    def tour(s):
        s.click(form, "Cmd_Zeitplan")
        s.control(form, "Cont_Zeitplan", enabled=False)
        s.click(form, "Cmd_Automatik")
        s.click(form, "TStart")
        s.type("0900")
        s.click(form, "Spieldauer")
        s.type("20")
        s.shot(form + "_ZpAutom")
        s.click(form, "Cmd_Zeitplan")  # "Zeitplan eintragen": the command bar is hidden
        answer_all_messages(s)
        s.click(form, "Cmd_Runde1")
        s.click(form, "T1x1")
        s.type("05")
        s.click(form, "Z1x1")
        s.type("0930")
        s.shot(form + "_Zeitplan")
        s.click(form, "Cmd_Save")
        answer_all_messages(s)
        s.click(form, "Cmd_Beenden")  # "Zurück zum Hauptmenü"
        s.control(form, "Cmd_Hpt_Group", enabled=False)
        s.click(form, "Cmd_Beenden")  # the command bar's "BEENDEN"
    return tour


def top24a_window(s):
    """The Top24 variant A window: the women's draws by their picture and back, the group panel
    shown and hidden, the info panel shown and hidden; then its schedule."""
    s.click("Form_Top24a", "Shape_fem")
    s.shot("Form_Top24a_weiblich")
    s.click("Form_Top24a", "Shape_man")
    s.click("Form_Top24a", "Cmd_Gruppen")
    s.control("Form_Top24a", "Cont1_m", enabled=False)
    s.shot("Form_Top24a_Gruppen")
    s.click("Form_Top24a", "Command1")  # "Aus- blenden"
    s.click("Form_Top24a", "Cmd_Info")
    s.click("Form_Top24a", "Cmd_Info_Aus")


def top24b_tour(s):
    """The Top24 B window: its info panel, the women's draw, the seeding panel with the first
    group offered picked for letter A (which builds the draw), the places list's popup,
    dismissed, the umpire sheets (none ready yet, which it tells), then its schedule."""
    s.click("Form_Top24", "Cmd_Info")
    s.click("Form_Top24", "Cmd_Info_Aus")
    s.click("Form_Top24", "Option2")
    s.click("Form_Top24", "Cmd_Gruppen")
    s.click("Form_Top24", "Combo1")
    s.key("Down")
    s.key("Return")
    answer_all_messages(s)
    s.shot("Form_Top24_gruppen")
    s.click("Form_Top24", "Command1")
    offers_no_maximise(s, s.window("Form_Top24"))
    # The upper second-round slot of places 5-8 opens its menu as the other slots do.
    slot = s.control("Form_Top24", "P26", enabled=False)
    s.click_at(*s.point_of("Form_Top24", slot), button=3, window="Form_Top24")
    menu = s.window("Menu_Feld")
    s.key("Escape")
    s.gone_window(menu["xid"], "the slot menu of P26")
    s.click("Form_Top24", "Cmd_Plaetze")
    s.window("Menu_Auswahl")
    s.shot("Form_Top24_plaetze")
    s.key("Escape")
    s.gone("Menu_Auswahl")
    s.click("Form_Top24", "Cmd_Schiri_Zettel")
    answer_all_messages(s)
    schedule_tour("Form_Top24")(s)


# What a window's visit does before it is left; by default it is left at once.
def haupt_trost_tour(s):
    """The sixteen-player window: its two halves, the help and the settings panel, the group
    menu bar; the scanner switched on (its box shows) and off; the schedule and the sheets, which
    without a discipline only tell so; then "BEENDEN"."""
    for control in ("Shape_fem", "Shape_man", "Cmd_Info", "Cmd_Info_Aus", "Cmd_Config", "Cmd_OK",
                    "Cmd_Gruppen", "Cmd_Ausblenden"):
        s.click("Form_Haupt_Trost", control)
    s.shot("Form_Haupt_Trost_Tour")
    s.click("Form_Haupt_Trost", "Cmd_BarCode")
    s.control("Form_Haupt_Trost", "Txt_BarCode", enabled=False)
    s.click("Form_Haupt_Trost", "Cmd_BarCode")
    for control in ("Cmd_Zeitplan", "Cmd_Schiri_Zettel"):
        s.click("Form_Haupt_Trost", control)
        answer_all_messages(s)
    s.click("Form_Haupt_Trost", "Cmd_Beenden")


def acht_haupt_trost_tour(s):
    """The eight-player window: the help, the step list and the settings panel, the group menu;
    the scanner switched on (its box shows) and off; the sheets, the places, the printed draws,
    the HTML page, the spreadsheet and the certificates, which without a discipline only tell
    so; then "BEENDEN"."""
    form = "Form_8Haupt_8Trost"
    for control in ("Cmd_Info", "Cmd_Info_Aus", "Command1", "Cmd_Info1_Ausblenden", "Cmd_Config",
                    "Cmd_OK", "Cmd_Gruppen", "Cmd_Ausblenden"):
        s.click(form, control)
    s.shot(form + "_Tour")
    s.click(form, "Cmd_BarCode")
    s.control(form, "Txt_BarCode", enabled=False)
    s.click(form, "Cmd_BarCode")
    for control in ("Cmd_Schiri_Zettel", "Cmd_Plaetze", "Cmd_Drucken", "Cmd_Htlm", "Cmd_Excel",
                    "Cmd_Urkunden"):
        s.click(form, control)
        answer_all_messages(s)
    s.click(form, "Cmd_Beenden")


def top24a_tour(s):
    top24a_window(s)
    schedule_tour("Form_Top24a")(s)


KNOCKOUT_TOURS = {"Form_Top48": schedule_tour("Form_Top48"), "Form_Top24a": top24a_tour,
                  "Form_Haupt_Trost": haupt_trost_tour, "Form_Top24": top24b_tour,
                  "Form_8Haupt_8Trost": acht_haupt_trost_tour}


def ctrl_alt_right_click(s, window, name):
    c = s.control(window, name, enabled=False)
    x, y, w, h = c["rect"]
    s.move_to(x + w // 2, y + h // 2)
    s.xdotool("keydown", "ctrl", "keydown", "alt")
    s.xdotool("click", "3")
    s.xdotool("keyup", "alt", "keyup", "ctrl")


def knockout_window_or_notice(s, button, form):
    """The knock-out window the button opens, left again with its own button; a window this
    version has not got yet is told instead."""
    def found(st):
        for w in st["windows"]:
            if w["name"].upper() == form or (w["name"] == "Meldung"
                                             and "noch nicht verfügbar" in w["text"]):
                return w
        return None
    w = s.wait("%s to open its window or say it has none" % button, found)
    if w["name"] == "Meldung":
        s.click("Meldung", "OK")
        s.gone("Meldung")
        return
    if w["blocked"]:
        s.shot("blocked")
        raise DriveError("%s, opened by %s, is held by a modal window" % (w["name"], button))
    answer_all_messages(s, 0.3)
    s.shot(w["name"])
    if w["name"] in KNOCKOUT_TOURS:
        KNOCKOUT_TOURS[w["name"]](s)
    else:
        s.click(w["name"], "Cmd_Beenden")
    answer_all_messages(s, 0.3)
    s.gone(w["name"])


def special_systems(s):
    """The selector: its hidden picture, and each knock-out button: it opens its window, or says
    that this version has not got it yet."""
    s.control("erg_uebern", "Cmd_Top48")
    ctrl_alt_right_click(s, "erg_uebern", "Label1")
    s.control("erg_uebern", "Image1", enabled=False)
    s.shot("erg_uebern_auswahl")
    for button, form in KNOCKOUT_BUTTONS:
        s.click("erg_uebern", button)
        knockout_window_or_notice(s, button, form)
    s.click("erg_uebern", "Cmd_Beenden")


def top_page(s, button, two_groups, first_name):
    """A TOP page brought to the front by its selector button, with men chosen; on the pages
    fed by two groups the click areas over the picture choose the sex. A class chosen there
    proposes the names of its groups."""
    s.click("erg_uebern", button)
    s.control("erg_uebern", "Lbl_Top_xy", enabled=False)
    s.control("erg_uebern", "Cmd_Save_T16s")
    if two_groups:
        s.click("erg_uebern", "Shape_fem")
        s.wait("the female classes",
               lambda st: s.control("erg_uebern", "Option5").get("text") == "Mädchen U15")
        s.click("erg_uebern", "Shape_man")
        s.wait("the male classes",
               lambda st: s.control("erg_uebern", "Option5").get("text") == "Jungen U15")
    # An option takes clicks on its circle and caption, not on the room beside them.
    x, y, w, h = s.control("erg_uebern", "Option5")["rect"]
    s.click_at(x + 8, y + h // 2)
    answer_all_messages(s, 0.3)
    s.wait("the proposed names", lambda st: any(
        c["name"] == "Text1" and c.get("text") == first_name
        for w in st["windows"] if w["name"] == "erg_uebern" for c in w["controls"]))
    s.shot("erg_uebern_" + button)
    s.document("turniertag_09_" + TOP_PAGE_PICTURES[button])
    s.click("erg_uebern", "Cmd_Beenden")


def tour_every_screen(s):
    """Every screen and dialog the menu reaches, opened and left with real input events."""
    visit(s, "Form_Start", "Backup", "backup_ruv", "Cmd_Beenden")

    def reset_screen():
        visit(s, "clear_daten", "Cmd_Info_Click_tt", "Form_Info", "Cmd_Beenden")
        s.click("clear_daten", "Command1")
    visit(s, "Form_Start", "Command7", "clear_daten", reset_screen)

    def participant_screen():
        visit(s, "inp_tln_ruv", "Command3", "gr_e_druck", "Cmd_Beenden")
        visit(s, "inp_tln_ruv", "Cmd_Fld_Excel", "Fld_List_1Excel", "Cmd_Beenden")
        visit(s, "inp_tln_ruv", "Img_Ak_Rename", "Ak_Rename", "Cmd_Beenden")
        s.click("inp_tln_ruv", "Cmd_Zurueck")
    visit(s, "Form_Start", "Command1", "inp_tln_ruv", participant_screen)

    def group_formation():
        for hub_button, page, leave in (("Cmd_Zuordnen", "Page1", "Cmd_Ende"),
                                        ("Cmd_Gr_erstellen", "Page2", "CmdEndGroup"),
                                        ("Cmd_Ausdrucke", "Page3", "Command1"),
                                        ("Cmd_Excel", "Page6", "Cmd_Beenden")):
            s.click("tab_erstellen", hub_button)
            s.control("tab_erstellen", page, enabled=False)
            s.shot("tab_erstellen_" + page)
            if page == "Page1":
                s.click("tab_erstellen", "Cmd_Multi")
                side = s.window("Gruppen_Extern")
                if side["blocked"]:
                    raise DriveError("the group overview side window takes no input")
                s.shot("Gruppen_Extern")
            if page == "Page2":
                visit(s, "tab_erstellen", "Cmd_Runde_neu", "runde_neu",
                      lambda: s.key("Escape"))
            s.click("tab_erstellen", leave)
            s.control("tab_erstellen", "Page5", enabled=False)
        s.click("tab_erstellen", "Cmd_Beenden")
    visit(s, "Form_Start", "Cmd_Gruppen_erstellen", "tab_erstellen", group_formation)

    def group_stage():
        visit(s, "FORM_RUV_HPT", "Cmd_Info_Maus", "FORM_INFO_ERG_EINGABE", "Cmd_Beenden")
        load_into_grid(s, "List1", "Grid1", 6, "the game list")
        rows, _ = grid_rows(s, "FORM_RUV_HPT", "Grid1")
        x, y, w, h = rows[1]["rect"]
        grid = s.control("FORM_RUV_HPT", "Grid1")
        gx, gy, gw, gh = grid["rect"]
        # The E column is the last one: a click there opens the exact game-score entry.
        s.click_at(gx + gw - 12, y + h // 2)
        exact = s.window("Form_Ergebniseingabe")
        if exact["blocked"]:
            raise DriveError("the exact game-score entry takes no input")
        s.shot("Form_Ergebniseingabe")
        s.key("Escape")
        answer_all_messages(s)
        s.gone("Form_Ergebniseingabe")
        s.click("FORM_RUV_HPT", "Cmd_Sonstiges")
        for button in ("Cmd_fehlende", "Cmd_Name_aendern", "Cmd_Turnierdauer", "Cmd_Html",
                       "Command1", "Cmd_Click_tt"):
            s.click("FORM_RUV_HPT", button)
            answer_all_messages(s)
            s.shot("FORM_RUV_HPT_" + button)
            if button == "Cmd_Click_tt":
                # Nothing chosen yet: the upload writer refuses before it asks for the file.
                s.click("FORM_RUV_HPT", "Cmd_XML_erstellen")
                answer_all_messages(s)
            back_to_further_page(s)
            answer_all_messages(s)
            s.control("FORM_RUV_HPT", "Cmd_fehlende")
        s.click("FORM_RUV_HPT", "Cmd_ende")
    visit(s, "Form_Start", "Cmd_Hpt_BarCode", "FORM_RUV_HPT", group_stage, "FORM_RUV_HPT_barcode")

    def follow_up_window():
        # A click on the preliminary group evaluates it and lists its standings; a double click
        # nominates the winner for the new group.
        s.click_item("erg_uebern", "List1", GROUP)
        answer_all_messages(s)
        s.wait("the standings of the group",
               lambda st: len(grid_rows(s, "erg_uebern", "List3")[0]) == len(PARTICIPANTS))
        s.double_click_item("erg_uebern", "List3", "1|")
        s.wait("the nominee", lambda st: len(grid_rows(s, "erg_uebern", "List4")[0]) == 1)
        s.click("erg_uebern", "Cmd_Info2")
        s.control("erg_uebern", "Container_Info2")
        s.shot("erg_uebern_info")
        s.click("erg_uebern", "Cmd_Info_Schliessen")
        # Step 3 goes to the carry-over page; a double click there shows the group's games.
        s.click("erg_uebern", "Cmd_uebern")
        s.control("erg_uebern", "List_w1")
        s.double_click_item("erg_uebern", "List_w1", GROUP)
        answer_all_messages(s)
        s.wait("the games of the group",
               lambda st: len(grid_rows(s, "erg_uebern", "Grid1")[0]) > 0)
        s.shot("erg_uebern_page2")
        s.click("erg_uebern", "Cmd_Abbr")
        s.control("erg_uebern", "Cmd_uebern")
        s.click("erg_uebern", "Cmd_Abbr")
    visit(s, "Form_Start", "Command6", "erg_uebern", follow_up_window)
    visit(s, "Form_Start", "Cmd_Spezial", "erg_uebern", lambda: special_systems(s),
          "erg_uebern_spezial")
    # The selector brings one TOP page to the front per opening of the window.
    for button, two_groups, first_name in TOP_PAGE_BUTTONS:
        visit(s, "Form_Start", "Cmd_Spezial", "erg_uebern",
              lambda: top_page(s, button, two_groups, first_name),
              "erg_uebern_" + button + "_selector")

    # The raw table editor: Ctrl+Alt and a right click on the table picture.
    picture = s.control("Form_Start", "sevi1")
    x, y, w, h = picture["rect"]
    s.move_to(x + w // 2, y + h // 2)
    s.xdotool("keydown", "ctrl", "keydown", "alt")
    s.xdotool("click", "3")
    s.xdotool("keyup", "alt", "keyup", "ctrl")
    editor = s.window("korr_hand")
    if editor["blocked"]:
        raise DriveError("the raw table editor takes no input")
    s.shot("korr_hand")
    s.key("Escape")
    s.gone("korr_hand")


def knock_out_program_data(display_dir):
    """The copies the separate knock-out program leaves in the display folder when it starts:
    its participants and its disciplines, with invented people."""
    import dbf
    players = dbf.Table(os.path.join(display_dir, "_ext_ko_teiln.dbf"),
                        "LFD_NR N(3,0); NAME C(30); VORNAME C(25); VEREIN C(30); VERBAND C(5); "
                        "TTR C(4); GEB_JAHR C(4); INTERNALNR C(13); PLAYER1 C(10); "
                        "AGEGROUP1 C(20); E_A C(1); E_B C(1)", dbf_type="vfp", codepage="cp1252")
    players.open(dbf.READ_WRITE)
    for number, name, first in ((11, "Ulm", "Uwe"), (12, "Vogt", "Vera")):
        players.append((number, name, first, "TTC Ost", "BZ3", "1400", "2011", "", "P%d" % number,
                        "Jungen 15", "J", ""))
    players.close()
    disciplines = dbf.Table(os.path.join(display_dir, "_ext_ko_disz.dbf"),
                            "DISZ C(3); BEMERKUNG C(30); AKT L; FELD N(3,0)", dbf_type="vfp",
                            codepage="cp1252")
    disciplines.open(dbf.READ_WRITE)
    disciplines.append(("E_A", "Jungen U15", True, 16))
    disciplines.close()


def upload_page(s):
    """Page 7: the combined upload with the knock-out program's discipline chosen and no group,
    which the writer questions; the answer No ends it before the file is asked for."""
    s.click("z_ruv_ko", "Cmd_XML_Erstellen")
    answer_all_messages(s, 1.0)
    s.control("z_ruv_ko", "Cmd_Dopp_Paarung")
    s.double_click_item("z_ruv_ko", "List1", "Jungen U15")

    def chosen(st):
        for w in st["windows"]:
            if w["name"] == "z_ruv_ko":
                for c in w["controls"]:
                    if c["name"] == "List2" and any(i["text"].strip().startswith("Jungen U15")
                                                    for i in c.get("items", [])):
                        return True
        return False
    s.wait("the chosen discipline", chosen)
    s.shot("z_ruv_ko_page7")
    s.click("z_ruv_ko", "Cmd_XML_erstellen")
    for _ in range(5):
        box = s.window("Meldung")
        names = [c["name"] for c in box["controls"] if "Button" in c["class"]]
        if "Nein" in names:
            answer(s, box, "Nein")
            break
        answer(s, box, "OK")
    else:
        raise AssertionError("the writer did not ask about the missing groups")
    s.gone("Meldung")
    s.click("z_ruv_ko", "Cmd_Beenden")
    s.control("z_ruv_ko", "Cmd_uebern_Tln")


def bridge_tour(s, work, display_dir):
    """The bridge to the knock-out program from the main menu's button: every page reached, the
    group's qualifiers seeded into a draw file and its copy saved."""
    knock_out_program_data(display_dir)
    s.click("Form_Start", "Command5")
    w = s.window("z_ruv_ko")
    if w["blocked"]:
        raise DriveError("the bridge window takes no input")
    answer_all_messages(s, 0.3)
    s.shot("z_ruv_ko")
    visit(s, "z_ruv_ko", "Cmd_Beispiel_Info", "beispiele_form", lambda: s.key("Escape"))
    s.click("z_ruv_ko", "Cmd_Info1")
    s.control("z_ruv_ko", "Cont_Info1")
    s.click("z_ruv_ko", "Cmd_Info_schliessen")
    # Page 3: the knock-out program's players.
    s.click("z_ruv_ko", "Cmd_uebern_Tln")
    answer_all_messages(s, 0.5)
    s.wait("the knock-out players", lambda st: len(grid_rows(s, "z_ruv_ko", "Lst_ko")[0]) == 2)
    s.shot("z_ruv_ko_page3")
    s.click("z_ruv_ko", "Cmd_Abbr3")
    # Page 4, and page 5 for the discipline's groups: the group and one not built yet.
    s.click("z_ruv_ko", "Cmd_Gew_KO")
    answer_all_messages(s, 0.5)
    s.click_item("z_ruv_ko", "Lst_Disz", "E_A")
    s.shot("z_ruv_ko_page4")
    s.click("z_ruv_ko", "Cmd_input_Gruppen")
    s.control("z_ruv_ko", "Lst_Gruppen", enabled=False)
    s.double_click_item("z_ruv_ko", "List1", GROUP)
    s.click("z_ruv_ko", "Inp_gruppe")
    s.type("x2")
    s.click("z_ruv_ko", "Command1")
    s.wait("two groups", lambda st: len(grid_rows(s, "z_ruv_ko", "Lst_Gruppen")[0]) == 2)
    s.shot("z_ruv_ko_page5")
    s.click("z_ruv_ko", "Cmd_Speichern")
    # Step 2 collects and seeds, step 3 shows the draw on page 6, step 4 saves its copy.
    s.click("z_ruv_ko", "Cmd_einsammeln")
    answer_all_messages(s, 1.0)
    s.click("z_ruv_ko", "Cmd_Ko_anzeigen")
    s.wait("the draw", lambda st: len(grid_rows(s, "z_ruv_ko", "Grid1")[0]) > 0)
    s.shot("z_ruv_ko_page6")
    s.click("z_ruv_ko", "Cmd_Abbr")
    s.click("z_ruv_ko", "Cmd_Uebernehmen")
    answer_all_messages(s, 0.5)
    s.click("z_ruv_ko", "Cmd_Abbr3")
    upload_page(s)
    s.click("z_ruv_ko", "Command1")
    s.gone("z_ruv_ko")
    draw = dbf_rows(find_file(work, "KO_E_A.DBF"))
    if len(draw) != 16 or draw[0]["SPI"].strip() != "Abel, Anton":
        raise AssertionError("the draw holds %s" % [r["SPI"] for r in draw])
    find_file(os.path.join(display_dir, "vom__RUV__erzeugte__KO-Endrunden"),
              "E_A__JUNGEN_U15.DBF")


def hand_matching(s):
    """The reset screen's update from a federation download that holds none of the typed
    participants: the hand matching opens, a pair chosen shows both lines whole, and leaving
    it without a transfer and without taking the download's players over keeps every
    participant as it was."""
    s.click("Form_Start", "Command7")
    s.window("clear_daten")
    s.click("clear_daten", "Cmd_Click_aktualisieren")
    dialog = s.window("QFileDialog")
    s.fill("QFileDialog", "fileNameEdit", os.path.abspath(tournament_day.FIXTURE))
    s.key("Return")
    s.gone_window(dialog["xid"], "the file dialog of the update")
    form = "Form_Clicktt_Abgleich"
    while True:
        w = s.wait("the hand matching", lambda st: next(
            (x for x in st["windows"] if x["name"] in (form, "Meldung")), None), timeout=20)
        if w["name"] == form:
            break
        names = [c["name"] for c in w["controls"] if "Button" in c["class"]]
        answer(s, w, "Ja" if "Ja" in names else "OK")
    if w["blocked"]:
        raise DriveError("the hand matching takes no input")
    entry = s.control(form, "Lst_Spi_TTR", enabled=False)["items"][0]["text"].strip()
    s.click_item(form, "Lst_tt_Alle", "Abel, Anton")
    s.click_item(form, "Lst_Spi_TTR", entry)
    s.wait("both lines chosen", lambda st: s.text_of(form, "Daten_tt_Alle").startswith(
        "Abel, Anton") and s.text_of(form, "Daten_TTR").startswith(entry[:20].strip()))
    s.shot(form)
    for name in ("Lst_tt_Alle", "Lst_Spi_TTR"):
        c = s.control(form, name, enabled=False)
        right = c["rect"][0] + c["rect"][2]
        for item in c["items"]:
            if item["rect"][0] + item["rect"][2] > right:
                raise AssertionError("%s shows the line %r cut" % (name, item["text"]))
    s.click(form, "Cmd_Beenden")
    box = s.window("Meldung")
    if not box["text"].startswith("Sollen die nicht zugeordneten"):
        raise AssertionError("leaving the hand matching asks %r" % box["text"])
    answer(s, box, "Nein")
    s.gone(form)
    answer_all_messages(s)
    s.in_front("clear_daten", "the update")
    s.click("clear_daten", "Command1")
    s.gone("clear_daten")


def quit_program(s, program):
    s.click("Form_Start", "Command4")
    s.window("Form_Main")
    # The main window's menu: "Datei", then its only entry "Beenden".
    bar = s.control("Form_Main", "Menueleiste")
    x, y, w, h = bar["rect"]
    s.click_at(x + 20, y + h // 2)
    menu = s.window("Menu_Datei")
    x, y, w, h = menu["rect"]
    s.click_at(x + w // 2, y + min(h // 2, 14))
    if program.wait(timeout=20) != 0:
        raise AssertionError("the program ended with %s" % program.returncode)


def check_tables(work, display_dir):
    people = dbf_rows(find_file(work, "tt_alle.dbf"))
    names = sorted(r["NAME"].strip() for r in people)
    if names != sorted(n for n, _ in PARTICIPANTS):
        raise AssertionError("tt_alle holds %s" % names)
    games = dbf_rows(find_file(work, GROUP + ".dbf"))
    first = next(r for r in games if int(r["SPIEL"]) == 1)
    if int(first["SÄTZE"]) != 31:
        raise AssertionError("game 1 holds %s" % first["SÄTZE"])
    standings = dbf_rows(find_file(work, "ENDE_" + GROUP + ".dbf"))
    if len(standings) != 4 or standings[0]["NAME_A"].strip() != "Abel, Anton":
        raise AssertionError("the standings hold %s" % [r["NAME_A"] for r in standings])
    find_file(display_dir, "Ext_" + GROUP + ".dbf")
    # Round 1 of the men's places 1-24 as typed, round 2 as the automatic schedule planned it.
    draw = dbf_rows(find_file(work, "Top48.dbf"))
    planned = [(r["T_1"], r["Z_1"]) for r in draw[:2]]
    if planned != [("05", "0930"), (" 1", "0940")]:
        raise AssertionError("the schedule holds %s" % planned)
    if os.path.exists(os.path.join(work, "RUV_Turnier.lock")):
        raise AssertionError("the program left its folder lock behind")


def damaged_start_is_repaired(args, display, work, drives, out, road):
    """A power cut left the participant table empty, and a set saved before it lies in
    RUV__COPY: the start names the table, the menu opens no other screen with it, and the
    restore from "Backup / Restore" brings the participants back."""
    saved = os.path.join(work, "RUV__COPY")
    os.makedirs(saved, exist_ok=True)
    for name in ("tt_alle.dbf", "tt_ausw.dbf", GROUP + ".dbf"):
        shutil.copy(find_file(work, name), saved)
    open(find_file(work, "tt_alle.dbf"), "wb").close()
    probe = os.path.join(out, "probe3.json")
    program = start_program(args.program, display, work, drives, probe, "damaged.log", out)
    s = Screen(display, probe, out, SCREEN, manager=bool(args.window_manager))
    s.keep_all, s.keep_going, s.shot_count = road.keep_all, road.keep_going, road.shot_count
    box = s.window("Meldung", timeout=30)
    damage = box["text"]
    if not damage.startswith("Die Tabelle „tt_alle.dbf“ ist beschädigt"):
        raise AssertionError("the start says: %r" % damage)
    s.shot("damaged_start")
    answer(s, box, "OK")
    s.window("Form_Start")
    s.click("Form_Start", "Command1")
    box = s.window("Meldung")
    s.shot("damaged_refusal")
    if box["text"] != damage:
        raise AssertionError("the participant button says: %r" % box["text"])
    answer(s, box, "OK")
    if any(w["name"] == "inp_tln_ruv" for w in s.windows()):
        raise AssertionError("the participant screen opened on a damaged table")
    s.click("Form_Start", "Backup")
    s.window("backup_ruv")
    s.click("backup_ruv", "Cmd_Restore")
    box = s.window("Meldung")
    if not box["text"].startswith("ACHTUNG: alle vorhandenen Dateien"):
        raise AssertionError("the restore asks: %r" % box["text"])
    answer(s, box, "Ja")
    box = s.window("Meldung")
    if box["text"] != "RESTORE abgeschlossen !":
        raise AssertionError("the restore ends with: %r" % box["text"])
    answer(s, box, "OK")
    s.click("backup_ruv", "Cmd_Beenden")
    s.gone("backup_ruv")
    s.click("Form_Start", "Command1")
    s.window("inp_tln_ruv")
    s.wait("the restored participants",
           lambda st: len(grid_rows(s, "inp_tln_ruv", "in_Grid1")[0]) == len(PARTICIPANTS))
    s.click("inp_tln_ruv", "Cmd_Zurueck")
    s.gone("inp_tln_ruv")
    quit_program(s, program)
    faults = s.faults + s.outside_screen()
    if faults:
        raise AssertionError("after the damaged start:\n  " + "\n  ".join(faults))


def failure_report(error, picture, probe, out, screen):
    """What went wrong, where in the walk, what the program had on its screen, and what the X
    server held of those windows."""
    lines = ["%s: %s" % (type(error).__name__, error),
             "step: " + " > ".join(walk_steps(traceback.extract_tb(error.__traceback__))),
             "screenshot: %s" % picture, ""]
    lines.extend(traceback.format_exception(error))
    try:
        with open(probe, encoding="utf-8") as f:
            state = json.load(f)
        for w in state["windows"]:
            lines.append("window %s (%s) %r at %s%s%s" % (
                w["name"], w["class"], w["title"], w["frame"],
                " active" if w.get("active") else "",
                " held by a modal window" if w["blocked"] else ""))
            lines.append("    X server: " + screen.x_view(int(w["xid"])))
        lines.append("focus: %s" % state.get("focus"))
    except (OSError, ValueError):
        pass
    lines.append("program log: " + os.path.join(out, "program.log"))
    return "".join(line if line.endswith("\n") else line + "\n" for line in lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--keep-all", action="store_true", help="keep every screenshot")
    parser.add_argument("--window-manager", help="run under this window manager (e.g. openbox)")
    parser.add_argument("--day", action="store_true",
                        help="walk through tournament day past the group stage instead of "
                             "touring the menu's screens")
    parser.add_argument("--screens", help="write the organiser's guide's pictures here")
    parser.add_argument("--keep-going", action="store_true",
                        help="note a window that is not in front and go on; fail at the end")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    # The program runs in its working folder and writes its probe into this one.
    args.out = os.path.abspath(args.out)
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    root = tempfile.mkdtemp(prefix="ruv-gui-")
    work = os.path.join(root, "turnier")
    drives = os.path.join(root, "laufwerke")
    display_dir = os.path.join(drives, "C", "EXTERNE_v_ERGEBNISANZEIGE")
    os.makedirs(work)
    server, display = start_x(args.out)
    manager = None
    if args.window_manager:
        if not shutil.which(args.window_manager):
            raise SystemExit("%s is missing: run scripts/install-deps.sh" % args.window_manager)
        manager = subprocess.Popen([args.window_manager], env=dict(os.environ, DISPLAY=display),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
    program = None
    probe = os.path.join(args.out, "probe.json")
    s = Screen(display, probe, args.out, SCREEN, manager=bool(args.window_manager))
    s.keep_all = args.keep_all
    s.keep_going = args.keep_going
    s.screens_dir = args.screens and os.path.abspath(args.screens)
    try:
        program = start_program(args.program, display, work, drives, probe, "program.log", args.out)
        s.window("Form_Start", timeout=30)
        s.shot("menu")
        if args.day:
            shutil.copy(tournament_day.FIXTURE, root)
            tournament_day.walk(s, work)
            quit_program(s, program)
            tournament_day.check_day(work)
        else:
            second_start_is_refused(args, display, work, drives, args.out)
            enter_participants(s)
            build_game_table(s, work)
            enter_a_score(s)
            evaluate_and_preview(s)
            tour_every_screen(s)
            bridge_tour(s, work, display_dir)
            hand_matching(s)
            quit_program(s, program)
            check_tables(work, display_dir)
            damaged_start_is_repaired(args, display, work, drives, args.out, s)
        if s.faults:
            raise AssertionError("windows not in front or not reachable:\n  "
                                 + "\n  ".join(s.faults))
        faults = s.outside_screen()
        if faults:
            raise AssertionError("windows that do not fit the screen:\n  " + "\n  ".join(faults))
    except Exception as error:
        report = failure_report(error, s.shot("failure"), probe, args.out, s)
        print(report, end="")
        # The console of a run under ctest may be lost: the folder keeps the text.
        with open(os.path.join(args.out, "failure.txt"), "w", encoding="utf-8") as f:
            f.write(report)
        return 1
    finally:
        if program and program.poll() is None:
            program.kill()
        if manager:
            manager.terminate()
            manager.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(root, ignore_errors=True)
    if not args.keep_all:
        for f in os.listdir(args.out):
            if f.endswith(".png") or f == "shots.txt":
                os.remove(os.path.join(args.out, f))
    print("%s walked on a %dx%d screen" % ("tournament day" if args.day else "the main road",
                                           *SCREEN))
    return 0


if __name__ == "__main__":
    sys.exit(main())
