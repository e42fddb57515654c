// Opening the sixteen-player window, its halves and disciplines, the settings and the closing.
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "graphic/graphic.h"
#include "knockout/common/group_assignment_dialog.h"
#include "knockout/engine/bracket_record.h"
#include "knockout_stand_in.h"
#include "sixteen_window_fixture.h"

namespace sixteen_window {
namespace {

QString s(const char* text) {
    return QString::fromUtf8(text);
}

TEST_F(SixteenWindowTest, AFirstStartShowsNoDisciplineAndMakesTwentyFourTables) {
    open();
    EXPECT_EQ(w->windowTitle(), s("Spezielles  KO für Haupt- u. Trostrunde"));
    EXPECT_EQ(w->Aktiv_D_0(), 0);
    EXPECT_EQ(w->Ueberschrift(), s("-- leer --"));
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_R")->isVisible());
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_S")->isVisible());
    const store::Table occ = table(QStringLiteral("Hpt_Tro_Tisch"));
    ASSERT_EQ(occ.recordCount(), 24);
    EXPECT_EQ(occ.text(0, "Tisch"), s(" 1"));
    EXPECT_EQ(occ.text(23, "Tisch"), s("24"));
    // Operations that need a discipline say so and change nothing.
    menu("R1", s("Freilos autom. 1.Runde"));
    ASSERT_GT(messages->count(), 0);
    EXPECT_EQ(messages->last().text, s("Noch keine Disziplin ausgewählt."));
}

// Whether the picture stands somewhere in the image, pixel for pixel.
bool showsPicture(const QImage& drawn, const QImage& picture) {
    const QImage a = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + p.height() <= a.height(); ++y)
        for (int x = 0; x + p.width() <= a.width(); ++x)
            if (a.copy(x, y, p.width(), p.height()) == p) return true;
    return false;
}

// The certificate button is a picture button: its picture is drawn on it, and it has no
// caption.
TEST_F(SixteenWindowTest, TheCertificateButtonShowsItsPicture) {
    open();
    auto* button = namedChild<QPushButton>(w.get(), "Cmd_Urkunde");
    ASSERT_TRUE(button->isVisible());
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_TRUE(button->toolTip().startsWith(s("Für WORD-Serienbrief:")));
    const QImage picture = graphicPixmap("urkunde.gif").toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(showsPicture(button->grab().toImage(), picture));
    // The button beside it shows no such picture.
    EXPECT_FALSE(
        showsPicture(namedChild<QPushButton>(w.get(), "Cmd_Config")->grab().toImage(), picture));
}

TEST_F(SixteenWindowTest, TheOccupancyKeepsItsCallsOnlyInTheCurrentLayout) {
    // A table of the current layout keeps its rows; another layout comes back empty.
    {
        store::Table occ(work().path(QStringLiteral("Hpt_Tro_Tisch.dbf")), tables::hptTroTisch());
        for (int i = 1; i <= 30; ++i) occ.setText(occ.appendBlank(), "Tisch", QString::number(i));
        occ.setText(4, "Spieler1", s("Alt"));
        occ.save();
    }
    open();
    EXPECT_EQ(table(QStringLiteral("Hpt_Tro_Tisch")).recordCount(), 30);
    w.reset();
    {
        store::Table old(work().path(QStringLiteral("Hpt_Tro_Tisch.dbf")),
                         store::parseLayout(s("Tisch C 2\nSpieler1 C 22")));
        old.setText(old.appendBlank(), "Spieler1", s("Alt"));
        old.save();
    }
    open();
    const store::Table occ = table(QStringLiteral("Hpt_Tro_Tisch"));
    EXPECT_EQ(occ.recordCount(), 24);
    EXPECT_TRUE(occ.trimmed(0, "Spieler1").isEmpty());
}

// An occupancy that cannot be written is told at opening; the window still opens, without a
// discipline, instead of going down.
TEST_F(SixteenWindowTest, AnOccupancyThatCannotBeWrittenIsToldAndTheWindowOpensEmpty) {
    ASSERT_TRUE(QDir(work().dir()).mkdir(QStringLiteral("Hpt_Tro_Tisch.dbf")));
    open();
    ASSERT_GT(messages->count(), 0);
    EXPECT_EQ(messages->recorded().front().title, s("ACHTUNG:"));
    EXPECT_EQ(w->Ueberschrift(), s("-- leer --"));
    EXPECT_EQ(w->Aktiv_D_0(), 0);
}

// An older bracket table gets the current fields at opening, the old file kept aside; only a
// single block of 96 rows that names nobody in its first row goes.
TEST_F(SixteenWindowTest, AnOlderBracketTableIsUpgradedAndAnEmptyBlockDropped) {
    struct Case {
        const char* what;
        int rows;
        const char* firstName;
        int d0;
        int rowsAfter;
    };
    const Case cases[] = {
        {"one empty block", 96, "", 0, 0},
        {"one block with a name", 96, "Herren", 0, 96},
        {"one block with a discipline", 96, "", 1, 96},
        {"a part of a block", 40, "", 0, 40},
    };
    const QString file = work().path(QStringLiteral("KO_Hpt_Tro.dbf"));
    const QString aside = work().path(QStringLiteral("__tmp__tmp__tmp.dbf"));
    for (const Case& c : cases) {
        QFile::remove(aside);
        {
            store::Table old(file,
                             store::parseLayout(s("RNO N 3\nD_0 N 2\nSpi C 22\nBemerkung C 20")));
            for (int r = 0; r < c.rows; ++r) old.setInteger(old.appendBlank(), "RNO", r + 1);
            old.setText(0, "Bemerkung", QLatin1String(c.firstName));
            old.setInteger(0, "D_0", c.d0);
            old.save();
        }
        open();
        const store::Table b = table(QStringLiteral("KO_Hpt_Tro"));
        EXPECT_TRUE(b.hasField("Aufruf_am")) << c.what;
        EXPECT_EQ(b.recordCount(), c.rowsAfter) << c.what;
        EXPECT_EQ(store::Table::load(aside).recordCount(), c.rows) << c.what;
        w.reset();
    }
}

TEST_F(SixteenWindowTest, OpeningEmptiesTheSheetBufferWhateverItHeld) {
    // Sheets left by an earlier run, by the Top48 window's narrower code, or no buffer at all:
    // the window's print starts from an empty buffer with room for the nine-letter codes.
    struct Case {
        const char* what;
        const char* layout;  // empty: no file
        int rows;
    };
    const Case cases[] = {
        {"sheets of the last run", "Gruppe C 20\nBarCode C 9", 3},
        {"an older, narrower buffer", "Gruppe C 20\nBarCode C 8", 2},
        {"no buffer", "", 0},
    };
    const QString file = work().path(QStringLiteral("Top24Zettel.dbf"));
    for (const Case& c : cases) {
        QFile::remove(file);
        if (*c.layout) {
            store::Table z(file, store::parseLayout(QLatin1String(c.layout)));
            for (int i = 0; i < c.rows; ++i) z.setText(z.appendBlank(), "BarCode", s("AHAAJABG"));
            z.save();
        }
        open();
        const store::Table z = table(QStringLiteral("Top24Zettel"));
        EXPECT_EQ(z.recordCount(), 0) << c.what;
        ASSERT_TRUE(z.hasField("BarCode")) << c.what;
        EXPECT_EQ(z.layout().at(z.fieldIndex("BarCode")).width, 9) << c.what;
        w.reset();
    }
}

TEST_F(SixteenWindowTest, TheHalvesShowTheirOwnRowsOfTheShownDiscipline) {
    disciplines({"Jungen 15", "Mädchen 13"});
    {
        store::Table b = table(QStringLiteral("KO_Hpt_Tro"));
        // Discipline 1: R1 of the main half, S2 of the consolation half; discipline 2: R1.
        b.setText(0, "Spi", s("Haupt Eins"));
        b.setInteger(0, "Lfd_nr", 1);
        b.setText(48 + 16, "Gew", s("Trost Zwei"));
        b.setText(96, "Spi", s("Andere"));
        b.setText(48 + 40, "Ergebnis", s("5,6,7"));  // E2 of the consolation half
        b.save();
    }
    open();
    EXPECT_EQ(w->Aktiv_D_0(), 1);
    EXPECT_EQ(w->Ueberschrift(), s("Jungen 15"));
    EXPECT_EQ(text("R1"), s("Haupt Eins"));
    EXPECT_EQ(text("S2"), QString());
    EXPECT_EQ(label("R16")->color(), knockout::kFinal);
    EXPECT_EQ(namedChild<QWidget>(w.get(), "N11")->toolTip(), s("Haupt Eins , - ( 1)"));
    EXPECT_EQ(namedChild<QLabel>(w.get(), "Lbl_Txt_Hpt_Tro")->text(), s("HAUPTRUNDE"));

    click("Shape_fem");
    EXPECT_EQ(w->ko_48_teil(), 48);
    EXPECT_EQ(namedChild<QLabel>(w.get(), "Lbl_Txt_Hpt_Tro")->text(), s("TROSTRUNDE"));
    EXPECT_EQ(text("R1"), QString());
    EXPECT_EQ(text("S2"), s("Trost Zwei"));
    EXPECT_EQ(namedChild<QWidget>(w.get(), "N11")->toolTip(), QString());
    // The place-3/4 final's result on the window, not a container.
    auto* e2 = w->drawArea()->resultLabel(QStringLiteral("P2"));
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->text(), s("5,6,7"));

    click("Shape_man");
    EXPECT_EQ(e2->text(), QString());  // the main half has no result there
    EXPECT_EQ(text("R1"), s("Haupt Eins"));

    // The table window's hand-over switches discipline and half.
    w->selectPartition({2, s("H"), {}, s("Mädchen 13"), s("16er")});
    EXPECT_EQ(w->Aktiv_D_0(), 2);
    EXPECT_EQ(w->Ueberschrift(), s("Mädchen 13"));
    EXPECT_EQ(text("R1"), s("Andere"));
}

TEST_F(SixteenWindowTest, TheSlotLabelsCarryPartnersAndLoserRoutes) {
    open();
    struct Case {
        const char* slot;
        const char* tag;
        const char* comment;
    };
    const Case cases[] = {
        {"R1", "3", ""},     {"R2", "6", "S2"},  {"R4", "12", "P25"}, {"R8", "24", "P1"},
        {"S4", "12", "P33"}, {"S8", "24", "P5"}, {"P26", "30", "P9"}, {"P25", "27", "R4"},
        {"P9", "11", "P26"}, {"S2", "6", ""},    {"R16", "", ""},     {"P14", "", ""},
    };
    for (const Case& c : cases) {
        const SlotLabel* l = label(c.slot);
        ASSERT_NE(l, nullptr) << c.slot;
        EXPECT_EQ(l->tag(), QLatin1String(c.tag)) << c.slot;
        EXPECT_EQ(l->comment(), QLatin1String(c.comment)) << c.slot;
    }
    // The blocked odd slots of the losers' draw have no label.
    EXPECT_EQ(w->findChild<SlotLabel*>(QStringLiteral("S1")), nullptr);
    EXPECT_EQ(knockout::sixteen::sixteenBoard().slotDefs.size(), 72u);
    EXPECT_EQ(knockout::sixteen::sixteenBoard().matches.size(), 32u);
}

TEST_F(SixteenWindowTest, WithoutCallsTheCallEntriesAreOffAndTakeBackOnlyOnACalledSlot) {
    disciplines({"Jungen 15"});
    {
        store::Table b = table(QStringLiteral("KO_Hpt_Tro"));
        b.setText(0, "Spi", s("Eins"));
        b.setInteger(0, "Lfd_nr", 1);
        b.setText(1, "Spi", s("Zwei"));
        b.setInteger(1, "Lfd_nr", 2);
        b.save();
    }
    open();
    w->applySettings(3, false);
    QMenu* m = openMenu("R1");
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(entry(m, s("Spiel Aufruf Zeitplan!"))->isEnabled());
    EXPECT_FALSE(entry(m, s("Spiel Aufruf Hand !"))->isEnabled());
    EXPECT_FALSE(entry(m, s("Spiel geht zurück"))->isEnabled());
    EXPECT_NE(entry(m, s("Teilnehmer entfernen")), nullptr);
    m->close();
    // A winner slot offers neither the first-round byes nor the participant entries.
    m = openMenu("R2");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(entry(m, s("Freilos autom. 1.Runde")), nullptr);
    EXPECT_EQ(entry(m, s("Teilnehmer setzen")), nullptr);
    m->close();
    QApplication::processEvents();
}

TEST_F(SixteenWindowTest, TheGroupAssignmentOpensOnceForTheShownDiscipline) {
    open();
    click("Cmd_Ruv_Def");
    ASSERT_GT(messages->count(), 0);
    EXPECT_EQ(messages->last().text,
              s("Noch keine KO-Disziplin erstellt oder ausgewählt !\n\n    ( erstellen mit:    "
                "'Disziplin'  ->  'NEU' )"));
    w.reset();
    disciplines({"Jungen 15"});
    open();
    const int before = messages->count();
    click("Cmd_Ruv_Def");
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QLatin1String(knockout::kFormGruppendef))
            ++open;
    EXPECT_EQ(open, 1);
    // A second press brings the open one to the front; it was opened for this window.
    click("Cmd_Ruv_Def");
    open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QLatin1String(knockout::kFormGruppendef))
            ++open;
    EXPECT_EQ(open, 1);
    EXPECT_EQ(messages->count(), before);
}

TEST_F(SixteenWindowTest, ClosingLeavesTheTableWindowToAnOpenEightPlayerWindow) {
    open();
    ASSERT_NE(knockout::Tisch_Belegung::open(work()), nullptr);
    {
        KnockoutStandIn eight(knockout::kForm8Haupt8Trost);
        eight.show();
        w->close();
        EXPECT_NE(knockout::Tisch_Belegung::instance(), nullptr);
    }
    open();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(knockout::Tisch_Belegung::instance(), nullptr);
}

TEST_F(SixteenWindowTest, ClosingWithoutDisciplinesClearsOnlyTheSixteenPlayerDefinitions) {
    {
        store::Table b(
            work().path(QStringLiteral("KO_Hpt_Tro.dbf")),
            knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation));
        b.save();
    }
    assign({{"H51", "A", 4}, {"T52", "B", 2}, {"H01", "C", 4}, {"HPT", "D", 1}, {"T50", "E", 3}});
    open();
    w->close();
    QStringList left;
    const store::Table d = table(QStringLiteral("ruv_def"));
    for (int r = 0; r < d.recordCount(); ++r) left << d.trimmed(r, "disz");
    EXPECT_EQ(left, QStringList({s("H01"), s("T50")}));
}

TEST_F(SixteenWindowTest, ClosingDropsTheDefinitionsOfDeletedDisciplinesOnly) {
    disciplines({"Jungen 15"});
    assign({{"H51", "A", 4}, {"T51", "A", -5}, {"H52", "B", 4}, {"H02", "C", 4}});
    open();
    w->close();
    QStringList left;
    const store::Table d = table(QStringLiteral("ruv_def"));
    for (int r = 0; r < d.recordCount(); ++r) left << d.trimmed(r, "disz");
    EXPECT_EQ(left, QStringList({s("H51"), s("T51"), s("H02")}));
}

}  // namespace
}  // namespace sixteen_window
