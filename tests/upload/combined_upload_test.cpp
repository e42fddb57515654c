// The combined upload of the bridge window's page: a downloaded tournament played in two groups
// and a sixteen-player main draw, written into one file.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>

#include "federation/download_import_command.h"
#include "groupstage/upload_lists.h"
#include "platform/recording_messages.h"
#include "read_upload.h"
#include "shell/age_classes.h"
#include "special_tables.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "upload/combined_upload.h"
#include "upload/ko_export_table.h"
#include "upload/ko_program_collector.h"
#include "upload/upload_writer.h"

namespace {

using special_tables::kSystems;
using special_tables::Tables;

struct Person {
    QString player, internalNr, ageGroup;
};

class CombinedUpload : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::writeAgeClassTable(tmp.folder());
        const QString download = tmp.addFixture(QStringLiteral("upload/download_sixteen.xml"));
        federation::importParticipantDownload(tmp.folder(), download,
                                              QStringLiteral("Neues_Turnier"));
        header = readFile(download);
        header = header.left(header.indexOf("<competition "));
        const store::Table ttr =
            store::Table::load(tmp.folder().tablePath(QStringLiteral("spieler_ttr")));
        for (int r = 0; r < ttr.recordCount(); ++r) {
            persons.push_back({ttr.trimmed(r, "player"), ttr.trimmed(r, "internalnr"),
                               ttr.trimmed(r, "age_group")});
        }
        ASSERT_EQ(persons.size(), 16u);
        msgs->clear();
    }

    // A group's games between the persons by index: {a, b, played, ok, vorrunde}.
    struct Game {
        int a, b;
        bool played = true;
        int ok = 3;
        bool vorrunde = false;
    };
    void group(const char* code, const std::vector<Game>& games) {
        store::Table t = store::Table::create(tmp.folder().tablePath(QString::fromLatin1(code)),
                                              tables::gameTable());
        for (const Game& g : games) {
            const int r = t.appendBlank();
            t.setText(r, "gruppe", QString::fromLatin1(code));
            t.setInteger(r, "runde", 1);
            t.setInteger(r, "spiel", r + 1);
            const Person& a = persons[static_cast<std::size_t>(g.a)];
            const Person& b = persons[static_cast<std::size_t>(g.b)];
            t.setText(r, "player_a", a.player);
            t.setText(r, "internr_a", a.internalNr);
            t.setText(r, "ak_group_a", a.ageGroup);
            t.setText(r, "player_b", b.player);
            t.setText(r, "internr_b", b.internalNr);
            t.setText(r, "ak_group_b", b.ageGroup);
            t.setInteger(r, "ok", g.ok);
            t.setLogical(r, "vorrunde", g.vorrunde);
            if (!g.played) continue;
            t.setInteger(r, u"SÄTZE", 30);
            t.setInteger(r, "satz_a", 3);
            t.setInteger(r, "punkt_a", 1);
            for (int k = 1; k <= 3; ++k)
                t.setText(r, QStringLiteral("satz_%1").arg(k), QStringLiteral("11 %1").arg(k));
        }
        t.save();
    }

    // The knock-out program's files: the players 101, 102, ... (the download's persons from the
    // third on), its singles disciplines E_A of the first players' age group and E_B "Damen",
    // and E_A's first round with, per match, whether B won and the stored result text.
    struct FirstRoundMatch {
        bool bWon;
        const char* result;
    };
    void koProgram(int players, const std::vector<FirstRoundMatch>& matches) {
        const QString ageGroup = persons[2].ageGroup;
        QString layout = QStringLiteral(
            "Lfd_nr N 3\nName C 30\nVorname C 25\nVerein C 30\n"
            "InternalNr C 13\nPlayer1 C 10\nAgeGroup1 C 20\n");
        store::Table teiln(tmp.file(QStringLiteral("ko_teiln.dbf")), store::parseLayout(layout));
        for (int k = 0; k < players; ++k) {
            const int r = teiln.appendBlank();
            teiln.setInteger(r, "Lfd_nr", 101 + k);
            teiln.setText(r, "Name", persons[static_cast<std::size_t>(2 + k)].player);
            teiln.setText(r, "InternalNr", persons[static_cast<std::size_t>(2 + k)].internalNr);
            teiln.setText(r, "Player1", persons[static_cast<std::size_t>(2 + k)].player);
            teiln.setText(r, "AgeGroup1", ageGroup);
        }
        teiln.save();
        store::Table disz(tmp.file(QStringLiteral("ko_disz_ruv.dbf")),
                          store::parseLayout(QStringLiteral("Disz C 3\nBemerkung C 30\nAkt L\n"
                                                            "Feld N 3\nDoppel L\n")));
        for (const char* code : {"E_A", "E_B"}) {
            const int r = disz.appendBlank();
            disz.setText(r, "Disz", QString::fromLatin1(code));
            disz.setText(r, "Bemerkung", code[2] == 'A' ? ageGroup : QStringLiteral("Damen"));
            disz.setLogical(r, "Akt", true);
            disz.setInteger(r, "Feld", 16);
        }
        disz.save();
        store::Table zeit(tmp.file(QStringLiteral("zeit.dbf")),
                          store::parseLayout(QStringLiteral("Disz C 3\nLfd_Nr N 3\nSpi C 30\n"
                                                            "P_Nr N 3\nG_Nr1 N 3\nG_Nr2 N 3\n"
                                                            "Gew C 30\nErgebnis C 24\n")));
        for (int row = 1; row <= 16; ++row) {
            const int r = zeit.appendBlank();
            zeit.setText(r, "Disz", QStringLiteral("E_A"));
            if (row > players) continue;
            zeit.setInteger(r, "Lfd_Nr", 100 + row);
            zeit.setText(r, "Spi", QStringLiteral("S%1").arg(row));
            const std::size_t match = static_cast<std::size_t>(row - 1) / 2;
            if (row % 2 == 0 || match >= matches.size()) continue;
            const int winner = matches[match].bWon ? row + 1 : row;
            zeit.setInteger(r, "G_Nr1", 100 + winner);
            zeit.setText(r, "Gew", QStringLiteral("S%1").arg(winner));
            zeit.setText(r, "Ergebnis", QString::fromLatin1(matches[match].result));
        }
        zeit.save();
    }
    upload::KoProgramFiles koFiles() const {
        return {tmp.folder().dir(), tmp.file("ko_teiln.dbf"), tmp.file("ko_disz_ruv.dbf"),
                tmp.file("zeit.dbf")};
    }

    upload::CombinedDialogs dialogs(const QString& path, bool goOn = true) {
        return {[this](const std::vector<platform::Message>& m) {
                    told.insert(told.end(), m.begin(), m.end());
                },
                [this, goOn](const platform::Message& q) {
                    asked.push_back(q.text);
                    return goOn;
                },
                [path](const QString&) { return path; }};
    }

    TempFolder tmp;
    QByteArray header;
    std::vector<Person> persons;
    std::vector<platform::Message> told;
    QStringList asked;
    platform::ScopedMessages msgs;
};

TEST_F(CombinedUpload, EveryReadyGameOfGroupsAndDrawIsInTheFileOnce) {
    group("A1", {{0, 1}, {2, 3}, {0, 2, false}, {1, 3, true, 3, true}, {0, 3, true, 0}});
    group("A2", {{4, 5}, {6, 7}, {5, 6}});
    // The sixteen-player main draw with the download's players, every match played.
    Tables draw(tmp, kSystems[2]);
    draw.person = [this](int, int n) {
        knockout::engine::PlayerData p;
        const Person& who = persons[static_cast<std::size_t>(n - 1)];
        p.name = who.player;
        p.internalNr = who.internalNr;
        p.ageGroup = who.ageGroup;
        p.player = who.player;
        return p;
    };
    draw.play("H");
    draw.collect();  // saves the tables

    const QString path = tmp.file(QStringLiteral("Turnier_Ergebnisse.xml"));
    upload::CombinedChoice choice;
    choice.disciplines = {QStringLiteral("Hpt-Trost KO spez")};
    choice.groups = {QStringLiteral("A1"), QStringLiteral("A2")};
    choice.koProgram = koFiles();
    const platform::Outcome o = upload::runCombinedUpload(tmp.folder(), choice, dialogs(path));
    ASSERT_TRUE(o.done);
    ASSERT_FALSE(o.messages.empty());
    EXPECT_TRUE(o.messages.back().text.startsWith(u"E R L E D I G T  !!"));
    EXPECT_TRUE(asked.isEmpty());

    const QByteArray file = readFile(path);
    EXPECT_TRUE(file.startsWith(header));
    EXPECT_TRUE(file.endsWith("</matches></competition></tournament>"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(file);
    EXPECT_FALSE(utf8.hasError());

    // What should go up: the ready, played, not carried-over games, each once.
    const store::Table akv = store::Table::load(tmp.folder().tablePath(upload::kComparisonTable));
    QStringList expected;
    for (int r = 0; r < akv.recordCount(); ++r) {
        if (akv.intOr0(r, "ok") != 3 || akv.intOr0(r, u"SÄTZE") == 0 || akv.isTrue(r, "vorrunde"))
            continue;
        const bool ko = akv.trimmed(r, "GrSort") == u"zzzz";
        expected << (ko ? akv.trimmed(r, "gruppe")
                        : QStringLiteral("-Gruppe:  ") + akv.trimmed(r, "gruppe")) +
                        u'|' + QString::number(akv.intOr0(r, "spiel"));
    }
    // Two ready games of A1 and three of A2; the sixteen-player main half: 15 main-draw
    // matches, places 5-8 (3), 9-16 (7) and 13-16 (3), and 3/4, 7/8, 11/12, 15/16.
    EXPECT_EQ(expected.size(), 2 + 3 + 15 + 3 + 7 + 3 + 4);

    QStringList matches;
    QList<QStringList> players;
    QXmlStreamReader xml(file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        if (xml.name() == u"competition") players.append(QStringList());
        if (xml.name() == u"player") players.last() << a.value(QStringLiteral("id")).toString();
        if (xml.name() != u"match") continue;
        matches << a.value(QStringLiteral("group")).toString() + u'|' +
                       a.value(QStringLiteral("nr")).toString();
        // Knock-out rows: one match point, the game sums as the sets say.
        int sum[2] = {0, 0}, sets[2] = {0, 0};
        for (int k = 1; k <= 7; ++k) {
            const int pa = a.value(QStringLiteral("set-a-%1").arg(k)).toInt();
            const int pb = a.value(QStringLiteral("set-b-%1").arg(k)).toInt();
            sum[0] += pa;
            sum[1] += pb;
            if (pa > pb) ++sets[0];
            if (pb > pa) ++sets[1];
        }
        EXPECT_EQ(a.value(QStringLiteral("games-a")).toInt(), sum[0]);
        EXPECT_EQ(a.value(QStringLiteral("games-b")).toInt(), sum[1]);
        EXPECT_EQ(a.value(QStringLiteral("matches-a")).toInt() +
                      a.value(QStringLiteral("matches-b")).toInt(),
                  1);
        EXPECT_EQ(a.value(QStringLiteral("sets-a")).toInt(), sets[0]);
        EXPECT_EQ(a.value(QStringLiteral("sets-b")).toInt(), sets[1]);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    QStringList sortedMatches = matches, sortedExpected = expected;
    sortedMatches.sort();
    sortedExpected.sort();
    EXPECT_EQ(sortedMatches, sortedExpected);
    EXPECT_EQ(QSet<QString>(matches.begin(), matches.end()).size(), matches.size());
    // Group games first, knock-out matches after them.
    EXPECT_TRUE(matches.front().startsWith(u"-Gruppe:  A1|"));
    EXPECT_TRUE(matches.back().startsWith(u"Haupt") || matches.back().startsWith(u"H-"));
    // The one competition the download brought holds every player once.
    ASSERT_EQ(players.size(), 1);
    EXPECT_EQ(players[0].size(), 16);
    EXPECT_EQ(QSet<QString>(players[0].begin(), players[0].end()).size(), 16);

    // The knock-out rows of the run, and no doubles check with a special system.
    EXPECT_EQ(store::Table::load(tmp.folder().tablePath(upload::kKoExportGes)).recordCount(),
              15 + 3 + 7 + 3 + 4);
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Dopp_Fehler")));
    // Without the knock-out program's files its collector's table is left empty; the run's
    // rows stand on disk in the template's layout, split from A's view.
    EXPECT_EQ(store::Table::load(tmp.folder().tablePath(upload::kKoExport)).recordCount(), 0);
    const store::Table ko = store::Table::load(tmp.folder().tablePath(upload::kKoExportGes));
    ASSERT_EQ(ko.recordCount(), 32);
    for (int r = 0; r < ko.recordCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(ko.trimmed(r, "bemerkung"), QStringLiteral("Herren Einzel"));
        const bool bWon = ko.intOr0(r, "g_nr") == ko.intOr0(r, "nr_b");
        EXPECT_EQ(ko.intOr0(r, "satz_diff"), ko.intOr0(r, "satz_a") - ko.intOr0(r, "satz_b"));
        EXPECT_EQ(ko.intOr0(r, "punkt_b"), bWon ? 1 : 0);
        EXPECT_EQ(ko.intOr0(r, "punkt_a") + ko.intOr0(r, "punkt_b"), 1);
        EXPECT_EQ(ko.intOr0(r, "ok"), 3);
        EXPECT_EQ(ko.trimmed(r, "type0"), QStringLiteral("Einzel"));
    }
    EXPECT_EQ(ko.trimmed(0, "gruppe"), QStringLiteral("Haupt 1-8"));
}

// The knock-out program numbers its players up to 999; its chosen discipline's matches join the
// groups' games in the file.
TEST_F(CombinedUpload, KnockOutProgramDisciplineWithNumbersAboveNinetyNine) {
    group("A1", {{0, 1}});
    const QString ageGroup = persons[2].ageGroup;
    // 101 beats 102, 104 beats 103.
    koProgram(4, {{false, "5,6,7"}, {true, "5,6,7"}});
    const QString path = tmp.file(QStringLiteral("up.xml"));
    upload::CombinedChoice choice;
    choice.disciplines = {ageGroup + u' '};
    choice.groups = {QStringLiteral("A1")};
    choice.koProgram = koFiles();
    const platform::Outcome o = upload::runCombinedUpload(tmp.folder(), choice, dialogs(path));
    ASSERT_TRUE(o.done) << (o.messages.empty() ? "" : o.messages.front().text.toStdString());
    const QByteArray file = readFile(path);
    EXPECT_EQ(file.count("group=\"1.Runde\""), 2);
    EXPECT_EQ(file.count("group=\"-Gruppe:  A1\""), 1);
    // B won the second match: from A's view 0:3.
    EXPECT_TRUE(file.contains("matches-b=\"1\" sets-b=\"3\""));
    // Only the chosen discipline was taken; without a special system the doubles check runs.
    const store::Table copy = store::Table::load(tmp.folder().tablePath(upload::kKoDiszCopy));
    ASSERT_EQ(copy.recordCount(), 2);
    EXPECT_FALSE(copy.isTrue(0, "Sperre"));
    EXPECT_TRUE(copy.isTrue(1, "Sperre"));
    EXPECT_TRUE(tmp.folder().tableExists(QStringLiteral("Dopp_Fehler")));
}

// Result texts of the knock-out program that are not game scores (quotes, entities, markup,
// letters, control characters) give no result: those matches stay out of the file and are
// listed as not taken, the others go up with their exact games, and every reader takes the file.
TEST_F(CombinedUpload, KnockOutResultsThatAreNoScoresStayOutAndTheFileIsWellFormed) {
    group("A1", {{0, 1}});
    store::Table games = store::Table::load(tmp.folder().tablePath(QStringLiteral("A1")));
    games.setText(0, "satz_1", QStringLiteral("1&<2"));
    games.save();
    koProgram(14, {{false, "5,-8,9,7"},
                   {true, "5,-8,9,7&x"},
                   {false, "5,-8,9,7\""},
                   {false, "5,ab,7>"},
                   {true, "8,-12,10,4"},
                   {true, "3,<4,5\x01"},
                   {false, "97,0,-0,1"}});
    const QString path = tmp.file(QStringLiteral("up.xml"));
    upload::CombinedChoice choice;
    choice.disciplines = {persons[2].ageGroup};
    choice.groups = {QStringLiteral("A1")};
    choice.koProgram = koFiles();
    const platform::Outcome o = upload::runCombinedUpload(tmp.folder(), choice, dialogs(path));
    ASSERT_TRUE(o.done) << (o.messages.empty() ? "" : o.messages.front().text.toStdString());

    const read_upload::Elements qt = read_upload::withQt(readFile(path));
    EXPECT_TRUE(qt.error.isEmpty()) << qt.error.toStdString();
    EXPECT_EQ(read_upload::withPython(path), qt);
    // Per match written: its number, then A's and B's points of games 1 to 7, sets, match points.
    QStringList written;
    for (const read_upload::Attributes& m : qt.matches) {
        QStringList a, b;
        for (int k = 1; k <= 7; ++k) {
            a << m.value(QStringLiteral("set-a-%1").arg(k));
            b << m.value(QStringLiteral("set-b-%1").arg(k));
        }
        written << m.value(QStringLiteral("group")) + u' ' + m.value(QStringLiteral("nr")) + u' ' +
                       a.join(u',') + u':' + b.join(u',') + u' ' +
                       m.value(QStringLiteral("sets-a")) + u':' +
                       m.value(QStringLiteral("sets-b")) + u' ' +
                       m.value(QStringLiteral("matches-a")) + u':' +
                       m.value(QStringLiteral("matches-b"));
    }
    EXPECT_EQ(written, QStringList({
                           QStringLiteral("-Gruppe:  A1 1 1&,11,11,0,0,0,0:<2,2,3,0,0,0,0 3:0 1:0"),
                           QStringLiteral("1.Runde 1 11,8,11,11,0,0,0:5,11,9,7,0,0,0 3:1 1:0"),
                           QStringLiteral("1.Runde 5 8,14,10,4,0,0,0:11,12,12,11,0,0,0 1:3 0:1"),
                           QStringLiteral("1.Runde 7 99,11,0,11,0,0,0:97,0,11,1,0,0,0 3:1 1:0"),
                       }));
    // The others are listed among the games not taken, with their texts as stored.
    const groupstage::UploadListRun left = groupstage::uploadList(
        tmp.folder(), groupstage::UploadList::LeftOut, groupstage::UploadPageKind::Bridge);
    QList<int> notTaken;
    for (int r : left.rows) {
        if (left.source->trimmed(r, "GrSort") == u"zzzz")
            notTaken << static_cast<int>(left.source->intOr0(r, "spiel"));
    }
    std::sort(notTaken.begin(), notTaken.end());
    EXPECT_EQ(notTaken, QList<int>({2, 3, 4, 6}));
    const store::Table ko = store::Table::load(tmp.folder().tablePath(upload::kKoExportGes));
    QStringList texts;
    for (int r = 0; r < ko.recordCount(); ++r) {
        if (notTaken.contains(static_cast<int>(ko.intOr0(r, "spiel"))))
            texts << ko.trimmed(r, "ergebnis") + u'/' + QString::number(ko.intOr0(r, u"SÄTZE"));
    }
    EXPECT_EQ(texts, QStringList({QStringLiteral("5,-8,9,7&x/0"), QStringLiteral("5,-8,9,7\"/0"),
                                  QStringLiteral("5,ab,7>/0"), QStringLiteral("3,<4,5\x01/0")}));
}

// A knock-out part that fails on the way leaves its tables as its steps had made them by then:
// the run's collection started anew, ko_export holding the rows of the last collector that ran.
TEST_F(CombinedUpload, AKnockOutPartThatFailsLeavesItsTablesAsItsStepsMadeThem) {
    group("A1", {{0, 1}});
    Tables draw(tmp, kSystems[2]);
    draw.play("H");
    draw.collect();
    // What an earlier run collected.
    upload::writeKoExport(tmp.folder(), upload::kKoExportGes, std::vector<upload::UploadRow>(5));
    const QString path = tmp.file(QStringLiteral("up.xml"));
    upload::CombinedChoice choice;
    // The eight-player system has no bracket table: its collector cannot read one.
    choice.disciplines = {QStringLiteral("Hpt-Trost KO spez"), QStringLiteral("Hpt8-Tro8 KO spez")};
    choice.groups = {QStringLiteral("A1")};
    choice.koProgram = koFiles();
    const platform::Outcome o = upload::runCombinedUpload(tmp.folder(), choice, dialogs(path));
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].title, QStringLiteral("FEHLER:"));
    EXPECT_TRUE(o.messages[0].text.contains(u"KO_Hpt8_Tro8")) << o.messages[0].text.toStdString();
    const auto rows = [this](const QString& table) {
        return store::Table::load(tmp.folder().tablePath(table)).recordCount();
    };
    EXPECT_EQ(rows(upload::kKoExportGes), 0);
    EXPECT_EQ(rows(upload::kKoExport), 15 + 3 + 7 + 3 + 4);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CombinedUpload, RunsThatEndEarlyWriteNoFile) {
    group("A1", {{0, 1}});
    const QString path = tmp.file(QStringLiteral("up.xml"));
    // A path the system refuses: below a file.
    writeFile(tmp.file(QStringLiteral("eine_Datei.txt")), "x");
    const QString refused = tmp.file(QStringLiteral("eine_Datei.txt/up.xml"));
    struct Case {
        const char* what;
        QStringList groups;
        bool paths;  // the page set the knock-out program's paths
        bool goOn;   // the answer to the question on a run without groups
        QString chosen;
        std::function<void()> arrange;
        const char* text;  // the refusal, empty for none
    } cases[] = {
        {"paths never set", {QStringLiteral("A1")}, false, true, path, [] {}, ""},
        {"no groups, not going on", {}, true, false, path, [] {}, ""},
        {"save dialog cancelled", {QStringLiteral("A1")}, true, true, QString(), [] {}, ""},
        {"the file refused",
         {QStringLiteral("A1")},
         true,
         true,
         refused,
         [] {},
         "Die Upload-Datei konnte nicht geschrieben werden:"},
        {"no person data",
         {QStringLiteral("A1")},
         true,
         true,
         path,
         [this] { QFile::remove(tmp.folder().tablePath(QStringLiteral("spieler_ttr"))); },
         "Kein Click-TT Turnier !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        c.arrange();
        upload::CombinedChoice choice;
        choice.groups = c.groups;
        if (c.paths) choice.koProgram = koFiles();
        const platform::Outcome o =
            upload::runCombinedUpload(tmp.folder(), choice, dialogs(c.chosen, c.goOn));
        EXPECT_FALSE(o.done);
        if (*c.text) {
            ASSERT_EQ(o.messages.size(), 1u);
            EXPECT_TRUE(o.messages[0].text.startsWith(QString::fromUtf8(c.text)));
        } else {
            EXPECT_TRUE(o.messages.empty());
        }
        ASSERT_EQ(asked.size(), c.groups.isEmpty() && c.paths ? 1 : 0);
        if (!asked.isEmpty()) {
            EXPECT_TRUE(asked.front().startsWith(u"Noch keine Gruppen-Auswahl"));
        }
        EXPECT_FALSE(QFile::exists(path));
        // The knock-out work table is rebuilt whatever follows; the lists' table describes a
        // file written, and none was.
        EXPECT_TRUE(tmp.folder().tableExists(upload::kKoExportGes));
        EXPECT_FALSE(tmp.folder().tableExists(upload::kComparisonTable));
        EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Players")));
    }
}

}  // namespace

namespace {

// The bridge page's lists read Ak_Vergleich of a combined run: locked games never, the games
// left out by their sort group with the knock-out matches last, the age classes not found in
// the order the writer stored the rows.
TEST(BridgeUploadLists, LockedGamesStayOutAndKnockOutMatchesComeLast) {
    TempFolder tmp;
    const store::WorkFolder work = tmp.folder();
    using groupstage::UploadList;
    EXPECT_TRUE(
        groupstage::uploadList(work, UploadList::LeftOut, groupstage::UploadPageKind::Bridge)
            .messages.empty())
        << "no file written yet: nothing";
    store::Table akv(work.tablePath(upload::kComparisonTable), upload::comparisonLayout(30));
    akv.save();
    const groupstage::UploadListRun emptied =
        groupstage::uploadList(work, UploadList::Taken, groupstage::UploadPageKind::Bridge);
    ASSERT_EQ(emptied.messages.size(), 1u);
    EXPECT_EQ(emptied.messages[0].text, QStringLiteral("Bitte XML-Datei neu erstellen !"));

    const struct {
        const char* gruppe;
        const char* grSort;
        int spiel, ok, saetze, akTour;
        bool sperr;
    } rows[] = {
        {"H-Pl. 3/4", "zzzz", 1, 3, 0, 0, false},  // knock-out, not played
        {"B1", "B1", 2, 0, 30, 0, false},          // no id
        {"A1", "A1", 3, 3, 30, 0, false},          // age class not found
        {"A1", "A1", 4, 0, 30, 0, true},           // locked
        {"A1", "A1", 5, 3, 30, 3, false},          // in the file
    };
    for (const auto& r : rows) {
        const int i = akv.appendBlank();
        akv.setText(i, "gruppe", QString::fromLatin1(r.gruppe));
        akv.setText(i, "GrSort", QString::fromLatin1(r.grSort));
        akv.setInteger(i, "spiel", r.spiel);
        akv.setInteger(i, "ok", r.ok);
        akv.setInteger(i, u"SÄTZE", r.saetze);
        akv.setInteger(i, "Ak_Tour", r.akTour);
        akv.setLogical(i, "sperr", r.sperr);
        akv.setText(i, "ak_group_a", QStringLiteral("Herren"));
        akv.setText(i, "ak_group_b",
                    r.spiel == 2 ? QStringLiteral("Damen") : QStringLiteral("Herren"));
    }
    akv.save();
    const struct {
        UploadList list;
        const char* games;  // spiel in report order
    } cases[] = {
        {UploadList::Taken, "5"},
        {UploadList::LeftOut, "3 2 1"},
        {UploadList::MixedAgeClasses, "2"},
        {UploadList::AgeClassesNotFound, "1 2 3"},
    };
    for (const auto& c : cases) {
        const groupstage::UploadListRun run =
            groupstage::uploadList(work, c.list, groupstage::UploadPageKind::Bridge);
        QStringList games;
        for (int r : run.rows) games << QString::number(run.source->intOr0(r, "spiel"));
        EXPECT_EQ(games.join(u' ').toStdString(), c.games) << static_cast<int>(c.list);
    }
    // The player without data of the game without id, not the one of the locked game.
    const groupstage::UploadListRun players = groupstage::uploadList(
        work, UploadList::PlayersWithoutData, groupstage::UploadPageKind::Bridge);
    EXPECT_EQ(players.rows.size(), 1u);
}

}  // namespace
