// Filling the draws of a discipline from the group standings through the group menu bar.
#include "sixteen_window_fixture.h"

namespace sixteen_window {
namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// The sixteen first-round slots of the half on show, "-" for an empty one.
QStringList firstRound(Form_Haupt_Trost& w) {
    QStringList out;
    for (int k = 1; k <= 16; ++k) {
        const QString name = QStringLiteral("R%1").arg(2 * k - 1);
        const QString text = w.findChild<SlotLabel*>(name)->text().trimmed();
        out << (text.isEmpty() ? QStringLiteral("-") : text);
    }
    return out;
}

struct FillCase {
    const char* name;
    std::vector<int> groups;
    std::vector<Assignment> assignments;
    QStringList firstRound;  // R1, R3, ... R31
    QString unplacedNote;    // a line of the message naming qualifiers without a slot
    // Games lost closely, which give their losers a better game difference.
    std::vector<main_consolation::CloseGame> close = {};
};

class Fill : public SixteenWindowTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fill, TheQualifiersTakeTheirSlots) {
    const FillCase& c = GetParam();
    disciplines({"Jungen 15"});
    groups(c.groups);
    main_consolation::playClose(work(), c.close);
    assign(c.assignments);
    open();
    press("Cmd_Gruppen");
    press("Cmd_HPT");
    EXPECT_EQ(firstRound(*w), c.firstRound);
    const QStringList texts = messages->texts();
    const bool told = std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
        return t.startsWith(s("Diese Teilnehmer haben keinen Platz")) && t.contains(c.unplacedNote);
    });
    EXPECT_EQ(told, !c.unplacedNote.isEmpty()) << texts.join(u'|').toStdString();
    // The participant file holds every qualifier; one without a slot carries no number.
    const store::Table tln = table(QStringLiteral("TLN_Haupt"));
    for (int r = 0; r < tln.recordCount(); ++r) {
        const int setz = int(tln.intOr0(r, "Setz_Nr"));
        EXPECT_EQ(tln.intOr0(r, "Lfd_Nr"), setz) << tln.trimmed(r, "Name").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, Fill,
    ::testing::Values(
        // The worked example: group winners in 1, 16, 9 and 8, the fourths on the leftover
        // slots 2, 7, 10, 15, never beside their own group's winner.
        FillCase{"FourGroupsOfFour",
                 {4, 4, 4, 4},
                 {{"H51", "A", 4}, {"H51", "B", 4}, {"H51", "C", 4}, {"H51", "D", 4}},
                 {s("A1"), s("B4"), s("D3"), s("C2"), s("B2"), s("A3"), s("C4"), s("D1"), s("C1"),
                  s("D4"), s("B3"), s("A2"), s("D2"), s("C3"), s("A4"), s("B1")},
                 {}},
        // The fourths by game difference, B4 (-3), C4 (-5), D4 (-7), A4 (-9), each on the
        // first free leftover slot of 7, 10, 15, 2 that does not face his own group's winner:
        // B4 on 7, C4 on 15, D4 on 10; A4 is left with slot 2 beside A1 and takes it in the
        // forced pass.
        FillCase{"FourthsByGameDifferenceTheLastOneForced",
                 {4, 4, 4, 4},
                 {{"H51", "A", 4}, {"H51", "B", 4}, {"H51", "C", 4}, {"H51", "D", 4}},
                 {s("A1"), s("A4"), s("D3"), s("C2"), s("B2"), s("A3"), s("B4"), s("D1"), s("C1"),
                  s("D4"), s("B3"), s("A2"), s("D2"), s("C3"), s("C4"), s("B1")},
                 {},
                 {{'B', 4, 1, 2},
                  {'B', 4, 2, 2},
                  {'B', 4, 3, 2},
                  {'C', 4, 1, 2},
                  {'C', 4, 2, 2},
                  {'D', 4, 1, 2}}},
        // A4 and B4 equal (-5) above C4 and D4 (-9): among equals the later row of the
        // participant file goes first, so B4 before A4 and D4 before C4. B4 takes 7, A4 10,
        // D4 15 and C4 slot 2.
        FillCase{"EqualGameDifferencesTakeTheLaterRowFirst",
                 {4, 4, 4, 4},
                 {{"H51", "A", 4}, {"H51", "B", 4}, {"H51", "C", 4}, {"H51", "D", 4}},
                 {s("A1"), s("C4"), s("D3"), s("C2"), s("B2"), s("A3"), s("B4"), s("D1"), s("C1"),
                  s("A4"), s("B3"), s("A2"), s("D2"), s("C3"), s("D4"), s("B1")},
                 {},
                 {{'A', 4, 1, 2}, {'A', 4, 2, 2}, {'B', 4, 1, 2}, {'B', 4, 2, 2}}},
        // Three groups of five: slot 2 stays empty for a bye of the first group's winner.
        FillCase{"ThreeGroupsOfFive",
                 {5, 5, 5},
                 {{"H51", "A", 5}, {"H51", "B", 5}, {"H51", "C", 5}},
                 {s("A1"), s("-"), s("C4"), s("B3"), s("B2"), s("A4"), s("B5"), s("C1"), s("A2"),
                  s("C5"), s("B4"), s("C2"), s("A3"), s("C3"), s("A5"), s("B1")},
                 {}},
        // One group by the two-group column: its eight on 1, 9, 5, 13, 11, 3, 7 and 15.
        FillCase{"OneGroup",
                 {8},
                 {{"H51", "A", 8}},
                 {s("A1"), s("-"), s("A6"), s("-"), s("A3"), s("-"), s("A7"), s("-"), s("A2"),
                  s("-"), s("A5"), s("-"), s("A4"), s("-"), s("A8"), s("-")},
                 {}},
        // Nine and seven: the ninth of the first group has no slot, and is named.
        FillCase{"NineAndSeven",
                 {9, 7},
                 {{"H51", "A", 9}, {"H51", "B", 7}},
                 {s("A1"), s("-"), s("A6"), s("B4"), s("A3"), s("B5"), s("A7"), s("B2"), s("A2"),
                  s("B7"), s("A5"), s("B3"), s("A4"), s("B6"), s("A8"), s("B1")},
                 s("A9  (Gruppe A, 9.)")}),
    [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

TEST_F(SixteenWindowTest, BothDrawsFillFromTheirOwnQuotasAndARebuildAsksFirst) {
    disciplines({"Jungen 15", "Mädchen 13"});
    groups({6, 6});
    // Main: places 1-4 of both groups; consolation: places 5 and 6 ("-5" with "Trost = Q-Anz"
    // takes 4 players from place 5 on, but the groups have only two left).
    assign({{"H51", "A", 4}, {"H51", "B", 4}, {"T51", "A", -5, true}, {"T51", "B", -5, true}});
    open();
    click("Cmd_HPT");
    EXPECT_EQ(text("R1"), s("A1"));
    EXPECT_EQ(text("R31"), s("B1"));
    click("Cmd_Trost");
    EXPECT_EQ(w->ko_48_teil(), 48);
    EXPECT_EQ(text("R1"), s("A5"));
    EXPECT_EQ(text("R31"), s("B5"));
    const store::Table trost = table(QStringLiteral("TLN_Trost"));
    ASSERT_EQ(trost.recordCount(), 4);
    EXPECT_EQ(trost.intOr0(0, "Lfd_Nr"), 49);  // seed 1 of the consolation draw
    EXPECT_EQ(trost.trimmed(0, "Disziplin"), s("Jungen 15"));
    // Main draw again: the question, "Nein" keeps the draw as it is.
    messages->script(platform::Answer::No);
    click("Cmd_HPT");
    EXPECT_TRUE(messages->texts().contains(
        s("ACHTUNG:  KO-Hauptfeld hat schon Teilnehmer !!\n\nvorhandene KO-Teilnehmer löschen und "
          "die neuen Teilnehmern einfügen ?")));
    EXPECT_EQ(text("R1"), s("A1"));
    // The second discipline's draws are not touched.
    const store::Table b = table(QStringLiteral("KO_Hpt_Tro"));
    EXPECT_TRUE(b.trimmed(96, "Spi").isEmpty());
}

TEST_F(SixteenWindowTest, ARebuildAfterResultsFreesTheTablesOfTheDraw) {
    disciplines({"Jungen 15"});
    groups({4, 4, 4, 4});
    assign({{"H51", "A", 4}, {"H51", "B", 4}, {"H51", "C", 4}, {"H51", "D", 4}});
    open();
    click("Cmd_HPT");
    prompts.tables.push_back(5);
    menu("R1", s("Spiel Aufruf Hand !"));
    EXPECT_EQ(text("R2"), s("<Tisch:  5"));
    EXPECT_EQ(table(QStringLiteral("Hpt_Tro_Tisch")).trimmed(4, "Feld_8_16"), s("16er"));
    messages->script(platform::Answer::Yes);
    click("Cmd_HPT");
    EXPECT_EQ(text("R2"), QString());
    EXPECT_EQ(label("R1")->color(), knockout::kReady);
    EXPECT_TRUE(table(QStringLiteral("Hpt_Tro_Tisch")).trimmed(4, "Spieler1").isEmpty());
}

TEST_F(SixteenWindowTest, MoreThanEightGroupsSeedNobody) {
    disciplines({"Jungen 15"});
    groups({2, 2, 2, 2, 2, 2, 2, 2, 2});
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    store::Table d = table(QStringLiteral("ruv_def"));
    for (const char* g : names) {
        const int r = d.appendBlank();
        d.setText(r, "disz", s("H51"));
        d.setText(r, "gruppe", QLatin1String(g));
        d.setInteger(r, "qanz", 1);
    }
    d.save();
    open();
    click("Cmd_HPT");
    EXPECT_TRUE(messages->texts().contains(s(
        "max = 8 Gruppen erlaubt !!  Es wurden jedoch   9  definiert !\n\nVorgang abgebrochen !")));
    EXPECT_EQ(text("R1"), QString());
}

// A kill between the fill's two saves, as a program that wrote the draw first left it: the new
// draw beside player tables that were never written. The next opening enters the discipline's
// eight players into the main draw's table, as the fill would have, and says so.
TEST_F(SixteenWindowTest, PlayersMissingFromTheTableAreEnteredAgainAtOpening) {
    disciplines({"Jungen 15"});
    groups({4, 4});
    assign({{"H51", "A", 4}, {"H51", "B", 4}});
    open();
    ASSERT_FALSE(work().tableExists(QStringLiteral("TLN_Haupt")));
    press("Cmd_Gruppen");
    press("Cmd_HPT");
    ASSERT_EQ(text("R1"), s("A1"));
    w.reset();
    ASSERT_TRUE(work().removeTable(QStringLiteral("TLN_Haupt")));
    ASSERT_TRUE(work().removeTable(QStringLiteral("TLN_Trost")));
    messages->clear();

    open();
    ASSERT_EQ(messages->count(), 1) << messages->texts().join(u'|').toStdString();
    EXPECT_EQ(messages->last().text,
              knockout_window::reenteredNotice(
                  "TLN_Haupt",
                  "Disziplin 1,  Nr. 1   A1\nDisziplin 1,  Nr. 4   B4\nDisziplin 1,  Nr. 5   A3\n"
                  "Disziplin 1,  Nr. 8   B2\nDisziplin 1,  Nr. 9   A2\nDisziplin 1,  Nr. 12   B3\n"
                  "Disziplin 1,  Nr. 13   A4\nDisziplin 1,  Nr. 16   B1\n"));
    const store::Table tln = table(QStringLiteral("TLN_Haupt"));
    ASSERT_EQ(tln.recordCount(), 8);
    for (int r = 0; r < tln.recordCount(); ++r) {
        const QString name = tln.trimmed(r, "Name");
        EXPECT_EQ(tln.trimmed(r, "Disz"), s("1")) << name.toStdString();
        EXPECT_EQ(tln.intOr0(r, "Setz_Nr"), tln.intOr0(r, "Lfd_Nr")) << name.toStdString();
        EXPECT_EQ(tln.trimmed(r, "Player"), u'P' + name);
        EXPECT_EQ(tln.trimmed(r, "Age_Group"), s("Jungen 15"));
        EXPECT_EQ(tln.trimmed(r, "Disziplin"), s("Jungen 15"));
        EXPECT_EQ(tln.trimmed(r, "Gruppe").trimmed(), name.left(1));
    }
    EXPECT_TRUE(table(QStringLiteral("TLN_Trost")).recordCount() == 0);
}

}  // namespace
}  // namespace sixteen_window
