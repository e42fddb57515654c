// A whole men's Top48 played through the window: eight groups of six built and evaluated by the
// program, seeded through the group panel, a player removed and another moved with a bye, every
// match called and decided from the slot menu, a change of winner deep in the draw replayed, and
// the places list read back.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "followup/prelim_fixture.h"
#include "knockout/common/draw_board.h"
#include "knockout/common/part_paint.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/group_place_prompts.h"
#include "platform/recording_report_output.h"
#include "support/menu_pick.h"
#include "top48_window_fixture.h"

using namespace top48_window;

namespace {

using knockout_window::StrongerWins;

class Top48Play : public Top48WindowTest {
  protected:
    void openWith(StrongerWins& p) {
        followup::aWahl() = followup::buildAWahl(work());
        w = std::make_unique<Form_Top48>(work(), &p, display.path());
        w->show();
    }

    // The names of places 1-48 as the places list writes them.
    QStringList placesList() {
        platform::ScopedReportOutput output;
        MenuPick pick(QStringLiteral("Ausdruck auf Drucker"));
        QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Plaetze"), Qt::LeftButton);
        EXPECT_EQ(output->count(), 1);
        const store::Table places = table(QStringLiteral("Top48Plaetze"));
        QStringList out;
        for (int r = 0; r < places.recordCount(); ++r) {
            EXPECT_EQ(places.intOr0(r, "Platz"), r + 1);
            const QString name = places.trimmed(r, "Name_a");
            out << (name.isEmpty() ? QStringLiteral("-") : name);
            if (!name.isEmpty()) {
                EXPECT_EQ(places.trimmed(r, "Verein_a"), u'V' + name.left(1)) << r + 1;
            }
        }
        return out;
    }
};

QStringList split(const char* names) {
    return QString::fromLatin1(names).split(u' ');
}

TEST_F(Top48Play, AWholeMensDrawPlaysOutEveryPlace) {
    const QString letters = QStringLiteral("ABCDEFGH");
    for (const QChar l : letters) makePrelim(work(), display.path(), QStringLiteral("J") + l, 6, l);
    StrongerWins p;
    openWith(p);
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Gruppen"), Qt::LeftButton);
    EXPECT_TRUE(namedChild<QWidget>(w.get(), "Cont1_m")->isVisible());
    for (int k = 1; k <= 8; ++k) choose(k, QStringLiteral("J") + letters.at(k - 1));
    EXPECT_TRUE(p.questions.empty());
    EXPECT_TRUE(namedChild<QCheckBox>(w.get(), "Check1")->isChecked());
    EXPECT_TRUE(namedChild<QWidget>(w.get(), "Cmd_H")->isVisible());
    // Group A's six places, each under the record number of its slot.
    const store::Table seeded = table(QStringLiteral("Top48"));
    const std::pair<int, const char*> groupA[] = {{1, "A1"},  {9, "A2"},  {25, "A3"},
                                                  {81, "A4"}, {89, "A5"}, {105, "A6"}};
    for (const auto& [record, name] : groupA) {
        EXPECT_EQ(seeded.trimmed(record - 1, "Spi"), QLatin1String(name));
        EXPECT_EQ(seeded.intOr0(record - 1, "Lfd_nr"), record);
    }
    EXPECT_EQ(table(QStringLiteral("Top48Spieler")).recordCount(), 48);
    EXPECT_EQ(label("F61")->text(), QStringLiteral("G3"));
    EXPECT_EQ(namedChild<QWidget>(w.get(), "N37")->toolTip(),
              QStringLiteral("G3 ,VG  (B1) - ( 55)"));

    // B3 leaves the draw, G3 moves onto the free slot and passes the empty one by a bye.
    p.answers = {true};
    menu("F63", QStringLiteral("Teilnehmer entfernen"));
    drop("F61", "F63");
    EXPECT_TRUE(p.questions.size() == 1u);
    EXPECT_EQ(label("F63")->text(), QStringLiteral("G3"));
    EXPECT_TRUE(label("F61")->text().isEmpty());
    {
        const store::Table list = table(QStringLiteral("Top48Spieler"));
        QStringList at55, at56;
        for (int r = 0; r < list.recordCount(); ++r) {
            if (list.intOr0(r, "LfdNr") == 55) at55 << list.trimmed(r, "Name_a");
            if (list.intOr0(r, "LfdNr") == 56) at56 << list.trimmed(r, "Name_a");
        }
        EXPECT_TRUE(at55.isEmpty());
        EXPECT_EQ(at56, QStringList{QStringLiteral("G3")});
    }
    menu("F63", QStringLiteral("Freilos"));
    EXPECT_EQ(label("F62")->text(), QStringLiteral("G3"));
    EXPECT_EQ(label("F63")->color(), knockout::kPlayed);

    // Every match, with the byes whose second player never comes when nothing else is ready.
    EXPECT_GT(playReady(), 0);
    for (const char* bye : {"P45", "P21"}) {
        menu(bye, QStringLiteral("Freilos"));
        playReady();
    }
    EXPECT_EQ(p.questions.size(), 1u);
    const QStringList upper =
        split("A1 B1 C1 D1 E1 F1 G1 H1 A2 B2 C2 D2 E2 F2 G2 H2 A3 C3 D3 G3 E3 F3 H3 -");
    EXPECT_EQ(placesList().mid(0, 24), upper);
    EXPECT_EQ(label("R8")->text(), QStringLiteral("A1"));
    EXPECT_EQ(label("R8")->color(), knockout::kFinal);
    EXPECT_EQ(w->drawArea()->resultLabel(QStringLiteral("R8"))->text(), QStringLiteral("5,-7,9,4"));

    // The winner of F4 against F12 changes: what followed on his path and at the loser routes
    // is voided and played again.
    p.weakerNext = true;
    p.answers = {true};
    menu("F4", QStringLiteral("Korrektur Gewinner"));
    EXPECT_EQ(p.questions.size(), 2u);
    EXPECT_TRUE(label("F16")->text().isEmpty());
    EXPECT_TRUE(label("F32")->text().isEmpty());
    EXPECT_EQ(label("F32")->color(), knockout::kFinal);
    playReady();
    const QStringList changed =
        split("A1 B1 C1 D1 E1 F1 G1 H1 A2 C2 D2 F2 B2 E2 G2 H2 A3 C3 D3 G3 E3 F3 H3 -");
    EXPECT_EQ(placesList().mid(0, 24), changed);

    // The half of places 25-48, straight through.
    QTest::mouseClick(
        namedChild<QRadioButton>(namedChild<QWidget>(w.get(), "Option_ob_un"), "Option2"),
        Qt::LeftButton);
    EXPECT_EQ(w->ko_80_teil(), 80);
    EXPECT_GT(playReady(), 0);
    const QStringList all = placesList();
    EXPECT_EQ(all.mid(0, 24), changed);
    EXPECT_EQ(all.mid(24),
              split("A4 B4 C4 D4 E4 F4 G4 H4 A5 B5 C5 D5 E5 F5 G5 H5 A6 B6 C6 D6 E6 F6 G6 H6"));

    // The women's rows are as built, and the occupancy is what the called matches make it:
    // every table free.
    const store::Table bracket = table(QStringLiteral("Top48"));
    const store::Table fresh = knockout::engine::ko_feld_neu(QStringLiteral("x.dbf"));
    for (int r = 160; r < 320; ++r)
        for (int f = 0; f < fresh.fieldCount(); ++f)
            ASSERT_EQ(bracket.raw(r, f), fresh.raw(r, f)) << r + 1 << ' ' << f;
    const store::Table tisch = table(QStringLiteral("Top48Tisch"));
    const store::Table derived = knockout::engine::derivedOccupancy(
        tisch, {knockout::engine::OccupancyProgram::Top48, &bracket, QString()});
    EXPECT_FALSE(knockout::engine::firstOccupancyDifference(tisch, derived).has_value());
    for (int r = 0; r < 24; ++r) EXPECT_TRUE(tisch.trimmed(r, "Spieler1").isEmpty()) << r + 1;
}

}  // namespace
