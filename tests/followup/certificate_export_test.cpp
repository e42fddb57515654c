/*
 * Checks two exports that feed certificate printing: the group and long-name tables, and the CSV
 * of the singles players. The tests build their source tables in a temporary folder, run the
 * export against a display folder beneath it and read back what was written, through dbfreadDump
 * for tables and as raw bytes for the CSV. Source tables have to be in place before the export
 * runs, because it is refused without them. The DisplayIo hooks replace the write and the wait, so
 * a file held open by another program can be simulated without such a program.
 */
#include "followup/top/certificate_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "certificate_fixture.h"
#include "followup/top/all_players_csv.h"
#include "store/cp1252.h"
#include "store/layout_text.h"
#include "support/strings.h"
#include "top_data_fixture.h"

namespace {

using followup::CertificateGroup;
using followup::LongNameSource;

// The second code ends in a blank and the third is a null string; the rows read back as "5J03" and
// "", so neither may be rejected. The two numbers land in PL_16 and QUALI in this order.
const std::vector<CertificateGroup> kFinals = {
    {QStringLiteral("5J01"), 1, 2}, {QStringLiteral("5J03 "), 3, 2}, {QString(), 5, 2}};

// The display folder lies inside the work folder, so a table of the same name can exist in both
// places and be compared.
class CertificateExport : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a display
    // folder that could not be made.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(display)); }
    QString shown(const char* file) const { return display + u'/' + QLatin1String(file); }
    // Groups, class text and page texts are fixed here; a test varies the source of the long
    // names, the sex and the hooks. With the default io the files are really written.
    platform::Outcome run(LongNameSource source, bool female, const shell::DisplayIo& io = {}) {
        return followup::exportCertificateData(tmp.folder(), source, female, s("Jungen U15"),
                                               kFinals, page, display, io);
    }
    // A read error marks the test as failed but does not stop it: the object is returned as it is,
    // so an unreadable table shows up again as wrong fields or rows.
    QJsonObject dump(const QString& path) {
        QString error;
        QJsonObject d = dbfreadDump(path, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return d;
    }

    // Has to stay above display, whose initializer calls tmp.file(): members are built in the
    // order of their declaration.
    TempFolder tmp;
    QString display = tmp.file(QStringLiteral("anzeige"));
    // The first text is put behind "'Top16' auswählen !" in the message of the participants
    // export. The second is the refusal when the rating list is the source and its table is
    // absent.
    followup::CertificatePage page{s("  (nicht Top24 !)"),
                                   s("Abbruch:  keine Dreval Click-tt Teilnehmer vorhanden !")};
};

TEST_F(CertificateExport, GroupFileAndLongNamesAsTheCertificateProgramReadsThem) {
    // A woman and a doubles player are entered although the run is for the men. Both come back in
    // the long-name table, so neither sex nor type0 filters it.
    participants(tmp, {{"Weiß", "Anna-Lena", "TTC Süd 1950 e.V.", "NU1", "w", "Einzel"},
                       {"Berg", "Otto", "SV Nord", "NU2", "m", "Doppel"}});
    const platform::Outcome done = run(LongNameSource::Participants, false);
    ASSERT_TRUE(done.done);
    ASSERT_EQ(done.messages.size(), 1u);
    // The message names a fixed Windows path and not the temporary display folder the files went
    // to, so this text does not depend on the folder passed in.
    EXPECT_EQ(done.messages[0].text,
              s("\"Jungen U15\"  und  Langtext der Spieler   nach:\n\n"
                "\"C:\\Externe_v_Ergebnisanzeige\\Ext_Top16m_Gruppen.dbf\"  übertragen !\n\n"
                "Weitere Verarbeitung mit Zusatzprogr.: \"Brevanto.exe\" (ab V 2.0.2)\n\n"
                "Dort 'Top16' auswählen !  (nicht Top24 !)\n\n"
                "ACHTUNG:  Bei RUV Neustart muß Datenübertragung wiederhohlt werden."));
    EXPECT_EQ(done.messages[0].icon, platform::Icon::None);
    EXPECT_TRUE(done.messages[0].title.isEmpty());

    // The working copy stays beside the display copy, byte for byte the same.
    const QByteArray work = readFile(tmp.file(QStringLiteral("Ext_Top16m_Gruppen.dbf")));
    // Two empty results would compare equal as well, so the work copy is first shown to hold
    // bytes.
    EXPECT_FALSE(work.isEmpty());
    EXPECT_EQ(readFile(shown("Ext_Top16m_Gruppen.dbf")), work);
    const QJsonObject groups = dump(shown("Ext_Top16m_Gruppen.dbf"));
    // An entry gives name, type and width. FEM is filled from the female flag of run() and
    // DISZIPLIN from the class text.
    EXPECT_EQ(dumpedFields(groups),
              QStringList({"GRUPPE C 4", "FEM L 1", "PL_16 N 2", "QUALI N 2", "DISZIPLIN C 20"}));
    const QJsonArray rows = groups[u"records"].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(compact(rows[0]), QStringLiteral(R"(["5J01",false,1,2,"Jungen U15"])"));
    EXPECT_EQ(compact(rows[1]), QStringLiteral(R"(["5J03",false,3,2,"Jungen U15"])"));
    // An entry without a group code still gets its row, so the rows match kFinals by position.
    EXPECT_EQ(compact(rows[2]), QStringLiteral(R"(["",false,5,2,"Jungen U15"])"));

    // Always the four fields, with the widths of the participant table, every row in order.
    const QJsonObject names = dump(shown("Ext_Spi_Langtext_RUV.dbf"));
    // The fixture also fills sex, type0 and bezirk in the source table; none of them is carried
    // over.
    EXPECT_EQ(dumpedFields(names),
              QStringList({"NACHNAME C 30", "VORNAME C 25", "VEREIN C 30", "INTERNALNR C 13"}));
    const QJsonArray people = names[u"records"].toArray();
    ASSERT_EQ(people.size(), 2);
    EXPECT_EQ(compact(people[0]), s(R"(["Weiß","Anna-Lena","TTC Süd 1950 e.V.","NU1"])"));
    EXPECT_EQ(compact(people[1]), s(R"(["Berg","Otto","SV Nord","NU2"])"));
}

// Runs the export twice in one folder, first for the men from the participants and then for the
// women from the rating list. The group file has one name per sex, so the second run must leave
// the first one's table alone.
TEST_F(CertificateExport, RatingListVariantAndTheOtherSex) {
    // An empty participants table is enough for the export to go through; a missing one is
    // refused.
    participants(tmp, {});
    ASSERT_TRUE(run(LongNameSource::Participants, false));
    // Read before the second run, as the reference for the men's table afterwards.
    const QByteArray men = readFile(shown("Ext_Top16m_Gruppen.dbf"));
    ratingTable(tmp);
    const platform::Outcome done = run(LongNameSource::RatingList, true);
    ASSERT_TRUE(done.done);
    EXPECT_EQ(done.messages[0].text,
              s("Jungen U15  + Langtext der Spieler   nach:\n\n"
                "\"C:\\Externe_v_Ergebnisanzeige\\Ext_Top16w_Gruppen.dbf\"\nübertragen !\n\n"
                "Weitere Verarbeitung mit Zusatzprogramm: \"Brevanto.exe\"\n"
                "Dort 'Top16' auswählen ! (Ab Version 2.0.2)"));
    EXPECT_EQ(readFile(shown("Ext_Top16m_Gruppen.dbf")), men);
    // The same group row as in the men's table except for FEM, which follows the flag.
    EXPECT_EQ(compact(dump(shown("Ext_Top16w_Gruppen.dbf"))[u"records"].toArray()[0]),
              QStringLiteral(R"(["5J01",true,1,2,"Jungen U15"])"));
    // The district of the rating list does not go along; the first name keeps its width.
    const QJsonObject names = dump(shown("Ext_Spi_Langtext_RUV.dbf"));
    // Widths come from the source table: VORNAME is 20 wide in ttr_tabelle and 25 in the
    // participants' table. The field order is that of the output, surname first, though the rating
    // list starts with the first name.
    EXPECT_EQ(dumpedFields(names),
              QStringList({"NACHNAME C 30", "VORNAME C 20", "VEREIN C 30", "INTERNALNR C 13"}));
    EXPECT_EQ(compact(names[u"records"].toArray()[0]), s(R"(["Groß","Jörg","TTV Süd","NU77"])"));

    // The question is returned as a message and not shown, so its text, buttons and default can be
    // checked without a dialog.
    const platform::Message q = followup::ratingListQuestion();
    EXPECT_EQ(q.text, s("alle Dreval-Teiln. (Vor-, Nachname, Verein u. InterneNr\n\n"
                        "nach 'Ext_Spi_Langtext_RUV.dbf' übertragen ?"));
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.defaultButton, platform::Answer::Yes);
    EXPECT_EQ(q.icon, platform::Icon::Question);
}

// Neither source table exists here. Each source has its own refusal, which has to come before
// anything is written, the work copy included.
TEST_F(CertificateExport, WithoutItsSourceNothingIsWritten) {
    const struct {
        LongNameSource source;
        const char* text;
    } cases[] = {
        {LongNameSource::Participants, "Abbruch:  keine Click-tt Teilnehmer vorhanden !"},
        {LongNameSource::RatingList, "Abbruch:  keine Dreval Click-tt Teilnehmer vorhanden !"},
    };
    for (const auto& c : cases) {
        const platform::Outcome refused = run(c.source, false);
        EXPECT_FALSE(refused.done);
        ASSERT_EQ(refused.messages.size(), 1u);
        EXPECT_EQ(refused.messages[0].text, s(c.text));
        EXPECT_TRUE(QDir(display).isEmpty());
        EXPECT_FALSE(tmp.folder().exists(QStringLiteral("Ext_Top16m_Gruppen.dbf")));
    }
}

// A long-name file that could not be written was given up without a word, and the message
// still said it was transferred.
TEST_F(CertificateExport, FilesThatCannotBeWrittenAreNamed) {
    participants(tmp, {{"Weiß", "Anna", "TTC", "NU1", "w", "Einzel"}});
    // Each case refuses one of the two files. The expected texts swap the names between "nicht
    // übertragen" and "übertragen", so a failure of one file must not keep the other from being
    // written, whichever comes first.
    const struct {
        const char* held;  // the display file a reader holds open
        const char* text;
    } cases[] = {
        {"Ext_Spi_Langtext_RUV.dbf",
         "FEHLER:  nicht übertragen:\n"
         "\"C:\\Externe_v_Ergebnisanzeige\\Ext_Spi_Langtext_RUV.dbf\"\n\n"
         "übertragen:\n\"C:\\Externe_v_Ergebnisanzeige\\Ext_Top16m_Gruppen.dbf\"\n\n"
         "(Datei vermutlich von einem anderen Programm geöffnet. Bitte dort schließen und "
         "Vorgang wiederholen.)"},
        {"Ext_Top16m_Gruppen.dbf",
         "FEHLER:  nicht übertragen:\n"
         "\"C:\\Externe_v_Ergebnisanzeige\\Ext_Top16m_Gruppen.dbf\"\n\n"
         "übertragen:\n\"C:\\Externe_v_Ergebnisanzeige\\Ext_Spi_Langtext_RUV.dbf\"\n\n"
         "(Datei vermutlich von einem anderen Programm geöffnet. Bitte dort schließen und "
         "Vorgang wiederholen.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        QStringList tried;
        QList<int> waits;
        shell::DisplayIo io;
        // Notes every attempt, refuses the held file and passes the rest to the real writer. The
        // target is a full path, hence the comparison with its end.
        io.write = [&](const QString& target, const QByteArray& bytes) {
            tried << QFileInfo(target).fileName();
            if (target.endsWith(QLatin1String(c.held))) return shell::WriteOutcome::AccessDenied;
            return shell::writeDisplayFile(target, bytes);
        };
        // Notes the pause without spending it.
        io.wait = [&](int ms) { waits << ms; };
        const platform::Outcome failed = run(LongNameSource::Participants, false, io);
        EXPECT_FALSE(failed.done);
        ASSERT_EQ(failed.messages.size(), 1u);
        EXPECT_EQ(failed.messages[0].text, s(c.text));
        EXPECT_EQ(failed.messages[0].icon, platform::Icon::Stop);
        // One refused write, one wait of 300 ms and one more try: the held file is counted twice
        // and the list of waits has a single entry. The file that succeeds adds no wait.
        EXPECT_EQ(tried.count(QLatin1String(c.held)), 2);
        EXPECT_EQ(waits, QList<int>{300});
    }
}

// Adam is left out because his type0 is "Doppel", while "Einzel U15" counts as singles. The others
// go by sex, then surname: Abel and Berg (m) come before Weiß (w), who was entered first.
TEST(AllPlayersCsv, BytesOfTheSinglesPlayersBySexAndSurname) {
    TempFolder tmp;
    const QString display = tmp.file(QStringLiteral("anzeige"));
    ASSERT_TRUE(QDir().mkpath(display));
    EXPECT_FALSE(followup::allPlayersCsvOffered(tmp.folder()));
    participants(tmp, {{"Weiß", "Anna", "TTC Süd", "NU1", "w", "Einzel U15"},
                       {"Berg", "Otto", "SV Nord", "NU2", "m", "Einzel"},
                       {"Abel", "Paul", "TSV", "NU3", "m", "Einzel"},
                       {"Adam", "Udo", "TSV", "NU4", "m", "Doppel"}});
    ASSERT_TRUE(followup::allPlayersCsvOffered(tmp.folder()));
    const followup::AllPlayersCsv csv = followup::writeAllPlayersCsv(tmp.folder(), display);
    ASSERT_TRUE(csv.outcome.done);
    // The comparison is by byte, line ends included: the heading ends in \r\r\n, the rows are
    // parted by \r\n and the last row has no line end.
    const QString expected = s(
        "Platz;Name;Verein\r\r\n0.;Paul Abel;TSV\r\n0.;Otto Berg;SV Nord\r\n0.;Anna Weiß;TTC Süd");
    // The file is in code page 1252, where ß and ü take one byte each.
    EXPECT_EQ(readFile(display + QStringLiteral("/__Urkunden_Daten_alle_Spieler.csv")),
              store::cp1252::encode(expected));
    // The heading and three players.
    EXPECT_EQ(csv.lines.size(), 4);
    ASSERT_EQ(csv.outcome.messages.size(), 1u);
    const platform::Message& m = csv.outcome.messages[0];
    EXPECT_EQ(m.text, s("E R L E D I G T  !!\n\n__Urkunden_Daten_alle_Spieler.csv     in:  "
                        "'C:\\Externe_v_Ergebnisanzeige'   gespeichert."));
    EXPECT_EQ(m.kind, platform::Message::Kind::Timed);
    EXPECT_EQ(m.timeoutMs, 5000);
    EXPECT_EQ(followup::allPlayersCsvQuestion().text,
              s("alle eingelesenen Click-TT Teilnehmer \nVorname, Nachname, Verein\n\n"
                "nach '__Urkunden_Daten_alle_Spieler.csv' übertragen ?"));
}

// A file that a mail merge holds open cannot be replaced: a failed rename tells it where open
// files cannot be replaced, the office program's lock file beside it where they can.
TEST(AllPlayersCsv, AFileHeldOpenIsReportedAndKept) {
    // The lock names follow two patterns: one wraps the full file name in ".~lock." and "#", the
    // other replaces its first two characters, so "__Urkunden" becomes "~$Urkunden".
    const struct {
        const char* lockFile;  // nullptr: the write itself is refused
    } cases[] = {{nullptr},
                 {".~lock.__Urkunden_Daten_alle_Spieler.csv#"},
                 {"~$Urkunden_Daten_alle_Spieler.csv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lockFile ? c.lockFile : "refused write");
        // A fresh folder per case, so a lock file of one case cannot cause the refusal in the
        // next.
        TempFolder tmp;
        const QString display = tmp.file(QStringLiteral("anzeige"));
        ASSERT_TRUE(QDir().mkpath(display));
        participants(tmp, {{"Weiß", "Anna", "TTC", "NU1", "w", "Einzel"}});
        const QString file = display + QStringLiteral("/__Urkunden_Daten_alle_Spieler.csv");
        // Content unlike any export, so finding it again at the end shows that the file was not
        // replaced.
        writeFile(file, "old");
        shell::DisplayIo io;
        // With a lock file the hooks stay at their defaults and the write itself could succeed, so
        // the lock file alone has to stop the export.
        if (c.lockFile)
            writeFile(display + u'/' + QString::fromUtf8(c.lockFile), "");
        else
            io.write = [](const QString&, const QByteArray&) {
                return shell::WriteOutcome::AccessDenied;
            };
        const followup::AllPlayersCsv csv = followup::writeAllPlayersCsv(tmp.folder(), display, io);
        EXPECT_FALSE(csv.outcome.done);
        ASSERT_EQ(csv.outcome.messages.size(), 1u);
        // This text starts with the real path in the display folder, unlike the success message
        // with its fixed one.
        EXPECT_EQ(csv.outcome.messages[0].text,
                  file + s("\nist schon geöffnet !!  Kann somit nicht überschrieben werden.\n\n"
                           "Vermutlich durch Serienbrief von WORD. Bitte dort Datei schließen u. "
                           "Vorgang wiederhohlen."));
        EXPECT_EQ(csv.outcome.messages[0].icon, platform::Icon::Stop);
        EXPECT_EQ(readFile(file), QByteArray("old"));
    }
}

}  // namespace
