// The information buttons of the TOP pages: the exact texts they show from the standings of
// the groups named on the page.
#include "followup/top/top_builders.h"
#include "top_page_fixture.h"

using followup::TopSystem;

namespace {

// A name as the standings and participant tables store it: 20 characters.
QString n(const char* name) {
    return QString::fromLatin1(name).leftJustified(20);
}

const QString kFehlt = QStringLiteral("--- fehlt !");

}  // namespace

TEST_F(PageTest, StandingsAndQualifiersOfTop24Gesamt) {
    // B has five players, so K misses the sixth of B and L takes its fifth.
    prelims(f, {6, 5, 6, 6});
    open(TopSystem::Top24Gesamt);
    chooseClass(5);
    for (int c = 1; c <= 4; ++c) chooseGroup(c, kPrelims[c - 1]);
    click("Cmd_Save_T16s");

    const struct {
        const char* button;
        QString text;
    } cases[] = {
        {"Cont1_m.Cmd_A",
         "Platzierungen der Gruppe:  'J15A'\n\n 1 A1, VA\n 2 A2, VA\n 3 A3, VA\n 4 A4, VA\n"
         " 5 A5, VA\n 6 A6, VA"},
        {"Cont2_m.Cmd_E", "Für Gruppe: J15E  gemeldete Spieler:\n\n1.Platz A = " + n("A1") +
                              "\n2.Platz B = " + n("B2") + "\n2.Platz C = " + n("C2") +
                              "\n1.Platz D = " + n("D1")},
        {"Cont2_m.Cmd_H", "Für Gruppe: J15H  gemeldete Spieler:\n\n4. A = " + n("A4") +
                              "\n3. B = " + n("B3") + "\n3. C = " + n("C3") +
                              "\n4. D = " + n("D4")},
        {"Cont2_m.Cmd_K", "Für Gruppe: J15K  gemeldete Spieler:\n\n5.Platz A = " + n("A5") +
                              "\n6.Platz B = " + kFehlt + "\n6.Platz C = " + n("C6") +
                              "\n5.Platz D = " + n("D5")},
        {"Cont2_m.Cmd_L", "Für Gruppe: J15L  gemeldete Spieler:\n\n6. A = " + n("A6") +
                              "\n5. B = " + n("B5") + "\n5. C = " + n("C5") +
                              "\n6. D = " + n("D6")},
        // Before K and L have standings every line misses its player.
        {"Cont3_m.Cmd_Pl_17_24",
         "Platzierungsspiele:   Platz 17-24\n\n"
         "5J17   1.Platz K = --- fehlt !\n5J17   1.Platz L = --- fehlt !\n\n"
         "5J19   2.Platz K = --- fehlt !\n5J19   2.Platz L = --- fehlt !\n\n"
         "5J21   3.Platz K = --- fehlt !\n5J21   3.Platz L = --- fehlt !\n\n"
         "5J23   4.Platz K = --- fehlt !\n5J23   4.Platz L = --- fehlt !"},
    };
    for (const auto& c : cases) EXPECT_EQ(infoText(QLatin1String(c.button)), c.text) << c.button;

    // Once E and F are built and played, the pair list names who meets whom.
    click("Cmd_Endrunde_m");
    playGroup(f.work(), QStringLiteral("J15E"));
    playGroup(f.work(), QStringLiteral("J15F"));
    chooseSex(false);
    chooseClass(5);
    EXPECT_EQ(infoText("Cont3_m.Cmd_Pl_1_8"),
              "Platzierungsspiele:   Platz 1-8\n\n5J01   1.Platz E = " + n("A1") +
                  "\n5J01   1.Platz F = " + n("A2") + "\n\n5J03   2.Platz E = " + n("B2") +
                  "\n5J03   2.Platz F = " + n("B1") + "\n\n5J05   3.Platz E = " + n("C2") +
                  "\n5J05   3.Platz F = " + n("C1") + "\n\n5J07   4.Platz E = " + n("D1") +
                  "\n5J07   4.Platz F = " + n("D2"));

    // A group whose standings went shows so.
    f.work().removeTable(QStringLiteral("ENDE_J15A"));
    EXPECT_EQ(infoText("Cont1_m.Cmd_A"), "Platzierungen der Gruppe:  'J15A'\n\n" + kFehlt);
}

TEST_F(PageTest, QualifiersOfTop16SpezialWithGapsInTheGroups) {
    // C has three players; B is left out of the choice.
    prelims(f, {4, 4, 3, 4});
    open(TopSystem::Top16Spezial);
    chooseClass(5);
    chooseGroup(1, QStringLiteral("J15A"));
    chooseGroup(3, QStringLiteral("J15C"));
    chooseGroup(4, QStringLiteral("J15D"));
    // The semifinal boxes keep blanks typed before a name.
    type("Cont3_m.Text1", " J1I");
    const struct {
        const char* button;
        QString text;
    } cases[] = {
        {"Cont2_m.Cmd_E", "Für Gruppe: J15E  qualifiziert:\n\n1.Platz A = " + n("A1") +
                              "\n1.Platz B = " + kFehlt + "\n1.Platz C = " + n("C1") +
                              "\n1.Platz D = " + n("D1")},
        {"Cont2_m.Cmd_H", "Für Gruppe: J15H  gemeldete Spieler:\n\n4. A = " + n("A4") +
                              "\n4. B = " + kFehlt + "\n4. C = " + kFehlt + "\n4. D = " + n("D4")},
        {"Cont3_m.Cmd_IJKL",
         "Halbfinale Teil 1:   Gruppen  I, J, K, L\n\n"
         " J1I   1.Platz E = --- fehlt !\n J1I   2.Platz F = --- fehlt !\n\n"
         "J15J   2.Platz E = --- fehlt !\nJ15J   1.Platz F = --- fehlt !\n\n"
         "J15K   3.Platz E = --- fehlt !\nJ15K   4.Platz F = --- fehlt !\n\n"
         "J15L   4.Platz E = --- fehlt !\nJ15L   3.Platz F = --- fehlt !"},
    };
    for (const auto& c : cases) EXPECT_EQ(infoText(QLatin1String(c.button)), c.text) << c.button;
}

// O and P of the lower half received one player each: they have no game table and no
// standings, and the list of places 9-16 names their single players all the same.
TEST_F(PageTest, PlacesNineToSixteenFindTheSinglePlayers) {
    prelims(f, {3, 3, 4, 4});
    const followup::PageState built =
        pageWith(TopSystem::Top16Spezial, kPrelims + kEtoH + kItoP + kPlaces16);
    followup::t16z_erstellen(built, f.ctx);
    for (const QString& c : kEtoH) playGroup(f.work(), c);
    followup::t16e_erstellen(built, f.ctx);
    for (const QString& c : kItoP) {
        if (f.exists(c)) playGroup(f.work(), c);
    }
    open(TopSystem::Top16Spezial);
    chooseClass(5);
    const auto places9to16 = [this] { return infoText("Cont4_m.Cmd_Pl_9_16"); };
    const auto list = [](const QString& m1, const QString& o1) {
        return "Platzierungsspiele:   Platz 9-16\n\n5J09   1.Platz M = " + m1 +
               "\n5J09   1.Platz N = " + n("B3") + "\n\n5J11   2.Platz M = " + n("D4") +
               "\n5J11   2.Platz N = " + n("C4") + "\n\n5J13   1.Platz O = " + o1 +
               "\n5J13   1.Platz P = " + n("D3") + "\n\n5J15   2.Platz O = " + kFehlt +
               "\n5J15   2.Platz P = " + kFehlt;
    };
    // Before the final groups: the one participant of O and of P.
    EXPECT_EQ(places9to16(), list(n("A3"), n("C3")));

    // After them, from the participants still, and without those rows from the final's game.
    followup::t16p_erstellen(built, f.ctx);
    EXPECT_EQ(places9to16(), list(n("A3"), n("C3")));
    store::Table ttAlle = f.ttAlle();
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        const QString group = ttAlle.trimmed(r, "gruppe");
        if (group == QStringLiteral("J15O") || group == QStringLiteral("J15P"))
            ttAlle.setText(r, "gruppe", QString());
    }
    ttAlle.save();
    EXPECT_EQ(places9to16(), list(n("A3"), n("C3")));

    // M has two players: without its standings it has no single player to name.
    f.work().removeTable(QStringLiteral("ENDE_J15M"));
    EXPECT_EQ(places9to16(),
              list(kFehlt, n("C3")).replace("2.Platz M = " + n("D4"), "2.Platz M = " + kFehlt));
}
