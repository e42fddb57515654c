#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "groups/game_table_builder.h"
#include "groups/group_registration.h"
#include "groups/tournament_folder.h"
#include "groupstage/score_entry.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/participant_row.h"

// A tournament with preliminary groups as the program makes them: participants in tt_alle,
// each group's game table built by the group formation's builder and registered, results
// entered as the group-stage screen enters a typed score.
struct FollowUpFolder : TournamentFolder {
    QString display() const { return tmp.file(QStringLiteral("anzeige")); }

    FollowUpFolder() { QDir().mkpath(display()); }

    // A participant of the group; the number gives start number, player identity "P<n>",
    // internal number "NU<n>", district "B<n>" and age group "Jungen 15".
    static ParticipantRow player(const QString& group, int lfdnr, const QString& name,
                                 const QString& club, int id) {
        ParticipantRow p;
        p.gruppe = group;
        p.lfdnr = QString::number(lfdnr).rightJustified(2, u'0');
        p.name = name;
        p.club = club;
        p.district = QStringLiteral("B%1").arg(id);
        p.player = QStringLiteral("P%1").arg(id);
        p.internalNr = QStringLiteral("NU%1").arg(id);
        p.ageGroup = QStringLiteral("Jungen 15");
        p.ak = QStringLiteral("Jungen15");
        return p;
    }

    void addRows(const std::vector<ParticipantRow>& rows) const {
        store::Table t = load(QStringLiteral("tt_alle.dbf"));
        for (const ParticipantRow& p : rows) appendParticipant(t, p);
        t.save();
    }

    // A group of n players "<code> Spieler k" of "Verein k" (identity 100 * index + k), built
    // and registered with 3 winning games.
    void prelim(const QString& code, int n, int idBase) const {
        std::vector<ParticipantRow> rows;
        for (int k = 1; k <= n; ++k)
            rows.push_back(player(code, k, QStringLiteral("%1 Spieler %2").arg(code).arg(k),
                                  QStringLiteral("Verein %1").arg(k), idBase + k));
        addRows(rows);
        build(code);
    }

    void build(const QString& code,
               const QString& schedule = QStringLiteral("G_2_20ER.SYS")) const {
        const groups::GameTableBuild b = groups::spiele_liste1(
            folder(), code.leftJustified(4, u' '), schedule, false, display());
        ASSERT_TRUE(b.built()) << code.toStdString();
        ASSERT_TRUE(
            groups::registerBuiltGroup(folder(), code.leftJustified(4, u' '), b.seats, 3, false));
    }

    // Enters a typed score (3:0, 3:1 ...) in every game: the lower start number wins, with
    // `loser(a, b)` games for the loser.
    void play(
        const QString& code,
        const std::function<int(int a, int b)>& loser = [](int, int) { return 1; }) const {
        store::Table games = load(code + QStringLiteral(".dbf"));
        for (int r = 0; r < games.recordCount(); ++r) {
            const int a = static_cast<int>(games.intOr0(r, "nr_a"));
            const int b = static_cast<int>(games.intOr0(r, "nr_b"));
            const int l = loser(a, b);
            const int saetze = a < b ? 30 + l : 10 * l + 3;
            ASSERT_EQ(groupstage::applyTypedScore(games, r, saetze, 3),
                      groupstage::TypedOutcome::Written);
        }
        games.save();
    }

    store::Table ttAlle() const { return load(QStringLiteral("tt_alle.dbf")); }

    // Rows of tt_alle in the group, in start-number order, as "lfdnr name".
    QStringList members(const QString& code) const {
        const store::Table t = ttAlle();
        QStringList out;
        for (int r = 0; r < t.recordCount(); ++r) {
            if (!t.isDeleted(r) && t.trimmed(r, "gruppe") == code)
                out << t.text(r, "lfdnr") + u' ' + t.trimmed(r, "name");
        }
        out.sort();
        return out;
    }
};
