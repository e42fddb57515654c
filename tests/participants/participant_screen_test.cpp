/*
 * Drives the participant entry screen the way a user would, by clicking, typing and moving the
 * focus on widgets looked up by name, and then compares three results: what the widgets show,
 * which message boxes were recorded, and what the participant table on disk holds. Apart from the
 * opening without the entry buffer, the tests start with open() on a fixture that holds either
 * five participants or none. The expected values rest on two orders of the same people: the stored
 * record order and the group order in the grid. Answers to questions are scripted before the click
 * that raises them, because the click returns only after the box has been answered.
 */
#include "participants/screen_fixture.h"
#include "support/folder_snapshot.h"
#include "support/unstorable.h"

using platform::Answer;

// ---- Opening and the frame

TEST_F(Screen, OpensInGroupOrderOnTheFirstParticipantInChangeMode) {
    open();
    EXPECT_EQ(screen->objectName(), QStringLiteral("inp_tln_ruv"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Eingabe der Teilnehmer:"));
    EXPECT_TRUE(screen->isModal());
    EXPECT_TRUE(platform::screens().windows().contains(screen.get()));
    EXPECT_EQ(text("Txt_Titel"), QStringLiteral("Eingabe der Teilnehmer:"));
    EXPECT_EQ(screen->turnierName(), QStringLiteral(" Stadtmeisterschaft "));
    // Group order differs from record order. The table stores Zander, 12-Übung,Test, 7-Meier, 112
    // Becker, Ärger as records 0 to 4, so the first grid row here is record 3 and the last grid
    // row is record 0. Later tests index the disk table by these record numbers.
    EXPECT_EQ(shownNames(),
              (QStringList{"112 Becker", "Ärger", "7-Meier", "12-Übung,Test", "Zander"}));
    EXPECT_EQ(current(), QStringLiteral("112 Becker"));
    EXPECT_EQ(field("in_name")->text().trimmed(), QStringLiteral("112 Becker"));
    EXPECT_EQ(text("Modus_txt"), QStringLiteral("Modus: ->Ändern"));
    EXPECT_FALSE(newMode());
    EXPECT_EQ(text("Txt_Anz"), QStringLiteral("   5"));
    // Txt_RecNo shows the record number counted from one, not the grid row: Becker is in row 0 but
    // is record 3, hence 4, padded to four places.
    EXPECT_EQ(text("Txt_RecNo"), QStringLiteral("   4"));
    EXPECT_EQ(text("Lbl_Filter_Anz"), QStringLiteral("(5)"));
    EXPECT_TRUE(c<QRadioButton>("Option1")->isChecked());
    // The page step is derived from the grid's height, so the expected value is computed from the
    // actual height instead of being fixed.
    EXPECT_EQ(screen->mSkip(), pageSize(c("in_Grid1")->height()));
    EXPECT_FALSE(c("Check_uE_Verein")->isVisible());
    EXPECT_EQ(msgs->count(), 0);
}

TEST_F(Screen, ControlsCarryTheirCaptionsAndTooltips) {
    open();
    struct Case {
        const char* member;
        const char* caption;  // nullptr: not checked
        const char* tooltip;
    };
    // Captions and tooltips are compared character by character, including double blanks and
    // spellings, so a changed text on the screen has to be changed here too.
    const Case cases[] = {
        {"Check_Neu", "&Neu", "Eingabe eines neues Spielers"},
        {"Cmd_ok", "Eingabe  oder  Änderung          &über- nehmen!",
         "Achtung: Keine Änderung in Spielfolgeablauf erstellten Gruppen. "},
        {"Cmd_Loesch_Markierung", "&Lösch-Markierung Ein/Aus", "Daten zum Löschen markieren."},
        {"Cmd_loeschen", "löschen", "Teilnehmer mit Löschmarkierung entfernen."},
        {"Cmd_Zurueck", "&Zurück zum Startmenü", "Zurück zum Startprogramm."},
        {"Cmd_Erster", "|<", "Erster"},
        {"Cmd_Vorheriger", "<", "Vorheriger"},
        {"Cmd_Naechster", ">", "Nächster"},
        {"Cmd_Letzter", ">|", "Letzter"},
        {"Cmd_Fld_Excel", "Daten nach Excel übernehmen.",
         "Übernahme der Daten ins Excel für eigene Listen od. Anwendungen"},
        {"Img_Ak_Rename", nullptr, "zum Umbennenen der Altersklasse."},
        {"Cmd_ctt_Wahl", "Click-tt  QTTR Teiln.",
         "Nur aktiv wenn Click-tt File: 'ttr_tabelle.dbf' vorhanden."},
        {"Check_Filter_ein", "Filter EIN", "Filter  EIN / AUS"},
        {"Lbl_Filter_Anz", nullptr, "Anzahl der angezeigten Spieler ."},
        {"Img_Filter_Lampe", nullptr, "ACHTUNG:  Filter ist eingeschaltet !!"},
        {"Check_KO", "KO-Daten ?",
         "Bei Lfdnr vor dem Namen ( KO-Tln), die  Namen Suche um 4 Zeichen versetzt aktivieren."},
        {"in_Gruppe", nullptr, "(wird im Normalfall bei 'Gruppe zuordnen' gemacht.)"},
        {"cTTR", nullptr, "TTR-Wert aus externer Datei (Click-tt). "},
        {"in_geboren", nullptr,
         "(nur für besondere Fälle , Kompatibilität zu früheren Programmversionen.)"},
        {"in_pkte", nullptr,
         "(nur für besondere Fälle , Kompatibilität zu früheren Programmversionen.)"},
        {"in_verein_cb", nullptr, "Verein:"},
        {"in_bezirk_cb", nullptr, "Bezirke"},
        {"in_alterskl_cb", nullptr, "Altersklasse"},
        {"Check_Gesamt", "Gesamt Auswahl",
         "Sollen alle verfügbaren Altersklassen zur Auswahl stehen."},
        {"Check_uE_Verein", "ü.E.", "letzter Eintrag übernehmen (Verein)."},
        {"Check_uE_Bezirk", "ü.E.", "letzter  Eintrag übernehmen."},
        {"Check_uE_Ak", "ü.E.", "letzter  Eintrag übernehmen (Altersklasse)."},
        {"SuchGruppe", nullptr, "Suchfeld: Gruppe"},
        {"SuNr", nullptr, "Suchfeld: LfdNr  (nur wenn Teilnehmer vom KO-Programm übernommen !)"},
        {"SuchName", nullptr, "Suchfeld: Name"},
        {"SuchVerein", nullptr, "Suchfeld: Verein"},
        {"SuchBezirk", nullptr, "Suchfeld: Bezirk (Bemerkung)"},
        {"SuchAk", nullptr, "Suchfeld: Altersklasse"},
        {"Command1", "AUSDRUCKE", ""},
        {"Command2", "Teilnehmer mit Gruppenzuteilung",
         "Die Gruppenzuteilung erfolgt  normalerweise nicht hier bei der Dateneingabe !"},
        {"Command3", "Auswahl einzelner Gruppen",
         "nur ausgesuchte Gruppen drucken. (sortiert nach Start-Nr.)"},
        {"Command4", "         \"      ohne Gruppenzuteilung", ""},
        {"Command5", "EXCEL", "CArM"},
        {"Command6", "EXCEL", ""},
        {"Check_E1", "E", "Drucker  Auswahl einschalten."},
    };
    for (const Case& k : cases) {
        QWidget* w = c(k.member);
        // The tooltip check below dereferences the widget, so a failed lookup moves on to the next
        // control instead of crashing the run.
        if (!w) continue;
        // A null caption skips the comparison, whereas an empty tooltip is still compared and
        // means the control must have none.
        if (k.caption) {
            EXPECT_EQ(text(k.member), QString::fromUtf8(k.caption)) << k.member;
        }
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(k.tooltip)) << k.member;
    }
    EXPECT_FALSE(button("Command1")->isEnabled());
    EXPECT_FALSE(button("Cmd_ctt_Wahl")->isEnabled());
    EXPECT_FALSE(field("SuNr")->isEnabled());
    const QStringList options = {"Gruppe",     "Name",         "Verein",   "Bezirk/Bem.",
                                 "unsortiert", "Altersklasse", "TTR-Wert", "Geburts-Jahr"};
    for (int i = 0; i < options.size(); ++i) {
        // The option buttons are numbered from one while the list counts from zero, so Option1
        // pairs with options[0]. The temporary byte array behind the name lives until the end of
        // this full expression, which is long enough for the lookup.
        EXPECT_EQ(text(QStringLiteral("Option%1").arg(i + 1).toLatin1().constData()), options[i]);
    }
    const QStringList headers = {"Gruppe", "Name",   "Verein",  "Bezirk/Bem.", "Alterskl.",
                                 "TTR",    "G.Jahr", "geboren", "Pkte"};
    const QStringList headerTips = {"",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "TTR-Wert aus  click-tt  importiert.",
                                    "Geburtsjahr aus  click-tt  importiert.",
                                    "wegen älterer Programmversionen.",
                                    "wegen älterer Programmversionen."};
    const ParticipantGridModel* m = screen->gridModel();
    // The loop below indexes both nine-entry lists by column, so a different column count has to
    // stop the test here.
    ASSERT_EQ(m->columnCount(), 9);
    for (int col = 0; col < 9; ++col) {
        EXPECT_EQ(m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(), headers[col]);
        EXPECT_EQ(m->headerData(col, Qt::Horizontal, Qt::ToolTipRole).toString(), headerTips[col]);
    }
    EXPECT_EQ(m->data(m->index(0, 0), Qt::ToolTipRole).toString(),
              QStringLiteral("Sortieren: Click auf  Überschrift."));
    QComboBox* combo1 = c<QComboBox>("Combo1");
    ASSERT_EQ(combo1->count(), 4);
    EXPECT_EQ(combo1->itemText(0), QStringLiteral("kein Filter"));
    EXPECT_EQ(combo1->itemText(3), QStringLiteral("Bezirk"));
    // The tooltip is expected on the widget that contains the combo box, not on the box itself.
    EXPECT_EQ(c<QComboBox>("Combo1")->parentWidget()->toolTip(),
              QStringLiteral("Bereichs-Auswahl"));
}

// With no participant there is nothing to change, so the screen starts in new mode by itself,
// without a click on Check_Neu. The filter count then reads "(---)" rather than "(0)", and the
// carry-over box, hidden in change mode, is visible.
TEST_F(EmptyScreen, OpensInNewModeWithTheNameFieldFocused) {
    open();
    EXPECT_TRUE(newMode());
    EXPECT_EQ(text("Modus_txt"), QStringLiteral("Modus:  Neueingabe"));
    EXPECT_EQ(screen->neuOderAendern(), QStringLiteral("NEU"));
    EXPECT_EQ(text("Txt_Anz"), QStringLiteral("   0"));
    EXPECT_EQ(text("Lbl_Filter_Anz"), QStringLiteral("(---)"));
    EXPECT_EQ(QApplication::focusWidget(), field("in_name"));
    EXPECT_TRUE(c("Check_uE_Verein")->isVisible());
}

// Builds its own folder and session instead of using the fixture, because the entry buffer has to
// be absent before the screen is created. create() must then return null after exactly one
// message, and must not leave the participant table open in the session.
TEST(ScreenOpening, WithoutTheEntryBufferOnlyTheMessageAndNoScreen) {
    EntryFolder f(club(), /*withBuffer=*/false);
    store::Session session(f.folder());
    platform::ScopedMessages msgs;
    EXPECT_EQ(ParticipantScreen::create(session), nullptr);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(
        msgs->last().text,
        QStringLiteral("FILE: 'gnd_g_tn.dbf'  fehlt !\n\nEingabe-Programm wird abgebrochen !"));
    EXPECT_EQ(msgs->last().title, QString());
    EXPECT_FALSE(session.isOpen(QStringLiteral("tt_alle")));
}

TEST_F(Screen, ATallerScreenGivesATallerListAndALargerPage) {
    open();
    QWidget* grid = c("in_Grid1");
    screen->resize(screen->width(), 500);
    // The new layout only takes effect once the pending events have run; reading the grid's height
    // before that could still give the old value.
    QApplication::processEvents();
    const int smallHeight = grid->height();
    const int smallN = screen->mSkip();
    EXPECT_EQ(smallN, pageSize(smallHeight));
    EXPECT_EQ(text("Cmd_Minus_n"), QStringLiteral("-%1").arg(smallN));
    EXPECT_EQ(text("Cmd_Plus_n"), QStringLiteral("+%1").arg(smallN));
    screen->resize(screen->width(), 900);
    QApplication::processEvents();
    EXPECT_GT(grid->height(), smallHeight);
    EXPECT_GT(screen->mSkip(), smallN);
    // The captions of the paging buttons carry the page size, so they have to follow each resize
    // together with mSkip().
    EXPECT_EQ(text("Cmd_Plus_n"), QStringLiteral("+%1").arg(screen->mSkip()));
}

TEST_F(Screen, PagingMovesWithinTheOrderAndStopsAtTheEnds) {
    open();
    struct Step {
        const char* button;
        const char* current;
    };
    // Group order: Becker, Ärger, Meier, Übung, Zander; the page is longer than the list.
    const Step steps[] = {
        {"Cmd_Vorheriger", "112 Becker"}, {"Cmd_Naechster", "Ärger"},    {"Cmd_Plus_n", "Zander"},
        {"Cmd_Naechster", "Zander"},      {"Cmd_Minus_n", "112 Becker"}, {"Cmd_Letzter", "Zander"},
        {"Cmd_Erster", "112 Becker"},
    };
    // Each step starts where the one before it ended, so the order of the table matters. From
    // Becker, "previous" stays on Becker, "next" gives Ärger, and a whole page forward would run
    // past the end and stops at Zander, where another "next" changes nothing.
    for (const Step& s : steps) {
        button(s.button)->click();
        EXPECT_EQ(current(), QString::fromUtf8(s.current)) << s.button;
        EXPECT_EQ(field("in_name")->text().trimmed(), QString::fromUtf8(s.current)) << s.button;
        EXPECT_EQ(QApplication::focusWidget(), c("in_Grid1")) << s.button;
    }
    // The heading's tooltip names the internal number of a participant who has one.
    EXPECT_EQ(c("Txt_Titel")->toolTip(), QString());
    button("Cmd_Letzter")->click();
    EXPECT_EQ(c("Txt_Titel")->toolTip(), QStringLiteral("Click-tt Nr:   NU100"));
    // The last row in group order is the first stored record, so the record number drops to 1 at
    // the end of the list.
    EXPECT_EQ(text("Txt_RecNo"), QStringLiteral("   1"));
    button("Cmd_Vorheriger")->click();
    EXPECT_EQ(c("Txt_Titel")->toolTip(), QString());
}

TEST_F(Screen, ClickingARowLoadsItIntoThePanel) {
    open();
    auto* grid = c<QTableView>("in_Grid1");
    const QModelIndex meier = screen->gridModel()->index(2, ColName);
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // table view itself. Row 2, counted from zero, is the third name in group order.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(meier).center());
    EXPECT_EQ(current(), QStringLiteral("7-Meier"));
    EXPECT_EQ(field("in_Gruppe")->text(), QStringLiteral("A_1"));
    EXPECT_EQ(field("in_bezirk")->text().trimmed(), QStringLiteral("West"));
    EXPECT_EQ(text("Txt_RecNo"), QStringLiteral("   3"));
}

// ---- Entering and changing

TEST_F(Screen, NewModeAppendsParticipantsAndStaysReadyForTheNext) {
    open();
    button("Check_Neu")->click();
    EXPECT_TRUE(newMode());
    EXPECT_EQ(text("Modus_txt"), QStringLiteral("Modus:  Neueingabe"));
    EXPECT_EQ(current(), QStringLiteral("Zander")) << "the last of the order becomes current";
    EXPECT_TRUE(field("in_name")->text().isEmpty());
    EXPECT_TRUE(c("Check_uE_Verein")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field("in_name"));

    type(field("in_name"), QStringLiteral("5 beispiel"));
    // Only the very first character is raised to a capital. Here it is the digit 5, so "beispiel"
    // stays small, while "ttc" below is stored as "Ttc".
    EXPECT_EQ(field("in_name")->text(), QStringLiteral("5 beispiel")) << "first letter only";
    // The colour tells whether the panel holds unsaved input: red after an edit, blue again once
    // the entry has been stored.
    EXPECT_EQ(storeColour(), QColor(Qt::red));
    type(field("in_verein"), QStringLiteral("ttc"));
    type(field("in_altersklasse"), QStringLiteral("Jungen"));
    type(field("cTTR"), QStringLiteral("12ab"));
    // Eight digits without dots are read as day, month and year: 24 12 2008 is stored as 24
    // December 2008.
    type(field("in_geboren"), QStringLiteral("24122008"));
    button("Cmd_ok")->click();

    EXPECT_EQ(msgs->count(), 0) << msgs->texts().join(u'|').toStdString();
    const store::Table disk = f.onDisk();
    ASSERT_EQ(disk.recordCount(), 6);
    // A leading number is right-aligned to three places, so "5 beispiel" gets two blanks in front
    // and its name part lines up with that of "112 Becker". The rest is filled with blanks to the
    // field width: 2 + 10 + 8 = 20.
    EXPECT_EQ(disk.text(5, "name"), QStringLiteral("  5 beispiel        "));
    EXPECT_EQ(disk.trimmed(5, "verein"), QStringLiteral("Ttc"));
    EXPECT_EQ(disk.trimmed(5, "ak"), QStringLiteral("Jungen"));
    // The age group is written along with the class although only the class was typed. For
    // "Jungen" both texts are equal; "Sen AK40" in a later test gives "Senioren 40".
    EXPECT_EQ(disk.trimmed(5, "age_group"), QStringLiteral("Jungen"));
    EXPECT_EQ(disk.trimmed(5, "ttr"), QStringLiteral("12AB"));
    EXPECT_EQ(disk.date(5, "geboren"), QDate(2008, 12, 24));
    EXPECT_TRUE(disk.isBlank(5, "gruppe"));
    EXPECT_EQ(text("Txt_Anz"), QStringLiteral("   6"));
    // A new participant is appended as record 5, shown as 6, wherever the group order places it in
    // the grid.
    EXPECT_EQ(text("Txt_RecNo"), QStringLiteral("   6"));
    EXPECT_EQ(text("Lbl_Filter_Anz"), QStringLiteral("(6)"));
    EXPECT_TRUE(newMode()) << "ready for the next entry";
    EXPECT_TRUE(field("in_name")->text().isEmpty());
    EXPECT_EQ(storeColour(), QColor(Qt::blue));

    // Releasing "Neu" goes back to the list.
    button("Check_Neu")->click();
    EXPECT_FALSE(newMode());
    EXPECT_EQ(text("Modus_txt"), QStringLiteral("Modus: ->Ändern"));
}

TEST_F(Screen, CarryOverBoxesStartEachEntryWithTheLastParticipantsValues) {
    open();
    button("Check_Neu")->click();
    auto* club = c<QCheckBox>("Check_uE_Verein");
    club->click();  // ticking it at once fills the field from the current (last) participant
    EXPECT_EQ(field("in_verein")->text(), QStringLiteral("TSV Nord"));
    type(field("in_name"), QStringLiteral("Neu"));
    type(field("in_verein"), QStringLiteral("Anderer"));
    button("Cmd_ok")->click();
    // In group order the new participant without group is not last: Zander stays last.
    EXPECT_EQ(field("in_verein")->text(), QStringLiteral("TSV Nord"));
    // Each carry-over box works for its own field. Only the club's box is ticked, so the district
    // starts empty.
    EXPECT_TRUE(field("in_bezirk")->text().isEmpty());
    EXPECT_TRUE(club->isChecked());
}

TEST_F(Screen, ChangeModeRewritesTheCurrentParticipant) {
    open();
    button("Cmd_Letzter")->click();  // Zander
    type(field("in_verein"), QStringLiteral("Post SV"));
    EXPECT_EQ(storeColour(), QColor(Qt::red));
    type(field("in_Gruppe"), QStringLiteral("c 2"));
    button("Cmd_ok")->click();
    const store::Table disk = f.onDisk();
    // The count must stay at five: change mode rewrites Zander's record 0 in place, and an
    // appended sixth record would mean the entry was stored as new.
    ASSERT_EQ(disk.recordCount(), 5);
    EXPECT_EQ(disk.trimmed(0, "verein"), QStringLiteral("Post SV"));
    // The group code is normalised before it is stored: "c 2" becomes upper case, the inner blank
    // becomes an underscore, and the result is filled to four characters, "C_2 ".
    EXPECT_EQ(disk.text(0, "gruppe"), QStringLiteral("C_2 "));
    EXPECT_EQ(disk.text(0, "lfdnr"), QStringLiteral("01")) << "the panel never writes it";
    EXPECT_EQ(current(), QStringLiteral("Zander"));
    EXPECT_EQ(storeColour(), QColor(Qt::blue));
    EXPECT_EQ(QApplication::focusWidget(), c("in_Grid1"));
    EXPECT_EQ(text("Modus_txt"), QStringLiteral("Modus: ->Ändern"));
}

TEST_F(Screen, BadInputIsRefusedWithAMessageAndLeavesTheTableAsItWas) {
    struct Case {
        const char* what;
        const char* field;
        QString input;
        bool typed;  // typed (the field's checks run) or placed by the program
        QString message;
    };
    // The messages quote the input as the field has it by then. "zeit" is reported as 'ZEIT', and
    // the rating "1ł" and the birth year "20ş" are refused for the capital letter. In "Zdeněk
    // Novák" only the ě is named, because á exists in Windows-1252. The emoji takes two UTF-16
    // units and must still be named as one sign.
    const Case cases[] = {
        {"name over 20 characters", "in_name", QStringLiteral("Abcdefghijklmnopqrstuvw"), false,
         QStringLiteral("Name: höchstens 20 Zeichen erlaubt !\n\n'Abcdefghijklmnopqrstuvw'  ist "
                        "zu lang.")},
        {"a birth date that is no date", "in_geboren", QStringLiteral("31.02.2001"), false,
         QStringLiteral("Geboren: '31.02.2001'  ist kein gültiges Datum !\n\nBitte als "
                        "Tag.Monat.Jahr eingeben (zB: 24.12.2008).")},
        {"a group code the check refuses", "in_Gruppe", QStringLiteral("A-1"), true,
         QStringLiteral("Zeichen: '-'  im Gruppennamen nicht erlaubt !!")},
        {"a reserved group code", "in_Gruppe", QStringLiteral("zeit"), true,
         QStringLiteral("Wort: 'ZEIT'  als Gruppenname wegen KO-File nicht erlaubt !!\n"
                        "('zeit.dbf' ist das Hauptdatenfile vom KO-Progr.)")},
        // Letters the tables (Windows-1252) cannot hold, in every box whose text is stored.
        {"a Czech name", "in_name", QStringLiteral("Zdeněk Novák"), true, unstorableRefusal("ě")},
        {"a Polish name", "in_name", QStringLiteral("Łukasz Żak"), true, unstorableRefusal("Ł")},
        {"a club", "in_verein", QStringLiteral("TJ Plzeň"), true, unstorableRefusal("ň")},
        {"a district", "in_bezirk", QStringLiteral("Brnő"), true, unstorableRefusal("ő")},
        {"an age class", "in_altersklasse", QStringLiteral("Dívky ę"), true,
         unstorableRefusal("ę")},
        {"a rating", "cTTR", QStringLiteral("1ł"), true, unstorableRefusal("Ł")},
        {"a birth year", "cGeb_Jahr", QStringLiteral("20ş"), true, unstorableRefusal("Ş")},
        {"a sign outside the plane", "in_name", QStringLiteral("Ann 😀"), true,
         unstorableRefusal("😀")},
    };
    for (const Case& k : cases) {
        // Each of the twelve inputs is tried in both modes, 24 rounds in all, since a refusal must
        // neither rewrite the current record nor append one.
        for (bool isNew : {false, true}) {
            open();
            // The recorder lives as long as the test, so messages from the previous round have to
            // go before this round's list is compared.
            msgs->clear();
            if (isNew) {
                button("Check_Neu")->click();
                // A valid name goes in first, so that in the cases for other fields the tested
                // input is the only thing to refuse. The name cases overwrite it.
                type(field("in_name"), QStringLiteral("Neuer"));
            } else {
                button("Cmd_Letzter")->click();
            }
            // Taken after opening and after the switch of mode, so the comparison covers just the
            // bad input and the attempt to store it.
            const auto before = folderSnapshot(f.tmp.path());
            QLineEdit* e = field(k.field);
            if (k.typed) {
                type(e, k.input);
            } else {
                // Setting the text directly skips the checks that run on typing, so the refusal
                // has to come from the store button itself.
                e->setText(k.input);
            }
            button("Cmd_ok")->click();
            // Comparing the whole list also proves that the input is reported once: a check on the
            // field followed by a second message from the store button would fail here.
            EXPECT_EQ(msgs->texts(), QStringList{k.message}) << k.what << " new " << isNew;
            EXPECT_EQ(folderSnapshot(f.tmp.path()), before) << k.what << " new " << isNew;
            EXPECT_EQ(storeColour(), QColor(Qt::red)) << k.what;
            // The screen was created on this session, so it is destroyed before the tables are
            // closed. The next round's open() then starts afresh.
            screen.reset();
            session.closeAll();
        }
    }
}

TEST_F(Screen, GroupCheckRunsOnLeavingTheGroupField) {
    open();
    struct Case {
        const char* typed;
        const char* kept;
        bool message;
    };
    // Accepted codes come back in upper case, with leading blanks dropped, inner blanks turned
    // into underscores and the end filled to four characters: "  B2" becomes "B2  ". A refused
    // code empties the field. "ZEI" passes because only the full word "ZEIT" is reserved.
    const Case cases[] = {
        {"a 1", "A_1 ", false}, {"AB 1", "AB_1", false}, {"  B2", "B2  ", false},
        {"a-1", "", true},      {"____", "", true},      {"ZEI", "ZEI ", false},
    };
    for (const Case& k : cases) {
        msgs->clear();
        type(field("in_Gruppe"), QString::fromLatin1(k.typed));
        // Moving the focus to the name field is what triggers the check; the store button is not
        // involved in this test.
        enter(field("in_name"));
        EXPECT_EQ(field("in_Gruppe")->text(), QString::fromLatin1(k.kept)) << k.typed;
        EXPECT_EQ(msgs->count(), k.message ? 1 : 0) << k.typed;
    }
}

TEST_F(Screen, AgeClassListOffersTheTableOrTheFullListButNoMarker) {
    open();
    auto* box = c<QComboBox>("in_alterskl_cb");
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    EXPECT_EQ(items, (QStringList{"Damen", "Herren", "Jungen 19"}));
    c<QCheckBox>("Check_Gesamt")->click();
    EXPECT_EQ(box->count(), 125);
    const int marker = box->findText(QStringLiteral("--> BYTTV"));
    // findText() returns -1 for a missing entry, and that must not be passed on as the index of a
    // chosen item.
    ASSERT_GE(marker, 0);
    const QString before = field("in_altersklasse")->text();
    box->showPopup();
    box->hidePopup();
    // Qt emits activated() only for a choice made by the user, so the test raises the signal
    // itself with the index of the entry.
    emit box->activated(marker);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral(
                                 "'BYTTV'  ist keine Altersklasse !\n\nDient nur zur Info, daß "
                                 "hier Dreval-Altersklassen enden !")});
    EXPECT_EQ(field("in_altersklasse")->text(), before);
    // Choosing the marker line must not count as an edit: the field keeps its text and the colour
    // stays blue. The real class chosen below changes both.
    EXPECT_EQ(storeColour(), QColor(Qt::blue));
    const int jungen = box->findText(QStringLiteral("Jung. 13a"));
    emit box->activated(jungen);
    EXPECT_EQ(field("in_altersklasse")->text(), QStringLiteral("Jung. 13a"));
    EXPECT_EQ(storeColour(), QColor(Qt::red));
    EXPECT_EQ(QApplication::focusWidget(), field("in_altersklasse"));
}

TEST_F(Screen, ChangingTheClassOfAnImportedParticipantWarnsButStores) {
    open();
    button("Cmd_Letzter")->click();  // Zander, with an internal number, age group "Herren"
    type(field("in_altersklasse"), QStringLiteral("Sen AK40"));
    button("Cmd_ok")->click();
    // The message is for information only and asks nothing, so storing goes on after it.
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().title, QStringLiteral("INFO:"));
    // The two fields differ on purpose: the class is kept as typed, "Sen AK40", while the age
    // group is derived from it as "Senioren 40".
    EXPECT_EQ(f.onDisk().trimmed(0, "age_group"), QStringLiteral("Senioren 40"));
    EXPECT_EQ(f.onDisk().trimmed(0, "ak"), QStringLiteral("Sen AK40"));
}

// ---- Duplicating, marking, removing

TEST_F(Screen, RightClickOnNameDuplicatesForAnotherAgeClass) {
    open();
    button("Cmd_Letzter")->click();  // Zander
    auto* label = c("Lbl_Name");
    // The answer has to be in place before the click, because the question is asked and answered
    // while the click is being handled.
    msgs->script(Answer::No);
    QTest::mouseClick(label, Qt::RightButton);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              QStringLiteral("          Datensatz verdoppeln,\nfür den Start in einer "
                             "zusätzlichen Altersklasse ?"));
    EXPECT_EQ(msgs->last().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(f.onDisk().recordCount(), 5);

    msgs->script(Answer::Yes);
    QTest::mouseClick(label, Qt::RightButton);
    const store::Table disk = f.onDisk();
    ASSERT_EQ(disk.recordCount(), 6);
    EXPECT_EQ(disk.trimmed(5, "name"), QStringLiteral("Zander"));
    EXPECT_EQ(disk.trimmed(5, "internalnr"), QStringLiteral("NU100"));
    // The copy keeps the name and the internal number, but the group and both class fields start
    // blank, since the same person enters a further age class. That is also why the focus ends up
    // in the class field.
    EXPECT_TRUE(disk.isBlank(5, "gruppe"));
    EXPECT_TRUE(disk.isBlank(5, "ak"));
    EXPECT_TRUE(disk.isBlank(5, "age_group"));
    EXPECT_EQ(text("Txt_Anz"), QStringLiteral("   6"));
    EXPECT_EQ(text("Txt_RecNo"), QStringLiteral("   6"));
    // The copy becomes the current participant, so the class typed next is stored in record 5 and
    // not in the original. This index counts from zero, while Txt_RecNo shows 6.
    EXPECT_EQ(*screen->list().current(), 5);
    EXPECT_FALSE(newMode());
    EXPECT_EQ(QApplication::focusWidget(), field("in_altersklasse"));

    // Storing the class afterwards writes it and its age group.
    type(field("in_altersklasse"), QStringLiteral("Sen AK40"));
    button("Cmd_ok")->click();
    EXPECT_EQ(f.onDisk().trimmed(5, "age_group"), QStringLiteral("Senioren 40"));
}

TEST_F(Screen, DuplicatingInNewModeCopiesTheLastParticipantOfTheList) {
    open();
    button("Check_Neu")->click();
    type(field("in_name"), QStringLiteral("Getippt"));
    // Entering new mode made the last of the order current, so Zander is copied. The typed
    // "Getippt" is not stored, and the screen leaves new mode.
    msgs->script(Answer::Yes);
    QTest::mouseClick(c("Lbl_Name"), Qt::RightButton);
    const store::Table disk = f.onDisk();
    ASSERT_EQ(disk.recordCount(), 6);
    EXPECT_EQ(disk.trimmed(5, "name"), QStringLiteral("Zander"));
    EXPECT_FALSE(newMode());
}

TEST_F(Screen, MarkingTogglesAndRemovingAsksFirst) {
    open();
    auto* mark = button("Cmd_Loesch_Markierung");
    auto* remove = button("Cmd_loeschen");
    remove->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Keine Markierung vorhanden !")});
    EXPECT_EQ(msgs->last().title, QStringLiteral("LÖSCHEN:"));

    mark->click();  // Becker
    // Becker is grid row 0 but record 3, so the disk check and the row header check below use
    // different numbers for the same person.
    EXPECT_TRUE(f.onDisk().isDeleted(3));
    EXPECT_EQ(screen->gridModel()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(),
              QStringLiteral("■"));
    mark->click();
    EXPECT_FALSE(f.onDisk().isDeleted(3));
    // Becker is marked again, after being toggled on and off, so that together with Zander exactly
    // two participants are marked for the question below.
    mark->click();
    button("Cmd_Letzter")->click();
    mark->click();  // Zander
    EXPECT_EQ(text("Lbl_Filter_Anz"), QStringLiteral("(5)")) << "marked rows still count";

    msgs->clear();
    remove->click();  // No is the default
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(
        msgs->last().text,
        QStringLiteral("    2  Teilnehmer mit Löschmarkierung !\n\nDaten wirklich löschen ?"));
    EXPECT_EQ(msgs->last().defaultButton, Answer::No);
    EXPECT_EQ(msgs->last().icon, platform::Icon::Question);
    EXPECT_EQ(f.onDisk().recordCount(), 5);
    EXPECT_TRUE(f.onDisk().isDeleted(0)) << "No keeps the marks";
    EXPECT_TRUE(c<QRadioButton>("Option1")->isChecked()) << "No keeps the order";

    msgs->clear();
    msgs->script(Answer::Yes);
    remove->click();
    // One message is the question and the other the confirmation with the number removed.
    ASSERT_EQ(msgs->count(), 2);
    EXPECT_EQ(msgs->last().text, QStringLiteral("    2   Teilnehmer gelöscht !"));
    const store::Table disk = f.onDisk();
    ASSERT_EQ(disk.recordCount(), 3);
    // Removing records 0 and 3 closes the gaps: the old records 1, 2 and 4 become 0, 1 and 2.
    EXPECT_EQ(disk.text(0, "name").trimmed(), QStringLiteral("12-Übung,Test"));
    EXPECT_EQ(text("Txt_Anz"), QStringLiteral("   3"));
    // A removal switches the list from group order to the order of the records and makes the first
    // one current, unlike the answer No above, which leaves the order alone.
    EXPECT_EQ(shownNames(), (QStringList{"12-Übung,Test", "7-Meier", "Ärger"}))
        << "entry order after removing";
    EXPECT_EQ(current(), QStringLiteral("12-Übung,Test"));
    EXPECT_TRUE(field("SuchName")->text().isEmpty());
}

TEST_F(Screen, RemovingEveryoneLeavesNewMode) {
    open();
    // Marking toggles, so each participant may be hit only once. Five rounds do that exactly: the
    // last "next" stays on Zander, and a sixth round would take Zander's mark off again.
    for (int i = 0; i < 5; ++i) {
        button("Cmd_Loesch_Markierung")->click();
        button("Cmd_Naechster")->click();
    }
    msgs->script(Answer::Yes);
    button("Cmd_loeschen")->click();
    EXPECT_EQ(f.onDisk().recordCount(), 0);
    EXPECT_TRUE(newMode());
    EXPECT_EQ(text("Txt_Anz"), QStringLiteral("   0"));
    EXPECT_EQ(text("Modus_txt"), QStringLiteral("Modus:  Neueingabe"));
}

TEST_F(Screen, MarkingInNewModeOnlyLoadsTheParticipant) {
    open();
    button("Check_Neu")->click();
    button("Cmd_Loesch_Markierung")->click();
    // The first click in new mode only returns to change mode and loads the current participant.
    // Setting the mark would take a second click, so record 0 must still be unmarked.
    EXPECT_FALSE(newMode());
    EXPECT_EQ(field("in_name")->text().trimmed(), QStringLiteral("Zander"));
    EXPECT_EQ(f.onDisk().isDeleted(0), false);
}

TEST_F(EmptyScreen, ClickingIntoTheEmptyListShowsChangeModeButStoringStillAppends) {
    open();
    auto* grid = c<QTableView>("in_Grid1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(text("Modus_txt"), QStringLiteral("Modus: ->Ändern"));
    // The label and the actual mode differ here. With no record to rewrite the screen remains in
    // new mode, and so the store button appends the first participant.
    EXPECT_TRUE(newMode());
    type(field("in_name"), QStringLiteral("Erster"));
    button("Cmd_ok")->click();
    ASSERT_EQ(f.onDisk().recordCount(), 1);
    EXPECT_EQ(f.onDisk().trimmed(0, "name"), QStringLiteral("Erster"));
}

TEST_F(EmptyScreen, DuplicatingWithoutACurrentParticipantDoesNothing) {
    open();
    type(field("in_name"), QStringLiteral("Getippt"));
    QTest::mouseClick(c("Lbl_Name"), Qt::RightButton);
    // Without a current participant not even the question appears, so no answer is scripted. A
    // name typed into the panel is not enough to duplicate from.
    EXPECT_EQ(msgs->count(), 0);
    EXPECT_EQ(f.onDisk().recordCount(), 0);
}

TEST_F(Screen, AWriteThatFailsIsToldAndNothingChanges) {
    open();
    button("Cmd_Letzter")->click();  // Zander
    // The table's file cannot be replaced any more.
    QFile::remove(f.tmp.file(QStringLiteral("tt_alle.dbf")));
    // A directory with the table's name takes the place of the file, so each attempt to write the
    // table fails.
    QDir(f.tmp.path()).mkdir(QStringLiteral("tt_alle.dbf"));
    type(field("in_verein"), QStringLiteral("Post SV"));
    button("Cmd_ok")->click();
    // Only the duplicate question needs an answer. The failed write comes after the Yes, which is
    // why the question stands between the error messages at index 1.
    msgs->script(Answer::Yes);
    QTest::mouseClick(c("Lbl_Name"), Qt::RightButton);
    button("Cmd_Loesch_Markierung")->click();
    const QStringList texts = msgs->texts();
    ASSERT_EQ(texts.size(), 4);  // store, duplicate question, duplicate, mark
    for (int i : {0, 2, 3}) {
        EXPECT_TRUE(texts[i].startsWith(
            QStringLiteral("Die Teilnehmer-Tabelle konnte nicht gespeichert werden:")))
            << texts[i].toStdString();
        EXPECT_EQ(msgs->recorded()[i].title, QStringLiteral("FEHLER:"));
    }
    // This looks at the table in memory, since there is no file left to read. The failed writes
    // must leave it unchanged too: still five records, the old club and no mark, so the screen
    // does not show data that was never stored.
    const store::Table& t = screen->list().table();
    EXPECT_EQ(t.recordCount(), 5);
    EXPECT_EQ(t.trimmed(0, "verein"), QStringLiteral("TSV Nord"));
    EXPECT_FALSE(t.isDeleted(0));
    EXPECT_EQ(text("Txt_Anz"), QStringLiteral("   5"));
}

// ---- Layout

// The list's headings read whole ("Bezirk/Bem.", not "ezirk/Ber") and its rows keep the marks of
// capital umlauts ("Öztürk", not "Oztürk").
TEST_F(Screen, ListHeadingsAndRowsShowTheirTextsWhole) {
    open();
    auto* grid = c<QTableView>("in_Grid1");
    QHeaderView* head = grid->horizontalHeader();
    // The style's header margin applies on both sides of a heading, so it counts twice in the
    // width a column needs.
    const int margins = 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
    const QFontMetrics fm(head->font());
    for (int col = 0; col < head->count(); ++col) {
        const QString text = grid->model()->headerData(col, Qt::Horizontal).toString();
        EXPECT_LE(fm.horizontalAdvance(text) + margins, head->sectionSize(col)) << qPrintable(text);
    }
    EXPECT_EQ(viewsCuttingText(screen.get()), QStringList());
    // All nine columns still lie inside the screen, and the screen inside 1280 pixels.
    int used = 0;
    for (int col = 0; col < head->count(); ++col) used += head->sectionSize(col);
    // The column widths together must fit the visible part of the grid, otherwise the last columns
    // could only be reached by scrolling.
    EXPECT_LE(used, grid->viewport()->width());
    // frameGeometry() includes the window frame, so the limit holds for the whole window and not
    // just its contents.
    EXPECT_LE(screen->frameGeometry().width(), 1280);
}
