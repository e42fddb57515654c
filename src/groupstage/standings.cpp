/*
 * Turns a group's game table into ranked standings and stores them as a table. Evaluation collects
 * the counted rows into totals per player and two matrices of player against player, sorts by the
 * four overall keys, and compares runs of equal players by the games among themselves. The final
 * sort puts those results behind the overall keys. Auswertung_neuB chains computeStandings and
 * writeStandings and hands back the rally-point comparison. Arrays and matrices are indexed by
 * start number, so the size fixed in the constructor holds for the whole run.
 */
#include "groupstage/standings.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "groupstage/game_row.h"
#include "groupstage/game_score.h"
#include "groupstage/standings_fields.h"
#include "shell/group_files.h"

namespace groupstage {
namespace {

// Field positions of a game table, looked up once. Older layouts lack some fields (-1).
struct Columns {
    // A missing field leaves its index at -1, which num() reads as 0 and txt() as an empty string,
    // so the evaluation can use these indexes without testing them.
    explicit Columns(const store::Table& t) {
        const auto f = [&t](const char16_t* name) { return t.fieldIndex(QStringView(name)); };
        nr_a = f(u"nr_a");
        nr_b = f(u"nr_b");
        name_a = f(u"name_a");
        name_b = f(u"name_b");
        verein_a = f(u"verein_a");
        verein_b = f(u"verein_b");
        bezirk_a = f(u"bezirk_a");
        bezirk_b = f(u"bezirk_b");
        internr_a = f(u"internr_a");
        internr_b = f(u"internr_b");
        ak_group_a = f(u"ak_group_a");
        ak_group_b = f(u"ak_group_b");
        player_a = f(u"player_a");
        player_b = f(u"player_b");
        geb_jahr_a = f(u"geb_jahr_a");
        geb_jahr_b = f(u"geb_jahr_b");
        satz_a = f(u"satz_a");
        satz_b = f(u"satz_b");
        punkt_a = f(u"punkt_a");
        punkt_b = f(u"punkt_b");
        saetze = f(u"SÄTZE");
        sperr = f(u"sperr");
        for (int k = 1; k <= kGameFields; ++k) {
            const int g = t.fieldIndex(gameFieldName(k));
            // Missing game fields are left out here because gameHalves() does not test for -1.
            if (g >= 0) games.push_back(g);
        }
        for (const store::FieldDef& d : t.layout()) {
            if (d.name.startsWith(QLatin1String("VEREIN"), Qt::CaseInsensitive)) club = true;
        }
        ident = internr_a >= 0;
        // The a-side field stands for the pair. Birth years are taken only from tables that have
        // the internal numbers as well.
        birth = ident && geb_jahr_a >= 0;
    }

    int nr_a, nr_b, name_a, name_b, verein_a, verein_b, bezirk_a, bezirk_b;
    int internr_a, internr_b, ak_group_a, ak_group_b, player_a, player_b, geb_jahr_a, geb_jahr_b;
    int satz_a, satz_b, punkt_a, punkt_b, saetze, sperr;
    std::vector<int> games;
    bool club = false;
    bool ident = false;
    bool birth = false;
};

// A numeric field as a whole number, blank as 0. The digits are read from the record bytes:
// the evaluation reads a dozen numbers of every game.
int num(const store::Table& t, int row, int f) {
    if (f < 0) return 0;
    if (t.layout()[f].type != store::FieldType::Numeric) return static_cast<int>(t.intOr0(row, f));
    const QByteArrayView b = t.bytes(row, f);
    int i = 0;
    while (i < b.size() && b[i] == ' ') ++i;
    const bool negative = i < b.size() && b[i] == '-';
    if (negative || (i < b.size() && b[i] == '+')) ++i;
    int v = 0;
    // Stops at the first non-digit, so " -3" gives -3 and "12.50" gives 12. A blank field does not
    // enter the loop and gives 0.
    for (; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i) v = v * 10 + (b[i] - '0');
    return negative ? -v : v;
}

// The two halves of a game field, a blank field as 0:0.
groupstage::GameScore gameHalves(const store::Table& t, int row, int f) {
    const QByteArrayView b = t.bytes(row, f);
    // Reads two characters starting at the given position: "11 7" gives 11 and 7, " 711" gives 7
    // and 11. Leading spaces are skipped, a space after a nonzero digit ends the number, and a
    // field shorter than four characters just yields fewer digits.
    const auto half = [&b](int at) {
        int v = 0;
        for (int i = at; i < at + 2 && i < b.size(); ++i) {
            if (b[i] >= '0' && b[i] <= '9') {
                v = v * 10 + (b[i] - '0');
            } else if (b[i] != ' ' || v != 0) {
                break;
            }
        }
        return v;
    };
    return {half(0), half(2)};
}

QString txt(const store::Table& t, int row, int f) {
    return f < 0 ? QString() : t.text(row, f);
}

// One counted game: the two start numbers and the rally points of each side.
struct CountedGame {
    int a;
    int b;
    int pointsA;
    int pointsB;
};

QString rightAligned(const std::optional<int>& v, int width) {
    return v ? QString::number(*v).rightJustified(width, u' ') : QString();
}

// The whole computation of one group.
class Evaluation {
  public:
    // The arrays are sized by the highest start number found, not by seats alone: with 6 seats and
    // a start number 7 in some row, size_ becomes 8, giving indexes 0 to 7. The table is held by
    // reference and must outlive the object.
    Evaluation(const store::Table& games, int seats) : games_(games), cols_(games) {
        size_ = std::max(seats, 0);
        for (int row = 0; row < games.recordCount(); ++row) {
            if (!counts(row)) continue;
            countedRows_.push_back(row);
            size_ = std::max({size_, num(games, row, cols_.nr_a), num(games, row, cols_.nr_b)});
        }
        ++size_;  // start numbers are 1-based
        players_.resize(size_);
        present_.assign(size_, false);
        lastRow_.assign(size_, {-1, true});
        won_.assign(size_ * size_, 0);
        points_.assign(size_ * size_, 0);
    }

    // Meant for a single call, because collect() adds onto the totals. Tie groups come lowest
    // placed first and take 9, 8, 7 and so on as dv_k, including groups that evaluate() leaves
    // unresolved.
    Standings run() {
        collect();
        std::vector<int> order = tieSearchOrder();
        int number = 9;
        for (const std::vector<int>& group : tieGroups(order)) {
            for (int p : group) players_[p].dv_k = number;
            evaluate(group);
            --number;
        }
        return finalStandings();
    }

  private:
    // Both start numbers must be above 0, which also keeps them valid as array indexes. A table
    // without the sperr field has no locked games.
    bool counts(int row) const {
        if (games_.isDeleted(row)) return false;
        if (cols_.sperr >= 0 && games_.isTrue(row, cols_.sperr)) return false;
        return num(games_, row, cols_.nr_a) > 0 && num(games_, row, cols_.nr_b) > 0;
    }

    int& won(int i, int j) { return won_[i * size_ + j]; }
    int& points(int i, int j) { return points_[i * size_ + j]; }
    // Direct game difference of i against j; 0 while their game has no result.
    int d(int i, int j) { return won(i, j) - won(j, i); }

    // Books a counted game for both players from opposite sides. A 3:1 for a adds 3 to his saetze
    // and 1 to his saetze_m, the reverse for b, and adds 3 to won(a, b) and 1 to won(b, a).
    void collect() {
        complete_ = true;
        for (int row : countedRows_) {
            const int a = num(games_, row, cols_.nr_a);
            const int b = num(games_, row, cols_.nr_b);
            const int pa = num(games_, row, cols_.punkt_a);
            const int pb = num(games_, row, cols_.punkt_b);
            const int sa = num(games_, row, cols_.satz_a);
            const int sb = num(games_, row, cols_.satz_b);
            int ballA = 0;
            int ballB = 0;
            for (int f : cols_.games) {
                const GameScore g = gameHalves(games_, row, f);
                ballA += g.a;
                ballB += g.b;
            }
            StandingRow& A = players_[a];
            StandingRow& B = players_[b];
            A.punkte += pa;
            A.pkte_m += pb;
            B.punkte += pb;
            B.pkte_m += pa;
            A.saetze += sa;
            A.saetze_m += sb;
            B.saetze += sb;
            B.saetze_m += sa;
            A.ball_diff += ballA - ballB;
            B.ball_diff += ballB - ballA;
            won(a, b) += sa;
            won(b, a) += sb;
            points(a, b) += pa;
            points(b, a) += pb;
            counted_.push_back({a, b, ballA, ballB});
            // One game without a result makes the group incomplete, which holds back the ties of
            // four and five players and the rally-point comparison.
            if (num(games_, row, cols_.saetze) == 0) complete_ = false;
            lastRow_[a] = {row, true};
            lastRow_[b] = {row, false};
            present_[a] = present_[b] = true;
        }
        for (int p = 0; p < size_; ++p) {
            if (lastRow_[p].first >= 0)
                takeData(players_[p], lastRow_[p].first, lastRow_[p].second);
            players_[p].nr = p;
            players_[p].sdif = players_[p].saetze - players_[p].saetze_m;
            players_[p].pkte_dif = players_[p].punkte - players_[p].pkte_m;
        }
    }

    void takeData(StandingRow& p, int row, bool sideA) {
        p.name = txt(games_, row, sideA ? cols_.name_a : cols_.name_b);
        if (cols_.club) {
            p.club = txt(games_, row, sideA ? cols_.verein_a : cols_.verein_b);
            p.district = txt(games_, row, sideA ? cols_.bezirk_a : cols_.bezirk_b);
        }
        if (cols_.ident) {
            p.internalNr = txt(games_, row, sideA ? cols_.internr_a : cols_.internr_b);
            p.ageGroup = txt(games_, row, sideA ? cols_.ak_group_a : cols_.ak_group_b);
            p.player = txt(games_, row, sideA ? cols_.player_a : cols_.player_b);
        }
        if (cols_.birth)
            p.birthYear = txt(games_, row, sideA ? cols_.geb_jahr_a : cols_.geb_jahr_b);
    }

    static auto overallKeys(const StandingRow& p) {
        return std::make_tuple(p.punkte, p.pkte_dif, p.sdif, p.ball_diff);
    }

    // Players of the standings ascending by the four overall keys; equal ones by start number.
    std::vector<int> tieSearchOrder() const {
        std::vector<int> order;
        for (int p = 1; p < size_; ++p) {
            if (present_[p]) order.push_back(p);
        }
        std::stable_sort(order.begin(), order.end(), [this](int x, int y) {
            return overallKeys(players_[x]) < overallKeys(players_[y]);
        });
        return order;
    }

    // Runs of two or more players equal in the four keys, among those with a decided match.
    std::vector<std::vector<int>> tieGroups(const std::vector<int>& order) const {
        std::vector<int> decided;
        for (int p : order) {
            // A player without a match point won or lost has nothing to compare. Without this
            // test, players still waiting for their first result would form a tie group of their
            // own.
            if (players_[p].punkte + players_[p].pkte_m > 0) decided.push_back(p);
        }
        std::vector<std::vector<int>> groups;
        // i marks the start of a run and j the first player past it: keys X X Y Z Z Z give the
        // groups X X and Z Z Z, and the lone Y is passed over.
        for (std::size_t i = 0; i < decided.size();) {
            std::size_t j = i + 1;
            while (j < decided.size() &&
                   overallKeys(players_[decided[j]]) == overallKeys(players_[decided[i]])) {
                ++j;
            }
            if (j - i >= 2) groups.emplace_back(decided.begin() + i, decided.begin() + j);
            i = j;
        }
        return groups;
    }

    // Pairs and threes are worked out even while results are missing; fours and fives wait for
    // complete_. Skipped groups keep their head-to-head values unset and end up in start-number
    // order.
    void evaluate(const std::vector<int>& m) {
        switch (m.size()) {
            case 2:
                evaluatePair(m[0], m[1]);
                break;
            case 3:
                evaluateThree(m);
                break;
            case 4:
                if (complete_) evaluateFour(m);
                break;
            case 5:
                if (complete_) {
                    mutualTotals(m);
                    compareBalls(m);
                }
                break;
            default:
                break;  // six or more stay unresolved
        }
    }

    // The difference is taken from the first player's side and negated for the second. A 3:1 gives
    // s_d 2 and -2, p_1 1 and 0, p_2 0 and 1.
    void evaluatePair(int first, int second) {
        const int diff = d(first, second);
        StandingRow& f = players_[first];
        StandingRow& s = players_[second];
        f.s_d = diff;
        s.s_d = -diff;
        f.p_1 = *f.s_d > 0 ? 1 : 0;
        s.p_1 = *s.s_d > 0 ? 1 : 0;
        f.p_2 = 1 - *f.p_1;
        s.p_2 = 1 - *s.p_1;
    }

    // Wins are counted from the game difference. Three decided matches give either 2, 1 and 0
    // wins, which settles the order through p_1, or a circle with one win for each player, where
    // s_d decides.
    void evaluateThree(const std::vector<int>& m) {
        bool circle = true;
        bool allZero = true;
        for (int i : m) {
            int wins = 0;
            int sum = 0;
            for (int j : m) {
                if (j == i) continue;
                wins += d(i, j) > 0 ? 1 : 0;
                sum += d(i, j);
            }
            players_[i].p_1 = wins;
            players_[i].p_2 = 2 - wins;
            players_[i].s_d = sum;
            circle = circle && wins == 1;
            allZero = allZero && sum == 0;
        }
        // With 3:1 three times around the circle, each player has 2 - 2 = 0, so rally points must
        // decide, and they are compared only once the group is complete.
        if (circle && allZero) {
            if (complete_) compareBalls(m);
            return;
        }
        // The first pair still equal (in s_d for a circle, else in p_1) is split by its own game.
        const auto key = [&](int p) { return circle ? *players_[p].s_d : *players_[p].p_1; };
        const std::array<std::pair<int, int>, 3> pairs{{{m[0], m[1]}, {m[0], m[2]}, {m[1], m[2]}}};
        for (const auto& [x, y] : pairs) {
            // Take a circle of A-B 3:0, B-C 3:1 and C-A 3:2: s_d is 2 for A, -1 for B and -1 for
            // C. B and C are the equal pair and get dv_zus 2 and -2 from their own match, which
            // puts B ahead.
            if (key(x) == key(y)) {
                players_[x].dv_zus = d(x, y);
                players_[y].dv_zus = d(y, x);
                return;
            }
        }
    }

    void mutualTotals(const std::vector<int>& m) {
        for (int i : m) {
            int wins = 0;
            int lost = 0;
            int diff = 0;
            for (int j : m) {
                if (j == i) continue;
                wins += points(i, j);
                lost += points(j, i);
                diff += d(i, j);
            }
            players_[i].p_1 = wins;
            players_[i].p_2 = lost;
            players_[i].s_d = diff;
        }
    }

    void evaluateFour(const std::vector<int>& m) {
        mutualTotals(m);
        // Two members are compared directly when their p_1 + s_d agree. If both stand at 2 + 1 and
        // one beat the other 3:1, they get dv_zus 2 and -2.
        const auto sum = [&](int p) { return *players_[p].p_1 + *players_[p].s_d; };
        for (int i : m) {
            for (int j : m) {
                if (j != i && sum(i) == sum(j)) players_[i].dv_zus = d(i, j);
            }
        }
    }

    // Sums rally points over the matches between members and ignores the rest. A match of 11:7,
    // 11:9, 8:11, 11:6 is 41:33, so it counts +8 and -8.
    void compareBalls(const std::vector<int>& m) {
        const auto member = [&m](int p) { return std::find(m.begin(), m.end(), p) != m.end(); };
        // Setting 0 first gives the optional a value, which the additions below need.
        for (int p : m) players_[p].ball = 0;
        for (const CountedGame& g : counted_) {
            if (!member(g.a) || !member(g.b)) continue;
            // A match between two members with no rally points on either side has no game scores
            // entered, and the flag reports that to the caller. Once set, it stays set for the
            // rest of the run.
            if (g.pointsA == 0 && g.pointsB == 0) ball_.mBallfehlt = true;
            *players_[g.a].ball += g.pointsA - g.pointsB;
            *players_[g.b].ball += g.pointsB - g.pointsA;
        }
        // Groups are evaluated from the bottom up, so a later, better placed group overwrites
        // these two values.
        ball_.mBall_Anz = static_cast<int>(m.size());
        ball_.ArBall = m;
    }

    Standings finalStandings() const {
        Standings out;
        out.complete = complete_;
        out.ball = ball_;
        for (int p = 1; p < size_; ++p) {
            if (present_[p]) out.rows.push_back(players_[p]);
        }
        // Unset head-to-head values count as 0. Since the four overall keys come first, these
        // values matter just between players of the same tie group.
        const auto keys = [](const StandingRow& r) {
            return std::make_tuple(r.punkte, r.pkte_dif, r.sdif, r.ball_diff, r.p_1.value_or(0),
                                   r.s_d.value_or(0), r.dv_zus.value_or(0), r.ball.value_or(0));
        };
        // The rows start in start-number order and the sort is stable, so players equal in all
        // eight keys stay in that order.
        std::stable_sort(
            out.rows.begin(), out.rows.end(),
            [&](const StandingRow& x, const StandingRow& y) { return keys(x) > keys(y); });
        return out;
    }

    const store::Table& games_;
    Columns cols_;
    int size_ = 0;
    std::vector<StandingRow> players_;
    std::vector<bool> present_;
    std::vector<int> won_;     // games won, row player against column player
    std::vector<int> points_;  // match points won, likewise
    std::vector<CountedGame> counted_;
    std::vector<int> countedRows_;
    // Each player's data come from the last counted row naming him: the row and whether he is
    // player A there.
    std::vector<std::pair<int, bool>> lastRow_;
    bool complete_ = true;
    BallComparison ball_;
};

// A value for a numeric field of the given width: the sort used the true value, the file
// keeps the nearest one that fits.
int fitting(int value, int width) {
    int max = 1;
    for (int i = 0; i < width; ++i) max *= 10;
    // The minus sign takes one place: width 2 allows -9 to 99, width 3 allows -99 to 999.
    return std::clamp(value, -(max / 10 - 1), max - 1);
}

}  // namespace

QString StandingRow::zp() const {
    return rightAligned(p_1, 3);
}

QString StandingRow::zpb() const {
    return rightAligned(p_2, 3);
}

QString StandingRow::zsd() const {
    // The direct difference replaces s_d as soon as it is set, even when it is 0.
    return rightAligned(dv_zus ? dv_zus : s_d, 3);
}

QString StandingRow::balldiff() const {
    return rightAligned(ball, 4);
}

Standings computeStandings(const store::Table& games, int seats) {
    return Evaluation(games, seats).run();
}

const store::Layout& standingsLayout() {
    using namespace standings_fields;
    using store::FieldType;
    const auto f = [](const char* name, FieldType type, int width) {
        return store::field(QString::fromLatin1(name), type, width);
    };
    // writeStandings addresses these fields by position, 0 to 20, so a change of order here must
    // be made there too.
    static const store::Layout l = {
        f(kPlatz, FieldType::Character, 2),        f(kNrA, FieldType::Numeric, 2),
        f(kNameA, FieldType::Character, 20),       f(kVereinA, FieldType::Character, 14),
        f(kBezirkA, FieldType::Character, 5),      f(kPunktA, FieldType::Numeric, 2),
        f(kPunktB, FieldType::Numeric, 2),         f(kSatzA, FieldType::Numeric, 3),
        f(kSatzB, FieldType::Numeric, 3),          f(kSatzDiff, FieldType::Numeric, 3),
        f(kBallDiff, FieldType::Numeric, 4),       f(kZp, FieldType::Character, 3),
        f(kZpb, FieldType::Character, 3),          f(kZsd, FieldType::Character, 3),
        f(kBall, FieldType::Numeric, 4),           f(kGruppe, FieldType::Character, 4),
        f(kInternrA, FieldType::Character, 13),    f(kAkGroupA, FieldType::Character, 20),
        f(kPlayerA, FieldType::Character, 10),     f(kGebJahrA, FieldType::Character, 4),
        f(kBalldiffText, FieldType::Character, 4),
    };
    return l;
}

QString standingsTableName(const QString& group) {
    return QStringLiteral("ENDE_") + group;
}

void addPlatzTag(store::Table& standings) {
    const int f = standings.fieldIndex(standings_fields::kPlatz);
    store::TagDef tag;
    tag.name = QString::fromLatin1(standings_fields::kPlatz);
    // The key is the place as text. It sorts as numbers do because writeStandings pads to two
    // characters, putting " 9" ahead of "10".
    tag.key = [f](const store::Table& t, int row) { return t.text(row, f); };
    standings.addTag(std::move(tag));
}

void writeStandings(const store::WorkFolder& work, const QString& group,
                    const Standings& standings) {
    const QString name = standingsTableName(shell::groupTableName(group));
    // One listing finds both the table and a leftover index file; writing the table makes none.
    const store::WorkFolder listed = work.listed();
    store::Table t(listed.tablePath(name), standingsLayout());
    for (std::size_t i = 0; i < standings.rows.size(); ++i) {
        const StandingRow& r = standings.rows[i];
        const int row = t.appendBlank();
        t.setText(row, 0, QString::number(row + 1).rightJustified(2, u' '));
        t.setInteger(row, 1, r.nr);
        t.setText(row, 2, r.name);
        t.setText(row, 3, r.club);
        t.setText(row, 4, r.district);
        t.setInteger(row, 5, fitting(r.punkte, 2));
        t.setInteger(row, 6, fitting(r.pkte_m, 2));
        t.setInteger(row, 7, fitting(r.saetze, 3));
        t.setInteger(row, 8, fitting(r.saetze_m, 3));
        t.setInteger(row, 9, fitting(r.sdif, 3));
        t.setInteger(row, 10, fitting(r.ball_diff, 4));
        t.setText(row, 11, r.zp());
        t.setText(row, 12, r.zpb());
        t.setText(row, 13, r.zsd());
        // An unset comparison leaves the numeric field blank, so it can be told from a real
        // difference of 0.
        if (r.ball) t.setInteger(row, 14, fitting(*r.ball, 4));
        t.setText(row, 15, group);
        t.setText(row, 16, r.internalNr);
        t.setText(row, 17, r.ageGroup);
        t.setText(row, 18, r.player);
        t.setText(row, 19, r.birthYear);
        t.setText(row, 20, r.balldiff());
    }
    addPlatzTag(t);
    // Saving comes before the removal of the index file: if it throws, that file has not been
    // touched.
    t.save();
    // An index file left from an earlier program would describe the old rows.
    listed.remove(name + QStringLiteral(".cdx"));
}

BallComparison Auswertung_neuB(const store::WorkFolder& work, const QString& group, int seats) {
    // The game table is loaded before anything is written, so an unreadable one leaves the earlier
    // standings table in place.
    return Auswertung_neuB(work, group, seats,
                           store::Table::load(work.tablePath(shell::groupTableName(group))));
}

BallComparison Auswertung_neuB(const store::WorkFolder& work, const QString& group, int seats,
                               const store::Table& games) {
    const Standings standings = computeStandings(games, seats);
    writeStandings(work, group, standings);
    return standings.ball;
}

}  // namespace groupstage
