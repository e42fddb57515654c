#pragma once

// What the tests of the main and consolation windows put into their tournament folder: the
// disciplines of the bracket table as the picker builds them, preliminary groups played out and
// the groups assigned to the draws.
#include <QString>
#include <initializer_list>
#include <vector>

#include "knockout/common/discipline_block.h"
#include "knockout/common/discipline_kind.h"
#include "knockout/engine/bracket_record.h"
#include "prelim_fixture.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace main_consolation {

struct Assignment {
    const char* disz;  // "H51", "T51" (sixteen players); "H01", "T01" (eight players)
    const char* group;
    int quota;
    bool trostQAnz = false;
};

// Disciplines numbered from 1 appended to the system's bracket table.
inline void addDisciplines(const store::WorkFolder& work, knockout::DrawKind kind,
                           std::initializer_list<const char*> names) {
    const QString name = knockout::bracketTableName(kind);
    store::Table b(work.path(name + QStringLiteral(".dbf")),
                   knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation));
    if (work.tableExists(name)) b = store::Table::load(work.tablePath(name));
    int n = 0;
    for (const char* d : names)
        knockout::appendDisciplineBlock(b, kind, ++n, QString::fromUtf8(d), QStringLiteral("J15"));
    b.save();
}

// Preliminary groups "A".."H" of the given sizes, every game played so that seat k ends on
// place k.
inline void addGroups(const store::WorkFolder& work, const QString& display,
                      const std::vector<int>& sizes) {
    int k = 0;
    for (int n : sizes) {
        const QString code(QChar(u'A' + k++));
        makePrelim(work, display, code, n, code);
    }
}

// The game between two seats of a played group ends with the winner's 3 games against the
// loser's few (2 or 1 instead of 0), so that the loser's game difference rises while every place
// stays; the group is evaluated again.
struct CloseGame {
    char group;
    int loser, winner;
    int loserGames;
};

inline void playClose(const store::WorkFolder& work, const std::vector<CloseGame>& games) {
    for (const CloseGame& c : games) {
        const QString code(QChar::fromLatin1(c.group));
        store::Table t = store::Table::load(work.tablePath(code));
        for (int r = 0; r < t.recordCount(); ++r) {
            const int a = static_cast<int>(t.intOr0(r, "nr_a"));
            const int b = static_cast<int>(t.intOr0(r, "nr_b"));
            if (a == c.loser && b == c.winner) groupstage::writeMatchScore(t, r, {c.loserGames, 3});
            if (a == c.winner && b == c.loser) groupstage::writeMatchScore(t, r, {3, c.loserGames});
        }
        t.save();
        const store::Table ausw = store::Table::load(work.tablePath(QStringLiteral("tt_ausw")));
        int seats = 0;
        for (int r = 0; r < ausw.recordCount(); ++r)
            if (ausw.trimmed(r, "gruppe").trimmed() == code) seats = int(ausw.intOr0(r, "gr_sys"));
        ASSERT_TRUE(groupstage::start_auswertung(work, code, seats, 3).written) << c.group;
    }
}

inline void assignGroups(const store::WorkFolder& work, const std::vector<Assignment>& rows) {
    store::Table d = store::Table::load(work.tablePath(QStringLiteral("ruv_def")));
    for (const Assignment& a : rows) {
        const int r = d.appendBlank();
        d.setText(r, "disz", QLatin1String(a.disz));
        d.setText(r, "gruppe", QLatin1String(a.group));
        d.setInteger(r, "qanz", a.quota);
        if (a.trostQAnz) d.setText(r, "q_trost", QStringLiteral("Trost = Q-Anz"));
    }
    d.save();
}

}  // namespace main_consolation
