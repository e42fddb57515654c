#pragma once

// The schedules of the four knock-out systems as the shared schedule tests meet them: what each
// system's schedule is to be (its rounds, where its views lie in the bracket table, its
// questions, its checks), written out here from the systems' descriptions rather than taken from
// the program, and a working folder with the system's bracket table and the bracket the schedule
// state and panel write into.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "knockout/common/discipline_block.h"
#include "knockout/common/plan_bracket.h"
#include "knockout/common/whole_draw.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine_fixture.h"
#include "knockout/sixteen/ko16_bench.h"
#include "knockout/sixteen/ko16_schedule.h"
#include "knockout/top24a/top24a_bench.h"
#include "knockout/top24a/top24a_schedule.h"
#include "knockout/top24b/top24b_bench.h"
#include "knockout/top24b/top24b_schedule.h"
#include "knockout/top48/top48_schedule.h"
#include "store/session.h"
#include "support/temp_folder.h"

namespace schedule_testing {

using knockout::engine::testing::Top48Bench;

enum class System { Top48, Top24a, Top24b, Sixteen };

struct ScheduleSystem {
    System id;
    const char* name;
    const knockout::ScheduleDescriptor& (*schedule)();
    const knockout::engine::SystemLayout& (*layout)();
    const char* table;              // the bracket table
    std::vector<std::string> keys;  // the engine's partition of each view
    std::vector<int> viewStarts;    // the row before each view's first one in the table
    std::vector<int> pairs;         // box pairs per round
    std::vector<bool> women;        // the views whose boxes are pale rose
    int tables;                     // the automatic plan plays on tables 1 .. tables
    // The questions before unsaved typing of round %1 is left, per view: by a round button, by
    // closing the panel.
    std::vector<QString> roundQuestions, closeQuestions;
    bool captions;          // the pairs name their matches
    bool checksTime;        // an impossible typed time or start is refused
    bool checksTable;       // a typed table that is no number is refused
    bool markStaysAfterNo;  // after a No the question comes again when the round is left again
    bool resetClearsMarks;
    bool buildsDraw;   // a save or a plan without a draw builds it; else the save is refused
    bool opensAsLeft;  // "Zeitplan" shows the round as it was left; else no round
    QString separateCaption, simultaneousCaption;
    bool simultaneousChosen;
};

inline void PrintTo(const ScheduleSystem& s, std::ostream* os) {
    *os << s.name;
}

inline QString q(const char* text) {
    return QString::fromUtf8(text);
}

inline const std::vector<ScheduleSystem>& systems() {
    static const std::vector<ScheduleSystem> all{
        {System::Top48,
         "top48",
         &knockout::top48::top48Schedule,
         &knockout::engine::top48System,
         "Top48",
         {"H/ob", "H/un", "D/ob", "D/un"},
         {0, 80, 160, 240},
         {12, 12, 12, 8, 4},
         {false, false, true, true},
         24,
         {q("Zeitplan von Runde %1  (Platz 1-24)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 25-48)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 1-24)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 25-48)   SPEICHERN ?")},
         {q("Zeitplan von Runde %1  (Platz 1-24)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 25-48)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 1-24)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 25-48)   SPEICHERN ?")},
         true,
         true,
         true,
         true,
         false,
         true,
         true,
         q("m/w  starten getrennt.             ( T1-T24 )"),
         q("m/w       \"   gleichzeitig.  (T1-T12  u.  T13-T24)"),
         false},
        {System::Top24a,
         "top24a",
         &knockout::top24a::top24aSchedule,
         &knockout::engine::top24aSystem,
         "Top24a_KO",
         {"H", "D"},
         {0, 64},
         {12, 12, 12, 8},
         {false, true},
         24,
         {q("Zeitplan von Runde %1    SPEICHERN ?"), q("Zeitplan von Runde %1    SPEICHERN ?")},
         {q("Zeitplan von Runde %1  (Platz 1-24)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 1-24)   SPEICHERN ?")},
         true,
         true,
         false,
         true,
         false,
         true,
         true,
         q("m/w  starten getrennt.             ( T1-T12 )"),
         q("m/w       \"   gleichzeitig.  (T1-T12  u.  T13-T24)"),
         false},
        {System::Top24b,
         "top24b",
         &knockout::top24b::top24bSchedule,
         &knockout::engine::top24bSystem,
         "Top24_KO",
         {"H", "D"},
         {0, 48},
         {8, 8, 8, 8},
         {false, true},
         16,
         {q("Zeitplan von Runde %1  (Platz 1-16)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 1-16)   SPEICHERN ?")},
         {q("Zeitplan von Runde %1  (Platz 1-24)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 1-24)   SPEICHERN ?")},
         true,
         true,
         false,
         false,
         true,
         true,
         true,
         q("m/w  starten getrennt.  ( nur 8 Tische T1 -T8 )"),
         q("m/w       \"   gleichzeitig.  (T1 -T8  und  T9 -T16)"),
         true},
        // The schedule works on the second of two disciplines, whose rows follow the first one's
        // 96.
        {System::Sixteen,
         "sixteen",
         &knockout::sixteen::ko16Schedule,
         &knockout::engine::ko16System,
         "KO_Hpt_Tro",
         {"H", "D"},
         {96, 144},
         {8, 8, 8, 8},
         {false, true},
         16,
         {q("Zeitplan von Runde %1  (Platz 1-16)   SPEICHERN ?"),
          q("Zeitplan von Runde %1  (Platz 1-16)   SPEICHERN ?")},
         {q("Zeitplan von Runde %1 (Platz 1-16)    SPEICHERN ?"),
          q("Zeitplan von Runde %1 (Platz 1-16)    SPEICHERN ?")},
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         q("m/w  starten getrennt.  ( nur 8 Tische T1 -T8 )"),
         q("m/w       \"   gleichzeitig.  (T1 -T8  und  T9 -T16)"),
         true},
    };
    return all;
}

inline std::string systemName(const ::testing::TestParamInfo<ScheduleSystem>& info) {
    return info.param.name;
}

inline constexpr int kFirstDiscipline = 7;
inline constexpr int kDiscipline = 9;  // the one the sixteen-player schedule shows

// The system's bracket table as freshly built, in memory at path; the sixteen-player one with
// its two disciplines.
inline store::Table bareBracket(const ScheduleSystem& s, const QString& path) {
    switch (s.id) {
        case System::Top48:
            return knockout::engine::ko_feld_neu(path);
        case System::Top24a:
            return knockout::engine::buildTop24aTable(path);
        case System::Top24b:
            return knockout::engine::buildTop24bTable(path);
        case System::Sixteen:
            break;
    }
    store::Table t = *knockout::engine::firstDisciplineTable(
        path, knockout::engine::ko16System(), kFirstDiscipline, QStringLiteral("Herren"),
        QStringLiteral("H"));
    knockout::appendDisciplineBlock(t, knockout::DrawKind::Ko16, kDiscipline,
                                    QStringLiteral("Damen"), QStringLiteral("D"));
    return t;
}

// The engine's bench over the system's bracket, its views reached by their keys.
inline std::unique_ptr<Top48Bench> benchOf(const ScheduleSystem& s) {
    switch (s.id) {
        case System::Top48:
            return std::make_unique<Top48Bench>();
        case System::Top24a:
            return std::make_unique<knockout::engine::testing::Top24aBench>();
        case System::Top24b:
            return std::make_unique<knockout::engine::testing::Top24bBench>();
        case System::Sixteen:
            break;
    }
    auto b = std::make_unique<knockout::engine::testing::Ko16Bench>(kFirstDiscipline);
    knockout::appendDisciplineBlock(b->bracket, knockout::DrawKind::Ko16, kDiscipline,
                                    QStringLiteral("Damen"), QStringLiteral("D"));
    b->d0 = kDiscipline;
    return b;
}

// A draw held in memory, as the engine's bench has it.
struct HeldBracket : knockout::ScheduleBracket {
    store::Table* t;
    explicit HeldBracket(store::Table* table) : t(table) {}
    store::Table* open() override { return t; }
    knockout::DrawForPlan ensure() override { return {t, {}}; }
};

inline std::unique_ptr<knockout::ScheduleBracket> heldBracket(const ScheduleSystem& s,
                                                              store::Table& t) {
    if (s.id != System::Sixteen) return std::make_unique<HeldBracket>(&t);
    return std::make_unique<knockout::sixteen::Ko16ScheduleBracket>([&t] { return &t; },
                                                                    [] { return kDiscipline; });
}

// A working folder with the window's set of open tables and the bracket the schedule writes
// into. A Top system's missing draw is built bare (the window would make its companion tables
// too); a table on disk is opened, never replaced.
class ScheduleFolder {
  public:
    explicit ScheduleFolder(const ScheduleSystem& s) : system(s) {
        if (s.id == System::Sixteen) {
            bracket = std::make_unique<knockout::sixteen::Ko16ScheduleBracket>(
                [this] { return session.find(store::Session::aliasOf(table())); },
                [] { return kDiscipline; });
            return;
        }
        std::vector<const char*> further;
        if (s.id != System::Top24b) further.push_back("Spi");
        bracket = std::make_unique<knockout::SessionBracket>(
            session, s.layout(),
            s.id == System::Top48 ? QStringLiteral("TOP48") : QStringLiteral("Top24"),
            [this] {
                return knockout::openOrBuild(session, table(), [this] {
                    ++built;
                    makeDraw();
                    return true;
                });
            },
            further);
    }

    QString table() const { return QLatin1String(system.table); }
    QString path() const { return tmp.folder().tablePath(table()); }
    store::Table load() const { return store::Table::load(path()); }
    QByteArray bytes() const { return readFile(path()); }
    // The row of the table (from 0) of a view's row (from 1).
    int row(int view, int viewRow) const {
        return system.viewStarts.at(std::size_t(view)) + viewRow - 1;
    }
    // The row of pair k of the round in the view.
    int pairRow(int view, int round, int k) const {
        return row(view,
                   system.schedule().rounds.at(std::size_t(round - 1)).at(std::size_t(k - 1)));
    }
    // A bare draw on disk, open in the session.
    void makeDraw() {
        bareBracket(system, path()).save();
        session.open(table());
    }
    store::Table* open() { return session.find(store::Session::aliasOf(table())); }
    // The open table changed and saved.
    void change(const std::function<void(store::Table&)>& f) {
        store::Table* t = open();
        ASSERT_NE(t, nullptr);
        f(*t);
        t->save();
    }

    const ScheduleSystem& system;
    TempFolder tmp;
    store::Session session{tmp.folder()};
    int built = 0;
    std::unique_ptr<knockout::ScheduleBracket> bracket;
};

}  // namespace schedule_testing
