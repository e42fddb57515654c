// What the schedule state of each knock-out system writes into its bracket table, without the
// panels: a round typed and saved, the questions before typing is left, the checks, a write
// that fails, and the automatic plan over a real table or over a played draw.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "knockout/common/schedule_state.h"
#include "knockout/engine/top48_new_draw.h"
#include "schedule_systems.h"
#include "support/full_medium.h"

using namespace schedule_testing;
using knockout::AutoScheduleInputs;
using knockout::ScheduleState;
using knockout::engine::Winner;

namespace {

const QString kNothingStored = QStringLiteral("Nichts wurde gespeichert.");

class ScheduleStateTest : public ::testing::TestWithParam<ScheduleSystem> {
  protected:
    int lastView() const { return int(s.keys.size()) - 1; }
    int pairs(int round) const { return s.pairs.at(std::size_t(round - 1)); }
    // The row of pair k of the round in the view, as the table stores it (from 0).
    int row(int view, int round, int k) const { return f.pairRow(view, round, k); }
    // A plan of all views written into the folder's table.
    platform::Outcome plan(const char* start, int minutes, bool womenFirst = false,
                           bool simultaneous = false) {
        return state.planAutomatically(
            {QString::fromLatin1(start), minutes, womenFirst, simultaneous});
    }

    const ScheduleSystem& s = GetParam();
    ScheduleFolder f{GetParam()};
    ScheduleState state{s.schedule(), *f.bracket};
};

// Without a draw a Top system builds it and writes into the view shown; the sixteen-player
// schedule has no discipline to write into and says so.
TEST_P(ScheduleStateTest, SaveWithoutADraw) {
    state.setView(lastView());
    state.showRound(2);
    for (int k = 1; k <= pairs(2); ++k) EXPECT_TRUE(state.pair(2, k).visible) << k;
    EXPECT_EQ(state.pair(2, 1).table, QStringLiteral("T   "));
    state.typeTable(2, 1, QStringLiteral("T 05"));
    state.typeTime(2, 1, QStringLiteral("10:15"));
    const platform::Outcome o = state.save();
    ASSERT_EQ(o.messages.size(), 1u);
    if (!s.buildsDraw) {
        EXPECT_FALSE(o.done);
        EXPECT_EQ(o.messages[0].text, QStringLiteral("Noch keine Disziplin ausgewählt ! "));
        EXPECT_EQ(o.messages[0].icon, platform::Icon::Question);
        EXPECT_TRUE(o.messages[0].title.isEmpty());
        EXPECT_FALSE(f.tmp.folder().tableExists(f.table()));
        EXPECT_TRUE(state.marked(2));
        return;
    }
    EXPECT_TRUE(o.done);
    EXPECT_EQ(o.messages[0].text, QStringLiteral("Erledigt !"));
    EXPECT_EQ(o.messages[0].timeoutMs, 1500);
    EXPECT_EQ(f.built, 1);
    const store::Table t = f.load();
    EXPECT_EQ(t.recordCount(), s.layout().totalRows());
    EXPECT_EQ(t.text(row(lastView(), 2, 1), "T_1"), QStringLiteral("05"));
    EXPECT_EQ(t.text(row(lastView(), 2, 1), "Z_1"), QStringLiteral("1015"));
    EXPECT_EQ(t.text(row(0, 2, 1), "T_1"), QStringLiteral("  ")) << "the first view's row";
    EXPECT_FALSE(state.marked(2));
    // The other pairs were shown blank and are written blank.
    EXPECT_TRUE(t.isBlank(row(lastView(), 2, 6), "T_1"));
}

TEST_P(ScheduleStateTest, SaveWithNothingTypedOnlyBuildsTheMissingDraw) {
    for (int round : {0, 3}) {
        ScheduleFolder g(s);
        ScheduleState fresh(s.schedule(), *g.bracket);
        if (round) fresh.showRound(round);
        const platform::Outcome o = fresh.save();
        if (!s.buildsDraw) {
            ASSERT_EQ(o.messages.size(), 1u) << "the missing discipline is said whatever";
            EXPECT_EQ(o.messages[0].text, QStringLiteral("Noch keine Disziplin ausgewählt ! "));
            continue;
        }
        EXPECT_TRUE(o.done);
        EXPECT_TRUE(o.messages.empty()) << round;
        EXPECT_EQ(g.built, 1);
        EXPECT_EQ(g.load().recordCount(), s.layout().totalRows());
    }
}

// A called or a decided match keeps its table and time, by hand and in the automatic plan; in
// the automatic plan its table stays free in that slot.
TEST_P(ScheduleStateTest, CalledAndDecidedMatchesKeepTheirPlan) {
    struct Case {
        const char* way;
        std::function<void(ScheduleFolder&, ScheduleState&)> write;
        const char* openTime;  // what the open first match of round 1 gets
    };
    const int pairs1 = pairs(1);
    const Case cases[] = {
        {"by hand",
         [pairs1](ScheduleFolder&, ScheduleState& st) {
             st.showRound(1);
             EXPECT_TRUE(st.pair(1, 1).visible);
             EXPECT_FALSE(st.pair(1, 2).visible) << "pair 2 is called";
             EXPECT_FALSE(st.pair(1, 3).visible) << "pair 3 is decided";
             for (int k = 1; k <= pairs1; ++k) st.typeTime(1, k, QStringLiteral("11:11"));
             EXPECT_TRUE(st.save().done);
         },
         "1111"},
        {"automatic",
         [](ScheduleFolder& g, ScheduleState& st) {
             EXPECT_TRUE(st.planAutomatically({QStringLiteral("09:00"), 20, false, false}).done);
             EXPECT_EQ(g.open()->text(g.pairRow(0, 1, 4), "T_1"), QStringLiteral(" 4"))
                 << "no match moves up";
         },
         "0900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ScheduleFolder g(s);
        ScheduleState st(s.schedule(), *g.bracket);
        g.makeDraw();
        g.change([&](store::Table& b) {
            b.setText(row(0, 1, 2), "Gew", QStringLiteral("<Tisch:  7"));
            b.setText(row(0, 1, 2), "T_1", QStringLiteral(" 7"));
            b.setText(row(0, 1, 2), "Z_1", QStringLiteral("0812"));
            b.setText(row(0, 1, 3), "Gew", QStringLiteral("Adler"));
            b.setText(row(0, 1, 3), "Z_1", QStringLiteral("0800"));
        });
        c.write(g, st);
        const store::Table b = g.load();
        EXPECT_EQ(b.text(row(0, 1, 1), "Z_1"), QLatin1String(c.openTime));
        EXPECT_EQ(b.text(row(0, 1, 2), "T_1"), QStringLiteral(" 7"));
        EXPECT_EQ(b.text(row(0, 1, 2), "Z_1"), QStringLiteral("0812"));
        EXPECT_TRUE(b.isBlank(row(0, 1, 3), "T_1"));
        EXPECT_EQ(b.text(row(0, 1, 3), "Z_1"), QStringLiteral("0800"));
    }
}

// A match called after its round was shown is not written over either.
TEST_P(ScheduleStateTest, SaveSkipsAMatchCalledMeanwhile) {
    f.makeDraw();
    state.showRound(1);
    state.typeTime(1, 1, QStringLiteral("12:00"));
    f.change(
        [&](store::Table& t) { t.setText(row(0, 1, 1), "Gew", QStringLiteral("<Tisch:  2")); });
    EXPECT_TRUE(state.save().done);
    EXPECT_TRUE(f.load().isBlank(row(0, 1, 1), "Z_1"));
}

// Every pair shown is written as it stands, the untouched ones too; a pair that was hidden when
// the round was shown writes nothing, even when its match is open again by now; the other view
// keeps its plan.
TEST_P(ScheduleStateTest, SaveWritesThePairsShownAtTheView) {
    f.makeDraw();
    f.change([&](store::Table& t) {
        t.setText(row(1, 1, 2), "T_1", QStringLiteral(" 5"));
        t.setText(row(1, 1, 2), "Z_1", QStringLiteral("0930"));
        t.setText(row(1, 1, 5), "Gew", QStringLiteral("<Tisch:  6"));
        t.setText(row(1, 1, 5), "T_1", QStringLiteral(" 6"));
    });
    state.setView(1);
    state.showRound(1);
    EXPECT_FALSE(state.pair(1, 5).visible);
    state.typeTable(1, 1, QStringLiteral("T  5"));
    state.typeTime(1, 1, QStringLiteral("09:30"));
    state.typeTable(1, 3, QStringLiteral("T 12"));
    f.change([&](store::Table& t) { t.setText(row(1, 1, 5), "Gew", QString()); });
    ASSERT_TRUE(state.save().done);
    const store::Table t = f.load();
    EXPECT_EQ(t.text(row(1, 1, 1), "T_1"), QStringLiteral(" 5"));
    EXPECT_EQ(t.text(row(1, 1, 1), "Z_1"), QStringLiteral("0930"));
    EXPECT_EQ(t.text(row(1, 1, 2), "Z_1"), QStringLiteral("0930")) << "kept as shown";
    EXPECT_EQ(t.text(row(1, 1, 3), "T_1"), QStringLiteral("12"));
    EXPECT_EQ(t.text(row(1, 1, 5), "T_1"), QStringLiteral(" 6")) << "hidden when shown";
    EXPECT_TRUE(t.isBlank(row(0, 1, 1), "T_1")) << "the first view";
}

// The program's own check of a typed time where the system has it: an impossible one is refused
// and nothing of the round is stored. Where it has none, the time is stored as typed.
TEST_P(ScheduleStateTest, AnImpossibleTypedTime) {
    struct Case {
        const char *time, *problem, *stored;
    };
    const Case cases[] = {{"25:99", "„25:99“", "2599"}, {"9 :30", "unvollständig", "9 30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ScheduleFolder g(s);
        ScheduleState fresh(s.schedule(), *g.bracket);
        g.makeDraw();
        const QByteArray before = g.bytes();
        fresh.showRound(1);
        fresh.typeTable(1, 2, QStringLiteral("T  9"));
        fresh.typeTable(1, 4, QStringLiteral("T  4"));
        fresh.typeTime(1, 4, QLatin1String(c.time));
        const platform::Outcome o = fresh.save();
        if (!s.checksTime) {
            EXPECT_TRUE(o.done);
            EXPECT_EQ(g.load().text(row(0, 1, 4), "Z_1"), QLatin1String(c.stored));
            continue;
        }
        EXPECT_FALSE(o.done);
        ASSERT_EQ(o.messages.size(), 1u);
        EXPECT_TRUE(o.messages[0].text.contains(QString::fromUtf8(c.problem)))
            << o.messages[0].text.toStdString();
        EXPECT_TRUE(o.messages[0].text.contains(kNothingStored));
        EXPECT_EQ(o.messages[0].icon, platform::Icon::Stop);
        EXPECT_EQ(g.bytes(), before) << "not even the good pair";
        EXPECT_TRUE(g.open()->isBlank(row(0, 1, 2), "T_1")) << "the open table neither";
        EXPECT_TRUE(fresh.marked(1));
    }
}

// What the bracket held goes back as it was, blanks and times past midnight included (the
// automatic plan writes such times), while the operator types elsewhere in the round.
TEST_P(ScheduleStateTest, StoredValuesRoundTripUnchanged) {
    f.makeDraw();
    f.change([&](store::Table& t) {
        t.setText(row(0, 1, 1), "T_1", QStringLiteral(" 5"));
        t.setText(row(0, 1, 1), "Z_1", QStringLiteral("0930"));
        t.setText(row(0, 1, 2), "T_1", QStringLiteral("30"));  // from an older plan: kept
        t.setText(row(0, 1, 2), "Z_1", QStringLiteral("2410"));
    });
    state.showRound(1);
    EXPECT_EQ(state.pair(1, 1).table, QStringLiteral("T  5"));
    EXPECT_EQ(state.pair(1, 1).time, QStringLiteral("09:30"));
    EXPECT_EQ(state.pair(1, 2).time, QStringLiteral("24:10"));
    EXPECT_EQ(state.pair(1, 3).table, QStringLiteral("T   "));
    EXPECT_EQ(state.pair(1, 3).time, QStringLiteral("  :  "));
    state.typeTime(1, 5, QStringLiteral("10:00"));
    const platform::Outcome o = state.save();
    EXPECT_TRUE(o.done) << (o.messages.empty() ? "" : o.messages[0].text.toStdString());
    const store::Table t = f.load();
    EXPECT_EQ(t.text(row(0, 1, 1), "T_1"), QStringLiteral(" 5"));
    EXPECT_EQ(t.text(row(0, 1, 1), "Z_1"), QStringLiteral("0930"));
    EXPECT_EQ(t.text(row(0, 1, 2), "T_1"), QStringLiteral("30"));
    EXPECT_EQ(t.text(row(0, 1, 2), "Z_1"), QStringLiteral("2410"));
    EXPECT_TRUE(t.isBlank(row(0, 1, 3), "T_1"));
    EXPECT_EQ(t.text(row(0, 1, 5), "Z_1"), QStringLiteral("1000"));
}

TEST_P(ScheduleStateTest, TheQuestionsBeforeTypingIsLeft) {
    EXPECT_FALSE(state.roundQuestion());
    state.showRound(3);
    EXPECT_FALSE(state.roundQuestion()) << "nothing typed";
    state.typeTable(3, 1, QStringLiteral("T  1"));
    for (int v = 0; v <= lastView(); ++v) {
        SCOPED_TRACE(v);
        state.setView(v);
        const auto round = state.roundQuestion();
        const auto close = state.closeQuestion();
        const auto view = state.viewQuestion();
        ASSERT_TRUE(round && close && view);
        EXPECT_EQ(round->text, s.roundQuestions.at(std::size_t(v)).arg(3));
        EXPECT_EQ(close->text, s.closeQuestions.at(std::size_t(v)).arg(3));
        EXPECT_EQ(view->text,
                  QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 3    SPEICHERN ?"));
        for (const auto& m : {*round, *close, *view}) {
            EXPECT_EQ(m.title, QStringLiteral("Eingaben wurden nicht gespeichert !"));
            EXPECT_EQ(m.buttons, platform::Buttons::YesNo);
            EXPECT_EQ(m.icon, platform::Icon::Stop);
            EXPECT_EQ(m.defaultButton, platform::Answer::Yes);
        }
    }
    state.setView(0);
    // Showing another round drops the typing; its mark stays unless the reset clears it.
    state.showRound(4);
    EXPECT_EQ(state.marked(3), !s.resetClearsMarks);
    EXPECT_FALSE(state.roundQuestion()) << "round 4 is not edited";
    state.showRound(3);
    EXPECT_EQ(state.pair(3, 1).table, QStringLiteral("T   "));
    EXPECT_EQ(bool(state.roundQuestion()), !s.resetClearsMarks);
    // A No to the question keeps the mark, or drops it with the typing.
    state.typeTable(3, 1, QStringLiteral("T  1"));
    state.declined();
    EXPECT_EQ(state.marked(3), s.markStaysAfterNo || s.resetClearsMarks);
}

// A write that fails leaves the file and the open table as they were, keeps the typing to be
// stored again, and says so.
TEST_P(ScheduleStateTest, AFailedWriteChangesNothing) {
    f.makeDraw();
    const QByteArray before = f.bytes();
    state.showRound(1);
    state.typeTime(1, 1, QStringLiteral("09:00"));
    platform::Outcome o;
    {
        FileSizeLimit limit(4096);
        o = state.save();
    }
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.messages[0].text.contains(kNothingStored)) << o.messages[0].text.toStdString();
    EXPECT_EQ(o.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(f.bytes(), before);
    EXPECT_TRUE(f.open()->isBlank(row(0, 1, 1), "Z_1")) << "the open table";
    EXPECT_TRUE(state.marked(1));
    EXPECT_FALSE(state.wrote());

    {
        FileSizeLimit limit(4096);
        o = plan("09:00", 20);
    }
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.messages[0].text.contains(kNothingStored));
    EXPECT_EQ(f.bytes(), before);
    EXPECT_TRUE(f.open()->isBlank(row(0, 1, 1), "Z_1"));
}

// ---- The automatic plan in the bracket ----------------------------------------------------

// Without a draw a Top system builds it and plans every match of every view; the
// sixteen-player schedule has nothing to plan, and says nothing.
TEST_P(ScheduleStateTest, AutomaticWithoutADraw) {
    state.showRound(1);
    state.typeTable(1, 1, QStringLiteral("T  9"));
    const platform::Outcome o = plan("23:30", 20);
    EXPECT_TRUE(o.done);
    EXPECT_FALSE(state.pair(1, 1).visible) << "the panel was reset";
    EXPECT_EQ(state.shownRound(), 1) << "the shown round stays recorded";
    if (!s.buildsDraw) {
        EXPECT_TRUE(o.messages.empty());
        EXPECT_FALSE(f.tmp.folder().tableExists(f.table()));
        EXPECT_TRUE(state.marked(1)) << "with nothing planned the typing's mark stays";
        return;
    }
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text, QStringLiteral("Zeitplan eingetragen !"));
    EXPECT_EQ(o.messages[0].icon, platform::Icon::Question);
    EXPECT_EQ(o.messages[0].timeoutMs, 2000);
    EXPECT_EQ(f.built, 1);
    for (int r = 1; r <= state.rounds(); ++r) EXPECT_FALSE(state.marked(r));
    const store::Table t = f.load();
    int planned = 0;
    for (int r = 0; r < t.recordCount(); ++r) planned += !t.isBlank(r, "Z_1");
    int matches = 0;
    for (int n : s.pairs) matches += n;
    EXPECT_EQ(planned, matches * int(s.keys.size()));
    EXPECT_EQ(t.text(row(0, 1, 1), "Z_1"), QStringLiteral("2330"));
    EXPECT_EQ(t.text(row(0, 1, 1), "T_1"), QStringLiteral(" 1")) << "the hand entry is overwritten";
    EXPECT_EQ(t.text(row(0, 2, 1), "Z_1"), QStringLiteral("2410")) << "round 2 past midnight";
}

// An impossible start is refused before anything changes where the system checks it; else it
// stands as typed in the first slot.
TEST_P(ScheduleStateTest, AnImpossibleStart) {
    if (!s.buildsDraw) f.makeDraw();
    state.showRound(1);
    state.typeTable(1, 1, QStringLiteral("T  9"));
    const platform::Outcome o = plan("25:99", 20);
    if (!s.checksTime) {
        EXPECT_TRUE(o.done);
        EXPECT_EQ(f.load().text(row(0, 1, 1), "Z_1"), QStringLiteral("2599"));
        return;
    }
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.messages[0].text.contains(QStringLiteral("Turnierstart: Die Uhrzeit „25:99“")));
    EXPECT_FALSE(f.tmp.folder().tableExists(f.table())) << "no draw built";
    EXPECT_TRUE(state.marked(1));
    EXPECT_EQ(state.pair(1, 1).table, QStringLiteral("T  9"));
}

// Rows that hold no match of the schedule keep their plan, whichever view goes first.
TEST_P(ScheduleStateTest, RowsWithoutAMatchKeepTheirPlan) {
    f.makeDraw();
    std::set<int> scheduled;
    for (const auto& round : s.schedule().rounds) scheduled.insert(round.begin(), round.end());
    const int viewRows = s.id == System::Top48 ? 80 : s.id == System::Top24a ? 64 : 48;
    for (const bool womenFirst : {false, true}) {
        ASSERT_TRUE(plan("09:00", 20, womenFirst).done);
        const store::Table t = f.load();
        for (int v = 0; v <= lastView(); ++v) {
            for (int r = 1; r <= viewRows; ++r) {
                if (scheduled.count(r)) continue;
                EXPECT_TRUE(t.isBlank(f.row(v, r), "T_1") && t.isBlank(f.row(v, r), "Z_1"))
                    << "view " << v << " row " << r;
            }
        }
    }
    if (s.id == System::Sixteen) {
        const store::Table t = f.load();
        for (int r = 0; r < 96; ++r)
            EXPECT_TRUE(t.isBlank(r, "Z_1")) << "the first discipline, row " << r + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, ScheduleStateTest, ::testing::ValuesIn(systems()), systemName);

// The engine's bench with the schedule state over its draw, written into a folder of its own.
class PlayedDraw : public ::testing::TestWithParam<ScheduleSystem> {
  protected:
    PlayedDraw() {
        bench->bracket.setPath(tmp.folder().tablePath(QLatin1String(s.table)));
        bench->bracket.save();
    }
    const ScheduleSystem& s = GetParam();
    TempFolder tmp;
    std::unique_ptr<Top48Bench> bench = benchOf(s);
    std::unique_ptr<knockout::ScheduleBracket> held = heldBracket(s, bench->bracket);
    ScheduleState state{s.schedule(), *held};
};

// Every match of every view decided: nothing to write, the message says so, and the file is
// untouched.
TEST_P(PlayedDraw, AFinishedTournamentGetsNoPlan) {
    for (const std::string& key : s.keys) {
        bench->seedAll(key);
        bench->playAll(Winner::A, key);
    }
    bench->bracket.save();
    const QByteArray before = readFile(bench->bracket.path());
    const platform::Outcome o =
        state.planAutomatically({QStringLiteral("09:00"), 20, false, false});
    EXPECT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text,
              QStringLiteral("Turnier schon beendet, kein Eintrag mehr möglich !"));
    EXPECT_FALSE(state.wrote());
    EXPECT_EQ(readFile(bench->bracket.path()), before);
}

// Matches called or decided by the engine keep the table and time of their call; the other
// matches of their round keep table numbers equal to their box numbers.
TEST_P(PlayedDraw, CalledAndDecidedMatchesAreSkippedWithoutMovingTheTables) {
    const std::string& key = s.keys[0];
    bench->seedAll(key);
    bench->play("R1", 20, Winner::A, key);  // pair 1 of round 1
    bench->callHand("R9", 21, key);         // pair 3
    const QString decided = bench->bracket.text(bench->row("R1", key), "Z_1");
    const QString called = bench->bracket.text(bench->row("R9", key), "Z_1");
    ASSERT_TRUE(state.planAutomatically({QStringLiteral("09:00"), 20, false, true}).done);
    const int first = s.viewStarts[0];
    for (int k = 1; k <= s.pairs[0]; ++k) {
        const int r = first + s.schedule().rounds[0][std::size_t(k - 1)] - 1;
        SCOPED_TRACE(k);
        if (k == 1 || k == 3) {
            EXPECT_EQ(bench->bracket.text(r, "T_1"),
                      k == 1 ? QStringLiteral("20") : QStringLiteral("21"));
            EXPECT_EQ(bench->bracket.text(r, "Z_1"), k == 1 ? decided : called);
            continue;
        }
        EXPECT_EQ(bench->bracket.text(r, "T_1"), QString::number(k).rightJustified(2, u' '));
        EXPECT_EQ(bench->bracket.text(r, "Z_1"), QStringLiteral("0900"));
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, PlayedDraw, ::testing::ValuesIn(systems()), systemName);

// ---- Top48: its draw through the window's way, its captions, the call by schedule ----------

// The Top48 folder whose missing or damaged draw is made as the window makes it: through the
// engine, with its question answered from a script.
struct Top48Folder {
    TempFolder tmp;
    store::Session session{tmp.folder()};
    std::vector<knockout::engine::Question> asked;
    bool answer = false;
    int built = 0;
    knockout::SessionBracket bracket{session,
                                     knockout::engine::top48System(),
                                     QStringLiteral("TOP48"),
                                     [this] {
                                         using namespace knockout::engine;
                                         NewDraw d = ko_feld_neu(session);
                                         if (d.outcome == NewDraw::Outcome::Refused) {
                                             asked.push_back(d.question);
                                             if (!answer) return false;
                                             d = ko_feld_neu(session, Rebuild::OperatorSaidYes);
                                         }
                                         if (d.outcome == NewDraw::Outcome::Built) ++built;
                                         return true;
                                     },
                                     {"Spi"}};
    ScheduleState state{knockout::top48::top48Schedule(), bracket};

    QString path() const { return tmp.folder().tablePath(QStringLiteral("Top48")); }
    store::Table load() const { return store::Table::load(path()); }
};

// A draw on disk that the window does not hold open is opened, not built again: the players
// seeded into it stay.
TEST(Top48ScheduleState, SaveOpensADrawThatIsThereButNotOpen) {
    Top48Folder f;
    ASSERT_NE(f.bracket.ensure().table, nullptr);
    {
        store::Table* t = f.bracket.open();
        t->setText(0, "Spi", QStringLiteral("Adler"));
        t->save();
    }
    f.session.closeAll();
    f.built = 0;
    f.state.showRound(1);
    f.state.typeTable(1, 1, QStringLiteral("T  3"));
    EXPECT_TRUE(f.state.save().done);
    EXPECT_EQ(f.built, 0);
    EXPECT_TRUE(f.asked.empty());
    const store::Table t = f.load();
    EXPECT_EQ(t.trimmed(0, "Spi"), QStringLiteral("Adler"));
    EXPECT_EQ(t.text(0, "T_1"), QStringLiteral(" 3"));
}

// A damaged draw (a short table) is replaced only after a yes to the question naming it.
TEST(Top48ScheduleState, ADamagedDrawIsReplacedOnlyOnYes) {
    for (bool yes : {false, true}) {
        Top48Folder f;
        ASSERT_NE(f.bracket.ensure().table, nullptr);
        f.session.closeAll();
        {
            store::Table t = f.load();
            t.setText(0, "Spi", QStringLiteral("Adler"));
            for (int r = 100; r < 320; ++r) t.setDeleted(r, true);
            t.pack();
            t.save();
        }
        const QByteArray before = readFile(f.path());
        f.answer = yes;
        f.built = 0;
        f.state.showRound(1);
        EXPECT_FALSE(f.state.pair(1, 1).caption.contains(QStringLiteral("Adler")))
            << "rows of a damaged table are not read";
        f.state.typeTime(1, 1, QStringLiteral("09:30"));
        const platform::Outcome o = f.state.save();
        ASSERT_EQ(f.asked.size(), 1u);
        EXPECT_TRUE(f.asked[0].text.contains(QStringLiteral("„Top48“ hat 100 statt 320 Zeilen")))
            << f.asked[0].text.toStdString();
        EXPECT_EQ(o.done, yes);
        EXPECT_TRUE(o.messages.empty() == !yes);
        if (!yes) {
            EXPECT_EQ(readFile(f.path()), before) << "nothing written";
            EXPECT_TRUE(f.state.marked(1));
        } else {
            EXPECT_EQ(f.built, 1);
            EXPECT_EQ(f.load().text(0, "Z_1"), QStringLiteral("0930"));
        }
    }
}

// The pairs name their match: its two players where the draw holds them, else its two slots,
// and the places a final decides.
TEST(ScheduleCaptions, PairsNameTheirMatch) {
    struct Case {
        System system;
        int view, round, k;
        const char* caption;
    };
    const Case cases[] = {
        {System::Top48, 1, 1, 1, "Adler – Berg"},
        {System::Top48, 1, 1, 2, "R5 – R7"},
        {System::Top48, 1, 3, 1, "R4 – R12  (Platz 25/26)"},
        {System::Top48, 1, 3, 2, "P1 – P3  (Platz 27/28)"},
        {System::Top48, 1, 3, 5, "F4 – F12"},
        {System::Top24a, 1, 4, 1, "S8 – S24  (Platz 5/6)"},
        {System::Top24a, 0, 1, 1, "R1 – R3"},
        {System::Top24b, 1, 4, 1, "R8 – R24  (Platz 1/2)"},
        {System::Sixteen, 0, 1, 1, ""},
    };
    for (const Case& c : cases) {
        const ScheduleSystem& s = systems().at(std::size_t(c.system));
        ScheduleFolder f(s);
        f.makeDraw();
        // The first two players of Top48's men places 25-48.
        if (c.system == System::Top48)
            f.change([](store::Table& t) {
                t.setText(80 + 1 - 1, "Spi", QStringLiteral("Adler"));
                t.setText(80 + 2 - 1, "Spi", QStringLiteral("Berg"));
            });
        ScheduleState state(s.schedule(), *f.bracket);
        state.setView(c.view);
        state.showRound(c.round);
        EXPECT_EQ(state.pair(c.round, c.k).caption, QString::fromUtf8(c.caption))
            << s.name << " view " << c.view << " round " << c.round << " pair " << c.k;
    }
}

// The plan is what a call by schedule reads: the planned table is taken without a popup, and a
// table typed as 05 is table 5.
TEST(Top48ScheduleState, ACallBySchedulePlaysAtThePlannedTable) {
    const ScheduleSystem& s = systems().at(std::size_t(System::Top48));
    TempFolder tmp;
    Top48Bench bench;
    bench.bracket.setPath(tmp.folder().tablePath(QStringLiteral("Top48")));
    HeldBracket held(&bench.bracket);
    ScheduleState state(s.schedule(), held);
    bench.seedAll("D/un");
    ASSERT_TRUE(state.planAutomatically({QStringLiteral("09:00"), 20, false, true}).done);
    // Women places 25-48 play the second slot of each round on tables 13-24.
    auto r = bench.engine->call(bench.match("R1", "D/un"), knockout::engine::CallMode::Schedule);
    EXPECT_TRUE(r.changed());
    EXPECT_TRUE(bench.prompts.offeredTables.empty()) << "no popup";
    EXPECT_EQ(bench.text("R2", "Gew", "D/un"), QStringLiteral("<Tisch: 13"));

    state.setView(knockout::top48::scheduleView({knockout::Sex::Women, knockout::Half::Lower}));
    state.showRound(1);
    EXPECT_FALSE(state.pair(1, 1).visible) << "the called match is hidden";
    state.typeTable(1, 2, QStringLiteral("T 05"));
    ASSERT_TRUE(state.save().done);
    EXPECT_EQ(bench.text("R6", "T_1", "D/un"), QStringLiteral("05"));
    bench.engine->call(bench.match("R5", "D/un"), knockout::engine::CallMode::Schedule);
    EXPECT_EQ(bench.text("R6", "Gew", "D/un"), QStringLiteral("<Tisch: 5"));
    EXPECT_TRUE(bench.prompts.offeredTables.empty());
}

}  // namespace
