// Seeding through the group panel: the slots of a letter in both halves, the replacement
// question after the standings changed, slots in play, and groups of fewer than six.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "followup/prelim_fixture.h"
#include "top48_window_fixture.h"

using namespace top48_window;

namespace {

// The records of group A's start slots: R1, S1, F1 of places 1-24, then of places 25-48.
constexpr int kRecordsA[] = {1, 9, 25, 81, 89, 105};

QStringList namesAt(const store::Table& t, const int* records, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << t.trimmed(records[i] - 1, "Spi");
    return out;
}

struct ReseedCase {
    int seatA, seatB;  // the game between these two seats turns round
    bool yes;
    const char* lastLine;
    const char* after;  // the six names of A's slots afterwards
};

class Reseeding : public Top48WindowTest, public ::testing::WithParamInterface<ReseedCase> {};

TEST_P(Reseeding, AChangedGroupIsAskedOnceAndReplacedOnlyOnYes) {
    const ReseedCase& c = GetParam();
    makePrelim(work(), display.path(), QStringLiteral("JA"), 6, QStringLiteral("A"));
    open();
    choose(1, QStringLiteral("JA"));
    EXPECT_EQ(namesAt(table(QStringLiteral("Top48")), kRecordsA, 6),
              QString::fromLatin1("A1 A2 A3 A4 A5 A6").split(u' '));
    // The same group again: nothing to ask, nothing changes.
    const QByteArray seeded = readFile(t.tmp.file(QStringLiteral("Top48.dbf")));
    choose(1, QStringLiteral("JA"));
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(readFile(t.tmp.file(QStringLiteral("Top48.dbf"))), seeded);

    turnGame(work(), QStringLiteral("JA"), c.seatA, c.seatB);
    prompts.answers = {c.yes};
    choose(1, QStringLiteral("JA"));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text,
              QStringLiteral("Gruppe: A  = \"JA\"   hat sich geändert !\n\n") +
                  QString::fromUtf8(c.lastLine));
    EXPECT_EQ(prompts.questions[0].title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(namesAt(table(QStringLiteral("Top48")), kRecordsA, 6),
              QString::fromLatin1(c.after).split(u' '));
    EXPECT_EQ(w->override_(1), c.yes ? QStringLiteral("JA") : QStringLiteral("NEIN"));
    if (!c.yes) {
        // The answer holds for one choice only: the next asks again.
        prompts.answers = {false};
        choose(1, QStringLiteral("JA"));
        EXPECT_EQ(prompts.questions.size(), 2u);
    }
    // Every player stands once in the player list, under his slot's number.
    const store::Table list = table(QStringLiteral("Top48Spieler"));
    int rows = 0;
    for (int r = 0; r < list.recordCount(); ++r) rows += list.intOr0(r, "LfdNr") > 0;
    EXPECT_EQ(rows, 6);
}

const char* const kNew = "KO-Felder mit der neuen Platzierung dieser Spielern ersetzen ?";
const char* const kOld = "KO-Felder mit der Platzierung dieser Spielern ersetzen ?";

INSTANTIATE_TEST_SUITE_P(
    Cases, Reseeding,
    ::testing::Values(ReseedCase{1, 2, true, kNew, "A2 A1 A3 A4 A5 A6"},
                      ReseedCase{1, 2, false, kNew, "A1 A2 A3 A4 A5 A6"},
                      ReseedCase{2, 3, true, kOld, "A1 A3 A2 A4 A5 A6"},
                      // Places 1-3 stay; the first differing slot is that of place 4.
                      ReseedCase{4, 5, true, kNew, "A1 A2 A3 A5 A4 A6"},
                      ReseedCase{5, 6, true, kOld, "A1 A2 A3 A4 A6 A5"}));

using Top48Seeding = Top48WindowTest;

// Another player is never put on a slot whose match is called: its players' numbers run on in
// the occupancy and the draw.
TEST_F(Top48Seeding, ASlotInPlayKeepsItsPlayerAndTheOperatorIsTold) {
    makePrelim(work(), display.path(), QStringLiteral("JA"), 6, QStringLiteral("A"));
    makePrelim(work(), display.path(), QStringLiteral("JH"), 6, QStringLiteral("H"));
    open();
    choose(1, QStringLiteral("JA"));
    choose(8, QStringLiteral("JH"));
    prompts.tables = {5};
    menu("R1", QStringLiteral("Spiel Aufruf Hand !"));
    ASSERT_EQ(label("R1")->color(), knockout::kCalled);
    turnGame(work(), QStringLiteral("JA"), 1, 2);
    messages->clear();
    prompts.answers = {true};
    choose(1, QStringLiteral("JA"));
    const store::Table t48 = table(QStringLiteral("Top48"));
    EXPECT_EQ(t48.trimmed(0, "Spi"), QStringLiteral("A1"));
    EXPECT_EQ(t48.trimmed(8, "Spi"), QStringLiteral("A1"));  // S1 was free to change
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.contains(QStringLiteral("R1")));
    EXPECT_FALSE(messages->last().text.contains(QStringLiteral("S1")));
    EXPECT_EQ(table(QStringLiteral("Top48Tisch")).trimmed(4, "Spieler1"), QStringLiteral("A1"));
}

struct SmallGroupCase {
    int players;
    const char* after;  // A's six slots, "-" for empty
};

TEST_F(Top48Seeding, AGroupOfFewerThanSixLeavesTheSlotsOfItsMissingPlaces) {
    const SmallGroupCase cases[] = {{5, "A1 A2 A3 A4 A5 -"}, {3, "A1 A2 A3 - - -"}};
    for (const SmallGroupCase& c : cases) {
        SCOPED_TRACE(c.players);
        const QString code = QStringLiteral("K%1").arg(c.players);
        makePrelim(work(), display.path(), code, c.players, QStringLiteral("A"));
        open();
        choose(1, code);
        QStringList names = namesAt(table(QStringLiteral("Top48")), kRecordsA, 6);
        for (QString& n : names)
            if (n.isEmpty()) n = QStringLiteral("-");
        EXPECT_EQ(names, QString::fromLatin1(c.after).split(u' '));
        EXPECT_TRUE(prompts.questions.empty());
        w.reset();
        work().removeTable(QStringLiteral("Top48"));
    }
}

TEST_F(Top48Seeding, ThePlaceButtonListsTheGroupsFirstSix) {
    makePrelim(work(), display.path(), QStringLiteral("JA"), 6, QStringLiteral("A"));
    open();
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cmd_A")->isVisible());
    choose(1, QStringLiteral("JA"));
    EXPECT_TRUE(namedChild<QCheckBox>(w.get(), "Check1")->isChecked());
    messages->clear();
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_A"), Qt::LeftButton);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text,
              QStringLiteral("Platzierungen der Gruppe:  'JA'\n\n"
                             " 1 A1, VA\n 2 A2, VA\n 3 A3, VA\n 4 A4, VA\n 5 A5, VA\n 6 A6, VA\n"));
    // The other sex starts with an empty panel, coloured for it.
    QTest::mouseClick(
        namedChild<QRadioButton>(namedChild<QWidget>(w.get(), "Option_M_W"), "Option2"),
        Qt::LeftButton);
    auto* combo = namedChild<QComboBox>(w.get(), "Combo1");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->palette().color(QPalette::Base), QColor(255, 215, 185));
    EXPECT_FALSE(namedChild<QCheckBox>(w.get(), "Check1")->isChecked());
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cmd_A")->isVisible());
}

// A kill between the seeding's two saves, as the program wrote them before: the new draw on
// disk beside the player list as it was. The next opening enters the six players again, with
// what the draw and the participant register know of them, and says so.
TEST_F(Top48Seeding, PlayersMissingFromTheListAreEnteredAgainAtOpening) {
    makePrelim(work(), display.path(), QStringLiteral("JA"), 6, QStringLiteral("A"));
    open();
    const QString list = t.tmp.file(QStringLiteral("Top48Spieler.dbf"));
    const QByteArray old = readFile(list);
    press("Cmd_Gruppen");
    choose(1, QStringLiteral("JA"));
    knockout_window::reopenAfterKill(w, messages, list, old, [this] { open(); });
    ASSERT_EQ(messages->count(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(messages->last().text,
              knockout_window::reenteredNotice("Top48Spieler",
                                               "Nr. 1   A1\nNr. 9   A2\nNr. 25   A3\n"
                                               "Nr. 81   A4\nNr. 89   A5\nNr. 105   A6\n"));
    EXPECT_EQ(messages->last().title, QStringLiteral("ACHTUNG:"));
    const store::Table players = table(QStringLiteral("Top48Spieler"));
    for (int i = 0; i < 6; ++i) {
        const int row = knockout::engine::TopPlayerList::rowOf(players, kRecordsA[i]);
        ASSERT_GE(row, 0) << kRecordsA[i];
        const QString k = QString::number(i + 1);
        EXPECT_EQ(players.trimmed(row, "Name_a"), u'A' + k);
        EXPECT_EQ(players.trimmed(row, "Verein_a"), QStringLiteral("VA"));
        EXPECT_EQ(players.trimmed(row, "InterNr_a"), QStringLiteral("A00") + k);
        EXPECT_EQ(players.trimmed(row, "Player_a"), QStringLiteral("PA") + k);
        EXPECT_EQ(players.trimmed(row, "Ak_Group_a"), QStringLiteral("Jungen 15"));
        EXPECT_EQ(players.trimmed(row, "Gruppe").trimmed(), QStringLiteral("JA"));
    }
    // Opened again, nothing is missing and nothing is said.
    w.reset();
    messages->clear();
    open();
    EXPECT_EQ(messages->count(), 0) << messages->texts().join(u'|').toStdString();
}

}  // namespace
