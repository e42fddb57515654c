/*
 * Checks the upload of tournament results from the single match element up to the finished XML.
 * The plain tests hand UploadRow values to matchElement, groupText, assembleUpload and the
 * escaping functions and compare bytes. The UploadRun tests go through the disk: a participant
 * download is imported into a temporary folder, group tables are saved there, writeGroupUpload
 * reads them and writes the file, and the result is read back as bytes, by Qt or by Python. A run
 * also leaves the comparison table and Players behind, which the uploadList tests then read, so a
 * list makes sense only after a run.
 */
#include "upload/upload_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <iostream>
#include <optional>

#include "federation/download_import_command.h"
#include "groupstage/upload_lists.h"
#include "platform/recording_messages.h"
#include "read_upload.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/immutable_file.h"
#include "support/temp_folder.h"
#include "upload/upload_xml.h"

namespace {

using upload::UploadRow;

// A game from A's points and B's points per game, as the result entry stores it.
UploadRow game(const char* group, int nr, const QString& a, const QString& b,
               std::initializer_list<std::pair<int, int>> games) {
    // Everything but the names follows from the points. {11,7} {9,11} {11,5} {12,10} gives satzA
    // 3, satzB 1, saetze 31, punktA 1 and punktB 0. An empty list gives saetze 0 but still punktB
    // 1 and ok 3, because punktB is just the complement of punktA. Tests that need another state
    // overwrite the fields afterwards.
    UploadRow r;
    r.gruppe = QString::fromUtf8(group);
    r.spiel = nr;
    r.runde = 1;
    r.playerA = a;
    r.playerB = b;
    int k = 0;
    for (auto [pa, pb] : games) {
        // Each game takes four characters, two per side and right-aligned, so 11:7 is stored as
        // "11 7" and 3:11 as " 311". Reading it back depends on these fixed columns, since there
        // is no separator.
        r.satz[k++] = QString::number(pa).rightJustified(2) + QString::number(pb).rightJustified(2);
        (pa > pb ? r.satzA : r.satzB) += 1;
    }
    r.punktA = r.satzA > r.satzB ? 1 : 0;
    r.punktB = 1 - r.punktA;
    r.saetze = r.satzA * 10 + r.satzB;
    r.ok = 3;
    r.type0 = QStringLiteral("Einzel");
    return r;
}

TEST(UploadMatch, GroupGameIsWrittenByteForByte) {
    const UploadRow r = game("MÄ1", 5, QStringLiteral("PLAYER7"), QStringLiteral("PLAYER12"),
                             {{11, 7}, {9, 11}, {11, 5}, {12, 10}});
    // The attribute order is part of the expectation, because the comparison is on bytes and not
    // on parsed XML. The sums come from the points: 11+9+11+12 = 43 for A and 7+11+5+10 = 33 for
    // B. The literal is broken before the "1" of the group because a hex escape takes in every hex
    // digit that follows, so \x84 and 1 would run together.
    const QByteArray expected =
        "<match games-b=\"33\" matches-b=\"0\" sets-b=\"1\" games-a=\"43\" matches-a=\"1\" "
        "sets-a=\"3\" set-b-7=\"0\" set-b-6=\"0\" set-b-5=\"0\" set-b-4=\"10\" set-b-3=\"5\" "
        "set-b-2=\"11\" set-b-1=\"7\" set-a-7=\"0\" set-a-6=\"0\" set-a-5=\"0\" set-a-4=\"12\" "
        "set-a-3=\"11\" set-a-2=\"9\" set-a-1=\"11\" player-b=\"PLAYER12\" player-a=\"PLAYER7\" "
        "scheduled=\"\" group=\"-Gruppe:  M\xC3\x84"
        "1\" nr=\"5\"/>";
    EXPECT_EQ(upload::matchElement(r), expected);
}

TEST(UploadMatch, GroupTextsOfGroupGamesAndKnockOutRows) {
    // A group game gets the prefix "-Gruppe:  " with two blanks, and the blank inside "Ö 1"
    // disappears. A knock-out row gets no prefix and loses just the blanks at its ends, so those
    // inside "H Pl. 3/4" stay.
    struct Case {
        const char* gruppe;
        bool knockOut;
        const char* text;
    } cases[] = {
        {"MÜ12", false,
         "-Gruppe:  M\xC3\x9C"
         "12"},
        {"Ö 1", false,
         "-Gruppe:  \xC3\x96"
         "1"},
        {"  H Pl. 3/4   ", true, "H Pl. 3/4"},
        {"D 8er 25-", true, "D 8er 25-"},
    };
    for (const Case& c : cases) {
        UploadRow r;
        r.gruppe = QString::fromUtf8(c.gruppe);
        r.knockOut = c.knockOut;
        EXPECT_EQ(upload::groupText(r), QByteArray(c.text)) << c.gruppe;
    }
}

TEST(UploadMatch, GamesNotPlayedAndGamesEightAndNineAreZero) {
    // Three games played leave the fourth to the seventh to be filled with 0, and these zeros add
    // nothing to the sums: 33 for A and 3+4+5 = 12 for B. The numbering of the attributes ends at
    // 7.
    UploadRow r =
        game("A1", 3, QStringLiteral("P1"), QStringLiteral("P2"), {{11, 3}, {11, 4}, {11, 5}});
    const QByteArray m = upload::matchElement(r);
    for (const char* zero : {" set-a-4=\"0\"", " set-b-7=\"0\"", " set-a-7=\"0\""})
        EXPECT_TRUE(m.contains(zero)) << zero;
    EXPECT_TRUE(m.contains(" games-a=\"33\" ")) << m.constData();
    EXPECT_TRUE(m.contains(" games-b=\"12\" ")) << m.constData();
    EXPECT_FALSE(m.contains("set-a-8"));
}

// Gives each test its own folder with a download already imported, so Tournament and spieler_ttr
// exist before a test adds its group tables. A test changes the starting position by editing these
// tables on disk, since writeGroupUpload is handed the folder and no table objects.
class UploadRun : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::writeAgeClassTable(tmp.folder());
        download = tmp.addFixture(QStringLiteral("federation/download_basic.xml"));
        federation::importParticipantDownload(tmp.folder(), download,
                                              QStringLiteral("Neues_Turnier"));
        // Drops whatever was recorded during the import, so that a test starts with an empty
        // record.
        msgs->clear();
    }

    // A group's game table with the rows given; ids and internal numbers from the download.
    void groupTable(const char* code, const std::vector<UploadRow>& games) {
        // Creating the table anew replaces one of the same code, so a second call within a test
        // swaps the group's games instead of adding to them.
        store::Table t = store::Table::create(tmp.folder().tablePath(QString::fromUtf8(code)),
                                              tables::gameTable());
        for (const UploadRow& g : games) {
            const int row = t.appendBlank();
            // The group comes from code and not from the row's own gruppe, so the two have to
            // agree in the caller for the test to read as it runs.
            t.setText(row, "gruppe", QString::fromUtf8(code));
            t.setInteger(row, "runde", g.runde);
            t.setInteger(row, "spiel", g.spiel);
            t.setLogical(row, "sperr", g.sperr);
            t.setLogical(row, "vorrunde", g.vorrunde);
            t.setInteger(row, u"SÄTZE", g.saetze);
            t.setInteger(row, "satz_a", g.satzA);
            t.setInteger(row, "satz_b", g.satzB);
            t.setInteger(row, "punkt_a", g.punktA);
            t.setInteger(row, "punkt_b", g.punktB);
            for (int k = 0; k < 7; ++k)
                t.setText(row, QStringLiteral("satz_%1").arg(k + 1), g.satz[k]);
            t.setText(row, "player_a", g.playerA);
            t.setText(row, "player_b", g.playerB);
            // The internal number is looked up by player id. An id that internal() does not know
            // gets an empty number, and the test then has to put the right one into the table
            // itself.
            t.setText(row, "internr_a", internal(g.playerA));
            t.setText(row, "internr_b", internal(g.playerB));
            t.setText(row, "name_a", g.playerA);
            t.setText(row, "name_b", g.playerB);
            t.setText(row, "ak_group_a", ageGroup(g.playerA));
            // A row may override B's age group, which is needed for a B without an id. For A the
            // group is derived from the id in every case, so a value in ageGroupA has no effect
            // here.
            t.setText(row, "ak_group_b", g.ageGroupB.isEmpty() ? ageGroup(g.playerB) : g.ageGroupB);
            t.setInteger(row, "ok", g.ok);
        }
        // Without saving, the rows would stay in memory and the upload, which opens the table by
        // its path, would not see them.
        t.save();
    }
    static QString internal(const QString& id) {
        // An id that is not listed yields an empty string, the default of QHash::value, and no
        // error.
        static const QHash<QString, QString> n = {
            {QStringLiteral("PLAYER101"), QStringLiteral("NU1000001")},
            {QStringLiteral("PLAYER102"), QStringLiteral("NU1000002")},
            {QStringLiteral("PLAYER201"), QStringLiteral("NU1000003")}};
        return n.value(id);
    }
    static QString ageGroup(const QString& id) {
        // PLAYER201 is the one id in another age class, so pairing it with one of the others makes
        // a game of mixed ages. An empty or unknown id counts as "Herren B".
        return id == u"PLAYER201" ? QStringLiteral("Jungen 18 A") : QStringLiteral("Herren B");
    }
    QByteArray write(const QStringList& groups) {
        // The path is the same on every call within a test, so a later run replaces the earlier
        // file, and tests that ignore the return value can find the file under this name.
        const QString path = tmp.file(QStringLiteral("Turnier_Ergebnisse.xml"));
        const platform::Outcome o = upload::writeGroupUpload(tmp.folder(), groups, path);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot stand
        // in a function that returns the bytes. The steps below therefore have to cope with a
        // failed run: back() is asked for only if there is a message, and a file that does not
        // exist gives empty bytes.
        EXPECT_TRUE(o.done);
        EXPECT_FALSE(o.messages.empty());
        if (!o.messages.empty()) {
            // The message of success has to be the last one, since warnings about players or
            // characters may stand before it.
            EXPECT_TRUE(o.messages.back().text.startsWith(u"E R L E D I G T  !!\n\n"));
            EXPECT_TRUE(o.messages.back().text.endsWith(QDir::toNativeSeparators(path)));
        }
        return QFile::exists(path) ? readFile(path) : QByteArray();
    }

    // Declared before msgs and therefore destroyed after it, so the folder is there for as long as
    // the other members live.
    TempFolder tmp;
    // Path of the copy of the download inside tmp. A test may change this copy and import it
    // again.
    QString download;
    platform::ScopedMessages msgs;
};

// Both ids belong to "Herren B" and have a known internal number, so a game between them reaches
// the file unless the row itself gives a reason to leave it out.
const QString p101 = QStringLiteral("PLAYER101");
const QString p102 = QStringLiteral("PLAYER102");

struct Parsed {
    QStringList matches;  // "group|nr" per match, in file order
    // One entry per competition element, also for those without players, so the index is the
    // competition's position in the file.
    QList<QStringList> playersPerCompetition;
    QString error;
};

// Walks the file once from start to end and collects ids and match keys, checking the sums on the
// way. A malformed file does not throw: atEnd() turns true at the error, the loop stops and error
// tells why, so callers have to look at error before they rely on the lists.
Parsed parse(const QByteArray& bytes) {
    Parsed p;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        // The list is opened at the competition's start tag, before its players are reached. A
        // player outside any competition would find no list for last() to return.
        if (xml.name() == u"competition") p.playersPerCompetition.append(QStringList());
        if (xml.name() == u"player")
            p.playersPerCompetition.last() << a.value(QStringLiteral("id")).toString();
        if (xml.name() != u"match") continue;
        p.matches << a.value(QStringLiteral("group")).toString() + u'|' +
                         a.value(QStringLiteral("nr")).toString();
        // Invariants a validator checks: the sums of the games.
        for (const char side : {'a', 'b'}) {
            // An attribute that is absent or not a number counts as 0 in toInt(), so the sum alone
            // would not notice a set attribute left out. The check on the number of attributes
            // below does.
            int sum = 0;
            for (int k = 1; k <= 7; ++k)
                sum += a.value(QStringLiteral("set-%1-%2").arg(side).arg(k)).toInt();
            EXPECT_EQ(a.value(QStringLiteral("games-%1").arg(side)).toInt(), sum);
        }
        // Seven games for two sides make 14, three totals for each side make 6, and nr, group,
        // scheduled and the two players make 5: 25 together.
        EXPECT_EQ(a.size(), 25);
    }
    if (xml.hasError()) p.error = xml.errorString();
    return p;
}

TEST_F(UploadRun, PlayedGamesOfTwoGroupsGoIntoTheFileOnce) {
    // Without points this row still has ok 3 and punktB 1, so neither of the two may be enough to
    // take a game for played.
    UploadRow unplayed = game("A1", 2, p101, p102, {});
    UploadRow carried = game("A1", 3, p101, p102, {{11, 1}, {11, 2}, {11, 3}});
    carried.vorrunde = true;
    UploadRow mixedAges =
        game("A1", 4, p101, QStringLiteral("PLAYER201"), {{11, 1}, {11, 2}, {11, 3}});
    mixedAges.ok = 0;
    // Number 6 also stays out of the comparison table checked further down, while the other games
    // left out are kept there with the mark 0.
    UploadRow locked = game("A1", 6, p101, p102, {{11, 1}, {11, 2}, {11, 3}});
    locked.sperr = true;
    groupTable("A1", {game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}}), unplayed,
                      carried, mixedAges, locked});
    groupTable("BÄ", {game("BÄ", 1, p102, p101, {{3, 11}, {11, 8}, {11, 9}, {11, 13}, {11, 4}})});
    // The groups are handed over in reverse order, and A1 with trailing blanks. The file has to
    // sort them with A1 first, while the comparison table keeps the order of the call.
    const QByteArray file = write({QStringLiteral("BÄ"), QStringLiteral("A1  ")});

    const QByteArray source = readFile(download);
    // Everything before the first competition has to come back from the download unchanged, so the
    // expected bytes are cut from the download itself.
    const QByteArray header = source.left(source.indexOf("<competition "));
    EXPECT_TRUE(file.startsWith(header));
    EXPECT_TRUE(file.endsWith("</matches></competition></tournament>"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder does its work when the result is turned into a QString, so hasError() says
    // something about the file only after this line.
    const QString decoded = utf8.decode(file);
    EXPECT_FALSE(decoded.isEmpty());
    EXPECT_FALSE(utf8.hasError());

    const Parsed p = parse(file);
    EXPECT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    // Group games first by group code, the carried-over, locked, unplayed and mixed ones out.
    EXPECT_EQ(p.matches,
              QStringList({QStringLiteral("-Gruppe:  A1|1"), QStringLiteral("-Gruppe:  BÄ|1")}));
    // Every competition of Tournament, with each player once; the others empty.
    ASSERT_EQ(p.playersPerCompetition.size(), 3);
    // Both players appear in the game of A1 and again in that of BÄ, with sides swapped, and still
    // get one player element each. PLAYER201 is absent because its one game was left out.
    EXPECT_EQ(p.playersPerCompetition[0], QStringList({p101, p102}));
    EXPECT_TRUE(p.playersPerCompetition[1].isEmpty());
    EXPECT_TRUE(p.playersPerCompetition[2].isEmpty());
    EXPECT_TRUE(file.contains("</players><matches></matches></competition>"));
    // The person values as downloaded: entities unchanged, ttr always 0.
    EXPECT_TRUE(file.contains(
        "<player type=\"single\" id=\"PLAYER101\" ><person licence-nr=\"NU100101\" "
        "lastname=\"M\xC3\xBCller\" ttr=\"0\" club-name=\"TSV Gr\xC3\xBCnhain &amp; Co\" "
        "firstname=\"J\xC3\xB6rg\" club-nr=\"1201\" internal-nr=\"NU1000001\" sex=\"1\" "
        "birthyear=\"1990\"/></player>"));

    // Marks for the page's lists: written and carried-over games 3, the others not.
    const store::Table akv = store::Table::load(tmp.folder().tablePath(upload::kComparisonTable));
    QStringList marks;
    for (int r = 0; r < akv.recordCount(); ++r)
        marks << akv.trimmed(r, "gruppe") + u'/' + QString::number(akv.intOr0(r, "spiel")) + u'=' +
                     QString::number(akv.intOr0(r, "Ak_Tour"));
    // Five rows for six games: the locked one was not copied at all. The carried-over game A1/3
    // has the mark 3 like a written one, although it has no match element in the file.
    EXPECT_EQ(marks, QStringList({QStringLiteral("BÄ/1=3"), QStringLiteral("A1/1=3"),
                                  QStringLiteral("A1/2=0"), QStringLiteral("A1/3=3"),
                                  QStringLiteral("A1/4=0")}));
    const store::Table players =
        store::Table::load(tmp.folder().tablePath(QStringLiteral("Players")));
    // One record for each player in the file, not for each appearance in a game.
    EXPECT_EQ(players.recordCount(), 2);
}

// A reader that shares no code with Qt guards against output that just QXmlStreamReader would
// accept. The script prints the number of competitions and the number of attributes of the first
// match, 3 and 25 for this download.
TEST_F(UploadRun, IndependentParserReadsTheFile) {
    groupTable("A1", {game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}})});
    write({QStringLiteral("A1")});
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral(
                  "import sys, xml.etree.ElementTree as E\n"
                  "t = E.parse(sys.argv[1]).getroot()\n"
                  "print(len(t.findall('competition')), len(t.iter('match').__next__().attrib))"),
              tmp.file(QStringLiteral("Turnier_Ergebnisse.xml"))});
    // Also false if the interpreter cannot be started, so the test ends here and does not go on to
    // compare an empty output. The limit is in milliseconds.
    ASSERT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    EXPECT_EQ(py.readAllStandardOutput().trimmed(), QByteArray("3 25"));
}

TEST_F(UploadRun, RefusalsLeaveNoFile) {
    const QString path = tmp.file(QStringLiteral("Turnier_Ergebnisse.xml"));
    // The cases build on one another, as nothing is restored between them: the second damages
    // Tournament, the third replaces it with an empty table, and the fourth deletes spieler_ttr
    // while Tournament is still empty. The fourth thus also expects the absent table to be
    // reported ahead of the empty one. A new case has to be placed with this in mind.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QStringList groups;
        const char* text;
    } cases[] = {
        {"no group chosen", [] {}, {}, "Keine Gruppen ausgewählt !"},
        {"a start tag cut by the import",
         [&] {
             // The tag fills the field's whole width and has no closing bracket, as after a cut.
             // It stands in the second row, while the game belongs to the first competition, so a
             // damaged tag stops the run even where no game would go.
             store::Table t =
                 store::Table::load(tmp.folder().tablePath(QStringLiteral("Tournament")));
             t.setRaw(1, "competitio",
                      QByteArray("<competition age-group=\"x").leftJustified(254, ' '));
             t.save();
         },
         {QStringLiteral("A1")},
         "Competition-Daten von Click-tt zu groß"},
        {"no Tournament rows",
         [&] {
             // Creating the table over the one from the import leaves it with its fields and no
             // rows.
             store::Table::create(tmp.folder().tablePath(QStringLiteral("Tournament")),
                                  tables::tournament());
         },
         {QStringLiteral("A1")},
         "Das RUV-Programm wurde überhaupt noch nicht"},
        {"no spieler_ttr",
         [&] { QFile::remove(tmp.folder().tablePath(QStringLiteral("spieler_ttr"))); },
         {QStringLiteral("A1")},
         "Datei: 'Spieler_ttr.dbf' fehlt."},
    };
    // A game that would be written is there in every case, so a refusal cannot come from an empty
    // group.
    groupTable("A1", {game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const platform::Outcome o = upload::writeGroupUpload(tmp.folder(), c.groups, path);
        EXPECT_FALSE(o.done);
        // Fatal, since front() on an empty list is undefined.
        ASSERT_FALSE(o.messages.empty());
        EXPECT_TRUE(o.messages.front().text.startsWith(QString::fromUtf8(c.text)))
            << o.messages.front().text.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

// The id alone does not identify a player: the internal number in the game table has to agree with
// the one from the download. A mismatch is a warning and not a refusal, so the file is still
// written and the message of success follows the error.
TEST_F(UploadRun, PlayerWithAnotherInternalNumberIsLeftOutAndReported) {
    UploadRow g = game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}});
    groupTable("A1", {g});
    store::Table t = store::Table::load(tmp.folder().tablePath(QStringLiteral("A1")));
    // Patched after saving because groupTable derives the number from the id. PLAYER102 keeps its
    // id and gets a number that its person row does not have.
    t.setText(0, "internr_b", QStringLiteral("NU9999999"));
    t.save();
    const QString path = tmp.file(QStringLiteral("up.xml"));
    const platform::Outcome o =
        upload::writeGroupUpload(tmp.folder(), {QStringLiteral("A1")}, path);
    ASSERT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 2u);
    EXPECT_TRUE(o.messages[0].text.startsWith(u"FEHLER 'PLAYER'-Zuordnung !\n"));
    const Parsed p = parse(readFile(path));
    EXPECT_EQ(p.playersPerCompetition[0], QStringList({p101}));
    EXPECT_EQ(p.matches.size(), 1);  // the match keeps its id
}

// Knock-out doubles rows against person rows of pairs, one without its second partner.
TEST(UploadPairs, PairWithoutSecondPartnerIsLeftOutWholeAndCounted) {
    TempFolder tmp;
    store::Table persons = store::Table::create(
        tmp.folder().tablePath(QStringLiteral("spieler_ttr")), tables::gndPlayer());
    // Adds one partner of a pair. The two partners are two rows with the same id, so a pair is
    // complete when its id occurs twice.
    auto person = [&](const char* id, const char* last, const char* nr) {
        const int r = persons.appendBlank();
        persons.setText(r, "player", QString::fromLatin1(id));
        persons.setText(r, "type", QStringLiteral("double"));
        persons.setText(r, "lastname", QString::fromLatin1(last));
        persons.setText(r, "internalnr", QString::fromLatin1(nr));
    };
    // PAIR1's rows are set apart by PAIR2's single one, so the index has to gather partners by id
    // and cannot count on them being neighbours.
    person("PAIR1", "Kern", "N1");
    person("PAIR2", "Lutz", "N3");
    person("PAIR1", "Brandt", "N2");
    store::Table tournament = store::Table::create(
        tmp.folder().tablePath(QStringLiteral("Tournament")), tables::tournament());
    const int t = tournament.appendBlank();
    // The start of the file is stored in the first Tournament row, and the assembled bytes begin
    // with it. A bare root tag is enough here for the result to parse.
    tournament.setBlob(t, "file_kopf", "<tournament>");
    tournament.setText(t, "age_group", QStringLiteral("Herren"));
    tournament.setText(t, "type", QStringLiteral("Doppel"));
    tournament.setRaw(t, "competitio",
                      QByteArray("<competition type=\"Doppel\">").leftJustified(254, ' '));
    UploadRow r = game("H 8er 1-24", 1, QStringLiteral("PAIR1"), QStringLiteral("PAIR2"),
                       {{11, 1}, {11, 2}, {11, 3}});
    r.knockOut = true;
    r.ageGroupA = r.ageGroupB = QStringLiteral("Herren");
    r.type0 = QStringLiteral("Doppel");
    // The vector is changed by the call: assembleUpload sets akTour in each row it writes, which
    // the last check reads.
    std::vector<UploadRow> rows = {r};
    const upload::PersonIndex index(persons, false);
    const upload::Assembly a =
        upload::assembleUpload(tournament, rows, index, upload::Writer::Combined);
    ASSERT_TRUE(a.done);
    EXPECT_EQ(a.incompletePairs, 1);
    EXPECT_TRUE(
        a.bytes.contains("<players><player type=\"double\" id=\"PAIR1\" ><person "
                         "licence-nr=\"\" lastname=\"Kern\""));
    EXPECT_TRUE(a.bytes.contains("lastname=\"Brandt\""));
    // The quote, blank and bracket occur together just at the end of a player's start tag.
    // Searching for the id alone would also hit the match element, which keeps PAIR2 as an
    // opponent.
    EXPECT_FALSE(a.bytes.contains("PAIR2\" >"));
    // Counts persons and not pairs: Kern and Brandt of PAIR1, with Lutz left out.
    EXPECT_EQ(a.persons.size(), 2u);
    EXPECT_TRUE(parse(a.bytes).error.isEmpty());
    // The match counts as written although one of its pairs is not among the players.
    EXPECT_EQ(rows[0].akTour, 3);
}

// The page's lists read what the last run left in Ak_Vergleich.
TEST_F(UploadRun, ListsExplainWhichGamesReachedTheFile) {
    using groupstage::UploadList;
    const store::WorkFolder work = tmp.folder();
    EXPECT_TRUE(groupstage::uploadList(work, UploadList::Taken).messages.empty())
        << "no file written yet: nothing";

    UploadRow carried = game("A1", 2, p101, p102, {{11, 1}, {11, 2}, {11, 3}});
    carried.vorrunde = true;
    UploadRow mixedAges =
        game("A1", 3, p101, QStringLiteral("PLAYER201"), {{11, 1}, {11, 2}, {11, 3}});
    mixedAges.ok = 0;
    UploadRow unplayed = game("A1", 4, p101, p102, {});
    groupTable("A1", {game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}}), carried,
                      mixedAges, unplayed});
    write({QStringLiteral("A1")});

    // The rows of a run are record numbers in the table that source points to, so a list is turned
    // into values through that table. Trimming the text on both sides lets a number compare
    // without its padding.
    auto games = [&](const groupstage::UploadListRun& run, const char* field) {
        QStringList out;
        for (int r : run.rows) out << run.source->trimmed(r, field).trimmed();
        return out;
    };
    const groupstage::UploadListRun taken = groupstage::uploadList(work, UploadList::Taken);
    ASSERT_EQ(taken.messages.size(), 1u);
    EXPECT_TRUE(taken.messages[0].text.startsWith(u"Übernommene Spiele aus Vorrunden"));
    // Game 2 was carried over and has the same mark as game 1, but it does not appear as a row.
    // The message above tells of such games instead.
    EXPECT_EQ(games(taken, "spiel"), QStringList({QStringLiteral("1")}));
    const groupstage::UploadListRun left = groupstage::uploadList(work, UploadList::LeftOut);
    EXPECT_TRUE(left.messages.empty());
    // By age classes first: B's "Herren B" before "Jungen 18 A".
    EXPECT_EQ(games(left, "spiel"), QStringList({QStringLiteral("4"), QStringLiteral("3")}));
    const groupstage::UploadListRun ages =
        groupstage::uploadList(work, UploadList::MixedAgeClasses);
    EXPECT_EQ(games(ages, "spiel"), QStringList({QStringLiteral("3")}));
    // Both players of the mixed game carry their data.
    const groupstage::UploadListRun players =
        groupstage::uploadList(work, UploadList::PlayersWithoutData);
    EXPECT_TRUE(players.rows.empty());
    ASSERT_EQ(players.messages.size(), 1u);
    EXPECT_EQ(players.messages[0].text, QStringLiteral("Keine Spieler ohne Click-tt_Daten."));

    // A player without an id in two games of a group is listed once.
    UploadRow noId = game("A1", 5, p101, QString(), {{11, 1}, {11, 2}, {11, 3}});
    noId.ok = 0;
    // Set so that both sides are of one age class and the game stands out by B's empty id alone.
    noId.ageGroupB = QStringLiteral("Herren B");
    UploadRow again = noId;
    again.spiel = 6;
    // Replaces the four games of A1, and the run that follows fills the comparison table again, so
    // the list below sees just games 5 and 6.
    groupTable("A1", {noId, again});
    write({QStringLiteral("A1")});
    const groupstage::UploadListRun missing =
        groupstage::uploadList(work, UploadList::PlayersWithoutData);
    EXPECT_TRUE(missing.messages.empty());
    // Both games have the same A and the same nameless B, which makes one row and not two.
    EXPECT_EQ(missing.rows.size(), 1u);

    // An empty comparison table is a different case from none at all: at the start of this test,
    // without the table, the list was silent, while here each list asks for the file to be written
    // again.
    store::Table::create(work.tablePath(upload::kComparisonTable), tables::gameTable());
    const struct {
        UploadList list;
        const char* text;
    } emptied[] = {{UploadList::Taken, "XML-Datei neu erstellen !"},
                   {UploadList::LeftOut, "XML-Datei neu erstellen !"},
                   {UploadList::PlayersWithoutData, "Bitte XML-Datei neu erstellen !"},
                   {UploadList::MixedAgeClasses, "Bitte XML-Datei neu erstellen !"}};
    for (const auto& e : emptied) {
        const groupstage::UploadListRun run = groupstage::uploadList(work, e.list);
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0].text, QString::fromUtf8(e.text));
        EXPECT_TRUE(run.rows.empty());
    }
}

// Rows go to the competition of their age group and type; only the rows written (and the
// carried-over games of a competition found) are marked, so list 1 shows what the file holds.
TEST(UploadCompetitions, RowsGoToTheirAgeGroupAndTypeAndOnlyWrittenOnesAreMarked) {
    TempFolder tmp;
    // Stays without rows on purpose of the checks below: matches are sorted into competitions by
    // the row's own age group and type, so they are written even if no person is found.
    store::Table persons = store::Table::create(
        tmp.folder().tablePath(QStringLiteral("spieler_ttr")), tables::gndPlayer());
    store::Table tournament = store::Table::create(
        tmp.folder().tablePath(QStringLiteral("Tournament")), tables::tournament());
    for (const char* type : {"Einzel", "Doppel"}) {
        const int t = tournament.appendBlank();
        // Just the first row carries the start of the file, the second adds its competition alone.
        if (t == 0) tournament.setBlob(t, "file_kopf", "<tournament>");
        tournament.setText(t, "age_group", QStringLiteral("Herren"));
        tournament.setText(t, "type", QString::fromLatin1(type));
        tournament.setRaw(t, "competitio",
                          ("<competition type=\"" + QByteArray(type) + "\">").leftJustified(254));
    }
    // A competition of -1 together with akTour 3 is the carried-over game: marked, yet without a
    // match element. The mixed game has -1 and 0, as Tournament has no row of that type.
    struct Case {
        const char* what;
        bool knockOut;
        const char* type;
        bool vorrunde;
        int competition;  // where it is written, -1 nowhere
        int akTour;
    } cases[] = {
        {"group game", false, "Einzel", false, 0, 3},
        {"knock-out singles", true, "Einzel", false, 0, 3},
        {"knock-out doubles", true, "Doppel", false, 1, 3},
        {"mixed without its competition", true, "Mixed", false, -1, 0},
        {"carried over", false, "Einzel", true, -1, 3},
    };
    std::vector<UploadRow> rows;
    for (const Case& c : cases) {
        // The number is the case's position plus one, which later ties a match element to its
        // case. The group is A1 in every row, also in the knock-out ones.
        UploadRow r = game("A1", static_cast<int>(rows.size()) + 1, QStringLiteral("P1"),
                           QStringLiteral("P2"), {{11, 1}, {11, 2}, {11, 3}});
        r.knockOut = c.knockOut;
        r.type0 = QString::fromLatin1(c.type);
        r.vorrunde = c.vorrunde;
        r.ageGroupA = r.ageGroupB = QStringLiteral("Herren");
        rows.push_back(r);
    }
    const upload::PersonIndex index(persons, false);
    const upload::Assembly a =
        upload::assembleUpload(tournament, rows, index, upload::Writer::Combined);
    ASSERT_TRUE(a.done);
    QList<QByteArray> competitions;
    // Cuts the bytes at each end tag. Going on at at + 1 keeps the search from finding the same
    // tag again, so the second piece starts with the rest of the first end tag, and the first
    // piece also holds the file's start. Neither matters to the searches below.
    for (qsizetype from = 0, at; (at = a.bytes.indexOf("</competition>", from)) >= 0; from = at + 1)
        competitions << a.bytes.mid(from, at - from);
    ASSERT_EQ(competitions.size(), 2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The closing "/> belongs to the pattern because nr is the last attribute of a match, and
        // it keeps number 1 from being found in 10 or later.
        const QByteArray nr = " nr=\"" + QByteArray::number(static_cast<int>(i) + 1) + "\"/>";
        // With competition -1 the right side is false for both pieces, so the match must be in
        // neither.
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(competitions[k].contains(nr), c.competition == k) << c.what << " in " << k;
        EXPECT_EQ(rows[i].akTour, c.akTour) << c.what;
    }
    // Within a competition the group games come before the knock-out matches.
    EXPECT_LT(competitions[0].indexOf("-Gruppe:  A1"), competitions[0].indexOf("group=\"A1\""));
}

// What the program writes itself is escaped; what the download brought goes back byte for byte
// as long as it is well-formed, and escaped where it is not.
TEST(UploadValues, EscapedAndStoredValues) {
    // Text from the program holds no markup yet, so every ampersand is escaped, also the one of
    // "&amp;". Tab and line breaks become character references because an XML reader turns raw
    // ones in an attribute into blanks. Other control characters have no form in XML and become
    // U+FFFD, one for each.
    const struct {
        const char16_t* text;
        QByteArray bytes;
    } escaped[] = {
        {u"-Gruppe:  MÄ1",
         "-Gruppe:  M\xC3\x84"
         "1"},
        {u"a&b<c>d\"e", "a&amp;b&lt;c&gt;d&quot;e"},
        {u"&amp;", "&amp;amp;"},
        {u"\t1\n2\r", "&#9;1&#10;2&#13;"},
        {u"1\x01\x1F", "1\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u" PL12 ~x\x7F", " PL12 ~x\x7F"},
        {u"", ""},
    };
    for (const auto& c : escaped)
        EXPECT_EQ(upload::escapedValue(QStringView(c.text)), c.bytes) << c.bytes.constData();

    // Stored bytes already are XML, so entities that a reader knows without a declaration stay as
    // they are, and so does a bare ">", which escapedValue would change. repaired is true just
    // where the bytes had to change, and this flag is what separates a faithful copy from one to
    // report.
    const struct {
        QByteArray raw;
        QByteArray bytes;
        bool repaired;
    } stored[] = {
        {"TSV Gr\xC3\xBCnhain &amp; Co", "TSV Gr\xC3\xBCnhain &amp; Co", false},
        {"O&quot;Brien &lt;&gt;&apos; &#252;&#xFC; a > b",
         "O&quot;Brien &lt;&gt;&apos; &#252;&#xFC; a > b", false},
        // An entity cut at the field's width, a quote of a download in single quotes, markup.
        {"M\xC3\xBCller &amp", "M\xC3\xBCller &amp;amp", true},
        {"O\"Brien", "O&quot;Brien", true},
        {"<b>&", "&lt;b>&amp;", true},
        // A letter cut inside its bytes, and characters XML cannot carry, as U+FFFD.
        {"J\xC3", "J\xEF\xBF\xBD", true},
        {"12\x01", "12\xEF\xBF\xBD", true},
        // References that need a declaration, or name no character XML allows.
        {"&auml;", "&amp;auml;", true},
        {"&#1;&#xD800;&#;", "&amp;#1;&amp;#xD800;&amp;#;", true},
        {" NU12 ~x>\x7F", " NU12 ~x>\x7F", false},
        {"", "", false},
    };
    for (const auto& c : stored) {
        const upload::StoredValue v = upload::storedValue(c.raw);
        EXPECT_EQ(v.bytes, c.bytes) << c.raw.constData();
        EXPECT_EQ(v.repaired, c.repaired) << c.raw.constData();
    }
}

// Game scores and ids that the program did not write itself (a table changed by hand or by
// another program) still give a file that every reader takes, with each value as it stands.
TEST_F(UploadRun, MarkupAndControlCharactersInScoresAndIdsStillGiveAWellFormedFile) {
    // Ampersand, quote and "<" in an id each would end or break an attribute if written raw.
    const QString odd = QStringLiteral("P&\"<1");
    store::Table persons =
        store::Table::load(tmp.folder().tablePath(QStringLiteral("spieler_ttr")));
    for (int r = 0; r < persons.recordCount(); ++r) {
        if (persons.trimmed(r, "player") == p101) persons.setText(r, "player", odd);
    }
    persons.save();
    UploadRow g = game("A1", 1, odd, p102, {});
    // The field is split by columns, two characters for each side, whatever they are: "1&<2" gives
    // "1&" and "<2". Padding blanks go, so " 5" reads as 5, but a tab is content and stays.
    const struct {
        const char* field;
        const char16_t* a;
        const char16_t* b;
    } halves[] = {
        {"1&<2", u"1&", u"<2"},        {"\"1>2", u"\"1", u">2"}, {"\t1\n2", u"\t1", u"\n2"},
        {"1\x01 5", u"1\uFFFD", u"5"}, {"11 5", u"11", u"5"},
    };
    for (std::size_t k = 0; k < std::size(halves); ++k)
        g.satz[k] = QString::fromLatin1(halves[k].field);
    // game() was given no points and so left a result of 0:0, with which the row would count as
    // not played. The result 3:0 is therefore set by hand.
    g.saetze = 30;
    g.satzA = 3;
    g.punktA = 1;
    groupTable("A1", {g});
    store::Table games = store::Table::load(tmp.folder().tablePath(QStringLiteral("A1")));
    // The odd id is unknown to internal(), so the number was saved empty. It has to be the one in
    // the person row, or the player would be left out for not matching.
    games.setText(0, "internr_a", QStringLiteral("NU1000001"));
    games.save();
    write({QStringLiteral("A1")});

    const QString path = tmp.file(QStringLiteral("Turnier_Ergebnisse.xml"));
    const read_upload::Elements qt = read_upload::withQt(readFile(path));
    EXPECT_TRUE(qt.error.isEmpty()) << qt.error.toStdString();
    // Compares everything the two readers took from the file, so a value that they understand
    // differently fails here even if both accept the file.
    EXPECT_EQ(read_upload::withPython(path), qt);
    ASSERT_EQ(qt.matches.size(), 1);
    const read_upload::Attributes& m = qt.matches[0];
    for (std::size_t k = 0; k < std::size(halves); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(m.value(QStringLiteral("set-a-%1").arg(k + 1)), QString::fromUtf16(halves[k].a));
        EXPECT_EQ(m.value(QStringLiteral("set-b-%1").arg(k + 1)), QString::fromUtf16(halves[k].b));
    }
    EXPECT_EQ(m.value(QStringLiteral("set-a-6")), QStringLiteral("0"));
    EXPECT_EQ(m.value(QStringLiteral("player-a")), odd);
    ASSERT_EQ(qt.players.size(), 2);
    EXPECT_EQ(qt.players[0].value(QStringLiteral("id")), odd);
}

// A long download value is cut at the field's width by the import; the cut keeps whole
// characters, so the upload writes it back well-formed.
TEST_F(UploadRun, ANameCutByTheImportStaysWellFormed) {
    // The entity takes bytes 38 to 42 of the last name. A cut at a width within it would leave a
    // piece such as "&am", so the value has to end before the entity, after the 37 letters. The
    // club name does the same with 46 letters and "&quot;".
    const QByteArray longName = QByteArray(37, 'X') + "&amp;Yz";
    const QByteArray longClub = QByteArray(46, 'Z') + "&quot;x&quot;";
    QByteArray bytes = readFile(download);
    bytes.replace("lastname=\"M\xC3\xBCller\"", "lastname=\"" + longName + '"');
    bytes.replace("club-name=\"TSV Gr\xC3\xBCnhain &amp; Co\"", "club-name=\"" + longClub + '"');
    writeFile(download, bytes);
    // The fixture has already imported the unchanged copy, so the import has to run again for the
    // long values to reach the tables.
    federation::importParticipantDownload(tmp.folder(), download, QStringLiteral("Neu_Einlesen"));
    groupTable("A1", {game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}})});
    const QString path = tmp.file(QStringLiteral("up.xml"));
    const platform::Outcome o =
        upload::writeGroupUpload(tmp.folder(), {QStringLiteral("A1")}, path);
    ASSERT_TRUE(o.done);
    // A single message is the one of success: a second would mean that the values had to be
    // repaired during the upload.
    ASSERT_EQ(o.messages.size(), 1u) << o.messages.front().text.toStdString();
    const read_upload::Elements qt = read_upload::withQt(readFile(path));
    EXPECT_TRUE(qt.error.isEmpty()) << qt.error.toStdString();
    EXPECT_EQ(read_upload::withPython(path), qt);
    ASSERT_FALSE(qt.persons.isEmpty());
    EXPECT_EQ(qt.persons[0].value(QStringLiteral("lastname")), QString(37, u'X'));
    EXPECT_EQ(qt.persons[0].value(QStringLiteral("club-name")), QString(46, u'Z'));
}

// A spieler_ttr from before the import kept to whole characters, or one changed elsewhere, may
// hold values that are not well-formed: they reach the file escaped, and the operator is told.
TEST_F(UploadRun, StoredPersonValuesThatAreNotWellFormedAreEscapedAndTold) {
    store::Table persons =
        store::Table::load(tmp.folder().tablePath(QStringLiteral("spieler_ttr")));
    int row = -1;
    for (int r = 0; r < persons.recordCount() && row < 0; ++r) {
        if (persons.trimmed(r, "player") == p101) row = r;
    }
    ASSERT_GE(row, 0);
    // raw is what stands in the table and read is what a parser must return. Since the stray
    // ampersand is escaped, "&auml;" comes back as these six characters and not as a letter.
    const struct {
        const char* field;
        const char* attribute;
        QByteArray raw;
        const char16_t* read;
    } values[] = {
        {"licence_nr", "licence-nr", "NU&auml;1", u"NU&auml;1"},
        {"lastname", "lastname", "M\xC3\xBCller &amp", u"Müller &amp"},
        {"club_name", "club-name", "TSV \"Gr\xC3\xBCn\" <B>", u"TSV \"Grün\" <B>"},
        {"firstname", "firstname", "J\xC3", u"J\uFFFD"},
        {"club_nr", "club-nr", "12\x01", u"12\uFFFD"},
    };
    for (const auto& v : values) {
        // The width is taken from the table's layout, and padding to it makes the new value
        // overwrite the whole field with nothing left of the old one.
        const int width = persons.layout()[persons.fieldIndex(v.field)].width;
        persons.setRaw(row, v.field, v.raw.leftJustified(width, ' '));
    }
    persons.save();
    groupTable("A1", {game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}})});
    const QString path = tmp.file(QStringLiteral("up.xml"));
    const platform::Outcome o =
        upload::writeGroupUpload(tmp.folder(), {QStringLiteral("A1")}, path);
    ASSERT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 2u);
    // One line for the player names all five attributes, in the order they have in the person
    // element. The name is shown intact although both name fields were overwritten above.
    EXPECT_EQ(o.messages[0].text,
              QStringLiteral("Fehlerhafte Zeichen in 'spieler_ttr.dbf':\n"
                             "Müller Jörg: licence-nr, lastname, club-name, firstname, club-nr\n\n"
                             "Diese Angaben stehen maskiert in der Upload-Datei.\n"
                             "Bitte mit Click-tt XML-Teilnehmerfile aktualisieren !"));
    EXPECT_EQ(o.messages[0].title, QStringLiteral("Fehlerhafte UPLOAD-Datei"));
    EXPECT_EQ(o.messages[0].icon, platform::Icon::Exclamation);
    EXPECT_TRUE(o.messages[1].text.startsWith(u"E R L E D I G T  !!"));

    const QByteArray file = readFile(path);
    const read_upload::Elements qt = read_upload::withQt(file);
    EXPECT_TRUE(qt.error.isEmpty()) << qt.error.toStdString();
    EXPECT_EQ(read_upload::withPython(path), qt);
    ASSERT_EQ(qt.persons.size(), 2);
    for (const auto& v : values)
        EXPECT_EQ(qt.persons[0].value(QString::fromLatin1(v.attribute)), QString::fromUtf16(v.read))
            << v.field;
    // Checked on bytes as well, because the parsed value no longer shows how the ampersand was
    // written.
    EXPECT_TRUE(file.contains("lastname=\"M\xC3\xBCller &amp;amp\""));
    // The other player's well-formed values as downloaded, entities and all.
    EXPECT_TRUE(
        file.contains("lastname=\"O&quot;Brien\" ttr=\"0\" club-name=\"SV \xC5\x81\xC3\xB3"
                      "d\xC5\xBA\""));
}

// Whether a file can be made in the folder: a probe, since the superuser writes into a folder
// without write permission.
bool canCreateIn(const QString& folder) {
    // Opening for writing creates the file, so the answer comes from the system and not from the
    // permission bits. The probe is removed again to leave the folder as it was.
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    probe.remove();
    return true;
}

// The work tables describe the file on disk: a write the system refuses leaves them as the last
// file written left them, and the page's list of games taken shows no game of the refused run.
TEST_F(UploadRun, ARefusedWriteLeavesTheWorkTablesOfTheLastFileWritten) {
    using groupstage::UploadList;
    const QString readOnly = tmp.file(QStringLiteral("schreibgeschuetzt"));
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // The permission does not hold for the superuser, the file system's immutable mark does.
    std::optional<ImmutableFile> mark;
    if (canCreateIn(readOnly)) mark.emplace(readOnly);
    // Asked a second time because the mark may not take effect either. If a file can still be
    // made, the first case has nothing to refuse and is left out with a note.
    const bool folderRefuses = !canCreateIn(readOnly);
    const QString aFile = tmp.file(QStringLiteral("eine_Datei.txt"));
    writeFile(aFile, "x");
    const QString aFolder = tmp.file(QStringLiteral("Ergebnisse_Ordner.xml"));
    QDir().mkpath(aFolder);
    // The second and third case do not depend on permissions: a folder cannot be replaced by a
    // file of its name, and a regular file cannot hold another one.
    const struct {
        const char* what;
        QString path;
        bool real;
    } refused[] = {
        {"a read-only folder", readOnly + QStringLiteral("/Turnier_Ergebnisse.xml"), folderRefuses},
        {"a folder by the file's name", aFolder, true},
        {"a path below a file", aFile + QStringLiteral("/Turnier_Ergebnisse.xml"), true},
    };
    groupTable("A1", {game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}})});
    const QString comparison = tmp.folder().tablePath(upload::kComparisonTable);
    const QString players = tmp.folder().tablePath(QStringLiteral("Players"));
    // The ASSERT in here leaves the lambda and not the test, so the checks after each call still
    // run. The error must come last and name the path in the system's own notation, and no message
    // of the run may announce success.
    auto refusedRun = [&](const QString& path) {
        const platform::Outcome o =
            upload::writeGroupUpload(tmp.folder(), {QStringLiteral("A1")}, path);
        EXPECT_FALSE(o.done);
        ASSERT_FALSE(o.messages.empty());
        EXPECT_TRUE(o.messages.back().text.startsWith(
            QStringLiteral("Die Upload-Datei konnte nicht geschrieben werden:\n") +
            QDir::toNativeSeparators(path)))
            << o.messages.back().text.toStdString();
        for (const platform::Message& m : o.messages) EXPECT_FALSE(m.text.contains(u"E R L E D"));
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        if (!c.real) {
            std::cout << "[ NOTE ] no read-only folder to be had here: " << c.what << " left out\n";
            continue;
        }
        refusedRun(c.path);
        // No file was ever written: no list has a game.
        EXPECT_FALSE(QFile::exists(comparison));
        EXPECT_FALSE(QFile::exists(players));
        // With no comparison table the list is empty and silent, the same as before a first run.
        const groupstage::UploadListRun taken =
            groupstage::uploadList(tmp.folder(), UploadList::Taken);
        EXPECT_TRUE(taken.rows.empty());
        EXPECT_TRUE(taken.messages.empty());
    }

    // After a file that stands, a refused run with a further game leaves its tables alone.
    write({QStringLiteral("A1")});
    // The raw bytes are kept, so that the comparison below notices any rewriting of the tables and
    // not just a changed number of rows.
    const QByteArray comparisonBefore = readFile(comparison);
    const QByteArray playersBefore = readFile(players);
    // The second game is what a refused run would add. Without it, tables written too early would
    // look the same as those of the last file.
    groupTable("A1", {game("A1", 1, p101, p102, {{11, 7}, {9, 11}, {11, 5}, {12, 10}}),
                      game("A1", 2, p102, p101, {{11, 1}, {11, 2}, {11, 3}})});
    // The path below a regular file fails for every user, so this part runs even where no
    // read-only folder could be had.
    refusedRun(refused[2].path);
    EXPECT_EQ(readFile(comparison), comparisonBefore);
    EXPECT_EQ(readFile(players), playersBefore);
    const groupstage::UploadListRun taken = groupstage::uploadList(tmp.folder(), UploadList::Taken);
    ASSERT_EQ(taken.rows.size(), 1u);
    EXPECT_EQ(taken.source->intOr0(taken.rows[0], "spiel"), 1);
    // Gives the owner write permission back, which removing the folder's contents together with
    // tmp may need.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
