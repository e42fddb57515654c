/*
 * Builds the bracket table of one of four knock-out systems in a temporary folder, plays it to the
 * end through the engine with scripted answers, and runs the matching upload collector on the
 * folder. A test picks an entry of kSystems, constructs Tables from it, may add a discipline or
 * replace person, calls play once per half and then collect. The collector is given only the
 * folder, so collect saves the tables first. Clock, table choice and winners follow fixed rules,
 * which lets tests state exact rows.
 */
#pragma once

// Bracket tables of the special knock-out systems in a working folder, filled through the
// bracket engine as the windows fill them, for the collectors' tests.
#include <QDateTime>
#include <functional>
#include <map>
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

namespace special_tables {

using namespace knockout::engine;
using knockout::engine::testing::ScriptedPrompts;

enum class Kind { Top24A, Top24B, Sixteen, Eight };

struct SystemCase {
    const char* name;
    Kind kind;
    const SystemLayout& (*layout)();
    const char* bracket;
    // The ok value a test expects for a match between players of different age groups: 8 for the
    // Top24 systems, 9 for main and consolation.
    int differingCode;
};

// The layouts are stored as function pointers and called only when a Tables is constructed, so
// this array does not depend on the order in which static objects are initialised.
inline const SystemCase kSystems[] = {
    {"Top24 A", Kind::Top24A, top24aSystem, "Top24a_KO", 8},
    {"Top24 B", Kind::Top24B, top24bSystem, "Top24_KO", 8},
    {"sixteen", Kind::Sixteen, ko16System, "KO_Hpt_Tro", 9},
    {"eight", Kind::Eight, ko8System, "KO_Hpt8_Tro8", 9},
};

// Separates the systems that keep several disciplines in one bracket table from the Top24 ones,
// which have none. The occupancy record, the player registry and the discipline number passed to
// the engine all depend on it.
inline bool mainConsolation(Kind k) {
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
        // Tables 1 to 24 are all entered as free, with the number right-aligned to two characters
        // (" 1" to "24"). collect does not save this table; it serves the engine only.
        for (int t = 1; t <= 24; ++t)
            occupancy_.setText(occupancy_.appendBlank(), "Tisch",
                               QString::number(t).rightJustified(2));
        const QString path = tmp.folder().tablePath(QString::fromLatin1(sys.bracket));
        // The Top24 builders make the whole table at once. The other two kinds start with
        // discipline 1, "Herren Einzel", and get more through addDiscipline.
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
        p.club = QStringLiteral("TTC %1").arg(n);
        p.internalNr = QStringLiteral("NU%1-%2").arg(d0).arg(n);
        p.ageGroup = QStringLiteral("Herren");
        // Discipline 2, number 7 gives "P2-7", so a test can tell from a row's id alone which draw
        // the player was taken from.
        p.player = QStringLiteral("P%1-%2").arg(d0).arg(n);
        return p;
    };

    // Seeds one half and plays it to its last match. The Top24 systems have no disciplines, so the
    // engine gets 0 for them, but person still receives d0; that is why their ids start with "P1-"
    // as well.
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
        // A fixed start keeps runs repeatable, and every reading moves the clock on by a minute,
        // so no two readings are equal; the first is 10:01.
        QDateTime now(QDate(2026, 12, 27), QTime(10, 0));
        Engine engine(L_,
                      EngineTables{bracket_.get(), &occupancy_, &players, mc ? 99 : 24,
                                   sys_.kind == Kind::Sixteen ? QStringLiteral("16er")
                                   : mc                       ? QStringLiteral("8er")
                                                              : QString()},
                      registry.get(), prompts, [&] { return now = now.addSecs(60); });
        engine.setWinningGames(3);
        engine.setCallsRequired(true);
        // The key must name a partition of this system's layout, as the reference is dereferenced
        // at once.
        const PartitionRef part = *engine.partition(key, mc ? d0 : 0).ref;
        // All start slots are filled before the first match is called. A player's number comes
        // from the slot's row within the partition, not from the order of L_.starts.
        for (const StartDef& st : L_.starts) {
            const int n = part.number(L_.locate(st.slot)->row());
            engine.placeStart(part, st.slot, person(d0, n));
        }
        int played = 0;
        // A result can make a later match ready, possibly one this pass has already gone by. The
        // passes therefore repeat until one finds nothing left to play.
        for (bool again = true; again;) {
            again = false;
            for (const MatchRef& m : engine.matches(part)) {
                if (engine.readiness(m) != Readiness::Ready) continue;
                // The scripted answer has to be queued before the call that asks for it. Each
                // match gets its result before the next is called, so only one is in play at a
                // time.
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
        // If the seeding had left no match ready, the tests would otherwise go on with an empty
        // bracket.
        ASSERT_GT(played, 0);
    }

    upload::CollectorRun collect() {
        bracket_->save();
        // Holds only the player tables that play has opened, so this loop does nothing when no
        // match was played.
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
        // None of the four kinds gets here; it gives the function a return value after the switch.
        return {};
    }

  private:
    // Sixteen keeps main and consolation players in two tables, while Eight puts both in one and
    // ignores the flag. The Top24 kinds leave layout null and fall back to playerListRecord().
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
        // The first use of a name inserts an empty pointer, which is then filled. Later calls
        // return the same open table, so playing both halves of Eight adds to one table instead of
        // opening the file twice.
        auto& t = players_[name];
        if (!t)
            t = std::make_unique<store::Table>(tmp_.folder().tablePath(name),
                                               layout ? *layout : playerListRecord());
        return *t;
    }

    // Folder and system are held by reference and must outlive this object.
    const TempFolder& tmp_;
    const SystemCase& sys_;
    const SystemLayout& L_;
    store::Table occupancy_;
    std::unique_ptr<store::Table> bracket_;
    std::map<QString, std::unique_ptr<store::Table>> players_;
};

}  // namespace special_tables
