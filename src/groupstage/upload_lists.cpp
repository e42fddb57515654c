/*
 * Builds the rows and messages of one upload list from the table Ak_Vergleich. uploadList loads
 * the table and hands its ownership to the builder for the requested list, which collects matching
 * record numbers, adds messages, sorts where the list needs it and moves the table into the
 * result. playersWithoutData fills and returns a table of its own instead. Row numbers are valid
 * only for the table returned with them. The builders share small tests on a record, so changing
 * one of these shifts several lists at once.
 */
#include "groupstage/upload_lists.h"

#include <QSet>
#include <algorithm>

#include "platform/outcome.h"
#include "store/index_tag.h"
#include "store/layout_text.h"

namespace groupstage {

namespace {

using platform::Icon;
using platform::toTell;

const QString kComparison = QStringLiteral("Ak_Vergleich");

// ready, played and marked decide together about a game: taken needs all three, while leftOut
// collects the game as soon as one of them fails.
bool ready(const store::Table& t, int r) {
    return t.intOr0(r, "ok") == 3;
}
bool played(const store::Table& t, int r) {
    return t.intOr0(r, u"SÄTZE") != 0;
}
bool marked(const store::Table& t, int r) {
    return t.intOr0(r, "Ak_Tour") == 3;
}

// Padding on the left lines up numbers of different length inside a sort key: at width 3, 9
// becomes "  9" and 10 becomes " 10". A longer number is not cut.
QString num(long long n, int width) {
    return QString::number(n).rightJustified(width, u' ');
}

// Age class of A and of B, group, round, game number.
QString sortKey(const store::Table& t, int r) {
    return t.text(r, "ak_group_a") + t.text(r, "ak_group_b") + t.text(r, "GrSort") +
           num(t.intOr0(r, "runde"), 3) + num(t.intOr0(r, "spiel"), 3);
}

// Reorders record numbers by a text key under the German collation. The keys are built once in
// advance, so comparing does not read the table again, and rows with equal keys keep the order in
// which they were collected.
void sortBy(std::vector<int>& rows, const std::function<QString(int)>& key) {
    const QCollator& collator = store::germanCollator();
    std::vector<std::pair<QString, int>> keyed;
    keyed.reserve(rows.size());
    for (int r : rows) keyed.emplace_back(key(r), r);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
}

UploadListRun taken(std::unique_ptr<store::Table> t) {
    UploadListRun run;
    bool carried = false;
    for (int r = 0; r < t->recordCount(); ++r) {
        if (t->isDeleted(r) || !ready(*t, r) || !played(*t, r) || !marked(*t, r)) continue;
        // Asked only after the other tests, so the note about carried games appears only for games
        // that would otherwise have been taken. Such a game is in neither list, since leftOut does
        // not look at vorrunde.
        if (t->isTrue(r, "vorrunde")) {
            carried = true;
        } else {
            run.rows.push_back(r);
        }
    }
    if (carried) {
        run.messages.push_back(toTell(
            QStringLiteral("Übernommene Spiele aus Vorrunden werden für Click-tt in der Endrunde "
                           "gestrichen. (sonst Spiel doppelt !)"),
            QStringLiteral("INFO:")));
    }
    // If every game that passed the tests was carried over, this message follows the note above.
    if (run.rows.empty()) {
        run.messages.push_back(
            toTell(QStringLiteral("Keine Spiele die übernommen werden konnten !\n\n"
                                  "Die 3 unteren Listen helfen die Ursache dafür zu finden."),
                   QStringLiteral("INFO:"), Icon::Stop));
    }
    const store::Table& table = *t;
    sortBy(run.rows, [&](int r) { return sortKey(table, r); });
    // The run takes ownership because the report reads the records after this function has
    // returned.
    run.source = std::move(t);
    return run;
}

// Locked games drop out for the bridge page only; the group-stage page keeps them in its lists.
bool skipped(const store::Table& t, int r, UploadPageKind kind) {
    return t.isDeleted(r) || (kind == UploadPageKind::Bridge && t.isTrue(r, "sperr"));
}

UploadListRun leftOut(std::unique_ptr<store::Table> t, UploadPageKind kind) {
    UploadListRun run;
    for (int r = 0; r < t->recordCount(); ++r) {
        if (skipped(*t, r, kind)) continue;
        // The exact opposite of the test in taken: a game with ok 3, SÄTZE 4 and Ak_Tour 0 lands
        // here through the last condition alone.
        if (!ready(*t, r) || !played(*t, r) || !marked(*t, r)) run.rows.push_back(r);
    }
    if (run.rows.empty()) {
        run.messages.push_back(
            toTell(QStringLiteral("Keine Spiele die nicht übernommen werden konnten !"),
                   QStringLiteral("INFO"), Icon::Information));
    }
    const store::Table& table = *t;
    // The bridge page sorts by GrSort alone, so games of one sort group stay in record order.
    if (kind == UploadPageKind::Bridge)
        sortBy(run.rows, [&](int r) { return table.text(r, "GrSort"); });
    else
        sortBy(run.rows, [&](int r) { return sortKey(table, r); });
    run.source = std::move(t);
    return run;
}

// Each player without an identity once per group, name and club.
UploadListRun playersWithoutData(const store::WorkFolder& work, std::unique_ptr<store::Table> t,
                                 UploadPageKind kind) {
    UploadListRun run;
    // One game can yield two rows, one for each side, so the players need a table of their own.
    // Side B is stored in the same "_a" columns as side A.
    auto list = std::make_unique<store::Table>(
        work.tablePath(QStringLiteral("Tmp__AkV")),
        store::parseLayout(QStringLiteral("Gruppe C 30\nName_a C 20\nVerein_a C 14\n"
                                          "ak_Group_a C 20\nPlayer_a C 10\nInterNr_a C 13\n"
                                          "InterNr_a2 C 13\nType0 C 20\n")));
    QSet<QString> seen;
    // Tells two empty results apart further down: no game to examine, or games whose players all
    // have their data.
    bool games = false;
    for (int r = 0; r < t->recordCount(); ++r) {
        // Only played games that are not ready are searched, so a gap in the data of a ready game
        // is not reported.
        if (skipped(*t, r, kind) || ready(*t, r) || !played(*t, r)) continue;
        games = true;
        for (const char side : {'a', 'b'}) {
            // Builds the field name for the current side: "name_" becomes "name_a" in the first
            // pass and "name_b" in the second.
            auto f = [side](const char* stem) {
                return QString::fromLatin1(stem) + QLatin1Char(side);
            };
            // A player is passed over only when both numbers are filled; one missing number is
            // enough to be listed.
            if (!t->trimmed(r, f("internr_")).isEmpty() && !t->trimmed(r, f("player_")).isEmpty())
                continue;
            const QString key =
                t->text(r, "gruppe") + t->text(r, f("name_")) + t->text(r, f("verein_"));
            // The first game in record order wins, so the age class and numbers shown for a player
            // are those stored there.
            if (seen.contains(key)) continue;
            seen.insert(key);
            const int row = list->appendBlank();
            list->setText(row, "Gruppe", t->text(r, "gruppe"));
            list->setText(row, "Name_a", t->text(r, f("name_")));
            list->setText(row, "Verein_a", t->text(r, f("verein_")));
            list->setText(row, "ak_Group_a", t->text(r, f("ak_group_")));
            list->setText(row, "Player_a", t->text(r, f("player_")));
            list->setText(row, "InterNr_a", t->text(r, f("internr_")));
            // Not every table has this second number; without the field the column stays as
            // appendBlank left it.
            if (t->hasField(f("internr_") + u'2'))
                list->setText(row, "InterNr_a2", t->text(r, f("internr_") + u'2'));
            list->setText(row, "Type0", t->text(r, "type0"));
            // This is the record number in list, not in t, and therefore fits the source handed
            // back below.
            run.rows.push_back(row);
        }
    }
    // When no game was examined, the wording depends on the page; when games were examined but no
    // player was missing data, both pages share the last text.
    if (!games && kind == UploadPageKind::Bridge) {
        run.messages.push_back(toTell(QStringLiteral("Keine Spieler ohne Click-tt_Daten."),
                                      QStringLiteral("INFO:"), Icon::Information));
    } else if (!games) {
        run.messages.push_back(toTell(QStringLiteral("Keine Spieler ohne Click-tt Daten !"),
                                      QStringLiteral("INFO"), Icon::Information));
    } else if (run.rows.empty()) {
        run.messages.push_back(
            toTell(QStringLiteral("Keine Spieler ohne Click-tt_Daten."), QStringLiteral("INFO:")));
    }
    const store::Table& table = *list;
    sortBy(run.rows, [&](int r) {
        return table.text(r, "Gruppe") + table.text(r, "Name_a") + table.text(r, "Verein_a");
    });
    run.source = std::move(list);
    return run;
}

UploadListRun mixedAgeClasses(std::unique_ptr<store::Table> t, UploadPageKind kind) {
    UploadListRun run;
    for (int r = 0; r < t->recordCount(); ++r) {
        if (skipped(*t, r, kind) || ready(*t, r)) continue;
        // Trimmed, so that padding does not count as a difference. Whether the game was played is
        // not asked, so unplayed games with two age classes appear too.
        if (t->trimmed(r, "ak_group_a") != t->trimmed(r, "ak_group_b")) run.rows.push_back(r);
    }
    if (run.rows.empty()) {
        run.messages.push_back(
            toTell(QStringLiteral("Keine Spiele mit verschiedenen Altersklassen !"),
                   QStringLiteral("INFO"), Icon::Information));
    }
    const store::Table& table = *t;
    // Orders by group, then game number padded to four places, then name and club of player A.
    sortBy(run.rows, [&](int r) {
        return table.text(r, "gruppe") + num(table.intOr0(r, "spiel"), 4) +
               table.text(r, "name_a") + table.text(r, "verein_a");
    });
    run.source = std::move(t);
    return run;
}

// Always filters as the bridge page does, so locked games are left out whoever asks, and keeps
// record order by not sorting. UploadPage::showAgeClassMismatches uses the same layout for a
// narrower choice that also tests ok and SÄTZE.
UploadListRun ageClassesNotFound(std::unique_ptr<store::Table> t) {
    UploadListRun run;
    for (int r = 0; r < t->recordCount(); ++r) {
        if (!skipped(*t, r, UploadPageKind::Bridge) && !marked(*t, r)) run.rows.push_back(r);
    }
    if (run.rows.empty()) {
        run.messages.push_back(toTell(
            QStringLiteral("Alle Altersklassen stimmen mit diesem Click-TT Turnier überein !"),
            QStringLiteral("INFO:"), Icon::Information));
    }
    run.source = std::move(t);
    return run;
}

}  // namespace

UploadListRun uploadList(const store::WorkFolder& work, UploadList list, UploadPageKind kind) {
    UploadListRun run;
    // The result has neither messages nor a source here, so callers must check rows before using
    // source.
    if (!work.tableExists(kComparison)) return run;
    auto t = std::make_unique<store::Table>(store::Table::load(work.tablePath(kComparison)));
    bool any = false;
    // Stops at the first live record. A table whose records are all deleted is treated like one
    // with none.
    for (int r = 0; r < t->recordCount() && !any; ++r) any = !t->isDeleted(r);
    if (!any) {
        const bool first = kind == UploadPageKind::GroupStage &&
                           (list == UploadList::Taken || list == UploadList::LeftOut);
        run.messages.push_back(toTell(first ? QStringLiteral("XML-Datei neu erstellen !")
                                            : QStringLiteral("Bitte XML-Datei neu erstellen !"),
                                      QStringLiteral("INFO:"), Icon::Stop));
        return run;
    }
    // The table is moved into the builder in each case, so t must not be used after the switch.
    switch (list) {
        case UploadList::Taken:
            return taken(std::move(t));
        case UploadList::LeftOut:
            return leftOut(std::move(t), kind);
        case UploadList::PlayersWithoutData:
            return playersWithoutData(work, std::move(t), kind);
        case UploadList::MixedAgeClasses:
            return mixedAgeClasses(std::move(t), kind);
        case UploadList::AgeClassesNotFound:
            return ageClassesNotFound(std::move(t));
    }
    // Reached only with a value outside the enumerators; the result is then empty.
    return run;
}

}  // namespace groupstage
