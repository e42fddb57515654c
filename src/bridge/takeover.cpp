/*
 * Takes the singles players of the knock-out program into the group program's table tt_alle.
 * open() reads and filters the knock-out table and builds the state: ruv_ from the live rows of
 * tt_alle, ko_ from the players. compare() then marks players already present, and lateEntries()
 * frees those again who lack a row for one of their age groups. The operator moves players from
 * ko_ to chosen_ and back; the flag zugeteilt in ko_ and the index koRow in chosen_ tie the two
 * lists together, so ko_ must keep its order, and the views sort index lists instead. store()
 * writes chosen_ into a freshly loaded tt_alle and rebuilds ruv_ from it.
 */
#include "bridge/takeover.h"

#include <algorithm>

#include "bridge/ko_folder_check.h"
#include "bridge/ko_path.h"
#include "bridge/name_split.h"
#include "platform/path_map.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace bridge {

namespace {

using platform::Answer;
using platform::Icon;
using platform::toTell;

// Pads with blanks on the left: 7 becomes "  7" and 42 becomes " 42". Names in tt_alle begin with
// this text and a hyphen, as in "  7-Meier Hans", and the searches by number rely on the same
// width. A number of four digits is not cut.
QString three(int number) {
    return QString::number(number).rightJustified(3, u' ');
}

// A field the table doesn't have reads as empty, so a table without the optional fields can still
// be loaded.
QString textOr(const store::Table& t, int r, const char* field) {
    const int f = t.fieldIndex(QLatin1String(field));
    return f < 0 ? QString() : t.text(r, f);
}

RuvEntry ruvOf(const store::Table& t, int r) {
    RuvEntry e;
    e.name = t.text(r, "name");
    e.club = t.text(r, "verein");
    e.district = t.text(r, "bezirk");
    e.ak = t.text(r, "ak");
    // Record numbers count from 1 and include deleted rows, because r is the row in the table and
    // not the position in ruv_.
    e.recno = r + 1;
    e.gruppe = t.text(r, "gruppe");
    e.ttr = textOr(t, r, "ttr");
    e.birthYear = textOr(t, r, "geb_jahr");
    e.ageGroup = textOr(t, r, "age_group");
    e.player = textOr(t, r, "player");
    e.internalNr = textOr(t, r, "internalnr");
    return e;
}

QString upperSurname(const KoEntry& k) {
    return k.name.trimmed().toUpper();
}

// Without a tt_alle file, an empty table with its layout is used, so the callers need no special
// case for a first takeover.
store::Table loadTtAlle(const store::WorkFolder& work) {
    const QString name = QString::fromLatin1(tables::kTtAlle);
    if (!work.tableExists(name)) return store::Table(work.tablePath(name), tables::ttAlle());
    return store::Table::load(work.tablePath(name));
}

}  // namespace

// Finds the surname in a name without its number. A comma ends it: "MEIER, HANS" gives "MEIER".
// Otherwise blanks decide. "VON BERG KARL" has its second blank at index 8, and 9 < 14, so the key
// is "VON BERG". "SCHNEIDER HANS PETER" has it at 14, too late, so the first blank ends the key:
// "SCHNEIDER". Without a blank the whole text is the key.
QString surnameKey(const QString& rest) {
    QString key;
    const qsizetype comma = rest.indexOf(u',');
    if (comma >= 0) {
        key = rest.left(comma);
    } else {
        const qsizetype first = rest.indexOf(u' ');
        const qsizetype second = first < 0 ? -1 : rest.indexOf(u' ', first + 1);
        if (second >= 0) {
            // A second blank early in the name belongs to a double surname.
            key = rest.left(second + 1 < 14 ? second : first);
        } else if (first >= 0) {
            key = rest.left(first);
        } else {
            key = rest;
        }
    }
    // Padding and cutting give a fixed width of 14; compare() brings the knock-out surname to the
    // same width before testing for equality.
    return key.leftJustified(14, u' ').left(14);
}

platform::Outcome Takeover::checkPath(const QString& path, int probeMs) {
    return checkKoFolder(
        path, probeMs,
        toTell(QStringLiteral("KO-Teilnehmer-File:  'KO_Teiln.dbf'  fehlt !!\r\r"
                              "( Bitte Pfadeingabe zum KO-Programm überprüfen ! )"),
               {}, Icon::Exclamation));
}

// Builds a ready Takeover, or refuses with a message. out.state is set at the very end, so after
// each refusal it is still unset and the caller has to test for it. The outcome can also carry the
// timed message about ignored players when the opening succeeds.
TakeoverOpening Takeover::open(const store::WorkFolder& work, const QString& path,
                               bool heldByOther) {
    TakeoverOpening out;
    // The table's file name depends on whether the path holds the display copies; the path is then
    // mapped to a folder this computer can open.
    const QString fileName = koFileName(KoFile::Teiln, namesDisplayCopies(path));
    const QString folder = platform::existingLocalPath(path);
    const QString local = store::WorkFolder(folder).path(fileName);
    KoTableResult loaded = loadKoTable(local, heldByOther);
    if (!loaded.table) {
        out.outcome = platform::refused(koTeilnOpenMessage(loaded.failure, fileName));
        return out;
    }
    // The field count tells an old table from a current one. The test comes before
    // readKoPlayers(), so an old table is refused before its players are read.
    if (loaded.table->fieldCount() <= kOldVersionFields) {
        out.outcome = platform::refused(oldKoVersionMessage());
        return out;
    }
    const std::vector<KoPlayer> all = readKoPlayers(*loaded.table);
    // The work folder gets a copy with the layout of the knock-out table but with the singles
    // players only. `all` is kept beside `singles`, as the copy's filter and the count of ignored
    // players both need it.
    store::Table copy(work.tablePath(QString::fromLatin1(kKoTeilnCopy)), loaded.table->layout());
    std::vector<KoPlayer> singles;
    for (const KoPlayer& p : all) {
        if (!p.hasSinglesEntry()) continue;
        singles.push_back(p);
    }
    // The filter is called with row numbers of the source table, which are matched against the row
    // each player was read from. A row that belongs to no player read is left out.
    copy.appendFrom(*loaded.table, [&all](const store::Table&, int row) {
        for (const KoPlayer& p : all) {
            if (p.row == row) return p.hasSinglesEntry();
        }
        return false;
    });
    try {
        copy.save();
    } catch (const store::StoreError&) {
        out.outcome =
            platform::refused(toTell(QStringLiteral("Abbruch, 'ko_teiln_cpy' nicht vorhanden !")));
        return out;
    }
    // With 40 players read and 33 of them entered for singles, 7 are reported as ignored. This is
    // a notice, and the opening goes on.
    out.ignored = static_cast<int>(all.size() - singles.size());
    if (out.ignored > 0) {
        out.outcome.messages.push_back(
            {platform::Message::Kind::Timed,
             three(out.ignored) +
                 QStringLiteral(" * Teilnehmer ohne Einzelmeldung im KO wurden ignoriert !"),
             {},
             Icon::Stop,
             platform::Buttons::Ok,
             Answer::None,
             2000});
    }

    Takeover t;
    // The snapshot must be set before lateEntries(), which dereferences it. Both counts below are
    // those at the opening; store() later compares against them.
    t.ttAlleSnapshot_ = loadTtAlle(work);
    t.rebuildRuv(*t.ttAlleSnapshot_);
    t.ccAnzRuv_ = static_cast<int>(t.ruv_.size());
    t.ccAnzKo_ = static_cast<int>(singles.size());
    int recno = 0;
    for (const KoPlayer& p : singles) {
        KoEntry k;
        k.lfdNr = p.lfdNr;
        k.name = p.name;
        k.firstName = p.firstName;
        k.club = p.club;
        k.verband = p.verband;
        k.ttr = p.ttr;
        k.birthYear = p.birthYear;
        k.internalNr = p.internalNr;
        k.players = p.player;
        k.ageGroups = p.ageGroup;
        // Counts the singles players from 1 in reading order, so it is not the row in the
        // knock-out table when players were left out.
        k.recnoKo = ++recno;
        // Without a positive number the player gets no entry letters. The short form holds the
        // first three: "ABCD" becomes "ABC".
        if (p.lfdNr > 0) {
            k.vollAk = p.entryLetters();
            k.kurzAk = k.vollAk.left(3);
        }
        t.ko_.push_back(std::move(k));
    }
    // compare() has to run first, as lateEntries() looks only at players it has marked as present.
    t.compare();
    t.lateEntries();
    out.state = std::move(t);
    return out;
}

// Deleted rows are skipped, so an index into ruv_ is not a table row; recno keeps the link to the
// table.
void Takeover::rebuildRuv(const store::Table& ttAlle) {
    ruv_.clear();
    for (int r = 0; r < ttAlle.recordCount(); ++r) {
        if (!ttAlle.isDeleted(r)) ruv_.push_back(ruvOf(ttAlle, r));
    }
}

// Marks a knock-out player as present when a row of tt_alle has both his number and his name. "
// 7-Meier Hans" gives the number 7 and the rest "MEIER HANS". Rows without a hyphen at the fourth
// place or without a positive number are passed over, and the number alone is never enough, since
// it may have been given to someone else.
void Takeover::compare() {
    for (const RuvEntry& e : ruv_) {
        const QString name = e.name;
        if (name.size() < 4 || name[3] != u'-') continue;
        const int number = leadingValue(name);
        if (number <= 0) continue;
        const QString rest = name.mid(4).trimmed().toUpper();
        const QString key = surnameKey(rest);
        auto it = std::find_if(ko_.begin(), ko_.end(),
                               [number](const KoEntry& k) { return k.lfdNr == number; });
        if (it == ko_.end()) continue;
        if (upperSurname(*it).leftJustified(14, u' ').left(14) == key) {
            it->ruv = true;
            continue;
        }
        // Second try for surnames that surnameKey() splits wrongly or that were cut. "VON DER
        // HEIDE KA" gives the key "VON DER", which fails against "VON DER HEIDE". The full name
        // "VON DER HEIDE KARL" is therefore compared over the shorter length, here 16 characters,
        // and matches.
        const QString full = (it->name.trimmed() + u' ' + it->firstName.trimmed()).toUpper();
        const qsizetype n = std::min(full.size(), rest.size());
        if (full.left(n) == rest.left(n)) it->ruv = true;
    }
}

// Finds age groups a player entered after he was taken over. With the letters "ABD" and rows
// stored for A and B, nachmAk becomes "D" and ruv goes back to false, so shownKo() offers him
// again. storeChosen() later appends rows for just these letters if name and club are unchanged.
void Takeover::lateEntries() {
    const store::Table& t = *ttAlleSnapshot_;
    for (KoEntry& k : ko_) {
        if (!k.ruv) continue;
        for (QChar letter : QString(k.vollAk)) {
            // Letters map to array positions from A = 0. The range test has to come before the
            // access to ageGroups.
            const int n = letter.unicode() - u'A';
            if (n < 0 || n >= kSinglesDisciplines || k.ageGroups[n].isEmpty()) continue;
            bool stored = false;
            for (int r = 0; r < t.recordCount() && !stored; ++r) {
                stored = !t.isDeleted(r) &&
                         store::exactEquals(textOr(t, r, "age_group"), k.ageGroups[n]) &&
                         leadingValue(t.text(r, "name")) == k.lfdNr;
            }
            if (stored) continue;
            // At most three late letters are kept; further ones still free the player but are not
            // noted.
            if (k.nachmAk.size() < 3) k.nachmAk += letter;
            k.ruv = false;
            // The short form becomes the ak field of the new row, so a late entry starts with it
            // empty and gets its age class from setAgeClasses() if the age group is known there.
            k.kurzAk.clear();
        }
    }
}

// Returns sorted positions and leaves the rows where they are, so indices held elsewhere stay
// valid. Rows with equal keys keep their list order through the stable sort.
std::vector<int> Takeover::ordered(const std::vector<RuvEntry>& rows, RuvOrder order) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < rows.size(); ++i) out.push_back(static_cast<int>(i));
    const auto key = [order](const RuvEntry& e) {
        switch (order) {
            case RuvOrder::Club:
                return e.club.toUpper();
            case RuvOrder::Ak:
                return e.ak.toUpper();
            case RuvOrder::NameWithoutNumber:
                // Skips the three places of the number and the hyphen: "  7-Meier Hans" is sorted
                // as "MEIER HANS".
                return e.name.mid(4).toUpper();
            case RuvOrder::Name:
                break;
        }
        return e.name.toUpper();
    };
    // Plain character-code order: the window keeps it everywhere.
    std::stable_sort(out.begin(), out.end(),
                     [&](int a, int b) { return key(rows[a]) < key(rows[b]); });
    return out;
}

// Lists the players still to be offered, neither chosen nor already in tt_alle. The values are
// indices into ko_, which add() and the find functions use directly, not places in the shown list.
std::vector<int> Takeover::shownKo() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < ko_.size(); ++i) {
        if (!ko_[i].zugeteilt && !ko_[i].ruv) out.push_back(static_cast<int>(i));
    }
    const KoOrder order = koOrder_;
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const KoEntry& x = ko_[a];
        const KoEntry& y = ko_[b];
        switch (order) {
            case KoOrder::Surname:
                return upperSurname(x) < upperSurname(y);
            case KoOrder::Club:
                return x.club.toUpper() < y.club.toUpper();
            case KoOrder::Entries:
                return x.kurzAk < y.kurzAk;
            case KoOrder::Number:
                break;
        }
        return x.lfdNr < y.lfdNr;
    });
    return out;
}

// An empty view alone is not enough, because it is empty as well when there are no players at all.
bool Takeover::allTaken() const {
    return shownKo().empty() && !noKoPlayers();
}

// Expects a valid index into ko_. The name is built like those in tt_alle and cut to 20
// characters, which leaves 16 after number and hyphen. Setting koRow here and zugeteilt at the end
// belongs together: remove() follows koRow to free the player again.
void Takeover::appendChosen(int koRow) {
    KoEntry& k = ko_[koRow];
    RuvEntry e;
    e.name = (three(k.lfdNr) + u'-' + k.name.trimmed() + u' ' + k.firstName).left(20);
    e.club = k.club;
    e.district = k.verband;
    e.ak = k.kurzAk;
    e.nachmAk = k.nachmAk;
    e.recno = static_cast<int>(chosen_.size()) + 1;
    e.koRow = koRow;
    e.ttr = k.ttr;
    e.birthYear = k.birthYear;
    e.internalNr = k.internalNr;
    e.players = k.players;
    e.ageGroups = k.ageGroups;
    chosen_.push_back(std::move(e));
    k.zugeteilt = true;
}

// Asks before a number already among the chosen is used once more. OK replaces the old entry, any
// other answer skips this row and goes on with the next.
void Takeover::add(const std::vector<int>& koRows, const Ask& ask) {
    int seen = 0;
    for (int row : koRows) {
        // Skipped and declined rows count towards the limit too, as the counter runs before the
        // tests.
        if (++seen > kMostRowsPerClick) break;
        if (row < 0 || row >= static_cast<int>(ko_.size())) continue;
        const QString number = three(ko_[row].lfdNr);
        const QString newName =
            (number + u'-' + ko_[row].name.trimmed() + u' ' + ko_[row].firstName).left(20);
        const auto existing = std::find_if(chosen_.begin(), chosen_.end(), [&](const RuvEntry& e) {
            return e.name.startsWith(number);
        });
        if (existing != chosen_.end()) {
            const Answer a =
                ask({platform::Message::Kind::Box,
                     u'\'' + number + QStringLiteral("-'  schon vergeben an: \r\r") +
                         QStringLiteral("Alt:   ") + existing->name + QStringLiteral("\rNeu: ") +
                         newName + QStringLiteral("\r\rDatensatz überschreiben ?"),
                     {},
                     Icon::Exclamation,
                     platform::Buttons::OkCancel,
                     Answer::None,
                     0});
            if (a != Answer::Ok) continue;
            // The chosen row is replaced, so that storing meets each number once.
            if (existing->koRow >= 0 && existing->koRow != row) {
                // The displaced player returns to the offered list. This must happen before the
                // erase, which makes `existing` invalid.
                ko_[existing->koRow].zugeteilt = false;
            }
            chosen_.erase(existing);
        }
        appendChosen(row);
    }
}

void Takeover::addAll() {
    int seen = 0;
    // shownKo() is evaluated once before the loop, so setting zugeteilt in appendChosen() does not
    // disturb the running list. Unlike add(), nothing is asked here.
    for (int row : shownKo()) {
        if (++seen > kMostRowsPerClick) break;
        appendChosen(row);
    }
}

void Takeover::remove(const std::vector<int>& chosenRows) {
    std::vector<int> rows = chosenRows;
    // Erasing from the back keeps the remaining indices right: for rows 1 and 3, row 3 goes first
    // and row 1 is still in its place. Each row should be given once, as a repeated index would
    // hit the entry that has moved up.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int r : rows) {
        if (r < 0 || r >= static_cast<int>(chosen_.size())) continue;
        if (chosen_[r].koRow >= 0) ko_[chosen_[r].koRow].zugeteilt = false;
        chosen_.erase(chosen_.begin() + r);
    }
}

void Takeover::clearAll() {
    chosen_.clear();
    for (KoEntry& k : ko_) k.zugeteilt = false;
}

// The digits are padded like the stored numbers, so "7" finds number 7 and not 70 or 700. Empty
// input becomes three blanks and finds nothing. The first hit in shown order is returned as an
// index into ko_, or -1.
int Takeover::findKoNumber(const QString& digits) const {
    const QString key = digits.trimmed().rightJustified(3, u' ');
    for (int i : shownKo()) {
        if (three(ko_[i].lfdNr).startsWith(key)) return i;
    }
    return -1;
}

// Searches by the beginning of the surname in the order shown. An empty text matches the first
// player shown.
int Takeover::findKoSurname(const QString& text) const {
    const QString key = text.toUpper();
    for (int i : shownKo()) {
        if (upperSurname(ko_[i]).startsWith(key)) return i;
    }
    return -1;
}

// Works on the names, which start with the padded number, and returns an index into ruv_.
int Takeover::findRuvNumber(const QString& digits) const {
    const QString key = digits.trimmed().rightJustified(3, u' ');
    for (int i : shownRuv()) {
        if (ruv_[i].name.startsWith(key)) return i;
    }
    return -1;
}

// The caller says whether the text is to be compared from the surname on or from the number on;
// the first match in shown order counts.
int Takeover::findRuvName(const QString& text, bool withoutNumber) const {
    const QString key = text.toUpper();
    for (int i : shownRuv()) {
        const QString name = withoutNumber ? ruv_[i].name.mid(4) : ruv_[i].name;
        if (name.toUpper().startsWith(key)) return i;
    }
    return -1;
}

namespace {

// `append_ak`: a new tt_alle row for one age group of a chosen player.
void appendAgeGroup(store::Table& t, const RuvEntry& e, int n) {
    const int r = t.appendBlank();
    t.setText(r, "name", e.name);
    t.setText(r, "verein", e.club);
    t.setText(r, "bezirk", e.district);
    t.setText(r, "ak", e.ak);
    t.setText(r, "ttr", e.ttr);
    t.setText(r, "geb_jahr", e.birthYear);
    t.setText(r, "internalnr", e.internalNr);
    // The discipline index picks player id and age group, so a player entered for two disciplines
    // gets two rows that differ in these two fields alone.
    t.setText(r, "player", e.players[n]);
    t.setText(r, "age_group", e.ageGroups[n]);
}

// Disciplines without an age group are skipped; a player who has none gets no row.
void appendEveryAgeGroup(store::Table& t, const RuvEntry& e) {
    for (int n = 0; n < kSinglesDisciplines; ++n) {
        if (!e.ageGroups[n].isEmpty()) appendAgeGroup(t, e, n);
    }
}

// The first row in name order whose name begins with the prefix, or -1.
int firstByName(const store::Table& t, const QString& prefix) {
    int best = -1;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r) || !t.text(r, "name").startsWith(prefix)) continue;
        // The strict comparison keeps the earlier row when two names are equal.
        if (best < 0 || t.text(r, "name").toUpper() < t.text(best, "name").toUpper()) best = r;
    }
    return best;
}

// Asked when the number of a chosen player belongs to another player in tt_alle.
platform::Message numberHeldQuestion(const store::Table& t, int holder, const RuvEntry& e,
                                     const QString& prefix) {
    return {platform::Message::Kind::Box,
            u'\'' + prefix + QStringLiteral("'  schon vergeben an: \r\rAlt:   ") +
                t.text(holder, "name") + QStringLiteral("  (") + t.trimmed(holder, "verein") +
                QStringLiteral(")\rNeu:  ") + e.name.trimmed() + QStringLiteral("  (") +
                e.club.trimmed() + QStringLiteral(")\r\rLfd-Nr: ") + prefix +
                QStringLiteral("   auf neuen Datensatz ändern ?"),
            {},
            Icon::Exclamation,
            platform::Buttons::YesNoCancel,
            Answer::None,
            0};
}

// The old holder of a number keeps his rows, marked as no longer holding it.
void retireNumber(store::Table& t, const QString& old) {
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r) && store::exactEquals(t.text(r, "name"), old)) {
            // "  7-Meier Hans" becomes "...-Meier Hans". The prefix "  7-" no longer finds the
            // row, which frees the number, while the rest of the name stays readable.
            t.setText(r, "name", QStringLiteral("...") + t.text(r, "name").mid(3));
        }
    }
}

// One chosen player into tt_alle: rows of every age group under a new number, the further age
// groups where the number is his already, and after a yes the number taken from the player who
// holds it. False when the operator cancels.
bool storeChosen(store::Table& t, const RuvEntry& e, const Ask& ask) {
    if (e.name.trimmed().isEmpty()) return true;
    // Number and hyphen together, for example "  7-".
    const QString prefix = e.name.left(4);
    const int found = firstByName(t, prefix);
    if (found < 0) {
        appendEveryAgeGroup(t, e);
        return true;
    }
    // Same name and club mean the same player, whose number stays. Rows are appended just for the
    // late letters, so with no late entry the table is unchanged.
    if (store::exactEquals(t.text(found, "name"), e.name) &&
        store::exactEquals(t.text(found, "verein"), e.club)) {
        for (QChar letter : e.nachmAk) {
            const int n = letter.unicode() - u'A';
            if (n >= 0 && n < kSinglesDisciplines && !e.ageGroups[n].isEmpty()) {
                appendAgeGroup(t, e, n);
            }
        }
        return true;
    }
    const QString old = t.text(found, "name");
    const Answer a = ask(numberHeldQuestion(t, found, e, prefix));
    if (a == Answer::Cancel) return false;
    // A no leaves the table as it is for this player, yet returns true so that storing continues
    // with the next.
    if (a != Answer::Yes) return true;
    // Retiring comes before appending. The old holder may have the same name in another club, and
    // in the other order the new rows would be renamed along with his.
    retireNumber(t, old);
    appendEveryAgeGroup(t, e);
    return true;
}

// The age class of every row whose taken-over age group the age-class list knows.
void setAgeClasses(const store::WorkFolder& work, store::Table& t) {
    const QString akName = QString::fromLatin1(tables::kAkXcode);
    if (!work.tableExists(akName)) return;
    const store::Table ak = store::Table::load(work.tablePath(akName));
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) continue;
        // Runs over all live rows, not just the new ones. Where no class is found, the ak already
        // in the row is kept.
        if (const auto cls = shell::akForTakenOverAgeGroup(ak, t.text(r, "age_group"))) {
            t.setText(r, "ak", *cls);
        }
    }
}

// The knock-out program's tournament name into the settings' "TURNIERNAME".
void takeTournamentName(const store::WorkFolder& work, const QString& path) {
    const store::WorkFolder ko(platform::existingLocalPath(path));
    const QString config = QStringLiteral("koconfig.dbf");
    const QString settings = QString::fromLatin1(tables::kSettings);
    // Both tables are needed; if one is absent, the tournament name is simply not taken over.
    if (!ko.exists(config) || !work.tableExists(settings)) return;
    const std::optional<QString> name = readTournamentName(store::Table::load(ko.path(config)));
    store::Table s = store::Table::load(work.tablePath(settings));
    // The name is tested in the loop condition, so without one the loop does not start. The first
    // matching row gets it, and then the search ends.
    for (int r = 0; name && r < s.recordCount(); ++r) {
        if (!s.isDeleted(r) && s.text(r, "ko_ruv").startsWith(QLatin1String("RUV")) &&
            store::exactEquals(s.text(r, "zweck"), QStringLiteral("TURNIERNAME"))) {
            s.setText(r, "daten", *name);
            s.save();
            break;
        }
    }
}

}  // namespace

// Writes the chosen players in shown order. tt_alle is loaded anew instead of using the snapshot
// from the opening, so rows saved in the meantime are not lost. All changes are made in memory and
// reach the file with the one save().
platform::Outcome Takeover::store(const store::WorkFolder& work, const QString& path,
                                  const Ask& ask) {
    store::Table t = loadTtAlle(work);
    if (chosen_.empty()) {
        return platform::refused(toTell(QStringLiteral("Es waren keine KO-Teilnehmer ausgewählt !"),
                                        QStringLiteral("INFO:")));
    }
    bool cancelled = false;
    for (int i : shownChosen()) {
        if (!storeChosen(t, chosen_[i], ask)) {
            // A cancel ends the loop, but players handled before it remain in the table and are
            // saved below; the message then begins with ABBRUCH.
            cancelled = true;
            break;
        }
    }
    setAgeClasses(work, t);
    t.save();
    // ruv_ has to follow the saved table, as its size is used below. ko_ is not touched, so the
    // players just stored keep zugeteilt and stay out of shownKo().
    rebuildRuv(t);
    chosen_.clear();

    const int live = static_cast<int>(ruv_.size());
    // The tournament name is taken only when tt_alle was empty at the opening and now has at least
    // as many rows as there were singles players, and not over a network path. With 33 players and
    // 35 rows after storing it is taken, with 20 rows it is not.
    if (ccAnzRuv_ == 0 && live >= ccAnzKo_ && !isNetworkPath(path)) takeTournamentName(work, path);
    platform::Outcome out;
    out.messages.push_back(
        toTell((cancelled ? QStringLiteral("ABBRUCH  !!") : QStringLiteral("ERLEDIGT !! ")) +
                   QStringLiteral("\r\rAusgewählte Teilnehmer ins RUV übernommen !"),
               QStringLiteral("INFO:")));
    return out;
}

}  // namespace bridge
