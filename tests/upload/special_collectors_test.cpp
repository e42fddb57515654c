// The collectors of the Top24 variants and of the main and consolation systems, over bracket
// tables that the bracket engine filled as the windows do.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QStringList>
#include <functional>
#include <memory>

#include "knockout/common/player_tables.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/main_consolation_players.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/engine_fixture.h"
#include "shell/table_defs.h"
#include "support/temp_folder.h"
#include "upload/main_consolation_collector.h"
#include "upload/top24_collector.h"
#include "upload/upload_xml.h"

namespace {

using namespace knockout::engine;
using knockout::engine::testing::ScriptedPrompts;

enum class Kind { Top24A, Top24B, Sixteen, Eight };

struct SystemCase {
    const char* name;
    Kind kind;
    const SystemLayout& (*layout)();
    const char* bracket;
    int differingCode;
};

const SystemCase kSystems[] = {
    {"Top24 A", Kind::Top24A, top24aSystem, "Top24a_KO", 8},
    {"Top24 B", Kind::Top24B, top24bSystem, "Top24_KO", 8},
    {"sixteen", Kind::Sixteen, ko16System, "KO_Hpt_Tro", 9},
    {"eight", Kind::Eight, ko8System, "KO_Hpt8_Tro8", 9},
};

bool mainConsolation(Kind k) {
    return k == Kind::Sixteen || k == Kind::Eight;
}

// One system's tables in a working folder, filled through the engine: every start slot of a
// half seeded, every match played.
class Tables {
  public:
    Tables(const TempFolder& tmp, const SystemCase& sys)
        : tmp_(tmp),
          sys_(sys),
          L_(sys.layout()),
          occupancy_(QStringLiteral("Tisch.dbf"),
                     mainConsolation(sys.kind) ? tables::hptTroTisch() : top48TischRecord()) {
        for (int t = 1; t <= 24; ++t)
            occupancy_.setText(occupancy_.appendBlank(), "Tisch",
                               QString::number(t).rightJustified(2));
        const QString path = tmp.folder().tablePath(QString::fromLatin1(sys.bracket));
        switch (sys.kind) {
            case Kind::Top24A:
                bracket_ = std::make_unique<store::Table>(buildTop24aTable(path));
                break;
            case Kind::Top24B:
                bracket_ = std::make_unique<store::Table>(buildTop24bTable(path));
                break;
            default:
                bracket_ = std::make_unique<store::Table>(*firstDisciplineTable(
                    path, L_, 1, QStringLiteral("Herren Einzel"), QStringLiteral("H")));
        }
    }
    // A discipline more of a main and consolation table.
    void addDiscipline(int d0, const char* name) {
        ASSERT_TRUE(
            ko_feld_neu2(*bracket_, L_, d0, QString::fromLatin1(name), QStringLiteral("H")));
    }

    // The person seeded under a number; ids carry the discipline so that two disciplines differ.
    std::function<PlayerData(int d0, int number)> person = [](int d0, int n) {
        PlayerData p;
        p.name = QStringLiteral("Spieler %1").arg(n);
        p.verein = QStringLiteral("TTC %1").arg(n);
        p.interneNr = QStringLiteral("NU%1-%2").arg(d0).arg(n);
        p.akGroup = QStringLiteral("Herren");
        p.player = QStringLiteral("P%1-%2").arg(d0).arg(n);
        return p;
    };

    void play(const char* key, int d0 = 1) {
        const bool mc = mainConsolation(sys_.kind);
        const bool consolation = QLatin1String(key) == QLatin1String("D");
        store::Table& players = playersFor(mc ? d0 : 0, consolation);
        std::unique_ptr<PlayerRegistry> registry;
        if (!mc)
            registry = std::make_unique<TopPlayerList>();
        else
            registry = std::make_unique<MainConsolationPlayers>(
                sys_.kind == Kind::Sixteen ? kSixteenPlayerDraws : kEightPlayerDraws, d0,
                QStringLiteral("Herren Einzel"));
        ScriptedPrompts prompts;
        QDateTime now(QDate(2026, 12, 27), QTime(10, 0));
        Engine engine(L_,
                      EngineTables{bracket_.get(), &occupancy_, &players, mc ? 99 : 24,
                                   sys_.kind == Kind::Sixteen ? QStringLiteral("16er")
                                   : mc                       ? QStringLiteral("8er")
                                                              : QString()},
                      registry.get(), prompts, [&] { return now = now.addSecs(60); });
        engine.setWinningGames(3);
        engine.setCallsRequired(true);
        const PartitionRef part = *engine.partition(key, mc ? d0 : 0).ref;
        for (const StartDef& st : L_.starts) {
            const int n = part.number(L_.locate(st.slot)->row());
            engine.placeStart(part, st.slot, person(d0, n));
        }
        int played = 0;
        for (bool again = true; again;) {
            again = false;
            for (const MatchRef& m : engine.matches(part)) {
                if (engine.readiness(m) != Readiness::Ready) continue;
                prompts.tables.push_back(engine.freeTables().front());
                engine.call(m, CallMode::Hand);
                // Every other match goes to player B, 3:1 from the winner's view.
                const bool b = played++ % 2 == 1;
                prompts.scores.push_back(
                    ScoreResult{QStringLiteral("5,-8,9,7"), b ? Winner::B : Winner::A});
                engine.enterResult(m);
                again = true;
            }
        }
        ASSERT_GT(played, 0);
    }

    upload::CollectorRun collect() {
        bracket_->save();
        for (auto& [name, t] : players_) t->save();
        switch (sys_.kind) {
            case Kind::Top24A:
                return upload::Top24Collector(upload::Top24Collector::Variant::A)
                    .collect(tmp_.folder());
            case Kind::Top24B:
                return upload::Top24Collector(upload::Top24Collector::Variant::B)
                    .collect(tmp_.folder());
            case Kind::Sixteen:
                return upload::MainConsolationCollector(
                           upload::MainConsolationCollector::System::Sixteen)
                    .collect(tmp_.folder());
            case Kind::Eight:
                return upload::MainConsolationCollector(
                           upload::MainConsolationCollector::System::Eight)
                    .collect(tmp_.folder());
        }
        return {};
    }

  private:
    store::Table& playersFor(int d0, bool consolation) {
        (void)d0;
        QString name;
        const store::Layout* layout = nullptr;
        switch (sys_.kind) {
            case Kind::Top24A:
                name = QStringLiteral("Top24aSpieler");
                break;
            case Kind::Top24B:
                name = QStringLiteral("Top24Spieler");
                break;
            case Kind::Sixteen:
                name = consolation ? QStringLiteral("TLN_Trost") : QStringLiteral("TLN_Haupt");
                layout = &knockout::tlnHauptTrostRecord();
                break;
            case Kind::Eight:
                name = QStringLiteral("Tln_Hpt8_Tro8");
                layout = &knockout::tlnHpt8Tro8Record();
                break;
        }
        auto& t = players_[name];
        if (!t)
            t = std::make_unique<store::Table>(tmp_.folder().tablePath(name),
                                               layout ? *layout : playerListRecord());
        return *t;
    }

    const TempFolder& tmp_;
    const SystemCase& sys_;
    const SystemLayout& L_;
    store::Table occupancy_;
    std::unique_ptr<store::Table> bracket_;
    std::map<QString, std::unique_ptr<store::Table>> players_;
};

// "text: rounds" per field in the order of the rows.
QStringList fieldsOf(const upload::CollectorRun& run) {
    QStringList out;
    for (const upload::UploadRow& r : run.rows) {
        const QString text = QString::fromUtf8(upload::groupText(r));
        if (out.isEmpty() || !out.last().startsWith(text + u':')) out << text + u':';
        if (!out.last().endsWith(QString::number(r.runde))) out.last() += QString::number(r.runde);
    }
    return out;
}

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
        const SystemCase& sys = *std::find_if(
            std::begin(kSystems), std::end(kSystems),
            [&](const SystemCase& s) { return QLatin1String(s.name) == QLatin1String(c.system); });
        TempFolder tmp;
        Tables t(tmp, sys);
        for (const char* key : c.keys) t.play(key);
        const upload::CollectorRun run = t.collect();
        EXPECT_TRUE(run.messages.empty());
        EXPECT_EQ(fieldsOf(run).join(u'\n').toStdString(), c.fields.join(u'\n').toStdString());
        const QString remark =
            mainConsolation(sys.kind) ? QStringLiteral("Herren Einzel") : QStringLiteral("Top24");
        int spiel = 0;
        for (const upload::UploadRow& r : run.rows) {
            SCOPED_TRACE(r.gruppe.toStdString() + " " + std::to_string(r.runde));
            EXPECT_EQ(r.bemerkung, remark);
            EXPECT_EQ(r.ok, 3);
            EXPECT_EQ(r.spiel, ++spiel);
            // From A's view, whoever won: the winner slot's player won three games.
            const bool bWon = r.gNr == r.nrB;
            EXPECT_EQ(r.saetze, bWon ? 13 : 31);
            EXPECT_EQ(r.punktB, bWon ? 1 : 0);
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
        const auto plain = t.person;
        // Player 1 of another age group, player 3 without id.
        t.person = [plain](int d0, int n) {
            PlayerData p = plain(d0, n);
            if (n == 1) p.akGroup = QStringLiteral("Damen");
            if (n == 3) p.player.clear();
            return p;
        };
        t.play("H");
        const upload::CollectorRun run = t.collect();
        ASSERT_FALSE(run.rows.empty());
        int number = 0;
        for (const upload::UploadRow& r : run.rows) {
            const bool other = r.nrA == 1 || r.nrB == 1;
            const bool noId = r.nrA == 3 || r.nrB == 3;
            const int ok = noId ? 0 : other ? sys.differingCode : 3;
            EXPECT_EQ(r.ok, ok) << r.nrA << "-" << r.nrB;
            EXPECT_EQ(r.spiel, ok == 3 ? ++number : 0) << r.nrA << "-" << r.nrB;
        }
    }
}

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
        const SystemCase& sys = *std::find_if(
            std::begin(kSystems), std::end(kSystems),
            [&](const SystemCase& s) { return QLatin1String(s.name) == QLatin1String(c.system); });
        TempFolder tmp;
        Tables t(tmp, sys);
        const upload::CollectorRun run = t.collect();
        EXPECT_TRUE(run.rows.empty());
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0].text, QString::fromUtf8(c.notice));
    }
}

}  // namespace
