// The group assignment of a main and consolation discipline: the selection list, the quotas and
// their counts, typed group names and the rows of ruv_def.
#include <gtest/gtest.h>

#include "discipline_fixture.h"
#include "knockout/common/group_assignment.h"
#include "knockout/common/group_name_check.h"
#include "knockout/common/group_selection.h"
#include "support/qt_print.h"
#include "support/strings.h"

using knockout::AssignedGroup;
using knockout::DrawKind;
using knockout::GroupAssignment;
using knockout::SelectionRow;

namespace {

// tt_ausw with the given codes, in this order.
store::Table groupList(const TempFolder& tmp, std::initializer_list<const char*> codes) {
    // The list is both saved and returned: genaue_teiln_anz takes the list as an argument but
    // looks for the game tables in the folder.
    store::Table t(tmp.file(QStringLiteral("tt_ausw.dbf")), tables::ttAusw());
    for (const char* c : codes) t.setText(t.appendBlank(), "gruppe", s(c));
    t.save();
    return t;
}

// A game table of n players: every pair once, the first `played` games with a result, and
// `locked` further games of a locked player.
void gameTable(const TempFolder& tmp, const char* code, int n, int played, int locked = 0) {
    store::Table t(tmp.file(s(code) + QStringLiteral(".dbf")), tables::gameTable());
    int k = 0;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            const int r = t.appendBlank();
            t.setInteger(r, "nr_a", a);
            t.setInteger(r, "nr_b", b);
            // The counter advances on each pair, played or not, so the results fall on the first
            // `played` games.
            if (k++ < played) t.setInteger(r, u"SÄTZE", 31);
        }
    }
    // These rows come on top of the n * (n - 1) / 2 pairs and have no result. Counting them would
    // spoil both the size and the completeness of the group.
    for (int i = 0; i < locked; ++i) t.setLogical(t.appendBlank(), "sperr", true);
    t.save();
}

// Gives "group quota players" per row, so one comparison covers content and order: "J15 -3 6" is a
// consolation row from third place on in a group of six.
QStringList shown(const std::vector<AssignedGroup>& rows) {
    QStringList out;
    for (const AssignedGroup& g : rows)
        out << QStringLiteral("%1 %2 %3").arg(g.group).arg(g.quota).arg(g.players);
    return out;
}

// Builds a selection row without any table behind it; the tests vary just the name and the size.
SelectionRow group(const char* code, std::optional<int> players) {
    return {s(code), true, players};
}

}  // namespace

TEST(GroupSelection, CompletenessAndSizeFromEachGameTable) {
    TempFolder tmp;
    // Out of order and with an empty code in the middle: the result must be sorted, with Ü after
    // the plain letters, and must skip the empty code.
    const store::Table list = groupList(tmp, {"M13", "J15", "", "A1", "Ü9"});
    gameTable(tmp, "J15", 6, 15);    // all 15 games played
    // Six pairs and three locked rows make nine rows. Nine is not the number of games of any round
    // robin, so the size of 4 comes out only if locked rows are left out.
    gameTable(tmp, "M13", 4, 5, 3);  // one of 6 open; locked games count for nothing
    gameTable(tmp, "Ü9", 5, 7);      // 10 games: five players
    // A1 has no game table yet.
    const knockout::GroupSelection sel = knockout::genaue_teiln_anz(tmp.folder(), list);
    QStringList rows;
    for (const SelectionRow& r : sel.rows)
        rows << r.group + u'|' + knockout::column2(r) + u'|' + knockout::column3(r);
    EXPECT_EQ(rows, QStringList({s("A1| |  "), s("J15|^| 6"), s("M13| | 4"), s("Ü9| | 5")}));
    // The missing table is reported as a message in the result, and A1 still keeps its row with
    // blank columns.
    ASSERT_EQ(sel.missing.size(), 1u);
    EXPECT_EQ(sel.missing[0].text,
              s("A1.DBF   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"));
    EXPECT_EQ(sel.missing[0].title, s("FEHLER:"));
}

TEST(GroupSelection, PlayerCountsOnlyForWholeRoundRobins) {
    // A size n fits when n * (n - 1) / 2 equals the number of games, so 15 gives 6. Seven lies
    // between 6 and 10 and gives nothing. 210 would be 21 players, which is beyond the largest
    // size accepted, as 190 still gives 20.
    const std::pair<int, std::optional<int>> cases[] = {{1, 2},
                                                        {3, 3},
                                                        {6, 4},
                                                        {15, 6},
                                                        {190, 20},
                                                        {0, std::nullopt},
                                                        {7, std::nullopt},
                                                        {210, std::nullopt}};
    for (const auto& [games, players] : cases)
        EXPECT_EQ(knockout::playersForGames(games), players) << games;
}

TEST(GroupAssignment, PlayersTakenByQuotaAndGroupSize) {
    // A positive quota takes that many players, at most the whole group. A negative one takes
    // everybody from that place on: -3 of 6 leaves out two and takes 4. With sameAsMain the result
    // is also capped at the main quota, here 2; for -1 that quota is 0, so nobody is taken. An
    // empty or negative size gives 0.
    const struct {
        int quota, players;
        bool sameAsMain;
        int taken;
    } cases[] = {
        {2, 3, false, 2},  {-3, 3, false, 1}, {-3, 3, true, 1},  {2, 6, false, 2},
        {-3, 6, false, 4}, {-3, 6, true, 2},  {2, 1, false, 1},  {-3, 2, false, 0},
        {0, 6, false, 0},  {2, 0, false, 0},  {-3, 0, false, 0}, {-1, 4, true, 0},
        {-1, 4, false, 4}, {3, -6, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(knockout::playersTaken({s("A"), c.quota, c.players}, c.sameAsMain), c.taken)
            << c.quota << " of " << c.players << (c.sameAsMain ? " same as main" : "");
    }
}

TEST(GroupAssignment, TypedGroupNames) {
    // Outer blanks are trimmed without a report, while each inner blank becomes one underscore and
    // sets the flag, so "A  1" turns into "A__1". A refused name comes back empty, which keeps a
    // caller from storing it by accident.
    const struct {
        const char* typed;
        const char* name;
        bool replaced;
        const char* refusal;
    } cases[] = {
        {"a b1", "A_B1", true, nullptr},
        {"A  1", "A__1", true, nullptr},
        {"ab", "AB", false, nullptr},
        {" ab ", "AB", false, nullptr},
        {"äöü_", "ÄÖÜ_", false, nullptr},
        {"", "", false, nullptr},
        {"A-1", "", false,
         "Zeichen: '-'  als Gruppenname nicht erlaubt !!\r"
         "(Gruppename wird als FILE gespeichert.)"},
        {"____", "", false,
         "Zeichen: '____'  als Gruppenname nicht erlaubt !!\r"
         "(Gruppename wird als FILE gespeichert.)"},
        {"maß", "", false,
         "Zeichen: 'ß'  als Gruppenname nicht erlaubt !!\r"
         "(Gruppename wird als FILE gespeichert.)"},
        {"a/b", "", false,
         "Zeichen: '/'  als Gruppenname nicht erlaubt !!\r"
         "(Gruppename wird als FILE gespeichert.)"},
        // A letter the tables cannot hold never reaches a table.
        {"Łę", "", false,
         "Zeichen: 'Ł'  als Gruppenname nicht erlaubt !!\r"
         "(Gruppename wird als FILE gespeichert.)"},
    };
    for (const auto& c : cases) {
        const knockout::TypedGroup g = knockout::checkTypedGroup(s(c.typed));
        EXPECT_EQ(g.name, s(c.name)) << c.typed;
        EXPECT_EQ(g.blanksReplaced, c.replaced) << c.typed;
        // A null refusal in the table stands for an accepted name, so the result must then hold no
        // refusal at all, not an empty text.
        if (c.refusal)
            EXPECT_EQ(g.refusal, s(c.refusal)) << c.typed;
        else
            EXPECT_FALSE(g.refusal) << c.typed;
    }
}

TEST(GroupAssignment, MarkedGroupsGoToBothListsUntilAListWasFull) {
    GroupAssignment a(DrawKind::Ko16, QStringLiteral("51"));
    // An empty marking is not an action: it neither succeeds nor sets the changed state that later
    // leads to the question about saving.
    EXPECT_FALSE(a.addMarked({}, 2).done);
    EXPECT_FALSE(a.changed());

    // Several groups at once pass the capacity: only a list full before the click refuses.
    ASSERT_TRUE(
        a.addMarked({group("A", 6), group("B", 6), group("C", 6), group("D", 6), group("E", 6),
                     group("F", 6), group("G", 6), group("H", 6), group("I", 6)},
                    2)
            .done);
    EXPECT_TRUE(a.changed());
    // Nine groups with 2 each give 18, more than the 16 places. The list was still empty when the
    // groups were added, so all of them went in.
    EXPECT_EQ(a.hauptCount(), 18);
    EXPECT_EQ(a.trostCount(), 18);  // as many as the main draw: 2 from each
    // The setting changes how the same rows are counted, not the rows: each group of six has 6 - 2
    // = 4 players left, and 9 * 4 = 36.
    a.setRestTln(true);
    EXPECT_EQ(a.trostCount(), 36);  // all remaining: 4 from each

    // The main list is full, the consolation list is not: a group goes to the consolation only.
    GroupAssignment b(DrawKind::Ko16, QStringLiteral("51"));
    b.setRestTln(false);
    b.addMarked({group("A", 6), group("B", 6), group("C", 6), group("D", 6), group("E", 6),
                 group("F", 6), group("G", 6), group("H", 6)},
                2);
    // The index counts from zero, so this takes H out of the consolation list alone and brings its
    // count from 16 to 14.
    b.removeTrost(7);
    EXPECT_EQ(b.hauptCount(), 16);
    EXPECT_EQ(b.trostCount(), 14);
    // H is still in the main list but missing from the consolation list, and X is new to both.
    // With 14 of 16 the consolation list is not full before the call, so it takes both, even
    // though 14 + 2 + 1 ends at 17.
    platform::Outcome out = b.addMarked({group("H", 6), group("X", 3)}, 2);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, s("Hauptrunde max Teiln. =  16     (gemeldet = 16 )"));
    EXPECT_EQ(out.messages[0].title, s("max Teilnehmer erreicht !"));
    EXPECT_EQ(out.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(b.haupt().size(), 8u);
    // The first six rows are skipped. G is the last one left from the start, and the returning H
    // goes to the end instead of its old place.
    EXPECT_EQ(shown(b.trost()).mid(6), QStringList({s("G -3 6"), s("H -3 6"), s("X -3 3")}));

    // Both full: one message with both texts.
    GroupAssignment c(DrawKind::Ko8, QStringLiteral("03"));
    // Four groups with 2 each reach the eight places of this kind exactly, in both lists. A count
    // equal to the limit already means full.
    c.addMarked({group("A", 9), group("B", 9), group("C", 9), group("D", 9)}, 2);
    EXPECT_EQ(c.hauptCount(), 8);
    EXPECT_EQ(c.trostCount(), 8);  // unticked: 2 each
    out = c.addMarked({group("E", 4)}, 2);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, s("Hauptrunde max Teiln. =   8     (gemeldet = 8 )\r\r"
                                      "Trostrunde max Teiln. =   8     (gemeldet = 8 )"));
    // Neither list took the group, so the call reports that nothing was done.
    EXPECT_FALSE(out.done);
    EXPECT_EQ(c.haupt().size(), 4u);
}

TEST(GroupAssignment, TypedGroupsAndChangedQuotas) {
    GroupAssignment a(DrawKind::Ko8, QStringLiteral("01"));
    a.addMarked({group("J15", 6)}, 2);
    // A group without game table is taken as twice the quota in size.
    a.addTyped(s("NEU"), 2);
    EXPECT_EQ(shown(a.haupt()), QStringList({s("J15 2 6"), s("NEU 2 4")}));
    EXPECT_EQ(shown(a.trost()), QStringList({s("J15 -3 6"), s("NEU -3 4")}));
    EXPECT_EQ(a.hauptCount(), 4);
    EXPECT_EQ(a.trostCount(), 4);  // unticked: 2 + 2
    // A group in both lists gets its quotas changed, its size stays.
    a.addTyped(s("J15"), 3);
    EXPECT_EQ(shown(a.haupt()), QStringList({s("J15 3 6"), s("NEU 2 4")}));
    EXPECT_EQ(shown(a.trost()), QStringList({s("J15 -4 6"), s("NEU -3 4")}));
    // J15 now gives 3 and NEU still 2. The row was changed in its place, so the position that
    // expresses playing strength is kept.
    EXPECT_EQ(a.hauptCount(), 5);
    EXPECT_EQ(a.trostCount(), 5);  // 3 from the six, 2 from the four
    EXPECT_TRUE(a.changed());
}

TEST(GroupAssignment, EachDisciplineWritesItsOwnCodes) {
    const struct {
        DrawKind kind;
        int number;
        const char* h;
        const char* t;
    } cases[] = {{DrawKind::Ko8, 3, "H03", "T03"}, {DrawKind::Ko16, 3, "H53", "T53"}};
    for (const auto& c : cases) {
        TempFolder tmp;
        // Both kinds have a row for discipline 3, so each run has one row to replace and one to
        // spare. T5 and H3 merely look similar: codes must match as a whole, and these rows have
        // to survive.
        writeRuvDef(tmp, {{"H03", "ALT", 1, "", "8er"},
                          {"H53", "ALT", 1, "", "16er"},
                          {"T5", "X", 1},
                          {"H3", "Y", 1}});
        store::Table ruv = loadTable(tmp, QStringLiteral("ruv_def"));
        GroupAssignment a(c.kind, *knockout::disciplineCode(c.kind, c.number));
        a.addMarked({group("J15", 6), group("M13", 4)}, 2);
        // Changes the table in memory only; the save after it puts the rows into the folder, from
        // where ruvDefRows reads them.
        a.speichern(ruv);
        ruv.save();
        const QString kind = knockout::kindText(c.kind);
        const QString other = c.kind == DrawKind::Ko8 ? s("H53 ALT 1  16er") : s("H03 ALT 1  8er");
        // The old ALT row of the discipline is gone, the spared rows keep their order, and the new
        // rows follow, main before consolation.
        EXPECT_EQ(
            ruvDefRows(tmp),
            QStringList({other, s("T5 X 1"), s("H3 Y 1"), s(c.h) + s(" J15 2  ") + kind,
                         s(c.h) + s(" M13 2  ") + kind, s(c.t) + s(" J15 -3 Trost = Q-Anz ") + kind,
                         s(c.t) + s(" M13 -3 Trost = Q-Anz ") + kind}))
            << kind.toStdString();
    }
}

TEST(GroupAssignment, ADefinitionLoadsAndSavesAsItWas) {
    // The setting has no column of its own: it is kept as the note in the T rows. The note means
    // unticked, an empty one means all remaining players, so both ways must survive loading and
    // saving.
    for (bool sameAsMain : {true, false}) {
        TempFolder tmp;
        const char* q = sameAsMain ? "Trost = Q-Anz" : "";
        // A foreign row stands between the main rows, and the consolation order differs from the
        // main order. Loading has to pick by code and keep the order of each list by itself.
        writeRuvDef(tmp, {{"H02", "J15", 2, "", "8er"},
                          {"H01", "X", 1, "", "8er"},
                          {"H02", "M13", 1, "", "8er"},
                          {"T02", "M13", -2, q, "8er"},
                          {"T02", "J15", -3, q, "8er"},
                          {"T02", "ZZ", -3, q, "8er"}});
        const QStringList before = ruvDefRows(tmp);
        store::Table ruv = loadTable(tmp, QStringLiteral("ruv_def"));
        GroupAssignment a(DrawKind::Ko8, QStringLiteral("02"));
        // The definition stores no group sizes, so they are looked up in the selection passed
        // here.
        a.gruppe_laden(ruv, {group("J15", 6), group("M13", 4)});
        EXPECT_EQ(a.restTln(), !sameAsMain);
        EXPECT_FALSE(a.changed());
        EXPECT_EQ(shown(a.haupt()), QStringList({s("J15 2 6"), s("M13 1 4")}));
        // A group that is not in the selection counts nothing.
        EXPECT_EQ(shown(a.trost()), QStringList({s("M13 -2 4"), s("J15 -3 6"), s("ZZ -3 0")}));
        EXPECT_EQ(a.hauptCount(), 3);
        // M13 starts at place 2 and has 3 of 4 left, J15 starts at place 3 and has 4 of 6 left. As
        // many as the main draw caps them at 1 and 2, and ZZ adds nothing either way.
        EXPECT_EQ(a.trostCount(), sameAsMain ? 1 + 2 : 3 + 4);
        a.speichern(ruv);
        ruv.save();
        // Rows of other disciplines come first now; the discipline's rows are the same.
        QStringList expected = before;
        // Takes the H01 row from second to first place, because saving removes the H02 and T02
        // rows and appends them again behind what remains.
        expected.move(1, 0);
        EXPECT_EQ(ruvDefRows(tmp), expected);
    }
}
