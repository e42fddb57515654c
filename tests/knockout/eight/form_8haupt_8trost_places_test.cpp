// The places list and the certificate data of a played eight-player discipline.
#include <QFile>
#include <QPushButton>

#include "eight_window_fixture.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_report_output.h"
#include "support/menu_pick.h"
#include "support/xlsx_read_back.h"

namespace eight_window {
namespace {

using knockout::engine::ScoreResult;
using knockout::engine::Winner;

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// The tests share the bracket built by fillBoth() and check its places in three outputs: the
// exported workbook, the table Top24Plaetze and the certificate file. Because playReady() lets the
// upper player win each match, the final order is fixed and can be written out as literal names.
class Places : public EightWindowTest {
  protected:
    // Two groups of six: the main draw played out by its upper players; the consolation draw of
    // the fifths and sixths, with byes, decides its places 1-4 only.
    void playBoth() {
        fillBoth();
        // Eight players play every place out: four matches in each of three rounds make 12.
        ASSERT_EQ(playReady(H), 12);
        // Only four players stand in this draw of eight, so the byes must be entered before
        // playReady() finds its matches. Two semifinals, the final and the match for place 3 make
        // 4.
        menu(T, "R1", s("Freilos autom. 1.Runde"));
        ASSERT_EQ(playReady(T), 4);
    }

    QByteArray certificateBytes() const {
        // Opened without QIODevice::Text, so line ends arrive exactly as written. A file that does
        // not exist gives the same empty result as an empty one.
        QFile f(display.file(QStringLiteral("__Urkunden_Daten.csv")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The participant row of the player gets another club.
    void club(const char* name, const char* club) {
        store::Table p = table(QStringLiteral("Tln_Hpt8_Tro8"));
        for (int r = 0; r < p.recordCount(); ++r)
            if (p.trimmed(r, "Name").trimmed() == QLatin1String(name))
                p.setText(r, "Verein", s(club));
        p.save();
    }

    // The button offers a choice menu, so a MenuPick has to exist before this is called.
    void pressPlaetze() {
        QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Plaetze"), Qt::LeftButton);
    }
};

TEST_F(Places, EachDrawListsItsPlacesOneToEight) {
    playBoth();
    {
        platform::ScopedDocumentOpener opener;
        MenuPick pick(s("Export nach Excel"));
        pressPlaetze();
        EXPECT_EQ(pick.offered,
                  QStringList({s("Ausdruck auf Drucker"), s("---"), s("Export nach Excel")}));
        ASSERT_EQ(opener->opened().size(), 1);
        const XlsxReadBack x = readXlsx(opener->opened().front());
        EXPECT_EQ(x.text(s("C1")), s("HAUPTRUNDE"));
        EXPECT_EQ(x.text(s("A3")), s("Platz"));
        const char* main[] = {"A1", "A2", "A3", "A4", "B4", "B3", "B2", "B1"};
        for (int k = 0; k < 8; ++k) {
            // Place k + 1 stands in row 4 + k: place 1 in A4, place 8 in A11. The consolation list
            // below starts at row 18 in the same way.
            EXPECT_EQ(x.value(QStringLiteral("A%1").arg(4 + k)).toDouble(), k + 1);
            EXPECT_EQ(x.text(QStringLiteral("B%1").arg(4 + k)).trimmed(), s(main[k])) << k;
        }
        // The consolation places numbered 1-8 under their own heading, 5-8 not decided.
        EXPECT_EQ(x.text(s("C15")), s("TROSTRUNDE"));
        const char* consolation[] = {"A5", "A6", "B6", "B5", "", "", "", ""};
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(x.value(QStringLiteral("A%1").arg(18 + k)).toDouble(), k + 1);
            EXPECT_EQ(x.text(QStringLiteral("B%1").arg(18 + k)).trimmed(), s(consolation[k])) << k;
        }
        EXPECT_EQ(x.text(s("C18")).trimmed(), x.text(s("C4")).trimmed());  // both of group A
    }
    const store::Table places = table(QStringLiteral("Top24Plaetze"));
    ASSERT_EQ(places.recordCount(), 16);
    for (int r = 0; r < 16; ++r) {
        // Both draws share the table: rows 0-7 are the main draw, rows 8-15 the consolation draw
        // with "fem" set. Row 8 therefore has place 1 again.
        EXPECT_EQ(places.intOr0(r, "Platz"), r % 8 + 1);
        EXPECT_EQ(places.isTrue(r, "fem"), r >= 8);
    }
    {
        platform::ScopedReportOutput output;
        MenuPick pick(s("Ausdruck auf Drucker"));
        pressPlaetze();
        EXPECT_EQ(output->count(), 1);
    }
    // Closed without a choice: a fresh table of sixteen rows without names.
    MenuPick cancel({});
    pressPlaetze();
    const store::Table empty = table(QStringLiteral("Top24Plaetze"));
    ASSERT_EQ(empty.recordCount(), 16);
    for (int r = 0; r < 16; ++r) EXPECT_TRUE(empty.trimmed(r, "Name_a").isEmpty());
    // Neither a finished choice nor a cancelled one may leave the scanner paused.
    EXPECT_FALSE(w->Bar_Code8_Pause());
}

// Both finalists are called A1 here, so only the club can tell them apart: the corrected winner
// must carry "Zweiter" and the loser must not.
TEST_F(Places, TheLoserOfAMatchOfNamesakesIsFoundByHisNumber) {
    playBoth();
    // The final's finalists get one name; the lower one wins after all.
    {
        store::Table b = table(QStringLiteral("KO_Hpt8_Tro8"));
        // The first 16 rows are the main draw's half of the bracket table; the consolation draw
        // starts at row 16.
        for (int r = 0; r < 16; ++r) {
            for (const char* f : {"Spi", "Gew"})
                if (b.trimmed(r, f).trimmed() == u"A2") b.setText(r, f, s("A1"));
        }
        b.save();
        store::Table p = table(QStringLiteral("Tln_Hpt8_Tro8"));
        for (int r = 0; r < p.recordCount(); ++r)
            if (p.trimmed(r, "Name").trimmed() == u"A2") {
                p.setText(r, "Name", s("A1"));
                p.setText(r, "Verein", s("Zweiter"));
            }
        p.save();
    }
    // The window is reopened to show the edited tables. open() constructs the new window before
    // the old one is released, so the reset keeps two from existing at once.
    w.reset();
    open();
    // The answer and the score are queued first because the menu entry asks for them while it
    // runs.
    prompts.answers.push_back(true);
    prompts.scores.push_back(ScoreResult{s("5,6,7"), Winner::B});
    menu(H, "R4", s("Korrektur Gewinner"));
    // This holds whichever finalist won, as both bear the name; the clubs checked below decide it.
    ASSERT_EQ(text(H, "R8"), s("A1"));
    MenuPick pick(s("Ausdruck auf Drucker"));
    platform::ScopedReportOutput output;
    pressPlaetze();
    const store::Table places = table(QStringLiteral("Top24Plaetze"));
    EXPECT_EQ(places.trimmed(0, "Verein_a").trimmed(), s("Zweiter"));
    EXPECT_NE(places.trimmed(1, "Verein_a").trimmed(), s("Zweiter"));
    EXPECT_EQ(places.trimmed(1, "Name_a").trimmed(), s("A1"));
}

// Consolation place n is written as 8 + n, so its winner A5 gets 9. The undecided consolation
// places 5-8 get no line, which ends the list at 12.
TEST_F(Places, TheCertificatesCountTheConsolationPlacesOnAsNineToSixteen) {
    playBoth();
    club("A1", "TTC;Nord");
    click("Cmd_Urkunden");
    const QByteArray bytes = certificateBytes();
    ASSERT_FALSE(bytes.isEmpty());
    // A ";" inside a value would shift the columns: it is written as ",".
    EXPECT_TRUE(bytes.startsWith("Platz;Name;Verein\r\r\n1.;A1;TTC,Nord\r\n2.;A2;"))
        << bytes.constData();
    // With no line end after the last row, the split below yields 13 pieces and no empty
    // fourteenth.
    EXPECT_FALSE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 13);  // the header and places 1-12
    const char* names[] = {"A1", "A2", "A3", "A4", "B4", "B3", "B2", "B1", "A5", "A6", "B6", "B5"};
    // The header is lines[0], so the index equals the place: lines[9] starts with "9.;A5;".
    for (int p = 1; p <= 12; ++p)
        EXPECT_TRUE(lines[p].startsWith(QByteArray::number(p) + ".;" + names[p - 1] + ";"))
            << lines[p].constData();
    EXPECT_EQ(messages->last().text,
              s("E R L E D I G T  !!\n\n__Urkunden_Daten.csv     in:  "
                "'C:\\Externe_v_Ergebnisanzeige'   gespeichert.\n\nACHTUNG:\nSpieler ohne "
                "gefundenen Langtext dabei !!"));
}

// The discipline is opened without groups or a drawn bracket, so the button must answer with its
// notice and leave no certificate data behind.
TEST_F(Places, WithoutADecidedFinalNoCertificateIsWritten) {
    disciplines({"Jungen 15"});
    open();
    click("Cmd_Urkunden");
    EXPECT_EQ(messages->last().text, s("Noch keine Platzierung vorhanden !"));
    EXPECT_TRUE(certificateBytes().isEmpty());
}

}  // namespace
}  // namespace eight_window
