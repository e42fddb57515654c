/*
 * Tests the printed and Excel participant lists, from the choice in the menu to the hook that
 * receives the rows. The fixture replaces the hooks and the menu with lambdas: run() picks an
 * entry by the end of its text, runListOperation selects and sorts the rows, and the hook notes in
 * Handed what arrived. The tests then compare these notes, the recorded messages and the state of
 * the list. The menu entries and the error box are also checked on their own, without the fixture.
 */
#include <gtest/gtest.h>

#include "participants/entry_folder.h"
#include "participants/participant_list_ops.h"
#include "platform/recording_messages.h"
#include "store/session.h"
#include "store/store_error.h"
#include "support/qt_print.h"

using namespace participants;

namespace {

// What the list hooks were handed.
struct Handed {
    QString layout;
    // The names in the order of the rows handed over. The hook appends to them, so a test with
    // several runs has to reset the struct in between.
    QStringList names;
    QString ueschr0;
    QString mUeberschr1;
    bool printerDialog = false;
    QString excel;
    // Starts at -1, so that a hook that was never called cannot pass for 0, the value for lists
    // without a group.
    int trueGruppe = -1;
    // Counts both hooks together. Zero shows that neither a print nor an Excel list was started.
    int calls = 0;
};

// The members build on each other in the order they are declared: the session needs the folder,
// and the list needs the session. Changing the order would use one before it is constructed.
struct ListOpsFixture : ::testing::Test {
    // Three rows have a group and "Ohne" has none. The order of entry differs from the order by
    // club, by group and by name, so a sort that did not happen is noticed.
    EntryFolder f{{
        {.gruppe = "B1", .name = "Zander", .club = "Ost", .ak = "Herren", .lfdnr = "01"},
        {.gruppe = "", .name = "Ohne", .club = "Mitte", .ak = "Damen"},
        {.gruppe = "A1", .name = "Berg", .club = "West", .ak = "Damen", .lfdnr = "02"},
        {.gruppe = "A1", .name = "Adam", .club = "Nord", .ak = "Herren", .lfdnr = "01"},
    }};
    store::Session session{f.folder()};
    ParticipantList list{session};
    ParticipantScreenActions actions;
    Handed handed;
    int menuShown = 0;
    QString heading;
    QStringList menuTexts;

    void SetUp() override {
        // The sort orders are chosen by tag, so the tags are added before any operation runs.
        addParticipantTags(session.open(QStringLiteral("tt_alle")));
        actions.printList = [this](const QString& layout, const store::Table& t,
                                   const std::vector<int>& rows, const QString& u0,
                                   const QString& u1, bool dialog) {
            ++handed.calls;
            handed.layout = layout;
            for (int r : rows) handed.names << t.trimmed(r, "name");
            handed.ueschr0 = u0;
            handed.mUeberschr1 = u1;
            handed.printerDialog = dialog;
        };
        actions.excelList = [this](const QString& name, const store::WorkFolder&, int g) {
            ++handed.calls;
            handed.excel = name;
            handed.trueGruppe = g;
        };
    }

    // Runs the operation and chooses the menu entry whose text ends with the given words.
    void run(ListKind kind, const QString& choice, bool printerDialog = false) {
        ListOperationContext ctx;
        ctx.actions = &actions;
        ctx.work = f.folder();
        ctx.turnierName = QStringLiteral(" Pokal ");
        ctx.printerDialog = printerDialog;
        ctx.routine = QStringLiteral("Command2.Click");
        // Stands in for the user. It keeps the heading and the texts for the tests and returns the
        // index of the choice, or -1 for a menu closed without one.
        ctx.chooseFromMenu = [&](const QString& h, const std::vector<ListChoice>& choices) {
            ++menuShown;
            heading = h;
            menuTexts.clear();
            int found = -1;
            for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
                // Separators keep their place in the list, because the index returned counts them
                // too.
                menuTexts << (choices[i].separator ? QStringLiteral("---") : choices[i].text);
                // The end of the text is compared, since the entries begin with blanks or a ditto
                // mark. An empty choice is ruled out first: every text ends with an empty string,
                // so it would otherwise pick the last entry instead of closing the menu.
                if (!choice.isEmpty() && !choices[i].separator && choices[i].text.endsWith(choice))
                    found = i;
            }
            return found;
        };
        // As the participant screen shows them.
        ctx.tell = [](const platform::Message& m) { platform::messages().present(m); };
        runListOperation(kind, list, ctx);
    }
};

}  // namespace

TEST(ListMenus, OfferTheChoicesWithTheirLayoutsNotesAndExcelLists) {
    // The ditto mark that repeats "nach" from the first entry.
    const QString d = QStringLiteral("   \"   ");
    const std::vector<ListChoice> with = menuChoices(true);
    // Stops here on a wrong size, as the loop below reads rows[i] for each entry.
    ASSERT_EQ(with.size(), 7u);
    struct Row {
        QString text;
        const char* tag;
        const char* layout;
        const char* note;
        const char* excel;
    };
    const Row rows[] = {
        {QStringLiteral("  nach Verein sortiert"), "verein", "Tln_verein_g", "", "Excel_tln"},
        {d + QStringLiteral("Gruppe sortiert"), "gruppe", "Tln_gruppe_g", "", "Excel_tln_2"},
        {d + QStringLiteral("Altersklasse sortiert"), "ak", "Tln_alterskl_g", "", "Excel_tln_3"},
        {QString(), "", "", "", ""},
        {d + QStringLiteral("Name sortiert"), "name", "Tln_allg_g", "(nach Name sortiert)",
         "Excel_tln_4"},
        {d + QStringLiteral("Bezirk/Bemerk. sort."), "bezirk", "Tln_bezirk_g", "", "Excel_tln_5"},
        {QStringLiteral(" unsortiert"), "", "Tln_allg_g", "(unsortiert)", "Excel_tln_6"},
    };
    for (std::size_t i = 0; i < with.size(); ++i) {
        // Entry 3 is the separator, with all its texts empty. Sorting by name therefore has index
        // 4, although it is the fourth choice and carries "Excel_tln_4".
        EXPECT_EQ(with[i].separator, i == 3) << i;
        EXPECT_EQ(with[i].text, rows[i].text) << i;
        EXPECT_EQ(with[i].tag, QString::fromLatin1(rows[i].tag)) << i;
        EXPECT_EQ(with[i].layout, QString::fromLatin1(rows[i].layout)) << i;
        EXPECT_EQ(with[i].mUeberschr1, QString::fromLatin1(rows[i].note)) << i;
        EXPECT_EQ(with[i].excelList, QString::fromLatin1(rows[i].excel)) << i;
    }
    // Nobody on this menu has a group, so sorting by group is not offered. Name sorting and the
    // unsorted list share a layout in the other menu; here that layout occurs once.
    const std::vector<ListChoice> without = menuChoices(false);
    ASSERT_EQ(without.size(), 3u);
    EXPECT_EQ(without[0].layout, QStringLiteral("Tln_verein_g"));
    EXPECT_EQ(without[1].layout, QStringLiteral("Tln_alterskl_g"));
    EXPECT_EQ(without[2].layout, QStringLiteral("Tln_allg_g"));
    EXPECT_EQ(menuHeading(true), QStringLiteral("Teiln. mit Gruppenzuteilung"));
    EXPECT_EQ(menuHeading(false), QStringLiteral("Teiln. ohne Gruppenzuteilung"));
}

TEST(ErrorAllg1, ShowsFiveLinesWithNumbersWithoutLeadingBlanks) {
    platform::ScopedMessages msgs;
    const platform::Message box =
        error_allg1(1, QStringLiteral("Datei belegt"), QStringLiteral("REPORT FORM Tln_verein_g"),
                    QStringLiteral("Command2.Click"), 7);
    // The function only builds the box. Showing it is left to the caller, which the fixture does
    // through ctx.tell.
    EXPECT_EQ(msgs->count(), 0);
    EXPECT_EQ(box.text, QStringLiteral("Fehlernummer:  1\n"
                                       "Fehlermeldung: Datei belegt\n"
                                       "Codezeile:   REPORT FORM Tln_verein_g\n"
                                       "Zeilen-Nr:    7\n"
                                       "Programmteil:   Command2.Click"));
    EXPECT_EQ(box.title, QStringLiteral("FEHLERMELDUNG:"));
    EXPECT_EQ(box.icon, platform::Icon::Question);
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
}

// "Ohne" has no group and never appears. By club, Nord, Ost and West give Adam, Zander, Berg. By
// group, Adam comes before Berg within A1, although Berg was entered first. Unsorted means the
// order of the records: Zander, Berg, Adam.
TEST_F(ListOpsFixture, PrintsTheParticipantsWithAGroupInTheChosenOrder) {
    platform::ScopedMessages msgs;
    struct Case {
        const char* choice;
        const char* layout;
        QStringList names;
        const char* note;
    };
    const Case cases[] = {
        {"Verein sortiert", "Tln_verein_g", {"Adam", "Zander", "Berg"}, ""},
        {"Gruppe sortiert", "Tln_gruppe_g", {"Adam", "Berg", "Zander"}, ""},
        {"Name sortiert", "Tln_allg_g", {"Adam", "Berg", "Zander"}, "(nach Name sortiert)"},
        {" unsortiert", "Tln_allg_g", {"Zander", "Berg", "Adam"}, "(unsortiert)"},
    };
    for (const Case& c : cases) {
        // Clears the names of the case before, which the hook would otherwise add to.
        handed = {};
        run(ListKind::PrintWithGroup, QString::fromUtf8(c.choice), true);
        EXPECT_EQ(heading, QStringLiteral("Teiln. mit Gruppenzuteilung"));
        EXPECT_EQ(handed.layout, QString::fromLatin1(c.layout)) << c.choice;
        EXPECT_EQ(handed.names, c.names) << c.choice;
        EXPECT_EQ(handed.ueschr0, QStringLiteral(" Pokal "));
        EXPECT_EQ(handed.mUeberschr1, QString::fromLatin1(c.note));
        EXPECT_TRUE(handed.printerDialog);
    }
    EXPECT_EQ(msgs->count(), 0);
}

// The same sort order keeps its Excel name in both menus. The last argument tells the hook which
// participants are meant: 1 for those with a group, 0 for those without.
TEST_F(ListOpsFixture, ExcelListsGetTheirNameAndTheGroupFlag) {
    run(ListKind::ExcelWithGroup, QStringLiteral("Altersklasse sortiert"));
    EXPECT_EQ(handed.excel, QStringLiteral("Excel_tln_3"));
    EXPECT_EQ(handed.trueGruppe, 1);
    run(ListKind::ExcelWithoutGroup, QStringLiteral("Name sortiert"));
    EXPECT_EQ(handed.excel, QStringLiteral("Excel_tln_4"));
    EXPECT_EQ(handed.trueGruppe, 0);
    EXPECT_EQ(menuTexts.size(), 3) << "the menu without group offers three choices";
}

TEST_F(ListOpsFixture, WithoutMatchingParticipantsOnlyTheMessageAfterTheChoice) {
    platform::ScopedMessages msgs;
    // Nobody has a group yet.
    store::Table& t = list.table();
    // Changes the open table in memory, which is the one the list works on.
    for (int r = 0; r < t.recordCount(); ++r) t.setText(r, "gruppe", QString());
    run(ListKind::ExcelWithGroup, QStringLiteral("Verein sortiert"));
    // Whether anybody matches is only checked after the choice, so the menu appears even when
    // there is nothing to list.
    EXPECT_EQ(menuShown, 1) << "the menu comes first";
    EXPECT_EQ(handed.calls, 0);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, noParticipantsMessage(true));
    EXPECT_EQ(msgs->last().title, QString());

    // Now the other way round: with everybody in A1, the list of those without a group is empty.
    for (int r = 0; r < t.recordCount(); ++r) t.setText(r, "gruppe", QStringLiteral("A1"));
    run(ListKind::PrintWithoutGroup, QStringLiteral("Name sortiert"));
    EXPECT_EQ(msgs->last().text, QStringLiteral("Keine Teilnehmer ohne Gruppenzuteilung !"));
    EXPECT_EQ(handed.calls, 0);
}

// An operation changes the order, the filter and the position of the list for its own selection.
// Afterwards all three must be as before, whether the menu was closed, the list was printed or the
// layout failed.
TEST_F(ListOpsFixture, PutsTheListBackWhateverHappened) {
    platform::ScopedMessages msgs;
    // Leaves two rows, "Ohne" (record 1) and "Berg" (record 2).
    const store::RowFilter damen = [](const store::Table& t, int r) {
        return t.trimmed(r, "ak") == u"Damen";
    };
    struct Case {
        const char* what;
        std::optional<int> current;
        QString choice;  // empty: the menu is closed without a choice
        bool fails;
        // With no current row at the start, the list ends on its first one. By club, Mitte comes
        // before West, so that is record 1.
        std::optional<int> after;
    };
    const Case cases[] = {
        {"closed without choice", 2, {}, false, 2},
        {"printed", 2, QStringLiteral("Name sortiert"), false, 2},
        {"the layout failed", 2, QStringLiteral("Name sortiert"), true, 2},
        {"begun at the end of the list", std::nullopt, QStringLiteral("Name sortiert"), false, 1},
    };
    for (const Case& c : cases) {
        msgs->clear();
        // Replaces the hook from SetUp in each round, because it has to know whether this case
        // fails.
        actions.printList = [&](const QString&, const store::Table&, const std::vector<int>&,
                                const QString&, const QString&, bool) {
            if (c.fails) throw store::StoreError(QStringLiteral("Layout fehlt"));
        };
        list.setOrder(QStringLiteral("verein"));
        list.setFilter(damen);
        list.setCurrent(c.current);
        run(ListKind::PrintWithGroup, c.choice);
        EXPECT_EQ(list.orderTag(), QStringLiteral("verein")) << c.what;
        EXPECT_TRUE(list.isFiltered()) << c.what;
        EXPECT_EQ(list.count(), 2) << c.what;
        EXPECT_EQ(list.current(), c.after) << c.what;
        // The exception does not leave the operation. It becomes one message that names the
        // layout, the routine and the number of the store error.
        if (c.fails) {
            ASSERT_EQ(msgs->count(), 1) << c.what;
            EXPECT_EQ(msgs->last().text,
                      errorAllg1Text(kStoreErrorNumber, QStringLiteral("Layout fehlt"),
                                     QStringLiteral("REPORT FORM Tln_allg_g"),
                                     QStringLiteral("Command2.Click"), 7));
        } else {
            EXPECT_EQ(msgs->count(), 0) << c.what;
        }
    }
}
