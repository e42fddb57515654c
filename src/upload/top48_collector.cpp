#include "upload/top48_collector.h"

#include <QHash>

#include "knockout/engine/decided_matches.h"
#include "knockout/engine/top48_work_tables.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"

namespace upload {

namespace {

struct Field {
    int d3;
    int rounds;
    const char* upper;  // places 1-24
    const char* lower;  // places 25-48
};

constexpr Field kFields[] = {
    {1, 3, "8er 1-24", "8er 25-"},   {7, 1, "Pl. 3/4", "Pl.27/28"},
    {2, 4, "16er 1-24", "16er 25-"}, {8, 1, "Pl. 7/8", "Pl.31/32"},
    {3, 5, "32er 1-24", "32er 25-"}, {9, 1, "Pl.11/12", "Pl.35/36"},
    {4, 2, "Pl.13/16", "Pl.37/40"},  {10, 1, "Pl.15/16", "Pl.39/40"},
    {5, 2, "Pl.17/20", "Pl.41/44"},  {11, 1, "Pl.19/20", "Pl.43/44"},
    {6, 2, "Pl.21/24", "Pl.45/48"},  {12, 1, "Pl.23/24", "Pl.47/48"},
};

struct Person {
    QString name, club, internr, ageGroup, player;
};

}  // namespace

CollectorRun Top48Collector::collect(const store::WorkFolder& work) const {
    CollectorRun run;
    const store::Table bracket =
        store::Table::load(work.tablePath(QString::fromLatin1(knockout::engine::kTop48)));
    const store::Table list =
        store::Table::load(work.tablePath(QString::fromLatin1(knockout::engine::kTop48Spieler)));
    QHash<int, Person> persons;
    for (int r = 0; r < list.recordCount(); ++r) {
        const int nr = static_cast<int>(list.intOr0(r, "LfdNr"));
        if (list.isDeleted(r) || nr == 0 || persons.contains(nr)) continue;
        persons.insert(
            nr, {list.trimmed(r, "Name_a"), list.trimmed(r, "Verein_a"), list.text(r, "InterNr_a"),
                 list.trimmed(r, "Ak_Group_a"), list.trimmed(r, "Player_a")});
    }
    // The rows of each part and field, in table order.
    QHash<QString, std::vector<int>> fields;
    for (int r = 0; r < bracket.recordCount(); ++r) {
        if (bracket.isDeleted(r)) continue;
        fields[bracket.trimmed(r, "D_1") + u'|' + bracket.trimmed(r, "D_2") + u'|' +
               QString::number(bracket.intOr0(r, "D_3"))]
            .push_back(r);
    }
    int number = 1;
    for (const char* sex : {"H", "D"}) {
        for (const char* half : {"ob", "un"}) {
            for (const Field& f : kFields) {
                const auto it =
                    fields.constFind(QString::fromLatin1(sex) + u'|' + QString::fromLatin1(half) +
                                     u'|' + QString::number(f.d3));
                if (it == fields.constEnd()) continue;
                const QString text =
                    QString::fromLatin1(sex) + u' ' +
                    QString::fromLatin1(QLatin1String(half) == "ob" ? f.upper : f.lower);
                for (int round = 1; round <= f.rounds; ++round) {
                    for (const knockout::engine::DecidedMatch& m :
                         knockout::engine::decidedMatches(bracket, *it, round)) {
                        UploadRow row;
                        row.knockOut = true;
                        row.gruppe = text;
                        row.runde = round;
                        row.type0 = QStringLiteral("Einzel");
                        const Person a = persons.value(m.numberA);
                        const Person b = persons.value(m.numberB);
                        row.nameA = a.name.left(20);
                        row.vereinA = a.club;
                        row.internrA = a.internr;
                        row.akGroupA = a.ageGroup;
                        row.playerA = a.player;
                        row.nameB = b.name.left(20);
                        row.vereinB = b.club;
                        row.internrB = b.internr;
                        row.akGroupB = b.ageGroup;
                        row.playerB = b.player;
                        markReadiness(row, 8, number);
                        applyResult(row, m.result, m.winnerNumber == m.numberB);
                        run.rows.push_back(std::move(row));
                    }
                }
            }
        }
    }
    if (run.rows.empty()) {
        run.messages.push_back(
            platform::toTell(QStringLiteral("Im KO-Teil noch keine Spiele vorhanden !")));
    }
    return run;
}

}  // namespace upload
