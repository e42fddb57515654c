// The slot and result labels of the Top48 window: what the slot menu offers where, that each
// entry, drop and double click reaches the part on show, and the table window's hand-over.
#include <QRadioButton>
#include <QToolTip>

#include "knockout/engine/bracket_builder.h"
#include "knockout/table_window_fixture.h"
#include "support/plain_text.h"
#include "top48_window_fixture.h"

using namespace top48_window;
using knockout::engine::Winner;
using knockout::engine::testing::Top48Bench;

namespace {

class Top48Slots : public Top48WindowTest {
  protected:
    // Both halves of the men and the women's lower half seeded, as a draw on disk.
    void writeSeeded(const std::function<void(Top48Bench&)>& more = {}) {
        Top48Bench b;
        for (const char* key : {"H/ob", "H/un", "D/un"}) b.seedAll(key);
        if (more) more(b);
        save(b);
    }
    void showWomenLower() {
        QTest::mouseClick(
            namedChild<QRadioButton>(namedChild<QWidget>(w.get(), "Option_M_W"), "Option2"),
            Qt::LeftButton);
        QTest::mouseClick(
            namedChild<QRadioButton>(namedChild<QWidget>(w.get(), "Option_ob_un"), "Option2"),
            Qt::LeftButton);
    }
};

const QStringList kRoad = {QStringLiteral("Spiel Aufruf Zeitplan!"),
                           QStringLiteral("Spiel Aufruf Hand !"),
                           QStringLiteral("-"),
                           QStringLiteral("Gewinner eintragen"),
                           QStringLiteral("-"),
                           QStringLiteral("Spiel geht zurück"),
                           QStringLiteral("Korrektur Gewinner"),
                           QStringLiteral("-"),
                           QStringLiteral("Freilos"),
                           QStringLiteral("-")};

TEST_F(Top48Slots, TheSlotMenuOffersPlacingOnlyOnReadyFirstRoundSlots) {
    writeSeeded([](Top48Bench& b) { b.callHand("R13", 4); });
    open();
    struct Case {
        const char* slot;
        QStringList tail;
    };
    const QStringList sheets{QStringLiteral("Schieri-Zettel")};
    const Case cases[] = {
        {"R1", QStringList{QStringLiteral("Teilnehmer setzen"),
                           QStringLiteral("Teilnehmer entfernen"), QStringLiteral("-")} +
                   sheets},
        {"R2", sheets},   // a winner slot
        {"P25", sheets},  // a first-round slot of a placement draw
        {"R13", sheets},  // called
        {"S6", sheets},   // an entry slot
    };
    for (const Case& c : cases) EXPECT_EQ(entries(c.slot), kRoad + c.tail) << c.slot;
    // An empty first-round slot offers placing alone; its sheet entry then takes Z.
    prompts.answers = {true};
    menu("F33", QStringLiteral("Teilnehmer entfernen"));
    EXPECT_TRUE(label("F33")->text().isEmpty());
    EXPECT_EQ(prompts.questions.back().text,
              QStringLiteral("'Spieler 41'   aus dem KO-Feld entfernen ?"));
    EXPECT_TRUE(prompts.questions.back().noByDefault);
    const QStringList placing{QStringLiteral("Teilnehmer setzen"), QStringLiteral("-"),
                              QStringLiteral("Schieri-Zettel")};
    EXPECT_EQ(entries("F33"), kRoad + placing);
    // The finals have no menu.
    for (const char* final : {"R8", "S16", "F32", "P2", "P28", "P44"}) {
        QTest::mousePress(label(final), Qt::RightButton);
        EXPECT_EQ(w->findChild<QMenu*>(QStringLiteral("Menu_Feld")), nullptr) << final;
    }
}

TEST_F(Top48Slots, TheRoadOfAMatchRunsOnThePartOnShow) {
    writeSeeded();
    open();
    showWomenLower();
    EXPECT_EQ(w->ko_80_teil(), 240);
    // A pair not called yet takes no result.
    menu("F33", QStringLiteral("Gewinner eintragen"));
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_EQ(prompts.notices[0].text, QStringLiteral("Zuerst Spiel aufrufen !"));
    EXPECT_EQ(prompts.notices[0].autoCloseMs, 1000);
    prompts.tables = {12};
    menu("F35", QStringLiteral("Spiel Aufruf Hand !"));
    EXPECT_EQ(label("F33")->color(), knockout::kCalled);
    EXPECT_EQ(label("F34")->text(), QStringLiteral("<Tisch: 12"));
    store::Table tisch = table(QStringLiteral("Top48Tisch"));
    EXPECT_EQ(tisch.trimmed(11, "Feldname"), QStringLiteral("F35"));
    EXPECT_EQ(tisch.trimmed(11, "D_1") + tisch.trimmed(11, "D_2"), QStringLiteral("Dun"));
    prompts.scores = {knockout::engine::ScoreResult{QStringLiteral("3,-4,5,6"), Winner::B}};
    menu("F33", QStringLiteral("Gewinner eintragen"));
    // The women's lower half: F33 is record 281, F35 record 282.
    EXPECT_EQ(label("F34")->text(), QStringLiteral("Spieler 282"));
    EXPECT_EQ(label("P45")->text(), QStringLiteral("Spieler 281"));
    EXPECT_EQ(label("P45")->color(), knockout::kReady);
    EXPECT_EQ(w->drawArea()->resultLabel(QStringLiteral("F34"))->text(),
              QStringLiteral("3,-4,5,6"));
    EXPECT_TRUE(table(QStringLiteral("Top48Tisch")).trimmed(11, "Spieler1").isEmpty());
    // The men's upper half stays as it was.
    const store::Table t48 = table(QStringLiteral("Top48"));
    EXPECT_TRUE(t48.trimmed(41 - 1, "Gew").isEmpty());
    EXPECT_EQ(t48.trimmed(281 - 1 + 0, "Farb1"), QStringLiteral("w"));
}

TEST_F(Top48Slots, ADoubleClickOnAResultCorrectsTheRowOfItsOwnDraw) {
    writeSeeded([](Top48Bench& b) {
        for (const char* key : {"H/ob", "D/un"}) {
            for (const char* s : {"R1", "S1", "F1"}) {
                const auto m = b.match(s, key);
                b.prompts.tables.push_back(b.engine->freeTables().front());
                b.engine->call(m, knockout::engine::CallMode::Hand);
                b.win(s, Winner::A, "5,6,7", key);
            }
        }
    });
    open();
    // The four result labels E2: the R, S and F draws' and the window's own (places 3/4).
    const std::pair<const char*, int> cases[] = {{"R2", 1}, {"S2", 9}, {"F2", 25}};
    for (const auto& [winner, row] : cases) {
        prompts.corrections = {QStringLiteral("1,2,3")};
        QTest::mouseDClick(w->drawArea()->resultLabel(QLatin1String(winner)), Qt::LeftButton);
        EXPECT_EQ(table(QStringLiteral("Top48")).trimmed(row - 1, "Ergebnis"),
                  QStringLiteral("1,2,3"))
            << winner;
        EXPECT_EQ(w->drawArea()->resultLabel(QLatin1String(winner))->text(),
                  QStringLiteral("1,2,3"));
    }
    EXPECT_EQ(w->drawArea()->resultLabel(QStringLiteral("R2"))->parentWidget()->objectName(),
              QStringLiteral("Cont_R"));
    EXPECT_EQ(w->drawArea()->resultLabel(QStringLiteral("P2"))->parentWidget(), w->drawArea());
    showWomenLower();
    prompts.corrections = {QStringLiteral("7,8,9")};
    QTest::mouseDClick(w->drawArea()->resultLabel(QStringLiteral("S2")), Qt::LeftButton);
    EXPECT_EQ(table(QStringLiteral("Top48")).trimmed(240 + 9 - 1, "Ergebnis"),
              QStringLiteral("7,8,9"));
    EXPECT_EQ(table(QStringLiteral("Top48")).trimmed(9 - 1, "Ergebnis"), QStringLiteral("1,2,3"));
}

TEST_F(Top48Slots, DropsMoveAndSwapFirstRoundPlayersAndTakeAByeBack) {
    writeSeeded();
    open();
    // Swapping asks first; the numbers stay with the slots.
    prompts.answers = {true};
    drop("R13", "R1");
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text,
              QStringLiteral("Spieler:  Spieler 7  +  Spieler 1\n\n    tauschen die Plätze ??"));
    EXPECT_EQ(label("R1")->text(), QStringLiteral("Spieler 7"));
    EXPECT_EQ(label("R13")->text(), QStringLiteral("Spieler 1"));
    // A first-round slot dropped on a placement slot, or a player on a called slot: nothing.
    drop("R5", "P25");
    EXPECT_TRUE(label("P25")->text().isEmpty());
    prompts.tables = {3};
    menu("F1", QStringLiteral("Spiel Aufruf Hand !"));
    drop("R5", "F3");
    EXPECT_EQ(label("R5")->text(), QStringLiteral("Spieler 3"));
    EXPECT_EQ(prompts.questions.size(), 1u);

    // A bye of R1's player over an empty R3 goes back when he is dropped on a slot he came
    // from, not on another.
    prompts.answers = {true};
    menu("R3", QStringLiteral("Teilnehmer entfernen"));
    menu("R1", QStringLiteral("Freilos"));
    EXPECT_EQ(label("R2")->text(), QStringLiteral("Spieler 7"));
    EXPECT_EQ(label("R1")->color(), knockout::kPlayed);
    drop("R2", "R5");
    EXPECT_EQ(label("R2")->text(), QStringLiteral("Spieler 7"));
    drop("R2", "R3");
    EXPECT_TRUE(label("R2")->text().isEmpty());
    EXPECT_EQ(label("R1")->color(), knockout::kReady);
    EXPECT_EQ(label("R3")->color(), knockout::kReady);
}

TEST_F(Top48Slots, TheTableWindowHandsItsMatchToThePartItIsIn) {
    writeSeeded([](Top48Bench& b) { b.callHand("F29", 17, "D/un"); });
    open();
    knockout::Tisch48_Belegung* tw =
        knockout::Tisch48_Belegung::open(work(), QStringLiteral("Top48"));
    ASSERT_NE(tw, nullptr);
    platform::screens().add(w.get());
    EXPECT_EQ(w->ko_80_teil(), 0);
    prompts.scores = {knockout::engine::ScoreResult{QStringLiteral("5,6,7"), Winner::A}};
    table_windows::choose(table_windows::rightClick(tw, 16), QStringLiteral("Gewinner eintragen"));
    EXPECT_EQ(w->ko_80_teil(), 240);
    EXPECT_EQ(label("F30")->text(), QStringLiteral("Spieler 279"));
    EXPECT_EQ(table_windows::boxText(tw, 16, "Spieler1"), QString());
}

}  // namespace

// A name from the draw is drawn as it stands, markup characters and all: in its slot label, in
// the label's tool tip and in the call display of the table window.
TEST_F(Top48Slots, NamesAreDrawnAsTheyStandNeverReadAsMarkup) {
    const QString name = plain_text::markupName();
    Top48Bench b;
    for (const auto& st : b.layout.starts) {
        if (st.slot != knockout::engine::testing::slot("R1")) {
            b.seed(st.slot);
            continue;
        }
        knockout::engine::PlayerData d;
        d.name = name;
        d.internalNr = QStringLiteral("ID1");
        d.club = QStringLiteral("TTC & Co");
        b.engine->placeStart(b.part(), st.slot, d);
    }
    b.callHand("R3", 5);
    save(b);
    open();

    SlotLabel* slotLabel = label("R1");
    EXPECT_EQ(slotLabel->text(), name);
    EXPECT_EQ(plain_text::markupFault(slotLabel), QString());

    QToolTip::showText(slotLabel->mapToGlobal(slotLabel->rect().center()), slotLabel->toolTip(),
                       slotLabel);
    QLabel* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("QTipLabel")) tip = qobject_cast<QLabel*>(top);
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), name);
    EXPECT_EQ(plain_text::markupFault(tip), QString());
    QToolTip::hideText();

    knockout::Tisch48_Belegung* tw =
        knockout::Tisch48_Belegung::open(work(), QStringLiteral("Top48"));
    ASSERT_NE(tw, nullptr);
    tw->show();
    QApplication::processEvents();
    auto* called = namedChild<QLabel>(table_windows::frameOf(tw, 4), "Spieler1");
    EXPECT_EQ(called->text(), name);
    EXPECT_EQ(plain_text::markupFault(called), QString());
}
