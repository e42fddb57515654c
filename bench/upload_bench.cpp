// The results upload of 1,000 participants in 10 singles competitions, 100 groups of six
// (1,500 games) and 288 knock-out rows (a Top48 of both sexes played out to every place):
// the writer assembling the file in memory against a plain QXmlStreamWriter serialisation of
// the same elements with the same attributes.
//
// writer     = assembleUpload over the candidate rows and the person rows (Tournament and
//              spieler_ttr in memory)
// xml_writer = QXmlStreamWriter writing as many <player><person/></player> and <match/>
//              elements with the same attribute values
// combined   = the bridge page's whole run on disk: the Top48 collector over a played-out
//              bracket table (320 rows, both sexes), KO_Export_ges, the 100 group tables read,
//              Ak_Vergleich, Players and the file written

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include "bench_main.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/player_list_record.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "upload/combined_upload.h"
#include "upload/upload_writer.h"
#include "upload/upload_xml.h"

namespace {

// The row count follows from these: 100 groups of six give 100 * 15 = 1,500 games, and the
// knock-out rows bring the list to 1,788. The groups seat only persons 0 to 599; the other 400 are
// in the person table but in none of these rows.
constexpr int kCompetitions = 10;
constexpr int kPersons = 1000;
constexpr int kGroups = 100;
constexpr int kKnockOutRows = 288;

// The tournament rows, their competition tags and the game rows all take their class name from
// here, so the texts agree letter for letter.
QString ageGroup(int competition) {
    return QStringLiteral("Klasse %1").arg(competition);
}

// The input in memory, shared by the benchmarks and copied to disk by Folder. The folder must be
// declared before the two tables, because their initialisers take their paths from it.
struct Data {
    QTemporaryDir dir;
    store::Table tournament{dir.filePath(QStringLiteral("Tournament.dbf")), tables::tournament()};
    store::Table persons{dir.filePath(QStringLiteral("spieler_ttr.dbf")), tables::gndPlayer()};
    std::vector<upload::UploadRow> rows;

    Data() {
        for (int c = 0; c < kCompetitions; ++c) {
            const int t = tournament.appendBlank();
            // Only the first competition row carries the head of the file; the other nine leave
            // this field as appendBlank made it.
            if (c == 0)
                tournament.setBlob(t, "file_kopf",
                                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tournament "
                                   "name=\"Rangliste\" tournament-id=\"X1\">\n  ");
            tournament.setText(t, "age_group", ageGroup(c));
            tournament.setText(t, "type", QStringLiteral("Einzel"));
            // The raw value is filled with blanks to 254 bytes. The tag itself is about 80 bytes
            // long, and leftJustified would leave a longer one uncut.
            tournament.setRaw(
                t, "competitio",
                QByteArray("<competition start-date=\"2026-10-03 09:00\" age-group=\"" +
                           ageGroup(c).toUtf8() + "\" type=\"Einzel\">")
                    .leftJustified(254, ' '));
        }
        // The number p ties the tables together: game() builds the same PL and NU texts from a
        // player's number, so each player named in a row has a person row here.
        for (int p = 0; p < kPersons; ++p) {
            const int r = persons.appendBlank();
            const QString n = QString::number(p);
            persons.setText(r, "player", QStringLiteral("PL") + n);
            persons.setText(r, "type", QStringLiteral("single"));
            persons.setText(r, "internalnr", QStringLiteral("NU") + n);
            persons.setText(r, "licence_nr", QStringLiteral("L") + n);
            persons.setText(r, "lastname", QStringLiteral("Lastname") + n);
            persons.setText(r, "firstname", QStringLiteral("Firstname"));
            persons.setText(r, "club_name", QStringLiteral("TSV Gruenhain"));
            persons.setText(r, "club_nr", QStringLiteral("1201"));
            persons.setText(r, "sex", QStringLiteral("1"));
            persons.setText(r, "geb_jahr", QStringLiteral("1990"));
        }
        // Six players of one competition per group, every pair once.
        for (int g = 0; g < kGroups; ++g) {
            // With b starting at a + 1 no pair comes twice and nobody meets himself: 5 + 4 + 3 + 2
            // + 1 = 15 games. Group 2, for example, seats players 12 to 17.
            for (int a = 0; a < 6; ++a) {
                for (int b = a + 1; b < 6; ++b) rows.push_back(game(g, g * 6 + a, g * 6 + b));
            }
        }
        // k stays below 288, so the pairs run from 0 against 7 up to 287 against 294 and neither %
        // 600 wraps. The group name that game() sets is replaced, and the knockOut flag lets
        // Folder keep these rows out of the group tables.
        for (int k = 0; k < kKnockOutRows; ++k) {
            upload::UploadRow r = game(k % kGroups, k % 600, (k + 7) % 600);
            r.knockOut = true;
            r.gruppe = QStringLiteral("H 32er 1-24");
            rows.push_back(r);
        }
    }

    // Builds one finished game that player a wins 3:1; the callers differ only in group and
    // players.
    static upload::UploadRow game(int group, int a, int b) {
        upload::UploadRow r;
        r.gruppe = QStringLiteral("G%1").arg(group);
        // Distinct within a group: in group 0 the pair 0, 5 gives 5, the pair 1, 2 gives 9 and the
        // pair 4, 5 gives 33.
        r.spiel = a * 7 + b;
        r.runde = 1;
        r.playerA = QStringLiteral("PL%1").arg(a);
        r.playerB = QStringLiteral("PL%1").arg(b);
        // Filled with blanks to 13 characters, so NU12 gets nine of them; the person rows are set
        // without this filling.
        r.internalNrA = QStringLiteral("NU%1").arg(a).leftJustified(13);
        r.internalNrB = QStringLiteral("NU%1").arg(b).leftJustified(13);
        // Both sides take the class of player a, so the two labels of a row agree: 12 against 15
        // gives Klasse 2 for both.
        r.ageGroupA = r.ageGroupB = ageGroup(a % kCompetitions);
        // Each set is four characters, two for each side, with a blank before a single digit: "
        // 911" is 9:11. The four sets make the 3:1 entered below, and the last three entries stay
        // empty for sets not played.
        r.satz = {QStringLiteral("11 7"),
                  QStringLiteral(" 911"),
                  QStringLiteral("11 5"),
                  QStringLiteral("1210"),
                  {},
                  {},
                  {}};
        r.satzA = 3;
        r.satzB = 1;
        r.punktA = 1;
        r.saetze = 31;
        r.ok = 3;
        r.type0 = QStringLiteral("Einzel");
        return r;
    }
};

// Built on the first call and kept for the whole process. The callers share this one object, so
// they must leave it unchanged; the benchmarks copy the rows before working on them.
Data& data() {
    static Data d;
    return d;
}

void BM_writer(benchmark::State& state) {
    Data& d = data();
    // The index is built before the loop, so its cost is not part of the time measured.
    const upload::PersonIndex index(d.persons, true);
    qsizetype bytes = 0;
    for (auto _ : state) {
        // A fresh copy gives each pass the same input whatever the call does to its rows. The copy
        // is timed, which is why BM_xml_writer makes one too.
        std::vector<upload::UploadRow> rows = d.rows;
        const upload::Assembly a =
            upload::assembleUpload(d.tournament, rows, index, upload::Writer::Combined);
        bytes = a.bytes.size();
        benchmark::DoNotOptimize(a.bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Writes one competition holding all the persons and then all the rows, into memory only. The
// person fields are fetched and trimmed inside the loop, so that cost is part of the time.
void BM_xml_writer(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        std::vector<upload::UploadRow> rows = d.rows;  // the same copy as the writer makes
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter w(&buffer);
        w.writeStartElement(QStringLiteral("tournament"));
        w.writeStartElement(QStringLiteral("competition"));
        w.writeStartElement(QStringLiteral("players"));
        for (int p = 0; p < kPersons; ++p) {
            w.writeStartElement(QStringLiteral("player"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("single"));
            w.writeAttribute(QStringLiteral("id"), d.persons.trimmed(p, "player"));
            // An empty element is not left open, so the attributes that follow belong to person
            // while the writeEndElement after them closes player.
            w.writeEmptyElement(QStringLiteral("person"));
            for (const char* f : {"licence_nr", "lastname", "club_name", "firstname", "club_nr",
                                  "internalnr", "sex", "geb_jahr"})
                w.writeAttribute(QString::fromLatin1(f), d.persons.trimmed(p, f));
            w.writeAttribute(QStringLiteral("ttr"), QStringLiteral("0"));
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("matches"));
        for (const upload::UploadRow& r : rows) {
            w.writeEmptyElement(QStringLiteral("match"));
            // The seven sets are gone through again and again to fill 18 attributes, each with the
            // points of side a: k = 1 gives "9", k = 4 to 6 give empty values and k = 7 starts
            // over with "11".
            for (int k = 0; k < 18; ++k)
                w.writeAttribute(QStringLiteral("set-%1").arg(k), r.satz[k % 7].left(2).trimmed());
            w.writeAttribute(QStringLiteral("player-a"), r.playerA);
            w.writeAttribute(QStringLiteral("player-b"), r.playerB);
            w.writeAttribute(QStringLiteral("sets-a"), QString::number(r.satzA));
            w.writeAttribute(QStringLiteral("sets-b"), QString::number(r.satzB));
            w.writeAttribute(QStringLiteral("scheduled"), QString());
            w.writeAttribute(QStringLiteral("group"), r.gruppe);
            w.writeAttribute(QStringLiteral("nr"), QString::number(r.spiel));
        }
        // Closes matches, competition and tournament, which are still open here.
        w.writeEndDocument();
        benchmark::DoNotOptimize(out.data());
    }
}

// The tables of the whole run in a working folder: Tournament, spieler_ttr, the groups' game
// tables and a Top48 whose every slot holds a player and every winner slot a result.
struct Folder {
    // The folder must be declared before work, which is initialised from its path.
    QTemporaryDir dir;
    store::WorkFolder work{dir.path()};
    QStringList groups;

    Folder() {
        Data& d = data();
        d.tournament.copyTo(work.tablePath(QStringLiteral("Tournament")));
        d.persons.copyTo(work.tablePath(QStringLiteral("spieler_ttr")));
        for (int g = 0; g < kGroups; ++g) {
            const QString code = QStringLiteral("G%1").arg(g);
            store::Table t(work.tablePath(code), tables::gameTable());
            // The full list is searched for each group, which is slow but happens before any
            // timing; 15 rows match each code.
            for (const upload::UploadRow& r : d.rows) {
                if (r.knockOut || r.gruppe != code) continue;
                const int i = t.appendBlank();
                t.setText(i, "gruppe", code);
                t.setInteger(i, "runde", r.runde);
                // Games are numbered 1 to 15 in the table, in place of the number game() worked
                // out.
                t.setInteger(i, "spiel", i + 1);
                t.setInteger(i, u"SÄTZE", r.saetze);
                t.setInteger(i, "satz_a", r.satzA);
                t.setInteger(i, "satz_b", r.satzB);
                t.setInteger(i, "punkt_a", r.punktA);
                for (int k = 0; k < 7; ++k)
                    t.setText(i, QStringLiteral("satz_%1").arg(k + 1), r.satz[k]);
                t.setText(i, "player_a", r.playerA);
                t.setText(i, "player_b", r.playerB);
                t.setText(i, "internr_a", r.internalNrA);
                t.setText(i, "internr_b", r.internalNrB);
                t.setText(i, "ak_group_a", r.ageGroupA);
                t.setText(i, "ak_group_b", r.ageGroupB);
                t.setInteger(i, "ok", 3);
            }
            t.save();
            groups << code;
        }
        store::Table bracket =
            knockout::engine::ko_feld_neu(work.tablePath(QStringLiteral("Top48")));
        store::Table list(work.tablePath(QStringLiteral("Top48Spieler")),
                          knockout::engine::playerListRecord());
        // Each bracket row gets a list row with the same number and the same name, so the two
        // tables can be matched by either. The slot's own player is also entered as its winner.
        for (int r = 0; r < bracket.recordCount(); ++r) {
            const int nr = r + 1;
            bracket.setInteger(r, "Lfd_nr", nr);
            bracket.setText(r, "Spi", QStringLiteral("Spieler %1").arg(nr));
            bracket.setInteger(r, "G_Nr1", nr);
            bracket.setText(r, "Gew", QStringLiteral("Spieler %1").arg(nr));
            bracket.setText(r, "Ergebnis", QStringLiteral("5,-8,9,7"));
            const int p = list.appendBlank();
            list.setInteger(p, "LfdNr", nr);
            list.setText(p, "Name_a", QStringLiteral("Spieler %1").arg(nr));
            // Gives multiples of ten only: row 1 is PL10, row 100 is PL0 and row 101 is PL10
            // again. By the rule in game() these players all belong to Klasse 0, the class set
            // below.
            list.setText(p, "Player_a", QStringLiteral("PL%1").arg(nr * 10 % kPersons));
            list.setText(p, "InterNr_a", QStringLiteral("NU%1").arg(nr * 10 % kPersons));
            list.setText(p, "Ak_Group_a", ageGroup(0));
        }
        bracket.save();
        list.save();
    }
};

// Choices and answers for a run without a user. path must stay declared before dialogs, because
// the last of the three answers copies it when it is built.
struct Combined {
    upload::CombinedChoice choice;
    QString path;
    upload::CombinedDialogs dialogs;

    // The three answers stand in for the user: messages are dropped, the question is answered with
    // yes, and the file name asked for is path, whatever is suggested.
    explicit Combined(const Folder& f)
        : path(f.dir.filePath(QStringLiteral("Turnier_Ergebnisse.xml"))),
          dialogs{[](const std::vector<platform::Message>&) {},
                  [](const platform::Message&) { return true; },
                  [p = path](const QString&) { return p; }} {
        // Only the paths of the three knock-out program tables are given; Folder writes no such
        // files.
        choice.disciplines = {QStringLiteral("Top48 KO spezial")};
        choice.groups = f.groups;
        choice.koProgram =
            upload::KoProgramFiles{f.dir.path(), f.dir.filePath("ko_teiln.dbf"),
                                   f.dir.filePath("ko_disz_ruv.dbf"), f.dir.filePath("zeit.dbf")};
    }
    platform::Outcome run(const Folder& f) const {
        return upload::runCombinedUpload(f.work, choice, dialogs);
    }
};

void BM_combined(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the number
    // of passes. The folder is then built once, outside the timing, and later passes work on what
    // earlier ones left there.
    static Folder f;
    const Combined c(f);
    const QString& path = c.path;
    for (auto _ : state) {
        const platform::Outcome o = c.run(f);
        // The first message gives the reason; the fixed text covers an outcome without messages,
        // where front() must not be called.
        if (!o.done)
            state.SkipWithError(o.messages.empty() ? "the run ended early"
                                                   : qPrintable(o.messages.front().text));
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

// The writer's file, and the folder after the first and the second combined run.
bool writeOutputs(const QString& dir) {
    Data& d = data();
    const upload::PersonIndex index(d.persons, true);
    std::vector<upload::UploadRow> rows = d.rows;
    bool ok = bench::writeFile(
        dir + QStringLiteral("/writer.xml"),
        upload::assembleUpload(d.tournament, rows, index, upload::Writer::Combined).bytes);
    // A folder of its own, not the one BM_combined uses, so that combined-1 really shows a first
    // run.
    const Folder f;
    const Combined c(f);
    for (int run = 1; run <= 2; ++run) {
        // The run stands before && so that it takes place even when an earlier step failed; the
        // copy below is ordered the same way.
        ok = c.run(f).done && ok;
        ok = bench::copyFolder(f.dir.path(), dir + QStringLiteral("/combined-%1").arg(run)) && ok;
    }
    return ok;
}

}  // namespace

BENCHMARK(BM_combined)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_writer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_xml_writer)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv, writeOutputs);
}
