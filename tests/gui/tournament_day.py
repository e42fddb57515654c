"""Tournament day past the group stage, walked with real input events: a new tournament from
the federation download of 24 players, four groups of six, every game played by keyboard, the
standings, a follow-up group with its carried results (which result entry leaves alone), the
TOP 24 page, every knock-out window (its draw filled from the standings, a match called to a
table and decided, the winner changed, the places list, the printed draw and the HTML page), the
scanner handing calls between the sixteen- and the eight-player window, the bridge and the
combined upload. After every message, preview and dialog the window the operator works in must
be the active one above the menu, and every window used must be in reach."""

import os
import time

from xdriver import DriveError, KeyMap

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "gui",
                       "download_jungen15.xml")
CLASS = "Jungen 15"
# The groups by the players' ratings in a snake, each in start-number order (the clubs in a
# group all differ, so the start numbers follow the order of adding).
GROUPS = {
    "J15A": ["Adler", "Haas", "Iden", "Pohl", "Quast", "Öztürk"],
    "J15B": ["Bäcker", "Giese", "Jahn", "Ott", "Roth", "Weiß"],
    "J15C": ["Claas", "Fuchs", "Kern", "Nagel", "Sauer", "Vogt"],
    "J15D": ["Dorn", "Ebert", "Lutz", "Mohr", "Thiel", "Ulrich"],
}
# Who wins a group game: the lower start number, so the places follow the start numbers.
SCORES = ("31", "30", "32")


def rows(s, window, name):
    return s.control(window, name, enabled=False).get("items", [])


def grid_cursor(s):
    return s.control("FORM_RUV_HPT", "Grid1", enabled=False)["grid"]["currentRow"]


def has_row(s, window, name, text):
    return any(i["text"].strip().startswith(text) for i in rows(s, window, name))


def close_box(s, window, answer="OK", after=None):
    """Answers the message box on top of a window and checks that the window is in front
    again afterwards."""
    box = s.window("Meldung")
    text = box["text"]
    s.box_over(box, window)
    s.click("Meldung", answer)
    s.gone_window(box["xid"], "the message %r" % text[:40])
    s.in_front(window, after or "the message %r" % text.split("\n")[0][:60])
    return text


def boxes_until(s, window, done, timeout=20.0):
    """Answers every message box with OK until done() holds; each box closed puts the window
    back in front."""
    end = time.time() + timeout
    while not done():
        if any(w["name"] == "Meldung" for w in s.windows()):
            close_box(s, window)
            continue
        if time.time() > end:
            raise DriveError("waited in vain for the end of the messages in " + window)
        time.sleep(0.2)


def import_download(s, folder):
    """The reset screen's "Alles löschen und Teilnehmer aus Click-tt einspielen.": the file
    chosen in the file dialog, the import's two messages answered."""
    s.click("Form_Start", "Command7")
    s.window("clear_daten")
    s.click("clear_daten", "Cmd_Click_tt")
    s.window("QFileDialog")
    s.fill("QFileDialog", "fileNameEdit", os.path.join(folder, "download_jungen15.xml"))
    s.key("Return")
    s.gone("QFileDialog")
    s.in_front("clear_daten", "the file dialog")
    first = close_box(s, "clear_daten")
    if "24  Teilnehmer" not in first:
        raise AssertionError("the import says: %r" % first)
    last = close_box(s, "clear_daten")
    if not last.startswith("Die Teilnehmer stehen fürs Turnier zur Verfügung"):
        raise AssertionError("the import ends with: %r" % last)
    s.wait("the tournament name", lambda st: s.text_of("clear_daten", "Turniername")
           == "Bezirksrangliste Jungen 15 Nordtal")
    s.document("turniertag_01_import")
    s.click("clear_daten", "Command1")
    s.gone("clear_daten")


def nothing_drawn_below_the_rows(s, window, name):
    """A list draws nothing below its last row: a row left on the screen from an earlier
    filling would show a player whom the list no longer holds."""
    def blank(st):
        c = s.control(window, name, enabled=False)
        items = c.get("items", [])
        if not items:
            return True
        x, y, w, h = items[-1]["rect"]
        lx, ly, lw, lh = c["shown"]
        top = y + h + 1
        bottom = min(top + 3 * h, ly + lh - 4)
        # The right edge leaves room for a scroll bar.
        return bottom <= top or s.drawn_blank((lx + 4, top, lw - 24, bottom - top))
    s.wait("%s of %s drawn with the rows it holds" % (name, window), blank, timeout=3)


def double_click_over(s, name, source, target):
    """A player moved by a double click from one list of the group page into the other; the
    list he left draws exactly the rows it holds afterwards."""
    s.double_click_item("tab_erstellen", source, name)
    s.wait("%s in %s" % (name, target), lambda st: has_row(s, "tab_erstellen", target, name)
           and not has_row(s, "tab_erstellen", source, name))
    nothing_drawn_below_the_rows(s, "tab_erstellen", source)


def form_groups(s, work):
    """Group formation: each group named, its players added by double clicks (the last taken
    out again by a double click and put back); then the game lists of all four built at once."""
    s.click("Form_Start", "Cmd_Gruppen_erstellen")
    s.window("tab_erstellen")
    s.click("tab_erstellen", "Cmd_Zuordnen")
    for group, names in GROUPS.items():
        s.fill("tab_erstellen", "Text2", group)
        s.key("Return")
        s.wait("group " + group, lambda st: s.text_of("tab_erstellen", "Lbl_Gruppe") == group)
        for name in names:
            double_click_over(s, name, "Lst_Tln", "Lst_Gruppe")
        double_click_over(s, names[-1], "Lst_Gruppe", "Lst_Tln")
        double_click_over(s, names[-1], "Lst_Tln", "Lst_Gruppe")
    s.document("turniertag_02_gruppen")
    s.click("tab_erstellen", "Cmd_Ende")
    s.click("tab_erstellen", "Cmd_Gr_erstellen")
    s.control("tab_erstellen", "Page2", enabled=False)
    s.click("tab_erstellen", "cmdAddall")
    s.wait("the four groups chosen", lambda st: len(rows(s, "tab_erstellen", "List2")) == 4)
    s.click("tab_erstellen", "Cmd_ok")
    boxes_until(s, "tab_erstellen",
                lambda: all(os.path.exists(os.path.join(work, g + ".dbf")) for g in GROUPS)
                and not any(w["name"] == "Meldung" for w in s.windows()))
    s.click("tab_erstellen", "CmdEndGroup")
    s.click("tab_erstellen", "Cmd_Beenden")
    s.gone("tab_erstellen")
    s.in_front("Form_Start", "closing the group formation")


def play_groups(s):
    """The group-stage screen: every game's score typed and checked as it lands; then each
    group evaluated and its standings shown."""
    s.click("Form_Start", "Cmd_Hpt")
    s.window("FORM_RUV_HPT")
    for group in GROUPS:
        s.double_click_item("FORM_RUV_HPT", "List1", group)
        s.wait("the games of " + group, lambda st: len(rows(s, "FORM_RUV_HPT", "Grid1")) == 15
               and rows(s, "FORM_RUV_HPT", "Grid1")[0]["text"].split("|")[2].startswith(
                   GROUPS[group][0]))
        for game in range(15):
            score = SCORES[game % 3]
            s.wait("the cursor on %s game %d" % (group, game + 1),
                   lambda st: grid_cursor(s) == game and s.focus().get("name") == "Grid1")
            # Two calls: chained in one, xdotool's Return reaches the grid, but not as the key
            # that ends the entry.
            s.xdotool("type", "--delay", "40", score)
            s.xdotool("key", "Return")
            s.wait("%s game %d" % (group, game + 1),
                   lambda st: rows(s, "FORM_RUV_HPT", "Grid1")[game]["text"].split("|")[5]
                   == score[0] + ":" + score[1])
        if group == "J15A":
            s.document("turniertag_03_ergebnisse")
    s.click("FORM_RUV_HPT", "Cmd_Auswertung")
    for group, names in GROUPS.items():
        s.double_click_item("FORM_RUV_HPT", "List2", group)
        boxes_until(s, "FORM_RUV_HPT", lambda: len(rows(s, "FORM_RUV_HPT", "Grid2")) == 6
                    and names[0] in rows(s, "FORM_RUV_HPT", "Grid2")[0]["text"])
        if group == "J15A":
            s.document("turniertag_04_tabelle")
    s.click("FORM_RUV_HPT", "Cmd_ende")
    s.gone("FORM_RUV_HPT")
    s.in_front("Form_Start", "closing the group-stage screen")


def scanned_group_sheet(s):
    """The group-stage screen for the scanner: a click into the group list takes the focus from
    the scanner box for a moment, and the scanner, quicker than its return, reads a sheet of
    another group all the same: the exact entry of that game opens; left unchanged."""
    form = "FORM_RUV_HPT"
    s.click("Form_Start", "Cmd_Hpt_BarCode")
    s.window(form)
    s.control(form, "Txt_BarCode", enabled=False)
    x, y, w, h = s.item(form, "List1", "J15A")["rect"]
    scan(s, "xB-C", click=(x + min(w // 2, 20), y + h // 2))  # J15B, game 2
    s.window("Form_Ergebniseingabe")
    s.shows("Form_Ergebniseingabe", "Txt_Spiel", "2")
    s.click("Form_Ergebniseingabe", "Cmd_Abbruch")
    s.gone("Form_Ergebniseingabe")
    s.in_front(form, "leaving the exact entry")
    s.click(form, "Cmd_ende")
    s.gone(form)
    s.in_front("Form_Start", "closing the group-stage screen")


def timed_box(s, window, starts):
    """A message that closes by itself: it comes, goes, and leaves the window in front."""
    box = s.wait("the message %r" % starts, lambda st: next(
        (w for w in st["windows"] if w["name"] == "Meldung" and w["text"].startswith(starts)),
        None))
    s.box_over(box, window)
    s.gone_window(box["xid"], "the message %r" % starts)
    s.in_front(window, "the message %r" % starts)


FOLLOW_UP = "J15Z"  # the first two of J15A and J15B meet again


def follow_up(s):
    """The follow-up window: the first two of two groups nominated into a new group, saved
    (step 1), its game list built (step 2) and the results they played in their groups carried
    over and saved on leaving the carry-over page (step 3)."""
    s.click("Form_Start", "Command6")
    s.window("erg_uebern")
    for group in ("J15A", "J15B"):
        s.click_item("erg_uebern", "List1", group)
        s.wait("the standings of " + group, lambda st: any(
            r["text"].endswith(group + " 1") for r in rows(s, "erg_uebern", "List3")))
        for place in ("1|", "2|"):
            s.double_click_item("erg_uebern", "List3", place)
    s.wait("four nominees", lambda st: len(rows(s, "erg_uebern", "List4")) == 4)
    s.fill("erg_uebern", "GrNeu", FOLLOW_UP)
    s.key("Tab")
    s.click("erg_uebern", "Cmd_speichern")
    if not close_box(s, "erg_uebern").startswith("E R L E D I G T"):
        raise AssertionError("the nominees were not saved")
    s.document("turniertag_05_endrunde")
    s.click("erg_uebern", "Cmd_Spielfolge")
    s.control("erg_uebern", "Container2", enabled=False)
    s.click("erg_uebern", "Option3")
    s.click("erg_uebern", "Cmd_Liste_erstellen")
    if not close_box(s, "erg_uebern").startswith("Spielfolgeablauf Gruppe: '%s'" % FOLLOW_UP):
        raise AssertionError("the game list of the new group was not built")
    s.click("erg_uebern", "Cmd_uebern")
    s.double_click_item("erg_uebern", "List_w1", FOLLOW_UP)
    s.wait("the games of " + FOLLOW_UP, lambda st: len(rows(s, "erg_uebern", "Grid1")) == 6)
    for group in ("J15A", "J15B"):
        s.double_click_item("erg_uebern", "List_w2", group)
        if close_box(s, "erg_uebern").strip() != "1   Ergebnisse übernommen !":
            raise AssertionError("the game of %s was not carried over" % group)
    s.document("turniertag_06_uebernahme")
    s.click("erg_uebern", "Cmd_Abbr")
    close_box(s, "erg_uebern", "Ja")
    timed_box(s, "erg_uebern", FOLLOW_UP + ".DBF    gespeichert")
    s.click("erg_uebern", "Cmd_Abbr")
    s.gone("erg_uebern")
    s.in_front("Form_Start", "closing the follow-up window")


def click_option(s, window, name, nth=0):
    """An option takes clicks on its circle and caption, not on the room beside them."""
    x, y, w, h = s.control(window, name, nth=nth)["rect"]
    s.click_at(x + 8, y + h // 2, window=window)


def carried_games(s):
    """The follow-up group on the group-stage screen: its two carried games keep the results
    of their preliminary groups. Typing over one and its exact-entry square are refused with
    the group it was played in, and Enter passes over them."""
    s.click("Form_Start", "Cmd_Hpt")
    s.window("FORM_RUV_HPT")
    s.double_click_item("FORM_RUV_HPT", "List1", FOLLOW_UP)
    s.wait("the games of " + FOLLOW_UP, lambda st: len(rows(s, "FORM_RUV_HPT", "Grid1")) == 6)
    s.wait("the cursor on the first game to play",
           lambda st: grid_cursor(s) == 2 and s.focus().get("name") == "Grid1")
    s.key("Up", "Up")
    s.wait("the cursor on the first carried game", lambda st: grid_cursor(s) == 0)
    s.type("3")
    text = close_box(s, "FORM_RUV_HPT")
    if not text.startswith("Spiel: 1") or "Vorrunden-Gruppe 'J15A'" not in text:
        raise AssertionError("typing over the carried game says: %r" % text)
    s.key("Return")
    s.wait("Enter passing over the second carried game", lambda st: grid_cursor(s) == 2)
    x, y, w, h = rows(s, "FORM_RUV_HPT", "Grid1")[1]["rect"]
    gx, gy, gw, gh = s.control("FORM_RUV_HPT", "Grid1")["rect"]
    # The E column is the last one.
    s.click_at(gx + gw - 12, y + h // 2, window="FORM_RUV_HPT")
    text = close_box(s, "FORM_RUV_HPT")
    if not text.startswith("Spiel: 2") or "Vorrunden-Gruppe 'J15B'" not in text:
        raise AssertionError("the exact entry of the carried game says: %r" % text)
    if any(w["name"] == "Form_Ergebniseingabe" for w in s.windows()):
        raise AssertionError("the exact entry opened on a carried game")
    if [r["text"].split("|")[5] for r in rows(s, "FORM_RUV_HPT", "Grid1")[:2]] != ["3:1", "3:1"]:
        raise AssertionError("the carried games show %s" % rows(s, "FORM_RUV_HPT", "Grid1")[:2])
    s.click("FORM_RUV_HPT", "Cmd_ende")
    s.gone("FORM_RUV_HPT")
    s.in_front("Form_Start", "closing the group-stage screen")


def top24_page(s, work):
    """The special-systems selector, then its TOP 24 page: the class chosen, the four groups
    put into A-D, whose marks tick as their games are complete, and the intermediate groups
    E-H built from places 1-4."""
    s.click("Form_Start", "Cmd_Spezial")
    s.window("erg_uebern")
    s.control("erg_uebern", "Cmd_Top48")
    s.document("turniertag_07_spezial_auswahl")
    s.click("erg_uebern", "Cmd_T24")
    click_option(s, "erg_uebern", "Option5")
    s.wait("the proposed names", lambda st: s.text_of("erg_uebern", "Text1") == "J15E")
    for k, group in enumerate(GROUPS):
        s.choose("erg_uebern", "Combo%d" % (k + 1), group)
    s.wait("the four groups complete", lambda st: all(
        s.control("erg_uebern", "Check%d" % k, enabled=False).get("checked") for k in range(1, 5)))
    s.click("erg_uebern", "Cmd_Endrunde_m")
    built = ("J15E", "J15F", "J15G", "J15H")
    boxes_until(s, "erg_uebern",
                lambda: all(os.path.exists(os.path.join(work, g + ".dbf")) for g in built)
                and not any(w["name"] == "Meldung" for w in s.windows()))
    s.document("turniertag_08_top24")
    s.click("erg_uebern", "Cmd_Beenden")
    s.gone("erg_uebern")
    s.in_front("Form_Start", "closing the TOP 24 page")


# --- the knock-out windows -----------------------------------------------------------------

TABLES = "_tischbelegung_spezial"  # the name of the table windows of every knock-out window

def slot_text(s, window, slot):
    return s.control(window, slot, enabled=False).get("text", "")


def slot_menu(s, window, slot, entry):
    """A right click on a slot of the draw and an entry of its menu."""
    c = s.control(window, slot, enabled=False)
    x, y = s.point_of(window, c)
    s.click_at(x, y, button=3, window=window)
    s.menu_entry("Menu_Feld", entry)


def call_match(s, window, slot, table, tables_window, entry="Spiel Aufruf Hand"):
    """The match of a slot called by hand to a table: the table window shows the two."""
    slot_menu(s, window, slot, entry)
    s.menu_entry("Menu_Tisch", str(table), exact=True)
    s.gone("Menu_Tisch")
    s.in_front(window, "the table choice")
    if tables_window:
        s.wait("the call in the table window", lambda st: any(
            c.get("text") for w in st["windows"] if w["name"] == tables_window
            for c in w["controls"] if c["name"] == "Spieler1"))


def enter_result(s, window, slot, games):
    """The winner of the match of a slot, typed into the score dialog's entry box."""
    slot_menu(s, window, slot, "Gewinner eintragen")
    dialog = s.window("Form_Ergebniseingabe")
    s.fill("Form_Ergebniseingabe", "Ergebnis", games)
    s.key("Return")
    s.gone_window(dialog["xid"], "the score dialog")
    s.in_front(window, "the score dialog")


def change_winner(s, window, slot):
    """"Korrektur Gewinner": the score dialog shows the result; the other player is chosen
    as the winner and the result taken over."""
    slot_menu(s, window, slot, "Korrektur Gewinner")
    while True:
        w = s.wait("the score dialog or a question", lambda st: next(
            (x for x in st["windows"] if x["name"] in ("Form_Ergebniseingabe", "Meldung")),
            None))
        if w["name"] == "Form_Ergebniseingabe":
            break
        close_box(s, window, "Ja")
    other = "Gewinner_b" if s.control("Form_Ergebniseingabe", "Gewinner_a",
                                      enabled=False).get("checked") else "Gewinner_a"
    s.click("Form_Ergebniseingabe", other)
    s.wait("the other winner", lambda st: s.control("Form_Ergebniseingabe", other,
                                                      enabled=False).get("checked"))
    s.click("Form_Ergebniseingabe", "Cmd_input")
    s.gone_window(w["xid"], "the score dialog")
    s.in_front(window, "the change of winner")


def preview_closed(s, window, what):
    """Closes the preview, and those that follow it (a printout in several parts shows one
    after the other); each closed puts the window back in front."""
    preview = s.window("PreviewForm", timeout=20)
    while preview:
        s.click("PreviewForm", "Cmd_Schliessen")
        s.gone_window(preview["xid"], "the preview of " + what)
        s.in_front(window, "the preview of " + what)
        try:
            preview = s.window("PreviewForm", timeout=1.5)
        except DriveError:
            preview = None


def html_page(s, window, button, work, expect):
    """The HTML button: the file dialog proposes the page's name in the working folder; its
    message says it is written."""
    s.click(window, button)
    dialog = s.window("QFileDialog", timeout=20)
    s.click("QFileDialog", "fileNameEdit")
    s.key("Return")
    s.gone_window(dialog["xid"], "the file dialog of the HTML page")
    text = close_box(s, window)
    path = text.strip().split("\n")[-1]
    if "HTML" not in text or os.path.basename(path) != expect or not os.path.exists(path) \
            or os.path.dirname(path) != work:
        raise AssertionError("%s: no HTML page %s (%r)" % (window, expect, text))


def play_one_match(s, form, work, first, second, winner, loser, html, picture,
                   tables=TABLES, call="Spiel Aufruf Hand", sheet=None):
    """The road of one knock-out match in a window whose draw is filled: the match of the
    first slot called to table 3 (by the slot menu, or by scanning its sheet's code), its
    winner entered, the winner changed; then the places list and the draw previewed and the
    HTML page written."""
    if sheet:
        # A click into the draw takes the focus from the scanner box for a moment; the scanner
        # is quicker than its return, and its code counts all the same.
        s.click(form, "Cmd_BarCode")
        s.control(form, "Txt_BarCode", enabled=False)
        scanned_call(s, form, form, sheet, second, 3,
                     click=s.point_of(form, s.control(form, second, enabled=False)))
        s.click(form, "Cmd_BarCode")
    else:
        call_match(s, form, first, 3, tables, call)
    if tables:
        s.used_together(form, tables)
    s.wait("the call", lambda st: slot_text(s, form, second).startswith("<Tisch:"))
    s.document(picture)
    enter_result(s, form, first, "5,7,9")
    s.wait("the winner", lambda st: slot_text(s, form, second).startswith(winner))
    change_winner(s, form, first)
    s.wait("the changed winner", lambda st: slot_text(s, form, second).startswith(loser))
    s.click(form, "Cmd_Plaetze")
    s.menu_entry("Menu_Auswahl", "Ausdruck auf Drucker")
    preview_closed(s, form, "places list")
    s.click(form, "Cmd_Drucken")
    preview_closed(s, form, "draw")
    html_page(s, form, "Cmd_Htlm", work, html)


def seeded_top_window(s, button, form, combos, slot, name):
    """A Top window opened from the selector, its group panel's letters given the groups
    ("Gruppen auswählen"), which fills the draw from their standings."""
    s.click("erg_uebern", button)
    s.window(form)
    s.click(form, "Cmd_Gruppen")
    s.control(form, "Cont1_m", enabled=False)
    for combo, group in combos:
        s.choose(form, "Combo%d" % combo, group)
    s.wait("the draw", lambda st: slot_text(s, form, slot).startswith(name))


def leave_top_window(s, form, back="erg_uebern"):
    s.click(form, "Cmd_Beenden")
    s.gone(form)
    s.in_front(back, "closing " + form)


def top48_window(s, work):
    """Top48: the groups put into the draw (their winners meet in the first round: A1-H1 and
    E1-D1), then one match played through."""
    form = "Form_Top48"
    seeded_top_window(s, "Cmd_Top48", form, ((1, "J15A"), (8, "J15B"), (5, "J15C"), (4, "J15D")),
                      "R3", "Bäcker")
    s.click(form, "Command1")  # "Aus- blenden"
    play_one_match(s, form, work, "R1", "R2", "Adler", "Bäcker", "top48__männlich.html",
                   "turniertag_10_top48",
                   sheet=top_sheet_code(work, "Top48.dbf", "M", "R1", "R3"))
    leave_top_window(s, form)


def top24a_window(s, work):
    """Top24 variant A: the four groups by their letters, places 1-6 into the draws. Under a
    window manager it is closed as its title bar's X does (Alt+F4), which takes its table window
    with it."""
    form = "Form_Top24a"
    seeded_top_window(s, "Cmd_Top24_a_KO", form, enumerate(GROUPS, 1), "F31", "Thiel")
    s.click(form, "Command1")  # "Aus- blenden"
    play_one_match(s, form, work, "R1", "R2", "Adler", "Ebert", "top24__männlich.html",
                   "turniertag_11_top24a",
                   sheet=top_sheet_code(work, "Top24a_KO.dbf", "K", "R1", "R3"))
    if not s.manager:
        leave_top_window(s, form)
        return
    s.bring_forward(form)
    s.key("alt+F4")
    s.gone(form)
    s.gone(TABLES)
    s.in_front("erg_uebern", "closing %s by its title bar" % form)


def top24b_window(s, work):
    """Top24 variant B: the four groups by their letters, places 1-4 into the draw, the two
    groups for places 17-24 built from places 5 and 6."""
    form = "Form_Top24"
    seeded_top_window(s, "Cmd_Top24_b_KO", form, enumerate(GROUPS, 1), "R31", "Bäcker")
    s.click(form, "Cmd_Gruppe1u2")
    boxes_until(s, form, lambda: all(os.path.exists(os.path.join(work, g + ".dbf"))
                                     for g in ("H_17", "H_21"))
                and not any(w["name"] == "Meldung" for w in s.windows()))
    s.click(form, "Command1")  # "Aus- blenden"
    play_one_match(s, form, work, "R1", "R2", "Adler", "Ott", "top24__männlich.html",
                   "turniertag_12_top24b", tables=None)
    leave_top_window(s, form)


def assign_groups(s, form, quota):
    """"Gruppen-Ausw." → "Vorrunden Gruppen zuordnen": the four groups with their quota into
    the main draw (the rest into the consolation draw), saved."""
    s.click(form, "Cmd_Gruppen")
    s.click(form, "Cmd_Ruv_Def")
    s.window("FORM_GRUPPENDEF")
    s.click("FORM_GRUPPENDEF", "Anz_Quali")
    s.key("ctrl+a")
    s.type(str(quota))
    s.wait("the quota", lambda st: s.text_of("FORM_GRUPPENDEF", "Anz_Quali") == str(quota))
    for group in GROUPS:
        s.double_click_item("FORM_GRUPPENDEF", "List1", group)
    s.wait("the four groups in both draws", lambda st: len(
        rows(s, "FORM_GRUPPENDEF", "Lst_Gruppen")) == 4 and len(
        rows(s, "FORM_GRUPPENDEF", "Lst_Trost")) == 4)
    s.click("FORM_GRUPPENDEF", "Cmd_Speichern")
    timed_box(s, "FORM_GRUPPENDEF", "gespeichert")
    s.click("FORM_GRUPPENDEF", "Cmd_Abbr3")
    s.gone("FORM_GRUPPENDEF")
    s.in_front(form, "the group assignment")


def new_discipline(s, form):
    """"Disziplin": the picker offers the age class of the participants; a double click makes
    it the window's discipline."""
    s.click(form, "Cmd_Disziplin")
    s.window("Form_AkCode")
    s.double_click_item("Form_AkCode", "List1", CLASS)
    s.gone("Form_AkCode")
    s.wait("the discipline", lambda st: s.text_of(form, "Ueberschrift").strip() == CLASS)
    s.in_front(form, "the discipline picker")


def build_draw(s, form, button, first):
    s.click(form, "Cmd_Gruppen")
    s.click(form, button)
    boxes_until(s, form, lambda: slot_text(s, form, "R1").startswith(first)
                and not any(w["name"] == "Meldung" for w in s.windows()))


def main_consolation_window(s, work, button, form, quota, html, picture, call):
    """A main and consolation window in its order of steps: Disziplin → Gruppen-Ausw. →
    Vorrunden Gruppen zuordnen → Speichern → Hauptrunde erstellen; then one match played
    through. The window stays open."""
    # The selector lies behind the knock-out windows opened before. While it is in front the
    # operator only picks the next system; the windows used together must be in reach again
    # once that one is open.
    s.bring_forward("erg_uebern")
    s.click("erg_uebern", button)
    s.window(form)
    for other in MAIN_CONSOLATION:
        if other != form and any(w["name"] == other for w in s.windows()):
            s.used_together(other, form)
    new_discipline(s, form)
    assign_groups(s, form, quota)
    build_draw(s, form, "Cmd_HPT", "Adler")
    play_one_match(s, form, work, "R1", "R2", "Adler", slot_text(s, form, "R3").split()[0],
                   html, picture, call=call)


MAIN_CONSOLATION = ("Form_Haupt_Trost", "Form_8Haupt_8Trost")


def sixteen_window(s, work):
    """Four of each group in the sixteen-player main draw."""
    main_consolation_window(s, work, "Cmd_Haupt_Trost", "Form_Haupt_Trost", 4,
                            "ko__jungen_15__hauptrunde.html", "turniertag_13_haupt_trost",
                            "Spiel Aufruf Hand")


def eight_window(s, work):
    """Two of each group in the eight-player main draw, beside the sixteen-player window."""
    main_consolation_window(s, work, "Cmd_Hpt8_Tro8", "Form_8Haupt_8Trost", 2,
                            "ko__jungen_15.html", "turniertag_14_8haupt_8trost", "Spiel Aufruf")


def sheet_code(work, table, rows_per_discipline, slot_a, slot_b, section):
    """The umpire-sheet code of the main draw's match between two first-round slots of
    discipline 1: the discipline and both player numbers, every digit written as a letter."""
    numbers = {r["FD1"].strip(): int(r["LFD_NR"]) for r in dbf_rows(os.path.join(work, table))
               [:rows_per_discipline] if r["D_1"] == "H"}
    digits = "01%03d%03d" % (numbers[slot_a], numbers[slot_b])
    return "".join(chr(ord(d) + 17) for d in digits) + section


def top_sheet_code(work, table, system, slot_a, slot_b):
    """The umpire-sheet code of a men's R-draw match between two first-round slots of the
    upper half: the system's letter, both player numbers with every digit written as a letter,
    and the draw's letter."""
    numbers = {}
    for r in dbf_rows(os.path.join(work, table)):
        if r["D_1"] == "H":
            numbers.setdefault(r["FD1"].strip(), int(r["LFD_NR"]))
    digits = "%03d%03d" % (numbers[slot_a], numbers[slot_b])
    return system + "".join(chr(ord(d) + 17) for d in digits) + "K"


def scan(s, code, click=None):
    """A keyboard-wedge scanner types a whole code with its closing Enter in a few
    milliseconds; given a point, right after a click there."""
    if s.keymap is None:
        s.keymap = KeyMap(s.env)
    missing = s.keymap.missing(code)
    if missing:
        raise DriveError("the keyboard map holds no key for %s of %r" % (missing, code))
    clicked = []
    if click:
        s.move_to(*click)
        clicked = ["click", "1"]
    s.xdotool(*clicked, "type", "--delay", "1", code + "\r")


def scanned_call(s, scanning, receiving, code, slot, table, click=None):
    """The scanner typed a sheet's code into one window's box, once the box has the focus or
    right after a click at the given point: the receiving window takes the call, comes to the
    front and asks for the table of the match."""
    if not click:
        s.wait("the scanner box of " + scanning, lambda st: s.focus().get("name") ==
               "Txt_BarCode" and s.focus().get("window") == scanning)
    scan(s, code, click)
    s.window("Menu_Tisch", timeout=15)
    s.menu_entry("Menu_Tisch", str(table), exact=True)
    s.gone("Menu_Tisch")
    s.in_front(receiving, "the table choice of the scanned call")
    s.wait("the scanned call", lambda st: slot_text(s, receiving, slot).startswith("<Tisch:"))


def scanner_hand_over(s, work):
    """The scanner switched on in the sixteen-player window; a sheet of the eight-player
    window scanned there hands the call over, and back."""
    sixteen, eight = MAIN_CONSOLATION
    s.used_together(sixteen, eight)
    s.bring_forward(sixteen)
    s.click(sixteen, "Cmd_BarCode")
    s.control(sixteen, "Txt_BarCode", enabled=False)
    scanned_call(s, sixteen, eight, sheet_code(work, "KO_Hpt8_Tro8.dbf", 32, "R5", "R7", "A"),
                 "R6", 4)
    s.document("turniertag_15_scanner_8er")
    scanned_call(s, eight, sixteen, sheet_code(work, "KO_Hpt_Tro.dbf", 96, "R5", "R7", "E"),
                 "R6", 5)
    s.click(sixteen, "Cmd_BarCode")


def beside_top24a(s, window):
    """Top24 variant A opened again beside a main and consolation window: its table window
    and that of the other share the column at the right edge, each of them in reach."""
    s.bring_forward("erg_uebern")
    s.click("erg_uebern", "Cmd_Top24_a_KO")
    s.window("Form_Top24a")
    def both(st):
        shown = [w for w in st["windows"] if w["name"] == TABLES]
        return shown if len(shown) == 2 else None
    tables = s.wait("the two table windows", both)
    (ax, ay, aw, ah), (bx, by, bw, bh) = (t["frame"] for t in tables)
    if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
        s.fault("the table windows %s and %s overlap" % (tables[0]["frame"], tables[1]["frame"]))
    for t in tables:
        s.open_to_pointer(t, "beside the other table window")
    # Top24 variant A is as high as the screen less the selector's top band: over the other
    # window it leaves that one's title bar in view, not its inside.
    s.reachable("Form_Top24a")
    leave_top_window(s, "Form_Top24a", window)


def leave_knockout_windows(s):
    """Closing the one of the two windows hands the operator to the other, which the selector
    would cover; the selector's button of the window still open brings it forward; leaving the
    selector while it is open leaves him there, not in the menu beneath; closing the last
    returns him to the menu."""
    sixteen, eight = MAIN_CONSOLATION
    s.bring_forward(eight)
    s.click(eight, "Cmd_Beenden")
    s.gone(eight)
    s.in_front(sixteen, "closing " + eight)
    beside_top24a(s, sixteen)
    s.bring_forward("erg_uebern")
    s.click("erg_uebern", "Cmd_Haupt_Trost")
    s.in_front(sixteen, "the selector's button of the open " + sixteen)
    s.bring_forward("erg_uebern")
    s.click("erg_uebern", "Cmd_Beenden")
    s.gone("erg_uebern")
    s.in_front(sixteen, "leaving the special systems")
    s.click(sixteen, "Cmd_Beenden")
    s.gone(sixteen)
    s.in_front("Form_Start", "closing " + sixteen)


def knockout_windows(s, work):
    s.click("Form_Start", "Cmd_Spezial")
    s.window("erg_uebern")
    top48_window(s, work)
    top24a_window(s, work)
    top24b_window(s, work)
    sixteen_window(s, work)
    eight_window(s, work)
    scanner_hand_over(s, work)
    leave_knockout_windows(s)


UPLOAD = "Turnier_Ergebnisse.xml"


def bridge_and_upload(s, work):
    """The bridge's upload page: every special system found is taken; the played groups and
    every knock-out system chosen; the file saved under its proposed name."""
    s.click("Form_Start", "Command5")
    s.window("z_ruv_ko")
    s.document("turniertag_16_bruecke")
    s.click("z_ruv_ko", "Cmd_XML_Erstellen")
    end = time.time() + 20
    while not rows(s, "z_ruv_ko", "List1") or any(w["name"] == "Meldung" for w in s.windows()):
        box = next((w for w in s.windows() if w["name"] == "Meldung"), None)
        if box:
            buttons = [c["name"] for c in box["controls"] if "Button" in c["class"]]
            close_box(s, "z_ruv_ko", "Ja" if "Ja" in buttons else "OK")
        elif time.time() > end:
            raise DriveError("the upload page did not start")
        else:
            time.sleep(0.2)
    for group in list(GROUPS) + [FOLLOW_UP]:
        s.click_item("z_ruv_ko", "List1", group)
        s.click("z_ruv_ko", "cmdAdd")
    s.click("z_ruv_ko", "cmdAddall", nth=1)
    s.wait("five special systems chosen", lambda st: len(
        s.control("z_ruv_ko", "List2", nth=1, enabled=False).get("items", [])) == 5)
    s.document("turniertag_17_upload")
    s.click("z_ruv_ko", "Cmd_XML_erstellen")
    dialog = s.window("QFileDialog", timeout=20)
    s.shows("QFileDialog", "fileNameEdit", UPLOAD)
    s.click("QFileDialog", "fileNameEdit")
    s.key("Return")
    s.gone_window(dialog["xid"], "the file dialog of the upload")
    text = close_box(s, "z_ruv_ko")
    if not text.strip().endswith(os.path.join(work, UPLOAD)):
        raise AssertionError("the upload says: %r" % text)
    s.click("z_ruv_ko", "Cmd_Beenden")
    s.click("z_ruv_ko", "Command1")
    s.gone("z_ruv_ko")
    s.in_front("Form_Start", "closing the bridge")


def backup(s, work):
    """The backup screen saves the tables of the working folder into its "RUV__COPY"."""
    s.click("Form_Start", "Backup")
    s.window("backup_ruv")
    s.click("backup_ruv", "Cmd_Backup")
    close_box(s, "backup_ruv")
    s.document("turniertag_18_backup")
    s.click("backup_ruv", "Cmd_Beenden")
    s.gone("backup_ruv")
    if not os.path.exists(os.path.join(work, "RUV__COPY", "tt_alle.dbf")):
        raise AssertionError("the backup holds no tt_alle.dbf")


def dbf_rows(path):
    from dbfread import DBF
    return list(DBF(path, encoding="cp1252", char_decode_errors="strict"))


def walk(s, work):
    """The whole day, from the download in the folder above the working one."""
    import_download(s, os.path.dirname(work))
    form_groups(s, work)
    play_groups(s)
    scanned_group_sheet(s)
    follow_up(s)
    carried_games(s)
    top24_page(s, work)
    knockout_windows(s, work)
    bridge_and_upload(s, work)
    backup(s, work)


def check_day(work):
    """What the day left in the tables and files, read with independent readers."""
    import xml.etree.ElementTree as ElementTree
    people = dbf_rows(os.path.join(work, "tt_alle.dbf"))
    imported = {r["NAME"].split()[0] for r in people if r["PLAYER"].strip()}
    if len(imported) != 24 or not {n for g in GROUPS.values() for n in g} <= imported:
        raise AssertionError("tt_alle holds %s" % sorted(imported))
    for group, names in GROUPS.items():
        games = dbf_rows(os.path.join(work, group + ".dbf"))
        played = [int(r["SÄTZE"]) for r in games]
        if played != [int(SCORES[k % 3]) for k in range(15)]:
            raise AssertionError("%s holds the scores %s" % (group, played))
        places = [r["NAME_A"].split()[0] for r in dbf_rows(os.path.join(work, "ENDE_" + group
                                                                        + ".dbf"))]
        if places != names:
            raise AssertionError("the standings of %s are %s" % (group, places))
    carried = [(r["NAME_A"].split()[0], int(r["SÄTZE"]), r["VORRUNDE"])
               for r in dbf_rows(os.path.join(work, FOLLOW_UP + ".dbf"))]
    if carried[:2] != [("Adler", 31, True), ("Bäcker", 31, True)] or any(
            c[1] or c[2] for c in carried[2:]):
        raise AssertionError("%s holds %s" % (FOLLOW_UP, carried))
    e = dbf_rows(os.path.join(work, "J15E.dbf"))
    if sorted({r["NAME_A"].split()[0] for r in e} | {r["NAME_B"].split()[0] for r in e}) != \
            ["Adler", "Dorn", "Fuchs", "Giese"]:
        raise AssertionError("J15E holds the wrong players")
    # In every knock-out draw the first match went to its first player and was then changed.
    for table in ("Top48", "Top24a_KO", "Top24_KO", "KO_Hpt_Tro", "KO_Hpt8_Tro8"):
        first, second = dbf_rows(os.path.join(work, table + ".dbf"))[:2]
        if first["GEW"].strip() != second["SPI"].strip() or first["ERGEBNIS"].strip() != "5,7,9":
            raise AssertionError("%s: the first match holds %r %r" % (
                table, first["GEW"], first["ERGEBNIS"]))
    root = ElementTree.parse(os.path.join(work, UPLOAD)).getroot()
    competitions = list(root.iter("competition"))
    if len(competitions) != 1 or len(list(competitions[0].iter("player"))) != 24:
        raise AssertionError("the upload holds %d competitions" % len(competitions))
    matches = list(competitions[0].iter("match"))
    by_group = {}
    for m in matches:
        by_group.setdefault(m.get("group"), []).append(m)
    for group in GROUPS:
        games = by_group.pop("-Gruppe:  " + group, [])
        if sorted(int(m.get("nr")) for m in games) != list(range(1, 16)) or any(
                m.get("sets-a") != "3" for m in games):
            raise AssertionError("the upload holds %d games of %s" % (len(games), group))
    knockout = [m for ms in by_group.values() for m in ms]
    if len(knockout) != 5 or any(m.get("sets-b") != "3" or not m.get("player-a").startswith(
            "PLAYER") for m in knockout):
        raise AssertionError("the upload holds the knock-out matches %s" % by_group)
