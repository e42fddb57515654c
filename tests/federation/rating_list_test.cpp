/*
 * Checks how a downloaded rating list in CSV form becomes the rating table. The header line is
 * read first: each column is matched to a table field, and the matches add up to a score. The rows
 * are then split by that header, and the score decides whether a conversion is refused, done with
 * a warning or done plainly. Line ends, two text encodings, empty values and unknown columns are
 * covered along the way.
 */
#include "federation/rating_list.h"

#include <gtest/gtest.h>

#include "platform/recording_messages.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using namespace federation;

namespace {

// A complete header whose names partly differ from the table's fields: VereinName becomes Verein,
// Region becomes Bezirk, TTRWert becomes TTR, and InterneNr becomes InternalNr.
const QByteArray kHeader =
    "Nachname;Vorname;VereinName;Region;TTRWert;Geschlecht;Geburtsjahr;InterneNr";

// Lists the matched field for each column, with "-" for one that was not recognised, so the
// positions stay visible.
QStringList fieldsOf(const RatingHeader& h) {
    QStringList out;
    for (const auto& c : h.columns) out << (c ? c->field : QStringLiteral("-"));
    return out;
}

}  // namespace

TEST(RatingList, HeaderScore) {
    // First name, surname and rating together give 300; the birth year and the number add 100
    // each, making 500. Club, district and sex bring the complete header to 570, and unknown
    // columns add nothing. A second TTR column is not matched again, quoted names are not
    // recognised, and blanks around a name do no harm.
    struct Case {
        QByteArray header;
        int score;
        const char* fields;
    } cases[] = {
        {kHeader, 570, "Nachname Vorname Verein Bezirk TTR Sex Geb_Jahr InternalNr"},
        {kHeader + ";Spalte9;Spalte10", 570,
         "Nachname Vorname Verein Bezirk TTR Sex Geb_Jahr InternalNr - -"},
        {"Vorname;Nachname;Geburtsjahr;TTR;InterneNr", 500,
         "Vorname Nachname Geb_Jahr TTR InternalNr"},
        {"Vorname;Nachname;Geburtsjahr;TTR", 400, "Vorname Nachname Geb_Jahr TTR"},
        {"Vorname;Nachname;TTR", 300, "Vorname Nachname TTR"},
        {"Vorname;Nachname;TTR vom Juli;TTR-Datum", 300, "Vorname Nachname TTR -"},
        {"\"Vorname\";\"Nachname\";\"TTR\"", 0, "- - -"},
        {"Verband; Verein ;Geschlecht", 61, "Verband Verein Sex"},
    };
    for (const Case& c : cases) {
        // The header must end at any of the three line ends; otherwise the data line "a;b" would
        // run into its last column.
        for (const char* end : {"\r\n", "\n", "\r"}) {
            const RatingHeader h = csv_structur(c.header + end + "a;b\r\n");
            EXPECT_EQ(h.score, c.score) << c.header.constData() << "|" << end;
            EXPECT_EQ(fieldsOf(h).join(u' '), QString::fromLatin1(c.fields))
                << c.header.constData();
        }
    }
}

TEST(RatingList, HeaderBeyondTheScannedPart) {
    // The first two names and the run of x take 497 bytes, so TTR begins too late to be seen. The
    // columns behind the cut are missing altogether rather than listed as unknown.
    const QByteArray header = "Vorname;Nachname;" + QByteArray(480, 'x') + ";TTR;InterneNr";
    EXPECT_EQ(fieldsOf(csv_structur(header + "\n")).join(u' '),
              QStringLiteral("Vorname Nachname -"));
}

TEST(RatingList, ValuesStayInTheirColumns) {
    // Only the semicolon separates values, so the commas in "Berger, von" and in the club stay
    // where they are.
    const QByteArray file = kHeader +
                            "\n"
                            "Berger, von;Anna-Lena;TTC Nord, Abt. 2;Ostbezirk;1523;w;2001;NU1\n"
                            "Krause;Udo;;;;m;1970;\n"
                            ";Ida;SV Süd;Süd;-12;w;1999;NU3\n";
    const RatingHeader h = csv_structur(file);
    const std::vector<QStringList> rows = ratingRows(file, h);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringList({"Berger, von", "Anna-Lena", "TTC Nord, Abt. 2", "Ostbezirk",
                                    "1523", "w", "2001", "NU1"}));
    // Empty inner values show "-"; rating and identity stay blank, as at the line's ends.
    EXPECT_EQ(rows[1], QStringList({"Krause", "Udo", "-", "-", "", "m", "1970", ""}));
    // The negative rating -12 is stored as blank, and the empty surname at the start of the line
    // stays empty instead of becoming "-".
    EXPECT_EQ(rows[2], QStringList({"", "Ida", "SV Süd", "Süd", "", "w", "1999", "NU3"}));
}

TEST(RatingList, ConvertsIntoTheRatingTable) {
    TempFolder tmp;
    platform::ScopedMessages msgs;
    const QString csv = tmp.file(QStringLiteral("liste.csv"));
    // Every line end, in the tables' code page and in UTF-8.
    const QByteArray line1252 =
        "M\xFCller, Hans;Jan;TSV Gr\xFCnhain & Co;Nordbezirk;1510;m;1990;NU1;x";
    const QByteArray lineUtf8 =
        "M\xC3\xBCller, Hans;Jan;TSV Gr\xC3\xBCnhain & Co;Nordbezirk;1510;m;1990;NU1;x";
    for (const QByteArray& line : {line1252, lineUtf8})
        for (const char* end : {"\r\n", "\n", "\r"}) {
            // The ninth column and its value x belong to no field, so the table keeps 8 fields.
            writeFile(csv, kHeader + ";Sonstiges" + end + line + end);
            const platform::Outcome converted = convertRatingList(tmp.folder(), csv);
            ASSERT_TRUE(converted.done) << end;
            const store::Table t = store::Table::load(tmp.folder().tablePath("ttr_tabelle"));
            ASSERT_EQ(t.fieldCount(), 8);
            EXPECT_EQ(t.layout()[7].name.toUpper(), QStringLiteral("INTERNALNR"));
            // All six rounds write to the same table, so a count of 1 also shows that a conversion
            // replaces the old rows instead of adding to them.
            ASSERT_EQ(t.recordCount(), 1);
            EXPECT_EQ(t.trimmed(0, "Nachname"), QStringLiteral("Müller, Hans"));
            EXPECT_EQ(t.trimmed(0, "Verein"), QStringLiteral("TSV Grünhain & Co"));
            EXPECT_EQ(t.trimmed(0, "InternalNr"), QStringLiteral("NU1"));
            EXPECT_EQ(t.trimmed(0, "Sex"), QStringLiteral("m"));
            ASSERT_EQ(converted.messages.size(), 1u);
            EXPECT_EQ(
                converted.messages.back().text,
                QStringLiteral(" ERLEDIGT:  Neue CSV-Datei mit den TTR Werten umgewandelt ! \n\n"
                               "( Nachname, Vorname, Verein, Bezirk, TTR, Sex, Geb_Jahr, "
                               "InterneNr )"));
            EXPECT_EQ(converted.messages.back().title, QStringLiteral("INFO:"));
            // The messages are handed back in the outcome; the conversion itself shows none.
            EXPECT_EQ(msgs->count(), 0);
        }
}

TEST(RatingList, RefusesAndWarnsByScore) {
    TempFolder tmp;
    platform::ScopedMessages msgs;
    const QString csv = tmp.file(QStringLiteral("liste.csv"));
    // A good conversion comes first, so that there is a table which the refused one could damage.
    writeFile(csv, kHeader + "\nA;B;C;D;1;m;1;N\n");
    ASSERT_TRUE(convertRatingList(tmp.folder(), csv));
    const QByteArray before = readFile(tmp.folder().tablePath("ttr_tabelle"));
    // The limit lies between these headers: 300 points are refused, while 400 are converted with a
    // warning as the first message. The refused case has to run first, because the second one
    // replaces the table that is compared with the saved bytes.
    struct Case {
        QByteArray header;
        bool converted;
        const char* message;
        const char* title;
    } cases[] = {
        {"Vorname;Nachname;TTR", false, "Falsches oder Fehlerhaftes File gewählt !", "ABBRUCH:"},
        {"Vorname;Nachname;Geburtsjahr;TTR", true,
         "Nicht alle Felder gefunden. Allerdings die Wichtigsten !", "ACHTUNG:"},
    };
    for (const Case& c : cases) {
        writeFile(csv, c.header + "\nA;B;1;2\n");
        const platform::Outcome outcome = convertRatingList(tmp.folder(), csv);
        EXPECT_EQ(outcome.done, c.converted);
        ASSERT_GE(outcome.messages.size(), 1u);
        EXPECT_EQ(outcome.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(outcome.messages[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(outcome.messages[0].icon, platform::Icon::Stop);
        if (!c.converted) {
            EXPECT_EQ(readFile(tmp.folder().tablePath("ttr_tabelle")), before);
        }
    }
}
