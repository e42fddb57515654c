/*
 * Drives the KorrHand table editor through its own widgets and checks the outcome in the dbf files
 * on disk. The mode passed to Editor decides the start: "tt_alle" and "tt_ausw" show that table at
 * once, while "Gruppen" offers two drop-downs and leaves the grid empty until an entry is chosen.
 * Changes go through the grid's model straight to the file, so the tests reload the file to see
 * them. ScopedMessages has to be in place before the Editor is built, because opening the window
 * can already report something.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "platform/recording_messages.h"
#include "shell/raw_editor.h"
#include "shell/raw_table_model.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"
#include "tournament_files.h"

using namespace shellfiles;

namespace {

// Owns one editor window and reaches its widgets by object name. The window is not shown by the
// constructor here; tests that need focus or a modal loop show it themselves.
struct Editor {
    std::unique_ptr<shell::KorrHand> w;
    Editor(const TempFolder& tmp, const char* mode)
        : w(std::make_unique<shell::KorrHand>(tmp.folder(), s(mode))) {}
    template <class T = QPushButton>
    T* get(const char* name) const {
        return namedChild<T>(w, name);
    }
    void click(const char* name) const { get(name)->click(); }
    QTableView* grid() const { return get<QTableView>("Grid1"); }
    // -1 means that the grid has no model, which keeps "no table shown" apart from a table with 0
    // rows.
    int rows() const { return grid()->model() ? grid()->model()->rowCount() : -1; }
    // The text of a cell of the shown table: column 0 is the deletion mark, fields follow.
    QString cell(int row, int column) const {
        return grid()->model()->index(row, column).data().toString();
    }
    // Chooses an entry of a drop-down as the operator does.
    void choose(const char* combo, const char* entry) const {
        auto* cb = get<QComboBox>(combo);
        const int i = cb->findText(s(entry));
        // A missing entry fails the test but leaves only this function; the caller carries on.
        ASSERT_GE(i, 0) << entry;
        cb->setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand. It also goes out when the entry was already current, which is how a test
        // chooses the same table twice.
        emit cb->activated(i);
    }
    QStringList entries(const char* combo) const {
        QStringList out;
        auto* cb = get<QComboBox>(combo);
        for (int i = 0; i < cb->count(); ++i) out << cb->itemText(i);
        return out;
    }
    QString heading() const { return get<QLabel>("Lbl_Ueberschrift")->text(); }
    // The grid's column of a field, or -1.
    int column(const char* field) const {
        QAbstractItemModel* m = grid()->model();
        // Starts at 1 because column 0 is the deletion mark and no field; a found field is
        // therefore always 1 or more.
        for (int c = 1; c < m->columnCount(); ++c) {
            if (m->headerData(c, Qt::Horizontal)
                    .toString()
                    .compare(s(field), Qt::CaseInsensitive) == 0)
                return c;
        }
        return -1;
    }
};

// A tournament folder with three groups of which C3 has no game table, and two other tables.
void buildFolder(const TempFolder& tmp) {
    // The file names differ in case from what the editor offers, for example "Top48.dbf" for the
    // entry TOP48 and "B2.DBF" for B2, so the tests also cover a lookup that ignores case. The
    // texts passed to writeTable become the "tag" values, one row each.
    writeGroups(tmp.path(), {"A1", "B2", "C3"});
    writeParticipants(tmp.path(), {{"Anna", "A1"}, {"Bert", "B2"}});
    writeTable(tmp.file(s("A1.dbf")), {"a1", "a2", "a3"});
    writeTable(tmp.file(s("B2.DBF")), {"b1"});
    writeTable(tmp.file(s("ruv_def.dbf")), {"r1", "r2"});
    writeTable(tmp.file(s("Top48.dbf")), {"t1"});
}

}  // namespace

TEST(KorrHand, IsAModalWindowThatCanBeMaximisedButNotMinimised) {
    TempFolder tmp;
    buildFolder(tmp);
    platform::ScopedMessages msgs;
    Editor e(tmp, "Gruppen");
    EXPECT_EQ(e.w->objectName(), s("korr_hand"));
    EXPECT_EQ(e.w->windowTitle(), s("Datei-Korrekturen:"));
    EXPECT_TRUE(e.w->isModal());
    EXPECT_TRUE(e.w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(e.w->windowFlags() & Qt::WindowMinimizeButtonHint);
    struct Caption {
        const char* member;
        const char* caption;
    };
    for (const Caption& c :
         {Caption{"cmd_Pack", "Pack"}, Caption{"Cmd_Append", "Append Blank"},
          Caption{"Cmd_insert", "Insert Blank"}, Caption{"Cmd_Beenden", "Beenden"}}) {
        EXPECT_EQ(e.get(c.member)->text(), s(c.caption));
    }
    EXPECT_EQ(e.get<QLabel>("Lbl_Gruppen")->text(), s("Gruppen:"));
    EXPECT_EQ(e.get<QLabel>("Lbl_Sonstige")->text(), s("Sonstige"));
    EXPECT_EQ(e.get<QComboBox>("Cb_Gruppe")->maxVisibleItems(), 25);
    EXPECT_EQ(e.get<QComboBox>("Cb_Sonstige")->maxVisibleItems(), 15);

    // Escape ends the modal editor.
    bool ended = false;
    // Queued before exec(), which blocks until the window closes, so the key press happens inside
    // the modal loop. Without it the test would hang there.
    QTimer::singleShot(0, e.w.get(), [&] {
        QTest::keyClick(e.w.get(), Qt::Key_Escape);
        ended = true;
    });
    e.w->exec();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(e.w->isVisible());
}

TEST(KorrHand, ParticipantsCanBeAppendedButNotInserted) {
    TempFolder tmp;
    buildFolder(tmp);
    platform::ScopedMessages msgs;
    Editor e(tmp, "tt_alle");
    EXPECT_EQ(e.heading(), s("tt_alle"));
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
    // child here, as the window is not shown.
    EXPECT_TRUE(e.get<QComboBox>("Cb_Gruppe")->isHidden());
    EXPECT_TRUE(e.get<QComboBox>("Cb_Sonstige")->isHidden());
    EXPECT_TRUE(e.get<QLabel>("Lbl_Gruppen")->isHidden());
    EXPECT_EQ(e.w->dbfFile(), s("tt_alle"));
    EXPECT_EQ(e.rows(), 2);
    EXPECT_EQ(e.grid()->currentIndex().row(), 0) << "the grid starts on the first row";

    // The refusal has to come as one timed message and leave the file with its two rows.
    e.click("Cmd_insert");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, s("'INSERT' bei tt_Alle wegen Error-Meldung nicht möglich !"));
    EXPECT_EQ(msgs->last().timeoutMs, 1200);
    EXPECT_EQ(msgs->last().title, QString());
    EXPECT_EQ(column(tmp.file(s("tt_alle.dbf")), "name"), (QStringList{"Anna", "Bert"}));

    e.click("Cmd_Append");
    // The new row is on disk right after the click, last and with an empty name, and the grid has
    // followed from 2 to 3 rows.
    EXPECT_EQ(column(tmp.file(s("tt_alle.dbf")), "name"), (QStringList{"Anna", "Bert", ""}));
    EXPECT_EQ(e.rows(), 3);
}

TEST(KorrHand, TheGroupModeOffersTheGroupsAndTheOtherTablesPresent) {
    TempFolder tmp;
    buildFolder(tmp);
    // Replaces the group list of buildFolder. "../x" stands in it twice but is reported once, and
    // the report keeps the order of first appearance.
    writeGroups(tmp.path(), {"A1", "../x", "B2", "..\\x", "C3", "../x"});
    platform::ScopedMessages msgs;
    Editor e(tmp, "Gruppen");
    // C3 is offered although it has no game table; that is noticed only when it is chosen.
    EXPECT_EQ(e.entries("Cb_Gruppe"), (QStringList{"A1", "B2", "C3"}));
    EXPECT_EQ(e.entries("Cb_Sonstige"), (QStringList{"Tournament", "TOP48", "Ruv_Def"}))
        << "Tournament always, the others when their file exists";
    EXPECT_EQ(e.rows(), -1) << "the grid stays empty until a table is chosen";
    ASSERT_EQ(msgs->count(), 1) << "codes that may not name a file are reported once";
    EXPECT_EQ(msgs->last().text,
              s("Diese Gruppennamen aus 'tt_ausw.dbf' sind als Dateiname nicht erlaubt und "
                "wurden übersprungen:\n\n'../x',  '..\\x'"));
    EXPECT_EQ(msgs->last().kind, platform::Message::Kind::Timed);
}

TEST(KorrHand, OneTableIsShownAtATimeWhateverIsChosenInWhichOrder) {
    TempFolder tmp;
    buildFolder(tmp);
    platform::ScopedMessages msgs;
    Editor e(tmp, "Gruppen");
    // One choice in a drop-down with the heading, file name and row count expected after it.
    struct Step {
        const char* combo;
        const char* entry;
        const char* heading;
        const char* file;
        int rows;
    };
    // The order covers a repeated choice, changes between the two lists in both directions and a
    // return to an earlier table. Row counts mostly differ, so a stale grid shows up; B2 and TOP48
    // both have 1 row and are told apart by heading, file name and the edit.
    const Step steps[] = {
        {"Cb_Gruppe", "A1", "Gruppe:  A1", "A1", 3},
        {"Cb_Gruppe", "A1", "Gruppe:  A1", "A1", 3},
        {"Cb_Sonstige", "Ruv_Def", "Datei:  Ruv_Def", "Ruv_Def", 2},
        {"Cb_Gruppe", "B2", "Gruppe:  B2", "B2", 1},
        {"Cb_Sonstige", "TOP48", "Datei:  TOP48", "TOP48", 1},
        {"Cb_Sonstige", "TOP48", "Datei:  TOP48", "TOP48", 1},
        {"Cb_Gruppe", "A1", "Gruppe:  A1", "A1", 3},
    };
    for (const Step& st : steps) {
        // Each step expects exactly one message, so those of the step before are dropped.
        msgs->clear();
        e.choose(st.combo, st.entry);
        EXPECT_EQ(e.heading(), s(st.heading)) << st.entry;
        EXPECT_EQ(e.w->dbfFile(), s(st.file)) << st.entry;
        ASSERT_EQ(e.rows(), st.rows) << st.entry;
        EXPECT_EQ(e.w->shownTable()->recordCount(), st.rows);
        ASSERT_EQ(msgs->count(), 1);
        // Character 3 is the first one after "Cb_": 'G' in "Cb_Gruppe", 'S' in "Cb_Sonstige".
        EXPECT_EQ(msgs->last().text,
                  s(st.combo[3] == 'G' ? "Gruppe:   " : "Datei:   ") + s(st.entry));
        EXPECT_EQ(msgs->last().timeoutMs, 700);
        const char* other = st.combo[3] == 'G' ? "Cb_Sonstige" : "Cb_Gruppe";
        EXPECT_EQ(e.get<QComboBox>(other)->currentText(), QString()) << "the other list is blank";
        // An edit through the grid lands in the file of the table shown, and nowhere else.
        const QModelIndex tag = e.grid()->model()->index(0, 1);
        ASSERT_TRUE(e.grid()->model()->setData(tag, s("edit ") + s(st.entry)));
    }
    // The step before the last one showed TOP48, yet the group kept here is the one chosen last,
    // A1.
    EXPECT_EQ(e.w->altGruppe(), s("A1"));
    // A1 was edited three times with the same text, so one changed first row is left, and the rows
    // below it are as written.
    EXPECT_EQ(column(tmp.file(s("A1.dbf")), "tag"), (QStringList{"edit A1", "a2", "a3"}));
    EXPECT_EQ(column(tmp.file(s("B2.DBF")), "tag"), QStringList{"edit B2"});
    EXPECT_EQ(column(tmp.file(s("ruv_def.dbf")), "tag"), (QStringList{"edit Ruv_Def", "r2"}));
    EXPECT_EQ(column(tmp.file(s("Top48.dbf")), "tag"), QStringList{"edit TOP48"});

    // Choosing the shown table again reads it afresh.
    writeTable(tmp.file(s("A1.dbf")), {"n1", "n2", "n3", "n4"});
    e.choose("Cb_Gruppe", "A1");
    EXPECT_EQ(e.rows(), 4);
    EXPECT_EQ(e.cell(3, 1), s("n4"));
}

TEST(KorrHand, ATableWhoseFileIsGoneIsAnsweredByANotice) {
    TempFolder tmp;
    buildFolder(tmp);
    platform::ScopedMessages msgs;
    Editor e(tmp, "Gruppen");
    // A1 is shown first so that there is a table to keep or to lose. The two lists differ here: a
    // missing group table leaves the grid as it was, a missing other table empties it.
    e.choose("Cb_Gruppe", "A1");
    e.choose("Cb_Gruppe", "C3");
    EXPECT_EQ(msgs->last().text, s("C3  nicht vorhanden, vermutlich gelöscht !"));
    EXPECT_EQ(msgs->last().timeoutMs, 2000);
    EXPECT_EQ(e.rows(), 3) << "the grid keeps its table";
    EXPECT_EQ(e.heading(), s("Gruppe:  A1"));

    // Removed only after the window was built, since the list offers TOP48 only when its file
    // exists at that time.
    QFile::remove(tmp.file(s("Top48.dbf")));
    e.choose("Cb_Sonstige", "TOP48");
    EXPECT_EQ(msgs->last().text, s("TOP48  nicht vorhanden, vermutlich gelöscht !"));
    EXPECT_EQ(e.rows(), -1) << "the grid lets its table go";
    // With no table shown both buttons must do nothing; A1, the table shown before, is checked for
    // a stray row.
    e.click("Cmd_Append");
    e.click("cmd_Pack");
    EXPECT_EQ(column(tmp.file(s("A1.dbf")), "tag"), (QStringList{"a1", "a2", "a3"}));
}

TEST(KorrHand, PackRemovesMarkedRowsAndShowsTheTableFromItsFirstRow) {
    // The rows to mark, counted from 0, and the values expected in the file after packing.
    struct Case {
        const char* mode;
        const char* file;
        std::vector<int> marked;
        QStringList after;
    };
    // From A1, B2, C3 the marks 0 and 2 leave B2. Packing with no mark has to keep every row.
    const Case cases[] = {
        {"tt_ausw", "tt_ausw.dbf", {0, 2}, {"B2"}},
        {"tt_ausw", "tt_ausw.dbf", {}, {"A1", "B2", "C3"}},
        {"Gruppen", "A1.dbf", {1}, {"a1", "a3"}},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        buildFolder(tmp);
        platform::ScopedMessages msgs;
        Editor e(tmp, c.mode);
        // The group mode starts without a table, so one is chosen; "tt_ausw" already shows its
        // own.
        if (s(c.mode) == u"Gruppen") e.choose("Cb_Gruppe", "A1");
        for (int r : c.marked) {
            // Column 0 takes the deletion mark as a check state, not as text.
            e.grid()->model()->setData(e.grid()->model()->index(r, 0), Qt::Checked,
                                       Qt::CheckStateRole);
        }
        // Loaded before Pack is clicked, which shows that a mark is written at once but the row
        // itself stays in the file.
        const store::Table onDisk = store::Table::load(tmp.file(s(c.file)));
        for (int r : c.marked) EXPECT_TRUE(onDisk.isDeleted(r)) << "marked at once";
        EXPECT_EQ(e.rows(), onDisk.recordCount()) << "marked rows stay visible";
        // Moves off the first row, so that row 0 at the end can only come from Pack.
        e.grid()->setCurrentIndex(e.grid()->model()->index(1, 1));
        e.click("cmd_Pack");
        const char* field = s(c.mode) == u"Gruppen" ? "tag" : "gruppe";
        EXPECT_EQ(column(tmp.file(s(c.file)), field), c.after) << c.mode;
        EXPECT_EQ(e.rows(), c.after.size());
        EXPECT_EQ(e.grid()->currentIndex().row(), 0);
    }
}

TEST(KorrHand, InsertBlankPutsARowDirectlyAfterTheRowLastMovedTo) {
    TempFolder tmp;
    buildFolder(tmp);
    platform::ScopedMessages msgs;
    Editor e(tmp, "Gruppen");
    e.choose("Cb_Gruppe", "A1");
    // thisRecno counts from 1 while grid rows count from 0: the grid's row 1 gives record 2.
    EXPECT_EQ(e.w->thisRecno(), 1);
    e.grid()->setCurrentIndex(e.grid()->model()->index(1, 2));
    EXPECT_EQ(e.w->thisRecno(), 2);
    // With record 2 current the blank row lands between a2 and a3. Cmd_Append below goes to the
    // end of the file instead.
    e.click("Cmd_insert");
    EXPECT_EQ(column(tmp.file(s("A1.dbf")), "tag"), (QStringList{"a1", "a2", "", "a3"}));
    e.click("Cmd_Append");
    EXPECT_EQ(column(tmp.file(s("A1.dbf")), "tag"), (QStringList{"a1", "a2", "", "a3", ""}));
    EXPECT_EQ(e.rows(), 5);
}

TEST(KorrHand, EveryKindOfFieldIsEditedInPlaceAndWrittenAtOnce) {
    TempFolder tmp;
    writeGroups(tmp.path(), {"A1"});
    platform::ScopedMessages msgs;
    Editor e(tmp, "tt_ausw");
    QAbstractItemModel* m = e.grid()->model();
    const auto col = [&](const char* field) { return e.column(field); };
    // taken is the result expected from setData, shown the cell's text afterwards, whether or not
    // the change was accepted.
    struct Edit {
        const char* field;
        QVariant value;
        int role;
        bool taken;
        const char* shown;
    };
    // The edits build on each other: "zwölf" is refused in a number field, and the cell must still
    // show the 12 of the edit before. gr_sp is set through its check state, so its text stays
    // empty.
    const Edit edits[] = {
        {"gruppe", s("Z9"), Qt::EditRole, true, "Z9"},
        {"gr_sys", s("12"), Qt::EditRole, true, "12"},
        {"gr_sys", s("zwölf"), Qt::EditRole, false, "12"},
        {"gr_sp", int(Qt::Checked), Qt::CheckStateRole, true, ""},
        {"sort", s("abc"), Qt::EditRole, true, "abc"},
    };
    for (const Edit& ed : edits) {
        const QModelIndex i = m->index(0, col(ed.field));
        EXPECT_EQ(m->setData(i, ed.value, ed.role), ed.taken) << ed.field;
        EXPECT_EQ(i.data().toString(), s(ed.shown)) << ed.field;
    }
    // Read from disk, not from the model, to prove that each accepted edit was written without any
    // saving step.
    const store::Table t = store::Table::load(tmp.file(s("tt_ausw.dbf")));
    EXPECT_EQ(t.trimmed(0, "gruppe"), s("Z9"));
    EXPECT_EQ(t.intOr0(0, "gr_sys"), 12);
    EXPECT_TRUE(t.isTrue(0, "gr_sp"));
    EXPECT_EQ(t.trimmed(0, "sort"), s("abc"));

    // Cleared so that the count below belongs to this edit alone. Five digits do not fit the
    // field, and the 12 stays on disk.
    msgs->clear();
    EXPECT_FALSE(m->setData(m->index(0, col("gr_sys")), s("12345"), Qt::EditRole));
    ASSERT_EQ(msgs->count(), 1) << "a number wider than its field is refused with the reason";
    EXPECT_EQ(store::Table::load(tmp.file(s("tt_ausw.dbf"))).intOr0(0, "gr_sys"), 12);
}

// The grid's model tells nobody itself: a refused change comes out as its signal, which the
// editor turns into the box.
TEST(KorrHand, TheModelHandsARefusedChangeToTheEditor) {
    TempFolder tmp;
    writeGroups(tmp.path(), {"A1"});
    platform::ScopedMessages msgs;
    store::Table t = store::Table::load(tmp.file(s("tt_ausw.dbf")));
    // The model stands alone here, with no editor connected to it, so an empty message recorder
    // proves that it opens no box itself.
    shell::RawTableModel model(t, nullptr);
    int column = -1;
    // The same search as Editor::column, written out because there is no Editor yet. Column 0, the
    // deletion mark, is skipped.
    for (int c = 1; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole)
                .toString()
                .compare(s("gr_sys"), Qt::CaseInsensitive) == 0)
            column = c;
    }
    ASSERT_GE(column, 1);
    QStringList failed;
    QObject::connect(&model, &shell::RawTableModel::writeFailed,
                     [&](const QString& message) { failed << message; });
    EXPECT_FALSE(model.setData(model.index(0, column), s("12345"), Qt::EditRole));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_FALSE(failed[0].isEmpty());
    EXPECT_EQ(msgs->count(), 0);

    // The same edit again, now through the editor. The text has to equal what the signal carried;
    // title and icon are checked as well. The column number still holds because it is the same
    // table.
    Editor e(tmp, "tt_ausw");
    QAbstractItemModel* m = e.grid()->model();
    msgs->clear();
    EXPECT_FALSE(m->setData(m->index(0, column), s("12345"), Qt::EditRole));
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, failed[0]);
    EXPECT_EQ(msgs->last().title, s("FEHLER:"));
    EXPECT_EQ(msgs->last().icon, platform::Icon::Exclamation);
}

// A letter the table cannot hold, typed into a cell's editor, is refused with its reason and
// the table on disk stays as it was, whichever text field it is typed into.
TEST(KorrHand, ALetterTheTableCannotHoldIsRefusedAndNothingIsWritten) {
    // letter is the one character the refusal has to name: in "Zdeněk Novák" that is ě alone, the
    // á raises no complaint.
    const struct {
        const char* mode;
        const char* field;
        const char* typed;
        const char* letter;
    } cases[] = {
        {"tt_alle", "name", "Zdeněk Novák", "ě"},
        {"tt_alle", "verein", "TJ Plzeň", "ň"},
        {"tt_ausw", "sort", "Ł1", "Ł"},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        buildFolder(tmp);
        platform::ScopedMessages msgs;
        Editor e(tmp, c.mode);
        e.w->show();
        // The cell's editor is found through the keyboard focus, which needs a window that is
        // really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.w.get()));
        QTableView* grid = e.grid();
        QAbstractItemModel* m = grid->model();
        const int column = e.column(c.field);
        ASSERT_GE(column, 1) << c.field;
        // Taken once the editor is open, so only what the typing does can make a difference.
        const auto before = snapshot(tmp.path());
        const QModelIndex cell = m->index(0, column);
        const QString shown = cell.data().toString();
        grid->setCurrentIndex(cell);
        // Opens the line edit of the cell, which takes the focus and is picked up from there.
        grid->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << c.field;
        // Selects the old content so that the typed text replaces it instead of being added to it.
        editor->selectAll();
        keys(editor, s(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        // The item delegate commits after Return through the event loop, so the message may not be
        // there yet and is waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return msgs->count() > 0; })) << c.field;
        EXPECT_EQ(msgs->texts(), QStringList{unstorableRefusal(c.letter)}) << c.field;
        EXPECT_EQ(msgs->last().title, s("FEHLER:"));
        EXPECT_EQ(cell.data().toString(), shown) << c.field;
        // Compares the whole folder, so a write to some other table would be noticed too.
        EXPECT_EQ(snapshot(tmp.path()), before) << c.field;
    }
}
