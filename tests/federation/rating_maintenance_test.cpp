/*
 * Checks two maintenance programs that work on the rating table with the help of a club list. One
 * fills in missing districts by club name, the other copies the rows of the listed districts into
 * a second table. Both report through messages, which the tests record, and on bad input both must
 * leave the files alone. Where they run in sequence, the filling comes first, because the copy
 * selects by the districts it finds.
 */
#include "federation/rating_maintenance.h"

#include <gtest/gtest.h>

#include <optional>

#include "federation/download_import.h"
#include "platform/outcome.h"
#include "platform/recording_messages.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

using namespace federation;

namespace {

// Builds and saves a rating table from pairs of club and district; the surname stays blank. Tests
// that only need the file ignore the returned table.
store::Table ratings(const TempFolder& tmp,
                     std::initializer_list<std::pair<const char*, const char*>> rows) {
    store::Table t(tmp.folder().tablePath(QLatin1String(kTtrTabelle)),
                   store::parseLayout(QStringLiteral("Nachname C 30\nVerein C 30\nBezirk C 15")));
    for (auto [club, district] : rows) {
        const int r = t.appendBlank();
        t.setText(r, "Verein", QString::fromUtf8(club));
        t.setText(r, "Bezirk", QString::fromUtf8(district));
    }
    t.save();
    return t;
}

// Takes the district column from the file on disk, in row order, with "-" and empty values kept
// apart.
QStringList districts(const TempFolder& tmp, const char* table) {
    const store::Table t = store::Table::load(tmp.folder().tablePath(QLatin1String(table)));
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r) out << t.trimmed(r, "Bezirk");
    return out;
}

}  // namespace

TEST(RatingMaintenance, MissingDistrictsAreFilledByClubPrefix) {
    TempFolder tmp;
    const std::vector<ClubDistrict> pairs = {
        {QStringLiteral("TSV Zell"), QStringLiteral("Oberland")},
        {QStringLiteral("SC Au"), QStringLiteral("Unterland")}};
    store::Table t = ratings(tmp, {{"TSV Zell", "-"},
                                   {"TSV Zell 1888 e.V.", "-"},
                                   {"SC Au", "Mitte"},
                                   {"SC Au", ""},
                                   {"FC Anders", "-"}});
    // Only "-" counts as missing. Both TSV Zell rows are filled, the longer one because its name
    // begins with the listed club. Mitte and the empty district stay as they are, and FC Anders is
    // not in the list.
    EXPECT_EQ(fillMissingDistricts(t, pairs), 2);
    QStringList got;
    for (int r = 0; r < t.recordCount(); ++r) got << t.trimmed(r, "Bezirk");
    EXPECT_EQ(got, (QStringList{"Oberland", "Oberland", "Mitte", "", "-"}));
    // A second run finds nothing left to fill and returns 0.
    EXPECT_EQ(fillMissingDistricts(t, pairs), 0);
}

TEST(RatingMaintenance, RegionCopyTakesExactDistrictsOnly) {
    TempFolder tmp;
    const store::Table t = ratings(tmp, {{"A", "Oberland"}, {"B", "Oberland-Süd"}, {"C", "Mitte"}});
    const store::Table copy = copyDistricts(t, tmp.folder().tablePath(QLatin1String(kTtr2Tabelle)),
                                            {QStringLiteral("Oberland"), QStringLiteral("Mitte")});
    const store::Table disk =
        store::Table::load(tmp.folder().tablePath(QLatin1String(kTtr2Tabelle)));
    // Oberland-Süd begins with a wanted district but is not equal to it, so B is left out. Clubs
    // match by their beginning, districts only as a whole.
    ASSERT_EQ(disk.recordCount(), 2);
    EXPECT_EQ(disk.trimmed(0, "Verein"), u"A");
    EXPECT_EQ(disk.trimmed(1, "Verein"), u"C");
    EXPECT_EQ(disk.layout().size(), t.layout().size());
}

TEST(RatingMaintenance, ProgramsReportBadTablesAndWriteNothing) {
    struct Case {
        const char* name;
        QByteArray file;  // empty: no table
        QString message;
    } cases[] = {
        {"missing", {}, QStringLiteral("Die Tabelle \"ttr_tabelle.dbf\" fehlt !")},
        {"no fields", "x",
         QStringLiteral("Der Tabelle \"ttr_tabelle.dbf\" fehlen die Felder Bezirk und Verein !")},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        // The case's bytes are never written; they only tell whether a table is created. That
        // table has Verein but no Bezirk, and one missing field is enough for the message naming
        // both.
        if (!c.file.isEmpty()) {
            store::Table::create(tmp.folder().tablePath(QLatin1String(kTtrTabelle)),
                                 store::parseLayout(QStringLiteral("Verein C 30")));
        }
        platform::ScopedMessages messages;
        EXPECT_FALSE(platform::show(fehl_bezirke_nachtragen(tmp.folder()))) << c.name;
        EXPECT_FALSE(platform::show(ttr_nur_region5(tmp.folder()))) << c.name;
        // Each program reports the problem once and in the same words, hence the text twice.
        EXPECT_EQ(messages->texts(), (QStringList{c.message, c.message})) << c.name;
        EXPECT_FALSE(tmp.folder().tableExists(QLatin1String(kTtr2Tabelle))) << c.name;
    }
    TempFolder tmp;
    ratings(tmp, {{"A", "-"}, {"B", "Nord"}});
    writeFile(tmp.file(QStringLiteral("vereine_bezirke.csv")), "A;Nord\r\n");
    platform::ScopedMessages messages;
    EXPECT_TRUE(platform::show(fehl_bezirke_nachtragen(tmp.folder())));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().text, u"Erledigt !");
    EXPECT_EQ(messages->last().title, u"");
    EXPECT_EQ(messages->last().icon, platform::Icon::None);
    // Row A takes Nord from the list. The region table below can hold both rows only because this
    // was saved first.
    EXPECT_EQ(districts(tmp, kTtrTabelle), (QStringList{"Nord", "Nord"}));
    EXPECT_TRUE(platform::show(ttr_nur_region5(tmp.folder())));
    // The region program says nothing on success, so the count stays at 1.
    EXPECT_EQ(messages->count(), 1);
    EXPECT_EQ(districts(tmp, kTtr2Tabelle), (QStringList{"Nord", "Nord"}));
}

// Without the federation's club list there is nothing to go by: both programs say so, and the
// rating table and an earlier region table stay exactly as they were.
TEST(RatingMaintenance, WithoutAClubListNothingIsChangedAndTheOperatorIsTold) {
    const QString empty = QStringLiteral(
        "Die Liste der Vereine mit ihren Bezirken ist leer: die Datei \"vereine_bezirke.csv\" "
        "im Turnierordner fehlt oder enthält keine Zeile.\n\nEs wurde nichts geändert.");
    // Builds the expected message from the line's number, counted from 1, and its text as it
    // stands in the file.
    auto faulty = [](int line, const char* text) {
        return QStringLiteral("Zeile %1 der Datei \"vereine_bezirke.csv\" ist fehlerhaft:\n")
                   .arg(line) +
               QString::fromUtf8(text) +
               QStringLiteral(
                   "\n\n(Jede Zeile: Verein;Bezirk - der Verein mit höchstens 30, "
                   "der Bezirk mit höchstens 15 Zeichen.)\n\nEs wurde nichts "
                   "geändert.");
    };
    struct Case {
        const char* name;
        std::optional<QByteArray> list;
        QString message;
    } cases[] = {
        {"no list", std::nullopt, empty},
        {"empty list", QByteArray(), empty},
        {"blank lines", QByteArray("\r\n  \r\n"), empty},
        {"no district", QByteArray("A;Nord\r\nTSV Zell\r\n"), faulty(2, "TSV Zell")},
        {"district too long", QByteArray("A;Oberbayern-Nordost"),
         faulty(1, "A;Oberbayern-Nordost")},
        {"three values", QByteArray("A;Nord;X"), faulty(1, "A;Nord;X")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        ratings(tmp, {{"A", "-"}, {"B", "Nord"}});
        if (c.list) writeFile(tmp.file(QStringLiteral("vereine_bezirke.csv")), *c.list);
        // Plain text will do instead of a real table, since the check at the end compares bytes
        // only.
        writeFile(tmp.file(QLatin1String(kTtr2Tabelle)), "earlier");
        const QByteArray before = readFile(tmp.file(QLatin1String(kTtrTabelle)));
        platform::ScopedMessages messages;
        EXPECT_FALSE(platform::show(fehl_bezirke_nachtragen(tmp.folder())));
        EXPECT_FALSE(platform::show(ttr_nur_region5(tmp.folder())));
        EXPECT_EQ(messages->texts(), (QStringList{c.message, c.message}));
        EXPECT_EQ(messages->last().title, u"ACHTUNG:");
        EXPECT_EQ(readFile(tmp.file(QLatin1String(kTtrTabelle))), before);
        EXPECT_EQ(readFile(tmp.file(QLatin1String(kTtr2Tabelle))), QByteArray("earlier"));
    }
}

// The list as the operator supplies it, in the tables' code page: the districts filled by club
// prefix, the region table holding the rows of the list's districts.
TEST(RatingMaintenance, TheOperatorsClubListFillsTheDistrictsAndNamesTheRegion) {
    TempFolder tmp;
    ratings(tmp, {{"TSV Zell 1888", "-"},
                  {"SC Au", "Mitte"},
                  {"FC Anders", "-"},
                  {"TSV Grün", "-"},
                  {"SC Au", "Unterland-Ost"}});
    // The file name is in capitals and must still be found. The list mixes both line ends and has
    // a blank line, which is skipped and not reported. The last literal is split after the escape
    // because d is a hex digit and would otherwise be read as part of it.
    writeFile(tmp.file(QStringLiteral("VEREINE_BEZIRKE.CSV")),
              "TSV Zell;Oberland\r\n\r\nSC Au;Unterland\nTSV Gr\xFCn;S\xFC"
              "d\n");
    platform::ScopedMessages messages;
    EXPECT_TRUE(platform::show(fehl_bezirke_nachtragen(tmp.folder())));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Erledigt !")});
    // TSV Zell 1888 is filled by its beginning and TSV Grün by its full name, umlaut included. The
    // two SC Au rows keep their own districts, although the list gives Unterland for that club.
    EXPECT_EQ(districts(tmp, kTtrTabelle),
              (QStringList{"Oberland", "Mitte", "-", "Süd", "Unterland-Ost"}));
    EXPECT_TRUE(platform::show(ttr_nur_region5(tmp.folder())));
    // The listed districts are Oberland, Unterland and Süd. Unterland-Ost is not equal to
    // Unterland, and Mitte and "-" are not listed, so two rows remain.
    EXPECT_EQ(districts(tmp, kTtr2Tabelle), (QStringList{"Oberland", "Süd"}));
}
