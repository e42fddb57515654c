/*
 * Checks how participants entered by hand receive the identity of a downloaded entry, first
 * through the name check and the table functions, then through the screen that calls for a pair
 * and an exchange. Tests on the fixture write small tables into a temporary folder, run the
 * exchange and load the tables again, so what counts is the stored result. Questions go to a
 * recorder instead of a real box, and their answers have to be scripted before the click that
 * raises them.
 */
#include "federation/hand_matching.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "federation/austausch_hand_input.h"
#include "platform/recording_messages.h"
#include "support/temp_folder.h"
#include "update_tables.h"

using update_tables::Row;

namespace {

// Builds the fields of one side of a game, with the suffix "a" or "b" added to each field name.
// The player id starts as "OLD", so a replaced id can be told from an untouched one.
Row gameSide(const char* s, const QString& name, const QString& club, const QString& internalNr,
             const QString& ageGroup) {
    const auto f = [s](const char* base) { return QString::fromLatin1(base) + QLatin1String(s); };
    return {{f("name_"), name},
            {f("verein_"), club},
            {f("internr_"), internalNr},
            {f("ak_group_"), ageGroup},
            {f("player_"), "OLD"}};
}

// Takes the first row by value and appends the second, which leaves the caller's rows unchanged.
// The suffixes keep the field names of the two sides apart.
Row joined(Row a, const Row& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The test framework builds a new fixture object for each test, so neither tables nor recorded
// messages carry over from one test to the next.
class HandMatching : public ::testing::Test {
  protected:
    store::WorkFolder work() const { return tmp.folder(); }
    TempFolder tmp;
    platform::ScopedMessages msgs;
};

// The values are positional: name, club, player id, age group, internal number. All are strings,
// so a swapped pair would still compile and only show up as wrong table contents.
const federation::NewIdentity kNow{QStringLiteral("Neu Nora"), QStringLiteral("TTC Neu"),
                                   QStringLiteral("P9"), QStringLiteral("Herren"),
                                   QStringLiteral("NU9")};

}  // namespace

// An own name with a hyphen in fourth place is compared from the fifth character on, with its
// comma equal to a blank: "012-Neu,Nora" fits "Neu Nora" and keeps its own form. The prefix does
// not excuse a real difference, so "Neu Norbert" still leads to a question.
TEST(HandMatchingNames, QuestionOnlyForRealDifferences) {
    using federation::NameCheck;
    const std::tuple<const char*, const char*, NameCheck> cases[] = {
        {"Neu Nora", "Neu Nora", NameCheck::Same},
        {"012-Neu,Nora", "Neu Nora", NameCheck::KeepOwnName},
        {"012-Neu,Nora", "Neu Norbert", NameCheck::Ask},
        {"12-Neu,Nora", "Neu Nora", NameCheck::Ask},  // no hyphen in fourth place
        {"Neu, Nora", "Neu Nora", NameCheck::Ask},    // no knock-out program participant
        {"Alt Nora", "Neu Nora", NameCheck::Ask},
    };
    for (const auto& [own, entry, expected] : cases)
        EXPECT_EQ(federation::checkNames(QString::fromUtf8(own), QString::fromUtf8(entry)),
                  expected)
            << own;
}

TEST_F(HandMatching, GroupTableSearches) {
    struct Case {
        const char* what;
        Row side;  // side A of the only game; side B is a known opponent of that age group
        QString opponentAgeGroup;
        QString previousName, previousClub;
        QString nameAfter, clubAfter, akAfter;
        int ok;
    };
    const QString jungen = QStringLiteral("Jungen 18");
    // A hit by internal number leaves name and club alone and corrects the age group. A hit by
    // previous name brings in the new name, unless the own name has the knock-out form, and an
    // empty club is filled while "TTC Alt" stays. The last column is 3 when both sides end in the
    // same age group; in the first case side a moves to Herren while the opponent stays in Jungen
    // 18, which gives 0.
    const Case cases[] = {
        {"internal number: age group changes, opponent now differs",
         gameSide("a", "Alt Nora", "TTC Alt", "NU9", jungen), jungen, "Alt Nora", "TTC Alt",
         "Alt Nora", "TTC Alt", "Herren", 0},
        {"same name, club and age group", gameSide("a", "Neu Nora", "TTC Neu", "", "Herren"),
         "Herren", "", "", "Neu Nora", "TTC Neu", "Herren", 3},
        {"previous name, new club", gameSide("a", "Nora Neu", "TTC Neu", "", "Herren"), "Herren",
         "Nora Neu", "TTC Neu", "Neu Nora", "TTC Neu", "Herren", 3},
        {"typed in without club", gameSide("a", "Nora Neu", "", "", "Herren"), "Herren", "Nora Neu",
         "", "Neu Nora", "TTC Neu", "Herren", 3},
        {"previous name and club, other age group",
         gameSide("a", "Nora Neu", "TTC Alt", "", jungen), "Herren", "Nora Neu", "TTC Alt",
         "Neu Nora", "TTC Alt", "Herren", 3},
        {"knock-out program name is kept", gameSide("a", "012-Nora", "TTC Alt", "", "Herren"),
         "Herren", "012-Nora", "TTC Alt", "012-Nora", "TTC Alt", "Herren", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row row = joined(c.side, gameSide("b", "Gegner", "TTC", "NU1", c.opponentAgeGroup));
        row.push_back({"gruppe", "H1"});
        // The game starts with 1, a value no case expects, so both 0 and 3 prove that the field
        // was worked out again.
        row.push_back({"ok", "1"});
        // H1 is written anew for each case, otherwise the exchange of the previous case would
        // still be in row 0.
        update_tables::write(work(), QStringLiteral("H1"), tables::gameTable(), {row});
        EXPECT_EQ(federation::gruppe_sp_tausch(work(), QStringLiteral("H1"), kNow, c.previousName,
                                               c.previousClub),
                  1);
        const store::Table g = update_tables::load(work(), "H1");
        EXPECT_EQ(g.trimmed(0, "name_a"), c.nameAfter);
        EXPECT_EQ(g.trimmed(0, "verein_a"), c.clubAfter);
        EXPECT_EQ(g.trimmed(0, "ak_group_a"), c.akAfter);
        EXPECT_EQ(g.trimmed(0, "player_a"), QStringLiteral("P9"));
        EXPECT_EQ(g.trimmed(0, "internr_a"), QStringLiteral("NU9"));
        // The opponent must keep his id, even in the games where he shares the age group of the
        // exchanged player.
        EXPECT_EQ(g.trimmed(0, "player_b"), QStringLiteral("OLD"));
        EXPECT_EQ(g.intOr0(0, "ok"), c.ok);
    }
}

TEST_F(HandMatching, KnockOutTablesChangeOneRowByNameButEveryRowByNumber) {
    update_tables::write(work(), QStringLiteral("Top24Spieler"), update_tables::seededPlayers(),
                         {{{"Gruppe", "H1"},
                           {"Name_a", "Nora Neu"},
                           {"Verein_a", "TTC Neu"},
                           {"Ak_Group_a", "Herren"}},
                          {{"Gruppe", "H1"},
                           {"Name_a", "Nora Neu"},
                           {"Verein_a", "TTC Neu"},
                           {"Ak_Group_a", "Herren"}},
                          {{"Gruppe", "H2"},
                           {"Name_a", "Nora Neu"},
                           {"Verein_a", "TTC Neu"},
                           {"Ak_Group_a", "Herren"}}});
    // Rows 0 and 1 fit equally well, but the search by name stops after its first hit. The count
    // is therefore 1 and the twin in row 1 stays without an id.
    EXPECT_EQ(
        federation::top24_48_sp_tausch(work(), QStringLiteral("Top24Spieler"), QStringLiteral("H1"),
                                       kNow, QStringLiteral("Nora Neu"), QStringLiteral("TTC Neu")),
        1);
    store::Table t = update_tables::load(work(), "Top24Spieler");
    EXPECT_EQ(t.trimmed(0, "Player_a"), QStringLiteral("P9"));
    EXPECT_TRUE(t.trimmed(1, "Player_a").isEmpty());
    EXPECT_TRUE(t.trimmed(2, "Player_a").isEmpty());  // another group
    // With the internal number in all three rows the next call no longer depends on the previous
    // name, which is passed empty. It changes both H1 rows and passes over H2, hence 2. The table
    // has to be saved first because the function reads it from the folder.
    for (int r = 0; r < 3; ++r) t.setText(r, "InterNr_a", QStringLiteral("NU9"));
    t.save();
    EXPECT_EQ(federation::top24_48_sp_tausch(work(), QStringLiteral("Top24Spieler"),
                                             QStringLiteral("H1"), kNow, {}, {}),
              2);

    // Row 0 comes first and has the same name and club, so a search by these alone would end
    // there. Its discipline Damen and missing age group rule it out, and the identity goes to row
    // 1.
    update_tables::write(work(), QStringLiteral("TLN_Haupt"), update_tables::mainConsolation(),
                         {{{"name", "Nora Neu"}, {"verein", "TTC Neu"}, {"Disziplin", "Damen"}},
                          {{"name", "Nora Neu"},
                           {"verein", "TTC Neu"},
                           {"age_group", "Herren"},
                           {"Disziplin", "Herren Einzel"}}});
    EXPECT_EQ(federation::hpt_tro_sp_tausch(work(), QStringLiteral("TLN_Haupt"), kNow,
                                            QStringLiteral("Nora Neu"), {}),
              1);
    const store::Table h = update_tables::load(work(), "TLN_Haupt");
    EXPECT_TRUE(h.trimmed(0, "player").isEmpty());
    EXPECT_EQ(h.trimmed(1, "player"), QStringLiteral("P9"));
    EXPECT_EQ(h.trimmed(1, "internalnr"), QStringLiteral("NU9"));
}

TEST_F(HandMatching, ScreenPairsAndAsksOnLeaving) {
    // The mark "P" in field j means already paired, so Paar Paul is not offered and the left list
    // shows two of the three rows.
    update_tables::write(work(), QStringLiteral("tt_alle"), tables::ttAlle(),
                         {{{"name", "Nora Neu"}, {"verein", "TTC"}, {"gruppe", "H1"}},
                          {{"name", "Paar Paul"}, {"j", "P"}},
                          {{"name", "012-Neu,Nils"}, {"verein", "TTC"}}});
    // On the download side the same mark is kept in the field utf8. Schon Paul carries it, which
    // leaves three of four entries on the right.
    update_tables::spielerTtr(work(),
                              {{{"name", "Neu Nora"},
                                {"verein", "TTC Neu"},
                                {"player", "P9"},
                                {"internalnr", "NU9"},
                                {"age_group", "Herren"},
                                {"ak", "Herren"}},
                               {{"name", "Neu Nils"}, {"verein", "TTC Neu"}, {"player", "P8"}},
                               {{"name", "Übrig Uwe"}, {"player", "P7"}},
                               {{"name", "Schon Paul"}, {"utf8", "P"}}});
    // Nora Neu belongs to group H1, so the exchange on the screen has to reach her game in this
    // table as well as her participant row.
    update_tables::write(work(), QStringLiteral("H1"), tables::gameTable(),
                         {joined(gameSide("a", "Nora Neu", "TTC", "", "Herren"),
                                 gameSide("b", "Gegner", "TTC", "NU1", "Herren"))});

    federation::AustauschHandInput screen(work());
    // open() returns at once and leaves the screen usable from the test, whereas exec() would
    // block here until the screen is closed.
    screen.open();
    auto* left = screen.findChild<QListWidget*>(QStringLiteral("Lst_tt_Alle"));
    auto* right = screen.findChild<QListWidget*>(QStringLiteral("Lst_Spi_TTR"));
    auto* tausch = screen.findChild<QPushButton*>(QStringLiteral("Cmd_TTR_Tausch"));
    auto* daten = screen.findChild<QLineEdit*>(QStringLiteral("Daten_tt_Alle"));
    // The widgets are looked up by object name and a renamed one comes back as null. The assertion
    // ends the test before such a pointer is used.
    ASSERT_TRUE(left && right && tausch && daten);
    EXPECT_EQ(
        screen.windowTitle(),
        QStringLiteral("Austausch der Teilnehmer die nicht von Click-TT importiert wurden  !"));
    ASSERT_EQ(left->count(), 2);
    ASSERT_EQ(right->count(), 3);

    // Emits the list's click signal directly, which needs no mouse position and does not move the
    // current row. The start of the line is enough to find an entry, since club and other columns
    // follow the name. FAIL only leaves the lambda, so the test itself runs on.
    const auto click = [](QListWidget* list, const QString& start) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(start)) {
                emit list->itemClicked(list->item(i));
                return;
            }
        FAIL() << start.toStdString();
    };
    // Reads the style anew on each call because the colour follows the state: red with one side
    // chosen, green with both, and red again after a refused exchange although the boxes stay
    // filled.
    const auto frame = [&] {
        return screen.findChild<QFrame*>(QStringLiteral("Shape_uebertragen"))->styleSheet();
    };
    // Choosing one side only proposes the other side's entry of the same name.
    click(left, QStringLiteral("012-Neu,Nils"));
    EXPECT_TRUE(screen.findChild<QLineEdit*>(QStringLiteral("Daten_TTR"))->text().isEmpty());
    EXPECT_TRUE(frame().contains(QStringLiteral("rgb(255,0,0)")));
    click(left, QStringLiteral("Nora Neu"));
    // Columns are padded to a fixed width, and the missing values still take up their places. The
    // line has 53 characters, the same length that the width test expects of full fields.
    EXPECT_EQ(daten->text(), QStringLiteral("Nora Neu             TTC            "
                                            "           (    )"));

    // Different names: "No" keeps everything and both boxes stay filled.
    click(right, QStringLiteral("Neu Nora"));
    EXPECT_TRUE(frame().contains(QStringLiteral("rgb(0,255,0)")));
    // click() runs the exchange and its question before it returns, so the answer must already be
    // waiting.
    msgs->script(platform::Answer::No);
    tausch->click();
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:  NAME NICHT IDENTISCH !"));
    EXPECT_FALSE(daten->text().isEmpty());
    EXPECT_TRUE(frame().contains(QStringLiteral("rgb(255,0,0)")));
    EXPECT_EQ(update_tables::load(work(), "tt_alle").trimmed(0, "player"), QString());

    // No entry is chosen again here: the second click works with the pair that the refusal left in
    // the boxes.
    msgs->script(platform::Answer::Yes);
    tausch->click();
    EXPECT_TRUE(daten->text().isEmpty());
    const store::Table alle = update_tables::load(work(), "tt_alle");
    // Name and id come from the download while the group stays as it was. The new "P" in j is what
    // takes the row off the list of open participants.
    EXPECT_EQ(alle.trimmed(0, "name"), QStringLiteral("Neu Nora"));
    EXPECT_EQ(alle.trimmed(0, "player"), QStringLiteral("P9"));
    EXPECT_EQ(alle.trimmed(0, "gruppe"), QStringLiteral("H1"));
    EXPECT_EQ(alle.trimmed(0, "j"), QStringLiteral("P"));
    const store::Table g = update_tables::load(work(), "H1");
    EXPECT_EQ(g.trimmed(0, "name_a"), QStringLiteral("Neu Nora"));  // found by previous name
    EXPECT_EQ(g.trimmed(0, "player_a"), QStringLiteral("P9"));

    // Knock-out program participant, only the comma differs: no question, own name kept.
    const int before = msgs->count();
    click(left, QStringLiteral("012-Neu,Nils"));
    click(right, QStringLiteral("Neu Nils"));
    tausch->click();
    EXPECT_EQ(msgs->count(), before);
    EXPECT_EQ(update_tables::load(work(), "tt_alle").trimmed(2, "name"),
              QStringLiteral("012-Neu,Nils"));
    EXPECT_EQ(update_tables::load(work(), "tt_alle").trimmed(2, "player"), QStringLiteral("P8"));
    EXPECT_EQ(left->count(), 0);
    // Übrig Uwe is the one entry left on the right, and he is the reason for the question on
    // leaving.
    EXPECT_EQ(right->count(), 1);

    // Escape does not leave; BEENDEN asks about the entry left over.
    screen.reject();
    EXPECT_TRUE(screen.isVisible());
    msgs->script(platform::Answer::No);
    screen.findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"))->click();
    EXPECT_EQ(msgs->last().title, QStringLiteral("Teilnehmer ins RUV-Programm übernehmen ?"));
    EXPECT_EQ(
        msgs->last().text,
        QStringLiteral("Sollen die nicht zugeordneten importierten Click-TT Spieler\nals neue "
                       "Teilnehmer ins RUV-Programm übernommen werden ?"));
    EXPECT_FALSE(screen.isVisible());
    // Answering No closes the screen all the same, but the result is false, unlike a run in which
    // no downloaded entry is left over.
    EXPECT_FALSE(screen.var_alles_ok());
}

TEST_F(HandMatching, ModalRunWithNothingLeftNeedsNoQuestion) {
    update_tables::write(work(), QStringLiteral("tt_alle"), tables::ttAlle(),
                         {{{"name", "Hand Hans"}}});
    // The download is empty while Hand Hans stays unpaired on the left. Only leftover downloaded
    // entries lead to the question, so none is expected.
    update_tables::spielerTtr(work(), {});
    // The timer must be set before the modal call, which blocks until the screen closes. It fires
    // once that call runs its event loop, and finds the screen among the top-level widgets because
    // the test holds no pointer to it. Without it the test would hang.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<federation::AustauschHandInput*>(w))
                d->findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"))->click();
    });
    EXPECT_TRUE(federation::runHandMatching(work()));
    EXPECT_EQ(msgs->count(), 0);
}

TEST_F(HandMatching, ChoosingOneSideProposesTheLastNamesakeOnTheOther) {
    update_tables::write(work(), QStringLiteral("tt_alle"), tables::ttAlle(),
                         {{{"name", "Gleich Gustav"}, {"verein", "TTC Eins"}},
                          {{"name", "Anders Anna"}},
                          {{"name", "Gleich Gustav"}, {"verein", "TTC Zwei"}}});
    update_tables::spielerTtr(work(), {{{"name", "Gleich Gustav"}, {"player", "P1"}}});
    federation::AustauschHandInput screen(work());
    screen.open();
    auto* left = screen.findChild<QListWidget*>(QStringLiteral("Lst_tt_Alle"));
    auto* right = screen.findChild<QListWidget*>(QStringLiteral("Lst_Spi_TTR"));
    // The single entry on the right has two namesakes on the left, in rows 0 and 2. The proposal
    // ends on row 2 with "TTC Zwei", so the last match wins. It only marks the row: the left box
    // stays empty until that side is chosen itself.
    emit right->itemClicked(right->item(0));
    ASSERT_NE(left->currentItem(), nullptr);
    EXPECT_TRUE(left->currentItem()->text().contains(QStringLiteral("TTC Zwei")));
    EXPECT_TRUE(screen.findChild<QLineEdit*>(QStringLiteral("Daten_tt_Alle"))->text().isEmpty());

    // Moving through a list with the keys chooses like a click.
    screen.show();
    // A widget receives the keyboard focus only in the active window, so this has to come before
    // setFocus().
    QApplication::setActiveWindow(&screen);
    left->setFocus();
    // The proposal left the current row on the last entry, where the down key could not move any
    // further. From row 0 it goes to row 1.
    left->setCurrentRow(0);
    QTest::keyClick(left, Qt::Key_Down);
    EXPECT_FALSE(screen.findChild<QLineEdit*>(QStringLiteral("Daten_tt_Alle"))->text().isEmpty());
    screen.findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"))->click();
}

// With every field at its full width, both lists and both boxes show their whole lines on
// opening, without a horizontal scroll: the operator sees whom he pairs.
TEST_F(HandMatching, WholeLinesShowWithoutScrolling) {
    update_tables::write(work(), QStringLiteral("tt_alle"), tables::ttAlle(),
                         {{{"name", "Rotbacher-Wies,Horst"},
                           {"verein", "TTC Rotbach 1923"},
                           {"ak", "Senioren4"},
                           {"gruppe", "S40A"},
                           {"geb_jahr", "1961"}}});
    update_tables::spielerTtr(work(), {{{"name", "Rotbacher-Wies,Horst"},
                                        {"verein", "TTC Rotbach 1923 e.V."},
                                        {"ak", "Senioren4"},
                                        {"geb_jahr", "1961"},
                                        {"player", "P1"}}});
    federation::AustauschHandInput screen(work());
    screen.show();
    // Layout and painting are event driven. Pending events are handled before any size is read, or
    // the measurements would be those of an unfinished window.
    QApplication::processEvents();
    auto* left = screen.findChild<QListWidget*>(QStringLiteral("Lst_tt_Alle"));
    auto* right = screen.findChild<QListWidget*>(QStringLiteral("Lst_Spi_TTR"));
    ASSERT_TRUE(left && right);
    ASSERT_EQ(left->count(), 1);
    ASSERT_EQ(right->count(), 1);
    // Both sides are clicked because a proposal does not fill the other box, and both boxes are
    // measured below.
    emit left->itemClicked(left->item(0));
    emit right->itemClicked(right->item(0));
    QApplication::processEvents();
    for (QListWidget* list : {left, right}) {
        // A scroll bar whose maximum is 0 has no range, which means the widest line fits into the
        // list.
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << list->objectName().toStdString();
        EXPECT_LE(list->visualItemRect(list->item(0)).right(), list->viewport()->width())
            << list->objectName().toStdString();
    }
    for (const char* name : {"Daten_tt_Alle", "Daten_TTR"}) {
        auto* box = screen.findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->text().size(), 53) << name;
        // The first and the last character lie inside the box.
        const int mid = box->height() / 2;
        // A point near the left edge must give cursor position 0, and one near the right edge the
        // position after the last character. A line too long for the box would be scrolled and
        // miss at least one of them.
        EXPECT_EQ(box->cursorPositionAt(QPoint(4, mid)), 0) << name;
        EXPECT_EQ(box->cursorPositionAt(QPoint(box->width() - 6, mid)), box->text().size()) << name;
    }
    EXPECT_LE(screen.frameGeometry().width(), 1280);
    screen.findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"))->click();
}
