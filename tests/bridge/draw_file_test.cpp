// The draw file KO_<code> for the knock-out program: one row per position, byes, the names split
// for its fields, the name of its saved copy; read back by an independent dBase reader.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "bridge/draw_file.h"
#include "bridge/name_split.h"
#include "shell/table_defs.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/temp_folder.h"

using bridge::QualifierRow;

namespace {

// Builds a qualifier with fixed club, district and group, so tests vary only the name, the
// position and the link to an imported person. Name and group are padded to their field widths, as
// text read from a table would be. A position of 0 means none was assigned.
QualifierRow qualifier(const char* name, int position, const char* internalNr = "") {
    QualifierRow q;
    q.name = s(name).leftJustified(20, u' ');
    q.club = s("TTC Nord");
    q.district = s("BZ1");
    q.gruppe = s("A1  ");
    q.internalNr = s(internalNr);
    q.ageGroup = s("Jungen 15");
    q.player = s("PL7");
    q.setzNr = position;
    return q;
}

// Lets a Python script parse the written file, so an error shared by the table class's own reading
// and writing can't hide. If Python can't be run, the expectations fail and the returned object is
// empty, which stops the caller at its field count.
QJsonObject readBack(const QString& table) {
    QProcess p;
    p.start(s("/usr/bin/python3"), {s(RUV_SOURCE_DIR "/tests/store/dbfread_dump.py"), table});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace

// Thirteen qualifiers leave three of the sixteen positions free. The test checks the file's
// structure first, then that every position has a row, then one filled row in full and the three
// byes.
TEST(DrawFile, ThirteenQualifiersInADrawOfSixteenAsAnotherReaderSeesThem) {
    TempFolder tmp;
    std::vector<QualifierRow> rows;
    // Deliberately not ascending, so the rows must be placed by position and not by input order.
    // Positions 2, 10 and 15 are missing and become the byes.
    const int positions[] = {1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7};
    for (int i = 0; i < 13; ++i) {
        rows.push_back(qualifier(i == 0 ? " 13-Meier Anna" : "Spieler", positions[i]));
        rows.back().order = i;
    }
    bridge::buildDrawFile(tmp.folder(), s("E_A"), rows, 16);
    const QJsonObject dump = readBack(tmp.folder().find(s("KO_E_A.DBF")));
    const QJsonArray fields = dump[s("fields")].toArray();
    // Name, dBase type letter and length, in file order. The order counts too, because the checks
    // further down address the columns by index.
    const char* expected[][3] = {
        {"DISZ", "C", "3"},        {"SETZ_NR", "N", "3"},    {"MAL", "N", "1"},
        {"LFD_NR", "N", "3"},      {"P_NR", "N", "3"},       {"FARB1", "C", "3"},
        {"NS1", "N", "4"},         {"SS", "L", "1"},         {"G_NR1", "N", "3"},
        {"G_NR2", "N", "3"},       {"S_NR", "N", "3"},       {"FARB2", "C", "3"},
        {"NS2", "N", "4"},         {"SG", "L", "1"},         {"ERGEBNIS", "C", "16"},
        {"T_1", "C", "2"},         {"Z_1", "C", "4"},        {"SPI", "C", "22"},
        {"GEW", "C", "22"},        {"SCHI", "N", "3"},       {"ZTX", "C", "8"},
        {"SATZ_5", "L", "1"},      {"NAME", "C", "20"},      {"NACHNAME", "C", "30"},
        {"VORNAME", "C", "25"},    {"VEREIN", "C", "30"},    {"VERBAND", "C", "5"},
        {"INTERNALNR", "C", "13"}, {"AGE_GROUP", "C", "20"}, {"PLAYER", "C", "10"},
    };
    // Asserted, not just expected, since the loop reads thirty entries.
    ASSERT_EQ(fields.size(), 30);
    for (int f = 0; f < 30; ++f) {
        const QJsonObject field = fields[f].toObject();
        EXPECT_EQ(field[s("name")].toString().toUpper(), s(expected[f][0])) << f;
        EXPECT_EQ(field[s("type")].toString(), s(expected[f][1])) << f;
        EXPECT_EQ(field[s("length")].toInt(), QString::fromLatin1(expected[f][2]).toInt()) << f;
    }
    const QJsonArray records = dump[s("records")].toArray();
    ASSERT_EQ(records.size(), 16) << "one row per position";
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(records[r].toArray()[1].toInt(), r + 1) << "row n is position n";
    }
    // Position 1: the first qualifier, every field.
    const QJsonArray first = records[0].toArray();
    // The number 13 is taken from the name's prefix into LFD_NR, while SPI keeps the name unsplit
    // with its leading blank. NACHNAME stays empty because no imported person is linked; the
    // surname goes into NAME and the first name into VORNAME.
    const QJsonArray firstExpected{s("E_A"),
                                   1,
                                   1,
                                   13,
                                   0,
                                   s("g+"),
                                   0,
                                   false,
                                   0,
                                   0,
                                   0,
                                   s("g+"),
                                   0,
                                   false,
                                   s(""),
                                   s(""),
                                   s(""),
                                   s(" 13-Meier Anna"),
                                   s(""),
                                   0,
                                   s(""),
                                   false,
                                   s("Meier"),
                                   s(""),
                                   s("Anna"),
                                   s("TTC Nord"),
                                   s("BZ1"),
                                   s(""),
                                   s("Jungen 15"),
                                   s("PL7")};
    for (int f = 0; f < 30; ++f) {
        QJsonValue got = first[f];
        if (got.isString()) {
            // Only trailing blanks are cut, as they are field padding. Trimming both ends would
            // lose the leading blank that SPI has to keep.
            QString text = got.toString();
            while (text.endsWith(u' ')) text.chop(1);
            got = text;
        }
        EXPECT_EQ(got, firstExpected[f]) << "position 1, field " << f;
    }
    // Positions 2, 10 and 15 are byes: position, discipline, Mal and "g+" only.
    for (int bye : {2, 10, 15}) {
        const QJsonArray row = records[bye - 1].toArray();
        EXPECT_EQ(row[0].toString(), s("E_A"));
        EXPECT_EQ(row[2].toInt(), bridge::malOf(bye));
        EXPECT_EQ(row[5].toString().trimmed(), s("g+"));
        EXPECT_EQ(row[11].toString().trimmed(), s("g+"));
        // Column 17 is SPI, and 22 to 29 run from NAME to PLAYER: nothing that describes a person
        // may appear in a bye.
        for (int f : {17, 22, 23, 24, 25, 26, 27, 28, 29}) {
            EXPECT_EQ(row[f].toString().trimmed(), QString()) << "bye " << bye << " field " << f;
        }
        EXPECT_EQ(row[3].toInt(), 0);
    }
}

// The value is one more than the number of trailing zero bits, capped at 8. Position 12 is binary
// 1100 with two zeros and gives 3; 128 has seven and gives 8; 256 would give 9 and is held at 8.
TEST(DrawFile, MalCountsTheTrailingZeroBitsUpToEight) {
    const std::pair<int, int> cases[] = {{1, 1},   {3, 1},   {2, 2},  {6, 2},  {12, 3},
                                         {8, 4},   {16, 5},  {32, 6}, {64, 7}, {128, 8},
                                         {256, 8}, {384, 8}, {512, 8}};
    for (const auto& [position, mal] : cases) EXPECT_EQ(bridge::malOf(position), mal) << position;
}

// The leading number is cut off at the hyphen first, then the rest is split at a comma or a blank.
// With a comma the first name may itself contain a blank, as in "Eva Maria". Without a number the
// result is 0, and without a separator the whole text is the surname.
TEST(DrawFile, NamesSplitIntoNumberSurnameAndFirstName) {
    struct Case {
        const char* name;
        int number;
        const char* surname;
        const char* first;
    };
    const Case cases[] = {
        {"012-Meier,Anna", 12, "Meier", "Anna"},
        {"012-Meier Anna", 12, "Meier", "Anna"},
        // A number padded with blanks does not split the name at its own blank.
        {" 13-Meier Anna", 13, "Meier", "Anna"},
        {"  7-Ott,Eva Maria", 7, "Ott", "Eva Maria"},
        {" 13-Meier", 13, "Meier", ""},
        {"Meier,Anna", 0, "Meier", "Anna"},
        {"Meier, Anna", 0, "Meier", "Anna"},
        {"Meier Anna", 0, "Meier", "Anna"},
        {"Meier", 0, "Meier", ""},
        {"A Bc", 0, "A Bc", ""},  // a separator before the third character does not count
        {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        // Padded to the field width, so the blanks behind a short name must not count as a
        // separator.
        const bridge::NameParts got = bridge::splitName(s(c.name).leftJustified(20, u' '));
        EXPECT_EQ(got.number, c.number) << c.name;
        EXPECT_EQ(got.surname, s(c.surname)) << c.name;
        EXPECT_EQ(got.firstName, s(c.first)) << c.name;
    }
}

// A qualifier is linked to the imported people by internalnr. NU77 is found and its names and club
// replace those of the qualifier row; NU99 is not, so that row falls back to splitting its own
// name and keeps its own club.
TEST(DrawFile, APersonOfTheImportGivesNamesAndClub) {
    TempFolder tmp;
    store::Table people(tmp.file(s("Spieler_ttr.dbf")), tables::gndPlayer());
    const int r = people.appendBlank();
    people.setText(r, "internalnr", s("NU77"));
    people.setText(r, "nachname", s("Schwarzenberger-Lindqvist"));
    people.setText(r, "vorname", s("Maximiliane"));
    people.setText(r, "verein", s("Tischtennisfreunde Nordstadt"));
    // Must be saved before the draw is built, since buildDrawFile gets only the folder and finds
    // the people there.
    people.save();
    const std::vector<QualifierRow> rows{qualifier(" 21-Schwarz Max", 1, "NU77"),
                                         qualifier("Roth,Lea", 2, "NU99")};
    const bridge::DrawBuild draw = bridge::buildDrawFile(tmp.folder(), s("E_B"), rows, 16);
    const store::Table& t = draw.table;
    // The running number still comes from the qualifier's own name, even when a person was found.
    EXPECT_EQ(t.intOr0(0, "Lfd_Nr"), 21);
    // Fifteen letters, the hyphen and four more letters fill the field. Nachname has room for the
    // full name.
    EXPECT_EQ(t.text(0, "Name"), s("Schwarzenberger-Lind")) << "cut to 20";
    EXPECT_EQ(t.trimmed(0, "Nachname"), s("Schwarzenberger-Lindqvist"));
    EXPECT_EQ(t.trimmed(0, "Vorname"), s("Maximiliane"));
    EXPECT_EQ(t.trimmed(0, "Verein"), s("Tischtennisfreunde Nordstadt"));
    EXPECT_EQ(t.trimmed(1, "Name"), s("Roth"));
    // Nachname is filled from an imported person only, so it stays blank here while Name holds the
    // split surname.
    EXPECT_EQ(t.trimmed(1, "Nachname"), QString());
    EXPECT_EQ(t.trimmed(1, "Verein"), s("TTC Nord"));
}

// A position of 0 has no row in the draw. The qualifier is handed back in unplaced so that the
// caller can report it, and the table still has all sixteen rows.
TEST(DrawFile, AQualifierWithoutAPositionStaysOutOfTheDraw) {
    TempFolder tmp;
    const std::vector<QualifierRow> rows{qualifier("Ohne Platz", 0), qualifier("Erste", 1)};
    const bridge::DrawBuild draw = bridge::buildDrawFile(tmp.folder(), s("E_A"), rows, 16);
    ASSERT_EQ(draw.table.recordCount(), 16);
    EXPECT_EQ(draw.table.trimmed(0, "Spi"), s("Erste"));
    ASSERT_EQ(draw.unplaced.size(), 1u);
    EXPECT_EQ(draw.unplaced[0].name.trimmed(), s("Ohne Platz"));
}

// The name is the code, two underscores and the trimmed description in upper case, umlauts
// included. Blanks, tabs and characters that Windows forbids in file names each become one
// underscore, so the six characters after "A:B" give six. A description containing ".." is
// refused, not repaired.
TEST(DrawFile, TheCopyNameStaysAPlainFileName) {
    struct Case {
        const char* code;
        const char* description;
        const char* name;  // nullptr: refused
    };
    const Case cases[] = {
        {"E_B", "Jungen U15", "E_B__JUNGEN_U15.DBF"},
        {"E_C", "Mädchen U13/U15", "E_C__MÄDCHEN_U13_U15.DBF"},
        {"E_A", "  Herren  ", "E_A__HERREN.DBF"},
        {"E_A", "Damen A:B*?\"<>|", "E_A__DAMEN_A_B______.DBF"},
        {"E_A", "Senioren\\40", "E_A__SENIOREN_40.DBF"},
        {"E_A", "U11\tneu", "E_A__U11_NEU.DBF"},
        {"E_A", "..\\..\\x", nullptr},
        {"E_A", "Herren..", nullptr},
    };
    for (const Case& c : cases) {
        const auto got = bridge::copyFileName(s(c.code), s(c.description));
        // A refusal is an empty optional, which leaves no name to compare.
        if (!c.name) {
            EXPECT_FALSE(got) << c.description;
            continue;
        }
        ASSERT_TRUE(got) << c.description;
        EXPECT_EQ(*got, s(c.name)) << c.description;
    }
}
