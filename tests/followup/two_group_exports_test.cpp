/*
 * Exports the final groups of a page to dBase files and runs the hidden gesture on the certificate
 * data, both called directly without a page widget. A test sets up a fresh TopFolder, builds the
 * page's state with page(), calls followup::exportFinalGroups or followup::runGesture, and then
 * checks both the returned messages and the files left behind. The files are read back through
 * records() and compactRows(), or through offsetRows() for the place offsets. Participants or the
 * rating table have to be put into the folder before the call, since without them the export or
 * gesture ends in the message kAbort.
 */
#include "followup/top/certificate_actions.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "certificate_fixture.h"
#include "followup/top/all_players_csv.h"
#include "followup/top/certificate_export.h"
#include "followup/top/place_offsets.h"
#include "store/cp1252.h"
#include "top_data_fixture.h"
#include "top_fixture.h"

using followup::TopSystem;

namespace {

// The order matters, because page() takes the first two or three names as the finals C, D and E.
const QStringList kFinals = {"J15C", "J15D", "J15E"};

// The 4-8-4 system gets three final groups, the others get two: for Top16_8_8, mid(0, 2) leaves
// J15C and J15D behind J15A and J15B.
followup::PageState page(TopSystem id) {
    const int finals = id == TopSystem::Top16_4_8_4 ? 3 : 2;
    return pageWith(id, QStringList{"J15A", "J15B"} + kFinals.mid(0, finals));
}
const followup::SystemDef& def(TopSystem id) {
    return followup::systemDef(id);
}

// A dump that fails is reported here but does not stop the test. Without a "records" array the
// result is empty, so the caller's comparison normally fails as well.
QJsonArray records(const QString& path) {
    QString error;
    const QJsonObject dump = dbfreadDump(path, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return dump[u"records"].toArray();
}

// One string per record in file order, so comparing the lists checks the number and the order of
// the rows as well as their values.
QStringList compactRows(const QString& path) {
    QStringList rows;
    for (const QJsonValue& r : records(path)) rows << compact(r);
    return rows;
}

// Keeps the wording alone; icon and timeout have to be checked on the message itself.
QStringList texts(const std::vector<platform::Message>& messages) {
    QStringList out;
    for (const platform::Message& m : messages) out << m.text;
    return out;
}

// Compared as a whole, so the two blanks after the colon count.
const QString kAbort = QStringLiteral("Abbruch:  keine Click-tt Teilnehmer vorhanden !");

}  // namespace

// Each export of a sex replaces that sex's file with the rows of the page it came from; the
// TOP 16 page then marks D as places 9-16, the 4-8-4 page leaves the offsets alone.
TEST(TwoGroupExport, AClickWritesTheFinalGroupsOfThePage) {
    TopFolder f;
    participants(f.t.tmp, {{"Weiß", "Anna", "TTC Süd", "NU1", "w", "Einzel"}});
    const QString men = f.display.file(QStringLiteral("Ext_Top16m_Gruppen.dbf"));
    const QString women = f.display.file(QStringLiteral("Ext_Top16w_Gruppen.dbf"));
    // The steps share one folder, so each expectation includes what earlier steps left: the
    // women's rows of the second step must outlive the men's export of the third. Within a file
    // the third value of a row is the sum of the third and fourth of the row before, as in 1,
    // 1+4=5, 5+8=13 for 4-8-4.
    const struct {
        TopSystem system;
        bool female;
        QStringList menRows, womenRows;  // empty: no file
        QStringList offsets;
    } steps[] = {
        {TopSystem::Top16_8_8,
         false,
         {R"(["J15C",false,1,8,"Jungen U15"])", R"(["J15D",false,9,8,"Jungen U15"])"},
         {},
         {"J15D=8"}},
        {TopSystem::Top16_4_8_4,
         true,
         {R"(["J15C",false,1,8,"Jungen U15"])", R"(["J15D",false,9,8,"Jungen U15"])"},
         {R"(["J15C",true,1,4,"Jungen U15"])", R"(["J15D",true,5,8,"Jungen U15"])",
          R"(["J15E",true,13,4,"Jungen U15"])"},
         {"J15D=8"}},
        {TopSystem::Top16_4_8_4,
         false,
         {R"(["J15C",false,1,4,"Jungen U15"])", R"(["J15D",false,5,8,"Jungen U15"])",
          R"(["J15E",false,13,4,"Jungen U15"])"},
         {R"(["J15C",true,1,4,"Jungen U15"])", R"(["J15D",true,5,8,"Jungen U15"])",
          R"(["J15E",true,13,4,"Jungen U15"])"},
         {"J15D=8"}},
    };
    for (const auto& step : steps) {
        const std::vector<platform::Message> told =
            followup::exportFinalGroups(def(step.system), page(step.system), step.female, f.ctx);
        ASSERT_EQ(told.size(), 1u);
        // The message names the target under C:\Externe_v_Ergebnisanzeige, while the files are
        // read back from f.display. The sex shows in one letter of the file name, w or m.
        EXPECT_EQ(told[0].text,
                  s("\"Jungen U15\"  und  Langtext der Spieler   nach:\n\n"
                    "\"C:\\Externe_v_Ergebnisanzeige\\Ext_Top16") +
                      (step.female ? u'w' : u'm') +
                      s("_Gruppen.dbf\"  übertragen !\n\n"
                        "Weitere Verarbeitung mit Zusatzprogr.: \"Brevanto.exe\" (ab V 2.0.2)"
                        "\n\nDort 'Top16' auswählen !\n\n"
                        "ACHTUNG:  Bei RUV Neustart muß Datenübertragung wiederhohlt werden."));
        EXPECT_EQ(compactRows(men), step.menRows);
        // An empty expectation demands that the file is absent, which is stricter than a file
        // without rows.
        if (step.womenRows.isEmpty())
            EXPECT_FALSE(QFile::exists(women));
        else
            EXPECT_EQ(compactRows(women), step.womenRows);
        EXPECT_EQ(offsetRows(f), step.offsets);
        // One participant was imported, and the count stays at 1 after three exports, so the
        // long-name file is replaced and not appended to.
        EXPECT_EQ(records(f.display.file(QStringLiteral("Ext_Spi_Langtext_RUV.dbf"))).size(), 1);
    }
}

// Without imported participants nothing is written, but the TOP 16 page still records D.
TEST(TwoGroupExport, WithoutImportedParticipantsOnlyTheOffsetIsRecorded) {
    // The folder is new for each system; otherwise the J15D=8 of the first pass would spoil the
    // empty expectation of the second.
    for (TopSystem system : {TopSystem::Top16_8_8, TopSystem::Top16_4_8_4}) {
        TopFolder f;
        const std::vector<platform::Message> told =
            followup::exportFinalGroups(def(system), page(system), false, f.ctx);
        EXPECT_EQ(texts(told), QStringList{kAbort});
        EXPECT_EQ(offsetRows(f),
                  system == TopSystem::Top16_8_8 ? QStringList{"J15D=8"} : QStringList());
        EXPECT_FALSE(f.exists(QStringLiteral("Ext_Top16m_Gruppen")));
        EXPECT_FALSE(QFile::exists(f.display.file(QStringLiteral("Ext_Spi_Langtext_RUV.dbf"))));
    }
}

// The entry of D joins the offsets of the day before and replaces its own row; an older file
// starts afresh.
TEST(TwoGroupExport, TheOffsetOfDJoinsTheFileOfTheDayBefore) {
    // The first two cases differ in the file's age alone: at one day 5J03 stays and D is added, at
    // two days 5J03 is gone. In the third the row J15D=2 becomes J15D=8 without a second row.
    const struct {
        const char* group;  // the row already there
        int daysAgo;
        QStringList rows;
    } cases[] = {
        {"5J03", 1, {"5J03=2", "J15D=8"}},
        {"5J03", 2, {"J15D=8"}},
        {"J15D", 0, {"J15D=8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.daysAgo);
        TopFolder f;
        // The row is written with today's date in every case, so the age under test comes from the
        // file time set below and not from the row.
        ASSERT_TRUE(followup::writePlaceOffsets(f.work(), {{QString::fromLatin1(c.group), 2}},
                                                QStringLiteral("Damen"), f.ctx.today,
                                                f.display.path()));
        QFile file(f.path(QStringLiteral("Platz_Top16_24.dbf")));
        // The file time can be set only on an open file; it is closed again before the export
        // touches it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Noon keeps the time well away from the change of day, so the age in days comes out as
        // intended.
        ASSERT_TRUE(file.setFileTime(QDateTime(f.ctx.today.addDays(-c.daysAgo), QTime(12, 0)),
                                     QFileDevice::FileModificationTime));
        file.close();
        // The other row keeps its day and class; offsetRows reads the rows of today's class.
        followup::exportFinalGroups(def(TopSystem::Top16_8_8), page(TopSystem::Top16_8_8), false,
                                    f.ctx);
        const store::Table t = f.table(QStringLiteral("Platz_Top16_24"));
        QStringList rows;
        for (int r = 0; r < t.recordCount(); ++r)
            rows << t.trimmed(r, "Gruppe") + u'=' + QString::number(t.intOr0(r, "Platz"));
        EXPECT_EQ(rows, c.rows);
        // D's row is expected last, at index 1 behind 5J03 and otherwise at index 0.
        const int d = static_cast<int>(c.rows.size()) - 1;
        // The row written beforehand had the class Damen, so in the J15D case this shows that the
        // whole row was replaced and not just its number.
        EXPECT_EQ(t.trimmed(d, "Klasse"), QStringLiteral("Jungen U15"));
        EXPECT_EQ(t.date(d, "Datum"), f.ctx.today);
        // The copy in the display folder must hold as many rows as the table in the working
        // folder.
        EXPECT_EQ(records(f.display.file(QStringLiteral("Platz_Top16_24.dbf"))).size(),
                  c.rows.size());
    }
}

// A long-name or group file that a reader holds open is named, and the transfer is not
// confirmed.
TEST(TwoGroupExport, AFileThatCannotBeWrittenIsToldAndNotConfirmed) {
    // One file is refused per pass, so each of the two has to be reported by its own name.
    for (const char* held : {"Ext_Spi_Langtext_RUV.dbf", "Ext_Top16m_Gruppen.dbf"}) {
        SCOPED_TRACE(held);
        TopFolder f;
        participants(f.t.tmp, {{"Weiß", "Anna", "TTC", "NU1", "w", "Einzel"}});
        shell::DisplayIo io;
        io.write = [&](const QString& target, const QByteArray& bytes) {
            // Just the held file is refused; other targets are really written, so the failure
            // under test is the single one.
            if (target.endsWith(QLatin1String(held))) return shell::WriteOutcome::AccessDenied;
            return shell::writeDisplayFile(target, bytes);
        };
        // Does nothing, so that the test loses no time if the export waits.
        io.wait = [](int) {};
        const std::vector<platform::Message> told = followup::exportFinalGroups(
            def(TopSystem::Top16_8_8), page(TopSystem::Top16_8_8), false, f.ctx, io);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].icon, platform::Icon::Stop);
        EXPECT_TRUE(told[0].text.startsWith(s("FEHLER:  nicht übertragen:\n\"C:\\Externe_v_"
                                              "Ergebnisanzeige\\") +
                                            QLatin1String(held)))
            << told[0].text.toStdString();
        // This name belongs to the confirmation of a successful export, so its absence shows that
        // no confirmation was appended to the error.
        EXPECT_FALSE(told[0].text.contains(QStringLiteral("Brevanto")));
        // D's offset is recorded even though the transfer failed.
        EXPECT_EQ(offsetRows(f), QStringList{"J15D=8"});
    }
}

// The hidden gesture: the TOP 16 page writes the certificate file of every singles player, the
// 4-8-4 page the rating list's long names; the TOP 12 page has no certificate button.
TEST(TwoGroupExport, TheGesturePerPage) {
    {
        TopFolder f;
        const followup::SystemDef& top16 = def(TopSystem::Top16_8_8);
        EXPECT_FALSE(followup::gestureQuestion(top16, f.work()));
        // Otto Berg is entered for Doppel and must not appear in the file. The two singles players
        // come out as Adler, Zorn, not in the order of the import.
        participants(f.t.tmp, {{"Zorn", "Eva", "TSV Ost", "NU1", "w", "Einzel"},
                               {"Adler", "Ina", "SC Süd", "NU2", "w", "Einzel"},
                               {"Berg", "Otto", "SV Nord", "NU3", "m", "Doppel"}});
        const std::optional<platform::Message> q = followup::gestureQuestion(top16, f.work());
        ASSERT_TRUE(q);
        EXPECT_EQ(q->text, followup::allPlayersCsvQuestion().text);
        const followup::GestureDone done =
            followup::runGesture(top16, page(TopSystem::Top16_8_8), false, f.ctx);
        // Compared as bytes, since the line ends are part of the format: the heading ends in an
        // extra \r before \r\n, and the last line has no line end. The ü of Süd is a single byte
        // in cp1252.
        EXPECT_EQ(bytesOf(f.display.file(QStringLiteral("__Urkunden_Daten_alle_Spieler.csv"))),
                  store::cp1252::encode(s("Platz;Name;Verein\r"
                                          "\r\n0.;Ina Adler;SC Süd"
                                          "\r\n0.;Eva Zorn;TSV Ost")));
        // The heading and the two singles players.
        EXPECT_EQ(done.lines.size(), 3);
        ASSERT_EQ(done.messages.size(), 1u);
        EXPECT_EQ(done.messages[0].timeoutMs, 5000);
        // Unlike the export, the gesture records no offset for D.
        EXPECT_TRUE(offsetRows(f).isEmpty());
    }
    {
        TopFolder f;
        const followup::SystemDef& top484 = def(TopSystem::Top16_4_8_4);
        participants(f.t.tmp, {{"Zorn", "Eva", "TSV Ost", "NU1", "w", "Einzel"}});
        const std::optional<platform::Message> q = followup::gestureQuestion(top484, f.work());
        ASSERT_TRUE(q);
        EXPECT_EQ(q->text, followup::ratingListQuestion().text);
        // A participant is imported, yet the run aborts: here the gesture needs the rating table,
        // which is added next.
        EXPECT_EQ(
            texts(followup::runGesture(top484, page(TopSystem::Top16_4_8_4), true, f.ctx).messages),
            QStringList{kAbort});
        ratingTable(f.t.tmp);
        const followup::GestureDone done =
            followup::runGesture(top484, page(TopSystem::Top16_4_8_4), true, f.ctx);
        ASSERT_EQ(done.messages.size(), 1u);
        EXPECT_TRUE(done.messages[0].text.startsWith(s("Jungen U15  + Langtext der Spieler")));
        // One row each for C, D and E, in the women's file because the gesture ran with female
        // set.
        EXPECT_EQ(compactRows(f.display.file(QStringLiteral("Ext_Top16w_Gruppen.dbf"))).size(), 3);
        // The name comes from the rating table and not from the import, whose one participant is
        // Zorn.
        EXPECT_EQ(compact(records(f.display.file(QStringLiteral("Ext_Spi_Langtext_RUV.dbf")))[0]),
                  s(R"(["Groß","Jörg","TTV Süd","NU77"])"));
        EXPECT_FALSE(
            QFile::exists(f.display.file(QStringLiteral("__Urkunden_Daten_alle_Spieler.csv"))));
        EXPECT_TRUE(offsetRows(f).isEmpty());
    }
    {
        TopFolder f;
        // With a participant present, the empty results below are due to the TOP 12 system and not
        // to a missing import.
        participants(f.t.tmp, {{"Zorn", "Eva", "TSV Ost", "NU1", "w", "Einzel"}});
        const followup::SystemDef& top12 = def(TopSystem::Top12_6_6);
        EXPECT_FALSE(followup::gestureQuestion(top12, f.work()));
        EXPECT_TRUE(
            followup::exportFinalGroups(top12, page(TopSystem::Top12_6_6), false, f.ctx).empty());
        EXPECT_TRUE(QDir(f.display.path()).isEmpty());
    }
}
