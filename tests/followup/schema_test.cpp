/*
 * Each test builds preliminary groups in a temporary folder, fills a page with group codes, runs
 * stage 0 of a system through runStage, and then compares the members, game counts and message
 * texts that result. The system definition is an argument, so the same call runs both a definition
 * looked up with systemDef and one written here as constants. Message lists are compared whole and
 * in order, so an extra, missing or misplaced text fails a test. Expected members read as source
 * letter, rank, "@" and seat: "B5@01" is the fifth of B on seat 01.
 */
#include <gtest/gtest.h>

#include "followup/top/stage_engine.h"
#include "top_fixture.h"

// The engine runs the shapes of the two-group systems and of the Top24 B groups for places
// 17-24 from tables alone: the two groups of eight from their own tables, the Top24 B groups
// from stand-in tables of the shape their own tables will have.
namespace {

using followup::AssignDef;
using followup::SlotDef;
using followup::StageDef;
using followup::SystemDef;

constexpr SlotDef kTop24BSlots[] = {
    {"A", "a__Gruppe1", nullptr, "Gruppe A"},
    {"B", "b__Gruppe1", nullptr, "Gruppe B"},
    {"C", "c__Gruppe1", nullptr, "Gruppe C"},
    {"D", "d__Gruppe1", nullptr, "Gruppe D"},
    {"E", "Cont1_m.Text1", nullptr, "Gruppe 17-20"},
    {"F", "Cont1_m.Text2", nullptr, "Gruppe 21-24"},
};
// Both arrays hold indexes into kTop24BSlots, so reordering the slots changes which boxes the
// stage reads and fills.
constexpr int kAtoD[] = {0, 1, 2, 3};
constexpr int kEF[] = {4, 5};
// Each row gives source, rank, target and seat. The target counts within kEF, not within the
// slots: {2, 5, 0, "03"} puts the fifth of C on seat 03 of slot E.
constexpr AssignDef kFifthAndSixth[] = {
    {0, 5, 0, "01"}, {0, 6, 1, "01"}, {1, 5, 0, "02"}, {1, 6, 1, "02"},
    {2, 5, 0, "03"}, {2, 6, 1, "03"}, {3, 5, 0, "04"}, {3, 6, 1, "04"},
};
constexpr StageDef kTop24BStage[] = {
    {.builder = "t24_4er_erstellen",
     .button = "Cmd_Gruppe1u2",
     .readiness = "",
     .sources = kAtoD,
     .targets = kEF,
     .map = kFifthAndSixth,
     .places = 6,
     .rule = followup::SourceRule::Letter,
     .shortage = followup::ShortageFamily::Top24B,
     .closing = followup::ClosingMessage::PrintSheets,
     .winningGames = 3},
};
constexpr SystemDef kTop24BSystem = {
    followup::TopSystem::Top24B_17_24, "TOP24-KO", "", 4, kTop24BSlots, kTop24BStage};

// Codes go into the boxes by slot position, so their order must follow the definition's slots and
// there may be no more codes than boxes. Every mark is set, so no group is left out for lacking
// one.
followup::PageState pageOf(const SystemDef& def, const QStringList& codes) {
    followup::PageState page = followup::PageState::of(def);
    for (int i = 0; i < codes.size(); ++i) page.boxes[i] = codes[i];
    page.marks.assign(page.marks.size(), true);
    return page;
}

const SystemDef& kEightEightSystem = followup::systemDef(followup::TopSystem::Top16_8_8);

const QString kDelivered =
    QStringLiteral("Die Vorrunden-Ergebnisse können jetzt übernommen werden !");

}  // namespace

TEST(StageSchema, TwoGroupsOfEight) {
    const struct {
        int a, b;
        QStringList messages;
        QStringList c, d;
    } cases[] = {
        {8,
         8,
         {},
         {"A1@01", "A2@02", "A3@03", "A4@04", "B1@05", "B2@06", "B3@07", "B4@08"},
         {"A5@01", "A6@02", "A7@03", "A8@04", "B5@05", "B6@06", "B7@07", "B8@08"}},
        // The fuller B keeps its players on the first seats of D.
        {7,
         8,
         {"Nur  7 aktivierte Spieler in Gruppe: J15A"},
         {"A1@01", "A2@02", "A3@03", "A4@04", "B1@05", "B2@06", "B3@07", "B4@08"},
         {"B5@01", "B6@02", "B7@03", "B8@04", "A5@05", "A6@06", "A7@07"}},
        {8,
         7,
         {"Nur  7 aktivierte Spieler in Gruppe: J15B"},
         {"A1@01", "A2@02", "A3@03", "A4@04", "B1@05", "B2@06", "B3@07", "B4@08"},
         {"A5@01", "A6@02", "A7@03", "A8@04", "B5@05", "B6@06", "B7@07"}},
        {9,
         9,
         {},
         {"A1@01", "A2@02", "A3@03", "A4@04", "B1@05", "B2@06", "B3@07", "B4@08"},
         {"A5@01", "A6@02", "A7@03", "A8@04", "B5@05", "B6@06", "B7@07", "B8@08"}},
    };
    // A new folder for each case keeps groups and messages of one case out of the next.
    for (const auto& c : cases) {
        TopFolder f;
        makePrelim(f.work(), f.display.path(), QStringLiteral("J15A"), c.a, QStringLiteral("A"));
        makePrelim(f.work(), f.display.path(), QStringLiteral("J15B"), c.b, QStringLiteral("B"));
        const followup::StageOutcome done =
            followup::runStage(kEightEightSystem, 0,
                               pageOf(kEightEightSystem, {"J15A", "J15B", "J15C", "J15D"}), f.ctx);
        ASSERT_TRUE(done.run);
        // Everyone meets everyone once: eight players give 8*7/2 = 28 games, seven give 7*6/2 =
        // 21.
        expectGroups(f, {{"J15C", c.c, 28}, {"J15D", c.d, c.d.size() == 8 ? 28 : 21}});
        EXPECT_EQ(f.messages.texts(), QStringList(c.messages)
                                          << built("J15C") << built("J15D") << kDelivered);
        // The schedule for groups of two halves: the first three rounds inside each half.
        const store::Table games = f.table(QStringLiteral("J15C"));
        // Two halves of four play 6 games each, so the first 12 rows are the three inner rounds.
        // (nr - 1) / 4 is 0 for seats 1-4 and 1 for seats 5-8; a game of 4 against 5 would give 0
        // and 1 and fail.
        for (int r = 0; r < 12; ++r) {
            EXPECT_EQ((games.intOr0(r, "nr_a") - 1) / 4, (games.intOr0(r, "nr_b") - 1) / 4) << r;
        }
    }
}

TEST(StageSchema, EmptyStandingsWithholdTheDeliveryMessage) {
    TopFolder f;
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15A"), 8, QStringLiteral("A"));
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15B"), 8, QStringLiteral("B"));
    // Every game of A locked: its standings have no row.
    store::Table a = f.table(QStringLiteral("J15A"));
    for (int r = 0; r < a.recordCount(); ++r) a.setLogical(r, "sperr", true);
    // The locks exist only in this loaded copy until it is saved, and the stage works from the
    // folder.
    a.save();
    followup::runStage(kEightEightSystem, 0,
                       pageOf(kEightEightSystem, {"J15A", "J15B", "J15C", "J15D"}), f.ctx);
    EXPECT_EQ(f.messages.texts(), (QStringList{"Keine aktivierten Spieler in Gruppe: J15A",
                                               built("J15C"), built("J15D")}));
    EXPECT_TRUE(QFile::exists(f.display.file(QStringLiteral("Ext_tt_Ausw.dbf"))));
}

TEST(StageSchema, PlacesSeventeenToTwentyFour) {
    TopFolder f;
    // B has neither a fifth nor a sixth player and C lacks a sixth, so both shortage texts appear.
    // The seats of missing players stay empty: H_17 has 01, 03 and 04, and nobody moves up.
    const int sizes[] = {6, 4, 5, 6};
    const QStringList letters = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        makePrelim(f.work(), f.display.path(), QStringLiteral("J15") + letters[i], sizes[i],
                   letters[i]);
    }
    followup::PageState page =
        pageOf(kTop24BSystem, {"J15A", "J15B", "J15C", "J15D", "H_17", "H_21"});
    page.optionE = 2;
    followup::runStage(kTop24BSystem, 0, page, f.ctx);
    expectGroups(f, {{"H_17", {"A5@01", "C5@03", "D5@04"}, 3}, {"H_21", {"A6@01", "D6@04"}, 1}});
    EXPECT_EQ(f.messages.texts(), (QStringList{"Zu wenig Spieler für die Gruppe: J15B",
                                               "Keine 6 Spieler in Gruppe: J15C", built("H_17"),
                                               built("H_21"), kPrintSheets}));
    const store::Table ausw = f.table(QStringLiteral("tt_ausw"));
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (ausw.trimmed(r, "gruppe").startsWith(QStringLiteral("H_"))) {
            // The value matches winningGames in kTop24BStage, which shows that the stage's setting
            // reaches the group list.
            EXPECT_EQ(ausw.intOr0(r, "t2_5satz"), 3);
        }
    }
}
