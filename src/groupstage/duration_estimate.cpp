/*
 * Counts the group stage's games by state and length and turns the counts into end times.
 * countGroupGames reads the tables from the work folder; estimateDuration then works on the
 * counts, the clock and the settings passed to it and touches no files. The remaining functions
 * convert the start time and the stored setting text, whose fixed columns the writer and the
 * reader must agree on.
 */
#include "groupstage/duration_estimate.h"

#include <cmath>

#include "shell/table_defs.h"

namespace groupstage {

namespace {

QString germanShortDate(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yy"));
}

bool isPlayed(const store::Table& games, int row) {
    return games.intOr0(row, u"SÄTZE") != 0;
}

}  // namespace

int GameCounts::S() const {
    int s = 0;
    for (int k = 2; k <= 9; ++k) s += C[k];
    return s;
}

int GameCounts::G() const {
    int g = 0;
    for (int k = 2; k <= 9; ++k) g += k * C[k];
    return g;
}

void t_dauer3(GameCounts& counts, const store::Table& games) {
    for (int row = 0; row < games.recordCount(); ++row) {
        if (games.isDeleted(row)) continue;
        if (games.isTrue(row, "sperr")) {
            ++counts.L;
            continue;
        }
        ++counts.T;
        if (!isPlayed(games, row)) ++counts.M;
    }
}

void countPlayed(GameCounts& counts, const store::Table& games) {
    for (int row = 0; row < games.recordCount(); ++row) {
        if (games.isDeleted(row) || games.isTrue(row, "sperr") || !isPlayed(games, row)) continue;
        const long long k = games.intOr0(row, "satz_a") + games.intOr0(row, "satz_b");
        // A played game with another sum enters no slot but still counts in P(), so S() can be
        // smaller than P().
        if (k >= 2 && k <= 9) ++counts.C[static_cast<std::size_t>(k)];
    }
}

GameCounts countGroupGames(const store::WorkFolder& work) {
    GameCounts counts;
    const store::Table ausw = store::Table::load(work.path(QString::fromLatin1(tables::kTtAusw)));
    for (int row = 0; row < ausw.recordCount(); ++row) {
        if (ausw.isDeleted(row) || ausw.isTrue(row, "gr_sp")) continue;
        const QString code = ausw.text(row, "gruppe").trimmed();
        if (code.isEmpty() || !work.tableExists(code)) continue;
        const store::Table games = store::Table::load(work.tablePath(code));
        countPlayed(counts, games);
        t_dauer3(counts, games);
    }
    return counts;
}

// Expects a number that is not negative: 1500 gives one day later and 60 minutes, shown as "
// 1:00".
EndTime EndTime::fromMinutes(long long m) {
    constexpr long long day = 60 * 24;
    EndTime e;
    e.daysLater = static_cast<int>(m / day);
    e.minutes = static_cast<int>(m - e.daysLater * day);
    return e;
}

QString EndTime::text() const {
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char(' '))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString EndTime::dateText(const QDate& today) const {
    if (daysLater < 1) return {};
    return QStringLiteral("( ") + germanShortDate(today.addDays(daysLater)) + QStringLiteral(" )");
}

DurationEstimate estimateDuration(const GameCounts& c, std::optional<QTime> start, const QTime& now,
                                  int tables, double plannedMinutesPerGame) {
    DurationEstimate r;
    // Without any unlocked game there is nothing to share out.
    if (c.T > 0) {
        r.shareMissing = 100.0 * c.M / c.T;
        r.sharePlayed = 100.0 - *r.shareMissing;
    }
    if (!start) return r;

    const long long s = start->hour() * 3600LL + start->minute() * 60LL;
    const long long n = now.hour() * 3600LL + now.minute() * 60LL + now.second();
    const long long e = n - s;
    // A clock before the start would project an end before the start.
    if (c.G() > 0 && e >= 0) {
        // Assumes that the remaining games go at the pace so far. Started at 9:00, now 11:00, 20
        // of 60 games played: 7200 s * 60 / 20 = 21600 s, so the end is 15:00. With counts from
        // countGroupGames a game in G() is also in P(), so the check on G() keeps both divisors
        // above zero.
        const double d = static_cast<double>(e) * c.T / c.P();
        r.projectedEnd = EndTime::fromMinutes(std::llround((s + d) / 60.0));
        // The elapsed time counts once per table: 7200 s at 4 tables over 20 games is 24 minutes
        // per game.
        r.minutesPerGame = static_cast<double>(e) * tables / (c.P() * 60.0);
        r.minutesPerSet = static_cast<double>(e) * tables / (c.G() * 60.0);
    }
    // Runs from the start and not from now, so progress does not change it: 540 + 60 * 22 / 4 =
    // 870 minutes, which is 14:30.
    const double end2 = s / 60.0 + c.T * plannedMinutesPerGame / tables;
    r.computedEnd = EndTime::fromMinutes(std::llround(end2));
    return r;
}

std::optional<QTime> startFromDigits(const QString& digits) {
    if (digits.size() != 4) return std::nullopt;
    for (const QChar ch : digits) {
        if (!ch.isDigit()) return std::nullopt;
    }
    // 2400 or 1260 passes the digit test and is turned down by QTime.
    const QTime t(digits.left(2).toInt(), digits.mid(2).toInt());
    if (!t.isValid()) return std::nullopt;
    return t;
}

QString durationSettingText(const QDate& today, const QString& startDigits, int tables) {
    const QString start = startDigits.trimmed().isEmpty() ? QStringLiteral("    ")
                                                          : startDigits.left(4).leftJustified(4);
    return germanShortDate(today) + u';' + start +
           QString::number(tables).rightJustified(2, QLatin1Char(' '));
}

std::optional<StoredDuration> readDurationSetting(const QString& daten, const QDate& today) {
    const QString d = daten.trimmed();
    if (d.left(8) != germanShortDate(today)) return std::nullopt;
    StoredDuration s;
    // Columns as durationSettingText writes them: 8 characters of date, the semicolon, 4 of start,
    // 2 of tables.
    s.startDigits = d.mid(9, 4).trimmed();
    bool ok = false;
    const int tables = d.right(2).trimmed().toInt(&ok);
    // An unreadable number leaves the default of StoredDuration in place.
    if (ok) s.tables = tables;
    return s;
}

}  // namespace groupstage
