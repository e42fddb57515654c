/*
 * Drives the main menu and the program start against a temporary working folder, acting through
 * clicks, keys and synthetic events as an operator would. The menu tests find child widgets by
 * object name, then check what opened through the screen registry, the recorded messages and the
 * menu's own state. The start tests run startUp() or close the main window and then compare the
 * files left on disk. Flags, registered screens and environment variables belong to the whole
 * process, so tests set the state they depend on first and close or release windows they opened.
 * Modal screens block the click that opens them, so their answer is queued beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/main_menu.h"
#include "app/start_program.h"
#include "followup/erg_uebern.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "shell/raw_editor.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using platform::Answer;

namespace {

// Only builds the text: the folder is not created. The trailing slash belongs to the value, since
// the menu shows it unchanged in Lbl_Pfad.
QString programDir(const TempFolder& tmp) {
    return tmp.path() + QStringLiteral("/prog/");
}

}  // namespace

TEST(MainMenu, TheTenButtonsCarryTheirCaptionsAndTooltips) {
    TempFolder tmp;
    shell::MainMenu menu(tmp.folder(), programDir(tmp));
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("RUV-Turnier Verwaltung   (2-20 Teiln./ Gruppe)"));
    EXPECT_EQ(menu.objectName(), QStringLiteral("Form_Start"));
    // The flag has to be absent, so the title bar offers no X to close the menu.
    EXPECT_FALSE(menu.windowFlags() & Qt::WindowCloseButtonHint);
    struct Case {
        const char* member;
        const char* caption;
        bool hasTooltip;
    };
    // Captions are UTF-8 because of umlauts as in "löschen" and go through fromUtf8(); the object
    // names are plain ASCII, so fromLatin1() is enough for them.
    const Case cases[] = {
        {"Command1", "Eingabe der Teilnehmer", false},
        {"Cmd_Gruppen_erstellen", "Spieler den Gruppen zuordnen", false},
        {"Cmd_Hpt", "Hauptprogramm", false},
        {"Command4", "Programm beenden.", false},
        {"Command5", "KO <-> RUV Zwischenprogramm", true},
        {"Backup", "Backup / Restore", true},
        {"Command6", "Vorrunde + Endrunde in Gruppen", true},
        {"Command7", "Neues Turnier - alte Daten löschen.", false},
        {"Cmd_Spezial", "Spezial", true},
        {"Cmd_Hpt_BarCode", "Hauptprogramm für Bar-Code Scanner", true},
    };
    for (const auto& c : cases) {
        auto* b = menu.findChild<QPushButton*>(QString::fromLatin1(c.member));
        // Stops the test before a missing button is dereferenced; the streamed name tells which
        // row failed.
        ASSERT_NE(b, nullptr) << c.member;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption)) << c.member;
        // Compares only whether a tooltip exists. The wording is checked once, for the Backup
        // button below.
        EXPECT_EQ(!b->toolTip().isEmpty(), c.hasTooltip) << c.member;
    }
    EXPECT_EQ(menu.findChild<QPushButton*>(QStringLiteral("Backup"))->toolTip(),
              QStringLiteral("Daten speichern / zurückladen."));
    EXPECT_EQ(menu.findChild<QLabel*>(QStringLiteral("Lbl_Version"))->text(),
              QStringLiteral("Qen  Version  5.00"));
    // Other screens reach the menu under its public name.
    EXPECT_EQ(platform::screens().window(QStringLiteral("Morvane")), &menu);
}

TEST(MainMenu, TheBridgeButtonOpensOneBridgeWindow) {
    TempFolder tmp;
    // While this object lives, messages are recorded instead of shown, so no box can block the
    // test.
    platform::ScopedMessages msgs;
    shell::MainMenu menu(tmp.folder(), programDir(tmp));
    auto* button = menu.findChild<QPushButton*>(QStringLiteral("Command5"));
    button->click();
    QWidget* bridge = platform::screens().findForm(QStringLiteral("z_ruv_ko"));
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->isVisible());
    // A modal dialog blocks windows that are not its descendants; without this parent the bridge
    // would be visible but dead to the mouse.
    EXPECT_EQ(bridge->parentWidget(), &menu) << "a child of the modal menu takes input";
    // A second click brings the open window to the front instead of a second one.
    button->click();
    EXPECT_EQ(platform::screens().findForms(QStringLiteral("z_ruv_ko")).size(), 1);
    EXPECT_EQ(msgs->count(), 0) << msgs->texts().join(u'|').toStdString();
    // Accepting the dialog would have set the result to 1.
    EXPECT_EQ(menu.result(), 0) << "the menu stays open";
    // Closed while the menu still exists, because the menu is its parent and would destroy it on
    // leaving the test.
    bridge->close();
}

TEST(MainMenu, BlankInTheProgramFolderGivesOneWarning) {
    struct Case {
        const char* folder;
        bool warns;
    };
    // The first and last rows both have their blank at index 10. In "C:\Turnier RUV\" more text
    // follows and it warns; in "C:\Turnier " that blank is the final character and does not count.
    const Case cases[] = {{"C:\\Turnier RUV\\", true},
                          {"C:\\Turnier_RUV\\", false},
                          {"/opt/ruv turnier/", true},
                          {"C:\\Turnier ", false}};  // the last character is not looked at
    for (const auto& c : cases) {
        // An empty text means that there is nothing to warn about.
        EXPECT_EQ(!shell::blankInPathWarning(QString::fromLatin1(c.folder)).isEmpty(), c.warns)
            << c.folder;
    }
    // The text names the folder twice: as it is, and as a suggestion with the blank replaced, so
    // "Turnier RUV" becomes "Turnier_RUV".
    EXPECT_EQ(shell::blankInPathWarning(QStringLiteral("C:\\Turnier RUV\\")),
              QStringLiteral(
                  "Der Pfad-Name zum RUV-Programm enthält Leerzeichen !!!\n\nC:\\Turnier RUV\\\n\n"
                  "Bitte Programm in ein Verzeichniss ohne Leerzeichen legen,\n"
                  " Unterstrichzeichen '_' sind erlaubt !!\nC:\\Turnier_RUV\\\n\n"
                  "(Leerzeichen im Pfad führen zu undefinierbaren Fehlermeldungen.)"));

    TempFolder tmp;
    platform::ScopedMessages msgs;
    // Only the program folder has a blank in it here; the working folder is the temporary one.
    shell::MainMenu menu(tmp.folder(), QStringLiteral("C:\\Turnier RUV\\"));
    menu.show();
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(msgs->last().icon, platform::Icon::Stop);
    // Hiding and showing again delivers a second show event to the same menu, which must not
    // repeat the warning.
    menu.hide();
    menu.show();
    EXPECT_EQ(msgs->count(), 1) << "only when the menu opens";
}

TEST(MainMenu, ActivationTakesTheScannerFromEveryScreen) {
    TempFolder tmp;
    // The flags are process-wide, so the test first sets an owner, the pause and one unrelated
    // flag; otherwise the checks below could pass without the menu doing anything.
    platform::flags().claimScanner(platform::ScannerOwner::Top48);
    platform::flags().BCode_Pause = true;
    platform::flags().Tisch_Show = true;
    shell::MainMenu menu(tmp.folder(), programDir(tmp));
    // Sent directly to the menu, so the handler has run when sendEvent() returns and no window
    // system has to grant the activation.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&menu, &activate);
    const auto& f = platform::flags();
    // One joint check: it fails as soon as a single owner still holds the scanner or the pause is
    // still set.
    EXPECT_FALSE(f.BCode_RUV() || f.BCode_8er() || f.BCode_16er() || f.BCode_T24a() ||
                 f.BCode_T24b() || f.BCode_T48() || f.BCode_Pause);
    EXPECT_TRUE(f.Tisch_Show) << "not a scanner flag";
}

namespace {

// Runs the click and closes the modal screen it opens; returns that screen's name, or empty.
QString modalOpenedBy(const std::function<void()>& click,
                      const std::function<QString(QDialog*)>& describe = {}) {
    QString opened;
    // Queued before the click, because a modal screen keeps click() from returning. The screen's
    // own event loop then fires the timer, which closes it and lets the click finish.
    QTimer::singleShot(0, [&] {
        // With no modal window the cast yields null and the name stays empty, which is how callers
        // recognise that nothing opened.
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // The description is taken before reject(), while the screen is certainly still there
            // and in its opened state.
            opened = describe ? describe(d) : d->objectName();
            d->reject();
        }
    });
    click();
    // If the click opened nothing, the timer is still pending. It has to run here, since it refers
    // to local variables that end with this function.
    QCoreApplication::processEvents();
    return opened;
}

}  // namespace

TEST(MainMenu, OnlyARightClickWithCtrlAndAltOpensTheHiddenEditor) {
    TempFolder tmp;
    // Both tables are created up front, so the editors opened by sevi1 and falnor1_z find their
    // files and no message is expected.
    store::Table::create(tmp.file(QStringLiteral("tt_ausw.dbf")), tables::ttAusw());
    store::Table::create(tmp.file(QStringLiteral("tt_alle.dbf")), tables::ttAlle());
    platform::ScopedMessages msgs;
    shell::MainMenu menu(tmp.folder(), programDir(tmp));
    struct Case {
        const char* picture;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        const char* opens;  // the editor's table, "Gruppen" for the choice, empty for nothing
    };
    // The first three rows use the full gesture, one per picture. The others each break it: Shift
    // added, Alt missing, no modifier at all, the wrong mouse button. The Shift row shows that the
    // modifiers must match exactly, not merely be included.
    const Case cases[] = {
        {"sevi1", Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, "tt_ausw"},
        {"falnor1_z", Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, "tt_alle"},
        {"tt_final", Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, "Gruppen"},
        {"sevi1", Qt::RightButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, ""},
        {"sevi1", Qt::RightButton, Qt::ControlModifier, ""},
        {"falnor1_z", Qt::RightButton, Qt::NoModifier, ""},
        {"tt_final", Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, ""},
    };
    for (const auto& c : cases) {
        auto* picture = menu.findChild<shell::GesturePicture*>(QString::fromLatin1(c.picture));
        ASSERT_NE(picture, nullptr) << c.picture;
        const QString opened = modalOpenedBy(
            [&] { QTest::mousePress(picture, c.button, c.mods); },
            [](QDialog* d) {
                // Reduces the editor to one word for the table of cases. A dialog of another class
                // returns its own name, so a wrong screen appears by name in the failure.
                auto* editor = qobject_cast<shell::KorrHand*>(d);
                if (!editor) return d->objectName();
                // A group box that is not hidden marks the editor that offers a choice of groups;
                // otherwise the table file it opened identifies it.
                return editor->findChild<QComboBox*>(QStringLiteral("Cb_Gruppe"))->isHidden()
                           ? editor->dbfFile()
                           : QStringLiteral("Gruppen");
            });
        EXPECT_EQ(opened.toStdString(), c.opens) << c.picture << " " << int(c.mods);
    }
    EXPECT_EQ(msgs->count(), 0);
}

TEST(MainMenu, BackupOpensModalAndTheResetScreenModelessAndOnlyOnce) {
    TempFolder tmp;
    platform::ScopedMessages msgs;
    shell::MainMenu menu(tmp.folder(), programDir(tmp));
    // The backup screen blocks its click and therefore needs the helper. The reset screen below is
    // modeless, so its clicks return at once and can simply be repeated.
    const QString opened =
        modalOpenedBy([&] { menu.findChild<QPushButton*>(QStringLiteral("Backup"))->click(); });
    EXPECT_EQ(opened, QStringLiteral("backup_ruv"));

    auto* reset = menu.findChild<QPushButton*>(QStringLiteral("Command7"));
    reset->click();
    reset->click();
    const QList<QWidget*> screens = platform::screens().findForms(QStringLiteral("clear_daten"));
    ASSERT_EQ(screens.size(), 1) << "a second click brings the open screen to the front";
    EXPECT_TRUE(screens.front()->isVisible());
    EXPECT_FALSE(screens.front()->isModal());
    EXPECT_EQ(msgs->count(), 0);
}

TEST(MainMenu, TheFollowUpButtonsOpenTheFollowUpWindowInItsTwoModes) {
    // The two buttons share one window class and differ only in the mode and in the page shown
    // first.
    const struct {
        const char* button;
        bool special;
    } cases[] = {{"Command6", false}, {"Cmd_Spezial", true}};
    for (const auto& c : cases) {
        TempFolder tmp;
        platform::ScopedMessages msgs;
        shell::MainMenu menu(tmp.folder(), programDir(tmp));
        // Puts an open table into the menu's session, so that the click has something to close;
        // the check after the first click would mean nothing without it.
        menu.session().create(QStringLiteral("tt_alle"), tables::ttAlle());
        auto* button = menu.findChild<QPushButton*>(QLatin1String(c.button));
        button->click();
        EXPECT_FALSE(menu.session().isOpen(QStringLiteral("tt_alle"))) << "the menu's tables close";
        button->click();
        const QList<QWidget*> open = platform::screens().findForms(QStringLiteral("erg_uebern"));
        ASSERT_EQ(open.size(), 1) << c.button << ": a second click brings it to the front";
        auto* window = qobject_cast<followup::erg_uebern*>(open.front());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->parentWidget(), &menu) << "takes input beside the modal menu";
        EXPECT_EQ(window->specialMode(), c.special) << c.button;
        // Normal mode starts on Page1, special mode on Page3.
        EXPECT_EQ(window->pageFrame()->currentWidget()->objectName(),
                  c.special ? QStringLiteral("Page3") : QStringLiteral("Page1"));
        // Other messages are tolerated here; only the notice that a function is not yet available
        // would mean the button leads nowhere.
        for (const platform::Message& m : msgs->recorded())
            EXPECT_FALSE(m.text.contains(QStringLiteral("noch nicht verfügbar"))) << c.button;
        window->close();
        // Lets events posted by the closing run while the menu and its folder still exist, before
        // the next round builds new ones.
        QApplication::processEvents();
    }
}

TEST(MainMenu, TheCheckBoxShowsTheProgramFolder) {
    TempFolder tmp;
    shell::MainMenu menu(tmp.folder(), programDir(tmp));
    // A child of a hidden window counts as invisible, so the menu must be shown for the label's
    // visibility to say anything.
    menu.show();
    auto* label = menu.findChild<QLabel*>(QStringLiteral("Lbl_Pfad"));
    EXPECT_EQ(label->text(), programDir(tmp));
    EXPECT_FALSE(label->isVisible());
    menu.findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    EXPECT_TRUE(label->isVisible());
    menu.hide();
}

// The tick box stands out against the dark picture: its box is light, in both states, and its
// caption stays "Check1".
TEST(MainMenu, TheCheckBoxIsVisibleOnTheDarkPicture) {
    TempFolder tmp;
    shell::MainMenu menu(tmp.folder(), programDir(tmp));
    menu.show();
    auto* check = menu.findChild<QCheckBox*>(QStringLiteral("Check1"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->text(), QStringLiteral("Check1"));
    // The option carries the check box's geometry and state to the style, which then returns the
    // rectangle of the tick box alone, without the caption, in the check box's own coordinates.
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    ASSERT_FALSE(box.isEmpty());
    for (const bool ticked : {false, true}) {
        check->setChecked(ticked);
        // Grabs the whole menu rather than the check box, so the picture behind it is part of the
        // image.
        const QImage shot = menu.grab().toImage();
        // Moves the rectangle into the menu's coordinates, which serve as pixel positions in the
        // image; that holds at a device pixel ratio of 1.
        const QRect inMenu(check->mapTo(&menu, box.topLeft()), box.size());
        int light = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, so the
        // loops include them.
        for (int y = inMenu.top(); y <= inMenu.bottom(); ++y) {
            for (int x = inMenu.left(); x <= inMenu.right(); ++x) {
                // Lightness runs from 0 to 255, so over 200 is near white.
                if (QColor(shot.pixel(x, y)).lightness() > 200) ++light;
            }
        }
        // Most of the box is light, whatever lies behind it.
        EXPECT_GT(light, box.width() * box.height() / 2) << ticked;
    }
    menu.hide();
}

TEST(MainMenu, EscapeEndsTheProgramsScreensAndTheMenuLeavesNoWorkFiles) {
    TempFolder tmp;
    // Upper and lower case are mixed on purpose in the list's effect: each spelling must be found
    // even where the file system tells them apart.
    const QStringList work = {
        "tmp_Filter1.dbf",   "temp_cal.dbf",     "temp_cal.cdx",  "Platz.IDX",
        "ak_Vergleich.BAK",  "curTeiln1.DBF",    "curTeiln1.CDX", "curTeiln2.DBF",
        "curTeiln2.CDX",     "curTeiln3.DBF",    "curTeiln3.CDX", "KO_E_1.DBF",
        "TLN_E_A.CDX",       "Internal_ttr.ndx", "tmp__akv.cdx",  "ko_Teiln_Copy.dbf",
        "ko_Teiln_Copy.CDX", "ko_DiszECpy.dbf",  "Teil_name.idx"};
    for (const auto& f : work) writeFile(tmp.file(f), "x");
    // The counterpart: it begins like a table's name but is no work file, and has to survive.
    writeFile(tmp.file("tt_alle.dbf.keep"), "x");

    // Neither window has a parent and the test does not delete them; the guarded pointers turn
    // null once the closing menu has had them destroyed.
    QPointer<QWidget> display = new QWidget;
    display->setObjectName(QStringLiteral("Form_Ext_Speichern"));
    // This window is bound to a public name, the other one below is merely added, so both ways of
    // registering are covered.
    platform::screens().bind(QStringLiteral("Ext_xy_Speichern"), display);
    QPointer<QWidget> other = new QWidget;
    other->setObjectName(QStringLiteral("FORM_RUV_HPT"));
    platform::screens().add(other);

    auto* menu = new shell::MainMenu(tmp.folder(), programDir(tmp));
    menu->show();
    // Escape normally rejects a QDialog; this menu has to end as accepted.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(menu->result(), QDialog::Accepted);
    EXPECT_FALSE(menu->isVisible());
    // Windows handed to deleteLater() are destroyed only when this event is delivered, and no
    // event loop runs here to do it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(display.isNull()) << "the display-copy window is released";
    EXPECT_TRUE(other.isNull()) << "every other window is released";
    EXPECT_FALSE(platform::screens().holds(QStringLiteral("Ext_xy_Speichern")));
    // Deleted before the folder is listed, so whatever the menu does on destruction is included.
    delete menu;

    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"tt_alle.dbf.keep"});
}

TEST(StartProgram, FirstStartCreatesTablesAndDisplayCopiesAndARestartKeepsTheSettings) {
    TempFolder tmp;
    const QString display = tmp.file("anzeige");
    shell::StartEnvironment env{tmp.file("turnier"), display, programDir(tmp)};
    // Only the working folder is made here. The display folder does not exist yet, though copies
    // are expected in it after the start.
    QDir().mkpath(env.workDir);
    // Gives the start a set flag to clear.
    platform::flags().claimScanner(platform::ScannerOwner::GroupStage);
    shell::startUp(env);
    EXPECT_FALSE(platform::flags().BCode_RUV()) << "flags start anew";

    const store::WorkFolder work(env.workDir);
    for (const char* t :
         {"gnd_dbf.ruv", "gnd_ko_exp", "tq_gnd", "gnd_g_tn", "gnd_Player", "f_vari_g", "Spezial_tt",
          "tt_ausw", "tt_alle", "ak_xcode", "G_2_20ER.SYS"}) {
        EXPECT_TRUE(work.tableExists(QString::fromLatin1(t))) << t;
    }
    QStringList copies = QDir(display).entryList(QDir::Files);
    copies.sort();
    EXPECT_EQ(copies, (QStringList{"Ext_Pfad__z__KO.dbf", "Ext_tt_Ausw.dbf"}));

    {
        // Stands in for a change made by the operator; it is saved to disk before the second start
        // reads the folder.
        store::Table s = store::Table::load(work.tablePath(QStringLiteral("f_vari_g")));
        tables::writeSetting(s, QStringLiteral("TURNIERNAME"), QStringLiteral("Rangliste"));
        s.save();
    }
    shell::startUp(env);
    const store::Table s = store::Table::load(work.tablePath(QStringLiteral("f_vari_g")));
    EXPECT_EQ(tables::readSetting(s, QStringLiteral("TURNIERNAME")), QStringLiteral("Rangliste"));
    // The setting holds the Windows path, not the temporary display folder passed in the
    // environment.
    EXPECT_EQ(tables::readSetting(s, QStringLiteral("PFAD")),
              QStringLiteral("C:\\EXTERNE_v_ERGEBNISANZEIGE\\"));
}

// A run killed in the middle of a save left its temporary files; the next start removes them,
// and only them.
TEST(StartProgram, TheStartRemovesWhatKilledSavesLeftBehind) {
    TempFolder tmp;
    shell::StartEnvironment env{tmp.path(), tmp.file("anzeige"), programDir(tmp)};
    // The working folder is the temporary folder itself, so the leftovers lie directly where the
    // start works.
    tmp.addFixtureFolder(QStringLiteral("store/save_leftovers"));
    shell::startUp(env);
    const QStringList left = QDir(tmp.path()).entryList(QDir::Files);
    for (const QString& name : left) {
        // Judged by content rather than by name, so the tables newly created by the start do not
        // disturb the check.
        EXPECT_FALSE(readFile(tmp.file(name)).startsWith("left behind")) << name.toStdString();
    }
    // Near misses that must stay: an ordinary extension, a suffix of seven letters, and one of six
    // letters behind .txt instead of .dbf.
    for (const char* kept : {"Top48.dbf.bak", "Top48.dbf.YgrqXUx", "notes.txt.AbCdEf"}) {
        EXPECT_TRUE(left.contains(QString::fromLatin1(kept))) << kept;
    }
}

TEST(StartProgram, ClosingTheMainWindowRunsAppQuitAndDeletesItsWorkFiles) {
    TempFolder tmp;
    for (const char* f : {"temp_sys.dbf", "temp_sys.cdx", "temp_cal.dbf", "tmp_report.dbf",
                          "ruv___zyx.tmp", "teil_name.idx", "curTeiln.dbf", "tt_alle.dbf"})
        writeFile(tmp.file(QString::fromLatin1(f)), "x");
    shell::MainWindow w(tmp.folder());
    // Closed once without the handler, and all eight files written above must still be there.
    w.close();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 8)
        << "no handler before the menu closed";
    w.installAppQuit();
    w.show();
    w.close();
    EXPECT_FALSE(w.appQuitInstalled()) << "the handler removes itself";
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"tt_alle.dbf"});
}

TEST(StartProgram, TheDisplayFolderIsTheMappedWindowsFolder) {
    TempFolder tmp;
    const QByteArray old = qgetenv("RUV_LAUFWERKE");
    // The variable names the folder that stands for the Windows drives:
    // C:\EXTERNE_v_ERGEBNISANZEIGE becomes laufwerke/C/EXTERNE_v_ERGEBNISANZEIGE.
    qputenv("RUV_LAUFWERKE", tmp.file("laufwerke").toLocal8Bit());
    // The empty display folder makes the start fall back on the mapped one.
    shell::StartEnvironment env{tmp.file("turnier"), {}, programDir(tmp)};
    QDir().mkpath(env.workDir);
    shell::startUp(env);
    QStringList copies =
        QDir(tmp.file("laufwerke/C/EXTERNE_v_ERGEBNISANZEIGE")).entryList(QDir::Files);
    copies.sort();
    EXPECT_EQ(copies, (QStringList{"Ext_Pfad__z__KO.dbf", "Ext_tt_Ausw.dbf"}));
    qputenv("RUV_LAUFWERKE", old);
}
