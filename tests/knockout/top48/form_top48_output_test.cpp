// The outputs of the Top48 window driven through its buttons, its slot menu and its scanner
// box: umpire sheets printed and marked, their barcodes read from the printed page and fed to
// the scanner box, which calls the match, opens its result entry and then its change of winner;
// the played men's half printed, written as an HTML page and as a spreadsheet.
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "followup/prelim_fixture.h"
#include "knockout/common/part_paint.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_report_output.h"
#include "platform/report_painter.h"
#include "support/echo_watch.h"
#include "support/page_readers.h"
#include "support/xlsx_read_back.h"
#include "top48_window_fixture.h"

using namespace top48_window;
using knockout::engine::ScoreRequest;
using knockout::engine::ScoreResult;
using knockout::engine::Winner;

namespace {

// Answers from the script while there is one; afterwards every call takes the first free table
// and the upper player wins.
struct ScriptThenPlay : knockout::engine::testing::ScriptedPrompts {
    std::optional<ScoreResult> askScore(const ScoreRequest& r) override {
        if (!scores.empty()) return ScriptedPrompts::askScore(r);
        scoreRequests.push_back(r);
        return ScoreResult{QStringLiteral("5,6,7"), Winner::A};
    }
    std::optional<int> chooseTable(const std::vector<int>& free, std::optional<int> planned,
                                   knockout::engine::PopupPlace place) override {
        places.push_back(place);
        if (!tables.empty()) return ScriptedPrompts::chooseTable(free, planned, place);
        offeredTables.push_back(free);
        return free.empty() ? std::nullopt : std::optional<int>(free.front());
    }
    std::vector<knockout::engine::PopupPlace> places;
};

class Top48Outputs : public Top48WindowTest {
  protected:
    void openSeeded() {
        const QString letters = QStringLiteral("ABCDEFGH");
        for (const QChar l : letters)
            makePrelim(work(), display.path(), QStringLiteral("J") + l, 6, l);
        followup::aWahl() = followup::buildAWahl(work());
        w = std::make_unique<Form_Top48>(work(), &play, display.path());
        w->show();
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        for (int k = 1; k <= 8; ++k) choose(k, QStringLiteral("J") + letters.at(k - 1));
    }
    ScriptThenPlay play;
    platform::ScopedReportOutput output;
};

TEST_F(Top48Outputs, SheetsScannedBackAndThePagesOfThePlayedHalf) {
    openSeeded();
    press("Cmd_BarCode");
    ASSERT_TRUE(w->BarCode48_aktiv());

    // The sheets of the part, marked printed: the pairs' lines turn red.
    messages->script(platform::Answer::Yes);
    press("Cmd_Schiri_Zettel");
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(output->last().document.name, "Top48_schiri3_Code");
    EXPECT_EQ(w->drawArea()->line(QStringLiteral("RV2"))->borderColor(), QColor(255, 0, 0));
    EXPECT_EQ(w->drawArea()->line(QStringLiteral("SV2"))->borderColor(), QColor(255, 0, 0));
    QStringList codes = zbarCodeList(output->last().document, t.tmp);
    // Every seeded first-round pair of the men's upper half has its sheet, and its code is
    // "M", the record numbers of the pair's two rows in three digits each with every digit as
    // the letter 17 codes above it, and the draw's letter: K for R, L for S, M for F.
    const auto letters = [](int number) {
        QString out;
        for (const QChar c : QString::number(number).rightJustified(3, u'0'))
            out += QChar(c.unicode() + 17);
        return out;
    };
    QStringList expected;
    const store::Table drawn = table(QStringLiteral("Top48"));
    for (int r = 0; r + 1 < drawn.recordCount(); ++r) {
        const int d3 = int(drawn.intOr0(r, "D_3"));
        if (drawn.trimmed(r, "D_1") != u"H" || drawn.trimmed(r, "D_2") != u"ob" || d3 < 1 ||
            d3 > 3 || drawn.intOr0(r, "Setz_Nr") % 2 == 0 || drawn.trimmed(r, "Spi").isEmpty() ||
            drawn.trimmed(r + 1, "Spi").isEmpty())
            continue;
        expected << u'M' + letters(r + 1) + letters(r + 2) + QChar("KLM"[d3 - 1]);
    }
    codes.sort();
    expected.sort();
    EXPECT_EQ(codes.size(), 12);
    EXPECT_EQ(codes, expected);
    const QString r1r3 = QStringLiteral("MAABAACK");
    ASSERT_TRUE(codes.contains(r1r3));

    // The printed sheet read: the pair is called at the chosen table, its names shown meanwhile;
    // read again, its result entry opens for the sheet's two players; once more, the change of
    // winner.
    play.tables = {7};
    scan(r1r3);
    EXPECT_EQ(label("R1")->color(), knockout::kCalled);
    ASSERT_EQ(play.places.size(), 1u);
    EXPECT_TRUE(play.places[0].fixed);
    EXPECT_FALSE(namedChild<QWidget>(w.get(), "Cont_BC_Aufruf_anz")->isVisible());
    EXPECT_EQ(table(QStringLiteral("Top48Tisch")).trimmed(6, "Spieler1"), "A1");
    EXPECT_EQ(w->drawArea()->line(QStringLiteral("RV2"))->borderColor(), QColor(255, 255, 255));

    play.scores.push_back(ScoreResult{QStringLiteral("8,9,10"), Winner::A});
    scan(r1r3);
    ASSERT_EQ(play.scoreRequests.size(), 1u);
    EXPECT_EQ(play.scoreRequests[0].nameA, "A1");
    EXPECT_EQ(play.scoreRequests[0].nameB, "H1");
    EXPECT_EQ(label("R2")->text(), "A1");

    play.scores.push_back(ScoreResult{QStringLiteral("-8,9,10,4"), Winner::B});
    scan(r1r3);
    ASSERT_EQ(play.scoreRequests.size(), 2u);
    EXPECT_TRUE(play.scoreRequests[1].oldResult.has_value());
    EXPECT_EQ(label("R2")->text(), "H1");

    // Another system's sheet is refused with its notice.
    scan(QStringLiteral("KAABAACK"));
    EXPECT_EQ(messages->last().text, "Falsch:   Top24 Variante-A  Schiri-Zettel !");

    // One pair's sheet from the slot menu, its mark removed again.
    output->clear();
    messages->script(platform::Answer::Yes);
    menu("S3", QStringLiteral("Markierung entfernen"));
    EXPECT_EQ(w->drawArea()->line(QStringLiteral("SV2"))->borderColor(), QColor(255, 255, 255));
    menu("S3", QStringLiteral("Direkt drucken"));
    ASSERT_EQ(output->count(), 1);
    EXPECT_EQ(zbarCodeList(output->last().document, t.tmp),
              QStringList{QStringLiteral("MAAJABAL")});
    EXPECT_EQ(messages->last().text, "Soll die Spiel-Paarung als ausgedruckt markiert werden ?");
    EXPECT_EQ(w->drawArea()->line(QStringLiteral("SV2"))->borderColor(), QColor(255, 0, 0));

    // The half played through, then printed and exported.
    playReady();
    for (const char* bye : {"P45", "P21"}) {
        menu(bye, QStringLiteral("Freilos"));
        playReady();
    }
    const QString champion = label("R8")->text();
    ASSERT_FALSE(champion.isEmpty());
    output->clear();
    press("Cmd_Drucken");
    ASSERT_EQ(output->count(), 3);
    const auto* top = output->outputs()[0].document.pages[0].find(QStringLiteral("at48_4_2"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text, champion);

    QString chosen;
    w->setHtmlChooser([&](const QString& proposed) {
        chosen = proposed;
        return t.folder().path(QStringLiteral("Top48 Herren.html"));
    });
    {
        EchoWatch echo(*messages, QStringLiteral("HTML_CODE"));
        const int before = messages->count();
        press("Cmd_Htlm");
        expectHtmlEcho(echo, w.get(), t.folder().path(QStringLiteral("top48_herren.html")), before,
                       *messages);
    }
    EXPECT_EQ(chosen, t.folder().path(QStringLiteral("Top48__männlich")));
    const QByteArray page = readFile(t.folder().path(QStringLiteral("top48_herren.html")));
    EXPECT_TRUE(page.contains(">" + champion.toLatin1() + "<"));
    EXPECT_TRUE(messages->last().text.startsWith(QStringLiteral("E R L E D I G T  !!")));

    platform::ScopedDocumentOpener opener;
    press("Cmd_Excel");
    ASSERT_EQ(opener->opened().size(), 1);
    EXPECT_EQ(readXlsx(opener->opened()[0]).text("E7"), champion);

    for (const QString& text : messages->texts())
        EXPECT_FALSE(text.contains(QStringLiteral("nicht verfügbar"))) << text.toStdString();
}

// The words of a PDF's first page with their left and right edges, as the PDF reader finds them.
struct PdfWord {
    QString text;
    double left, right;
};
std::vector<PdfWord> pdfWords(const platform::report::Document& doc, const TempFolder& tmp) {
    const QString pdf = tmp.file(doc.name + QStringLiteral("_words.pdf"));
    std::vector<PdfWord> out;
    if (!platform::report::writePdf(doc, pdf)) return out;
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return out;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                       "yMax=\"[0-9.]+\">([^<]*)</word>"));
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

// The sheet of a pair called to table 7 names the table as the bracket keeps it, " 7": on the
// page the gap between "Tisch" and "7" is two blanks wide, two thirds of the three blanks
// before the time.
TEST_F(Top48Outputs, TheSheetNamesTheTableAsTheBracketKeepsIt) {
    openSeeded();
    play.tables = {7};
    menu("R1", QStringLiteral("Spiel Aufruf Hand !"));
    ASSERT_EQ(table(QStringLiteral("Top48")).text(0, "T_1"), QStringLiteral(" 7"));
    output->clear();
    menu("R1", QStringLiteral("Direkt drucken"));
    ASSERT_EQ(output->count(), 1);
    const platform::report::Document& doc = output->last().document;
    EXPECT_EQ(table(QStringLiteral("Top48Zettel")).text(0, "Tisch"), QStringLiteral(" 7"));
    const auto* item = doc.pages[0].find(QStringLiteral("tisch"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text.startsWith(QStringLiteral("Tisch  7   "))) << item->text.toStdString();

    const std::vector<PdfWord> words = pdfWords(doc, t.tmp);
    std::size_t i = 0;
    while (i + 2 < words.size() && !(words[i].text == u"Tisch" && words[i + 1].text == u"7")) ++i;
    ASSERT_LT(i + 2, words.size()) << "no \"Tisch 7\" on the page";
    const double beforeNumber = words[i + 1].left - words[i].right;
    const double beforeTime = words[i + 2].left - words[i + 1].right;
    EXPECT_NEAR(beforeNumber / beforeTime, 2.0 / 3.0, 0.15);
}

}  // namespace
