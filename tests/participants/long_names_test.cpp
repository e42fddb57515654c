// The long names for certificates: who is in the file, the file read back, and that a failed
// save keeps the old file and says so.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "participant_tables.h"
#include "participants/long_names.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "store/layout_text.h"
#include "support/immutable_file.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/xlsx_read_back.h"

using namespace participants;
using platform::Answer;

namespace {

// The export's question in full. Tests compare the whole text, so each line break and blank
// counts. The path in it is a fixed one: the fixture exports into a temporary folder, and the
// question still names this one.
const QString kQuestion = QStringLiteral(
    "Übertragen der Namen aus 'Spieler_ttr.dbf' nach Excel\n"
    "(vollständiger Name und Verein für Urkunden.)\n"
    "nach:  C:\\Externe_v_Ergebnisanzeige\\Langname_Spieler_fuer_Urkunden.xlsx");
// The notice after a successful save, with the same fixed folder. The test of the failed save also
// uses it the other way round, to show that it did not appear.
const QString kSaved = QStringLiteral(
    "Datei in C:\\Externe_v_Ergebnisanzeige\n\n"
    "als   'Langname_Spieler_fuer_Urkunden.xlsx'   gespeichert !");

// One record for the persons' table, as UTF-8 text. The first test uses the same type for the
// lines it expects in the workbook.
struct Person {
    const char* firstName;
    const char* surname;
    const char* club;
    // Goes into the field internalnr, by which a participant's internalNr finds its person.
    // Expected workbook lines leave it empty, since it is not compared there.
    const char* nr;
};

// The participant most cases export, known to the persons' list as NU100.
const ParticipantRow kZorn = {.gruppe = "A1",
                              .name = "Zorn, M.",
                              .club = "TTC",
                              .ak = "J",
                              .internalNr = "NU100",
                              .lfdnr = "01"};

// Gives each test a temporary participant folder and the paths of the export. A test first fills
// the participants and usually the persons, then puts a message recorder with a scripted answer in
// place, and calls run() last, because the export asks its question during the call.
class LongNames : public ::testing::Test {
  protected:
    // Only works out the two paths and creates nothing on disk. AMissingDisplayFolderIsMade relies
    // on that, and a test that wants an old file there has to make the folder first.
    void SetUp() override {
        display = folder.tmp().file(QStringLiteral("anzeige"));
        output = display + QStringLiteral("/Langname_Spieler_fuer_Urkunden.xlsx");
    }

    // Writes the persons' table the export looks names up in. The field widths matter beyond
    // storage: the first test expects clubs and surnames padded to 30 characters and first names
    // to 25.
    void persons(std::initializer_list<Person> rows) {
        store::Table t = store::Table::create(folder.tmp().file(QStringLiteral("spieler_ttr.dbf")),
                                              store::parseLayout(QStringLiteral(R"(
                                                  nachname   C 30
                                                  vorname    C 25
                                                  verein     C 30
                                                  internalnr C 13
                                                  type       C 20
                                              )")));
        for (const Person& p : rows) {
            const int r = t.appendBlank();
            t.setText(r, "vorname", QString::fromUtf8(p.firstName));
            t.setText(r, "nachname", QString::fromUtf8(p.surname));
            t.setText(r, "verein", QString::fromUtf8(p.club));
            t.setText(r, "internalnr", QString::fromUtf8(p.nr));
        }
        // The export is handed only the folder, not this table object, so the rows have to be on
        // disk before run().
        t.save();
    }

    void run() { exportLongNames(nullptr, folder.view(), display); }

    ParticipantFolder folder;
    QString display, output;
};

// Seven participants lead to three lines. Berg has no group, Kurz no number, and Neu's number is
// not in the persons' list, so all three drop out. Lines are unique by short name and number
// together: both Zorn entries become one line, while "Abel, U." and "Abel, Udo" stay two. Sorting
// by short name puts the Abels before Zorn, although Zorn was entered first.
TEST_F(LongNames, OneLinePerNameAndNumberInShortNameOrder) {
    folder.participants({
        {.gruppe = "A1",
         .name = "Zorn, M.",
         .club = "TTC",
         .ak = "Jungen 15",
         .internalNr = "NU100",
         .lfdnr = "01"},
        {.gruppe = "B1",
         .name = "Zorn, M.",
         .club = "TTC",
         .ak = "Jungen 18",
         .internalNr = "NU100",
         .lfdnr = "01"},  // a second class
        {.gruppe = "A1",
         .name = "Abel, U.",
         .club = "TTC",
         .ak = "Jungen 15",
         .internalNr = "NU200",
         .lfdnr = "02"},
        {.gruppe = "A2",
         .name = "Abel, Udo",
         .club = "TTC",
         .ak = "Jungen 18",
         .internalNr = "NU200",
         .lfdnr = "02"},  // same number, other name
        {.name = "Berg, U.", .club = "SV", .ak = "Mäd. 13", .internalNr = "NU300"},  // no group
        {.gruppe = "A3",
         .name = "Kurz, K.",
         .club = "SV",
         .ak = "Mäd. 13",
         .lfdnr = "01"},  // no number
        {.gruppe = "A3",
         .name = "Neu, N.",
         .club = "SV",
         .ak = "Mäd. 13",
         .internalNr = "NU999",
         .lfdnr = "02"},  // unknown to the list
    });
    // NU100 occurs twice here. The expected line is "Max Zorn", so the first record with a number
    // supplies the name, and "Zweiter Eintrag" must not appear.
    persons({{"Udo", "Abel", "TTC Grün-Weiß Altenkirchen", "NU200"},
             {"Max", "Zorn", "TTC Grün-Weiß Altenkirchen", "NU100"},
             {"Ute", "Berg", "SV Ypsilon", "NU300"},
             {"Zweiter", "Eintrag", "SV", "NU100"}});
    platform::ScopedMessages rec;
    platform::ScopedDocumentOpener opener;
    rec->script(Answer::Yes);
    run();

    // An assertion that stops the test, because the checks below read the first and the last
    // recorded message.
    ASSERT_EQ(rec->count(), 2);
    EXPECT_EQ(rec->recorded()[0].text, kQuestion);
    EXPECT_EQ(rec->recorded()[0].title, QString());
    EXPECT_EQ(rec->recorded()[0].icon, platform::Icon::Question);
    EXPECT_EQ(rec->recorded()[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(rec->last().kind, platform::Message::Kind::Timed);
    EXPECT_EQ(rec->last().text, kSaved);
    EXPECT_EQ(rec->last().title, QString());
    EXPECT_EQ(rec->last().timeoutMs, 4000);
    EXPECT_TRUE(opener->opened().isEmpty());  // for the certificate programs, not for the screen

    const XlsxReadBack r = readXlsx(output);
    const char* headings[] = {"Name", "Verein", "Nachname", "Vorname"};
    // Builds the cell names from the column letter: c = 2 gives "C1", the heading "Nachname".
    for (int c = 0; c < 4; ++c) {
        const QString ref = QChar(u'A' + c) + QStringLiteral("1");
        EXPECT_EQ(r.text(ref), QLatin1String(headings[c]));
        EXPECT_TRUE(r.bold(ref));
    }
    // The heading style reaches to column G, although only A to D carry text. Together with the
    // check on H1 below, this fixes the right edge of the formatted block.
    EXPECT_TRUE(r.bold(QStringLiteral("G1")));
    // "Abel, U." and "Abel, Udo" share a number: two identical lines; Zorn's two classes: one.
    const Person lines[] = {{"Udo", "Abel", "TTC Grün-Weiß Altenkirchen", ""},
                            {"Udo", "Abel", "TTC Grün-Weiß Altenkirchen", ""},
                            {"Max", "Zorn", "TTC Grün-Weiß Altenkirchen", ""}};
    // Row 1 holds the headings, so line i stands in row i + 2: Zorn, i = 2, is in row 4.
    for (int i = 0; i < 3; ++i) {
        const QString row = QString::number(i + 2);
        EXPECT_EQ(r.text(u'A' + row), QString::fromUtf8(lines[i].firstName) + u' ' +
                                          QString::fromUtf8(lines[i].surname));
        // Column A joins the trimmed first name and surname, but B to D keep the blanks that fill
        // their database fields.
        EXPECT_EQ(r.text(u'B' + row), padded(lines[i].club, 30));
        EXPECT_EQ(r.text(u'C' + row), padded(lines[i].surname, 30));
        EXPECT_EQ(r.text(u'D' + row), padded(lines[i].firstName, 25));
        EXPECT_FALSE(r.bold(u'A' + row));
    }
    // The three lines end in row 4. Row 5 is still formatted, with font size 11 but without a
    // value, and row 6 does not exist at all.
    EXPECT_TRUE(r.value(QStringLiteral("A5")).isNull());
    for (const char* ref : {"A1", "D4", "G5", "A5"})
        EXPECT_EQ(r.size(QLatin1String(ref)), 11) << ref;
    EXPECT_FALSE(r.has(QStringLiteral("A6")));
    EXPECT_FALSE(r.has(QStringLiteral("H1")));
    // The expected widths come from an empty value padded to the width of the field, not from the
    // text of any line. They therefore stay the same whichever names are exported.
    EXPECT_EQ(r.widthPixels(QStringLiteral("B")),
              pixelsOf(platform::fittedWidth(padded("", 30), {})));
    EXPECT_EQ(r.widthPixels(QStringLiteral("D")),
              pixelsOf(platform::fittedWidth(padded("", 25), {})));

    EXPECT_EQ(r.page[u"orientation"].toString(), QStringLiteral("portrait"));
    EXPECT_TRUE(r.page[u"printGridLines"].toBool());
    EXPECT_TRUE(r.page[u"horizontalCentered"].toBool());
    EXPECT_EQ(r.page[u"header"].toString(), QString());
    EXPECT_EQ(r.page[u"footer"].toString(), QString());
}

// Four ways to stop before saving, each with an old file that must survive byte for byte. Without
// a suitable participant the notice comes instead of the question. After a Yes, a missing person
// table or an unknown number ends the export without a further message.
TEST_F(LongNames, WhenNothingIsWritten) {
    const struct {
        const char* what;
        // False empties only the group. The number NU100 stays, so a number alone is shown not to
        // be enough.
        bool withGroupAndNumber;
        bool personTable;
        bool knownNumber;
        Answer answer;
        // All messages of the run in order. The lists are compared whole, so an additional message
        // fails the case too.
        QStringList texts;
    } cases[] = {
        {"nobody with group and number",
         false,
         true,
         true,
         Answer::Yes,
         {QStringLiteral("Keine Teilnehmer mit Gruppenzuordnung und einer internen Click-tt Nr!")}},
        {"answered No", true, true, true, Answer::No, {kQuestion}},
        {"no person table", true, false, true, Answer::Yes, {kQuestion}},
        {"no number found", true, true, false, Answer::Yes, {kQuestion}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand for each case, but it only sets the same paths again. The folder object
        // lives through the whole loop, so files of the case before are still there and have to be
        // removed or overwritten below.
        SetUp();
        folder.participants({{.gruppe = c.withGroupAndNumber ? "A1" : "",
                              .name = "Zorn, M.",
                              .club = "TTC",
                              .ak = "J",
                              .internalNr = "NU100",
                              .lfdnr = "01"}});
        // Without this, "no person table" would find the table that the case before it wrote. In
        // the first round there is nothing to remove, and the result is ignored.
        QFile::remove(folder.tmp().file(QStringLiteral("spieler_ttr.dbf")));
        // The unknown number is "NU1", the beginning of "NU100": a lookup that accepted a mere
        // prefix would write a file and fail the case.
        if (c.personTable) persons({{"Max", "Zorn", "TTC", c.knownNumber ? "NU100" : "NU1"}});
        QDir().mkpath(display);
        writeFile(output, "alte Datei");
        platform::ScopedMessages rec;
        rec->script(c.answer);
        run();
        EXPECT_EQ(rec->texts(), c.texts);
        // The other cases expect a single text as well, namely the question, so the flag is needed
        // to pick out the timed notice.
        if (c.texts.size() == 1 && !c.withGroupAndNumber) {
            EXPECT_EQ(rec->last().kind, platform::Message::Kind::Timed);
            EXPECT_EQ(rec->last().timeoutMs, 2000);
            EXPECT_EQ(rec->last().title, QString());
        }
        EXPECT_EQ(readFile(output), QByteArray("alte Datei"));
    }
}

// The second run has fewer participants than the first, so a line left over from the first would
// show up in row 3.
TEST_F(LongNames, EachRunReplacesTheWholeFile) {
    folder.participants({{.gruppe = "A1",
                          .name = "Zorn, M.",
                          .club = "TTC",
                          .ak = "J",
                          .internalNr = "NU100",
                          .lfdnr = "01"},
                         {.gruppe = "A1",
                          .name = "Abel, U.",
                          .club = "TTC",
                          .ak = "J",
                          .internalNr = "NU200",
                          .lfdnr = "02"}});
    persons({{"Max", "Zorn", "TTC", "NU100"}, {"Udo", "Abel", "TTC", "NU200"}});
    platform::ScopedMessages rec;
    rec->script(Answer::Yes);
    run();
    EXPECT_EQ(readXlsx(output).text(QStringLiteral("A3")), QStringLiteral("Max Zorn"));

    // Abel is gone from the participants but still in the persons' table. Only the participants
    // decide who is exported, and Zorn moves up from row 3 to row 2.
    folder.participants({kZorn});
    // Each run asks once more, so each needs its own answer.
    rec->script(Answer::Yes);
    run();
    const XlsxReadBack r = readXlsx(output);
    EXPECT_EQ(r.text(QStringLiteral("A2")), QStringLiteral("Max Zorn"));
    EXPECT_TRUE(r.value(QStringLiteral("A3")).isNull());
    // The workbook is the only file in the folder, so no helper file of either save stays behind.
    EXPECT_EQ(QDir(display).entryList(QDir::Files),
              QStringList{QStringLiteral("Langname_Spieler_fuer_Urkunden.xlsx")});
}

// The old file is kept until a new one is complete, and success is reported only after it.
TEST_F(LongNames, AFailedSaveKeepsTheOldFileAndSaysSo) {
    folder.participants({kZorn});
    persons({{"Max", "Zorn", "TTC", "NU100"}});
    QDir().mkpath(display);
    writeFile(output, "alte Datei");
    // Has to come after writeFile, which could not write to the file any more once it is held.
    ImmutableFile held(output);
    // Where a file cannot be held, the save would succeed and the checks below would fail without
    // saying anything about the export.
    if (!held.active()) GTEST_SKIP() << "the file system cannot hold a file unchangeable";

    platform::ScopedMessages rec;
    rec->script(Answer::Yes);
    run();
    // Two messages again: the question, and then the stop message in the place where the success
    // notice would be.
    ASSERT_EQ(rec->count(), 2);
    EXPECT_EQ(rec->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(rec->last().icon, platform::Icon::Stop);
    EXPECT_TRUE(rec->last().text.contains(QDir::toNativeSeparators(output)))
        << rec->last().text.toStdString();
    EXPECT_FALSE(rec->texts().contains(kSaved));
    EXPECT_EQ(readFile(output), QByteArray("alte Datei"));
    // The failed save leaves no half-written file beside the old one either.
    EXPECT_EQ(QDir(display).entryList(QDir::Files),
              QStringList{QStringLiteral("Langname_Spieler_fuer_Urkunden.xlsx")});
}

// Nothing here creates the display folder, so the export has to make it before it can save.
TEST_F(LongNames, AMissingDisplayFolderIsMade) {
    folder.participants({kZorn});
    persons({{"Max", "Zorn", "TTC", "NU100"}});
    platform::ScopedMessages rec;
    rec->script(Answer::Yes);
    run();
    EXPECT_EQ(rec->last().text, kSaved);
    EXPECT_TRUE(QFileInfo::exists(output));
}

}  // namespace
