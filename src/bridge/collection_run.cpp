/*
 * Turns the results of the listed groups into the qualifier file and the draw file of one
 * knock-out discipline. The steps build on each other: evaluate the groups, collect the
 * qualifiers, seed them, build the draw. Nothing is shown here; texts gather in run.messages in
 * the order they arise, and an early return hands back those collected so far.
 */
#include "bridge/collection_run.h"

#include "bridge/draw_file.h"
#include "bridge/seeding.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"

namespace bridge {

namespace {

using platform::Icon;
using platform::toTell;

// Gives one line per row, joined by '\r' without a trailing one: name "Muster " in group "A "
// becomes "   Muster  (A)".
QString names(const std::vector<QualifierRow>& rows) {
    QStringList out;
    for (const QualifierRow& q : rows) {
        out << QStringLiteral("   ") + q.name.trimmed() + QStringLiteral("  (") +
                   q.gruppe.trimmed() + u')';
    }
    return out.join(u'\r');
}

}  // namespace

CollectionRun collectAndBuild(const store::WorkFolder& work, store::Table* ruvDef,
                              const QString& code, const std::vector<ListedGroup>& listing) {
    CollectionRun run;
    if (code.isEmpty()) {
        run.messages.push_back(toTell(QStringLiteral("Keine KO-Disziplin ausgewählt !")));
        return run;
    }
    const QString templateName = QString::fromLatin1(tables::kTqGnd);
    // Tested before anything is written, so a missing template leaves ruvDef and the qualifier
    // file as they were.
    if (!work.tableExists(templateName)) {
        run.messages.push_back(
            toTell(QStringLiteral("FILE:  'tq_gnd.dbf'  fehlt !!\r\rProgramm wird abgebrochen.")));
        return run;
    }
    // Without ruvDef the evaluation is skipped, but collecting and drawing still go ahead. The
    // save comes at once, so the evaluation is kept even if the run stops further down.
    if (ruvDef) {
        const auto warnings = evaluateGroups(work, *ruvDef, code);
        run.messages.insert(run.messages.end(), warnings.begin(), warnings.end());
        ruvDef->save();
    }
    const store::Layout layout = store::Table::load(work.tablePath(templateName)).layout();
    // Starts the qualifier file afresh with the template's columns, before the group count is
    // tested: a run with one group ends with no rows from an earlier run in it.
    store::Table(work.tablePath(qualifierTableName(code)), layout).save();
    if (listing.size() < 2) {
        run.messages.push_back({platform::Message::Kind::Timed,
                                QStringLiteral("Es müssen mindestens 2 Gruppen sein !"),
                                QStringLiteral("Zu wenig Gruppen für diese Disziplin festgelegt !"),
                                Icon::Exclamation, platform::Buttons::Ok, platform::Answer::None,
                                3000});
        return run;
    }
    Collection collection = collectQualifiers(work, listing);
    if (ruvDef) {
        clearSfAB(*ruvDef, code);
        ruvDef->save();
    }
    run.messages.push_back(toTell(collection.report()));
    // First write, before seeding: if seedQualifiers refuses, the collected rows are already in
    // the file.
    writeQualifierFile(work, code, layout, collection.rows);
    if (collection.rows.empty()) {
        run.messages.push_back(toTell(QStringLiteral("Noch keine qualifizierten Spieler vorhanden "
                                                     "!\r\r(wurde nach der Ergebniss-Eingabe, die "
                                                     "Auswertung gemacht ?)"),
                                      QStringLiteral("ACHTUNG:")));
        return run;
    }
    const platform::Outcome seeded = seedQualifiers(work, collection.rows, &run.size);
    if (!seeded) {
        run.messages.insert(run.messages.end(), seeded.messages.begin(), seeded.messages.end());
        return run;
    }
    // Written again so that the file matches the rows as seeding left them, the same ones the draw
    // is built from.
    writeQualifierFile(work, code, layout, collection.rows);
    const DrawBuild draw = buildDrawFile(work, code, collection.rows, run.size);
    // Set even when some qualifiers found no place; those only add a warning below, and the draw
    // file stands.
    run.drawBuilt = true;
    // The rows may be moved out only now, as buildDrawFile was their last user; the warning reads
    // draw.unplaced instead.
    run.qualifiers = std::move(collection.rows);
    if (!draw.unplaced.empty()) {
        run.messages.push_back(
            toTell(QStringLiteral("Diese Qualifizierten haben keinen Setzplatz bekommen und stehen "
                                  "nicht im KO-Feld:\r\r") +
                       names(draw.unplaced) +
                       QStringLiteral("\r\r(Bitte im KO-Programm von Hand setzen.)"),
                   QStringLiteral("ACHTUNG:"), Icon::Exclamation));
    }
    return run;
}

}  // namespace bridge
