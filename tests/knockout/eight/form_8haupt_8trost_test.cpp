// Opening the eight-player window, its two panels and disciplines, and the closing.
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include "eight_window_fixture.h"
#include "knockout/common/discipline_picker.h"
#include "knockout/common/player_tables.h"
#include "knockout/engine/bracket_record.h"
#include "knockout_stand_in.h"

namespace eight_window {
namespace {

// The expected texts hold umlauts, so the literals are decoded as UTF-8; read as Latin-1, "für" or
// "Mädchen" would come out garbled and the comparisons would fail.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// A result label of a panel: the knock-out's in `Cont_R`, the placement matches' on the panel.
knockout::ResultLabel* result(Form_8Haupt_8Trost& w, Panel p, const char* winnerSlot) {
    // A result label is asked for by the slot that takes the match's winner: "R2" means the result
    // of the match R1 against R3.
    return w.drawArea(p)->resultLabel(QLatin1String(winnerSlot));
}

TEST_F(EightWindowTest, AFirstStartShowsNoDisciplineAndPreparesItsTables) {
    {
        // A sheet buffer left from before is emptied by every opening.
        store::Table z(work().path(QStringLiteral("Top24Zettel.dbf")),
                       store::parseLayout(s("Runde C 11")));
        // The one row has to be saved before open(), so that the count of 0 checked further down
        // proves an emptying and not just a missing table.
        z.setText(z.appendBlank(), "Runde", s("Runde 1"));
        z.save();
    }
    open();
    EXPECT_EQ(w->windowTitle(), s("Spezielles  KO für 8er-Haupt- u.  8er-Trostrunde"));
    EXPECT_EQ(w->objectName().toUpper(), s("FORM_8HAUPT_8TROST"));
    EXPECT_EQ(w->Aktiv_D_0(), 0);
    EXPECT_EQ(w->Ueberschrift(), s("-- leer --"));
    // Without the bracket table no result label can be reached, in either panel.
    for (const Panel p : {H, T}) {
        EXPECT_FALSE(w->drawArea(p)->findChild<QWidget*>(QStringLiteral("Cont_R"))->isVisible());
        EXPECT_FALSE(result(*w, p, "P12")->isVisible());
    }
    // The occupancy table is there after the opening with one row per playing table, numbered from
    // 1, so table 3 is found at row index 2.
    EXPECT_EQ(table(QStringLiteral("Hpt_Tro_Tisch")).recordCount(), 24);
    EXPECT_EQ(table(QStringLiteral("Top24Zettel")).recordCount(), 0);
    // Operations that need a discipline say so and change nothing, the bye as well.
    for (const char* entry : {"Freilos autom. 1.Runde", "Freilos", "Korrektur Gewinner"}) {
        // The count is taken anew for each menu entry. The exact difference of one catches an
        // entry that stays silent as well as one that reports twice, and the ASSERT keeps last()
        // from being read when no message came.
        const int before = messages->count();
        menu(T, "R1", s(entry));
        ASSERT_EQ(messages->count(), before + 1) << entry;
        EXPECT_EQ(messages->last().text, s("Noch keine Disziplin ausgewählt.")) << entry;
    }
}

// An empty list of disciplines leaves a bracket table with no rows, unlike the first start, where
// the table itself is absent. The commands refuse in both states, but the result labels are
// visible in this one.
TEST_F(EightWindowTest, EveryCommandBeyondThePanelsRefusesWithoutADiscipline) {
    disciplines({});
    open();
    EXPECT_EQ(w->Ueberschrift(), s("-- leer --"));
    // With the bracket file but no discipline the result labels are there, and empty.
    EXPECT_TRUE(result(*w, T, "P12")->isVisible());
    EXPECT_TRUE(result(*w, T, "P12")->text().isEmpty());
    // Two wordings are expected. Commands that work on an existing draw just say that no
    // discipline is chosen; the group assignment and the two draw-building commands also tell the
    // user how to create one.
    const struct {
        const char* button;
        const char* text;
    } cases[] = {
        {"Cmd_Schiri_Zettel", "Noch keine Disziplin ausgewählt."},
        {"Cmd_Plaetze", "Noch keine Disziplin ausgewählt."},
        {"Cmd_Drucken", "Noch keine Disziplin ausgewählt."},
        {"Cmd_Htlm", "Noch keine Disziplin ausgewählt."},
        {"Cmd_Excel", "Noch keine Disziplin ausgewählt."},
        {"Cmd_Clear", "Noch keine Disziplin ausgewählt."},
        {"Cmd_Urkunden", "Noch keine Disziplin ausgewählt."},
        {"Cmd_Ruv_Def",
         "Noch keine KO-Disziplin erstellt oder ausgewählt !\n\n    ( erstellen mit:    "
         "'Disziplin'  ->  'NEU' )"},
        {"Cmd_HPT",
         "Noch keine KO-Disziplin erstellt oder ausgewählt !\n\n    ( erstellen mit:    "
         "'Disziplin'  ->  'NEU' )"},
        {"Cmd_Trost",
         "Noch keine KO-Disziplin erstellt oder ausgewählt !\n\n    ( erstellen mit:    "
         "'Disziplin'  ->  'NEU' )"},
    };
    for (const auto& c : cases) {
        const int before = messages->count();
        click(c.button);
        ASSERT_EQ(messages->count(), before + 1) << c.button;
        EXPECT_EQ(messages->last().text, s(c.text)) << c.button;
    }
    // Checked after all the clicks: a refused command must not have appended bracket rows on its
    // way to the message, the draw-building ones above all.
    EXPECT_EQ(table(QStringLiteral("KO_Hpt8_Tro8")).recordCount(), 0);
}

TEST_F(EightWindowTest, BothDrawsOfTheShownDisciplineStandSideBySide) {
    disciplines({"Jungen 15", "Mädchen 13"});
    {
        // A row index is (discipline - 1) * 32, plus 16 for the consolation draw, plus the
        // position - 1. The places 3/4 match has position 13, so discipline 1 keeps its
        // consolation result at 0 + 16 + 12 = 28, and discipline 2 starts at 32.
        store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
        // Discipline 1: R1 of the main draw, R1 of the consolation draw (row 17) and the
        // consolation draw's places 3/4 result (row 29); discipline 2: R1 of its main draw.
        b.setText(0, "Spi", s("Haupt Eins"));
        b.setText(0, "Verein", s("TTC"));
        b.setInteger(0, "Lfd_nr", 1);
        b.setText(16, "Spi", s("Trost Eins"));
        b.setInteger(16, "Lfd_nr", 17);
        b.setText(28, "Ergebnis", s("5,6,7"));
        b.setText(32, "Spi", s("Andere"));
        b.save();
    }
    open();
    // Nobody has picked a discipline here: the opening itself shows the first one of the table.
    EXPECT_EQ(w->Aktiv_D_0(), 1);
    EXPECT_EQ(w->Ueberschrift(), s("Jungen 15"));
    EXPECT_EQ(text(H, "R1"), s("Haupt Eins"));
    EXPECT_EQ(text(T, "R1"), s("Trost Eins"));
    for (const char* final : {"R8", "P2", "P6", "P12"})
        EXPECT_EQ(label(T, final)->color(), knockout::kFinal) << final;
    // The tooltip is put together from name, club and running number, the number padded to two
    // places. The consolation player was given no club, so his comma is followed directly by the
    // dash.
    EXPECT_EQ(w->drawArea(H)->caption(QStringLiteral("N11"))->toolTip(),
              s("Haupt Eins ,TTC - ( 1)"));
    EXPECT_EQ(w->drawArea(T)->caption(QStringLiteral("N11"))->toolTip(), s("Trost Eins , - (17)"));
    EXPECT_EQ(w->drawArea(H)->caption(QStringLiteral("Lbl_Titel"))->text(), s("HAUPTRUNDE"));
    EXPECT_EQ(w->drawArea(T)->caption(QStringLiteral("Lbl_Titel"))->text(), s("TROSTRUNDE"));
    // The places 3/4 result on the consolation panel itself, not in its `Cont_R`.
    EXPECT_EQ(result(*w, T, "P2")->text(), s("5,6,7"));
    // The parent is checked because the two kinds of result label live in different containers; a
    // places 3/4 label inside `Cont_R` would still show the right text and pass the check above.
    EXPECT_EQ(result(*w, T, "P2")->parentWidget(), w->drawArea(T));
    EXPECT_TRUE(result(*w, H, "P2")->text().isEmpty());

    // The hidden switch changes the half value only; both draws stay.
    w->setOption_M_W(2);
    EXPECT_EQ(w->ko_48_teil(), 16);
    EXPECT_EQ(text(H, "R1"), s("Haupt Eins"));

    // The table window's hand-over shows the second discipline in both panels, never rows of
    // the first.
    w->selectPartition({2, s("D"), {}, s("Mädchen 13"), s("8er")});
    EXPECT_EQ(w->Aktiv_D_0(), 2);
    EXPECT_EQ(w->Ueberschrift(), s("Mädchen 13"));
    EXPECT_EQ(text(H, "R1"), s("Andere"));
    EXPECT_EQ(text(T, "R1"), QString());
    EXPECT_TRUE(result(*w, T, "P2")->text().isEmpty());
}

TEST_F(EightWindowTest, TheSlotLabelsOfBothPanelsCarryPartnersAndLoserRoutes) {
    open();
    // The tag is the number of the opponent's slot within the same letter: R2 and R6 meet, so they
    // carry 6 and 2. The comment links a slot with the one for the loser of the match that led to
    // it: when A1 beats B4 in R1/R3, A1 goes to R2 and B4 to P9. The link is also kept backwards,
    // P9 naming R2 and P10 and P5 naming each other. The draw's final slots carry neither.
    const struct {
        const char* slot;
        const char* tag;
        const char* comment;
    } cases[] = {
        {"R1", "3", ""},      {"R2", "6", "P9"},  {"R4", "12", "P1"},   {"R6", "2", "P11"},
        {"R10", "14", "P13"}, {"R12", "4", "P3"}, {"R14", "10", "P15"}, {"R15", "13", ""},
        {"R8", "", ""},       {"P9", "11", "R2"}, {"P10", "14", "P5"},  {"P14", "10", "P7"},
        {"P15", "13", "R14"}, {"P1", "3", "R4"},  {"P3", "1", "R12"},   {"P5", "7", "P10"},
        {"P7", "5", "P14"},   {"P2", "", ""},     {"P6", "", ""},       {"P12", "", ""},
    };
    for (const Panel p : {H, T}) {
        for (const auto& c : cases) {
            const SlotLabel* l = label(p, c.slot);
            ASSERT_NE(l, nullptr) << c.slot;
            EXPECT_EQ(l->tag(), QLatin1String(c.tag)) << c.slot;
            EXPECT_EQ(l->comment(), QLatin1String(c.comment)) << c.slot;
        }
        // 28 is the sum of R1 to R15 and the 13 placement slots P1 to P3, P5 to P7 and P9 to P15.
        // A slot added or lost in one panel shows up here even if it is not in the list above.
        EXPECT_EQ(w->drawArea(p)->findChildren<SlotLabel*>().size(), 28);
    }
    // Each result label's row within its draw, and the consolation panel's offset of 16.
    const struct {
        const char* winner;
        int tag;
        bool inContR;
    } results[] = {{"R2", 1, true},    {"R4", 2, true},   {"R8", 4, true},
                   {"R14", 7, true},   {"P10", 9, false}, {"P12", 10, false},
                   {"P14", 11, false}, {"P2", 13, false}, {"P6", 15, false}};
    // Tag and offset together give the position within a discipline: P2 has tag 13, which is
    // position 13 in the main draw and 13 + 16 = 29 in the consolation draw. The tags are the same
    // in both panels, so a caller that leaves out the offset would hit the main draw's row.
    for (const auto& r : results) {
        for (const Panel p : {H, T}) {
            const auto* e = result(*w, p, r.winner);
            ASSERT_NE(e, nullptr) << r.winner;
            EXPECT_EQ(e->tag(), r.tag) << r.winner;
            EXPECT_EQ(e->parentWidget()->objectName() == u"Cont_R", r.inContR) << r.winner;
            // The main panel's labels have no offset; a missing or empty property reads as an
            // empty string, which equals the default QString().
            EXPECT_EQ(e->property("Comment").toString(), p == T ? s("16") : QString());
        }
    }
}

TEST_F(EightWindowTest, ARightClickOnTheDrawWinnerOpensTheMenuAndNothingActsOnIt) {
    disciplines({"Jungen 15"});
    open();
    ASSERT_NE(openMenu(H, "R8"), nullptr);
    w->findChild<QMenu*>(QStringLiteral("Menu_Feld"))->close();
    // The whole file is kept as bytes, so that a write to any field of any row is noticed, and not
    // just one to the fields of the winner's slot.
    const QByteArray before = [&] {
        QFile f(work().tablePath(QStringLiteral("KO_Hpt8_Tro8")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // An answer lies ready for the table question, so a call that wrongly went ahead would have a
    // table to take. That no tables were offered shows that the question was not reached.
    prompts.tables.push_back(1);
    menu(H, "R8", s("Spiel Aufruf"));
    menu(H, "R8", s("Gewinner eintragen"));
    menu(H, "R8", s("Freilos"));
    EXPECT_TRUE(prompts.offeredTables.empty());
    EXPECT_TRUE(prompts.scoreRequests.empty());
    menu(H, "R8", s("Korrektur Gewinner"));
    // The correction is the one entry that answers, and it does so through a notice of the
    // prompts. The three entries before it must have been silent, hence the exact count of one.
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_EQ(prompts.notices[0].text, s("Beide Spieler müssen in 'weiß' geschrieben sein !"));
    QFile f(work().tablePath(QStringLiteral("KO_Hpt8_Tro8")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // The finals of the placement matches have no menu.
    for (const char* final : {"P2", "P6", "P12"}) EXPECT_EQ(openMenu(T, final), nullptr) << final;
}

TEST_F(EightWindowTest, AResultCorrectionWritesTheRowOfItsOwnPanel) {
    disciplines({"Jungen 15"});
    {
        store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
        // The places 3/4 matches of both draws decided.
        for (const int r : {12, 28}) {
            // Both matches get a winner, his number and a colour, so that the two rows differ in
            // their results and in G_Nr1 (13 and 29) but are equally open to a correction. A write
            // that missed the offset would then land on row 12 unhindered and be caught.
            b.setText(r, "Gew", s("Sieger"));
            b.setInteger(r, "G_Nr1", r + 1);
            b.setText(r, "Farb1", s("w"));
        }
        b.setText(12, "Ergebnis", s("3,4,5"));
        b.setText(28, "Ergebnis", s("5,6,7"));
        b.save();
    }
    open();
    prompts.corrections.push_back(s("8,9,10"));
    // The double click on the label starts the correction, which takes its new result from the
    // queue filled just before; the order of these two lines matters.
    QTest::mouseDClick(result(*w, T, "P2"), Qt::LeftButton);
    const store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
    EXPECT_EQ(b.trimmed(28, "Ergebnis"), s("8,9,10"));  // position 13 + 16
    EXPECT_EQ(b.trimmed(12, "Ergebnis"), s("3,4,5"));
    EXPECT_EQ(result(*w, T, "P2")->text(), s("8,9,10"));
}

TEST_F(EightWindowTest, AResultCorrectionWithoutADisciplineOnShowDoesNothing) {
    disciplines({"Jungen 15"});
    {
        store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
        // The match is given a winner and a result, so the double click below has something to
        // correct. What holds it back is the missing discipline and not an empty row.
        b.setText(12, "Gew", s("Sieger"));
        b.setInteger(12, "G_Nr1", 13);
        b.setText(12, "Ergebnis", s("3,4,5"));
        b.save();
    }
    open();
    // The discipline deleted through the picker leaves the heading and number empty.
    knockout::DisciplineResult none;
    // Heading "-- leer --" and number 0 are the state of a window without a discipline. The
    // bracket table keeps its rows, so a correction that did not look at this state would still
    // find row 12 to write to.
    none.shown = knockout::Discipline{knockout::kLeer, 0, {}};
    w->applyDisciplineResult(none);
    prompts.corrections.push_back(s("8,9,10"));
    QTest::mouseDClick(result(*w, H, "P2"), Qt::LeftButton);
    EXPECT_EQ(prompts.corrections.size(), 1u);  // never asked
    EXPECT_EQ(table(QStringLiteral("KO_Hpt8_Tro8")).trimmed(12, "Ergebnis"), s("3,4,5"));
}

TEST_F(EightWindowTest, TheOccupancyKeepsItsCallsOnlyInTheCurrentLayout) {
    // A table of the current layout (header of 744 bytes) keeps its rows; any other comes back
    // with 24 free tables, a longer one as well as a shorter one.
    const struct {
        // Thirty rows are written in each case because a fresh table has 24: the count alone then
        // tells a kept table from a new one.
        const char* name;
        store::Layout layout;
        int rowsAfter;
    } cases[] = {
        {"current", tables::hptTroTisch(), 30},
        {"shorter", store::parseLayout(s("Tisch C 2\nSpieler1 C 22")), 24},
        {"longer",
         [] {
             store::Layout l = tables::hptTroTisch();
             l.push_back(store::parseLayout(s("Extra C 5")).front());
             return l;
         }(),
         24},
    };
    for (const auto& c : cases) {
        {
            store::Table occ(work().path(QStringLiteral("Hpt_Tro_Tisch.dbf")), c.layout);
            for (int i = 1; i <= 30; ++i)
                occ.setText(occ.appendBlank(), "Tisch", QString::number(i));
            // Row index 4 exists both in the 30 kept rows and in the 24 new ones, so it can be
            // read either way. The name "Alt" tells whether the old calls survived or just the row
            // count happened to fit.
            occ.setText(4, "Spieler1", s("Alt"));
            occ.save();
        }
        open();
        const store::Table occ = table(QStringLiteral("Hpt_Tro_Tisch"));
        EXPECT_EQ(occ.recordCount(), c.rowsAfter) << c.name;
        EXPECT_EQ(occ.trimmed(4, "Spieler1").trimmed() == u"Alt", c.rowsAfter == 30) << c.name;
        // The window has to go before the next case writes its own occupancy table under the same
        // file name and opens a new window on it.
        w.reset();
    }
}

TEST_F(EightWindowTest, TheScannerSwitchIsSharedWithTheSixteenPlayerWindow) {
    // The flag is set before the opening, since the window takes over the state it finds; the box
    // must be visible without any click.
    platform::flags().BarCode8_16aktiv = true;
    open();
    EXPECT_TRUE(w->Bar_Code8_Aktiv());
    EXPECT_EQ(namedChild<QAbstractButton>(w.get(), "Cmd_BarCode")->text(), s("Ein"));
    EXPECT_TRUE(namedChild<QWidget>(w.get(), "Txt_BarCode")->isVisible());
    // Switched off in the other window: the next activation hides the box here.
    platform::flags().BarCode8_16aktiv = false;
    // Setting the flag alone does not reach an open window: it compares its box with the flag on
    // activation. The event is sent directly, so the test does not depend on a window manager
    // giving the focus.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_FALSE(w->Bar_Code8_Aktiv());
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Txt_BarCode")->isVisible());
    // BCode_8er() still answers true here although the shared switch is off and the box is hidden,
    // so the two must not be taken for one value.
    EXPECT_TRUE(platform::flags().BCode_8er());
    EXPECT_EQ(namedChild<QAbstractButton>(w.get(), "Cmd_BarCode")->text(), QString());
    // Switched on here, it is on for both windows.
    click("Cmd_BarCode");
    EXPECT_TRUE(platform::flags().BarCode8_16aktiv);
    EXPECT_TRUE(namedChild<QWidget>(w.get(), "Txt_BarCode")->isVisible());
}

TEST_F(EightWindowTest, ClosingLeavesTheTableWindowToAnOpenSixteenPlayerWindow) {
    open();
    ASSERT_NE(knockout::Tisch_Belegung::open(work()), nullptr);
    {
        KnockoutStandIn sixteen(knockout::kFormHauptTrost);
        sixteen.show();
        w->close();
        EXPECT_NE(knockout::Tisch_Belegung::instance(), nullptr);
    }
    open();
    w->close();
    // A deletion by deleteLater() waits for the event loop, which does not run in the test.
    // Without delivering it here, the table window could still be registered after its closing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(knockout::Tisch_Belegung::instance(), nullptr);
}

// Opening a bracket table: its disciplines by blocks of 32 rows, an older layout upgraded.
struct LoadCase {
    const char* name;
    int rows;
    bool oldLayout;
    QStringList disciplines;  // the names of arr_Diszipline
};

// Each LoadCase writes its own bracket table before the window opens; the parameter decides its
// length and whether it has the old layout.
class Load : public EightWindowTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Load, TheDisciplinesComeFromEveryWholeBlock) {
    const LoadCase& c = GetParam();
    {
        const store::Layout layout =
            c.oldLayout
                ? store::parseLayout(s("RNO N 3\nD_0 N 2\nFD1 C 3\nSpi C 22\nBemerkung C 20"))
                : knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation);
        store::Table b(work().path(QStringLiteral("KO_Hpt8_Tro8.dbf")), layout);
        for (int r = 0; r < c.rows; ++r) {
            const int row = b.appendBlank();
            // Rows are numbered from 1 within a block, and the block gives the discipline: row
            // index 39 gets RNO 8, D_0 2 and the name "Disz 2". The old layout gets D_0 0, so that
            // the 1 expected after opening must come from the upgrade.
            b.setInteger(row, "RNO", r % 32 + 1);
            b.setInteger(row, "D_0", c.oldLayout ? 0 : r / 32 + 1);
            b.setText(row, "Bemerkung", QStringLiteral("Disz %1").arg(r / 32 + 1));
        }
        b.save();
    }
    open();
    QStringList names;
    for (const knockout::Discipline& d : w->arr_Diszipline()) names << d.name;
    EXPECT_EQ(names, c.disciplines);
    const store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
    // A part block is left out of the list but not cut off: of 40 rows, the last 8 name no
    // discipline and are still in the table afterwards.
    EXPECT_EQ(b.recordCount(), c.rows);
    // The old layout written above lacks this field, so finding it shows that the file was
    // rewritten in the new record. The row count just checked shows that nothing was lost by that.
    EXPECT_TRUE(b.hasField("Aufruf_am"));
    if (c.oldLayout) {
        for (int r = 0; r < b.recordCount(); ++r) EXPECT_EQ(b.intOr0(r, "D_0"), 1) << r;
    }
}

// The sizes lie around the block length of 32: 31 rows give no discipline, 32 and 40 give one, 96
// give three. Without a whole block the list is not empty but holds the single entry "-- leer --".
INSTANTIATE_TEST_SUITE_P(
    Blocks, Load,
    ::testing::Values(LoadCase{"ThreeBlocks", 96, false, {s("Disz 1"), s("Disz 2"), s("Disz 3")}},
                      LoadCase{"OneAndAPart", 40, false, {s("Disz 1")}},
                      LoadCase{"LessThanABlock", 31, false, {s("-- leer --")}},
                      LoadCase{"Empty", 0, false, {s("-- leer --")}},
                      LoadCase{"OlderLayoutKeepsItsRows", 32, true, {s("Disz 1")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The closing: the definitions and participants of disciplines without bracket rows go.
TEST_F(EightWindowTest, ClosingWithoutDisciplinesClearsOnlyTheEightPlayerDefinitions) {
    disciplines({});
    // The codes test the limit of what belongs to this window: T50 is cleared and H51, one number
    // higher, stays, as does E_A, which has no number at all. H and T codes are treated alike.
    assign({{"H01", "A", 4}, {"T50", "B", 2}, {"H51", "C", 4}, {"E_A", "D", 1}, {"T07", "E", 3}});
    {
        store::Table p(work().path(QStringLiteral("Tln_Hpt8_Tro8.dbf")),
                       knockout::tlnHpt8Tro8Record());
        p.setText(p.appendBlank(), "Disz", s("1"));
        p.save();
    }
    open();
    w->close();
    QStringList left;
    const store::Table d = table(QStringLiteral("ruv_def"));
    for (int r = 0; r < d.recordCount(); ++r) left << d.trimmed(r, "disz");
    EXPECT_EQ(left, QStringList({s("H51"), s("E_A")}));
    // The table's one participant belonged to discipline 1, which has no bracket rows. With nobody
    // left, the file itself goes instead of staying behind empty.
    EXPECT_FALSE(work().tableExists(QStringLiteral("Tln_Hpt8_Tro8")));
}

TEST_F(EightWindowTest, ClosingDropsWhatBelongedToADeletedDisciplineOnly) {
    disciplines({"Jungen 15", "Mädchen 13", "Jungen 13"});
    {
        // Discipline 2 deleted: disciplines 1 and 3 are left.
        store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
        // setDeleted() just marks the rows; pack() takes them out, and the rows of discipline 3
        // move up to index 32. They are then the second block with the number 3, so the closing
        // has to go by the stored number: by block position it would keep H02 and drop H03.
        for (int r = 32; r < 64; ++r) b.setDeleted(r, true);
        b.pack();
        b.save();
        store::Table p(work().path(QStringLiteral("Tln_Hpt8_Tro8.dbf")),
                       knockout::tlnHpt8Tro8Record());
        for (const char* disz : {"1", "2", " 3", "10"}) p.setText(p.appendBlank(), "Disz", s(disz));
        p.save();
    }
    assign({{"H01", "A", 4}, {"T02", "A", 2}, {"H02", "B", 4}, {"H03", "C", 4}, {"H52", "D", 4}});
    open();
    w->close();
    QStringList left;
    const store::Table d = table(QStringLiteral("ruv_def"));
    for (int r = 0; r < d.recordCount(); ++r) left << d.trimmed(r, "disz");
    // T02 and H02 both go with discipline 2, the definition of either draw. H52 stays although
    // there is no discipline 52, because its number is beyond this window's range.
    EXPECT_EQ(left, QStringList({s("H01"), s("H03"), s("H52")}));
    // The participants by the number of their discipline: " 3" is discipline 3, "10" is not 1.
    QStringList players;
    const store::Table p = table(QStringLiteral("Tln_Hpt8_Tro8"));
    for (int r = 0; r < p.recordCount(); ++r) players << p.trimmed(r, "Disz").trimmed();
    EXPECT_EQ(players, QStringList({s("1"), s("3")}));
}

// The picker on the real window: a chosen discipline is shown with its heading, and deleting
// the one on show leaves the window without a discipline and with the shorter list.
TEST_F(EightWindowTest, ThePickerHandsTheWindowTheChosenAndTheDeletedDiscipline) {
    disciplines({"Jungen 15", "Mädchen 13"});
    open();
    // The ASSERTs in here leave just the lambda and not the test, so after a failed pick the
    // checks that follow still run and report failures of their own.
    const auto pickAt = [this](const char* command, const QString& entry) {
        click(command);
        auto* picker = qobject_cast<knockout::Hpt_Tro_AkCode*>(
            platform::screens().findForm(QStringLiteral("FORM_AKCODE")));
        ASSERT_NE(picker, nullptr) << command;
        auto* list = namedChild<QListWidget>(picker, "List1");
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        const QPoint at = list->visualItemRect(found.front()).center();
        // The click makes the entry the current one and the double click takes it. Both go to the
        // viewport, since the list's item rectangles are given in its coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // Lets events that the picker has posted run, so that the window is checked after the
        // hand-over and not in the middle of it.
        QApplication::processEvents();
    };

    pickAt("Cmd_Disziplin", s(" 2 Mädchen 13"));
    EXPECT_EQ(w->Aktiv_D_0(), 2);
    EXPECT_EQ(w->Ueberschrift(), s("Mädchen 13"));

    // The answer is queued first because the deletion asks before it acts; the question comes up
    // while pickAt() is still running.
    messages->script({platform::Answer::Yes});
    pickAt("Cmd_Clear", s(" 2 Mädchen 13"));
    EXPECT_EQ(w->Aktiv_D_0(), 0);
    EXPECT_EQ(w->Ueberschrift(), knockout::kLeer);
    ASSERT_EQ(w->arr_Diszipline().size(), 1u);
    EXPECT_EQ(w->arr_Diszipline()[0].name, s("Jungen 15"));
    EXPECT_TRUE(w->bracketChanged()) << "no display feed is open: the copy waits";
    // Two disciplines made 64 rows; the deletion takes out exactly one block of 32 and does not
    // just mark it.
    EXPECT_EQ(table(QStringLiteral("KO_Hpt8_Tro8")).recordCount(), 32);
}

// A kill between the consolation fill's two saves, as a program that wrote the draw first left
// it: the new consolation draw beside the player table of the main fill. The next opening
// enters the four consolation players again, marked for their draw, and leaves the main draw's
// rows as they were.
TEST_F(EightWindowTest, PlayersMissingFromTheTableAreEnteredAgainAtOpening) {
    disciplines({"Jungen 15"});
    groups({6, 6});
    // A quota of 4 takes places 1 to 4 of a group. A negative one takes the places from that
    // number on: -5 in a group of six gives places 5 and 6, so the two T01 lines bring four
    // players.
    assign({{"H01", "A", 4}, {"H01", "B", 4}, {"T01", "A", -5}, {"T01", "B", -5}});
    open();
    press("Cmd_Gruppen");
    press("Cmd_HPT");
    const QString list = t.tmp.file(QStringLiteral("Tln_Hpt8_Tro8.dbf"));
    // The player table is copied between the two fills, as raw bytes for putting it back and as a
    // loaded table for the comparison at the end. Taken after Cmd_Trost, both would already hold
    // the consolation players.
    const QByteArray afterMain = readFile(list);
    const store::Table mainRows = table(QStringLiteral("Tln_Hpt8_Tro8"));
    press("Cmd_Gruppen");
    press("Cmd_Trost");
    ASSERT_EQ(text(T, "R1"), QStringLiteral("A5"));
    knockout_window::reopenAfterKill(w, messages, list, afterMain, [this] { open(); });
    ASSERT_EQ(messages->count(), 1) << messages->texts().join(u'|').toStdString();
    // The numbers are the slot positions plus 16: the four players stand on positions 1, 4, 5 and
    // 8 of the consolation draw, which gives 17, 20, 21 and 24. The notice lists them in that
    // order.
    EXPECT_EQ(messages->last().text, knockout_window::reenteredNotice(
                                         "Tln_Hpt8_Tro8",
                                         "Disziplin 1,  Nr. 17   A5\nDisziplin 1,  Nr. 20   B6\n"
                                         "Disziplin 1,  Nr. 21   A6\nDisziplin 1,  Nr. 24   B5\n"));
    const store::Table tln = table(QStringLiteral("Tln_Hpt8_Tro8"));
    // Eight players of the main fill and the four entered again; a main player entered a second
    // time would make it more.
    ASSERT_EQ(tln.recordCount(), 12);
    for (int r = 0; r < tln.recordCount(); ++r) {
        const int n = int(tln.intOr0(r, "Lfd_Nr"));
        const QString name = tln.trimmed(r, "Name");
        EXPECT_EQ(tln.trimmed(r, "Hpt_Tro"),
                  n > 16 ? QStringLiteral("TROST") : QStringLiteral("HAUPT"))
            << name.toStdString();
        // The seed starts at 1 in each draw: number 20 is seed 4 of the consolation draw, while in
        // the main draw number and seed are equal.
        EXPECT_EQ(tln.intOr0(r, "Setz_Nr"), n > 16 ? n - 16 : n) << name.toStdString();
        // The player's key has to come back as well, although a bracket row is read here by name
        // and number.
        EXPECT_EQ(tln.trimmed(r, "Player"), u'P' + name);
    }
    ASSERT_EQ(mainRows.recordCount(), 8);
    // The first eight rows are compared field by field in their raw form, so a change of padding
    // counts too. That they still stand at the same indexes shows that the four were added behind
    // them.
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < tln.fieldCount(); ++f)
            EXPECT_EQ(tln.raw(r, f), mainRows.raw(r, f)) << r;
}

}  // namespace
}  // namespace eight_window
