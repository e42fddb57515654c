// The Top24 variant B schedule panel and its automatic box driven through their named controls,
// over a bracket in memory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "knockout/common/masked_box.h"
#include "knockout/schedule_panel_controls.h"
#include "knockout/top24b/cont_zeitplan24.h"
#include "knockout/top24b/cont_zp_autom24.h"
#include "platform/recording_messages.h"
#include "support/named_child.h"
#include "top24b_bench.h"

using knockout::MaskedBox;
using namespace knockout::top24b;
using namespace knockout::engine::testing;
using platform::Answer;

namespace {

// The bench's bracket, opened by the first plan that needs one.
class BenchBracket : public knockout::ScheduleBracket {
  public:
    BenchBracket(Top24bBench& b, bool& open, int& ensured)
        : b_(b), open_(open), ensured_(ensured) {}
    store::Table* open() override { return open_ ? &b_.bracket : nullptr; }
    knockout::DrawForPlan ensure() override {
        if (!open_) ++ensured_;
        open_ = true;
        return {&b_.bracket, {}};
    }

  private:
    Top24bBench& b_;
    bool& open_;
    int& ensured_;
};

class Panel24 : public ::testing::Test {
  protected:
    Panel24() {
        window->resize(1270, 960);
        panel = new Cont_Zeitplan24(bracket, window.get());
        QObject::connect(panel, &Cont_Zeitplan24::planWritten, [this] { ++written; });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        panel->open();
    }

    QPushButton* button(const char* member, QWidget* in = nullptr) {
        return namedChild<QPushButton>(in ? in : panel, member);
    }
    MaskedBox* box(char kind, int round, int k) { return scheduleBox(panel, kind, round, k); }
    static void type(MaskedBox* b, const char* keys) { typeIntoBox(b, keys); }
    int shownPairs(int round) {
        int n = 0;
        for (int k = 1; k <= 8; ++k) n += box('T', round, k)->isVisible() ? 1 : 0;
        return n;
    }

    platform::ScopedMessages messages;
    Top24bBench b;
    bool open = true;
    int ensured = 0;
    int written = 0;
    BenchBracket bracket{b, open, ensured};
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Cont_Zeitplan24* panel = nullptr;
};

}  // namespace

// A round shows its open matches with their stored plan; typed input is saved for the shown
// sex, every shown pair as it stands; the question comes before input is dropped.
TEST_F(Panel24, RoundsTypingAndSaving) {
    b.seedAll("H");
    b.callHand("R1", 2);
    b.bracket.setText(b.row("R6"), "T_1", QStringLiteral(" 5"));
    b.bracket.setText(b.row("R6"), "Z_1", QStringLiteral("0930"));
    button("Cmd_Runde1")->click();
    EXPECT_EQ(shownPairs(1), 7) << "R1/R3 is at a table";
    EXPECT_FALSE(box('T', 1, 1)->isVisible());
    EXPECT_EQ(box('T', 1, 2)->text(), QStringLiteral("T  5"));
    EXPECT_EQ(box('Z', 1, 2)->text(), QStringLiteral("09:30"));
    EXPECT_EQ(box('T', 1, 3)->palette().color(QPalette::Base), QColor(255, 255, 185));

    type(box('T', 1, 3), "12");
    type(box('Z', 1, 3), "1015");
    messages->script(Answer::No);
    button("Cmd_Runde2")->click();
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Zeitplan von Runde 1  (Platz 1-16)   SPEICHERN ?"));
    EXPECT_EQ(b.text("R10", "T_1"), QString()) << "No drops the input";
    EXPECT_EQ(shownPairs(2), 8);

    button("Cmd_Runde1")->click();
    EXPECT_EQ(messages->count(), 1) << "nothing typed since";
    type(box('T', 1, 3), "12");
    type(box('Z', 1, 3), "1015");
    messages->clear();
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->texts(), QStringList{"Erledigt !"});
    EXPECT_EQ(b.text("R10", "T_1"), QStringLiteral("12"));
    EXPECT_EQ(b.text("R10", "Z_1"), QStringLiteral("1015"));
    EXPECT_EQ(b.text("R6", "Z_1"), QStringLiteral("0930")) << "kept as shown";
    EXPECT_EQ(b.text("R2", "T_1"), QStringLiteral(" 2")) << "the called match keeps its call";
    EXPECT_EQ(written, 1);
    // Saved: nothing more to write, nothing said.
    button("Cmd_Save")->click();
    EXPECT_EQ(messages->count(), 1);
}

// The sex switch asks about unsaved input, saves it for the sex shown so far, and opens the
// round again for the new sex in its colour.
TEST_F(Panel24, SexChangeSavesForTheSexShownSoFar) {
    button("Cmd_Runde3")->click();
    type(box('T', 3, 3), "07");
    messages->script(Answer::Yes);
    panel->leaveSex();
    panel->enterSex(48);
    EXPECT_EQ(messages->recorded()[0].text,
              QStringLiteral("Bisherige Eingaben in Zeitplan von Runde 3    SPEICHERN ?"));
    EXPECT_EQ(b.bracket.text(32, "T_1"), QStringLiteral("07")) << "men's record 33";
    EXPECT_EQ(b.bracket.text(32 + 48, "T_1"), QStringLiteral("  "));
    EXPECT_EQ(shownPairs(3), 8);
    EXPECT_EQ(box('T', 3, 3)->palette().color(QPalette::Base), QColor(255, 222, 200));
    EXPECT_EQ(panel->state().highlightedRound(), 3);
}

// The automatic box plans both sexes, then closes; a missing bracket is built first; with every
// match called or decided nothing is written.
TEST_F(Panel24, AutomaticFill) {
    open = false;
    button("Cmd_Automatik")->click();
    Cont_ZpAutom24* a = panel->automatic();
    ASSERT_TRUE(a->isVisible());
    type(namedChild<MaskedBox>(a, "TStart"), "0900");
    type(namedChild<MaskedBox>(a, "Spieldauer"), "20");
    namedChild<QWidget>(a, "Option_getrennt")
        ->findChild<QRadioButton*>(QStringLiteral("Option1"))
        ->click();
    button("Cmd_Zeitplan", a)->click();
    EXPECT_EQ(ensured, 1) << "the missing bracket was built";
    EXPECT_EQ(messages->texts(), QStringList{"Zeitplan eingetragen !"});
    EXPECT_EQ(messages->last().icon, platform::Icon::Question);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(b.text("R2", "Z_1", "D"), QStringLiteral("0920"));
    EXPECT_EQ(b.text("R16", "Z_1", "D"), QStringLiteral("1120"));
    EXPECT_EQ(shownPairs(1), 0) << "no round after a fill";

    for (int r = 0; r < b.bracket.recordCount(); ++r)
        b.bracket.setText(r, "Gew", QStringLiteral("x"));
    messages->clear();
    button("Cmd_Automatik")->click();
    button("Cmd_Zeitplan", a)->click();
    EXPECT_EQ(messages->texts(), QStringList{"Turnier schon beendet, kein Eintrag mehr möglich !"});
    EXPECT_EQ(written, 1);
}

// Closing asks in its own words and keeps the input for the next opening; a right click on the
// panel says that the slot menu waits.
TEST_F(Panel24, CloseKeepsTheInput) {
    int closed = 0;
    QObject::connect(panel, &Cont_Zeitplan24::closed, [&] { ++closed; });
    button("Cmd_Runde4")->click();
    type(box('Z', 4, 1), "1400");
    messages->script(Answer::No);
    button("Cmd_Beenden")->click();
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Zeitplan von Runde 4  (Platz 1-24)   SPEICHERN ?"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->isVisible());
    panel->open();
    EXPECT_EQ(box('Z', 4, 1)->text(), QStringLiteral("14:00"));
    EXPECT_TRUE(panel->state().marked(4));

    messages->clear();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(panel, &e);
    EXPECT_EQ(messages->texts(), QStringList{"Zeitplan Menü aktiv !\n\nRechts-Click erst wieder "
                                             "aktiv wenn Zeitplan geschlossen !"});
}
