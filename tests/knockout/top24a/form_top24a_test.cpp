// The Top24 variant A window driven through its controls: opening, seeding both sexes from four
// groups, playing the men's draws to the end, byes, clearing and the places list.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <set>

#include "graphic/graphic.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/group_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/top24a/top24a_tables.h"
#include "platform/recording_report_output.h"
#include "support/menu_pick.h"
#include "top24a_window_fixture.h"

using namespace top24a_window;

namespace {

// The start slots of letters A-D for places 1-6, in the order of the seeding table.
const char* const kStarts[4][6] = {
    {"R1", "R13", "S1", "S19", "F1", "F29"},
    {"R15", "R5", "S15", "S3", "F15", "F3"},
    {"R7", "R11", "S17", "S29", "F17", "F13"},
    {"R9", "R3", "S31", "S13", "F31", "F19"},
};

class Top24aWindow : public Top24aWindowTest {
  protected:
    void chooseGroup(int k, const QString& code) { choose(k, code); }
    // Groups <prefix>A .. <prefix>D as A-D of the sex on show.
    void seedFour(const QString& prefix) {
        for (int k = 1; k <= 4; ++k) choose(k, prefix + QChar(u'A' + (k - 1)));
    }
};

TEST_F(Top24aWindow, OpeningWithoutADrawBuildsNothingAndFreesEveryTable) {
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Spezielles TOP 24 KO-System (Ausf.1)"));
    EXPECT_EQ(w->objectName().toUpper(), QStringLiteral("FORM_TOP24A"));
    EXPECT_FALSE(work().tableExists(QStringLiteral("Top24a_KO")));
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("Cont_R"))->isVisibleTo(w.get()));
    const store::Table tables = table(QStringLiteral("Top24aTisch"));
    ASSERT_EQ(tables.recordCount(), 24);
    for (int r = 0; r < 24; ++r) {
        EXPECT_EQ(tables.text(r, "Tisch"), QString::number(r + 1).rightJustified(2));
        EXPECT_TRUE(tables.trimmed(r, "Spieler1").isEmpty());
    }
    // The scanner switch stays off without a draw file, and says so.
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_BarCode"), Qt::LeftButton);
    EXPECT_FALSE(w->BarCode24_aktiv());
    ASSERT_GT(messages->count(), 0);
    EXPECT_EQ(messages->last().text, QStringLiteral("noch keine Top24  Datei vorhanden !"));
}

// The fixed captions of the draw area: beside each entry slot of S and F the pairing whose loser
// it receives, over each final the two places it decides, over R, S and F their headings; and
// the picture among them.
TEST_F(Top24aWindow, TheFixedCaptionsNamePairingsPlacesAndDraws) {
    open();
    knockout::DrawArea* area = w->drawArea();
    const auto caption = [&](const char* name) -> QLabel* {
        QLabel* l = area->caption(QLatin1String(name));
        EXPECT_NE(l, nullptr) << name;
        return l;
    };
    struct Pairing {
        const char* name;
        const char* text;
        const char* entry;
    };
    const Pairing pairings[] = {
        {"N__1", "B2-C1", "S6"},  {"N__2", "D1-C2", "S10"}, {"N__3", "A1-D2", "S22"},
        {"N__4", "A2-B1", "S26"}, {"N__5", "C4-D3", "F6"},  {"N__6", "C3-A4", "F10"},
        {"N__7", "D4-B3", "F22"}, {"N__8", "A3-B4", "F26"},
    };
    for (const Pairing& p : pairings) {
        SCOPED_TRACE(p.name);
        QLabel* l = caption(p.name);
        if (!l) continue;
        EXPECT_EQ(l->text(), QLatin1String(p.text));
        EXPECT_TRUE(l->isVisible());
        // On the row of its entry slot, at its left.
        const QRect entry = label(p.entry)->geometry();
        EXPECT_EQ(l->geometry().center().y(), entry.center().y());
        EXPECT_LT(l->geometry().right(), entry.left());
    }
    struct Place {
        const char* name;
        const char* text;
        const char* final;
    };
    const Place places[] = {
        {"N_1", "Platz   1 + 2", "R8"},       {"N_2", "Platz   3 + 4", "P2"},
        {"N_3", "Platz   5 + 6", "S16"},      {"N_4", "Platz   7 + 8", "P6"},
        {"N_7", "Platz   9 + 10 ", "P28"},    {"N_8", "Platz   11 + 12", "P14"},
        {"Label24", "Platz  13 + 14", "F16"}, {"Label1", "Platz  15 + 16", "P10"},
        {"N_9", "Platz  17 + 18", "P36"},     {"N_10", "Platz   19 + 20", "P18"},
        {"N_11", "Platz   21 + 22", "P44"},   {"N_12", "Platz   23 + 24", "P22"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        QLabel* l = caption(p.name);
        if (!l) continue;
        EXPECT_EQ(l->text(), QLatin1String(p.text));
        // Above its draw.
        const QRect fin = label(p.final)->geometry();
        EXPECT_LT(l->geometry().bottom(), fin.top());
    }
    for (const char* unnamed : {"N_5", "N_6"})
        EXPECT_EQ(area->caption(QLatin1String(unnamed)), nullptr);
    const std::pair<const char*, const char*> headings[] = {
        {"N___1", "A -Teil  1-24"}, {"N___2", "B -Teil  1-24"}, {"N___3", "C -Teil  1-24"}};
    for (const auto& [name, text] : headings) {
        if (QLabel* l = caption(name)) {
            EXPECT_EQ(l->text(), QLatin1String(text)) << name;
        }
    }
    // The picture is drawn on the area, pixel for pixel.
    const QImage duo = graphicPixmap("duo.gif").toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(duo.isNull());
    auto* picture = namedChild<QLabel>(area, "Image_duo");
    ASSERT_TRUE(picture->isVisible());
    const QImage drawn =
        area->grab(picture->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn.copy(0, 0, duo.width(), duo.height()), duo);
}

TEST_F(Top24aWindow, BothSexesAreSeededFromFourGroupsIntoTheirOwnBlocks) {
    makeGroups({6, 6, 6, 6});
    makeGroups({6, 6, 5, 4}, QStringLiteral("M"));
    open();
    seedFour(QStringLiteral("J"));
    for (int k = 0; k < 4; ++k)
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(text(kStarts[k][p]), QString(QChar(u'A' + k)) + QString::number(p + 1))
                << kStarts[k][p];
    QTest::mouseClick(namedChild<QWidget>(w.get(), "Shape_fem"), Qt::LeftButton);
    EXPECT_EQ(w->ko_80_teil(), 64);
    // The sex switch empties the lists; the women are seeded from their own groups.
    EXPECT_EQ(w->groupPanel()->value(1), QString());
    seedFour(QStringLiteral("M"));
    const store::Table b = table(QStringLiteral("Top24a_KO"));
    ASSERT_EQ(b.recordCount(), 128);
    // Place 1 of A in record 65 with number 65; the group of five leaves F13 empty, the group
    // of four F31 and F19.
    EXPECT_EQ(b.trimmed(64, "Spi"), QStringLiteral("MA1"));
    EXPECT_EQ(b.intOr0(64, "Lfd_nr"), 65);
    EXPECT_EQ(b.trimmed(0, "Spi"), QStringLiteral("A1"));
    for (const char* empty : {"F13", "F31", "F19"}) EXPECT_EQ(text(empty), QString()) << empty;
    EXPECT_EQ(text("S13"), QStringLiteral("MD4"));
    // Every seeded player once in the player list, under his slot's record.
    const store::Table list = table(QStringLiteral("Top24aSpieler"));
    std::set<int> numbers;
    int rows = 0;
    for (int r = 0; r < list.recordCount(); ++r) {
        const int n = int(list.intOr0(r, "LfdNr"));
        if (n <= 0) continue;
        ++rows;
        numbers.insert(n);
        const int rec = n - 1;
        EXPECT_EQ(list.trimmed(r, "Name_a"), b.trimmed(rec, "Spi")) << n;
    }
    EXPECT_EQ(rows, 24 + 21);
    EXPECT_EQ(numbers.size(), std::size_t(45));
    // The choices are stored per sex and letter.
    const store::Table choices = table(QStringLiteral("Spezial_tt"));
    int women = 0, men = 0;
    for (int r = 0; r < choices.recordCount(); ++r) {
        if (choices.trimmed(r, "turnierart") != u"TOP24a-KO") continue;
        (choices.isTrue(r, "fem") ? women : men)++;
    }
    EXPECT_EQ(men, 4);
    EXPECT_EQ(women, 4);
    EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(Top24aWindow, AShorterGroupAsksBeforeEveryChangeAndLeavesNoStrayNumber) {
    makeGroups({6, 6, 6, 6});
    makePrelim(work(), display.path(), QStringLiteral("K4"), 4, QStringLiteral("K"));
    open();
    chooseGroup(4, QStringLiteral("JD"));
    // Yes to the four replacements, yes to the first empty place, no to the second.
    prompts.answers = {true, true, true, true, true, false};
    chooseGroup(4, QStringLiteral("K4"));
    ASSERT_EQ(prompts.questions.size(), 6u);
    EXPECT_EQ(prompts.questions[0].text,
              QStringLiteral("   belegt mit:     D1 VD            \n\nAUSTAUSCHEN:  K1 VK  ?? "));
    EXPECT_EQ(prompts.questions[4].text,
              QStringLiteral("   belegt mit:     D5 VD            \n\nfehlender Teiln. deshalb "
                             "'LEERFELD'  erzeugen  ?? "));
    EXPECT_FALSE(prompts.questions[0].noByDefault);
    EXPECT_EQ(text("R9"), QStringLiteral("K1"));
    EXPECT_EQ(text("S13"), QStringLiteral("K4"));
    EXPECT_EQ(text("F31"), QString());
    EXPECT_EQ(text("F19"), QStringLiteral("D6"));
    // The emptied slot's number leaves the player list, so a player moved there later is the
    // only one under it.
    const store::Table list = table(QStringLiteral("Top24aSpieler"));
    for (int r = 0; r < list.recordCount(); ++r)
        EXPECT_NE(list.trimmed(r, "Name_a"), QStringLiteral("D5"));
}

TEST_F(Top24aWindow, TheMensDrawsPlayedToTheEndGiveEachPlaceItsPlayer) {
    makeGroups({6, 6, 6, 6});
    open();
    seedFour(QStringLiteral("J"));
    // R1 against R3, then its winner on: a change of winner cancels the match it played on.
    play("R1");
    play("R5");
    play("R2");
    EXPECT_EQ(text("R4"), QStringLiteral("A1"));
    EXPECT_EQ(text("S22"), QStringLiteral("D2"));
    prompts.answers = {true, true};
    prompts.scores.push_back(ScoreResult{QStringLiteral("-3,-3,-3"), Winner::B});
    menu("R1", QStringLiteral("Korrektur Gewinner"));
    EXPECT_EQ(text("R2"), QStringLiteral("D2"));
    EXPECT_EQ(text("R4"), QString());
    EXPECT_EQ(text("S22"), QStringLiteral("A1"));
    EXPECT_EQ(label("R6")->color(), knockout::kReady);
    EXPECT_GT(playReady(), 0);
    EXPECT_EQ(label("R8")->color(), knockout::kFinal);
    EXPECT_FALSE(text("R8").isEmpty());
    // Every table is free again.
    const store::Table tables = table(QStringLiteral("Top24aTisch"));
    for (int r = 0; r < tables.recordCount(); ++r)
        EXPECT_TRUE(tables.trimmed(r, "Spieler1").isEmpty()) << r + 1;
    // The places list as the operator makes it: the button, then the printer from its menu.
    platform::ScopedReportOutput output;
    {
        MenuPick pick(QStringLiteral("Ausdruck auf Drucker"));
        QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Plaetze"), Qt::LeftButton);
    }
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, QStringLiteral("Top24a_KO_Plaetze"));
    const store::Table places = table(QStringLiteral("Top24aPlaetze"));
    ASSERT_EQ(places.recordCount(), 24);
    // The upper slot of every match won, but for D2 over A1: followed along the draws' loser
    // routes, R gives places 1-4, S (with the R quarterfinal losers) 5-8, its losers' draws 9-12,
    // F (with the S first-round losers) 13-16 and its losers' draws 17-24.
    const QStringList expected{
        "D2", "D1", "B2", "A2", "A3", "C3", "C2", "B1",  // R, its semifinal losers, S, P5-P7
        "C1", "D4", "A1", "C4",                          // P25-P31, P13-P15
        "A5", "C5", "A4", "B4",                          // F, P9-P11
        "D3", "B3", "C6", "A6",                          // P33-P39, P17-P19
        "B6", "B5", "D6", "D5",                          // P41-P47, P21-P23
    };
    QStringList listed;
    for (int r = 0; r < 24; ++r) {
        EXPECT_EQ(places.intOr0(r, "Platz"), r + 1);
        listed << places.trimmed(r, "Name_a");
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(places.trimmed(0, "Name_a"), text("R8"));
}

TEST_F(Top24aWindow, AChangeOfWinnerFreesTheTableOfTheMatchItCancels) {
    makeGroups({6, 6, 6, 6});
    open();
    seedFour(QStringLiteral("J"));
    play("R1");
    play("R5");
    prompts.tables.push_back(4);
    menu("R2", QStringLiteral("Spiel Aufruf Hand !"));
    EXPECT_TRUE(text("R4").startsWith(QStringLiteral("<Tisch:")));
    prompts.answers = {true, true};
    prompts.scores.push_back(ScoreResult{QStringLiteral("-3,-3,-3"), Winner::B});
    menu("R1", QStringLiteral("Korrektur Gewinner"));
    EXPECT_EQ(text("R2"), QStringLiteral("D2"));
    EXPECT_EQ(text("R4"), QString());
    EXPECT_EQ(label("R6")->color(), knockout::kReady);
    EXPECT_TRUE(table(QStringLiteral("Top24aTisch")).trimmed(3, "Spieler1").isEmpty());
}

TEST_F(Top24aWindow, AResultIsCorrectedOnlyWhereTheMatchHasAWinner) {
    makeGroups({6, 6, 6, 6});
    open();
    seedFour(QStringLiteral("J"));
    play("R1");
    struct Case {
        const char* winnerSlot;
        int record;  // the match row
        const char* after;
    };
    const Case cases[] = {{"R2", 1, "3,4,5"}, {"R6", 3, ""}};
    for (const Case& c : cases) {
        prompts.corrections = {QStringLiteral("3,4,5")};
        auto* result = w->drawArea()->resultLabel(QString::fromLatin1(c.winnerSlot));
        ASSERT_NE(result, nullptr) << c.winnerSlot;
        QTest::mouseDClick(result, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(table(QStringLiteral("Top24a_KO")).trimmed(c.record - 1, "Ergebnis"),
                  QString::fromLatin1(c.after))
            << c.winnerSlot;
    }
    EXPECT_EQ(messages->last().text, QStringLiteral("Dieses Spiel hat noch keinen Gewinner !"));
}

TEST_F(Top24aWindow, AByeAdvancesTheOnlyPlayerAndADropTakesItBack) {
    makeGroups({6, 6, 5, 6});
    open();
    seedFour(QStringLiteral("J"));
    // C has no sixth: F13 is empty, F15 holds B5.
    menu("F15", QStringLiteral("Freilos"));
    EXPECT_EQ(text("F14"), QStringLiteral("B5"));
    EXPECT_EQ(label("F15")->color(), knockout::kPlayed);
    // A pair with two players takes no bye.
    menu("F1", QStringLiteral("Freilos"));
    EXPECT_EQ(text("F2"), QString());
    // Dropped back onto its pair the advanced player is ready again.
    std::unique_ptr<QMimeData> data(SlotLabel::dragData(QStringLiteral("F14")));
    SlotLabel* to = label("F15");
    QDragEnterEvent enter(to->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(to, &enter);
    QDropEvent drop(to->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(to, &drop);
    QApplication::processEvents();
    EXPECT_EQ(text("F14"), QString());
    EXPECT_EQ(label("F15")->color(), knockout::kReady);
}

TEST_F(Top24aWindow, ClearingOneSexLeavesTheOtherAndEverySlotReady) {
    makeGroups({6, 6, 6, 5});
    open();
    seedFour(QStringLiteral("J"));
    // A bye on a pair with one empty slot marks both slots played.
    menu("F17", QStringLiteral("Freilos"));
    play("R1");
    QTest::mouseClick(namedChild<QWidget>(w.get(), "Shape_fem"), Qt::LeftButton);
    seedFour(QStringLiteral("J"));
    QTest::mouseClick(namedChild<QWidget>(w.get(), "Shape_man"), Qt::LeftButton);
    prompts.tables.push_back(7);
    menu("R5", QStringLiteral("Spiel Aufruf Hand !"));
    w->clearDraws(Form_Top24a::ClearChoice::Men);
    const store::Table b = table(QStringLiteral("Top24a_KO"));
    for (int r = 0; r < 64; ++r) {
        EXPECT_TRUE(b.trimmed(r, "Spi").isEmpty()) << r + 1;
        if (b.intOr0(r, "Lfd_nr") == -99) continue;
        EXPECT_EQ(b.trimmed(r, "Farb1"), QStringLiteral("g+")) << r + 1;
        EXPECT_EQ(b.intOr0(r, "Lfd_nr"), 0) << r + 1;
    }
    EXPECT_EQ(b.trimmed(64, "Spi"), QStringLiteral("A1"));
    EXPECT_EQ(b.trimmed(3, "Farb2"), QStringLiteral("ge"));
    // The match that was at table 7 is gone from it.
    EXPECT_TRUE(table(QStringLiteral("Top24aTisch")).trimmed(6, "Spieler1").isEmpty());
    w->clearDraws(Form_Top24a::ClearChoice::Both);
    EXPECT_FALSE(work().tableExists(QStringLiteral("Top24a_KO")));
    EXPECT_FALSE(work().tableExists(QStringLiteral("Top24aSpieler")));
    EXPECT_EQ(text("R1"), QString());
}

TEST_F(Top24aWindow, ADrawTableWithAnotherRowCountIsReplacedOnlyAfterYesAndKeptAside) {
    makeGroups({6, 6, 6, 6});
    store::Table short24(work().tablePath(QStringLiteral("Top24a_KO")),
                         knockout::engine::bracketRecord(knockout::engine::FieldSet::Top24));
    for (int r = 0; r < 127; ++r) short24.appendBlank();
    short24.save();
    open();
    prompts.answers = {false};
    chooseGroup(1, QStringLiteral("JA"));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_TRUE(prompts.questions[0].text.startsWith(
        QStringLiteral("Die Tabelle „Top24a_KO“ hat 127 statt 128 Zeilen.")));
    EXPECT_EQ(table(QStringLiteral("Top24a_KO")).recordCount(), 127);
    prompts.answers = {true};
    chooseGroup(1, QStringLiteral("JA"));
    EXPECT_EQ(table(QStringLiteral("Top24a_KO")).recordCount(), 128);
    EXPECT_EQ(table(QStringLiteral("Top24a_KO_alt")).recordCount(), 127);
    EXPECT_EQ(text("R1"), QStringLiteral("A1"));
}

// A kill between the seeding's two saves, as the program wrote them before: the new draw on
// disk beside the player list as it was. The next opening enters the players again and says so.
TEST_F(Top24aWindow, PlayersMissingFromTheListAreEnteredAgainAtOpening) {
    makeGroups({6});
    open();
    const QString list = t.tmp.file(QStringLiteral("Top24aSpieler.dbf"));
    const QByteArray old = readFile(list);
    press("Cmd_Gruppen");
    chooseGroup(1, QStringLiteral("JA"));
    knockout_window::reopenAfterKill(w, messages, list, old, [this] { open(); });
    ASSERT_EQ(messages->count(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(messages->last().text,
              knockout_window::reenteredNotice("Top24aSpieler",
                                               "Nr. 1   A1\nNr. 7   A2\nNr. 9   A3\n"
                                               "Nr. 18   A4\nNr. 25   A5\nNr. 39   A6\n"));
    const store::Table players = table(QStringLiteral("Top24aSpieler"));
    const store::Table b = table(QStringLiteral("Top24a_KO"));
    for (const char* slot : kStarts[0]) {
        const int n = knockout::engine::top24aSystem()
                          .locate(*knockout::engine::SlotName::parse(slot))
                          ->row();
        const int row = knockout::engine::TopPlayerList::rowOf(players, n);
        ASSERT_GE(row, 0) << slot;
        EXPECT_EQ(players.trimmed(row, "Name_a"), b.trimmed(n - 1, "Spi")) << slot;
        EXPECT_EQ(players.trimmed(row, "Player_a"), u'P' + b.trimmed(n - 1, "Spi")) << slot;
    }
}

}  // namespace
