/*
 * Turns group standings into the qualifier rows of a discipline, orders them for the draw and
 * writes them to their file. collectQualifiers gives each row its collection order, its running
 * number and the number of its group; byPlatz and byPlGr return copies sorted by these, so the
 * caller's rows keep their order. writeQualifierFile stores the rows with the draw position they
 * carry by then. evaluateGroups and clearSfAB work on the definition table instead and do not call
 * save on it, which leaves that to the caller.
 */
#include "bridge/qualifiers.h"

#include <algorithm>

#include "groupstage/standings_reader.h"
#include "groupstage/start_auswertung.h"
#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/compare.h"

namespace bridge {

namespace {

// Reads "3:1" as 3; text without a number before the colon, such as "-?-", gives 0.
int leadingNumber(const QString& text) {
    return text.section(u':', 0, 0).trimmed().toInt();
}

}  // namespace

int QualifierRow::points() const {
    return leadingNumber(punkte);
}

int QualifierRow::difference() const {
    return sDif.trimmed().toInt();
}

QString Collection::report() const {
    return (reportLines + QStringList{QStringLiteral("-?- = fehlende Ergebnisse !!")}).join(u'\r');
}

Collection collectQualifiers(const store::WorkFolder& work,
                             const std::vector<ListedGroup>& listing) {
    Collection out;
    int orderNumber = 1;
    for (const ListedGroup& g : listing) {
        const int q = g.quota.trimmed().toInt();
        const QString code = shell::fileSafeGroup(g.code);
        // A code that leaves nothing usable for a file name counts as a group without standings,
        // and no table is looked for.
        const auto places =
            code.isEmpty() ? std::nullopt : groupstage::readStandingsTable(work, code);
        if (!places) {
            out.reportLines << QStringLiteral(" '") + g.code + QStringLiteral("'            ???");
            continue;
        }
        const std::vector<groupstage::PlacedPlayer> taken =
            groupstage::takenByQuota(*places, groupstage::quotaOf(q));
        // platz counts the qualifiers taken, not their places in the group: with quota -3 the
        // third and fourth of the group get 1 and 2.
        int platz = 0;
        for (const groupstage::PlacedPlayer& p : taken) {
            QualifierRow x;
            x.order = static_cast<int>(out.rows.size());
            x.name = p.name;
            x.club = p.club;
            x.district = p.district;
            x.gruppe = g.code;
            x.punkte = p.punkte();
            x.saetze = p.saetze();
            x.sDif = p.sDif();
            x.platz = ++platz;
            // The number advances only for groups with standings, so it has no gaps: if the second
            // of three groups has none, the first gets 1 and the third gets 2.
            x.gruppe00 = orderNumber;
            x.player = p.player;
            x.ageGroup = p.ageGroup;
            x.internalNr = p.internalNr;
            out.rows.push_back(std::move(x));
        }
        const QString count = QString::number(taken.size()).rightJustified(2, u' ');
        out.reportLines << QStringLiteral(" '") + g.code +
                               (g.mark == QStringLiteral("^") ? QStringLiteral("'  erledigt !  (")
                                                              : QStringLiteral("'  -?- Sätze  (")) +
                               count + QStringLiteral(" Tln.)");
        ++orderNumber;
    }
    return out;
}

// Points are compared as numbers read from the texts, so "10:2" stands before "9:3", which a text
// comparison would turn round. The collection order as last test leaves no ties between collected
// rows.
std::vector<QualifierRow> byPlatz(std::vector<QualifierRow> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const QualifierRow& a, const QualifierRow& b) {
        if (a.platz != b.platz) return a.platz < b.platz;
        if (a.points() != b.points()) return a.points() > b.points();
        if (a.difference() != b.difference()) return a.difference() > b.difference();
        return a.order < b.order;
    });
    return rows;
}

// Yields the first of each group by group number, then the seconds: two groups with two qualifiers
// each come as 1/1, 1/2, 2/1, 2/2, written platz/group.
std::vector<QualifierRow> byPlGr(std::vector<QualifierRow> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const QualifierRow& a, const QualifierRow& b) {
        if (a.platz != b.platz) return a.platz < b.platz;
        if (a.gruppe00 != b.gruppe00) return a.gruppe00 < b.gruppe00;
        return a.order < b.order;
    });
    return rows;
}

QString qualifierTableName(const QString& code) {
    return QStringLiteral("TLN_") + code.trimmed();
}

void writeQualifierFile(const store::WorkFolder& work, const QString& code,
                        const store::Layout& templateLayout,
                        const std::vector<QualifierRow>& rows) {
    const QString name = qualifierTableName(code);
    // Without this an earlier file would stay and go on showing qualifiers that are no longer
    // there.
    if (rows.empty()) {
        work.removeTable(name);
        return;
    }
    store::Table t(work.tablePath(name), templateLayout);
    for (const QualifierRow& q : rows) {
        const int r = t.appendBlank();
        // The numeric and logical fields of the template get a value first, so that those not set
        // below do not stay blank.
        for (int f = 0; f < t.fieldCount(); ++f) {
            const store::FieldType type = t.layout()[f].type;
            if (type == store::FieldType::Numeric) t.setInteger(r, f, 0);
            if (type == store::FieldType::Logical) t.setLogical(r, f, false);
        }
        t.setInteger(r, "setz_nr", q.setzNr);
        t.setText(r, "name", q.name);
        t.setText(r, "verein", q.club);
        t.setText(r, "bezirk", q.district);
        t.setText(r, "gruppe", q.gruppe);
        t.setText(r, "punkte", q.punkte);
        t.setText(r, u"SÄTZE", q.saetze);
        t.setText(r, "s_dif", q.sDif);
        t.setInteger(r, "platz", q.platz);
        t.setInteger(r, "gruppe00", q.gruppe00);
        t.setText(r, "player", q.player);
        t.setText(r, "age_group", q.ageGroup);
        t.setText(r, "internalnr", q.internalNr);
        t.setLogical(r, "erl_1", q.setzNr > 0);
    }
    t.save();
}

std::vector<platform::Message> evaluateGroups(const store::WorkFolder& work, store::Table& ruvDef,
                                              const QString& code) {
    std::vector<platform::Message> out;
    if (!work.tableExists(QString::fromLatin1(tables::kTtAusw))) return out;
    const store::Table ttAusw =
        store::Table::load(work.tablePath(QString::fromLatin1(tables::kTtAusw)));
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (ruvDef.isDeleted(r) || !store::exactEquals(ruvDef.text(r, "disz"), code) ||
            ruvDef.isTrue(r, "ausw_erl")) {
            continue;
        }
        // A group missing from the list leaves its row unmarked, so the next call tries it again.
        // The break ends the search at the first match, so a group listed twice is evaluated once
        // for this row.
        for (int g = 0; g < ttAusw.recordCount(); ++g) {
            if (ttAusw.isDeleted(g) ||
                !store::exactEquals(ttAusw.text(g, "gruppe"), ruvDef.text(r, "gruppe"))) {
                continue;
            }
            groupstage::GroupEvaluation e = groupstage::start_auswertung(
                work, ttAusw.trimmed(g, "gruppe"), static_cast<int>(ttAusw.intOr0(g, "gr_sys")),
                static_cast<int>(ttAusw.intOr0(g, "t2_5satz")));
            out.insert(out.end(), e.messages.begin(), e.messages.end());
            ruvDef.setLogical(r, "ausw_erl", true);
            break;
        }
    }
    return out;
}

void clearSfAB(store::Table& ruvDef, const QString& code) {
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (!ruvDef.isDeleted(r) && store::exactEquals(ruvDef.text(r, "disz"), code)) {
            ruvDef.setText(r, "sf_a_b", QString());
        }
    }
}

}  // namespace bridge
