// The places list and the certificate data of a played sixteen-player discipline.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/recording_document_opener.h"
#include "platform/recording_report_output.h"
#include "sixteen_window_fixture.h"
#include "store/cp1252.h"
#include "support/echo_watch.h"
#include "support/menu_pick.h"
#include "support/xlsx_read_back.h"

namespace sixteen_window {
namespace {

// The literals here are UTF-8, so umlauts such as the one in "Änne" have to be decoded as UTF-8 to
// arrive as one character.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Fixture for tests that need a fully decided main draw beside an undecided consolation draw. The
// window is left with the main draw on show, so a test reaches the empty half by clicking
// Shape_fem.
class Places : public SixteenWindowTest {
  protected:
    // Four groups of four into the main draw, played out with the upper player winning; the
    // consolation draw stays empty.
    void playMain() {
        // Discipline, groups and quotas come first because Cmd_HPT fills the draw from them.
        disciplines({"Jungen 15"});
        groups({4, 4, 4, 4});
        assign({{"H51", "A", 4}, {"H51", "B", 4}, {"H51", "C", 4}, {"H51", "D", 4}});
        open();
        click("Cmd_HPT");
        // Sixteen players in four rounds of eight matches, with losers playing on for their
        // places, make 32 matches. A failed ASSERT here leaves only this helper; the calling test
        // runs on.
        ASSERT_EQ(playReady(), 32);
    }

    // Reads without text translation, so line ends can be compared byte for byte. A file that
    // cannot be opened gives an empty array, which is why callers check for emptiness before
    // looking at the content.
    QByteArray certificateBytes() const {
        QFile f(display.file(QStringLiteral("__Urkunden_Daten.csv")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Places, TheCertificateFileListsThePlacesOfTheDrawOnShowInPlaceOrder) {
    playMain();
    // A long name for the winner of the draw (internal number "A001").
    {
        // Only the winner gets a row with long names here; the closing message checked below
        // mentions players without one.
        store::Table t(work().path(QStringLiteral("Spieler_ttr.dbf")),
                       store::parseLayout(s("InternalNr C 13\nVorname C 25\nNachname C 30\n"
                                            "Verein C 30")));
        const int r = t.appendBlank();
        t.setText(r, "InternalNr", s("A001"));
        t.setText(r, "Vorname", s("Änne"));
        t.setText(r, "Nachname", s("Erste"));
        t.setText(r, "Verein", s("Tischtennisclub Ährenfeld"));
        t.save();
    }
    click("Cmd_Urkunde");
    const QByteArray bytes = certificateBytes();
    ASSERT_FALSE(bytes.isEmpty());
    // The header line ends in CR CR LF, the data lines in CR LF, and Ä is the single cp1252 byte
    // C4.
    EXPECT_TRUE(
        bytes.startsWith("Platz;Name;Verein\r\r\n1.;\xC4nne Erste;Tischtennisclub "
                         "\xC4hrenfeld\r\n2.;"));
    // The last line has no line end, and no end-of-file character follows it.
    EXPECT_FALSE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.endsWith("\x1A"));
    // Sixteen lines, numbered 1. to 16. in order.
    const QList<QByteArray> lines = bytes.split('\n');
    // Index 0 is the header, so lines[p] belongs to place p and 16 places give 17 pieces. An extra
    // line end at the close would make it 18. The ASSERT also guards the indexing below.
    ASSERT_EQ(lines.size(), 17);
    for (int p = 1; p <= 16; ++p)
        EXPECT_TRUE(lines[p].startsWith(QByteArray::number(p) + ".;")) << lines[p].constData();
    EXPECT_EQ(messages->last().text,
              s("E R L E D I G T  !!\n\n__Urkunden_Daten.csv     in:  "
                "'C:\\Externe_v_Ergebnisanzeige'   gespeichert.\n\nACHTUNG:\nSpieler ohne "
                "gefundenen Langtext dabei !!"));

    // The consolation draw on show has no decided place: nothing is written.
    click("Shape_fem");
    click("Cmd_Urkunde");
    EXPECT_EQ(messages->last().text, s("Noch keine Platzierung vorhanden !"));
    // Byte equality with the earlier read shows that the refused run left the main draw's file
    // alone.
    EXPECT_EQ(certificateBytes(), bytes);
}

TEST_F(Places, TheCertificateLinesGoByInTheirWindowWhileTheFileIsWritten) {
    playMain();
    {
        EchoWatch watch(*messages, s("Serienbrief_Daten"));
        // Messages from filling and playing the draw may already be recorded, so the checks count
        // from here.
        const int before = messages->count();
        click("Cmd_Urkunde");
        EXPECT_EQ(watch.shown, 1);
        EXPECT_EQ(watch.title, s("Serienbrief-Daten"));
        // The window showed the file's lines, and was closed before the run's message.
        const QByteArray bytes = certificateBytes();
        ASSERT_FALSE(bytes.isEmpty());
        // The file is brought to the plain line feeds of the window's text. CR CR LF must be
        // replaced first: the other order would turn it into CR LF and leave a stray CR after the
        // header.
        QString file = store::cp1252::decode(bytes);
        file.replace(s("\r\r\n"), s("\n")).replace(s("\r\n"), s("\n"));
        EXPECT_EQ(watch.lines, file);
        // An unchanged count at show and at hide means no message came up while the window was
        // open; the single new one follows its closing.
        EXPECT_EQ(watch.messagesAtShow, before);
        EXPECT_EQ(watch.messagesAtHide, before);
        EXPECT_EQ(messages->count(), before + 1);
        EXPECT_TRUE(messages->last().text.startsWith(s("E R L E D I G T")));
    }
    // The window must be gone from the children altogether, not merely hidden.
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Serienbrief_Daten")), nullptr);

    // The file held open elsewhere (here: a folder in its place): the window closes before the
    // message that says so, and the old file stays.
    const QString path = display.file(QStringLiteral("__Urkunden_Daten.csv"));
    // The file has to go first, since mkdir fails while the name is taken. A folder cannot be
    // opened for writing, so the save is bound to fail.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    {
        EchoWatch watch(*messages, s("Serienbrief_Daten"));
        const int before = messages->count();
        click("Cmd_Urkunde");
        EXPECT_EQ(watch.shown, 1);
        EXPECT_EQ(watch.messagesAtHide, before);
        // The window did open, but no line reached it because the file could not be opened.
        EXPECT_TRUE(watch.lines.isEmpty());
        ASSERT_EQ(messages->count(), before + 1);
        EXPECT_TRUE(messages->last().text.startsWith(path + s("\nist schon geöffnet !!")))
            << messages->last().text.toStdString();
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
    EXPECT_FALSE(w->Bar_Code8_Pause());

    // No decided place in the consolation draw: no window opens.
    ASSERT_TRUE(QDir(path).removeRecursively());
    click("Shape_fem");
    EchoWatch watch(*messages, s("Serienbrief_Daten"));
    click("Cmd_Urkunde");
    EXPECT_EQ(watch.shown, 0);
    EXPECT_EQ(messages->last().text, s("Noch keine Platzierung vorhanden !"));
}

// Takes the places button through its three outcomes in turn: export, print and cancel. The table
// is read after the export and again after the cancel, so the last check proves that filled names
// were cleared.
TEST_F(Places, TheExportListsBothDrawsAndACancelLeavesTheTableEmpty) {
    playMain();
    {
        platform::ScopedDocumentOpener opener;
        MenuPick pick(s("Export nach Excel"));
        QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Plaetze"), Qt::LeftButton);
        EXPECT_EQ(pick.offered,
                  QStringList({s("Ausdruck auf Drucker"), s("---"), s("Export nach Excel")}));
        ASSERT_EQ(opener->opened().size(), 1);
        const XlsxReadBack x = readXlsx(opener->opened().front());
        EXPECT_EQ(x.text(s("C1")), s("HAUPTRUNDE"));
        EXPECT_EQ(x.text(s("A3")), s("Platz"));
        // In the main block place p stands in row p + 3, so place 1 is in row 4 and place 16 in
        // row 19.
        EXPECT_EQ(x.value(s("A4")).toDouble(), 1);
        EXPECT_EQ(x.text(s("B4")).trimmed(), s("A1"));
        EXPECT_EQ(x.text(s("C4")).trimmed(), s("VA"));
        EXPECT_EQ(x.value(s("A19")).toDouble(), 16);
        EXPECT_FALSE(x.text(s("B19")).trimmed().isEmpty());
        // The consolation block repeats the layout 22 rows lower: title in row 23, place 1 in row
        // 26, place 16 in row 41. Its places are numbered although the draw is empty, so only the
        // names are blank.
        EXPECT_EQ(x.text(s("C23")), s("TROSTRUNDE"));
        EXPECT_EQ(x.value(s("A41")).toDouble(), 16);
        EXPECT_TRUE(x.text(s("B26")).trimmed().isEmpty());
    }
    // Sixteen distinct names in the main block of the places table.
    const store::Table places = table(QStringLiteral("Top24Plaetze"));
    // Sixteen rows for each draw, the main draw in rows 0 to 15.
    ASSERT_EQ(places.recordCount(), 32);
    QStringList names;
    for (int r = 0; r < 16; ++r) names << places.trimmed(r, "Name_a");
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 16);
    {
        platform::ScopedReportOutput output;
        MenuPick pick(s("Ausdruck auf Drucker"));
        QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Plaetze"), Qt::LeftButton);
        EXPECT_EQ(output->count(), 1);
    }
    MenuPick cancel({});
    QTest::mouseClick(namedChild<QPushButton>(w.get(), "Cmd_Plaetze"), Qt::LeftButton);
    const store::Table empty = table(QStringLiteral("Top24Plaetze"));
    // Cancelling keeps all 32 rows and blanks their names, so the record count alone does not tell
    // whether the list is filled.
    ASSERT_EQ(empty.recordCount(), 32);
    for (int r = 0; r < 32; ++r) EXPECT_TRUE(empty.trimmed(r, "Name_a").isEmpty());
    // Checked last, so it covers the cancelled menu as well as the two completed outputs.
    EXPECT_FALSE(w->Bar_Code8_Pause());
}

}  // namespace
}  // namespace sixteen_window
