/*
 * Runs the participant download import on fixture files and on small XML texts built here, then
 * compares the recorded messages and the tables Tournament, gnd_Player and spieler_ttr on disk. An
 * import first checks the file and the stored tournament name, may refuse or ask, and only then
 * writes. importParticipantDownload goes through all of this, while the last two tests call the
 * check and the write apart. Loops inside a test share one folder, so a later pass meets the
 * tables of an earlier one unless it removes them. A refusal, a No and a cancelled file choice all
 * give "Abbruch".
 */
#include "federation/download_chooser.h"
#include "federation/download_import_command.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <functional>

#include "platform/recording_messages.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using federation::importParticipantDownload;
using platform::Answer;

namespace {

// The mode decides what the operator hears: kNew reports the participants added per competition
// and asks when the stored tournament is the same one, kUpdate keeps quiet about the numbers and
// asks when it is a different one.
const QString kNew = QStringLiteral("Neues_Turnier");
const QString kUpdate = QStringLiteral("Neu_Einlesen");

class DownloadImport : public ::testing::Test {
  protected:
    void SetUp() override { shell::writeAgeClassTable(tmp.folder()); }

    QString fixture(const char* name) {
        return tmp.addFixture(QStringLiteral("federation/") + QString::fromLatin1(name));
    }
    // Under the default name each call replaces the download before it, which suits loops that
    // import one file per case. Give a name when several files must exist side by side.
    QString file(const QByteArray& bytes, const char* name = "download.xml") {
        const QString path = tmp.file(QString::fromLatin1(name));
        writeFile(path, bytes);
        return path;
    }
    // Loads the table from disk at each call, so call it after the import under test; a table
    // loaded earlier does not show later writes.
    store::Table table(const char* name) {
        return store::Table::load(tmp.folder().tablePath(QString::fromLatin1(name)));
    }
    // An absent table gives an empty array, so one comparison covers both "unchanged" and "still
    // not there". Memo values live in a file of their own and are not part of these bytes; tests
    // that care read Tournament.fpt as well.
    QByteArray tableBytes(const char* name) {
        const QString path = tmp.folder().tablePath(QString::fromLatin1(name));
        return QFile::exists(path) ? readFile(path) : QByteArray();
    }
    // Replaces Tournament by a table with one row, which is all the import needs to compare
    // tournament names. Saving also leaves a Tournament.fpt, which the memo tests damage or
    // compare.
    void storeTournamentName(const QString& name) {
        store::Table t =
            store::Table::create(tmp.folder().tablePath("Tournament"), tables::tournament());
        t.setText(t.appendBlank(), "turn_name", name);
        t.save();
    }

    TempFolder tmp;
    platform::ScopedMessages msgs;
};

// Takes off only the blanks that pad the field and decodes nothing, so UTF-8 bytes and references
// such as "&quot;" can be compared exactly as stored.
QByteArray rawTrimmed(const store::Table& t, int row, const char* field) {
    QByteArray b = t.raw(row, field);
    while (b.endsWith(' ')) b.chop(1);
    return b;
}

// Each competition has one single player with an id and an internal number of its own, P0 and N0,
// P1 and N1 and so on, so n competitions read give n person rows. The extra attribute lands in the
// competition's start tag and serves to make that tag long.
QByteArray manyCompetitions(int n, const QByteArray& extraAttribute = {}) {
    QByteArray file = "<tournament name=\"Jahresrangliste\" tournament-id=\"9\">";
    for (int i = 0; i < n; ++i)
        file += "<competition start-date=\"2026-01-01\" age-group=\"Herren\" type=\"Einzel\"" +
                extraAttribute + "><players><player type=\"single\" id=\"P" +
                QByteArray::number(i) +
                "\"><person lastname=\"Nagel\" firstname=\"Ida\" internal-nr=\"N" +
                QByteArray::number(i) + "\"/></player></players></competition>";
    return file + "</tournament>";
}

}  // namespace

TEST_F(DownloadImport, FillsTournamentRowsFromTheCompetitionsRead) {
    const QString path = fixture("download_basic.xml");
    EXPECT_EQ(importParticipantDownload(tmp.folder(), path, kNew), QStringLiteral("   1"));
    const store::Table t = table("Tournament");
    ASSERT_EQ(t.recordCount(), 3);  // the two empty competitions add no row
    const QByteArray bytes = readFile(path);
    // The head is everything before the first competition tag, byte for byte. The blank in the
    // search text keeps longer element names that begin the same way from matching.
    EXPECT_EQ(t.blob(0, "file_kopf"), bytes.left(bytes.indexOf("<competition ")));
    EXPECT_EQ(t.trimmed(0, "turn_name"), QStringLiteral("Bezirksrangliste Mühlbach \"Herbst\""));
    EXPECT_EQ(t.trimmed(0, "tour_id"), QStringLiteral("ABC%2F2026%2F77"));
    EXPECT_EQ(t.trimmed(0, "filename"), QStringLiteral("download_basic.xml"));
    // age_group0 keeps the group as the download gives it, while age_group is the group used from
    // then on with the remark behind it: "Herren" and "B" give "Herren B". The second row shows
    // that the two may differ in more than the remark.
    struct Row {
        const char* type;
        const char* ageGroup0;
        const char* ageGroup;
        const char* remark;
        const char* bttv;
    } rows[] = {{"Einzel", "Herren", "Herren B", "B", "BTTV"},
                {"Einzel", "Jungen 15", "Jungen 18 A", "A", "BTTV"},
                {"Doppel", "Herren", "Herren", "", ""}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(t.trimmed(r, "type"), QString::fromUtf8(rows[r].type)) << r;
        EXPECT_EQ(t.trimmed(r, "age_group0"), QString::fromUtf8(rows[r].ageGroup0)) << r;
        EXPECT_EQ(t.trimmed(r, "age_group"), QString::fromUtf8(rows[r].ageGroup)) << r;
        EXPECT_EQ(t.trimmed(r, "ttr_remark"), QString::fromUtf8(rows[r].remark)) << r;
        EXPECT_EQ(t.trimmed(r, "bttv"), QString::fromUtf8(rows[r].bttv)) << r;
        qsizetype at = -1;
        // Starting from -1, the loop finds the start tag number r + 1 of the file. It counts every
        // competition, so row r matches only while no empty competition stands before the filled
        // ones in the fixture.
        for (int i = 0; i <= r; ++i) at = bytes.indexOf("<competition ", at + 1);
        EXPECT_EQ(rawTrimmed(t, r, "competitio"), bytes.mid(at, bytes.indexOf('>', at) - at + 1));
        EXPECT_EQ(t.intOr0(r, "c_leer_c"), 0);
        // The whole tag fits into the first field here, so the field for the rest stays empty;
        // LongStartTagIsSplitAndTooLongOneTold covers the other case.
        EXPECT_TRUE(t.trimmed(r, "competit_1").isEmpty());
        // Only the first row carries the tournament name.
        if (r > 0) {
            EXPECT_TRUE(t.trimmed(r, "turn_name").isEmpty());
        }
    }
    // Three competitions are read but two are reported: the doubles competition brings no message.
    EXPECT_EQ(
        msgs->texts(),
        QStringList({QStringLiteral("Einzel - Herren B:         2  Teilnehmer hinzugefügt !"),
                     QStringLiteral("Einzel - Jungen 18 A:         1  Teilnehmer hinzugefügt !")}));
    EXPECT_EQ(msgs->last().title, QStringLiteral("IMPORT Teilnehmer aus CLICK-TT"));
    EXPECT_EQ(msgs->last().icon, platform::Icon::Information);
}

TEST_F(DownloadImport, FillsPersonsWithRawAndRepairedFields) {
    importParticipantDownload(tmp.folder(), fixture("download_basic.xml"), kUpdate);
    EXPECT_EQ(msgs->count(), 0);  // an update tells nothing per competition
    const store::Table g = table("gnd_Player");
    ASSERT_EQ(g.recordCount(), 5);
    // Name and club are expected decoded, lastname and club_name as the raw bytes of the download.
    // "O&quot;Brien" thus stands beside O"Brien, and the two Polish letters that turn into "_" in
    // the club survive in club_name. Some literals are split in two because a hex escape in C++
    // takes every hex digit that follows: without the break, the "d" after \xB3 or the "b" after
    // \x9F would be read as part of the escape.
    struct Person {
        const char* name;
        const char* club;
        QByteArray lastname;
        QByteArray clubName;
        const char* utf8;
        const char* ageGroup;
        const char* ak;
        const char* type;
        const char* player;
    } persons[] = {
        {"Müller Jörg", "TSV Grünhain & Co", "M\xC3\xBCller", "TSV Gr\xC3\xBCnhain &amp; Co", "x",
         "Herren B", "Herren B", "single", "PLAYER101"},
        {"O\"Brien René", "SV _ód_", "O&quot;Brien",
         "SV \xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "x", "Herren B", "Herren B", "single", "PLAYER102"},
        {"Schmidt-Abendroth Ma", "TTC Weißbach", "Schmidt-Abendroth",
         "TTC Wei\xC3\x9F"
         "bach",
         "x", "Jungen 18 A", "Jung. 18a", "single", "PLAYER201"},
        {"Müller Jörg", "TSV Grünhain & Co", "M\xC3\xBCller", "TSV Gr\xC3\xBCnhain &amp; Co", "x",
         "Herren", "Herren", "double", "PLAYER301"},
        {"Weber Kai", "TSV Grünhain & Co", "Weber", "TSV Gr\xC3\xBCnhain &amp; Co", "x", "Herren",
         "Herren", "double", "PLAYER301"},
    };
    // The last two rows come from one doubles entry: each partner has a row of his own, and both
    // carry the same player id.
    for (int r = 0; r < 5; ++r) {
        const Person& p = persons[r];
        EXPECT_EQ(g.trimmed(r, "name"), QString::fromUtf8(p.name)) << r;
        EXPECT_EQ(g.trimmed(r, "verein"), QString::fromUtf8(p.club)) << r;
        EXPECT_EQ(rawTrimmed(g, r, "lastname"), p.lastname) << r;
        EXPECT_EQ(rawTrimmed(g, r, "club_name"), p.clubName) << r;
        EXPECT_EQ(g.trimmed(r, "utf8"), QString::fromUtf8(p.utf8)) << r;
        EXPECT_EQ(g.trimmed(r, "age_group"), QString::fromUtf8(p.ageGroup)) << r;
        EXPECT_EQ(g.trimmed(r, "ak"), QString::fromUtf8(p.ak)) << r;
        EXPECT_EQ(g.trimmed(r, "type"), QString::fromUtf8(p.type)) << r;
        EXPECT_EQ(g.trimmed(r, "player"), QString::fromUtf8(p.player)) << r;
    }
    EXPECT_EQ(g.trimmed(0, "verband"), QStringLiteral("XTTV"));
    EXPECT_TRUE(g.trimmed(4, "verband").isEmpty());
    EXPECT_EQ(g.trimmed(1, "licence_nr"), QStringLiteral("NU100102"));
    EXPECT_EQ(g.trimmed(1, "geb_jahr"), QStringLiteral("1985"));
    EXPECT_EQ(g.trimmed(2, "internalnr"), QStringLiteral("NU1000003"));
    // The group as downloaded stays beside the changed one: this person is stored with "Jungen 18
    // A" in age_group.
    EXPECT_EQ(g.trimmed(2, "age_group0"), QStringLiteral("Jungen 15"));
    EXPECT_EQ(g.trimmed(3, "type0"), QStringLiteral("Doppel"));
    EXPECT_TRUE(g.trimmed(1, "ttr").isEmpty());

    const store::Table s = table("spieler_ttr");
    ASSERT_EQ(s.recordCount(), 5);  // reading order without a rating table
    EXPECT_EQ(s.trimmed(2, "name"), QStringLiteral("Schmidt-Abendroth Ma"));
    // Without a rating table these columns get small default widths, 5 and 15. With one they take
    // the widths of its own columns, 15 and 30 in MergesRatingsByInternalNumberAndClub.
    EXPECT_EQ(s.layout()[s.fieldIndex("bezirk_2")].width, 5);
    EXPECT_EQ(s.layout()[s.fieldIndex("verein_2")].width, 15);
    EXPECT_EQ(rawTrimmed(s, 1, "lastname"), QByteArray("O&quot;Brien"));
}

// Smallest downloads: the mark "x" follows the lead byte 195 only, and a pair always gives
// two person rows, the second empty when its person is missing.
TEST_F(DownloadImport, PersonRowsPerPlayerAndTheirTwoByteMark) {
    // The first two cases differ in the lead byte: \xC5 turns into "_" and leaves the mark empty,
    // \xC3 (195) gives "ü" and the mark. The third shows that the club counts as well as the name,
    // and that one such letter is enough even beside others. The last shows the opposite of a
    // pair: a single with two persons keeps only the first.
    struct Case {
        const char* what;
        QByteArray players;
        QStringList rows;  // "name|type|player|utf8" per gnd_Player row
    } cases[] = {
        {"other lead byte",
         "<player type=\"single\" id=\"P1\"><person lastname=\"\xC5\x81ukasiewicz\" "
         "firstname=\"Jan\" club-name=\"KS Lodz\"/></player>",
         {QStringLiteral("_ukasiewicz Jan|single|P1|")}},
        {"lead byte 195",
         "<player type=\"single\" id=\"P1\"><person lastname=\"M\xC3\xBCller\" firstname=\"Jan\" "
         "club-name=\"KS\"/></player>",
         {QStringLiteral("Müller Jan|single|P1|x")}},
        {"both in the club",
         "<player type=\"single\" id=\"P1\"><person lastname=\"Nowak\" firstname=\"Jan\" "
         "club-name=\"\xC5\x81\xC3\xB3"
         "d\xC5\xBA\"/></player>",
         {QStringLiteral("Nowak Jan|single|P1|x")}},
        {"pair of one person",
         "<player type=\"double\" id=\"P2\"><person lastname=\"Weber\" firstname=\"Kai\" "
         "club-name=\"KS\"/></player>",
         {QStringLiteral("Weber Kai|double|P2|"), QStringLiteral("|double|P2|")}},
        {"pair of two persons",
         "<player type=\"double\" id=\"P2\"><person lastname=\"Weber\" firstname=\"Kai\"/>"
         "<person lastname=\"Roth\" firstname=\"Ute\"/></player>",
         {QStringLiteral("Weber Kai|double|P2|"), QStringLiteral("Roth Ute|double|P2|")}},
        {"single of two persons",
         "<player type=\"single\" id=\"P1\"><person lastname=\"Weber\" firstname=\"Kai\"/>"
         "<person lastname=\"Roth\" firstname=\"Ute\"/></player>",
         {QStringLiteral("Weber Kai|single|P1|")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tournament name=\"T\" "
            "tournament-id=\"1\"><competition start-date=\"2026-01-01 09:00\" "
            "age-group=\"Herren\" type=\"Einzel\"><players>" +
            c.players + "</players></competition></tournament>";
        // Every pass imports into the same folder. The row list matches only because an import
        // replaces gnd_Player instead of adding to it, and the unchanged tournament name "T" keeps
        // the update from asking.
        importParticipantDownload(tmp.folder(), file(bytes), kUpdate);
        const store::Table g = table("gnd_Player");
        QStringList rows;
        for (int r = 0; r < g.recordCount(); ++r) {
            rows << QStringList{g.trimmed(r, "name"), g.trimmed(r, "type"), g.trimmed(r, "player"),
                                g.trimmed(r, "utf8")}
                        .join(u'|');
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(DownloadImport, MergesRatingsByInternalNumberAndClub) {
    // Bezirk and Verein are wider here than the defaults used without a rating table, so the width
    // checks at the end can tell the two sources apart.
    store::Layout l = {store::field("Nachname", store::FieldType::Character, 30),
                       store::field("InternalNr", store::FieldType::Character, 13),
                       store::field("Verein", store::FieldType::Character, 30),
                       store::field("TTR", store::FieldType::Character, 4),
                       store::field("Bezirk", store::FieldType::Character, 15)};
    store::Table ratings = store::Table::create(tmp.folder().tablePath("ttr_tabelle"), l);
    const auto add = [&](const char* nr, const char* club, const char* ttr, const char* district) {
        const int r = ratings.appendBlank();
        ratings.setText(r, "InternalNr", QString::fromUtf8(nr));
        ratings.setText(r, "Verein", QString::fromUtf8(club));
        ratings.setText(r, "TTR", QString::fromUtf8(ttr));
        ratings.setText(r, "Bezirk", QString::fromUtf8(district));
    };
    // The club is written with "_" because the match uses the decoded club name, in which the
    // letters that cannot be kept have already been replaced.
    add("NU1000002", "SV _ód_", "1600", "Nordbezirk");
    add("NU1000003", "TTC Anders", "1300", "Südbezirk");  // another club: no match
    // Two rows with the same number and club both match, so the person appears twice in
    // spieler_ttr, once per rating: five persons give six rows.
    add("NU1000004", "TSV Grünhain & Co", "1410", "Ostbezirk");
    add("NU1000004", "TSV Grünhain & Co", "1420", "Westbezirk");
    ratings.save();

    // The tests that check the result for this fixture without a rating table expect "   1"
    // instead, so the text does not simply count the persons read.
    EXPECT_EQ(importParticipantDownload(tmp.folder(), fixture("download_basic.xml"), kUpdate),
              QStringLiteral("   0"));
    const store::Table s = table("spieler_ttr");
    // The download's own rating wins and the matched one goes to ttr_2: Weber keeps 1400 beside
    // 1410 and 1420. O"Brien has none in the download, so he gets 1600 in both. The rows now run
    // from the highest ttr to the lowest, 1600 down to 1230, and no longer in reading order.
    struct Row {
        const char* name;
        const char* ttr;
        const char* district;
        const char* ttr2;
    } rows[] = {{"O\"Brien René", "1600", "Nordbezirk", "1600"},
                {"Müller Jörg", "1512", "", ""},
                {"Müller Jörg", "1512", "", ""},
                {"Weber Kai", "1400", "Ostbezirk", "1410"},
                {"Weber Kai", "1400", "Westbezirk", "1420"},
                {"Schmidt-Abendroth Ma", "1230", "", ""}};
    ASSERT_EQ(s.recordCount(), 6);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(s.trimmed(r, "name"), QString::fromUtf8(rows[r].name)) << r;
        EXPECT_EQ(s.trimmed(r, "ttr"), QString::fromUtf8(rows[r].ttr)) << r;
        EXPECT_EQ(s.trimmed(r, "bezirk"), QString::fromUtf8(rows[r].district)) << r;
        EXPECT_EQ(s.trimmed(r, "ttr_2"), QString::fromUtf8(rows[r].ttr2)) << r;
    }
    EXPECT_EQ(s.layout()[s.fieldIndex("bezirk_2")].width, 15);
    EXPECT_EQ(s.layout()[s.fieldIndex("verein_2")].width, 30);
}

// Neither a person without a number nor a rating row without one is anybody's identity: the
// person is taken once, without a rating, however many number-less rows his club has.
TEST_F(DownloadImport, APersonWithoutNumberTakesNoRatingOfAStranger) {
    store::Layout l = {store::field("InternalNr", store::FieldType::Character, 13),
                       store::field("Verein", store::FieldType::Character, 30),
                       store::field("TTR", store::FieldType::Character, 4),
                       store::field("Bezirk", store::FieldType::Character, 15)};
    store::Table ratings = store::Table::create(tmp.folder().tablePath("ttr_tabelle"), l);
    // Both rating rows have the person's club, so only the missing number can keep them from
    // matching. A lone "-" has to count as missing just like an empty field.
    for (const char* nr : {"", "-"}) {
        const int r = ratings.appendBlank();
        ratings.setText(r, "InternalNr", QString::fromLatin1(nr));
        ratings.setText(r, "Verein", QStringLiteral("TSV Nord"));
        ratings.setText(r, "TTR", QStringLiteral("1500"));
        ratings.setText(r, "Bezirk", QStringLiteral("Bez1"));
    }
    ratings.save();
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tournament name=\"Nordpokal\" start-date=\"2026-10-03\" tournament-id=\"T1\">\n"
        "  <competition start-date=\"2026-10-03 09:00\" age-group=\"Herren\" type=\"Einzel\">\n"
        "    <players>\n"
        "      <player type=\"single\" id=\"PLAYER1\">\n"
        "        <person licence-nr=\"\" lastname=\"Ohne\" firstname=\"Nummer\" "
        "club-name=\"TSV Nord\" club-nr=\"1\" sex=\"1\" ttr=\"\" internal-nr=\"\" "
        "birthyear=\"1990\"/>\n"
        "      </player>\n"
        "    </players>\n"
        "  </competition>\n"
        "</tournament>\n";
    importParticipantDownload(tmp.folder(), file(xml), kUpdate);
    const store::Table s = table("spieler_ttr");
    // One row means that the person was neither doubled by the two rating rows nor dropped for
    // want of a match.
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.trimmed(0, "ttr_2"), QString());
    EXPECT_EQ(s.trimmed(0, "bezirk"), QString());
}

TEST_F(DownloadImport, AsksAboutTheTournamentName) {
    // The two modes ask in opposite cases: a new tournament asks when the stored name is the same
    // or blank, an update asks when it is another. "Bezirksrangliste Mühlbach" counts as the same
    // although the file's name goes on with "Herbst", so the comparison does not ask for equal
    // length.
    struct Case {
        const char* what;
        bool stored;
        const char* storedName;
        const QString& mode;
        const char* title;  // of the question, or none
    } cases[] = {
        {"new, no earlier download", false, "", kNew, nullptr},
        {"update, no earlier download", false, "", kUpdate, nullptr},
        {"new, same tournament", true, "Bezirksrangliste Mühlbach", kNew, "ACHTUNG: ACHTUNG:"},
        {"update, same tournament", true, "Bezirksrangliste Mühlbach", kUpdate, nullptr},
        {"new, blank stored name", true, "", kNew, "ACHTUNG: ACHTUNG:"},
        {"update, other tournament", true, "Kreisrangliste", kUpdate,
         "ACHTUNG vermutlich falsche Turnier-Daten !"},
        {"new, other tournament", true, "Kreisrangliste", kNew, nullptr},
    };
    const QString path = fixture("download_basic.xml");
    for (const Case& c : cases) {
        for (Answer answer : {Answer::No, Answer::Yes}) {
            // Both tables go before each pass. The Yes pass of an earlier case leaves them behind,
            // and they would spoil both the stored name and the check that a No creates nothing.
            tmp.folder().removeTable("Tournament");
            tmp.folder().removeTable("gnd_Player");
            if (c.stored) storeTournamentName(QString::fromUtf8(c.storedName));
            const QByteArray before = tableBytes("Tournament");
            msgs->clear();
            // The answer must be scripted before the import, because the question is put and
            // answered inside that call.
            msgs->script(answer);
            const QString result = importParticipantDownload(tmp.folder(), path, c.mode);
            // A question is always the first message and has Yes and No buttons. The buttons must
            // be looked at because a new import that asks nothing still reports its participants.
            const bool asked =
                msgs->count() > 0 && msgs->recorded()[0].buttons == platform::Buttons::YesNo;
            ASSERT_EQ(asked, c.title != nullptr) << c.what;
            if (!asked) {
                EXPECT_NE(result, QStringLiteral("Abbruch")) << c.what;
                // Without a question the answer plays no part, so a second pass would only repeat
                // the first.
                break;
            }
            EXPECT_EQ(msgs->recorded()[0].title, QString::fromUtf8(c.title)) << c.what;
            EXPECT_EQ(msgs->recorded()[0].defaultButton, Answer::Yes) << c.what;
            EXPECT_EQ(msgs->recorded()[0].icon, platform::Icon::Stop) << c.what;
            if (answer == Answer::No) {
                EXPECT_EQ(result, QStringLiteral("Abbruch")) << c.what;
                EXPECT_EQ(tableBytes("Tournament"), before) << c.what;
                EXPECT_FALSE(tmp.folder().tableExists("gnd_Player")) << c.what;
            } else {
                EXPECT_EQ(result, QStringLiteral("   1")) << c.what;
            }
        }
    }
    // The loop checks titles only; here the full wording is compared, with the name from the file
    // first and the stored one second.
    storeTournamentName(QStringLiteral("Kreisrangliste"));
    msgs->clear();
    importParticipantDownload(tmp.folder(), path, kUpdate);
    EXPECT_EQ(msgs->recorded()[0].text,
              QStringLiteral("DIES SIND DATEN VON: \n\n       Bezirksrangliste Mühlbach "
                             "\"Herbst\"\n\nVORHANDENRS TURNIER :\n\n       Kreisrangliste\n\n"
                             "TROTZDEM WEITERMACHEN ?"));
}

TEST_F(DownloadImport, RefusedFilesChangeNoTable) {
    // A good import first fills all three tables, so the byte comparisons below have real content
    // to protect. It also stores the same tournament name, which would make a further import as
    // new ask; that only the refusal appears shows that the file is judged before the names are
    // compared.
    importParticipantDownload(tmp.folder(), fixture("download_basic.xml"), kNew);
    const QByteArray tournament = tableBytes("Tournament");
    const QByteArray gnd = tableBytes("gnd_Player");
    const QByteArray spieler = tableBytes("spieler_ttr");
    const QByteArray good = readFile(fixture("download_basic.xml"));
    QByteArray latin1 = good;
    // Only the declaration changes and the bytes remain UTF-8, so the refusal rests on the
    // encoding the file claims.
    latin1.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    const QString wrongTitle =
        QStringLiteral("ACHTUNG:  Benötigt wird ein DownLoad-File von Click-tt");
    // text demands the exact message. Cases whose message goes on with a line number or a path
    // give start instead and leave text empty.
    struct Case {
        const char* what;
        QString path;
        QString text;  // empty: only the start is checked
        QString start;
    } cases[] = {
        {"no competitions",
         fixture("download_without_competitions.xml"),
         QStringLiteral("Falsches XML-File:  Keine Teilnehmer aus click-tt vorhanden !"),
         {}},
        {"upload",
         fixture("download_upload.xml"),
         QStringLiteral("Falsches XML-File: Dies ist ein UPLOAD-File (Ergebniss für click-tt)"),
         {}},
        {"truncated",
         file(good.left(good.size() - 40), "cut.xml"),
         {},
         QStringLiteral("Falsches XML-File:  Die Datei ist unvollständig (Zeile ")},
        {"Latin-1",
         file(latin1, "latin1.xml"),
         QStringLiteral("Falsches XML-File:  Die Datei ist nicht in UTF-8 geschrieben (sondern in "
                        "ISO-8859-1) !\n\nEs wurde nichts übernommen."),
         {}},
        {"missing file", tmp.file("fehlt.xml"), {}, QStringLiteral("Die Datei „")},
    };
    for (const Case& c : cases) {
        msgs->clear();
        EXPECT_EQ(importParticipantDownload(tmp.folder(), c.path, kNew), QStringLiteral("Abbruch"))
            << c.what;
        ASSERT_EQ(msgs->count(), 1) << c.what;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(msgs->last().text, c.text) << c.what;
        }
        // Runs for every case: a default QString is a prefix of any text, so cases without a start
        // pass here and rely on the exact comparison above.
        EXPECT_TRUE(msgs->last().text.startsWith(c.start)) << c.what;
        EXPECT_EQ(msgs->last().title, wrongTitle) << c.what;
        EXPECT_EQ(msgs->last().buttons, platform::Buttons::Ok) << c.what;
        EXPECT_EQ(tableBytes("Tournament"), tournament) << c.what;
        EXPECT_EQ(tableBytes("gnd_Player"), gnd) << c.what;
        EXPECT_EQ(tableBytes("spieler_ttr"), spieler) << c.what;
    }
}

// A damaged memo file of Tournament stops the import with the store's message naming it; no
// table is written and the memo file is not grown.
TEST_F(DownloadImport, ADamagedTournamentMemoFileStopsTheImport) {
    // The memo file begins with the number of its next free block, four bytes with the highest
    // first, which is why the damage is written big-endian at offset 0. The second value,
    // 1,048,576, looks like a normal number but points far beyond the end of such a small file.
    // The third case leaves 300 bytes, less than the 512 of the head.
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"next free block 0xFFFFFFFF",
         [](QByteArray& f) { qToBigEndian<quint32>(0xFFFFFFFFu, f.data()); }},
        {"next free block 0x00100000",
         [](QByteArray& f) { qToBigEndian<quint32>(0x00100000u, f.data()); }},
        {"cut inside its head", [](QByteArray& f) { f.truncate(300); }},
    };
    for (const Case& c : cases) {
        // Tournament and its memo file are made anew for each case, so the damage does not add up.
        // The stored name equals the one in the file, which would normally bring a question in
        // this mode; the damage has to stop the import before that.
        storeTournamentName(QStringLiteral("Bezirksrangliste Mühlbach \"Herbst\""));
        const QString fpt = tmp.file("Tournament.fpt");
        QByteArray memo = readFile(fpt);
        c.damage(memo);
        writeFile(fpt, memo);
        const QByteArray tournament = tableBytes("Tournament");
        msgs->clear();
        EXPECT_EQ(importParticipantDownload(tmp.folder(), fixture("download_basic.xml"), kNew),
                  QStringLiteral("Abbruch"))
            << c.what;
        ASSERT_EQ(msgs->count(), 1) << c.what;
        EXPECT_TRUE(msgs->last().text.startsWith(u"Die Tabelle „Tournament.fpt“ ist beschädigt"))
            << c.what << ": " << msgs->last().text.toStdString();
        // Both files are compared: the table could stay the same while a memo value was already
        // added to the .fpt file.
        EXPECT_EQ(readFile(fpt), memo) << c.what;
        EXPECT_EQ(tableBytes("Tournament"), tournament) << c.what;
        EXPECT_TRUE(tableBytes("gnd_Player").isEmpty()) << c.what;
    }
}

TEST_F(DownloadImport, WarnsAboutCompetitionsLeftOut) {
    importParticipantDownload(tmp.folder(), file(manyCompetitions(80)), kUpdate);
    // The limit is 71 competitions, so 80 - 71 = 9 are left out and the message names all three
    // numbers. With one player per competition the person table also ends at 71 rows.
    EXPECT_EQ(table("Tournament").recordCount(), 71);
    EXPECT_EQ(table("gnd_Player").recordCount(), 71);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              QStringLiteral("Die Datei enthält 80 Konkurrenzen; eingelesen wurden nur die ersten "
                             "71.\n\nDie übrigen 9 Konkurrenzen fehlen !"));
}

// Values longer than their field are cut at its width, but only between whole characters of
// the download's text: never inside a reference such as "&amp;" or a letter of several bytes,
// which the results upload would write back as a file that does not parse.
TEST_F(DownloadImport, LongValuesAreCutBetweenWholeCharacters) {
    // The numbers sit on both sides of each limit. For lastname, 35 + 5 bytes of "&amp;" make 40
    // and are kept whole, while 36 + 5 = 41 loses the entire reference and not just its last byte.
    // For club_name, 44 + 6 bytes of "&#252;" make 50 and fit, 45 + 6 = 51 do not. The three bytes
    // after 39 and the two after 24 go the same way: a letter is kept whole or dropped.
    const struct {
        const char* field;
        const char* attribute;
        QByteArray value;
        QByteArray stored;
    } cases[] = {
        {"lastname", "lastname", QByteArray(37, 'X') + "&amp;Yz", QByteArray(37, 'X')},
        {"lastname", "lastname", QByteArray(36, 'X') + "&amp;Yz", QByteArray(36, 'X')},
        {"lastname", "lastname", QByteArray(35, 'X') + "&amp;Yz", QByteArray(35, 'X') + "&amp;"},
        {"lastname", "lastname", QByteArray(39, 'X') + "\xE2\x82\xAC", QByteArray(39, 'X')},
        {"club_name", "club-name", QByteArray(46, 'Z') + "&quot;x", QByteArray(46, 'Z')},
        {"club_name", "club-name", QByteArray(45, 'Z') + "&#252;x", QByteArray(45, 'Z')},
        {"club_name", "club-name", QByteArray(44, 'Z') + "&#252;x", QByteArray(44, 'Z') + "&#252;"},
        {"firstname", "firstname", QByteArray(24, 'F') + "\xC3\xBC", QByteArray(24, 'F')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.constData());
        const QByteArray bytes =
            "<tournament name=\"T\" tournament-id=\"1\"><competition start-date=\"2026-01-01\" "
            "age-group=\"Herren\" type=\"Einzel\"><players><player type=\"single\" id=\"P1\">"
            "<person " +
            QByteArray(c.attribute) + "=\"" + c.value +
            "\" internal-nr=\"N1\"/></player></players></competition></tournament>";
        importParticipantDownload(tmp.folder(), file(bytes), kUpdate);
        // The raw value has to be cut alike in both tables, since spieler_ttr carries its own copy
        // of these fields.
        for (const char* name : {"gnd_Player", "spieler_ttr"})
            EXPECT_EQ(rawTrimmed(table(name), 0, c.field), c.stored) << name;
    }
}

TEST_F(DownloadImport, LongStartTagIsSplitAndTooLongOneTold) {
    // The attribute alone has 570 bytes, 9 before the value, 560 in it and the closing quote, so
    // the tag surely exceeds the 508 bytes that can be stored.
    const QByteArray filler = " remark=\"" + QByteArray(560, 'r') + "\"";
    const QString path = file(manyCompetitions(2, filler));
    importParticipantDownload(tmp.folder(), path, kUpdate);
    const QByteArray bytes = readFile(path);
    const qsizetype at = bytes.indexOf("<competition ");
    const QByteArray tag = bytes.mid(at, bytes.indexOf('>', at) - at + 1);
    // Guards the test itself: with a shorter tag the checks below would say nothing about the
    // limit.
    ASSERT_GT(tag.size(), 508);
    const store::Table t = table("Tournament");
    ASSERT_EQ(t.recordCount(), 2);
    // The tag is spread over two fields of 254 bytes each, together the 508 of the message;
    // whatever follows is not stored. Both competitions have the same tag, so the tag found first
    // also serves to check the second row.
    EXPECT_EQ(t.raw(0, "competitio"), tag.left(254));
    EXPECT_EQ(t.raw(1, "competit_1"), tag.mid(254, 254));
    const QString tooLarge = QStringLiteral(
        "Competition-Daten von Click-tt zu groß (max = 508 Byte)\n"
        "Unnötige Texte im Turnierantrag bitte weglassen ! (Herren)\n"
        "Danach neu aktualisieren !");
    // The message comes once per competition concerned, hence twice here, and both rows are still
    // written.
    EXPECT_EQ(msgs->texts(), QStringList({tooLarge, tooLarge}));
    EXPECT_EQ(msgs->last().title,
              QStringLiteral("ACHTUNG:  Turnier-Ergebnisse so nicht einspielbar !"));
}

TEST_F(DownloadImport, CompetitionWithoutStartDateIsToldAndStillRead) {
    QByteArray bytes = manyCompetitions(1);
    // The tag keeps its other attributes, so the missing date is the only thing the import can
    // object to.
    bytes.replace("start-date=\"2026-01-01\" ", "");
    importParticipantDownload(tmp.folder(), file(bytes), kUpdate);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("Import-Teilnehmer-Daten-File fehlerhaft !"));
    EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
    EXPECT_EQ(msgs->last().icon, platform::Icon::Stop);
    EXPECT_EQ(table("gnd_Player").recordCount(), 1);
}

TEST_F(DownloadImport, CancelledChoiceChangesNothing) {
    // Takes the place of the file dialog as long as it is in scope. The empty path it returns
    // stands for a cancelled choice, and the checks inside it see what the operator would have
    // been offered.
    federation::ScopedFileChooser chooser([](const federation::FileChoice& choice) {
        EXPECT_EQ(choice.title,
                  QStringLiteral("ÜBERNAHME der Teilnehmer-DownLoad-Datei aus CLICK-TT"));
        EXPECT_EQ(choice.label, QStringLiteral("Teiln. \"Click-TT\":"));
        EXPECT_EQ(choice.filter, QStringLiteral("*.xml"));
        return QString();
    });
    EXPECT_EQ(federation::xml_Einlesen2(tmp.folder(), kNew), QStringLiteral("Abbruch"));
    EXPECT_FALSE(tmp.folder().tableExists("Tournament"));
    // A cancel is the operator's own decision, so unlike a refused file it brings no message.
    EXPECT_EQ(msgs->count(), 0);
}

// The check reads and judges the file without a word to the operator and without writing: the
// refusal or the question comes back to the command that shows it.
TEST_F(DownloadImport, TheCheckHandsBackItsRefusalOrQuestionAndWritesNothing) {
    const QString path = fixture("download_basic.xml");
    storeTournamentName(QStringLiteral("Kreisrangliste"));
    const QByteArray before = tableBytes("Tournament");

    const federation::DownloadCheck other =
        federation::checkParticipantDownload(tmp.folder(), path, kUpdate);
    // A check gives a refusal or a question, each optional. Here the file is fine and only the
    // stored name differs, so the refusal stays empty and the question is set.
    EXPECT_FALSE(other.refusal);
    ASSERT_TRUE(other.question);
    EXPECT_EQ(other.question->title, QStringLiteral("ACHTUNG vermutlich falsche Turnier-Daten !"));
    EXPECT_EQ(other.question->buttons, platform::Buttons::YesNo);
    EXPECT_EQ(other.question->defaultButton, Answer::Yes);
    EXPECT_TRUE(other.update);

    // The second check does not disturb the first: "other" is still used for the write below.
    const federation::DownloadCheck unreadable =
        federation::checkParticipantDownload(tmp.folder(), tmp.file("fehlt.xml"), kNew);
    ASSERT_TRUE(unreadable.refusal);
    EXPECT_EQ(
        unreadable.refusal->text,
        QStringLiteral("Die Datei „%1“ kann nicht gelesen werden !").arg(tmp.file("fehlt.xml")));
    EXPECT_EQ(unreadable.refusal->title,
              QStringLiteral("ACHTUNG:  Benötigt wird ein DownLoad-File von Click-tt"));

    EXPECT_EQ(msgs->count(), 0);
    EXPECT_EQ(tableBytes("Tournament"), before);
    EXPECT_FALSE(tmp.folder().tableExists("gnd_Player"));

    // Answered Yes: the write hands back the count and its messages, in order.
    const federation::DownloadWrite written =
        federation::writeParticipantDownload(tmp.folder(), other);
    EXPECT_EQ(written.result, QStringLiteral("   1"));
    EXPECT_EQ(msgs->count(), 0);
    EXPECT_TRUE(tmp.folder().tableExists("gnd_Player"));
}

// What another screen writes into Tournament while the question is open counts: the write after
// a Yes reads Tournament again and writes what a check made after the change would have led to.
TEST_F(DownloadImport, AfterTheQuestionTheWriteReadsTournamentAgain) {
    const QString path = fixture("download_basic.xml");
    storeTournamentName(QStringLiteral("Kreisrangliste"));
    const federation::DownloadCheck asked =
        federation::checkParticipantDownload(tmp.folder(), path, kUpdate);
    ASSERT_TRUE(asked.question);
    // Meanwhile: a new memo value makes the memo file grow.
    {
        store::Table t = table("Tournament");
        t.setBlob(0, "file_kopf", QByteArray(700, 'k'));
        t.save();
    }
    const QString memo = tmp.file("Tournament.fpt");
    const QByteArray changedTable = tableBytes("Tournament"), changedMemo = readFile(memo);

    // Without a third argument the write reads Tournament again, which is what the comparison with
    // the second run has to prove.
    federation::writeParticipantDownload(tmp.folder(), asked);
    const QByteArray table1 = tableBytes("Tournament"), memo1 = readFile(memo);

    // Table and memo file must be put back together, because the table's rows refer to places in
    // the memo file. Both runs then start from the same changed state.
    writeFile(tmp.folder().tablePath("Tournament"), changedTable);
    writeFile(memo, changedMemo);
    const federation::DownloadCheck fresh =
        federation::checkParticipantDownload(tmp.folder(), path, kUpdate);
    // AsChecked fits here because nothing touches Tournament between this check and its write, so
    // this run gives the result the first one is measured against.
    federation::writeParticipantDownload(tmp.folder(), fresh,
                                         federation::TournamentReading::AsChecked);
    EXPECT_EQ(tableBytes("Tournament"), table1);
    EXPECT_EQ(readFile(memo), memo1);
    // Shows that the import really added memo data; two equal files would prove little if neither
    // run had written to the memo file.
    EXPECT_GT(memo1.size(), changedMemo.size());
}
