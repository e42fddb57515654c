/*
 * Turns the draws of the knock-out program into upload rows. collectKoProgram indexes the
 * participants, groups the draw rows by discipline code and lets Run append the decided matches,
 * singles disciplines before doubles and mixed. Afterwards it walks the finished list again:
 * applyResult splits the raw result texts, then singlesIds and pairIds look up the ids by the
 * player numbers and the age group held in the remark. The rows in CollectorRun are the shared
 * state, so these later steps depend on Run having set numbers, type and remark.
 */
#include "upload/ko_program_collector.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "knockout/engine/decided_matches.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "upload/ko_fields.h"
#include "upload/person_table.h"

namespace upload {

namespace {

// player[n] and ageGroup[n] belong together: index 0 holds Player1 and AgeGroup1, index 14 holds
// Player15 and AgeGroup15.
struct Participant {
    QString name, club, internalNr;
    std::array<QString, 15> player, ageGroup;
};

// Participants by their Lfd_nr, filled once in the constructor. Where a number occurs twice, the
// first undeleted record counts.
class Participants {
  public:
    explicit Participants(const store::Table& t) {
        for (int r = 0; r < t.recordCount(); ++r) {
            const int nr = ko_fields::number(t, r, QStringLiteral("Lfd_nr"));
            if (t.isDeleted(r) || byNumber_.contains(nr)) continue;
            Participant p;
            // With the surname cut at 19, the blank after it still fits the 20 characters that
            // singles() keeps. A surname of 5 letters leaves room for 14 of the first name.
            p.name = ko_fields::text(t, r, QStringLiteral("Name")).left(19) + u' ' +
                     ko_fields::text(t, r, QStringLiteral("Vorname"));
            p.club = ko_fields::text(t, r, QStringLiteral("Verein"));
            p.internalNr = ko_fields::text(t, r, QStringLiteral("InternalNr"));
            for (int n = 0; n < 15; ++n) {
                p.player[n] = ko_fields::text(t, r, QStringLiteral("Player%1").arg(n + 1));
                p.ageGroup[n] = ko_fields::text(t, r, QStringLiteral("AgeGroup%1").arg(n + 1));
            }
            byNumber_.insert(nr, p);
        }
    }
    // Null for an unknown number. The pointer leads into the hash, which stays unchanged after
    // construction.
    const Participant* find(int nr) const {
        const auto it = byNumber_.constFind(nr);
        return it == byNumber_.constEnd() ? nullptr : &*it;
    }

  private:
    QHash<int, Participant> byNumber_;
};

struct Discipline {
    QString code, remark, type;
    int size = 0;
};

// Works for one collectKoProgram call: the references point at objects of that call, so a Run must
// not outlive them. The set of missing numbers is kept across disciplines, which limits the notice
// to one per number for the whole call.
struct Run {
    const store::Table& zeit;
    const Participants& participants;
    CollectorRun& out;
    QSet<int> missing;  // numbers already reported

    // Singles: name and club from the participant file, one notice per missing number.
    void singles(int nr, QString& name, QString& club) {
        if (const Participant* p = participants.find(nr)) {
            name = p->name.left(20);
            club = p->club;
            return;
        }
        if (missing.contains(nr)) return;
        missing.insert(nr);
        out.messages.push_back(platform::toTell(QString::number(nr).rightJustified(3) +
                                                QStringLiteral("  fehlt in Teilnehmer-File")));
    }

    // Needs nrA and nrB set beforehand, as singles() looks them up. Pairs take their names from
    // the draw and get no club.
    void names(UploadRow& row, const QString& slotA, const QString& slotB, bool pairs) {
        if (pairs) {
            row.nameA = slotA.left(20);
            row.nameB = slotB.left(20);
        } else {
            singles(row.nrA, row.nameA, row.clubA);
            singles(row.nrB, row.nameB, row.clubB);
        }
    }

    UploadRow base(const Discipline& d, const QString& group, int round) const {
        UploadRow row;
        row.knockOut = true;
        // The id steps later read the age group from this shortened text, so its length matters to
        // them as well.
        row.bemerkung = d.remark.left(17);
        row.gruppe = group;
        row.type0 = d.type;
        row.runde = round;
        return row;
    }

    void rounds(const Discipline& d, const std::vector<int>& rows) {
        const bool pairs = d.type != u"Einzel";
        const int count = koRoundCount(d.size);
        // Positions in a draw count from 1 and the vector from 0, so p must lie between 1 and
        // rows.size().
        auto num = [&](int p, const char* f) {
            return ko_fields::number(zeit, rows[static_cast<std::size_t>(p - 1)],
                                     QString::fromLatin1(f));
        };
        for (int r = 1; r <= count; ++r) {
            const int h = 1 << (r - 1);
            for (const knockout::engine::DecidedMatch& m :
                 knockout::engine::decidedMatches(zeit, rows, r)) {
                UploadRow row = base(d, koRoundName(count, r), r);
                row.nrA = m.numberA;
                row.nrB = m.numberB;
                row.gNr = m.winnerNumber;
                row.gewinner = m.winner.left(10);
                // Still the raw text in the winner's view; collectKoProgram passes it through
                // applyResult once all rows are gathered.
                row.ergebnis = m.result;
                // Side B stands h rows below side A: in round 3 h is 4, so a match at position 2
                // has its second side in row 6. The partner's number comes from P_Nr in round 1
                // and from G_Nr2 in later rounds.
                const int rowB = r == 1 ? m.position + 1 : m.position + h;
                row.pnrA2 = num(m.position, r == 1 ? "P_Nr" : "G_Nr2");
                if (pairs) row.pnrB2 = num(rowB, r == 1 ? "P_Nr" : "G_Nr2");
                names(row, m.nameA, m.nameB, pairs);
                out.rows.push_back(std::move(row));
            }
        }
        third(d, rows, count);
    }

    // The two semifinal losers play for third place in the last row's winner slot.
    void third(const Discipline& d, const std::vector<int>& rows, int count) {
        const int f = d.size;
        // Position f must exist before at(f) reads it, so a draw with fewer rows than its size
        // gives no match for third place.
        if (static_cast<int>(rows.size()) < f || f < 16) return;
        auto at = [&](int p) { return rows[static_cast<std::size_t>(p - 1)]; };
        const int last = at(f);
        if (ko_fields::text(zeit, last, QStringLiteral("Gew")).isEmpty()) return;
        struct Loser {
            int nr, partner;
            QString name;
        };
        // The semifinalists stand f / 8 rows above and below the semifinal winner's row. For 16
        // players the winner in row 4 came from row 2 or 6, the one in row 12 from row 10 or 14.
        // If the upper row has the winner's G_Nr1, the lower one lost, otherwise the upper one.
        auto loser = [&](int winnerRow) {
            const int upper = at(winnerRow - f / 8);
            const int lower = at(winnerRow + f / 8);
            const int r = ko_fields::number(zeit, upper, QStringLiteral("G_Nr1")) ==
                                  ko_fields::number(zeit, at(winnerRow), QStringLiteral("G_Nr1"))
                              ? lower
                              : upper;
            return Loser{ko_fields::number(zeit, r, QStringLiteral("G_Nr1")),
                         ko_fields::number(zeit, r, QStringLiteral("G_Nr2")),
                         ko_fields::text(zeit, r, QStringLiteral("Gew"))};
        };
        const Loser a = loser(f / 4);
        const Loser b = loser(3 * f / 4);
        const bool pairs = d.type != u"Einzel";
        // Carries the same round number as the final; the group text tells the two apart.
        UploadRow row = base(d, QStringLiteral("Platz 3"), count);
        row.ergebnis = ko_fields::text(zeit, last, QStringLiteral("Ergebnis"));
        row.gewinner = ko_fields::text(zeit, last, QStringLiteral("Gew")).left(10);
        row.gNr = ko_fields::number(zeit, last, QStringLiteral("G_Nr1"));
        row.nrA = a.nr;
        row.pnrA2 = a.partner;
        row.nrB = b.nr;
        if (pairs) row.pnrB2 = b.partner;
        names(row, a.name, b.name, pairs);
        out.rows.push_back(std::move(row));
    }
};

// The row's age group; the one name that does not fit the remark is read whole.
QString ageGroupOf(const UploadRow& row) {
    const QString ag = row.bemerkung.trimmed();
    // base() keeps 17 characters of the remark, which turns "Seniorinnen/Senioren" into
    // "Seniorinnen/Senio". Without the full name the comparison with the participant's age groups
    // in singlesIds would fail.
    return ag == u"Seniorinnen/Senio" ? QStringLiteral("Seniorinnen/Senioren") : ag;
}

// The position of each row within the run of rows of its age group.
template <class Rows>
void numberRuns(Rows& rows, const std::function<QString(const UploadRow&)>& ageGroup,
                const std::function<void(UploadRow&, int)>& apply) {
    QString previous;
    int number = 0;
    bool first = true;
    for (UploadRow* r : rows) {
        const QString ag = ageGroup(*r);
        if (first) previous = ag;
        first = false;
        // Groups A, A, B, A are numbered 1, 2, 1, 1: a group that comes back later starts again
        // from 1.
        number = ag == previous ? number + 1 : 1;
        previous = ag;
        apply(*r, number);
    }
}

// Fills the ids of the singles rows from the participant file. An unknown number leaves its side
// blank; a known participant without the row's age group gives the internal number but no player
// id.
void singlesIds(std::vector<UploadRow>& rows, const Participants& participants) {
    std::vector<UploadRow*> singles;
    for (UploadRow& r : rows) {
        if (r.type0 == u"Einzel") singles.push_back(&r);
    }
    numberRuns(singles, ageGroupOf, [&](UploadRow& r, int number) {
        const QString ag = ageGroupOf(r);
        auto side = [&](int nr, QString& internalNr, QString& player, QString& ageGroup) {
            const Participant* p = participants.find(nr);
            if (!p) return;
            internalNr = p->internalNr;
            for (int n = 0; n < 15; ++n) {
                // The first matching column wins: if AgeGroup3 is the row's age group, the id is
                // Player3, held at index 2.
                if (p->ageGroup[n] != ag) continue;
                player = p->player[n];
                ageGroup = ag;
                break;
            }
        };
        side(r.nrA, r.internalNrA, r.playerA, r.ageGroupA);
        side(r.nrB, r.internalNrB, r.playerB, r.ageGroupB);
        if (!r.playerA.isEmpty() && !r.playerB.isEmpty()) {
            r.ok = 3;
            // The count includes rows that lack an id, so spiel can have gaps: with the second of
            // three rows incomplete, the others get 1 and 3.
            r.spiel = number;
        }
    });
}

// Fills the ids of the rows of one pair type. The type must be given in capitals, since it is
// compared with the upper-cased type0 of both the rows and the persons. Two partners form a pair
// where their internal numbers lead to the same pair id.
void pairIds(std::vector<UploadRow>& rows, const Participants& participants,
             const store::Table& persons, const QString& type) {
    std::vector<UploadRow*> pairs;
    for (UploadRow& r : rows) {
        if (r.type0.trimmed().toUpper().startsWith(type)) pairs.push_back(&r);
    }
    auto internal = [&](int nr) {
        const Participant* p = participants.find(nr);
        return p ? p->internalNr : QString();
    };
    // The person rows of the age group and type, by internal number (first row counts).
    std::optional<QString> selected;
    QHash<QString, QString> pairIdOf;
    auto select = [&](const QString& ag) {
        // Adjacent rows of one age group share a single scan of the persons. selected starts
        // without a value, so an empty age group in the first row is scanned too and not taken as
        // already done.
        if (selected == ag) return;
        selected = ag;
        pairIdOf.clear();
        for (int p = 0; p < persons.recordCount(); ++p) {
            if (persons.isDeleted(p)) continue;
            if (!persons.trimmed(p, "age_group").startsWith(ag)) continue;
            if (!persons.trimmed(p, "type0").toUpper().startsWith(type)) continue;
            const QString nr = persons.trimmed(p, "internalnr");
            if (!pairIdOf.contains(nr)) pairIdOf.insert(nr, persons.trimmed(p, "player"));
        }
    };
    numberRuns(
        pairs, [](const UploadRow& r) { return r.bemerkung.trimmed(); },
        [&](UploadRow& r, int number) {
            const QString ag = r.bemerkung.trimmed();
            select(ag);
            r.internalNrA = internal(r.nrA);
            r.internalNrB = internal(r.nrB);
            r.internalNrA2 = internal(r.pnrA2);
            r.internalNrB2 = internal(r.pnrB2);
            auto side = [&](const QString& first, const QString& second, QString& player,
                            QString& ageGroup) {
                const QString id = first.isEmpty() ? QString() : pairIdOf.value(first);
                // An empty or unknown second number leaves the player field blank, without a
                // marker.
                if (second.isEmpty() || !pairIdOf.contains(second)) return;
                // Partners with the ids 7 and 7 give 7, those with 7 and 9 give Partn.fals.
                if (!id.isEmpty() && pairIdOf.value(second) == id) {
                    player = id;
                    ageGroup = ag;
                } else {
                    // Keeps the pair out of the upload: without a pair id of the first partner,
                    // or with two different ones.
                    player =
                        id.isEmpty() ? QStringLiteral("Partn.fehl") : QStringLiteral("Partn.fals");
                }
            };
            side(r.internalNrA, r.internalNrA2, r.playerA, r.ageGroupA);
            side(r.internalNrB, r.internalNrB2, r.playerB, r.ageGroupB);
            r.spiel = number;
            // The markers fill the player field just as an id does, so a test for empty fields
            // alone would let them through.
            if (!r.playerA.isEmpty() && !r.playerB.isEmpty() && !r.playerA.startsWith(u"Partn") &&
                !r.playerB.startsWith(u"Partn"))
                r.ok = 3;
        });
}

}  // namespace

// A size of 48 adds a round at 48 and another at 24 and stops at 12, giving 6. Sizes of 16 and
// below give 4.
int koRoundCount(int drawSize) {
    int rounds = 4;
    for (int size = drawSize; size > 16; size /= 2) ++rounds;
    return rounds;
}

QString koRoundName(int rounds, int round) {
    static const char* const kTail[] = {"1/16 Finale", "1/8 Finale", "1/4 Finale", "1/2 Finale",
                                        "Finale"};
    if (round < 1 || round > rounds) return {};
    if (round == 1) return QStringLiteral("1.Runde");
    // The last rounds carry their fraction, at most four of them besides the final; the rounds
    // before are counted.
    const int named = std::min(rounds - 1, rounds <= 5 ? 3 : rounds <= 8 ? 4 : 5);
    const int fromEnd = rounds - round;  // 0 = final
    // With 4 rounds named is 3, so round 2 is the 1/4 Finale. With 6 rounds named is 4: round 3 is
    // the 1/8 Finale and round 2 stays 2.Runde. A value above 5 would make the index into kTail
    // negative.
    if (fromEnd < named) return QString::fromLatin1(kTail[4 - fromEnd]);
    return QStringLiteral("%1.Runde").arg(round);
}

CollectorRun collectKoProgram(const store::WorkFolder& work, const QString& zeitPath, bool pairs) {
    CollectorRun out;
    const store::Table teiln = store::Table::load(work.tablePath(kKoTeilnCopy));
    const store::Table disz = store::Table::load(work.tablePath(kKoDiszCopy));
    const store::Table zeit = ko_fields::draws(zeitPath);
    const Participants participants(teiln);
    // The rows of a code stay in table order, because their place in the vector is the draw
    // position that rounds() and third() count by.
    QHash<QString, std::vector<int>> drawRows;
    for (int r = 0; r < zeit.recordCount(); ++r) {
        if (!zeit.isDeleted(r))
            drawRows[ko_fields::text(zeit, r, QStringLiteral("Disz"))].push_back(r);
    }
    Run run{zeit, participants, out, {}};
    bool chosen = false;
    // Two passes over the disciplines put the singles rows ahead of the pair rows, whatever their
    // order in the table.
    for (const char* prefix : {"E_", "D_"}) {
        for (int r = 0; r < disz.recordCount(); ++r) {
            if (disz.isDeleted(r) || ko_fields::isTrue(disz, r, QStringLiteral("Sperre"))) continue;
            const QString code = ko_fields::text(disz, r, QStringLiteral("Disz"));
            if (!code.startsWith(QLatin1String(prefix))) continue;
            // Set before the checks of size and draw, so the notice below also appears for a
            // chosen discipline that has no draw rows yet.
            chosen = true;
            const bool singles = *prefix == 'E';
            Discipline d{
                code,
                ko_fields::text(
                    disz, r, singles ? QStringLiteral("Bemerkung") : QStringLiteral("Age_Group")),
                singles                                              ? QStringLiteral("Einzel")
                : ko_fields::isTrue(disz, r, QStringLiteral("Diff")) ? QStringLiteral("Doppel")
                                                                     : QStringLiteral("Mixed"),
                ko_fields::number(disz, r, QStringLiteral("Feld"))};
            // The draw size has to be a positive multiple of 16: 48 goes on, 24 is skipped.
            if (d.size <= 0 || d.size % 16 != 0) continue;
            const auto it = drawRows.constFind(code);
            if (it == drawRows.constEnd()) continue;
            run.rounds(d, *it);
        }
    }
    for (UploadRow& row : out.rows) {
        const QString s = row.ergebnis;
        // Side B counts as the winner where its number equals the winner's number.
        applyResult(row, s, row.nrB == row.gNr);
    }
    if (out.rows.empty() && chosen) {
        out.messages.push_back(platform::toTell(
            QStringLiteral("Vom normalen KO-Prg, noch keine Spiele einer Disziplin vorhanden !")));
    }
    singlesIds(out.rows, participants);
    if (pairs && work.tableExists(QStringLiteral("spieler_ttr"))) {
        // Loading can rewrite spieler_ttr on disk, when type0 is not its 23rd field.
        const store::Table persons = loadPersonTable(work.tablePath(QStringLiteral("spieler_ttr")));
        // Doubles and mixed go through separately, so an age group played in both is numbered from
        // 1 in each and finds the person rows of its own type.
        pairIds(out.rows, participants, persons, QStringLiteral("DOPPEL"));
        pairIds(out.rows, participants, persons, QStringLiteral("MIXED"));
    }
    return out;
}

}  // namespace upload
