/*
 * Copies results from preliminary game tables into a new group's table by matching the two players
 * of each game. carryIntoGroup runs t16_uebernahme once per preliminary group, which loads both
 * tables, lets carryResults do the matching in memory and saves the target. The vorrunde flag ties
 * the runs together: it marks a result as carried, so a later run may replace it, while a result
 * without the flag is kept and reported. A CarryCount gathers the findings of all runs for the
 * closing message.
 */
#include "followup/top/carry_over.h"

#include <optional>

#include "groupstage/game_row.h"
#include "shell/group_files.h"
#include "store/store_error.h"

namespace followup {
namespace {

const char16_t* const kSaetze = u"SÄTZE";

using Pair = groupstage::GamePair;

// Deleted rows are passed over and the first matching row wins. The order of the players matters
// here, so the caller has to search for the reversed pair separately.
std::optional<int> findPair(const store::Table& games, const Pair& pair) {
    for (int row = 0; row < games.recordCount(); ++row) {
        if (!games.isDeleted(row) && Pair::of(games, row) == pair) return row;
    }
    return std::nullopt;
}

// Keeps a blank field distinct from a zero: a value missing in the source is blanked in the
// target, which also clears what stood there before.
void setNumberOrBlank(store::Table& t, int row, const char16_t* field,
                      std::optional<long long> value) {
    if (value) {
        t.setInteger(row, field, *value);
    } else {
        t.setBlank(row, field);
    }
}

std::optional<long long> negated(std::optional<long long> v) {
    if (v) return -*v;
    return v;
}

// With mirror set, the a and b fields change places and the difference changes sign: SÄTZE 31,
// satz_a 3, satz_b 1 and satz_diff 2 arrive as 13, 1, 3 and -2.
void copyResult(store::Table& target, int to, const store::Table& source, int from, bool mirror) {
    const auto get = [&](const char16_t* field) { return source.integer(from, field); };
    if (mirror) {
        target.setInteger(to, kSaetze, mirroredSaetze(source.intOr0(from, kSaetze)));
        setNumberOrBlank(target, to, u"satz_a", get(u"satz_b"));
        setNumberOrBlank(target, to, u"satz_b", get(u"satz_a"));
        setNumberOrBlank(target, to, u"punkt_a", get(u"punkt_b"));
        setNumberOrBlank(target, to, u"punkt_b", get(u"punkt_a"));
        setNumberOrBlank(target, to, u"satz_diff", negated(get(u"satz_diff")));
    } else {
        for (const char16_t* field :
             {kSaetze, u"satz_a", u"satz_b", u"punkt_a", u"punkt_b", u"satz_diff"}) {
            setNumberOrBlank(target, to, field, get(field));
        }
    }
    for (int k = 1; k <= groupstage::kGameFields; ++k) {
        const QString field = groupstage::gameFieldName(k);
        const QString score = source.text(from, field);
        target.setText(to, field, mirror ? wandle(score) : score);
    }
    // Without this flag hasOwnResult would take the carried result for one entered in the new
    // group, and a repeated carry could no longer bring over a corrected score.
    target.setLogical(to, "vorrunde", true);
}

// A blank SÄTZE reads as 0 and counts as no result. SÄTZE 31 is the game's own result only while
// vorrunde is not set.
bool hasOwnResult(const store::Table& games, int row) {
    return games.intOr0(row, kSaetze) != 0 && !games.isTrue(row, "vorrunde");
}

QString fileName(const QString& code) {
    return code.trimmed() + QStringLiteral(".DBF");
}

platform::Message missingTable(const QString& code) {
    // The message uses the trimmed code and not the file-safe one, so a code that cannot name a
    // file is still shown to the user.
    return platform::toTell(QStringLiteral("FEHLER:  '") + fileName(code) +
                            QStringLiteral("'  existiert nicht !"));
}

platform::Message storeFailure(const store::StoreError& e) {
    return platform::toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
}

// The game table of a code, when the code may name a file and the table exists.
QString tablePath(const store::WorkFolder& work, const QString& code) {
    // An empty path stands for both an unusable code and a missing table, and the callers report
    // them alike.
    const QString safe = shell::fileSafeGroup(code);
    if (safe.isEmpty()) return {};
    return work.find(store::WorkFolder::tableFileName(safe));
}

QString withOwnResults(QString text, const CarryCount& count) {
    const QString line = ownResultsLine(count);
    if (!line.isEmpty()) text += QStringLiteral("\n\n") + line;
    return text;
}

}  // namespace

QString ownResultsLine(const CarryCount& count) {
    // An empty line tells withOwnResults to leave the text as it is, without a trailing gap.
    if (count.ownResults.isEmpty()) return {};
    QStringList games;
    for (const int spiel : count.ownResults) games << QString::number(spiel);
    return QStringLiteral("Nicht überschrieben (Ergebnis schon eingegeben):  Spiel ") +
           games.join(QStringLiteral(", "));
}

QString wandle(QStringView gameScore) {
    // The score is padded or cut to exactly four characters, so that the two halves can be taken
    // by position.
    const QString score = gameScore.toString().leftJustified(4, u' ', true);
    if (score.trimmed().isEmpty()) return score;
    // A half that is no number reads as 0: "11" is padded to "11  ", its second half is blank, and
    // the result is "0011".
    const int last = QStringView(score).right(2).trimmed().toInt();
    return QStringLiteral("%1").arg(last, 2, 10, QLatin1Char('0')) + score.left(2);
}

int mirroredSaetze(long long saetze) {
    const int s = static_cast<int>(saetze);
    // The exchange holds for values from 0 to 99; 30 gives 0 * 10 + 3 = 3.
    return (s % 10) * 10 + s / 10;
}

CarryCount carryResults(store::Table& target, const store::Table& source) {
    CarryCount count;
    for (int from = 0; from < source.recordCount(); ++from) {
        // An unplayed game has nothing to carry; carrying it would wipe a later result.
        if (source.isDeleted(from) || source.intOr0(from, kSaetze) == 0) continue;
        const Pair pair = Pair::of(source, from);
        bool mirror = false;
        // The same order is tried before the reversed one, and mirror is set only for the second
        // search, so a direct match is never turned round.
        std::optional<int> to = findPair(target, pair);
        if (!to) {
            to = findPair(target, pair.reversed());
            mirror = true;
        }
        if (!to) continue;
        // Only the game number is noted, and the target row stays as it is.
        if (hasOwnResult(target, *to)) {
            count.ownResults << static_cast<int>(target.intOr0(*to, "spiel"));
            continue;
        }
        copyResult(target, *to, source, from, mirror);
        // Counts copies, not distinct games: if two source rows match the same target game, the
        // later one replaces the earlier and both are counted.
        ++count.carried;
    }
    return count;
}

platform::Outcome t16_uebernahme(const store::WorkFolder& work, const QString& neu,
                                 const QString& alt, CarryCount& hf_anz) {
    // Both paths are settled before anything is loaded, and the new group is checked first, so its
    // message is the one given when both tables are missing.
    const QString newPath = tablePath(work, neu);
    if (newPath.isEmpty()) return platform::refused(missingTable(neu));
    const QString oldPath = tablePath(work, alt);
    if (oldPath.isEmpty()) return platform::refused(missingTable(alt));
    try {
        store::Table target = store::Table::load(newPath);
        const store::Table source = store::Table::load(oldPath);
        const CarryCount count = carryResults(target, source);
        // The file is written only when something changed. The count is added after the save, so a
        // failed save leaves hf_anz without results that never reached the file.
        if (count.carried > 0) target.save();
        hf_anz += count;
    } catch (const store::StoreError& e) {
        return platform::refused(storeFailure(e));
    }
    return {};
}

platform::Outcome carryIntoGroup(const store::WorkFolder& work, const QString& neu,
                                 const QStringList& preliminaries, const QString& displayDir,
                                 const shell::DisplayIo& io) {
    // Starts as not done, so an empty list of preliminaries returns without a message, a display
    // copy or a report.
    platform::Outcome outcome{false, {}};
    CarryCount hf_anz;
    for (const QString& alt : preliminaries) {
        platform::Outcome run = t16_uebernahme(work, neu, alt, hf_anz);
        // One successful run is enough, and a failed one does not stop the rest. If the second of
        // three tables is missing, its message comes first and the report on the other two
        // follows.
        outcome.done = outcome.done || run.done;
        for (platform::Message& m : run.messages) outcome.messages.push_back(std::move(m));
    }
    if (!outcome.done) return outcome;
    try {
        // Runs once after all carries, so the display gets the finished table. The code is usable
        // as a file name here, since no carry could have succeeded otherwise.
        shell::Ext_Ergebnisse(work, shell::fileSafeGroup(neu), displayDir, io);
    } catch (const store::StoreError&) {
        // The display copy never stops the work; the game table itself is saved.
    }
    outcome.messages.push_back(carryOverMessage(neu.trimmed(), hf_anz));
    return outcome;
}

platform::Message carryOverMessage(const QString& name, const CarryCount& count) {
    if (count.carried == 0) {
        return platform::toTell(
            withOwnResults(QStringLiteral("Keine Übereinstimmung der Paare für Gruppe: '") + name +
                               QStringLiteral("'  gefunden !"),
                           count));
    }
    // The count is padded to three places, so 7 appears as "  7". Games that kept their own result
    // follow after a blank line.
    return platform::toTell(
        withOwnResults(QStringLiteral("Nach '") + name + QStringLiteral("'    ") +
                           QString::number(count.carried).rightJustified(3, u' ') +
                           QStringLiteral("   Ergebnisse übernommen !\n\nSchiri-Zettel und "
                                          "Spiele-Liste können jetzt normal ausgedruckt werden !"),
                       count),
        {}, platform::Icon::Exclamation);
}

platform::Message workCopyCarryMessage(const CarryCount& count) {
    if (count.carried == 0) {
        return platform::toTell(
            withOwnResults(QStringLiteral("Keine Übereinstimmung der Paare gefunden !"), count));
    }
    return platform::toTell(withOwnResults(QString::number(count.carried).rightJustified(3, u' ') +
                                               QStringLiteral("   Ergebnisse übernommen !"),
                                           count));
}

}  // namespace followup
