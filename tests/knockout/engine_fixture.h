#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <deque>
#include <memory>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/engine.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/top48_layout.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"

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

    std::optional<ScoreResult> askScore(const ScoreRequest& r) override {
        scoreRequests.push_back(r);
        return pop(scores, std::optional<ScoreResult>());
    }
    std::optional<QString> askCorrection(const QString&, int) override {
        return pop(corrections, std::optional<QString>());
    }
    std::optional<int> chooseTable(const std::vector<int>& free, std::optional<int>,
                                   PopupPlace) override {
        offeredTables.push_back(free);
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
            none = std::move(q.front());
            q.pop_front();
        }
        return none;
    }
};

inline const store::Layout& top48TischLayout() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Tisch     C 2
        Spieler1  C 22
        Spieler2  C 22
        SpiNr1    N 3
        SpiNr2    N 3
        D_1       C 1
        D_2       C 2
        Feldname  C 3
        Aufruf_am T
    )"));
    return l;
}

inline SlotName slot(const char* s) {
    return *SlotName::parse(s);
}

// A Top48 bracket with its 24 tables and an empty player list, all in memory.
struct Top48Bench {
    store::Table bracket = ko_feld_neu(QStringLiteral("Top48.dbf"));
    store::Table tables{QStringLiteral("Top48Tisch.dbf"), top48TischLayout()};
    store::Table players{QStringLiteral("Top48Spieler.dbf"), playerListRecord()};
    ScriptedPrompts prompts;
    TopPlayerList registry;
    QDateTime now{QDate(2026, 12, 27), QTime(10, 0)};
    std::unique_ptr<Engine> engine;

    Top48Bench() {
        for (int t = 1; t <= 24; ++t)
            tables.setText(tables.appendBlank(), "Tisch", QString::number(t).rightJustified(2));
        engine = std::make_unique<Engine>(top48System(),
                                          EngineTables{&bracket, &tables, &players, 24, {}},
                                          &registry, prompts, [this] {
                                              now = now.addSecs(60);
                                              return now;
                                          });
    }
    PartitionRef part(std::string_view key = "H/ob") const { return *engine->partition(key).ref; }
    MatchRef match(const char* s, std::string_view key = "H/ob") const {
        return *engine->resolve(part(key), slot(s));
    }
    int row(const char* s, std::string_view key = "H/ob") const {
        return part(key).tableRow(top48System().locate(slot(s))->row());
    }
    QString text(const char* s, const char* field, std::string_view key = "H/ob") const {
        return bracket.trimmed(row(s, key), field);
    }
    long long num(const char* s, const char* field, std::string_view key = "H/ob") const {
        return bracket.intOr0(row(s, key), field);
    }
    // Seeds every start slot of the partition with a player named after his number.
    void seedAll(std::string_view key = "H/ob") {
        for (const StartSpec& st : top48System().starts) seed(st.slot, key);
    }
    void seed(SlotName s, std::string_view key = "H/ob") {
        const PartitionRef p = part(key);
        const int n = p.number(top48System().locate(s)->row());
        PlayerData d;
        d.name = QStringLiteral("Spieler %1").arg(n);
        d.interneNr = QStringLiteral("ID%1").arg(n);
        d.verein = QStringLiteral("TTC %1").arg(n);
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
