/*
 * Tests the certificate export without the screen: turning names, the file's bytes, the status
 * with its message, and the place offset of final groups. writeCertificateData() reads a group's
 * standings table, finds long names through the internal numbers and falls back on the player's
 * own name, turned, where there is none. The fixture supplies a temporary tournament with
 * standings and a separate display folder for the file. Checks that fail must do so before the
 * file is touched, so several tests put "alt" there first and look for it afterwards.
 */
#include "groupstage/certificate_data.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "group_export_fixture.h"
#include "store/layout_text.h"
#include "support/immutable_file.h"

namespace {

using Status = groupstage::CertificateResult::Status;

// A comma ends the surname; without one the first word is the surname and everything after it
// moves to the front, so "Berg Anna Lena" becomes "Anna Lena Berg". With nothing to move, as in
// "Berg,", the text stays as it is.
TEST(CertificateData, TurnsNamesFirstNameFirst) {
    // A leading number is dropped only if the hyphen is the fourth character and the three places
    // before it start with a number above zero, blanks aside: "  7-" and "12a-" go, while "  0-",
    // "ab1-" and the too short "12-" stay.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Berg, Anna", "Anna Berg"},
        {"von Berg, Anna", "Anna von Berg"},
        {"Berg Anna Lena", "Anna Lena Berg"},
        {"Berg,Anna", "Anna Berg"},
        {"Berg,", "Berg,"},
        {"Berg", "Berg"},
        {"  7-Berg, Anna        ", "Anna Berg"},
        {" 12-Berg, Anna", "Anna Berg"},
        {"12-Berg, Anna", "Anna 12-Berg"},  // the number must fill the first three places
        {"  0-Berg", "0-Berg"},
        {"12a-Berg", "Berg"},  // the leading number is 12, whatever follows it
        {" 5x-Berg", "Berg"},
        {"ab1-Berg", "ab1-Berg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(groupstage::zu_urkunden(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << c.in;
    }
}

// The long-name sources of the results service, with the fields the certificate file reads.
void longNames(const TempFolder& tmp, const char* file,
               const std::vector<std::array<QString, 4>>& rows) {
    store::Table t = store::Table::create(
        tmp.file(QString::fromLatin1(file)),
        store::parseLayout(QStringLiteral("InternalNr C 13\nVorname C 30\nNachname C 30\n"
                                          "Verein C 40")));
    for (const auto& r : rows) {
        const int row = t.appendBlank();
        // Fields are written by position, so each row must list its values in layout order:
        // InternalNr, Vorname, Nachname, Verein.
        for (int f = 0; f < 4; ++f) t.setText(row, f, r[static_cast<std::size_t>(f)]);
    }
    t.save();
}

class Certificate : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(display)); }
    QString file() const { return display + QStringLiteral("/__Urkunden_Daten.csv"); }

    // Must stay declared before display: members are initialised in order of declaration, and
    // display takes its path from f.tmp.
    ExportTournament f;
    QString display = f.tmp.file(QStringLiteral("anzeige"));
};

TEST_F(Certificate, ByteExactWithLongNamesAndOffset) {
    // A1 in place order: player 3, player 1, player 2. Player 3 only in the rating list,
    // player 2 without an internal number.
    longNames(f.tmp, "Spieler_ttr.dbf",
              {{{QStringLiteral("NU1"), QStringLiteral("Jörg"), QStringLiteral("Müller"),
                 QStringLiteral("TTC Süd 1950 e.V.")}}});
    longNames(f.tmp, "ttr_Tabelle.dbf",
              {{{QStringLiteral("NU3"), QStringLiteral("Käthe"), QStringLiteral("Weiß"),
                 QStringLiteral("SV Nord")}}});
    store::Table s = store::Table::load(f.tmp.folder().tablePath(QStringLiteral("ENDE_A1")));
    // Row 2 is the third place, player 2. One blank internal number does not stop the export; this
    // player gets the own name and missingLongName is set.
    s.setText(2, "internr_a", QString());
    s.save();

    // With the offset 8, places 1, 2 and 3 are printed as 9., 10. and 11.
    const auto r =
        groupstage::writeCertificateData(f.tmp.folder(), QStringLiteral("A1"), 8, display);
    EXPECT_EQ(r.status, Status::Written);
    EXPECT_TRUE(r.missingLongName);
    EXPECT_EQ(r.path, file());
    expectGolden(readFile(file()), QStringLiteral("__Urkunden_Daten.csv"));
    // The heading ends in two carriage returns and a line feed, the last line in nothing, and
    // umlauts are single bytes. The literal is split after \xfc because a hex escape takes in
    // every hex digit that follows, and the "d" of "Süd" is one.
    EXPECT_EQ(readFile(file()),
              QByteArray("Platz;Name;Verein\r\r\n10.;J\xf6rg M\xfcller;TTC S\xfc"
                         "d 1950 e.V.\r\n11.;2 Spieler;Verein 2\r\n9.;K\xe4the Wei\xdf;SV Nord"));
    EXPECT_TRUE(groupstage::certificateMessage(r).contains(QStringLiteral("ACHTUNG:")));
}

TEST_F(Certificate, FailedChecksKeepTheOldFile) {
    writeFile(file(), "alt");
    // No long-name source at all: every player with the own name, turned.
    auto r = groupstage::writeCertificateData(f.tmp.folder(), QStringLiteral("B1"), 0, display);
    // Missing long-name tables are no failure as long as the standings hold internal numbers, so
    // "alt" is replaced here and has to be written again for the next check.
    EXPECT_EQ(r.status, Status::Written);
    EXPECT_EQ(readFile(file()),
              QByteArray("Platz;Name;Verein\r\r\n1.;1 Spieler;Verein 1\r\n2.;2 Spieler;Verein 2"));

    writeFile(file(), "alt");
    r = groupstage::writeCertificateData(f.tmp.folder(), QStringLiteral("X9"), 0, display);
    EXPECT_EQ(r.status, Status::NoStandings);
    EXPECT_EQ(groupstage::certificateMessage(r),
              QStringLiteral("Gruppe X9: keine Auswertung vorhanden !"));
    EXPECT_EQ(readFile(file()), QByteArray("alt"));

    store::Table s = store::Table::load(f.tmp.folder().tablePath(QStringLiteral("ENDE_B1")));
    // Every row has to be blanked for this refusal; with a single blank number, as in the test
    // above, the file is still written.
    for (int row = 0; row < s.recordCount(); ++row) s.setText(row, "internr_a", QString());
    s.save();
    r = groupstage::writeCertificateData(f.tmp.folder(), QStringLiteral("B1"), 0, display);
    EXPECT_EQ(r.status, Status::NoInternalNumbers);
    EXPECT_EQ(groupstage::certificateMessage(r),
              QStringLiteral("ABBRUCH: keine Langtext-Daten aus Click-tt vorhanden !"));
    EXPECT_EQ(readFile(file()), QByteArray("alt"));
}

TEST_F(Certificate, AFileHeldByAnotherProgramKeepsItsContent) {
    writeFile(file(), "alt");
    // The file is held for as long as this object lives, so it has to be a named variable that
    // outlasts the export call.
    const ImmutableFile held(file());
    if (!held.active()) GTEST_SKIP() << "the file system cannot hold a file";
    const auto r =
        groupstage::writeCertificateData(f.tmp.folder(), QStringLiteral("B1"), 0, display);
    EXPECT_EQ(r.status, Status::CannotWrite);
    EXPECT_EQ(readFile(file()), QByteArray("alt"));
    EXPECT_EQ(groupstage::certificateMessage(r),
              file() + QStringLiteral("\nist schon geöffnet !!  Kann somit nicht überschrieben "
                                      "werden.\n\nVermutlich durch Serienbrief von WORD. Bitte "
                                      "dort Datei schließen u. Vorgang wiederhohlen."));
}

TEST_F(Certificate, PlaceOffsetOfFinalGroups) {
    const QDateTime now = QDateTime::currentDateTime();
    // One object serves all the calls: the first finds no table and gives 0, and the 8 after the
    // table is written shows that the miss was not remembered.
    groupstage::PlaceOffsets offsets;
    // The time is handed in, so the test ages the table by moving the clock forward and leaves the
    // file's own date alone.
    const auto offset = [&](const char* group, const QDateTime& at) {
        return offsets.urkunde_9_16_top16(f.tmp.folder(), QString::fromLatin1(group), at, display);
    };
    EXPECT_EQ(offset("F2", now), 0);
    store::Table t =
        store::Table::create(display + QStringLiteral("/Platz_Top16_24.dbf"),
                             store::parseLayout(QStringLiteral("Gruppe C 4\nPlatz N 2")));
    const int row = t.appendBlank();
    t.setText(row, "Gruppe", QStringLiteral("F2"));
    t.setInteger(row, "Platz", 8);
    t.save();
    EXPECT_EQ(offset("F2", now), 8);
    EXPECT_TRUE(f.tmp.folder().exists(QStringLiteral("tt_Platz_neu.dbf"))) << "the local copy";
    EXPECT_EQ(offset("F1", now), 0);
    // The age goes by whole days: one day later the offset is still 8, two days later it is 0.
    EXPECT_EQ(offset("F2", now.addDays(1)), 8) << "a file of yesterday counts";
    EXPECT_EQ(offset("F2", now.addDays(2)), 0) << "a file of the day before yesterday does not";

    // A final group of places 9-16 prints 9. to 16.
    const auto r = groupstage::writeCertificateData(f.tmp.folder(), QStringLiteral("B1"),
                                                    offset("F2", now), display);
    EXPECT_EQ(r.status, Status::Written);
    EXPECT_TRUE(readFile(file()).contains("\r\n9.;1 Spieler;Verein 1\r\n10.;"));
}

// A file that cannot be read even on the second try takes the local copy with it.
TEST_F(Certificate, AnUnreadablePlaceFileGivesNoOffsetAndNoLocalCopy) {
    groupstage::PlaceOffsets offsets;
    const QString path = display + QStringLiteral("/Platz_Top16_24.dbf");
    {
        // The inner block closes the file, and so writes out its bytes, before it is copied below.
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("kein dBase");
    }
    // Puts a damaged local copy in place beforehand, so that its absence at the end shows that it
    // was deleted and not merely never made.
    QFile::copy(path, f.tmp.folder().path(QStringLiteral("tt_Platz_neu.dbf")));
    EXPECT_EQ(offsets.urkunde_9_16_top16(f.tmp.folder(), QStringLiteral("F2"),
                                         QDateTime::currentDateTime(), display),
              0);
    EXPECT_FALSE(f.tmp.folder().exists(QStringLiteral("tt_Platz_neu.dbf")));
}

}  // namespace
