/*
 * Tests the forecast of when the group games end, from counting games in the tables to the texts
 * on display. countGroupGames() fills a GameCounts, estimateDuration() derives a projected end
 * from the progress so far and a computed end from the number of tables and the minutes per game,
 * and durationTexts() formats the result. Whatever cannot be worked out stays an empty optional
 * and is shown as empty text. The start time and number of tables are kept as a settings text that
 * is valid only on the day it was written.
 */
#include "groupstage/duration_estimate.h"
#include "groupstage/duration_texts.h"

#include <gtest/gtest.h>

#include "game_table_fixture.h"
#include "shell/table_defs.h"

namespace {

using groupstage::GameCounts;

// T unlocked games of which P played; all played ones counted as `k`-game matches so that G
// comes out as given.
GameCounts counts(int T, int P, int G) {
    GameCounts c;
    c.T = T;
    c.M = T - P;
    // Spread G over P matches of 3 and 4 games.
    if (P > 0) {
        // Every match gets three games and the surplus makes some of them four: P = 60 and G = 200
        // give 20 fours and 40 threes, 80 + 120 = 200. G therefore has to lie between 3 * P and 4
        // * P.
        const int fours = G - 3 * P;
        c.C[4] = fours;
        c.C[3] = P - fours;
    }
    return c;
}

struct Case {
    const char* what;
    int T, P, G;
    const char* start;  // hhmm or ""
    QTime now;
    int tables;
    double perGame;
    const char* projected;  // "" = none
    double minutesPerGame;  // < 0: none
    double minutesPerSet;
    const char* computed;  // "" = none
    int computedDays;
    // Zero is a real result here, nothing played yet, so only a negative number can stand for no
    // share at all.
    double sharePlayed;  // < 0: none
};

TEST(DurationEstimate, EndTimesAndAverages) {
    // The computed end ignores the clock and the progress: 120 games on 12 tables are 10 rounds of
    // 22 minutes, and 9:00 plus 220 minutes is 12:40, also when it is already 10:00.
    const Case cases[] = {
        {"computed end from tables and minutes", 120, 0, 0, "0900", QTime(9, 0), 12, 22.0, "", -1,
         -1, "12:40", 0, 0.0},
        {"projection from progress", 120, 60, 200, "0900", QTime(11, 0), 12, 22.0, "13:00", 24.0,
         7.2, "12:40", 0, 50.0},
        {"before the first result only the computed end", 120, 0, 0, "0900", QTime(10, 0), 12, 22.0,
         "", -1, -1, "12:40", 0, 0.0},
        {"no start time: no end at all", 120, 60, 200, "", QTime(11, 0), 12, 22.0, "", -1, -1, "",
         0, 50.0},
        {"clock before the start: no projection", 120, 60, 200, "1400", QTime(11, 0), 12, 22.0, "",
         -1, -1, "17:40", 0, 50.0},
        {"no unlocked game: no share, no projection", 0, 0, 0, "0900", QTime(11, 0), 12, 22.0, "",
         -1, -1, " 9:00", 0, -1},
        {"end past midnight shows the next day", 120, 0, 0, "2200", QTime(22, 0), 12, 22.0, "", -1,
         -1, " 1:40", 1, 0.0},
        {"a single-digit hour is right-aligned", 12, 0, 0, "0845", QTime(8, 45), 12, 20.0, "", -1,
         -1, " 9:05", 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = groupstage::startFromDigits(QString::fromLatin1(c.start));
        const auto r =
            groupstage::estimateDuration(counts(c.T, c.P, c.G), start, c.now, c.tables, c.perGame);
        // The projection extends the pace so far: 60 of 120 games took from 9:00 to 11:00, so the
        // other 60 take until 13:00. Comparing texts, with empty for none, also catches an end
        // that should not exist.
        EXPECT_EQ(r.projectedEnd ? r.projectedEnd->text() : QString(),
                  QString::fromLatin1(c.projected));
        if (c.minutesPerGame < 0) {
            EXPECT_FALSE(r.minutesPerGame);
            EXPECT_FALSE(r.minutesPerSet);
        } else {
            ASSERT_TRUE(r.minutesPerGame && r.minutesPerSet);
            // 120 minutes on 12 tables are 1440 table minutes; divided by 60 games that is 24.0,
            // and by 200 sets 7.2.
            EXPECT_NEAR(*r.minutesPerGame, c.minutesPerGame, 1e-9);
            EXPECT_NEAR(*r.minutesPerSet, c.minutesPerSet, 1e-9);
        }
        EXPECT_EQ(r.computedEnd ? r.computedEnd->text() : QString(),
                  QString::fromLatin1(c.computed));
        if (r.computedEnd) {
            // 22:00 plus 220 minutes is minute 1540, which is 1440 + 100, so the text reads 1:40
            // and the day count is 1.
            EXPECT_EQ(r.computedEnd->daysLater, c.computedDays);
        }
        // With no unlocked game there is nothing to divide by, so both shares are absent rather
        // than zero.
        if (c.sharePlayed < 0) {
            EXPECT_FALSE(r.sharePlayed);
            EXPECT_FALSE(r.shareMissing);
        } else {
            ASSERT_TRUE(r.sharePlayed);
            EXPECT_NEAR(*r.sharePlayed, c.sharePlayed, 1e-9);
        }
    }
}

TEST(DurationEstimate, DateLabelOnlyForALaterDay) {
    const QDate today(2003, 1, 19);
    // Minutes count from midnight of today: 1440 is the first minute of the next day and needs the
    // date, 1439 is the last of today and gets none.
    EXPECT_EQ(groupstage::EndTime::fromMinutes(24 * 60).dateText(today),
              QStringLiteral("( 20.01.03 )"));
    EXPECT_EQ(groupstage::EndTime::fromMinutes(24 * 60).text(), QStringLiteral(" 0:00"));
    EXPECT_EQ(groupstage::EndTime::fromMinutes(23 * 60 + 59).dateText(today), QString());
}

TEST(DurationEstimate, StoredSetting) {
    const QDate today(2003, 1, 19);
    // After the date come four places for the start and two for the tables, both padded with
    // blanks: 8 tables give "0830 8", and no start gives four blanks before the 12.
    struct {
        QString start;
        int tables;
        const char* stored;
    } const cases[] = {
        {QStringLiteral("0830"), 12, "19.01.03;083012"},
        {QStringLiteral("0830"), 8, "19.01.03;0830 8"},
        {QString(), 12, "19.01.03;    12"},
    };
    for (const auto& c : cases) {
        const QString text = groupstage::durationSettingText(today, c.start, c.tables);
        EXPECT_EQ(text, QString::fromLatin1(c.stored));
        // Through the settings row, whose reader trims.
        store::Table settings(QString(), tables::settings());
        tables::writeSetting(settings, QString::fromLatin1(groupstage::kTurnierdauer), text);
        const auto back = groupstage::readDurationSetting(
            tables::readSetting(settings, QString::fromLatin1(groupstage::kTurnierdauer)), today);
        ASSERT_TRUE(back);
        // The four blanks of a missing start must come back as an empty string, not as blanks.
        EXPECT_EQ(back->startDigits, c.start);
        EXPECT_EQ(back->tables, c.tables);
        EXPECT_FALSE(groupstage::readDurationSetting(text, today.addDays(1)))
            << "a row of another day restores nothing";
    }
}

TEST(DurationEstimate, CountsUnlockedGroupsOnly) {
    TempFolder tmp;
    store::Table ausw = store::Table::create(tmp.folder().path(tables::kTtAusw), tables::ttAusw());
    const auto addGroup = [&](const char* code, bool locked) {
        const int r = ausw.appendBlank();
        ausw.setText(r, "gruppe", QString::fromLatin1(code));
        ausw.setLogical(r, "gr_sp", locked);
    };
    addGroup("A", false);
    addGroup("B", true);
    addGroup("C", false);  // listed without a game table
    ausw.save();

    FixtureGroup a(tmp, QStringLiteral("A"));
    a.game(1, 2, QStringLiteral("5,-6,7,-8,9"));  // 3:2, five games
    a.game(1, 3, QStringLiteral("5,6"));          // 2:0
    a.open(2, 3);
    a.game(1, 4, QStringLiteral("5,6,7"));
    a.game(2, 4, QStringLiteral("5,6,7"));
    // Locks the two games of player 4 added above, which leaves 1-2, 1-3 and the open 2-3 to be
    // counted.
    a.lockPlayer(4);
    a.save();
    FixtureGroup b(tmp, QStringLiteral("B"));
    b.game(1, 2, QStringLiteral("5,6,7"));
    b.open(1, 3);
    b.save();

    const GameCounts c = groupstage::countGroupGames(tmp.folder());
    // Three unlocked games, of which only 2-3 is open. Group B is locked as a whole and adds
    // nothing, not even to the 2 locked games counted below.
    EXPECT_EQ(c.T, 3);
    EXPECT_EQ(c.M, 1);
    EXPECT_EQ(c.L, 2);
    EXPECT_EQ(c.C[5], 1);
    EXPECT_EQ(c.C[2], 1);
    EXPECT_EQ(c.C[3], 0) << "locked games are not counted as played";
    EXPECT_EQ(c.S(), 2);
    // 3:2 took five games and 2:0 took two, together 7; the six games of the locked matches are
    // left out.
    EXPECT_EQ(c.G(), 7);
}

TEST(DurationEstimate, DisplayTexts) {
    GameCounts c;
    // The figures have to agree: 120 less 60 open games leaves 60 played, which are the 20 and 40
    // entered below.
    c.T = 120;
    c.M = 60;
    c.L = 4;
    c.C[3] = 20;  // 60 sets
    c.C[4] = 40;  // 160 sets
    const QDate today(2003, 1, 19);
    const auto e = groupstage::estimateDuration(c, QTime(9, 0), QTime(11, 0), 12, 22.0);
    const auto t = groupstage::durationTexts(c, e, today);
    // Rows are indexed by the number of games in a match. No match ended after two, so that row is
    // disabled and blank instead of showing a zero.
    EXPECT_FALSE(t.rowEnabled[2]);
    EXPECT_EQ(t.rowGames[2], QString());
    EXPECT_TRUE(t.rowEnabled[3]);
    EXPECT_EQ(t.rowGames[3], QStringLiteral("   20"));
    // The share is of the played games, 20 of 60, not of all 120.
    EXPECT_EQ(t.rowShare[3], QStringLiteral("  33.3 %"));
    EXPECT_EQ(t.rowSets[4], QStringLiteral("  160"));
    EXPECT_EQ(t.gesSpiele, QStringLiteral("   60"));
    EXPECT_EQ(t.gesSaetze, QStringLiteral("  220"));
    EXPECT_EQ(t.erlProz, QStringLiteral(" 50.0 %"));
    EXPECT_EQ(t.fehlProz, QStringLiteral(" 50.0 %"));
    EXPECT_EQ(t.zCount, QStringLiteral("  120"));
    EXPECT_EQ(t.sperr, QStringLiteral("   4"));
    EXPECT_EQ(t.proSpiel, QStringLiteral(" 24.0"));
    EXPECT_EQ(t.ende1, QStringLiteral("13:00"));
    EXPECT_EQ(t.ende1Date, QString());
    EXPECT_EQ(t.ende2, QStringLiteral("12:40"));

    // Without games and without a start time neither a share nor an end can be worked out, and the
    // texts must stay empty rather than show zeros.
    const auto none = groupstage::durationTexts(
        GameCounts{},
        groupstage::estimateDuration(GameCounts{}, std::nullopt, QTime(11, 0), 12, 22.0), today);
    EXPECT_EQ(none.erlProz, QString()) << "no share without any unlocked game";
    EXPECT_EQ(none.ende2, QString());
}

}  // namespace
