// The places list of the Top48 window: the 48 places of the sex on show from the decided finals,
// named from the player list, previewed or exported as a workbook.
#include <QPushButton>
#include <QRadioButton>

#include "platform/recording_document_opener.h"
#include "platform/recording_report_output.h"
#include "support/menu_pick.h"
#include "support/xlsx_read_back.h"
#include "top48_window_fixture.h"

using namespace top48_window;
using knockout::engine::Winner;
using knockout::engine::testing::Top48Bench;

namespace {

class Top48Places : public Top48WindowTest {
  protected:
    // The men's places 1-24 played out, the upper slot always winning; player 1 with long names.
    void writePlayed() {
        Top48Bench b;
        b.seedAll();
        b.seedAll("H/un");
        b.playAll(Winner::A);
        // The long names go in after the matches are played, so the list must take them from the
        // player rows, joined as "Erster, Anton".
        const int r = knockout::engine::TopPlayerList::rowOf(b.players, 1);
        b.players.setText(r, "L_Nachname", QStringLiteral("Erster"));
        b.players.setText(r, "L_Vorname", QStringLiteral("Anton"));
        b.players.setText(r, "L_Verein", QStringLiteral("Tischtennisclub Langname"));
        save(b);
    }
    void list(const QString& choice) {
        // Must be in place before the click opens the menu; a null choice stands for closing the
        // menu without picking.
        MenuPick pick(choice);
        QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Plaetze"), Qt::LeftButton);
        EXPECT_EQ(pick.offered, QStringList({QStringLiteral("Ausdruck auf Drucker"), "---",
                                             QStringLiteral("Export nach Excel")}));
    }
};

TEST_F(Top48Places, TheExportNamesEveryDecidedPlaceInItsRow) {
    writePlayed();
    open();
    platform::ScopedDocumentOpener opener;
    list(QStringLiteral("Export nach Excel"));
    // Stops the test here if nothing was opened, as front() on an empty list is undefined.
    ASSERT_EQ(opener->opened().size(), 1);
    const XlsxReadBack x = readXlsx(opener->opened().front());
    EXPECT_EQ(x.text(QStringLiteral("A1")), QStringLiteral("Platz"));
    // The header's padding is compared exactly, while the names below are trimmed first.
    EXPECT_EQ(x.text(QStringLiteral("B1")), QStringLiteral("Name              "));
    EXPECT_EQ(x.text(QStringLiteral("C1")), QStringLiteral("Verein        "));
    EXPECT_EQ(x.text(QStringLiteral("D1")), QStringLiteral("Bezirk"));
    EXPECT_TRUE(x.bold(QStringLiteral("A1")));
    // Places 1 and 2 from the final R4-R12, 3 and 4 from the two-slot draw P1-P3.
    const std::pair<const char*, const char*> rows[] = {
        {"Erster, Anton", "Tischtennisclub Langname"},
        {"Spieler 5", "TTC 5"},
        {"Spieler 3", "TTC 3"},
        {"Spieler 7", "TTC 7"},
    };
    for (int i = 0; i < 4; ++i) {
        // Row 1 holds the headings, so place 1 is in row 2 and place 48 in row 49.
        const QString row = QString::number(i + 2);
        EXPECT_EQ(x.value(u'A' + row).toDouble(), i + 1);
        EXPECT_EQ(x.text(u'B' + row).trimmed(), QLatin1String(rows[i].first)) << i + 1;
        EXPECT_EQ(x.text(u'C' + row).trimmed(), QLatin1String(rows[i].second)) << i + 1;
    }
    // All 48 places stand in the sheet; the undecided half leaves its names empty.
    EXPECT_EQ(x.value(QStringLiteral("A49")).toDouble(), 48);
    // Row 26 is place 25, the first of the undecided half.
    EXPECT_TRUE(x.text(QStringLiteral("B26")).trimmed().isEmpty());
    EXPECT_TRUE(x.text(QStringLiteral("D2")).trimmed().isEmpty());
}

TEST_F(Top48Places, TheListHoldsTheSexOnShowOnlyAndACancelLeavesItEmpty) {
    writePlayed();
    open();
    {
        platform::ScopedReportOutput output;
        list(QStringLiteral("Ausdruck auf Drucker"));
        EXPECT_EQ(output->count(), 1);
    }
    // Record index 1 is place 2, matching the second row of the export test.
    EXPECT_EQ(table(QStringLiteral("Top48Plaetze")).trimmed(1, "Name_a"),
              QStringLiteral("Spieler 5"));
    QTest::mouseClick(
        namedChild<QRadioButton>(namedChild<QWidget>(w.get(), "Option_M_W"), "Option2"),
        Qt::LeftButton);
    // The table still holds the men from the preview, so the checks below pass only if it is
    // refilled although the menu is cancelled.
    list(QString());
    const store::Table places = table(QStringLiteral("Top48Plaetze"));
    ASSERT_EQ(places.recordCount(), 48);
    for (int r = 0; r < 48; ++r) {
        EXPECT_EQ(places.intOr0(r, "Platz"), r + 1);
        EXPECT_TRUE(places.isTrue(r, "fem"));
        EXPECT_TRUE(places.trimmed(r, "Name_a").isEmpty());
    }
    // The cancelled menu must not leave the pause set.
    EXPECT_FALSE(w->Bar_Code8_Pause());
}

}  // namespace
