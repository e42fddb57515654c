/*
 * Drives the screen that clears an old tournament, and the deleting functions behind it, against
 * real files in a temporary folder. Venue provides a working and a display folder, the build
 * functions fill them, and Screen opens the screen on them and finds its controls by name. The
 * files have to be in place before Screen is made, because opening reads the groups and writes
 * tables of its own. Answers to questions are scripted before the click that asks them; afterwards
 * the tests read the folders, the recorded messages and the lists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/program_actions.h"
#include "platform/drop_list.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "shell/knockout_screens.h"
#include "shell/new_tournament.h"
#include "shell/new_tournament_screen.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"
#include "tournament_files.h"

using platform::Answer;
using namespace shellfiles;

namespace {

// A working folder with a display folder beside it; the display folder's waits are recorded.
struct Venue {
    // Has to stay the first member: work and display are initialised from it, and members are
    // initialised in the order of their declaration.
    TempFolder root;
    QString work = root.file(s("turnier"));
    QString display = root.file(s("anzeige"));
    // The requested pauses in milliseconds, in the order in which they were asked for.
    std::vector<int> waits;

    Venue() {
        QDir().mkpath(work);
        QDir().mkpath(display);
    }
    // Replaces just the wait, so no test really pauses. The lambda keeps a pointer to this Venue,
    // which therefore has to outlive the screen that uses it; the tests declare Venue before
    // Screen for that reason.
    shell::DisplayIo io() {
        shell::DisplayIo io;
        io.wait = [this](int ms) { waits.push_back(ms); };
        return io;
    }
    QString w(const char* name) const { return dbf(work, s(name)); }
    QString d(const char* name) const { return dbf(display, s(name)); }
};

// Three built groups with every per-group file, participants in two of them, display copies.
void buildTournament(Venue& v) {
    // Gives 24 files for the groups: three groups, four prefixes, and a table with an index file
    // for each. Carl has no group, and nobody is in C3, so built groups and assigned groups are
    // not the same set.
    writeGroups(v.work, {"A1", "B2", "C3"});
    writeParticipants(v.work, {{"Anna", "A1"}, {"Bert", "B2"}, {"Carl", ""}});
    for (const char* g : {"A1", "B2", "C3"}) {
        for (const char* prefix : {"", "ende_", "verg_", "ergn_"}) {
            const QString base = s(prefix) + s(g);
            writeTable(dbf(v.work, base + s(".dbf")), {"x"});
            // Not a real index, just some bytes. The tests ask whether the file is there, not what
            // it holds.
            writeBytes(dbf(v.work, base + s(".cdx")), "index");
        }
        writeTable(dbf(v.display, s("Ext_") + s(g) + s(".DBF")), {"copy"});
    }
    writeTable(v.d("Ext_tt_Ausw.dbf"), {"A1", "B2", "C3"});
    writeTable(v.w("ruv_def.dbf"), {"A1"});
}

// Owns the screen under test. The QPointer becomes null when the screen deletes itself on closing,
// so the destructor then deletes a null pointer, which does nothing.
struct Screen {
    QPointer<shell::ClearDaten> w;
    explicit Screen(Venue& v)
        : w(new shell::ClearDaten(store::WorkFolder(v.work), v.display, v.io())) {}
    ~Screen() { delete w.data(); }
    template <class T = QPushButton>
    T* get(const char* name) const {
        return namedChild<T>(w, name);
    }
    platform::DropList* list(const char* name) const { return get<platform::DropList>(name); }
    void click(const char* name) const { get(name)->click(); }
    QStringList entries(const char* name) const {
        QStringList out;
        for (int i = 0; i < list(name)->topLevelItemCount(); ++i)
            out << list(name)->topLevelItem(i)->text(0);
        return out;
    }
    // Replaces the selection instead of adding to it. The rows count from 0 and have to exist,
    // since topLevelItem() gives null for others.
    void select(const char* name, std::initializer_list<int> rows) const {
        list(name)->clearSelection();
        for (int r : rows) list(name)->topLevelItem(r)->setSelected(true);
    }
};

// What a drag of the given list carries.
QMimeData* dragOf(platform::DropList* from) {
    return from->dragData();
}

// A drag of the other list's selection entering the list and let go there.
void drop(platform::DropList* onto, platform::DropList* from) {
    // The events keep a bare pointer to the data, so it has to live until both have been sent. The
    // unique_ptr then frees it.
    std::unique_ptr<QMimeData> mime(dragOf(from));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // Item views receive drag and drop events through their viewport, not through the widget
    // itself.
    QApplication::sendEvent(onto->viewport(), &enter);
    // A list that does not accept the drag would not be sent a drop by Qt, so the drop is not
    // tried. The ASSERT leaves just this function; the caller's next check of the entries then
    // fails.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(5, 5), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto->viewport(), &event);
}

}  // namespace

TEST(ClearDaten, CarriesItsCaptionsAndTheFederationButtonsOnlySaySo) {
    shell::wireProgramActions();  // the federation's buttons, as the program starts
    Venue v;
    platform::ScopedMessages msgs;
    Screen sc(v);
    EXPECT_EQ(sc.w->objectName(), s("clear_daten"));
    EXPECT_EQ(sc.w->windowTitle(), s("Alte Daten löschen !"));
    EXPECT_TRUE(sc.w->windowFlags() & Qt::FramelessWindowHint) << "no title bar";
    EXPECT_FALSE(sc.w->isModal());
    struct Caption {
        const char* member;
        const char* caption;
        const char* tooltip;
    };
    const Caption captions[] = {
        {"cmdAdd", ">", ""},
        {"cmdAddall", ">>", ""},
        {"cmdRemove", "<", ""},
        {"cmdRemoveall", "<<", ""},
        {"Cmd_Clear_grup", "Ausgewählte Gruppen löschen: (Spielfolgeablauf erstellt.)",
         "Gruppenzuordnung bleibt erhalten ! (Erstellte Gruppen sind vom Teilnehmer-Datenfile "
         "völlig getrennt.)"},
        {"Cmd_Clear_zuteil", "Nur die Gruppenzuordnung der Teilnehmer  löschen !",
         "Löschung hat keinen Einfluß auf Spielfolgeablauf erstellte Gruppen !! (getrennte "
         "Dateien)"},
        {"Cmd_Clear_Tln", "Alle Teilnehmer + Gruppen löschen.", ""},
        {"Command1", "Zurück", ""},
        {"Cmd_Click_tt", "Alles löschen und Teilnehmer aus Click-tt einspielen.",
         "Bei Click-tt Turnieren ist es wichtig, daß keine alten Daten mehr vorhanden sind."},
        {"Cmd_Click_aktualisieren", "Teilnehmer mit aktualisierter Click-tt Datei  korrigieren.",
         "Nachmeldungen mit denen in  Click-tt  gemeldeten Teilnehmern synchronisieren !  "},
        {"Cmd_Info_Click_tt", "Info", "Info über Click-tt (Import / Export / Fehlermeldungen)"},
    };
    for (const Caption& c : captions) {
        EXPECT_EQ(sc.get(c.member)->text(), s(c.caption)) << c.member;
        EXPECT_EQ(sc.get(c.member)->toolTip(), s(c.tooltip)) << c.member;
    }
    // Just the beginning of this caption is compared.
    EXPECT_TRUE(sc.get("cmd_Convert_csv")->text().startsWith(s("Q-TTR csv-File")));
    for (const char* text : {"Neues Turnier  -  alte Daten löschen !", "Neues Turnier", "Gruppen",
                             "Nur Spielfolgeablauf erstellte Gruppen !",
                             "Turniername:", "Gewählt:", "Click-tt Turnier"}) {
        bool found = false;
        // Searches by text because these labels are not looked up by object name; one match among
        // all labels is enough.
        for (const QLabel* l : sc.w->findChildren<QLabel*>()) found = found || l->text() == s(text);
        EXPECT_TRUE(found) << text;
    }
    const QLabel* choice = sc.get<QLabel>("Lbl_Auswahl");
    EXPECT_EQ(choice->text(), s("Auswahl:"));
    EXPECT_EQ(choice->toolTip(), s("Gruppe , 2-20er System"));
    // Looks inside Container3 so that the nesting is checked too, not just that a List1 exists
    // somewhere on the screen.
    EXPECT_NE(
        sc.w->findChild<QWidget*>(s("Container3"))->findChild<platform::DropList*>(s("List1")),
        nullptr);
    EXPECT_EQ(sc.get<QLineEdit>("Turniername")->maxLength(), 44);
    EXPECT_FALSE(sc.get("Cmd_Clear_grup")->isEnabled()) << "disabled when the screen opens";

    // Drops what opening may have recorded, so the count of 0 below speaks for the Info button
    // alone.
    msgs->clear();
    QString helpTitle;
    // Has to be queued before the click. The help dialog runs its own event loop inside click(),
    // and this timer fires in that loop, notes the title and closes the dialog. Without it the
    // click would not return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            // The top-level widgets include the screen under test and others, so the dialog is
            // picked by type, visibility and name.
            if (d && d->isVisible() && d->objectName() == s("Form_Info")) {
                helpTitle = d->windowTitle();
                d->reject();
            }
        }
    });
    sc.click("Cmd_Info_Click_tt");
    EXPECT_EQ(helpTitle, s("Teilnehmer exportieren und Ergebnisse importieren."));
    EXPECT_EQ(msgs->count(), 0);
}

TEST(ClearDaten, EveryQuestionDefaultsToNoAndNoDeletesNothing) {
    struct Case {
        const char* button;
        const char* question;
    };
    const Case cases[] = {
        {"Cmd_Clear_grup", "Ausgewählte Gruppen wirklich löschen ?"},
        {"Cmd_Clear_zuteil", "Gruppen-Zuordnung wirklich löschen ?"},
        {"Cmd_Clear_Tln", "Alle Teilnehmer-Daten und Gruppen wirklich löschen ?"},
    };
    for (const Case& c : cases) {
        Venue v;
        buildTournament(v);
        platform::ScopedMessages msgs;
        Screen sc(v);
        // Cmd_Clear_grup is disabled while no group is chosen, and a click on a disabled button
        // does nothing. All three cases choose the groups so that they start alike.
        sc.click("cmdAddall");
        // Taken after the screen has opened, because opening writes temp_cal.dbf and the row for
        // the tournament name.
        const auto before = snapshot(v.root.path());
        msgs->clear();
        sc.click(c.button);  // nobody answers: Enter takes the default button
        ASSERT_EQ(msgs->count(), 1) << c.button;
        const platform::Message& q = msgs->last();
        EXPECT_EQ(q.text, s(c.question));
        EXPECT_EQ(q.title, s("Sicherheits-Abfrage:"));
        EXPECT_EQ(q.icon, platform::Icon::Question);
        EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(q.defaultButton, Answer::No);
        EXPECT_EQ(snapshot(v.root.path()), before) << c.button;
        // Declining must not empty the list of chosen groups either.
        EXPECT_EQ(sc.entries("List2").size(), 3) << "the choice stays";
    }
}

TEST(ClearDaten, OpeningShowsTheNameAndTheBuiltGroups) {
    Venue v;
    buildTournament(v);
    {
        store::Table settings = store::Table::create(v.w("f_vari_g.dbf"), tables::settings());
        // The table starts with a PFAD row alone, so the TURNIERNAME row found further down can
        // come from nowhere but the opening of the screen.
        tables::writeSetting(settings, s("PFAD"), s("C:\\KO\\"));
        settings.save();
    }
    platform::ScopedMessages msgs;
    Screen sc(v);
    EXPECT_EQ(sc.get<QLineEdit>("Turniername")->text(), QString());
    EXPECT_EQ(column(v.w("f_vari_g.dbf"), "zweck"), (QStringList{"PFAD", "TURNIERNAME"}))
        << "the name row is appended when missing";
    EXPECT_EQ(sc.list("List1")->topLevelItemCount(), 3);
    // The group code is read from the item's user data, which is separate from the text shown.
    EXPECT_EQ(sc.list("List1")->topLevelItem(1)->data(0, Qt::UserRole).toString(), s("B2"));
    // Opening also writes the listed groups to temp_cal.dbf, with rec_nr counting from 1 in the
    // order of the list.
    EXPECT_EQ(column(v.w("temp_cal.dbf"), "gruppe"), (QStringList{"A1", "B2", "C3"}));
    EXPECT_EQ(column(v.w("temp_cal.dbf"), "rec_nr"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(msgs->count(), 0);
}

TEST(ClearDaten, TheListsAddEachGroupOnceAndTheDeleteButtonFollowsTheChoice) {
    Venue v;
    // Just the table of groups exists here, without the files of the groups: the lists are filled
    // from the table.
    writeGroups(v.work, {"A1", "B2", "C3", "D4"});
    platform::ScopedMessages msgs;
    Screen sc(v);
    QPushButton* del = sc.get("Cmd_Clear_grup");

    sc.select("List1", {1});
    sc.click("cmdAdd");
    EXPECT_EQ(sc.entries("List2"), QStringList{"B2"});
    EXPECT_TRUE(del->isEnabled());
    // Adds after what is already chosen and skips duplicates, so B2 stays in front and the other
    // three follow in list order.
    sc.click("cmdAddall");
    EXPECT_EQ(sc.entries("List2"), (QStringList{"B2", "A1", "C3", "D4"})) << "B2 only once";

    // Rows 0 and 2 are B2 and C3. Once B2 is gone, C3 moves to row 1 and row 2 is D4, so a removal
    // that went by the old row numbers from the top would take the wrong group.
    sc.select("List2", {0, 2});  // apart
    sc.click("cmdRemove");
    EXPECT_EQ(sc.entries("List2"), (QStringList{"A1", "D4"}));
    sc.select("List2", {0, 1});  // side by side
    sc.click("cmdRemove");
    EXPECT_TRUE(sc.entries("List2").isEmpty());
    EXPECT_FALSE(del->isEnabled());

    // A double click (which selects the entry first) or a drop does what the buttons do.
    sc.select("List1", {3});
    // The signal is emitted directly, without a mouse event. The row is selected beforehand
    // because a real double click does that and the handler may work on the selection.
    emit sc.list("List1")->itemDoubleClicked(sc.list("List1")->topLevelItem(3), 0);
    EXPECT_EQ(sc.entries("List2"), QStringList{"D4"});
    sc.select("List1", {0, 2});
    drop(sc.list("List2"), sc.list("List1"));
    EXPECT_EQ(sc.entries("List2"), (QStringList{"D4", "A1", "C3"}));
    // Row 0 is D4 at this point, so A1 and C3 remain.
    sc.select("List2", {0});
    emit sc.list("List2")->itemDoubleClicked(sc.list("List2")->topLevelItem(0), 0);
    EXPECT_EQ(sc.entries("List2"), (QStringList{"A1", "C3"}));
    sc.select("List2", {1});
    // Dropping on the list of built groups means taking back a choice: C3 leaves List2, and List1
    // gains no second C3.
    drop(sc.list("List1"), sc.list("List2"));
    EXPECT_EQ(sc.entries("List2"), QStringList{"A1"});
    EXPECT_EQ(sc.list("List1")->topLevelItemCount(), 4) << "the built groups stay listed";

    sc.click("cmdRemoveall");
    EXPECT_TRUE(sc.entries("List2").isEmpty());
    EXPECT_FALSE(del->isEnabled());
    EXPECT_EQ(msgs->count(), 0);
}

TEST(ClearDaten, DeletingChosenGroupsTakesTheirFilesRowsAndDisplayCopies) {
    Venue v;
    buildTournament(v);
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.select("List1", {0, 1});
    sc.click("cmdAdd");
    // The answer has to be there before the click, since the question is asked during it; without
    // a script the default No would apply.
    msgs->script(Answer::Yes);
    sc.click("Cmd_Clear_grup");

    // The whole folder is compared, so a file too many fails as well as one too few. Sixteen of
    // the 24 group files are gone and the eight of C3 remain. f_vari_g.dbf and temp_cal.dbf come
    // from opening the screen, not from buildTournament().
    EXPECT_EQ(files(v.work),
              "C3.cdx C3.dbf ende_C3.cdx ende_C3.dbf ergn_C3.cdx ergn_C3.dbf f_vari_g.dbf "
              "ruv_def.dbf temp_cal.dbf tt_alle.dbf tt_ausw.dbf verg_C3.cdx verg_C3.dbf");
    EXPECT_EQ(column(v.w("tt_ausw.dbf"), "gruppe"), QStringList{"C3"});
    EXPECT_EQ(column(v.w("tt_alle.dbf"), "gruppe"), (QStringList{"A1", "B2", ""}))
        << "participants keep their group";
    EXPECT_EQ(column(v.w("ruv_def.dbf"), "tag"), QStringList{"A1"}) << "a group is left";
    // The display no longer shows the deleted groups.
    EXPECT_EQ(files(v.display), "Ext_C3.DBF Ext_tt_Ausw.dbf");
    // The display has its own table of groups, which has to lose the same rows as the one in the
    // working folder.
    EXPECT_EQ(column(v.d("Ext_tt_Ausw.dbf"), "gruppe"), QStringList{"C3"});

    // The question and the notice that the work is done.
    ASSERT_EQ(msgs->count(), 2);
    EXPECT_EQ(msgs->last().text, s("E R L E D I G T   !!"));
    EXPECT_EQ(msgs->last().title, s("LÖSCHEN:"));
    EXPECT_EQ(msgs->last().buttons, platform::Buttons::Ok);
    EXPECT_TRUE(sc.entries("List2").isEmpty());
    EXPECT_FALSE(sc.get("Cmd_Clear_grup")->isEnabled());
    // The screen reads its groups anew after deleting, so the list and temp_cal.dbf agree with
    // tt_ausw.dbf again.
    EXPECT_EQ(sc.list("List1")->topLevelItemCount(), 1);
    EXPECT_EQ(column(v.w("temp_cal.dbf"), "gruppe"), QStringList{"C3"});
}

TEST(ClearDaten, AGroupDeletionAfterTheAssignmentWasDeletedStillFindsTheGroups) {
    Venue v;
    buildTournament(v);
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.select("List1", {1});
    sc.click("cmdAdd");
    // One answer for each of the two questions, used in the order given.
    msgs->script({Answer::Yes, Answer::Yes});
    sc.click("Cmd_Clear_zuteil");
    EXPECT_EQ(msgs->last().text, s("Erledigt !  (Gruppen-Zuordnung gelöscht.) "));
    EXPECT_EQ(msgs->last().title, s("LÖSCHEN:"));
    // Both the group and the running number within it are emptied; the participants themselves
    // stay, so there are still three rows.
    EXPECT_EQ(column(v.w("tt_alle.dbf"), "gruppe"), (QStringList{"", "", ""}));
    EXPECT_EQ(column(v.w("tt_alle.dbf"), "lfdnr"), (QStringList{"", "", ""}));
    // Deleting the assignment changes the participants alone. The built groups keep their rows,
    // which the second deletion below depends on.
    EXPECT_EQ(column(v.w("tt_ausw.dbf"), "gruppe"), (QStringList{"A1", "B2", "C3"}));
    EXPECT_EQ(column(v.w("ruv_def.dbf"), "tag"), QStringList{"A1"}) << "groups are built";
    EXPECT_EQ(sc.list("List1")->topLevelItemCount(), 3) << "the list stays usable";

    // B2 is still chosen from before the first deletion, so this click works on a choice that has
    // outlived it.
    sc.click("Cmd_Clear_grup");
    EXPECT_EQ(column(v.w("tt_ausw.dbf"), "gruppe"), (QStringList{"A1", "C3"}));
    EXPECT_FALSE(has(v.work, "B2.dbf"));
    EXPECT_EQ(msgs->last().text, s("E R L E D I G T   !!"));
}

TEST(NewTournament, RuvDefIsEmptiedOnlyWhenNoGroupAndNoAssignmentIsLeft) {
    struct Case {
        const char* what;
        // Whether Anna is in group A1 when the deletion starts.
        bool assignmentLeft;
        bool deleteAssignment;  // else: delete the last built group
        bool emptied;
    };
    // The table is emptied if, after the deletion, neither a built group nor an assigned
    // participant is left. In the first row Anna keeps A1; in the second nothing remains; in the
    // third the built group A1 alone is enough to keep the rows.
    const Case cases[] = {
        {"last group, a participant keeps a group", true, false, false},
        {"last group, nobody in a group", false, false, true},
        {"assignment, a group is built", false, true, false},
    };
    for (const Case& c : cases) {
        Venue v;
        writeGroups(v.work, {"A1"});
        writeParticipants(v.work, {{"Anna", c.assignmentLeft ? "A1" : ""}});
        writeTable(v.w("ruv_def.dbf"), {"A1"});
        const store::WorkFolder work(v.work);
        if (c.deleteAssignment) {
            shell::deleteGroupAssignment(work);
        } else {
            shell::deleteGroups(work, {s("A1")}, v.display, v.io());
        }
        EXPECT_EQ(column(v.w("ruv_def.dbf"), "tag").isEmpty(), c.emptied) << c.what;
    }
    // The fourth combination needs its own setup: no group is built, and Anna's assignment is the
    // last thing that holds the rows. Deleting it empties the table.
    Venue v;
    writeGroups(v.work, {});
    writeParticipants(v.work, {{"Anna", "A1"}});
    writeTable(v.w("ruv_def.dbf"), {"A1"});
    shell::deleteGroupAssignment(store::WorkFolder(v.work));
    EXPECT_TRUE(column(v.w("ruv_def.dbf"), "tag").isEmpty()) << "assignment, no group built";
}

TEST(NewTournament, ADisplayCopyHeldByAReaderIsTriedOnceMoreAfterAPauseThenLeft) {
    struct Case {
        int failures;  // failed deletions of Ext_A1.DBF before it goes
        bool gone;
        std::vector<int> waits;
    };
    // With no failure there is no pause. One failure costs a pause of 300 ms, and the second try
    // succeeds. With five, both tries fail and the file is left; the single entry in waits shows
    // that there is no third try.
    const Case cases[] = {{0, true, {}}, {1, true, {300}}, {5, false, {300}}};
    for (const Case& c : cases) {
        Venue v;
        buildTournament(v);
        // A copy, because the case is const and the lambda counts down.
        int failures = c.failures;
        shell::DisplayIo io = v.io();
        io.remove = [&failures](const QString& path) {
            // Just this one copy is held; other deletions go to the real file system.
            if (path.endsWith(s("Ext_A1.DBF")) && failures > 0) {
                --failures;
                return false;
            }
            return QFile::remove(path);
        };
        const shell::GroupDeletion result =
            shell::deleteGroups(store::WorkFolder(v.work), {s("A1")}, v.display, io);
        EXPECT_EQ(result.deleted, QStringList{"A1"});
        EXPECT_EQ(has(v.display, "Ext_A1.DBF"), !c.gone) << c.failures;
        EXPECT_EQ(v.waits, c.waits) << c.failures;
        // Holds in all three cases: even when the copy itself could not be deleted, the display's
        // table of groups no longer names A1.
        EXPECT_EQ(column(v.d("Ext_tt_Ausw.dbf"), "gruppe"), (QStringList{"B2", "C3"}));
    }
}

TEST(ClearDaten, GroupCodesThatMayNotNameAFileAreSkippedAndReportedOnce) {
    Venue v;
    // The same odd code stands in two rows, to show that the message names it once. A1 is the one
    // code here that may name a file.
    writeGroups(v.work, {"../x", "..\\x", "A1", "../x"});
    writeTable(v.w("A1.dbf"), {"a"});
    // The working folder lies directly below root, so "../x" with ".dbf" added would name this
    // file outside it.
    writeTable(v.root.file(s("x.dbf")), {"outside"});
    writeTable(v.root.file(s("ende_x.dbf")), {"outside"});
    platform::ScopedMessages msgs;
    Screen sc(v);
    sc.click("cmdAddall");
    msgs->script(Answer::Yes);
    sc.click("Cmd_Clear_grup");

    EXPECT_TRUE(QFile::exists(v.root.file(s("x.dbf"))));
    EXPECT_TRUE(QFile::exists(v.root.file(s("ende_x.dbf"))));
    EXPECT_FALSE(has(v.work, "A1.dbf"));
    // A1 is deleted in spite of the codes around it, and both "../x" rows are kept.
    EXPECT_EQ(column(v.w("tt_ausw.dbf"), "gruppe"), (QStringList{"../x", "..\\x", "../x"}))
        << "skipped rows stay as they are";
    // The question, the note on skipped codes, then the notice that the work is done. The note is
    // therefore entry 1.
    ASSERT_EQ(msgs->count(), 3);
    EXPECT_EQ(msgs->recorded()[1].text,
              s("Diese Gruppennamen aus 'tt_ausw.dbf' sind als Dateiname nicht erlaubt und "
                "wurden übersprungen:\n\n'../x',  '..\\x'"));
    EXPECT_EQ(msgs->recorded()[1].title, s("FEHLER:"));
    EXPECT_EQ(msgs->last().text, s("E R L E D I G T   !!"));
}

namespace {

// Everything the full reset deals with, and the files that must survive it.
void buildFullTournament(Venue& v, bool withZeit) {
    buildTournament(v);
    // The names decide here, not the contents. They differ in length, ending and use of capitals
    // to show what the reset picks up, and some of them have to stay, such as notiz.txt and
    // G8_16ER.dbf.
    for (const char* f : {"X.MDX",
                          "AB.CDX",
                          "ABC.dbf",
                          "ABCD.MDX",
                          "Doppel_Fehler.dbf",
                          "tmp___X.DBF",
                          "TLN_E_1.dbf",
                          "TLN_E_1.cdx",
                          "KO_E_2.dbf",
                          "curteiln1.dbf",
                          "curTeiln2.CDX",
                          "mgru.ndx",
                          "aaa.ndx",
                          "tt_ausw1.dbf",
                          "tt_ausw2.dbf",
                          "temp.dbf",
                          "temp1.dbf",
                          "hgruppe.ndx",
                          "gru_lfnr.ndx",
                          "Top48.dbf",
                          "Top48.cdx",
                          "Top48Spieler.dbf",
                          "Top48Tisch.dbf",
                          "Top48Plaetze.dbf",
                          "Top48Zettel.dbf",
                          "Top24_KO.dbf",
                          "Top24Spieler.dbf",
                          "Top24Tisch.dbf",
                          "Top24Plaetze.dbf",
                          "Top24a_KO.dbf",
                          "Top24a_KO.cdx",
                          "Top24aSpieler.dbf",
                          "Top24aTisch.dbf",
                          "Top24aPlaetze.dbf",
                          "Top24Zettel.dbf",
                          "KO_Hpt_Tro.dbf",
                          "KO_Hpt_Tro.cdx",
                          "TLN_Haupt.dbf",
                          "TLN_Trost.dbf",
                          "Hpt_Tro_Tisch.dbf",
                          "KO_Hpt8_Tro8.dbf",
                          "TLN_Hpt8_Tro8.dbf",
                          "spieler_ttr.dbf",
                          "spieler_ttr.cdx",
                          "Tournament.dbf",
                          "ttr_tabelle.dbf",
                          "ak_xcode.dbf",
                          "Gru_Anzeige.dbf",
                          "KO_Export_ges.dbf",
                          "G8_16ER.dbf",
                          "notiz.txt"}) {
        writeBytes(v.w(f), "x");
    }
    if (withZeit) {
        for (const char* f : {"zeit.dbf", "ZEIT.MDX", "ZEIT.CDX"}) writeBytes(v.w(f), "ko");
    }
    for (const char* t : {"Players.dbf", "Spezial_tt.dbf", "ko_export.dbf", "Ak_Vergleich.dbf"}) {
        // These have to be real tables with a row, since the reset keeps the files and the test
        // later counts their records.
        writeTable(v.w(t), {"row"});
    }
    // Holds two settings of the old tournament, its name and its duration, beside a path that has
    // to survive the reset.
    store::Table settings = store::Table::create(v.w("f_vari_g.dbf"), tables::settings());
    tables::writeSetting(settings, s("TURNIERNAME"), s("Bezirksrangliste"));
    tables::writeSetting(settings, s("TURNIERDAUER"), s("5 Std."));
    tables::writeSetting(settings, s("PFAD"), s("C:\\KO\\"));
    settings.save();
    writeBytes(v.d("Ext_Pfad__z__KO.dbf"), "x");
    QDir().mkpath(v.d("vom__RUV__erzeugte__KO-Endrunden"));
    // Gives the subfolder of the display folder something to lose.
    writeBytes(v.d("vom__RUV__erzeugte__KO-Endrunden/e_1.dbf"), "draw");
}

}  // namespace

TEST(ClearDaten, TheFullResetClearsTheLastTournamentAndKeepsWhatTheNextOneNeeds) {
    struct Case {
        bool withZeit;
        const char* kept;
    };
    // ABCD.MDX tells the two cases apart. No ABCD.dbf stands beside it, so with zeit.dbf present
    // it is not the index of a table being deleted and stays; without zeit.dbf it goes.
    const Case cases[] = {
        {false,
         "Ak_Vergleich.dbf ak_xcode.dbf f_vari_g.dbf G8_16ER.dbf Gru_Anzeige.dbf ko_export.dbf "
         "KO_Export_ges.dbf notiz.txt Players.dbf ruv_def.dbf Spezial_tt.dbf temp_cal.dbf "
         "Tournament.dbf tt_alle.dbf tt_ausw.dbf ttr_tabelle.dbf"},
        // With zeit.dbf only the four-character tables go, each with its index files.
        {true,
         "ABCD.MDX Ak_Vergleich.dbf ak_xcode.dbf f_vari_g.dbf G8_16ER.dbf Gru_Anzeige.dbf "
         "ko_export.dbf KO_Export_ges.dbf notiz.txt Players.dbf ruv_def.dbf Spezial_tt.dbf "
         "temp_cal.dbf Tournament.dbf tt_alle.dbf tt_ausw.dbf ttr_tabelle.dbf ZEIT.CDX zeit.dbf "
         "ZEIT.MDX"},
    };
    for (const Case& c : cases) {
        Venue v;
        buildFullTournament(v, c.withZeit);
        // The pointers become null when their widget is deleted, which is how the test sees later
        // which screens were closed.
        QPointer<QWidget> top24a = new QWidget;
        top24a->setObjectName(s("Form_Top24a"));
        QPointer<QWidget> hauptTrost = new QWidget;
        hauptTrost->setObjectName(s("FORM_HAUPT_TROST"));
        QPointer<QWidget> groupStage = new QWidget;
        groupStage->setObjectName(s("FORM_RUV_HPT"));
        QPointer<QWidget> occupancy = new QWidget;
        occupancy->setObjectName(s("Tisch_Belegung"));
        for (QWidget* w : {top24a.data(), hauptTrost.data(), groupStage.data()}) {
            platform::screens().add(w);
        }
        // Registered under a name that differs from its object name, so the reset has to find this
        // window by the bound name.
        platform::screens().bind(s("Tischanzeige_Spezial"), occupancy);

        platform::ScopedMessages msgs;
        Screen sc(v);
        EXPECT_EQ(sc.get<QLineEdit>("Turniername")->text(), s("Bezirksrangliste"));
        sc.click("cmdAddall");
        msgs->script(Answer::Yes);
        sc.click("Cmd_Clear_Tln");
        // deleteLater() takes effect when its event is delivered, and no event loop runs here.
        // Without this line closed screens would still exist and the checks for null would fail.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(files(v.work), c.kept) << c.withZeit;
        // These tables are kept as files but without rows, so the next tournament finds them ready
        // to fill.
        for (const char* emptied : {"tt_alle.dbf", "tt_ausw.dbf", "ruv_def.dbf", "ko_export.dbf",
                                    "Ak_Vergleich.dbf", "Players.dbf", "Spezial_tt.dbf"}) {
            EXPECT_EQ(store::Table::load(v.w(emptied)).recordCount(), 0) << emptied;
        }
        const store::Table settings = store::Table::load(v.w("f_vari_g.dbf"));
        EXPECT_EQ(tables::readSetting(settings, s("TURNIERNAME")), QString());
        EXPECT_EQ(tables::readSetting(settings, s("TURNIERDAUER")), QString());
        // The path belongs to the installation rather than to one tournament, so the reset leaves
        // it.
        EXPECT_EQ(tables::readSetting(settings, s("PFAD")), s("C:\\KO\\"));
        // The copies of the groups and the path file are gone; the display's table of groups
        // stays, with no rows.
        EXPECT_EQ(files(v.display), "Ext_tt_Ausw.dbf");
        EXPECT_EQ(store::Table::load(v.d("Ext_tt_Ausw.dbf")).recordCount(), 0);
        EXPECT_TRUE(QDir(v.d("vom__RUV__erzeugte__KO-Endrunden")).isEmpty());

        EXPECT_TRUE(top24a.isNull() && hauptTrost.isNull()) << "knock-out screens closed";
        EXPECT_TRUE(occupancy.isNull()) << "the occupancy window closed";
        // The group stage screen is registered like the two knock-out screens but has to stay
        // open. Nothing else owns it, so the test deletes it.
        EXPECT_FALSE(groupStage.isNull());
        delete groupStage.data();

        ASSERT_EQ(msgs->count(), 2);
        EXPECT_EQ(msgs->last().text, s("Alle Teilnehmer + Gruppen gelöscht !"));
        EXPECT_EQ(msgs->last().title, s("LÖSCHEN:"));
        EXPECT_TRUE(sc.entries("List1").isEmpty());
        EXPECT_TRUE(sc.entries("List2").isEmpty());
        EXPECT_EQ(sc.get<QLineEdit>("Turniername")->text(), QString());

        // The name is written to the settings when the screen is left, so the row the reset
        // emptied has to take a new value.
        sc.get<QLineEdit>("Turniername")->setText(s("Kreismeisterschaft"));
        sc.click("Command1");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sc.w.isNull()) << "Zurück closes the screen";
        EXPECT_EQ(tables::readSetting(store::Table::load(v.w("f_vari_g.dbf")), s("TURNIERNAME")),
                  s("Kreismeisterschaft"));
    }
}

TEST(NewTournament, WithoutADisplayFolderTheResetCreatesNone) {
    Venue v;
    buildTournament(v);
    // Removed after buildTournament(), which writes into it. The reset then has to clear the
    // working folder without making the display folder again.
    QDir(v.display).removeRecursively();
    shell::resetTournamentFiles(store::WorkFolder(v.work), v.display, v.io());
    EXPECT_FALSE(QFileInfo::exists(v.display));
    EXPECT_FALSE(has(v.work, "A1.dbf"));
}

TEST(ClearDaten, ActivationTakesTheScannerFromEveryScreen) {
    Venue v;
    // Gives the scanner an owner first; otherwise the flags could be clear from the start and the
    // check would show nothing.
    platform::flags().claimScanner(platform::ScannerOwner::MainConsolation8);
    Screen sc(v);
    QEvent activate(QEvent::WindowActivate);
    // Sent by hand because the screen is not shown in this test and gets no activation from the
    // window system.
    QApplication::sendEvent(sc.w, &activate);
    const auto& f = platform::flags();
    EXPECT_FALSE(f.BCode_RUV() || f.BCode_8er() || f.BCode_16er() || f.BCode_T24a() ||
                 f.BCode_T24b() || f.BCode_T48());
}

namespace {

// A stand-in for a screen that notes when its closing code runs.
class NotingWindow : public QWidget {
  public:
    // Keeps a reference to the list, which has to outlive the window. The object name is the form
    // name by which the window is found and noted.
    NotingWindow(const char* form, QStringList& closed) : closed_(closed) {
        setObjectName(s(form));
    }

  protected:
    // Notes the name and then lets the base class handle the event, so the window closes as usual.
    void closeEvent(QCloseEvent* event) override {
        closed_ << objectName();
        QWidget::closeEvent(event);
    }

  private:
    QStringList& closed_;
};

}  // namespace

TEST(KnockOutScreens, AreClosedByFormNameTheNewestFirst) {
    QStringList closed;
    std::vector<QPointer<QWidget>> windows;
    // The order here is the order of opening. Form_Haupt_Trost is the oldest and Form_Top48 the
    // newest, so the expected list runs backwards. FORM_RUV_HPT and Form_Top16 are missing from it
    // because closing the knock-out screens leaves them open.
    for (const char* form : {"Form_Haupt_Trost", "FORM_RUV_HPT", "Form_8Haupt_8Trost", "Form_Top24",
                             "Form_Top16", "Form_Top24a", "Form_Top48"}) {
        windows.emplace_back(new NotingWindow(form, closed));
        platform::screens().add(windows.back());
    }
    shell::closeKnockOutScreens();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed, (QStringList{"Form_Top48", "Form_Top24a", "Form_Top24", "Form_8Haupt_8Trost",
                                   "Form_Haupt_Trost"}));
    // Deletes the windows that stayed open. For the closed ones that are already deleted the
    // pointer is null, and deleting null does nothing.
    for (const auto& w : windows) delete w.data();
}

// A tournament name with a letter the settings table cannot hold is refused when the screen is
// left: the screen stays open with the name as typed, and no table changes.
TEST(ClearDaten, ATournamentNameTheTableCannotHoldIsRefusedAndTheScreenStays) {
    const struct {
        const char* name;
        // The letter that the refusal has to name.
        const char* letter;
    } cases[] = {{"Memoriál Plzeň", "ň"}, {"Turniej Łódź", "Ł"}};
    for (const auto& c : cases) {
        Venue v;
        buildTournament(v);
        platform::ScopedMessages msgs;
        Screen sc(v);
        // Taken after opening, which may add the row for the name, so a difference later on can
        // come from the typing or the attempt to leave alone.
        const auto before = snapshot(v.root.path());
        auto* box = sc.get<QLineEdit>("Turniername");
        box->setFocus();
        keys(box, s(c.name));
        sc.click("Command1");
        // Delivers a pending deletion, if there is one. Without this a screen that had wrongly
        // closed could still exist, and the check that it stays open would pass.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Compares the complete list of messages, so a second box after the refusal would fail
        // too.
        EXPECT_EQ(msgs->texts(), QStringList{unstorableRefusal(c.letter)}) << c.name;
        EXPECT_EQ(msgs->last().title, s("FEHLER:"));
        EXPECT_FALSE(sc.w.isNull()) << "the screen stays open";
        EXPECT_EQ(box->text(), s(c.name));
        EXPECT_EQ(snapshot(v.root.path()), before) << c.name;
    }
}
