// The collectors of the Top24 variants and of the main and consolation systems, over bracket
// tables that the bracket engine filled as the windows do.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QStringList>
#include <algorithm>

#include "special_tables.h"
#include "upload/upload_xml.h"

namespace {

using namespace special_tables;

// The name must be that of an entry in kSystems, because the iterator found is dereferenced
// directly.
const SystemCase& systemNamed(const char* name) {
    return *std::find_if(std::begin(kSystems), std::end(kSystems), [&](const SystemCase& s) {
        return QLatin1String(s.name) == QLatin1String(name);
    });
}

// "text: rounds" per field in the order of the rows.
QStringList fieldsOf(const upload::CollectorRun& run) {
    QStringList out;
    for (const upload::UploadRow& r : run.rows) {
        const QString text = QString::fromUtf8(upload::groupText(r));
        // Only the last entry is looked at, so a field the walk left and came back to would show
        // up twice and fail the comparison. The colon in the prefix keeps a text from matching a
        // longer one that begins with it.
        if (out.isEmpty() || !out.last().startsWith(text + u':')) out << text + u':';
        // A round is added only when it differs from the last digit written: rows of rounds
        // 1,1,1,1,2,2,3 become "123". This relies on rounds having one digit.
        if (!out.last().endsWith(QString::number(r.runde))) out.last() += QString::number(r.runde);
    }
    return out;
}

// The halves are played in the order of keys, but the expected fields follow the collector's walk.
// The case "eight" plays D before H and still expects the Haupt fields first, so the order in
// which matches were played must not show in the rows.
TEST(SpecialCollectors, FieldsInWalkOrderWithTheirRounds) {
    struct Case {
        const char* system;
        std::vector<const char*> keys;
        QStringList fields;
    } cases[] = {
        {"Top24 A",
         {"H"},
         {"H 8er Haupt-Feld:123", "H Pl. 3+4:1", "H 16er 5+6:1234", "H Pl. 7+8:1",
          "H 16er 13+14:1234", "H Pl.15+16:1", "H Pl. 9-12:12", "H Pl. 11+12:1", "H Pl. 17+18:12",
          "H Pl.19+20:1", "H Pl. 21+22:12", "H Pl.23+24:1"}},
        {"Top24 B",
         {"D"},
         {"DA: 16er 1-8:1234", "D Pl. 3/4:1", "DB: 16er 9-16:234", "D Pl. 11/12:1", "D Pl. 7/8:1",
          "D Pl. 5-8:12", "D Pl.13-16:12", "D Pl.15/16:1"}},
        {"sixteen",
         {"H", "D"},
         {"Haupt 1-8:1234", "H-Pl. 3/4:1", "Haupt 5-8:12", "H-Pl. 7/8:1", "Haupt 9-16:234",
          "H-Pl. 11/12:1", "Haupt 13-16:12", "H-Pl. 15/16:1", "Trost 1-8:1234", "T-Pl. 3/4:1",
          "Trost 5-8:12", "T-Pl. 7/8:1", "Trost 9-16:234", "T-Pl. 11/12:1", "Trost 13-16:12",
          "T-Pl. 15/16:1"}},
        {"eight",
         {"D", "H"},
         {"Haupt 1-8:123", "H-Pl. 3/4:1", "Haupt 5-8:12", "H-Pl. 7/8:1", "Trost 1-8:123",
          "T-Pl. 3/4:1", "Trost 5-8:12", "T-Pl. 7/8:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const SystemCase& sys = systemNamed(c.system);
        TempFolder tmp;
        Tables t(tmp, sys);
        for (const char* key : c.keys) t.play(key);
        const upload::CollectorRun run = t.collect();
        EXPECT_TRUE(run.messages.empty());
        EXPECT_EQ(fieldsOf(run).join(u'\n').toStdString(), c.fields.join(u'\n').toStdString());
        const QString remark =
            mainConsolation(sys.kind) ? QStringLiteral("Herren Einzel") : QStringLiteral("Top24");
        // One counter runs over all fields and rounds. Every match here is eligible, so the
        // numbers must rise by one from row to row without gaps.
        int spiel = 0;
        for (const upload::UploadRow& r : run.rows) {
            SCOPED_TRACE(r.gruppe.toStdString() + " " + std::to_string(r.runde));
            EXPECT_EQ(r.bemerkung, remark);
            EXPECT_EQ(r.ok, 3);
            EXPECT_EQ(r.spiel, ++spiel);
            // From A's view, whoever won: the winner slot's player won three games.
            const bool bWon = r.gNr == r.nrB;
            // The tens digit holds A's games and the ones digit B's. Each match is stored as
            // "5,-8,9,7" from the winner's view, three games to one, which gives 31 when A won and
            // 13 when B did.
            EXPECT_EQ(r.saetze, bWon ? 13 : 31);
            EXPECT_EQ(r.punktB, bWon ? 1 : 0);
            // Each side's points take two characters, right-aligned, A first. The first game is
            // 11:5 for the winner, so it reads "11 5" if that is A and " 511" if it is B.
            EXPECT_EQ(r.satz[0], bWon ? QStringLiteral(" 511") : QStringLiteral("11 5"));
            // Each player's identity is that of his own draw's table.
            EXPECT_EQ(r.playerA, QStringLiteral("P1-%1").arg(r.nrA));
            EXPECT_EQ(r.playerB, QStringLiteral("P1-%1").arg(r.nrB));
        }
    }
}

TEST(SpecialCollectors, PlayersOfDifferentAgeGroupsOrWithoutIdStayOut) {
    for (const SystemCase& sys : kSystems) {
        SCOPED_TRACE(sys.name);
        TempFolder tmp;
        Tables t(tmp, sys);
        // This copy is taken before person is replaced. The new function captures it by value and
        // can call the default without calling itself.
        const auto plain = t.person;
        // Player 1 of another age group, player 3 without id.
        t.person = [plain](int d0, int n) {
            PlayerData p = plain(d0, n);
            if (n == 1) p.ageGroup = QStringLiteral("Damen");
            if (n == 3) p.player.clear();
            return p;
        };
        t.play("H");
        const upload::CollectorRun run = t.collect();
        // Without this check an empty run would pass, since the loop below would test nothing.
        ASSERT_FALSE(run.rows.empty());
        int number = 0;
        for (const upload::UploadRow& r : run.rows) {
            const bool other = r.nrA == 1 || r.nrB == 1;
            const bool noId = r.nrA == 3 || r.nrB == 3;
            // A missing id outranks differing age groups: if players 1 and 3 meet, the expected
            // code is 0 and not differingCode. Player 1 is alone in the other age group, so each
            // of that player's matches counts as mixed.
            const int ok = noId ? 0 : other ? sys.differingCode : 3;
            EXPECT_EQ(r.ok, ok) << r.nrA << "-" << r.nrB;
            // Rows left out carry number 0 and do not advance the counter, so the eligible matches
            // stay numbered without gaps around them.
            EXPECT_EQ(r.spiel, ok == 3 ? ++number : 0) << r.nrA << "-" << r.nrB;
        }
    }
}

// Two disciplines share the bracket table but only the second is played. A row with the first
// one's name or a "P1-" id would mean that the collector mixed them up. The Top24 systems are
// skipped because addDiscipline applies to main and consolation tables only.
TEST(SpecialCollectors, EachMainConsolationDisciplineHasItsPlayersAndNumbers) {
    for (const SystemCase& sys : kSystems) {
        if (!mainConsolation(sys.kind)) continue;
        SCOPED_TRACE(sys.name);
        TempFolder tmp;
        Tables t(tmp, sys);
        t.addDiscipline(2, "Damen Einzel");
        t.play("H", 2);
        const upload::CollectorRun run = t.collect();
        ASSERT_FALSE(run.rows.empty());
        // The unplayed first discipline must not use up numbers, so the second still starts at 1.
        EXPECT_EQ(run.rows.front().spiel, 1);
        for (const upload::UploadRow& r : run.rows) {
            EXPECT_EQ(r.bemerkung, QStringLiteral("Damen Einzel"));
            EXPECT_EQ(r.playerA, QStringLiteral("P2-%1").arg(r.nrA));
        }
    }
}

TEST(SpecialCollectors, NothingPlayedGivesTheSystemsNotice) {
    struct Case {
        const char* system;
        const char* notice;  // none: an empty table says nothing
    } cases[] = {
        {"Top24 A", "Im KO-Teil noch keine Spiele vorhanden !"},
        {"Top24 B", "Im KO-Teil noch keine Spiele vorhanden !"},
        {"sixteen", "Im 16er KO-Teil noch keine Spiele vorhanden !"},
        {"eight", "Im 8er KO-Teil noch keine Spiele vorhanden !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const SystemCase& sys = systemNamed(c.system);
        TempFolder tmp;
        Tables t(tmp, sys);
        // play was not called, so the bracket has its structure but no players or results, and no
        // player table was created through playersFor.
        const upload::CollectorRun run = t.collect();
        EXPECT_TRUE(run.rows.empty());
        // This must stop the test on failure, because the next line indexes the first message.
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0].text, QString::fromUtf8(c.notice));
    }
}

}  // namespace
