/*
 * Fills a knockout draw with the qualifiers of the group stage. fillFromStandings leads the way:
 * collectQualifiers reads the groups assigned to the draw, seedQualifiers gives the entrants their
 * seats from a seeding table, writeParticipants replaces the participant list and writeIntoDraw
 * enters the seated ones in the bracket. The DrawEntrant rows carry the state between these steps;
 * a setz below 1 means no seat. Nothing is shown to the user here: messages are gathered in order
 * and returned to the caller.
 */
#include "knockout/common/draw_fill.h"

#include <algorithm>

#include "followup/top/evaluation_marks.h"
#include "groupstage/standings_reader.h"
#include "knockout/common/discipline_kind.h"
#include "shell/seeding_tables.h"
#include "store/store_error.h"

namespace knockout {

using platform::Icon;
using platform::Message;

namespace {

const QString kRuvDef = QStringLiteral("Ruv_Def");

Message box(const QString& text, const QString& title = {}, Icon icon = Icon::None) {
    return {Message::Kind::Box,     text, title, icon, platform::Buttons::Ok,
            platform::Answer::None, 0};
}

QString drawWord(bool mainDraw) {
    return mainDraw ? QStringLiteral("Hauptrunde") : QStringLiteral("Trostrunde");
}

Message noParticipants(bool mainDraw) {
    return box(QStringLiteral("Keine Teilnehmer für %1 vorhanden !!\n\nWurden die Gruppen "
                              "richtig zugeordnet ?")
                   .arg(drawWord(mainDraw)),
               {}, Icon::Stop);
}

// A game is open if its row is live, its SÄTZE reads as 0 and it is not marked sperr. A table
// without rows therefore has no open game.
bool hasOpenGame(const store::Table& games) {
    for (int r = 0; r < games.recordCount(); ++r)
        if (!games.isDeleted(r) && games.intOr0(r, "SÄTZE") == 0 && !games.isTrue(r, "sperr"))
            return true;
    return false;
}

Message groupNotBuilt(const QString& g, DrawKind kind) {
    // Passing both texts in one arg call replaces the markers in a single pass, so a percent sign
    // in the group name is not taken for a marker.
    return box(QStringLiteral("Gruppe: '%1'   noch nicht erstellt ! \n\nFehlender "
                              "Spielfolgeablauf%2, Gruppe wird ignoriert !")
                   .arg(g, kind == DrawKind::Ko8 ? QStringLiteral(" ") : QString()),
               QStringLiteral("Gruppe wird ignoriert !"), Icon::Stop);
}

// A game table that cannot be read counts as one with games still open.
bool resultsMissing(const store::WorkFolder& work, const QString& g) {
    try {
        return hasOpenGame(store::Table::load(work.tablePath(g)));
    } catch (const store::StoreError&) {
        return true;
    }
}

// `QAnz` by the quota rule of the standings; a consolation quota takes as many places as it
// names where `Q_Trost` says "Trost = Q-Anz".
groupstage::Quota quotaOf(const store::Table& def, int r) {
    return groupstage::quotaOf(int(def.intOr0(r, "QAnz")),
                               def.text(r, "Q_Trost").startsWith(QStringLiteral("Trost = Q-Anz")));
}

// A stored text without its trailing blanks and the zero bytes of a field never written.
QString withoutTrailing(QString s) {
    while (s.endsWith(u' ') || s.endsWith(QChar(0))) s.chop(1);
    return s;
}

// place and group00 come from the caller's counting, and the seeding matches on just these two
// numbers. Setz and done are left at their defaults until seedQualifiers runs.
DrawEntrant qualifierOf(const groupstage::PlacedPlayer& p, const QString& g, int place,
                        int group00) {
    DrawEntrant qu;
    qu.name = withoutTrailing(p.name);
    qu.club = withoutTrailing(p.club);
    qu.district = withoutTrailing(p.district);
    qu.gruppe = g;
    qu.punkte = p.punkte();
    qu.saetze = p.saetze();
    qu.sDif = p.sDif();
    qu.place = place;
    qu.group00 = group00;
    qu.player = withoutTrailing(p.player);
    qu.ageGroup = withoutTrailing(p.ageGroup);
    qu.internalNr = withoutTrailing(p.internalNr);
    qu.birthYear = withoutTrailing(p.birthYear);
    return qu;
}

// The group's qualifiers by its quota, as long as the draw has room; the group that finds it
// full is told, and its rest is left out.
void takeGroup(Collected& out, const std::vector<groupstage::PlacedPlayer>& taken, const QString& g,
               int group00, int cap) {
    // Counts the qualifiers taken, so the first one is place 1 whatever rank the group's standings
    // gave it.
    int place = 0;
    for (const groupstage::PlacedPlayer& p : taken) {
        // The test comes before the append, so a draw filled exactly to its limit causes no
        // message. With a cap of 16 and 14 rows present, a group of three enters its first two,
        // and the third brings the message.
        if (int(out.rows.size()) >= cap) {
            out.messages.push_back(
                box(QStringLiteral("Gruppe:  '%1'\n\nDie KO Teilnehmer Anzahl von maximal  %2 "
                                   "wurde überschritten !\n\nBitte Gruppen-Auswahl und Quote "
                                   "überprüfen,\nRest-Teilnehmer werden momentan ignoriert !!")
                        .arg(g)
                        .arg(cap),
                    {}, Icon::Stop));
            return;
        }
        out.rows.push_back(qualifierOf(p, g, ++place, group00));
    }
}

// The closing messages: the groups with games still open, then nobody to seed or the count.
void closeCollection(Collected& out, const QString& missing, bool mainDraw) {
    // Open games only cause a warning; the qualifiers collected from those groups stay in the
    // list.
    if (!missing.isEmpty())
        out.messages.push_back(box(QStringLiteral("Fehlende Ergebnisse !!\n\n") + missing +
                                   QStringLiteral("\nwurden fehlende Spieler gesperrt ?")));
    if (out.rows.empty()) {
        out.messages.push_back(noParticipants(mainDraw));
        return;
    }
    // The count is padded to three characters, so 8 appears with two blanks before it.
    out.messages.push_back({Message::Kind::Timed,
                            QStringLiteral("%1  Teilnehmer für %2")
                                .arg(int(out.rows.size()), 3)
                                .arg(drawWord(mainDraw)),
                            {},
                            Icon::None,
                            platform::Buttons::Ok,
                            platform::Answer::None,
                            1100});
}

}  // namespace

// Walks the rows of Ruv_Def that belong to this draw and discipline, in table order, which also
// decides which groups still find room. A discipline without a code or a missing table ends in the
// message that there are no participants. A StoreError from loading Ruv_Def is not caught here and
// reaches the caller.
Collected collectQualifiers(const store::WorkFolder& work, DrawKind kind, bool mainDraw,
                            int discipline) {
    Collected out;
    const auto code = disciplineCode(kind, discipline);
    if (!code || !work.tableExists(kRuvDef)) {
        out.messages.push_back(noParticipants(mainDraw));
        return out;
    }
    // The Disz column holds the draw letter, H for the main and T for the consolation draw,
    // followed by the code of the discipline.
    const QString wanted = (mainDraw ? u'H' : u'T') + *code;
    const store::Table def = store::Table::load(work.tablePath(kRuvDef));
    QString missing;
    int group00 = 1;
    for (int r = 0; r < def.recordCount(); ++r) {
        if (def.isDeleted(r) || def.trimmed(r, "Disz").trimmed() != wanted) continue;
        const QString g = def.trimmed(r, "Gruppe").trimmed();
        if (!work.tableExists(g)) {
            out.messages.push_back(groupNotBuilt(g, kind));
            continue;
        }
        // The group is noted for the closing message and still evaluated with the results it has.
        if (resultsMissing(work, g)) missing += g + u'\n';
        // The evaluation runs before the standings are read, so the places taken are those found
        // after it; its own messages come ahead of those about the group's quota.
        const followup::Evaluation ev =
            followup::spez_auswertung(followup::programMarks(), work, g);
        out.messages.insert(out.messages.end(), ev.messages.begin(), ev.messages.end());
        const auto places = groupstage::readStandingsTable(work, g);
        if (!places) continue;
        // group00 advances only for groups whose standings could be read, so skipped groups leave
        // no gap: if the second of three is not built, the third gets number 2. The seeding
        // columns rely on this unbroken count.
        takeGroup(out, groupstage::takenByQuota(*places, quotaOf(def, r)), g, group00++,
                  drawCapacity(kind));
    }
    closeCollection(out, missing, mainDraw);
    return out;
}

// Works in two stages. First, table entries that name a group and place take exactly that entrant.
// Then, from the first entry with a negative group on, the remaining seats go to the remaining
// entrants by game difference. A returned message means refusal, with the rows unchanged; an empty
// result can still leave entrants without a seat.
std::vector<Message> seedQualifiers(std::vector<DrawEntrant>& rows, const store::Table& seeding) {
    if (rows.empty()) return {};
    // Rows are appended in ascending group order, so the last one holds the highest group number.
    int groups = rows.back().group00;
    if (groups > 8)
        return {box(QStringLiteral("max = 8 Gruppen erlaubt !!  Es wurden jedoch %1  definiert "
                                   "!\n\nVorgang abgebrochen !")
                        .arg(groups, 3),
                    QStringLiteral("ABBRUCH zu viele Gruppen def."), Icon::Stop)};
    // A single group uses the columns for two, g2_pl and g2_gr; five groups use g5_pl and g5_gr.
    groups = std::max(groups, 2);
    // Both forms are needed: the texts decide the sort order, the numbers the comparison with the
    // entrants. An empty text becomes the number 0, which matches no group, since groups count
    // from 1.
    struct Entry {
        int slot;
        QString plText, grText;
        int pl, gr;
    };
    std::vector<Entry> entries;
    const QByteArray plField = QStringLiteral("g%1_pl").arg(groups).toLatin1();
    const QByteArray grField = QStringLiteral("g%1_gr").arg(groups).toLatin1();
    for (int r = 0; r < seeding.recordCount(); ++r) {
        const QString pl = seeding.trimmed(r, plField.constData()).trimmed();
        const QString gr = seeding.trimmed(r, grField.constData()).trimmed();
        entries.push_back({int(seeding.intOr0(r, "setznr")), pl, gr, pl.toInt(), gr.toInt()});
    }
    // Place entries compared as text, an empty one first; equal ones in slot order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.plText < b.plText; });
    std::size_t leftoverFrom = entries.size();
    // An entry whose entrant does not exist is passed over and its seat stays free in this stage.
    // A negative group can never match exactly, so the first such entry ends the loop if somebody
    // is still waiting; from there on, the rest of the list becomes the free seats.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const auto exact = std::find_if(rows.begin(), rows.end(), [&](const DrawEntrant& q) {
            return !q.done && q.group00 == e.gr && q.place == e.pl;
        });
        if (exact != rows.end()) {
            exact->setz = e.slot;
            exact->done = true;
        } else if (e.gr < 0 && std::any_of(rows.begin(), rows.end(),
                                           [](const DrawEntrant& q) { return !q.done; })) {
            leftoverFrom = i;
            break;
        }
    }
    // Without free seats from a negative entry, unmatched entrants keep done false and no seat,
    // and unplacedMessage lists them.
    if (leftoverFrom == entries.size()) return {};
    std::vector<Entry> spots(entries.begin() + std::ptrdiff_t(leftoverFrom), entries.end());
    // In text order the negative groups come first, "-1" before "-2", then the positive ones. The
    // search below runs from the end, so it tries positive entries first and "-1" late.
    std::stable_sort(spots.begin(), spots.end(),
                     [](const Entry& a, const Entry& b) { return a.grText < b.grText; });
    std::vector<DrawEntrant*> players;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (!it->done) players.push_back(&*it);
    // Highest game difference first; equal ones the later row first (the reversed order kept).
    std::stable_sort(players.begin(), players.end(),
                     [](const DrawEntrant* a, const DrawEntrant* b) {
                         // A difference that is not a number counts as 0.
                         return a->sDif.trimmed().toInt() > b->sDif.trimmed().toInt();
                     });
    std::vector<bool> taken(spots.size(), false);
    bool left = false;
    for (DrawEntrant* q : players) {
        bool found = false;
        for (std::size_t s = spots.size(); s-- > 0;) {
            // A negative group bars one entrant from the seat: group -3 with place 2 refuses the
            // second of group 3 and takes others. Positive groups bar nobody here, because group00
            // is at least 1.
            const bool forbidden = q->group00 == -spots[s].gr && q->place == spots[s].pl;
            if (taken[s] || forbidden) continue;
            taken[s] = true;
            q->setz = spots[s].slot;
            found = true;
            break;
        }
        left |= !found;
    }
    // Second pass for those who found only barred seats: the bar is dropped and the first free
    // seat from the front is taken. If the seats run out, setz stays 0.
    if (left) {
        for (DrawEntrant* q : players) {
            if (q->setz != 0) continue;
            for (std::size_t s = 0; s < spots.size(); ++s) {
                if (taken[s]) continue;
                taken[s] = true;
                q->setz = spots[s].slot;
                break;
            }
        }
    }
    // Here done means dealt with, not seated; whether an entrant has a seat is told by setz alone.
    for (DrawEntrant* q : players) q->done = true;
    return {};
}

// Consolation numbers start behind those of the main draw: seat 5 is number 5 in the main draw, 21
// in the consolation draw of Ko8 and 53 in that of the other kinds. No seat gives 0.
int playerNumber(DrawKind kind, const DrawEntrant& q, bool mainDraw) {
    if (q.setz < 1) return 0;
    return q.setz + (mainDraw ? 0 : kind == DrawKind::Ko8 ? 16 : 48);
}

// Replaces the stored list of this draw, so filling again does not double it. Entrants without a
// seat are written too, with Lfd_Nr 0. The table is changed only in memory; the caller saves it.
void writeParticipants(store::Table& t, DrawKind kind, const std::vector<DrawEntrant>& rows,
                       bool mainDraw, int discipline, const QString& heading) {
    // The eight-player file keeps both draws of a discipline apart by `Hpt_Tro`.
    const bool drawInRow = kind == DrawKind::Ko8;
    const QString draw = mainDraw ? QStringLiteral("HAUPT") : QStringLiteral("TROST");
    // For kinds other than Ko8, the rows of the discipline go whichever draw they came from, as
    // only the Ko8 file tells the two draws apart.
    for (int r = 0; r < t.recordCount(); ++r)
        if (t.trimmed(r, "Disz").trimmed().toInt() == discipline &&
            (!drawInRow || t.trimmed(r, "Hpt_Tro").trimmed() == draw))
            t.setDeleted(r, true);
    // Packing comes before the appends, so the new rows follow those of the other disciplines.
    t.pack();
    for (const DrawEntrant& q : rows) {
        const int r = t.appendBlank();
        t.setText(r, "Disz", QString::number(discipline));
        if (drawInRow) t.setText(r, "Hpt_Tro", draw);
        t.setInteger(r, "Setz_Nr", q.setz);
        t.setInteger(r, "Lfd_Nr", playerNumber(kind, q, mainDraw));
        t.setText(r, "Gruppe", q.gruppe);
        t.setText(r, "Name", q.name);
        t.setText(r, "Verein", q.club);
        t.setText(r, "Bezirk", q.district);
        t.setInteger(r, "Platz", q.place);
        t.setText(r, "Punkte", q.punkte);
        t.setText(r, "SÄTZE", q.saetze);
        t.setText(r, "S_Dif", q.sDif);
        t.setLogical(r, "erl_1", q.done);
        t.setInteger(r, "Gruppe00", q.group00);
        t.setText(r, "InternalNr", q.internalNr);
        t.setText(r, "Age_Group", q.ageGroup);
        t.setText(r, "Player", q.player);
        t.setText(r, "Disziplin", heading.trimmed());
        t.setText(r, "Geb_Jahr", q.birthYear);
    }
}

void writeIntoDraw(store::Table& b, DrawKind kind, const engine::PartitionRef& half,
                   const std::vector<DrawEntrant>& rows, bool mainDraw) {
    for (const DrawEntrant& q : rows) {
        // Entrants without a seat or with one beyond the draw's capacity are left out, which keeps
        // tableRow within the half.
        if (q.setz < 1 || q.setz > drawCapacity(kind)) continue;
        // Only rows of seated entrants are written; a seat nobody takes keeps what the bracket
        // already holds.
        const int row = half.tableRow(q.setz);
        b.setInteger(row, "Lfd_nr", playerNumber(kind, q, mainDraw));
        b.setText(row, "Spi", q.name);
        b.setText(row, "InterneNr", q.internalNr);
        b.setText(row, "Verein", q.club);
        b.setText(row, "Bezirk", q.district);
    }
}

// Goes by setz, not by done, because the seeding sets done even for entrants who found no seat.
// Returns nothing when everybody is seated.
std::optional<Message> unplacedMessage(const std::vector<DrawEntrant>& rows) {
    QString names;
    for (const DrawEntrant& q : rows)
        if (q.setz < 1)
            names += QStringLiteral("%1  (Gruppe %2, %3.)\n").arg(q.name, q.gruppe).arg(q.place);
    if (names.isEmpty()) return std::nullopt;
    return box(
        QStringLiteral("Diese Teilnehmer haben keinen Platz im KO-Feld erhalten:\n\n") + names,
        QStringLiteral("ACHTUNG:"), Icon::Exclamation);
}

// Calls players only once there are qualifiers, and leaves both tables untouched if there are
// none. The participant list is saved before the bracket, so an error while saving the list keeps
// the bracket from being written.
std::vector<Message> fillFromStandings(const store::WorkFolder& work, DrawKind kind, bool mainDraw,
                                       int discipline, const QString& heading,
                                       const std::function<store::Table*()>& players,
                                       store::Table& bracket, const engine::PartitionRef& half) {
    Collected c = collectQualifiers(work, kind, mainDraw, discipline);
    std::vector<Message> messages = std::move(c.messages);
    // Only the messages were moved out of the collection above; its rows are still complete and
    // used from here on.
    if (c.rows.empty()) return messages;
    // The seeding tables are created before one of them is loaded in the next step.
    shell::createSeedingTables(work);
    const store::Table seeding = store::Table::load(
        work.tablePath(QLatin1String(kind == DrawKind::Ko8 ? tables::kG2_08er : tables::kG8_16er)));
    const auto refused = seedQualifiers(c.rows, seeding);
    messages.insert(messages.end(), refused.begin(), refused.end());
    // The list is written even after a refused seeding, then without seats. A null table skips
    // only the list; the bracket is still filled.
    if (store::Table* list = players()) {
        writeParticipants(*list, kind, c.rows, mainDraw, discipline, heading);
        list->save();
    }
    // With more than eight groups nobody has a seat, so the bracket stays as it was and the
    // refusal is not followed by a list of unplaced entrants.
    if (refused.empty()) {
        writeIntoDraw(bracket, kind, half, c.rows, mainDraw);
        bracket.save();
        if (const auto m = unplacedMessage(c.rows)) messages.push_back(*m);
    }
    return messages;
}

}  // namespace knockout
