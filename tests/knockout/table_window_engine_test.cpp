// The table window in front of a real bracket engine: what the operator enters there reaches the
// bracket, and the window shows the table free once its owner refreshed it.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "knockout_stand_in.h"
#include "table_window_fixture.h"

using namespace knockout::engine;
using namespace knockout::engine::testing;
using knockout::Tisch48_Belegung;
using namespace table_windows;

namespace {

using TableWindowWithEngine = TableWindowTest;

// A Top48 window as far as the table window reaches it: the part chosen from the table's row,
// the slot resolved in it, the operation done by the engine, the occupancy written and the table
// window refreshed, as the real window does after every change.
struct Top48StandIn : KnockoutStandIn {
    Top48StandIn(Top48Bench& bench, const QString& tablesFile)
        : KnockoutStandIn(knockout::kFormTop48) {
        const auto run = [this, &bench, tablesFile](const QString& slot, bool winner) {
            const std::string key = (selected->d1 + u'/' + selected->d2).toStdString();
            const auto s = SlotName::parse(slot.toStdString());
            const auto m = s ? bench.engine->resolve(bench.part(key), *s) : std::nullopt;
            if (!m) return;
            const OpResult r = winner ? bench.engine->enterResult(*m) : bench.engine->takeBack(*m);
            if (!r.changed()) return;
            bench.tables.setPath(tablesFile);
            bench.tables.save();
            if (auto* w = Tisch48_Belegung::instance()) w->refresh();
        };
        onWinner = [run](const QString& slot) { run(slot, true); };
        onTakeBack = [run](const QString& slot) { run(slot, false); };
    }
};

}  // namespace

TEST_F(TableWindowWithEngine, AWinnerEnteredAtTheTableFreesItAndTheWindowShowsItFree) {
    Top48Bench b;
    const QString file = tmp.file(QStringLiteral("Top48Tisch.dbf"));
    b.seedAll();
    b.seedAll("D/un");
    b.callHand("R3", 5);
    b.callHand("F29", 7, "D/un");
    b.tables.setPath(file);
    b.tables.save();

    Tisch48_Belegung* w = Tisch48_Belegung::open(tmp.folder(), QStringLiteral("Top48"));
    ASSERT_NE(w, nullptr);
    Top48StandIn owner(b, file);
    EXPECT_EQ(boxText(w, 4, "Spieler1"), QStringLiteral("Spieler 1"));
    EXPECT_EQ(boxText(w, 4, "Spieler2"), QStringLiteral("Spieler 2"));

    // B wins; the dialog's answer is scripted.
    b.prompts.scores.push_back(ScoreResult{QStringLiteral("8,7,9"), Winner::B});
    choose(rightClick(w, 4), QStringLiteral("Gewinner eintragen"));
    EXPECT_EQ(owner.calls, QStringList({"select 0 H ob '' -", "rc_gewinner R3"}));
    ASSERT_EQ(b.prompts.scoreRequests.size(), 1u);
    EXPECT_EQ(b.prompts.scoreRequests[0].nameB, QStringLiteral("Spieler 2"));
    EXPECT_EQ(b.text("R2", "Gew"), QStringLiteral("Spieler 2"));
    EXPECT_EQ(b.text("R1", "Ergebnis"), QStringLiteral("8,7,9"));
    EXPECT_EQ(boxText(w, 4, "Spieler1"), QString());
    EXPECT_EQ(boxText(w, 4, "Spieler2"), QString());
    EXPECT_TRUE(w->shown()[4].feldname.isEmpty());
    // The women's lower half, taken back from its table.
    const int f29Row = b.part("D/un").tableRow(top48System().locate(slot("F29"))->row());
    EXPECT_EQ(b.bracket.trimmed(f29Row, "Farb1"), QStringLiteral("r+"));
    EXPECT_FALSE(boxText(w, 6, "Spieler1").isEmpty());
    choose(rightClick(w, 6), QStringLiteral("Spiel geht zurück"));
    EXPECT_EQ(owner.calls.mid(2), QStringList({"select 0 D un '' -", "rc_spielzurueck F29"}));
    EXPECT_EQ(b.bracket.trimmed(f29Row, "Farb1"), QStringLiteral("g+"));
    EXPECT_EQ(boxText(w, 6, "Spieler1"), QString());
    EXPECT_TRUE(b.engine->check().isEmpty()) << b.engine->check().join(u'\n').toStdString();
}
