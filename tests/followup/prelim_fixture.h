#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include "followup/top/evaluation_marks.h"
#include "followup/top/top_context.h"
#include "groups/game_table_builder.h"
#include "groups/group_members.h"
#include "groups/group_registration.h"
#include "groups/tournament_folder.h"
#include "groupstage/game_row.h"
#include "groupstage/start_auswertung.h"
#include "platform/recording_messages.h"
#include "shell/schedule_tables.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

// A tournament folder with its own display folder, evaluation marks and a message recorder, as a
// TOP page works with them.
struct TopFolder {
    TournamentFolder t;
    TempFolder display;
    followup::EvaluationMarks marks;
    platform::RecordingMessages messages;
    followup::TopContext ctx{t.folder(), marks, messages, QDate(2024, 5, 11), display.path()};

    store::WorkFolder work() const { return t.folder(); }
    QString path(const QString& name) const { return t.tmp.file(name); }
    bool exists(const QString& table) const { return work().tableExists(table); }
    store::Table table(const QString& name) const {
        return store::Table::load(work().tablePath(name));
    }
    store::Table ttAlle() const { return table(QStringLiteral("tt_alle")); }
};

inline QString padded(const QString& code) {
    return code.leftJustified(4, u' ');
}

// Participants "<letter>1" .. "<letter>n" of club "V<letter>" in the group, on positions 1..n,
// with internal number "<letter>00<k>", player id "P<letter><k>" and age group "Jungen 15".
inline void addPrelimPlayers(const store::WorkFolder& work, const QString& code, int n,
                             const QString& letter) {
    store::Table t = store::Table::load(work.tablePath(QStringLiteral("tt_alle")));
    for (int k = 1; k <= n; ++k) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", code);
        t.setText(r, "lfdnr", QString::number(k).rightJustified(2, u'0'));
        t.setText(r, "name", letter + QString::number(k));
        t.setText(r, "verein", u'V' + letter);
        t.setText(r, "bezirk", QStringLiteral("B1"));
        t.setText(r, "internalnr", letter + QStringLiteral("00") + QString::number(k));
        t.setText(r, "age_group", QStringLiteral("Jungen 15"));
        t.setText(r, "player", u'P' + letter + QString::number(k));
        t.setText(r, "geb_jahr", QStringLiteral("2010"));
    }
    t.save();
}

// Every game of the group decided for the lower seat 3:0, so seat k ends on place k.
inline void playGroup(const store::WorkFolder& work, const QString& code) {
    store::Table games = store::Table::load(work.tablePath(code));
    for (int r = 0; r < games.recordCount(); ++r) {
        const bool aWins = games.intOr0(r, "nr_a") < games.intOr0(r, "nr_b");
        groupstage::writeMatchScore(
            games, r, aWins ? groupstage::MatchScore{3, 0} : groupstage::MatchScore{0, 3});
    }
    games.save();
}

// The result of the game between two seats turned round (the other player wins 3:1).
inline void turnGame(const store::WorkFolder& work, const QString& code, int seatA, int seatB) {
    store::Table games = store::Table::load(work.tablePath(code));
    for (int r = 0; r < games.recordCount(); ++r) {
        const int a = static_cast<int>(games.intOr0(r, "nr_a"));
        const int b = static_cast<int>(games.intOr0(r, "nr_b"));
        if (a == seatA && b == seatB) groupstage::writeMatchScore(games, r, {1, 3});
        if (a == seatB && b == seatA) groupstage::writeMatchScore(games, r, {3, 1});
    }
    games.save();
}

// A preliminary group as the program makes one: participants placed, game table built and
// registered, every game played and the group evaluated.
inline void makePrelim(const store::WorkFolder& work, const QString& display, const QString& code,
                       int n, const QString& letter) {
    addPrelimPlayers(work, code, n, letter);
    const groups::GameTableBuild built = groups::spiele_liste1(
        work, padded(code), QString::fromLatin1(tables::kG2_20erSys), false, display);
    ASSERT_TRUE(built.built()) << code.toStdString();
    ASSERT_TRUE(groups::registerBuiltGroup(work, padded(code), built.seats, 3, false).done);
    playGroup(work, code);
    ASSERT_TRUE(groupstage::start_auswertung(work, code, built.seats, 3).written);
}

// The members of a group in seat order, each as "name@position".
inline QStringList members(const store::Table& ttAlle, const QString& code) {
    QStringList out;
    for (int r : groups::groupMembers(ttAlle, padded(code))) {
        out << ttAlle.trimmed(r, "name") + u'@' + ttAlle.trimmed(r, "lfdnr");
    }
    return out;
}

inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
