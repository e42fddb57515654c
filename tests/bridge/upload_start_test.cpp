// What the start of the upload page finds and does: the questions on the special systems, their
// deletion, the knock-out program's file names and the knock-out chooser's entries.
#include "bridge/upload_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ko_tables.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

namespace {

using bridge::SpecialSystem;

// Looks a system up by name and throws on an unknown one, so a misspelt name fails the test at
// once. The reference points into the list behind specialSystems(); a test below keeps pointers to
// three entries, so that list must outlive the call.
const SpecialSystem& special(const char* name) {
    for (const SpecialSystem& s : bridge::specialSystems())
        if (QLatin1String(s.name) == QLatin1String(name)) return s;
    throw std::logic_error(name);
}

// Lines in these messages are separated by a line feed; section 0 is the text before the first
// one.
QString firstLine(const platform::Message& m) {
    return m.text.section(u'\n', 0, 0);
}

// The start asks in this order. The chooser's entries are ordered differently, see the test of
// koEntries() below.
TEST(UploadStart, SpecialSystemsAreAskedForInTheirOrder) {
    QStringList names;
    for (const SpecialSystem& s : bridge::specialSystems()) names << QString::fromLatin1(s.name);
    EXPECT_EQ(names, QStringList({"Top48", "Top24a", "Top24", "Hpt-Trost", "Hpt8-Tro8"}));
}

TEST(UploadStart, QuestionsOnTheSystemsFound) {
    // rows is the record count of the system's table, from which the question derives the number
    // of tournaments. Hpt-Trost counts 96 rows for one, so 192 gives "2 mal"; Hpt8-Tro8 counts 32,
    // so 64 gives two. Blanks in the texts are compared exactly, and the wording of the delete
    // question may change with the count as well.
    struct Case {
        const char* system;
        int rows;
        const char* found;  // first line
        const char* last;   // last line
        const char* del;    // the delete question
    } cases[] = {
        {"Top48", 320, "Es wurde ein 'Top48  KO-Turnier' erkannt !",
         "Spezial Top48 Felder der nachfolgenden KO-Auswahl zufügen ?",
         "Soll das 'Top48 KO-Teil'  gelöscht werden ?"},
        {"Top24a", 128, "Es wurde ein 'Top24 Variante A   KO-Turnier'  erkannt !",
         "Spezial Top24a Felder der nachfolgenden KO-Auswahl zufügen ?",
         "Soll das  'Top24a  KO-Teil' gelöscht werden ?"},
        {"Top24", 96, "Es wurde ein 'Top24 Variante B   KO-Turnier'  erkannt !",
         "Spezial Top24 Felder der nachfolgenden KO-Auswahl zufügen ?",
         "Soll das  'Top24  KO-Teil' gelöscht werden ?"},
        {"Hpt-Trost", 96,
         "Es wurde  ein  '16er Feld Haupt-/Trostrunden Spezial KO-Turnier' erkannt.",
         "Spezial-16er Felder der nachfolgenden KO-Auswahl zufügen ?",
         "Soll das 'Haupt-/Trost Turnier'  gelöscht werden ?"},
        {"Hpt-Trost", 192,
         "Es wurden    2 mal    ein  '16er Feld Haupt-/Trostrunden Spezial KO-Turnier' erkannt.",
         "Spezial-16er Felder der nachfolgenden KO-Auswahl zufügen ?",
         "Soll das 'Haupt-/Trost Turnier'  gelöscht werden ?"},
        {"Hpt8-Tro8", 32,
         "Es wurde  ein  '8er Feld Haupt-/Trostrunden Spezial KO-Turnier' erkannt.",
         "Spezial-8er Felder der nachfolgenden KO-Auswahl zufügen ?",
         "Soll das '8er Feld Haupt-/Trost Turnier' gelöscht werden ?"},
        {"Hpt8-Tro8", 64,
         "Es wurden    2 mal    ein  '8er Feld Haupt-/Trostrunden Spezial KO-Turnier' erkannt.",
         "Spezial-8er Felder der nachfolgenden KO-Auswahl zufügen ?",
         "Sollen die '8er Felder Haupt-/Trost Turnier' gelöscht werden ?"},
    };
    for (const Case& c : cases) {
        // Several systems appear twice, so the trace names the row count along with the system.
        SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.rows));
        const platform::Message found = bridge::foundQuestion(special(c.system), c.rows);
        EXPECT_EQ(firstLine(found), QString::fromUtf8(c.found));
        // Section -1 counts from the end, so the check holds however many lines stand between.
        EXPECT_EQ(found.text.section(u'\n', -1), QString::fromUtf8(c.last));
        EXPECT_EQ(found.title, QStringLiteral("Sicherheitsabfrage:"));
        EXPECT_EQ(found.defaultButton, platform::Answer::Yes);
        const platform::Message del = bridge::deleteQuestion(special(c.system), c.rows);
        EXPECT_EQ(del.text, QString::fromUtf8(c.del));
        EXPECT_EQ(del.icon, platform::Icon::Stop);
        // The defaults are opposite on purpose of the checks: Enter accepts a system that was
        // found but does not delete one.
        EXPECT_EQ(del.defaultButton, platform::Answer::No);
    }
    // The main and consolation questions have three lines with empty lines between them.
    EXPECT_EQ(bridge::foundQuestion(special("Hpt-Trost"), 96).text.section(u'\n', 2, 2),
              QStringLiteral("Es werden alle vorhanden 16er Diszipline übernommen, nicht "
                             "benötigte deshalb vorher löschen !"));
}

// Deleting has two parts: the system's files go, and in the shared table Hpt_Tro_Tisch the rows of
// its field size are blanked.
TEST(UploadStart, DeletingASystemTakesItsFilesAndItsTableCalls) {
    TempFolder tmp;
    const store::WorkFolder work = tmp.folder();
    // Empty files are enough, since this part is about whether they exist and not about what they
    // hold.
    for (const char* f : {"KO_Hpt_Tro.dbf", "TLN_Haupt.dbf", "Top24Zettel.dbf"})
        QFile(work.path(QString::fromLatin1(f))).open(QIODevice::WriteOnly);
    store::Table tisch(work.tablePath(QString::fromLatin1(tables::kHptTroTisch)),
                       tables::hptTroTisch());
    // Row 0 belongs to the sixteen-player system, row 1 to the eight-player one, with a trailing
    // blank in the field, and row 2 to neither.
    for (const char* feld : {"16er", "8er ", ""}) {
        const int r = tisch.appendBlank();
        tisch.setText(r, "Tisch", QString::number(r + 1).rightJustified(2));
        tisch.setText(r, "Spieler1", QStringLiteral("Spieler %1").arg(r));
        tisch.setText(r, "Feld_8_16", QString::fromLatin1(feld));
    }
    tisch.save();

    // The result lists the files that could not be removed, so an empty list means success.
    EXPECT_TRUE(bridge::deleteSpecialSystem(work, special("Hpt-Trost")).isEmpty());
    EXPECT_FALSE(work.exists(QStringLiteral("KO_Hpt_Tro.dbf")));
    EXPECT_FALSE(work.exists(QStringLiteral("TLN_Haupt.dbf")));
    // The buffer of the Top systems is not the sixteen-player system's.
    EXPECT_TRUE(work.exists(QStringLiteral("Top24Zettel.dbf")));
    const store::Table after = store::Table::load(work.tablePath(QStringLiteral("Hpt_Tro_Tisch")));
    // The row itself stays with its table number and loses just the player and the field size.
    // Removing it would take a table out of the hall's list. The leading blank survives because
    // trimmed() cuts at the end.
    EXPECT_EQ(after.trimmed(0, "Tisch"), QStringLiteral(" 1"));
    EXPECT_TRUE(after.trimmed(0, "Spieler1").isEmpty());
    EXPECT_TRUE(after.trimmed(0, "Feld_8_16").isEmpty());
    // Row 1 must survive the first deletion, as both systems share this table.
    EXPECT_EQ(after.trimmed(1, "Spieler1"), QStringLiteral("Spieler 1"));

    // The eight-player system's rows, trimmed "8er".
    EXPECT_TRUE(bridge::deleteSpecialSystem(work, special("Hpt8-Tro8")).isEmpty());
    // Now row 1 goes too: the field holds "8er " and has to be compared without its trailing
    // blank.
    EXPECT_TRUE(store::Table::load(work.tablePath(QStringLiteral("Hpt_Tro_Tisch")))
                    .trimmed(1, "Spieler1")
                    .isEmpty());
}

// A file that cannot be removed must not stop the others: top48.dbf is gone afterwards and the
// occupancy table alone is reported.
TEST(UploadStart, FilesThatStayAreNamed) {
    TempFolder tmp;
    const store::WorkFolder work = tmp.folder();
    for (const char* f : {"top48.dbf", "Top48Tisch.dbf"})
        QFile(work.path(QString::fromLatin1(f))).open(QIODevice::WriteOnly);
    // Another program holds the occupancy table open.
    const QStringList stayed =
        bridge::deleteSpecialSystem(work, special("Top48"), [](const QString& path) {
            // For the occupancy table the left side is false, so QFile::remove is not called and
            // the remover reports failure. Other paths are really deleted.
            return !path.endsWith(u"Top48Tisch.dbf") && QFile::remove(path);
        });
    // The name comes back in lower case although the file was created as Top48Tisch.dbf, and the
    // message to the operator repeats that spelling.
    EXPECT_EQ(stayed, QStringList({"top48tisch.dbf"}));
    EXPECT_FALSE(work.exists(QStringLiteral("top48.dbf")));
    EXPECT_TRUE(
        bridge::notDeletedMessage(special("Top48"), stayed).text.contains(u"top48tisch.dbf"));
}

// An empty path gives bare file names. The external folder needs more than a prefix: the
// disciplines come from ko_disz_ruv.dbf in the normal case but from _ext_ko_disz.dbf there.
TEST(UploadStart, KnockOutFilesOfThePath) {
    struct Case {
        const char* path;
        const char *participants, *draws, *disciplines;
    } cases[] = {
        {"D:\\KO\\", "D:\\KO\\ko_teiln.dbf", "D:\\KO\\zeit.dbf", "D:\\KO\\ko_disz_ruv.dbf"},
        {"", "ko_teiln.dbf", "zeit.dbf", "ko_disz_ruv.dbf"},
        {"\\\\PC2\\externe_v_ErgebnisAnzeige\\",
         "\\\\PC2\\externe_v_ErgebnisAnzeige\\_ext_ko_teiln.dbf",
         "\\\\PC2\\externe_v_ErgebnisAnzeige\\_ext_zeit.dbf",
         "\\\\PC2\\externe_v_ErgebnisAnzeige\\_ext_ko_disz.dbf"},
    };
    for (const Case& c : cases) {
        const bridge::KoUploadFiles f = bridge::koUploadFiles(QString::fromLatin1(c.path));
        EXPECT_EQ(f.participants, QString::fromLatin1(c.participants));
        EXPECT_EQ(f.draws, QString::fromLatin1(c.draws));
        EXPECT_EQ(f.disciplines, QString::fromLatin1(c.disciplines));
    }
}

// Disciplines come first in the order of their file, then the accepted systems in a fixed order.
// They are passed as Top48, Top24, Top24a and come out as Top24a, Top24, Top48.
TEST(UploadStart, KnockOutEntriesDisciplinesThenAcceptedSystems) {
    TempFolder tmp;
    ko_tables::koDisz(tmp.path(), QStringLiteral("ko_disz_ruv.dbf"),
                      {{"E_A", "Jungen U15"}, {"D_A", "Jungen Doppel"}, {"E_B", "Mädchen U13"}});
    const QString file = tmp.file(QStringLiteral("ko_disz_ruv.dbf"));
    const std::vector<const SpecialSystem*> accepted = {&special("Top48"), &special("Top24"),
                                                        &special("Top24a")};
    // The texts are compared untrimmed: two of the special entries end in a blank, which stands
    // before the bar.
    auto texts = [](const std::vector<bridge::KoChoice>& entries) {
        QStringList out;
        for (const auto& e : entries) out << e.text + u'|' + e.code;
        return out;
    };
    EXPECT_EQ(texts(bridge::koEntries(file, false, accepted)),
              QStringList({"Jungen U15|E_A", "Jungen Doppel|D_A", "Mädchen U13|E_B",
                           "Top24a KO spezial|E_24", "Top24 KO spezial |E_24",
                           "Top48 KO spezial |E_48"}));
    // With the flag set the doubles discipline D_A is left out, while the order of the others is
    // kept.
    EXPECT_EQ(texts(bridge::koEntries(file, true, {})),
              QStringList({"Jungen U15|E_A", "Mädchen U13|E_B"}));
    // An empty file name means no knock-out data; the result is an empty list and not an error.
    EXPECT_TRUE(bridge::koEntries(QString(), true, {}).empty());
}

// The count is right-aligned to four places, "   1" and "  12", and the noun changes from Gruppe
// to Gruppen.
TEST(UploadStart, IncompleteGroupsAreCounted) {
    EXPECT_EQ(firstLine(bridge::incompleteGroupsMessage(1)),
              QStringLiteral("   1  Gruppe ohne dieses Endezeichen \"^\""));
    EXPECT_EQ(firstLine(bridge::incompleteGroupsMessage(12)),
              QStringLiteral("  12  Gruppen ohne dieses Endezeichen \"^\""));
}

// Today is passed in, so the test can move the date instead of ageing the file. Without
// spieler_ttr there is nothing to remind of.
TEST(UploadStart, ReminderOnlyWhenThePersonDataAreNotOfToday) {
    TempFolder tmp;
    const QDate today = QDate::currentDate();
    EXPECT_FALSE(bridge::updateReminder(tmp.folder(), today));
    store::Table::create(tmp.folder().tablePath(QStringLiteral("spieler_ttr")),
                         tables::gndPlayer());
    EXPECT_FALSE(bridge::updateReminder(tmp.folder(), today));
    // Seen from tomorrow, the table created a moment ago is a day old, which is enough for the
    // reminder.
    const auto reminder = bridge::updateReminder(tmp.folder(), today.addDays(1));
    ASSERT_TRUE(reminder);
    EXPECT_TRUE(reminder->text.startsWith(u"Wurde im  'RUV u. KO'  die Aktualisierung"));
}

}  // namespace
