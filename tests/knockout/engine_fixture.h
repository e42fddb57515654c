#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>
#include <deque>
#include <memory>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/engine.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

namespace knockout::engine::testing {

// Answers the engine's questions from a script and keeps what it was told.
class ScriptedPrompts : public Prompts {
  public:
    std::deque<std::optional<ScoreResult>> scores;
    std::deque<std::optional<int>> tables;
    std::deque<bool> answers;
    std::deque<std::optional<QString>> corrections;
    std::vector<ScoreRequest> scoreRequests;
    std::vector<Question> questions;
    std::vector<Notice> notices;
    std::vector<std::vector<int>> offeredTables;
    std::vector<PopupPlace> popupPlaces;  // where each table popup was to open

    std::optional<ScoreResult> askScore(const ScoreRequest& r) override {
        scoreRequests.push_back(r);
        return pop(scores, std::optional<ScoreResult>());
    }
    std::optional<QString> askCorrection(const QString&, int) override {
        return pop(corrections, std::optional<QString>());
    }
    std::optional<int> chooseTable(const std::vector<int>& free, std::optional<int>,
                                   PopupPlace place) override {
        offeredTables.push_back(free);
        popupPlaces.push_back(place);
        return pop(tables, std::optional<int>());
    }
    bool confirm(const Question& q) override {
        questions.push_back(q);
        return pop(answers, false);
    }
    void notify(const Notice& n) override { notices.push_back(n); }

  private:
    template <class T>
    static T pop(std::deque<T>& q, T none) {
        if (!q.empty()) {
            std::swap(none, q.front());
            q.pop_front();
        }
        return none;
    }
};

// The occupancy table of the Top systems.
inline const store::Layout& top48TischLayout() {
    return top48TischRecord();
}

inline SlotName slot(const char* s) {
    return *SlotName::parse(s);
}

// A bracket of a Top system with its 24 tables and an empty player list, all in memory. The
// default is Top48. What the engine or a window saves goes to a folder of the bench's own.
struct Top48Bench {
    TempFolder folder;
    const SystemLayout& layout;
    store::Table bracket;
    store::Table tables;
    store::Table players{QStringLiteral("Spieler.dbf"), playerListRecord()};
    ScriptedPrompts prompts;
    TopPlayerList registry;
    QDateTime now{QDate(2026, 12, 27), QTime(10, 0)};
    std::unique_ptr<Engine> engine;

    int d0 = 0;

    Top48Bench() : Top48Bench(top48System(), ko_feld_neu(QStringLiteral("Top48.dbf"))) {}
    // A main/consolation table: its discipline, and the shared occupancy table with its
    // discipline fields, which may grow to 99 tables.
    Top48Bench(const SystemLayout& l, store::Table built, int discipline = 0,
               const store::Layout* tischLayout = nullptr, QString feld816 = {})
        : layout(l),
          bracket(std::move(built)),
          tables(QStringLiteral("Tisch.dbf"), tischLayout ? *tischLayout : top48TischLayout()),
          d0(discipline) {
        for (store::Table* t : {&bracket, &tables, &players}) {
            t->setPath(folder.file(QFileInfo(t->path()).fileName()));
        }
        for (int t = 1; t <= 24; ++t)
            tables.setText(tables.appendBlank(), "Tisch", QString::number(t).rightJustified(2));
        engine = std::make_unique<Engine>(
            layout, EngineTables{&bracket, &tables, &players, feld816.isEmpty() ? 24 : 99, feld816},
            &registry, prompts, [this] {
                now = now.addSecs(60);
                return now;
            });
    }
    PartitionRef part(std::string_view key = "H/ob") const {
        return *engine->partition(key, d0).ref;
    }
    MatchRef match(const char* s, std::string_view key = "H/ob") const {
        return *engine->resolve(part(key), slot(s));
    }
    int row(const char* s, std::string_view key = "H/ob") const {
        return part(key).tableRow(layout.locate(slot(s))->row());
    }
    QString text(const char* s, const char* field, std::string_view key = "H/ob") const {
        return bracket.trimmed(row(s, key), field);
    }
    long long num(const char* s, const char* field, std::string_view key = "H/ob") const {
        return bracket.intOr0(row(s, key), field);
    }
    // Seeds every start slot of the partition with a player named after his number.
    void seedAll(std::string_view key = "H/ob") {
        for (const StartDef& st : layout.starts) seed(st.slot, key);
    }
    void seed(SlotName s, std::string_view key = "H/ob") {
        const PartitionRef p = part(key);
        const int n = p.number(layout.locate(s)->row());
        PlayerData d;
        d.name = QStringLiteral("Spieler %1").arg(n);
        d.internalNr = QStringLiteral("ID%1").arg(n);
        d.club = QStringLiteral("TTC %1").arg(n);
        engine->placeStart(p, s, d);
    }
    // Both fail the test when the match was not in the state for it, so that no scripted
    // answer is left over for a later question.
    void callHand(const char* s, int table, std::string_view key = "H/ob") {
        prompts.tables.push_back(table);
        if (!engine->call(match(s, key), CallMode::Hand).changed()) {
            ADD_FAILURE() << "no call at " << s;
            prompts.tables.clear();
        }
    }
    void win(const char* s, Winner w, const char* text = "5,6,7", std::string_view key = "H/ob") {
        prompts.scores.push_back(ScoreResult{QString::fromLatin1(text), w});
        if (!engine->enterResult(match(s, key)).changed()) {
            ADD_FAILURE() << "no result at " << s;
            prompts.scores.clear();
        }
    }
    // Plays every match that becomes ready, in row order, always with the given side winning.
    void playAll(Winner w, std::string_view key = "H/ob") {
        for (bool again = true; again;) {
            again = false;
            for (const MatchRef& m : engine->matches(part(key))) {
                if (engine->readiness(m) != Readiness::Ready) continue;
                prompts.tables.push_back(engine->freeTables().front());
                engine->call(m, CallMode::Hand);
                prompts.scores.push_back(ScoreResult{QStringLiteral("5,6,7"), w});
                engine->enterResult(m);
                again = true;
            }
        }
    }
    // Calls the match to the table and enters the winner.
    void play(const char* s, int table, Winner w, std::string_view key = "H/ob") {
        callHand(s, table, key);
        win(s, w, "5,6,7", key);
    }
};

}  // namespace knockout::engine::testing
