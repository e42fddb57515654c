/*
 * Builds two groups of up to four players and checks what the build writes, when it refuses and
 * what a repeat does. One test goes through the knockout window's function, the others through a
 * page state with four source codes and two target codes. Source groups with fewer than six
 * players bring a message and leave gaps in the target groups. A refused call must leave the
 * participant table as it was, and so must a No to both overwrite questions.
 */
#include <gtest/gtest.h>

#include "followup/top/top_builders.h"
#include "knockout/top24b/groups_17_24.h"
#include "top_fixture.h"

// The groups for places 17-24 of the Top24 variant B window, built from the 5th and 6th of
// groups A-D with the system's own tables.
namespace {

using followup::TopSystem;

// The first four codes name the groups that supply players, the last two the groups to build:
// places 17-20, then 21-24.
followup::PageState pageOf(const QString& e, const QString& f) {
    return pageWith(TopSystem::Top24B_17_24,
                    {kPrelims[0], kPrelims[1], kPrelims[2], kPrelims[3], e, f});
}

}  // namespace

TEST(Top24bGroups, FifthAndSixthPlaysFromTheGroupSizes) {
    const struct {
        std::vector<int> sizes;
        QStringList messages;  // before the build messages
        QStringList e, f;
    } cases[] = {
        {{6, 6, 6, 6},
         {},
         {"A5@01", "B5@02", "C5@03", "D5@04"},
         {"A6@01", "B6@02", "C6@03", "D6@04"}},
        // B's own wording; a group of five gives only its fifth.
        {{6, 4, 5, 6},
         {"Zu wenig Spieler für die Gruppe: J15B", "Keine 6 Spieler in Gruppe: J15C"},
         {"A5@01", "C5@03", "D5@04"},
         {"A6@01", "D6@04"}},
        {{4, 6, 6, 6},
         {"Zu wenig Spieler in Gruppe: J15A"},
         {"B5@02", "C5@03", "D5@04"},
         {"B6@02", "C6@03", "D6@04"}},
    };
    for (const auto& c : cases) {
        TopFolder f;
        prelims(f, c.sizes);
        // The spaces around D_17 have to be dropped: the group is expected under the bare code.
        const followup::StageOutcome done =
            followup::t24_4er_erstellen(pageOf(" D_17 ", "D_21"), f.ctx);
        ASSERT_TRUE(done.run);
        // Everyone plays everyone once: four players give 6 games, three give 3, two give 1.
        const auto games = [](const QStringList& m) {
            const int n = static_cast<int>(m.size());
            return n * (n - 1) / 2;
        };
        // Positions stay tied to the source group: sizes 6, 4, 5, 6 give A5@01, C5@03 and D5@04 in
        // the first group and only A6@01 and D6@04 in the second.
        expectGroups(f, {{"D_17", c.e, games(c.e)}, {"D_21", c.f, games(c.f)}});
        EXPECT_EQ(f.messages.texts(), QStringList(c.messages)
                                          << built("D_17") << built("D_21") << kPrintSheets);
        // Three winning games whatever the page says, and the places the groups play.
        const store::Table ausw = f.table(QStringLiteral("tt_ausw"));
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (ausw.trimmed(r, "gruppe").startsWith(QStringLiteral("D_"))) {
                EXPECT_EQ(ausw.intOr0(r, "t2_5satz"), 3);
            }
        }
        // The offset is one less than the group's first place.
        EXPECT_EQ(offsetRows(f), (QStringList{"D_17=16", "D_21=20"}));
    }
}

// A code becomes a table name, so a blank one, one with a path in it, one used twice and one that
// names a source group are all turned down.
TEST(Top24bGroups, RefusedCodesChangeNothing) {
    const struct {
        QString e, f;
        QString first;  // the refusal's first line
    } cases[] = {
        {"", "H_21", "Gruppe 17-20:"},
        {"H_17", " ", "Gruppe 21-24:"},
        {"..\\x", "H_21", "Gruppe 17-20:"},
        {"H_17", "H_17",
         "Gruppenname: 'H_17'  doppelt vergeben  ('Gruppe 17-20' und "
         "'Gruppe 21-24') !"},
        // A preliminary group would lose its players.
        {"J15C", "H_21",
         "Gruppenname: 'J15C'  bei 'Gruppe 17-20' steht schon bei 'Gruppe C':  "
         "aus dieser Gruppe nimmt die Runde ihre Spieler !"},
    };
    for (const auto& c : cases) {
        TopFolder f;
        prelims(f, {6, 6, 6, 6});
        // Raw bytes are compared, so a reordered row or a changed header would show as well as a
        // changed value.
        const QByteArray before = bytesOf(f.work().tablePath(QStringLiteral("tt_alle")));
        EXPECT_FALSE(followup::t24_4er_erstellen(pageOf(c.e, c.f), f.ctx).run);
        ASSERT_EQ(f.messages.count(), 1) << c.e.toStdString();
        EXPECT_EQ(f.messages.last().text.split(u'\n').first(), c.first);
        EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("tt_alle"))), before);
        // Both codes are checked before anything is built: a good H_17 beside a blank second code
        // is not created either.
        EXPECT_FALSE(f.exists(QStringLiteral("H_17")));
    }
}

TEST(Top24bGroups, AgainKeepsTheRowsAndNoKeepsTheGroup) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    ASSERT_TRUE(followup::t24_4er_erstellen(pageOf("H_17", "H_21"), f.ctx).run);
    const int rows = f.ttAlle().recordCount();
    // A5 to D5 and A6 to D6 get one new row each.
    EXPECT_EQ(rows, 24 + 8);

    // Again with unchanged standings: both questions Yes, no new row.
    f.messages.clear();
    followup::t24_4er_erstellen(pageOf("H_17", "H_21"), f.ctx);
    EXPECT_EQ(f.messages.recorded()[0].text,
              QStringLiteral("ACHTUNG:\n\n\"H_17\"   schon vorhanden. Überschreiben ?"));
    EXPECT_EQ(f.ttAlle().recordCount(), rows);

    // No to both: the participant table stays exactly as it was, the groups with it.
    const QByteArray before = bytesOf(f.work().tablePath(QStringLiteral("tt_alle")));
    const QByteArray games = bytesOf(f.work().tablePath(QStringLiteral("H_17")));
    f.messages.clear();
    // One No for each group's question; the runs without a script are answered Yes.
    f.messages.script({platform::Answer::No, platform::Answer::No});
    followup::t24_4er_erstellen(pageOf("H_17", "H_21"), f.ctx);
    EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("tt_alle"))), before);
    EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("H_17"))), games);
    expectGroups(f, {{"H_17", {"A5@01", "B5@02", "C5@03", "D5@04"}, 6}});
}

// The window's build: its saved picks and codes; the offsets carry the groups' age class.
TEST(Top24bGroups, FromTheKnockoutWindow) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    store::Table t = f.ttAlle();
    for (int r = 0; r < t.recordCount(); ++r) t.setText(r, "ak", QStringLiteral("Mädchen"));
    // The build opens the table for itself, so the age class has to be on disk before it starts.
    t.save();
    const auto [e, ff] = knockout::top24b::defaultGroupCodes(true);
    EXPECT_EQ(e, QStringLiteral("D_17"));
    EXPECT_EQ(ff, QStringLiteral("D_21"));
    ASSERT_TRUE(knockout::top24b::t24_4er_erstellen(
                    {kPrelims[0], kPrelims[1], kPrelims[2], kPrelims[3]}, e, ff, f.ctx)
                    .run);
    expectGroups(f, {{"D_17", {"A5@01", "B5@02", "C5@03", "D5@04"}, 6},
                     {"D_21", {"A6@01", "B6@02", "C6@03", "D6@04"}, 6}});
    const store::Table offsets = f.table(QStringLiteral("Platz_Top16_24"));
    // This has to stop the test on failure, since the loop reads rows 0 and 1.
    ASSERT_EQ(offsets.recordCount(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(offsets.trimmed(r, "Gruppe"), r == 0 ? "D_17" : "D_21");
        EXPECT_EQ(offsets.intOr0(r, "Platz"), r == 0 ? 16 : 20);
        EXPECT_EQ(offsets.trimmed(r, "Klasse"), QStringLiteral("Mädchen"));
    }
}
