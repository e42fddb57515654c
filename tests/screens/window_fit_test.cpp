// Every window of the program, on every page it can show, fits the smallest supported screen
// with all its controls in reach, and its labels draw a name with markup characters as it
// stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/main_menu.h"
#include "app/start_program.h"
#include "bridge/network_examples.h"
#include "bridge/start_page.h"
#include "bridge/takeover_page.h"
#include "bridge/upload_page.h"
#include "bridge/z_ruv_ko.h"
#include "federation/austausch_hand_input.h"
#include "federation/ctt_tln_wahl.h"
#include "federation/download_import.h"
#include "federation/info_form_ctt.h"
#include "federation/update_tables.h"
#include "followup/carry_page.h"
#include "followup/erg_uebern.h"
#include "followup/special_page.h"
#include "followup/top/top_page.h"
#include "game_table_fixture.h"
#include "groups/group_overview_window.h"
#include "groups/round_order_dialog.h"
#include "groups/tab_erstellen.h"
#include "groups/tournament_folder.h"
#include "groupstage/certificate_help.h"
#include "groupstage/exact_score_dialog.h"
#include "groupstage/info_form.h"
#include "groupstage/info_input_erg.h"
#include "groupstage/rally_point_dialog.h"
#include "groupstage/ruv_hpt.h"
#include "knockout/common/discipline_picker.h"
#include "knockout/common/group_assignment_dialog.h"
#include "knockout/common/player_picker.h"
#include "knockout/common/result_correction_dialog.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/score_dialog.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/common/tisch_belegung.h"
#include "knockout/discipline_fixture.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/engine_fixture.h"
#include "knockout/picker_stand_in.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top48/form_top48.h"
#include "participants/age_class_rename_dialog.h"
#include "participants/chosen_fields_dialog.h"
#include "participants/participant_actions.h"
#include "participants/participant_screen.h"
#include "participants/print_dialog.h"
#include "platform/echo_window.h"
#include "platform/group_mover.h"
#include "platform/preview_window.h"
#include "platform/recording_messages.h"
#include "platform/window_checks.h"
#include "shell/age_classes.h"
#include "shell/backup_screen.h"
#include "shell/new_tournament_screen.h"
#include "shell/raw_editor.h"
#include "store/layout_text.h"
#include "store/session.h"
#include "support/plain_text.h"

namespace {

// A tournament with a few participants in two groups and the game table of one.
class Windows : public ::testing::Test {
  protected:
    // The groups and the game table are written to the folder before the session opens tt_alle, so
    // the session starts on finished files. The session is built from the folder of the tournament
    // member, which therefore has to be declared ahead of it.
    Windows() : session(tournament.folder()) {
        addGroup(tournament.folder(), QStringLiteral("J15"), 6);
        addGroup(tournament.folder(), QStringLiteral("M13"), 4);
        FixtureGroup group(tournament.tmp, QStringLiteral("J15"));
        // Pairs each player with the higher-numbered ones, so no pair comes twice: six players
        // give 5 + 4 + 3 + 2 + 1 = 15 games.
        for (int a = 1; a <= 6; ++a)
            for (int b = a + 1; b <= 6; ++b) group.open(a, b);
        // Puts the table on disk, where the group-stage test loads it again as J15.dbf.
        group.save();
        session.open(QStringLiteral("tt_alle"));
    }

    // Shows the window, then each page of every page frame in it, and checks each view. The
    // window is the test's to delete (some delete themselves when closed).
    void check(QWidget* window, const char* what) {
        // Turns null when the window is destroyed, so the delete at the end does nothing for one
        // that went away on closing and frees one that did not.
        QPointer<QWidget> guard(window);
        window->show();
        // Lets the pending show and layout events run first; before that, the sizes and positions
        // measured below would not be settled.
        QApplication::processEvents();
        expectFits(window, QString::fromLatin1(what));
        expectPlainLabels(window, QString::fromLatin1(what));
        expectNoMaximiseWhenFixed(window, QString::fromLatin1(what));
        // The search goes through all levels of children, so frames inside pages are found too.
        // They are walked one after another, and each stays on its last page while the following
        // ones are checked.
        for (QStackedWidget* frame : window->findChildren<QStackedWidget*>()) {
            for (int page = 0; page < frame->count(); ++page) {
                frame->setCurrentIndex(page);
                QApplication::processEvents();
                // Pages are counted from 1 for the reader, so index 0 of the main menu is reported
                // as "main menu, page 1" with the page's object name behind it.
                const QString view = QStringLiteral("%1, page %2 (%3)")
                                         .arg(QLatin1String(what))
                                         .arg(page + 1)
                                         .arg(frame->widget(page)->objectName());
                expectFits(window, view);
                expectPlainLabels(window, view);
            }
        }
        // Closing before deleting lets the window go through its own close handling, as it would
        // for the operator.
        window->close();
        QApplication::processEvents();
        delete guard.data();
    }

    // Judges two different things: the smallest size the layout asks for, against a 1366x768
    // screen, and the window as it now stands, through placementFaults. A window may thus be shown
    // taller than 768 pixels and still pass, as long as it could shrink.
    static void expectFits(QWidget* window, const QString& what) {
        // A laptop screen of 1366x768 still takes the window, scrolling where it must: what
        // its layout needs fits there (windows sized from the screen shrink with it).
        const QSize least = window->minimumSizeHint();
        // Without a frame there is no title bar to leave room for, so such a window may need the
        // full 768 pixels of height.
        const bool frameless = window->windowFlags() & Qt::FramelessWindowHint;
        EXPECT_LE(least.height(), 768 - (frameless ? 0 : platform::kTitleBarAllowance))
            << what.toStdString() << " needs " << least.height() << " px";
        EXPECT_LE(least.width(), 1366) << what.toStdString() << " needs " << least.width() << " px";
        const QStringList faults = platform::placementFaults(window);
        EXPECT_TRUE(faults.isEmpty())
            << what.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }

    // A window that cannot change its size offers no maximise button that would do nothing.
    static void expectNoMaximiseWhenFixed(QWidget* window, const QString& what) {
        // Equal smallest and largest sizes mean a fixed size. A window that can be resized is left
        // alone here, with or without the button.
        if (window->minimumSize() != window->maximumSize()) return;
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint) << what.toStdString();
    }

    // Any label may come to show a name from the tables: each draws one with markup characters
    // as it stands. Only the squares of the mouse-entry help are coloured by markup.
    static void expectPlainLabels(QWidget* window, const QString& what) {
        // The list names the widgets let off the rule; a new exception has to be entered here by
        // its object name.
        const QStringList faults =
            plain_text::labelsReadingMarkup(window, {QStringLiteral("Image_Rot_Blau")});
        // Prints ten faults at most and marks the rest with dots: twelve faults give ten lines and
        // "...", ten give no dots.
        EXPECT_TRUE(faults.isEmpty())
            << what.toStdString() << ":\n  "
            << faults.mid(0, 10).join(QStringLiteral("\n  ")).toStdString()
            << (faults.size() > 10 ? "\n  ..." : "");
    }

    // Made anew for each dialog, on the fixture's session; the participant test opens tt_alle
    // again before it asks for one.
    participants::ParticipantView view() { return {session, {}, {}, -1}; }

    // The group J15 in the group list, as its build registers it.
    void listGroupJ15() {
        // Call this once per test and before building a window that is to find the group: each
        // call appends another row, and the row reaches the windows through the saved file.
        store::Table t = tournament.load(QStringLiteral("tt_ausw.dbf"));
        const int r = t.appendBlank();
        t.setText(r, "gruppe", QStringLiteral("J15"));
        t.setInteger(r, "t2_5satz", 3);
        t.setInteger(r, "gr_sys", 6);
        t.save();
    }

    // Members are built in this order and destroyed in reverse. The messages are therefore
    // recorded from before the first table is written until after the session is gone, and the
    // tournament's folder outlasts the session that works in it.
    platform::ScopedMessages messages;
    TournamentFolder tournament;
    store::Session session;
};

}  // namespace

// The extra paths, prog and anzeige, lie in the tournament's temporary folder, which keeps the
// windows away from any real folders of the machine.
TEST_F(Windows, ShellWindowsFit) {
    check(
        new shell::MainMenu(tournament.folder(), tournament.tmp.path() + QStringLiteral("/prog/")),
        "main menu");
    check(new shell::MainWindow(tournament.folder()), "main window");
    check(new shell::BackupRuv(tournament.folder(), tournament.tmp.file(QStringLiteral("anzeige"))),
          "backup");
    check(
        new shell::ClearDaten(tournament.folder(), tournament.tmp.file(QStringLiteral("anzeige"))),
        "new tournament");
    check(new shell::KorrHand(tournament.folder(), QStringLiteral("tt_alle")), "raw table editor");
}

TEST_F(Windows, ParticipantWindowsFit) {
    session.closeAll();
    // create() returns an owning pointer; release() gives the window up to check(), which deletes
    // it. Keeping the owner as well would delete it twice.
    check(participants::ParticipantScreen::create(session, participants::participantScreenActions(),
                                                  nullptr)
              .release(),
          "participant screen");
    // The screen above started from a closed session; the three dialogs work on a view of the
    // session, so the table is opened again for them.
    session.open(QStringLiteral("tt_alle"));
    check(new participants::gr_e_druck(view(), QStringLiteral("Teilnehmer")), "group print dialog");
    check(new participants::AkRename(view()), "age-class rename");
    check(new participants::FldList1Excel(view()), "chosen fields to Excel");
}

// Group formation starts with no table open in the session, while the other two windows are given
// the folder and find their files there.
TEST_F(Windows, GroupFormationWindowsFit) {
    session.closeAll();
    check(new groups::TabErstellen(session), "group formation");
    check(new groups::GruppenExtern(tournament.folder()), "group overview side window");
    check(new groups::RundeNeu(tournament.folder(), QStringLiteral("G_2_20ER.SYS")), "round order");
}

TEST_F(Windows, GroupStageWindowsFit) {
    session.closeAll();
    // Has to come before the group-stage screen is built, so that its group list holds J15.
    listGroupJ15();
    check(new groupstage::ruv_hpt(session, QStringLiteral("BAR-CODE")), "group-stage screen");
    // One loaded table serves both entry dialogs. It outlasts them because check() deletes each
    // dialog before it returns.
    store::Table games = tournament.load(QStringLiteral("J15.dbf"));
    check(new groupstage::SaetzeInp10er(games, 0, 5, false), "exact game-score entry");
    check(new groupstage::InputBall(games, QStringLiteral("J15"), 3, false, {}),
          "rally-point entry");
    check(new groupstage::InfoForm, "entry help");
    check(new groupstage::InfoInputErg, "mouse entry help");
    check(new groupstage::InfoUrkundenSerienbrief, "certificate mail-merge help");
}

TEST_F(Windows, FederationWindowsFit) {
    shell::writeAgeClassTable(tournament.folder());
    // Creates the rating table without rows and saves it at once. Each line of the layout text
    // gives one field: name, type and width.
    store::Table(tournament.folder().tablePath(QLatin1String(federation::kTtrTabelle)),
                 store::parseLayout(QStringLiteral("Nachname C 30\nVorname C 20\nVerein C 30\n"
                                                   "Bezirk C 15\nTTR C 4\nGeb_Jahr C 4\n"
                                                   "InternalNr C 13")))
        .save();
    // Comes after the empty table is on disk and hands over a single player, so that the rating
    // windows have a name to work with.
    update_tables::spielerTtr(tournament.folder(), {{{"name", "Neu Nora"}, {"player", "P9"}}});
    check(new federation::InfoFormCtt, "results-service help");
    check(new federation::ctt_Tln_Wahl(tournament.folder()), "rating-list choice");
    check(new federation::AustauschHandInput(tournament.folder()), "hand matching");
}

// Both previews are built without a document or tournament data, so this judges their bare frames
// and controls.
TEST_F(Windows, PreviewWindowsFit) {
    check(new platform::PreviewForm, "PreviewForm");
    check(new platform::Preview2_Form, "Preview2_Form");
}

TEST_F(Windows, KnockoutDialogsFit) {
    session.closeAll();
    // Takes the place of a knock-out window for the pickers. It is declared ahead of them and so
    // outlives them, as they are given it to work on.
    StandInWindow window(tournament.folder());
    using knockout::Hpt_Tro_AkCode;
    // Without a discipline the picker opens on the age classes, with its check box.
    check(new Hpt_Tro_AkCode(Hpt_Tro_AkCode::Mode::Disziplin, knockout::DrawKind::Ko16, window),
          "discipline picker, age classes");
    // The same class in its other mode: deleting shows a different view, so it needs a check of
    // its own.
    check(new Hpt_Tro_AkCode(Hpt_Tro_AkCode::Mode::Loeschen, knockout::DrawKind::Ko8, window),
          "discipline picker, deleting");
    check(knockout::Hpt_Tro_Gru_Def::openFor(knockout::DrawKind::Ko16, 1,
                                             QStringLiteral("Jungen 15"), session),
          "group assignment");
}

TEST_F(Windows, TableWindowsFit) {
    // Thirty tables: the window is 980 pixels high.
    const auto tablesOf = [this](const QString& name, const store::Layout& layout, int count) {
        // Writes a new table with the numbers 1 to count in the field Tisch, padded with a blank
        // to two places: " 1", " 2" up to "30".
        store::Table t = store::Table::create(tournament.folder().tablePath(name), layout);
        for (int n = 1; n <= count; ++n)
            t.setText(t.appendBlank(), "Tisch", QString::number(n).rightJustified(2));
        // The windows are given just the folder, so the rows must be on disk before they open.
        t.save();
    };
    // Thirty rows make the window as tall as noted above. Its real height is judged by
    // placementFaults, while the 768-pixel limit applies to the smallest size it can shrink to.
    tablesOf(QLatin1String(tables::kHptTroTisch), tables::hptTroTisch(), 30);
    tablesOf(QStringLiteral("Top48Tisch.dbf"), knockout::engine::testing::top48TischLayout(), 24);
    check(knockout::Tisch_Belegung::open(tournament.folder()), "Tisch_Belegung");
    check(knockout::Tisch48_Belegung::open(tournament.folder(), QStringLiteral("Top48")),
          "Tisch48_Belegung");
}

TEST_F(Windows, KnockOutPlayerPickerFits) {
    auto host = knockout::testing::PickerStandIn::top48();
    host->participants({{.name = "Zander", .club = "TSV Nord", .ak = "Herren", .ttr = "987"}});
    // Set before the picker is built, which takes the place to be filled from its host.
    host->slot = {QStringLiteral("F29"), {}, QStringLiteral("39_RNo_E")};
    check(new knockout::Hpt_Tro_E_setzen(*host), "player picker");
}

TEST_F(Windows, KnockOutDialogsFit) {
    knockout::engine::ScoreRequest r;
    r.nameA = QStringLiteral("Schwarzenberger, Maxim");  // 22 characters, the longest
    r.nameB = QStringLiteral("Roth, Lea");
    r.numberA = 7;
    r.numberB = 12;
    // Four winning games allow up to seven games, the largest number of rows this test asks the
    // dialog for.
    r.winningGames = 4;
    check(new knockout::Top48_10er_inp(r), "knock-out game-score entry");
    // The same request, now with an earlier result, brings up the change of winner. Four entries
    // without a minus and three with one make a full seven-game match.
    r.oldResult = QStringLiteral("8,-7,9,-6,5,-10,12");
    r.oldWinnerNumber = 12;
    r.left = 1200;
    check(new knockout::Top48_10er_inp(r), "knock-out change of winner");
    // Three entries without a minus and one with it: a finished match at three winning games.
    check(new knockout::ErgebnisDialog(QStringLiteral("8,-7,9,5"), 3), "result correction");
}

TEST_F(Windows, FollowUpWindowFits) {
    session.closeAll();
    listGroupJ15();
    const QString display = tournament.tmp.file(QStringLiteral("anzeige"));
    // Each mode gets a window of its own, since check() deletes the one it was given.
    for (const QString& mode : {QString(), QStringLiteral("Spezial")}) {
        auto* window = new followup::erg_uebern(tournament.folder(), mode, nullptr, display);
        // The game-list panel and the help panel open over the page.
        window->findChild<QWidget*>(QStringLiteral("Container2"))->show();
        window->findChild<QWidget*>(QStringLiteral("Container_Info2"))->show();
        // The carry-over page with the games of a chosen group and its help open.
        window->carryPage()->enter(QStringLiteral("J15"));
        window->carryPage()->chooseNewGroup(0);
        window->carryPage()->findChild<QWidget*>(QStringLiteral("Container_info"))->show();
        // The TOP pages with a class chosen: names proposed, qualifier buttons in the labels'
        // places.
        for (followup::TopSystem system :
             {followup::TopSystem::Top24, followup::TopSystem::Top24Gesamt,
              followup::TopSystem::Top16Spezial}) {
            // A click, unlike setting the button's state, also runs what the page does on a
            // choice, and that fills the page with names.
            window->specialPage()
                ->page(system)
                ->findChild<QRadioButton*>(QStringLiteral("Option5"))
                ->click();
        }
        check(window, mode.isEmpty() ? "follow-up window" : "follow-up window, special systems");
    }
}

TEST_F(Windows, Top48WindowFits) {
    session.closeAll();
    listGroupJ15();
    // Answers the window's questions from a script, so no dialog can hold up the test. The window
    // gets a pointer to it, hence its place outside the loop.
    knockout::engine::testing::ScriptedPrompts prompts;
    // Checked once bare and once with the panels, as an open panel adds controls that must be in
    // reach and may cover others.
    for (const bool panels : {false, true}) {
        auto* window = new knockout::top48::Form_Top48(
            tournament.folder(), &prompts, tournament.tmp.file(QStringLiteral("anzeige")));
        // The group panel and the info panel open over the draw.
        if (panels) {
            window->findChild<QWidget*>(QStringLiteral("Cont1_m"))->show();
            window->findChild<QWidget*>(QStringLiteral("Cont_Info1"))->show();
        }
        check(window, panels ? "Top48 window with its panels" : "Top48 window");
    }
}

// Follows the Top48 test, with J15 listed for the group panel; this window takes no display path.
TEST_F(Windows, Top24aWindowFits) {
    session.closeAll();
    listGroupJ15();
    knockout::engine::testing::ScriptedPrompts prompts;
    for (const bool panels : {false, true}) {
        auto* window = new knockout::top24a::Form_Top24a(tournament.folder(), &prompts);
        // The group panel and the info panel open over the draw.
        if (panels) {
            window->findChild<QWidget*>(QStringLiteral("Cont1_m"))->show();
            window->findChild<QWidget*>(QStringLiteral("Cont_Info1"))->show();
        }
        check(window, panels ? "Top24 A window with its panels" : "Top24 A window");
    }
}

TEST_F(Windows, SixteenPlayerWindowFits) {
    session.closeAll();
    knockout::engine::testing::ScriptedPrompts prompts;
    // One window for each panel, so that a panel is judged by itself and not beneath another. The
    // entry without a name leaves the window bare.
    for (const char* panel : {"", "Cont1_m", "Cont_Info1", "Cont_Config"}) {
        auto* window = new knockout::sixteen::Form_Haupt_Trost(
            tournament.folder(), &prompts, tournament.tmp.file(QStringLiteral("anzeige")));
        if (*panel) window->findChild<QWidget*>(QLatin1String(panel))->show();
        // The panel's object name serves as the label, so a failure tells at once which panel was
        // open.
        check(window, *panel ? panel : "sixteen-player window");
    }
}

TEST_F(Windows, EightPlayerWindowFits) {
    session.closeAll();
    knockout::engine::testing::ScriptedPrompts prompts;
    // The same walk as for the sixteen-player window, with one more help panel, Container2_Info,
    // in the list.
    for (const char* panel : {"", "Cont1_m", "Cont_Info1", "Container2_Info", "Cont_Config"}) {
        auto* window = new knockout::eight::Form_8Haupt_8Trost(
            tournament.folder(), &prompts, tournament.tmp.file(QStringLiteral("anzeige")));
        if (*panel) window->findChild<QWidget*>(QLatin1String(panel))->show();
        check(window, *panel ? panel : "eight-player window");
    }
}

TEST_F(Windows, SixteenPlayerSchedulePanelsFit) {
    // Over the draw of the sixteen-player window: round 1 and the automatic panel beside it.
    session.closeAll();
    knockout::engine::testing::ScriptedPrompts prompts;
    auto* window = new knockout::sixteen::Form_Haupt_Trost(
        tournament.folder(), &prompts, tournament.tmp.file(QStringLiteral("anzeige")));
    knockout::SchedulePanel* panel = window->zeitplan();
    // The view is set before the panel opens, and the buttons are clicked after that, on a panel
    // that is already open.
    panel->enterView(0);
    panel->open();
    for (const char* b : {"Cmd_Runde1", "Cmd_Automatik"})
        panel->findChild<QPushButton*>(QString::fromLatin1(b))->click();
    check(window, "sixteen-player window with its schedule panels");
}

// J15 is listed before the window is built, so the seeding panel has a group to show.
TEST_F(Windows, Top24bWindowFits) {
    session.closeAll();
    listGroupJ15();
    knockout::engine::testing::ScriptedPrompts prompts;
    for (const bool panels : {false, true}) {
        auto* window = new knockout::top24b::Form_Top24(
            tournament.folder(), &prompts, tournament.tmp.file(QStringLiteral("anzeige")));
        // The seeding panel and the info panel open over the draw.
        if (panels) {
            window->findChild<QWidget*>(QStringLiteral("Cont1_m"))->show();
            window->findChild<QWidget*>(QStringLiteral("Cont_Info1"))->show();
        }
        check(window, panels ? "Top24 B window with its panels" : "Top24 B window");
    }
}

TEST_F(Windows, Top48SchedulePanelsFit) {
    // Over the draw of the Top48 window: round 1 with its twelve pairs, and the automatic panel
    // open below it.
    session.closeAll();
    knockout::engine::testing::ScriptedPrompts prompts;
    auto* window = new knockout::top48::Form_Top48(tournament.folder(), &prompts,
                                                   tournament.tmp.file(QStringLiteral("anzeige")));
    // Opens the schedule by the window's own button, the way the operator does, instead of calling
    // the panel directly.
    window->findChild<QPushButton*>(QStringLiteral("Cmd_Zeitplan"))->click();
    // Searched by type without a name, which returns the first match; the panel has to exist by
    // now, so the click comes first.
    auto* panel = window->findChild<knockout::SchedulePanel*>();
    for (const char* b : {"Cmd_Runde1", "Cmd_Automatik"})
        panel->findChild<QPushButton*>(QString::fromLatin1(b))->click();
    check(window, "Top48 window with its schedule panels");
}

TEST_F(Windows, Top24aSchedulePanelsFit) {
    // Over the draw of the Top24 A window: round 1 with its twelve pairs, and the automatic
    // panel open below it.
    session.closeAll();
    knockout::engine::testing::ScriptedPrompts prompts;
    auto* window = new knockout::top24a::Form_Top24a(tournament.folder(), &prompts);
    window->findChild<QPushButton*>(QStringLiteral("Cmd_Zeitplan"))->click();
    // This window hands out its panel itself, so no search by type or name is needed here.
    auto* panel = window->schedulePanel();
    for (const char* b : {"Cmd_Runde1", "Cmd_Automatik"})
        panel->findChild<QPushButton*>(QString::fromLatin1(b))->click();
    check(window, "Top24 A window with its schedule panels");
}

TEST_F(Windows, Top24bSchedulePanelsFit) {
    // Over the draw of the Top24 B window: round 1 with its eight pairs, and the automatic panel
    // open below it.
    session.closeAll();
    knockout::engine::testing::ScriptedPrompts prompts;
    auto* window = new knockout::top24b::Form_Top24(tournament.folder(), &prompts,
                                                    tournament.tmp.file(QStringLiteral("anzeige")));
    window->findChild<QPushButton*>(QStringLiteral("Cmd_Zeitplan"))->click();
    // Looked up by object name as a plain widget, which is enough because the test just searches
    // for buttons inside it.
    QWidget* panel = window->findChild<QWidget*>(QStringLiteral("Cont_Zeitplan"));
    for (const char* b : {"Cmd_Runde1", "Cmd_Automatik"})
        panel->findChild<QPushButton*>(QString::fromLatin1(b))->click();
    check(window, "Top24 B window with its schedule panels");
}

TEST_F(Windows, BridgeWindowsFit) {
    session.closeAll();
    auto* window = new bridge::z_ruv_ko(tournament.folder());
    // The information boxes of page 1 and the notes of page 3 open over their pages.
    for (QWidget* page : {static_cast<QWidget*>(window->startPage()),
                          static_cast<QWidget*>(window->takeoverPage())}) {
        // Box names repeat from page to page, so the search starts at the page and not at the
        // window. A box on a page not in front shows once check() turns to that page.
        for (const char* box : {"Cont_Info1", "Cont_Info2"}) {
            page->findChild<QWidget*>(QLatin1String(box))->show();
        }
    }
    // The upload page with full choosers and every list.
    std::vector<platform::GroupMover::Row> rows;
    // Forty groups are meant to overfill the chooser, which then has to scroll and not push its
    // buttons out of the window. The umlaut makes the names wider than plain ones.
    for (int g = 1; g <= 40; ++g)
        rows.push_back({QStringLiteral("MÜ%1").arg(g), QStringLiteral(" 6"), QStringLiteral("^")});
    window->uploadPage()->groups()->setAvailable(rows);
    // Long discipline names try the width of the second chooser as the forty rows try the height
    // of the first.
    window->uploadPage()->knockOut()->setAvailable(
        {{QStringLiteral("Seniorinnen/Senioren Doppel"), QStringLiteral("D_A"), QString()},
         {QStringLiteral("Hpt8-Tro8 KO spez"), QStringLiteral("E8HT"), QString()}});
    check(window, "knock-out program bridge");
    check(new bridge::Beispiele_Form, "network examples");
}

TEST_F(Windows, EchoWindowFits) {
    auto* echo = new platform::EchoWindow(QStringLiteral("Serienbrief-Daten"),
                                          QStringLiteral("Serienbrief_Daten"));
    // Sixteen lines with fields parted by semicolons, the form of a mail-merge file.
    for (int p = 1; p <= 16; ++p)
        echo->append(QString::number(p) + QStringLiteral(".;Vorname Nachname;Verein"));
    check(echo, "certificate data echo");
    // The HTML page's lines are long; the window keeps its size and scrolls.
    auto* html = new platform::EchoWindow(QStringLiteral("HTML CODE"), QStringLiteral("HTML_CODE"));
    // Four hundred long lines exceed the window both ways, so a window that grew with its text
    // would fail the size check.
    for (int k = 1; k <= 400; ++k)
        html->append(QStringLiteral("<TD BGCOLOR=\"#CFFFFF\" NOWRAP><FONT SIZE=\"1\">Spieler %1,"
                                    "TTC Musterstadt (Nord)</FONT></TD>")
                         .arg(k));
    check(html, "HTML page echo");
}

// The title bar's buttons of the windows that leave some out. Window managers let the operator
// maximise every window whose size can change, whatever its flags ask, so a window without the
// button has a fixed size.
TEST_F(Windows, TitleBarsShowOnlyTheButtonsTheWindowsUse) {
    session.closeAll();
    knockout::engine::testing::ScriptedPrompts prompts;
    const struct {
        const char* what;
        // A function and not a finished window, so that each is built at its turn in the loop and
        // no two stand open together.
        std::function<QWidget*()> make;
        bool minimise, maximise;
    } cases[] = {
        {"certificate mail-merge help", [] { return new groupstage::InfoUrkundenSerienbrief; },
         false, false},
        {"raw table editor",
         [&] { return new shell::KorrHand(tournament.folder(), QStringLiteral("Gruppen")); }, false,
         true},
        {"Top24 B window",
         [&] {
             return new knockout::top24b::Form_Top24(
                 tournament.folder(), &prompts, tournament.tmp.file(QStringLiteral("anzeige")));
         },
         true, false},
    };
    for (const auto& c : cases) {
        QPointer<QWidget> window(c.make());
        window->show();
        QApplication::processEvents();
        // Read after the window is shown, so that flags changed on the way to the screen are
        // counted too.
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimise) << c.what;
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximise) << c.what;
        // Holds in both directions: without the maximise button the size must be fixed, and with
        // it the size must be free to change. The message prints both limits to show which one is
        // off.
        EXPECT_EQ(window->minimumSize() == window->maximumSize(), !c.maximise)
            << c.what << ": " << window->minimumSize().width() << "x"
            << window->minimumSize().height() << " to " << window->maximumSize().width() << "x"
            << window->maximumSize().height();
        window->close();
        QApplication::processEvents();
        // Deletes the window if closing has not done so already; the guarded pointer is null in
        // that case and the delete has no effect.
        delete window.data();
    }
}
