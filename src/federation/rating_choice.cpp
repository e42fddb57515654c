/*
 * Lets players be picked from the rating table and entered in the tournament by way of two work
 * tables. buildCttWahl copies the rating rows into ctt_Wahl, takePlayer copies a picked row with
 * its class into tmp_Tln, and appendChoice adds the picked rows to tt_alle and spieler_ttr in
 * memory. Nothing of that last step reaches the disk until writeChoice is called. The filter and
 * list functions in between decide which rating rows are offered. Both the picking and the
 * entering recognise a person within a class by internal number, or by name, club and birth year
 * when there is none.
 */
#include "federation/rating_choice.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "federation/download_import.h"
#include "shell/table_defs.h"
#include "store/index_tag.h"
#include "store/layout_text.h"

namespace federation {
namespace {

// The fields both work tables copy from the rating table, by name.
const char* const kCopied[] = {"Verein", "Bezirk",     "Sex",      "Geb_Jahr",
                               "ttr",    "InternalNr", "Nachname", "Vorname"};

// The nine player fields, Name to Vorname, that tmp_Tln takes over from ctt_Wahl.
const char* const kPlayerFields[] = {"Name", "Verein",     "Bezirk",   "Sex",    "Geb_Jahr",
                                     "ttr",  "InternalNr", "Nachname", "Vorname"};

// Cut first and put in capitals second, the order filterText uses too. Capitals can lengthen a
// text ("ß" becomes "SS"), so the other order could cut the two sides of a comparison differently.
QString upperCut(const QString& value, int width) {
    return value.left(width).toUpper();
}

// The separator keeps the parts apart: without it "ab" with "c" and "a" with "bc" would give the
// same key.
QString keyOf(const QString& a, const QString& b, const QString& c = {}, const QString& d = {}) {
    return a + u'\x1f' + b + u'\x1f' + c + u'\x1f' + d;
}

}  // namespace

const store::Layout& cttWahlLayout() {
    // Parsed on the first call and kept, so the returned reference stays valid for the rest of the
    // program.
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        m_P        C 1
        Name       C 25
        Verein     C 30
        Bezirk     C 18
        Sex        C 1
        Geb_Jahr   C 4
        ttr        C 4
        InternalNr C 13
        hf         C 1
        Nachname   C 20
        Vorname    C 15
    )"));
    return l;
}

const store::Layout& tmpTlnLayout() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        m_M        C 1
        Name       C 25
        Verein     C 30
        Bezirk     C 18
        Sex        C 1
        Geb_Jahr   C 4
        ttr        C 4
        InternalNr C 13
        Nachname   C 20
        Vorname    C 15
        Ak         C 9
        Age_group  C 20
        mä_l       C 1
    )"));
    return l;
}

// Serves both work tables, so the keys may use only fields that ctt_Wahl and tmp_Tln have in
// common.
void addChoiceTags(store::Table& t) {
    auto tag = [&t](const char* name, std::function<QString(const store::Table&, int)> key,
                    bool descending = false) {
        store::TagDef def;
        def.name = QLatin1String(name);
        def.key = std::move(key);
        def.descending = descending;
        t.addTag(std::move(def));
    };
    // The second field orders the rows that agree in the first, such as the clubs within a
    // district. The returned function keeps the pointers and not the texts, so a and b must
    // outlive the tag; string literals do.
    auto two = [](const char* a, const char* b) {
        return [a, b](const store::Table& t, int r) { return t.text(r, a) + t.text(r, b); };
    };
    tag("Name", [](const store::Table& t, int r) { return t.text(r, "Name"); });
    tag("Bezirk", two("Bezirk", "Verein"));
    tag("Verein", two("Verein", "Name"));
    tag("Geb_Jahr", two("Geb_Jahr", "Name"));
    // The key is compared as text, so shorter ratings are padded on the left: " 987" sorts below
    // "1024", while "987" would sort above it. Descending order puts the strongest players first.
    tag(
        "TTR",
        [](const store::Table& t, int r) {
            return t.trimmed(r, "ttr").trimmed().rightJustified(4, u' ');
        },
        true);
    tag("InternalNr", [](const store::Table& t, int r) { return t.text(r, "InternalNr"); });
}

// A lone hyphen counts as no number, just like an empty field. Without this test all players
// carrying a hyphen would be taken for one person.
bool isInternalNr(const QString& value) {
    const QString v = value.trimmed();
    return !v.isEmpty() && v != u"-";
}

store::Table buildCttWahl(const store::WorkFolder& work, const store::Table& ttr) {
    store::Table t(work.tablePath(QLatin1String(kCttWahl)), cttWahlLayout());
    // The field positions are looked up once, before the loop over the rows. A field the rating
    // table lacks is left out here and stays blank in ctt_Wahl.
    std::vector<std::pair<int, int>> copied;  // ttr field, ctt_Wahl field
    for (const char* f : kCopied) {
        if (ttr.hasField(f)) copied.emplace_back(ttr.fieldIndex(f), t.fieldIndex(f));
    }
    // Name is not copied but put together as "Nachname,Vorname"; if the rating table lacks either
    // field, it stays blank.
    const bool named = ttr.hasField("Nachname") && ttr.hasField("Vorname");
    for (int r = 0; r < ttr.recordCount(); ++r) {
        if (ttr.isDeleted(r)) continue;
        const int w = t.appendBlank();
        t.setText(w, "m_P", QStringLiteral("+"));
        for (const auto& [from, to] : copied) t.setText(w, to, ttr.text(r, from));
        if (named) t.setText(w, "Name", ttr.trimmed(r, "Nachname") + u',' + ttr.text(r, "Vorname"));
        // A missing number must not make two strangers the same person.
        if (!isInternalNr(t.text(w, "InternalNr"))) t.setBlank(w, "InternalNr");
    }
    t.save();
    addChoiceTags(t);
    return t;
}

store::Table createTmpTln(const store::WorkFolder& work) {
    store::Table t = store::Table::create(work.tablePath(QLatin1String(kTmpTln)), tmpTlnLayout());
    addChoiceTags(t);
    return t;
}

std::vector<AkChoice> buildAkChoices(const store::Table& akXcode, const store::Table* ttAlle) {
    std::vector<AkChoice> list;
    // The position in the list of the first row for a class. A class may stand in akXcode several
    // times with different age groups; its participants are then counted on the first of these
    // rows.
    QHash<QString, int> firstRow;
    for (int r = 0; r < akXcode.recordCount(); ++r) {
        if (akXcode.isDeleted(r)) continue;
        AkChoice c;
        c.ak = akXcode.trimmed(r, "ak");
        c.ageGroup = akXcode.trimmed(r, "age_group").trimmed();
        if (!firstRow.contains(c.ak)) firstRow.insert(c.ak, static_cast<int>(list.size()));
        list.push_back(c);
    }
    // The table is optional: with a null pointer, or without the field ak, the choices are
    // returned without counting.
    if (ttAlle && ttAlle->hasField("ak")) {
        for (int r = 0; r < ttAlle->recordCount(); ++r) {
            if (ttAlle->isDeleted(r)) continue;
            // Participants whose class is not listed in akXcode are not counted anywhere.
            const auto it = firstRow.constFind(ttAlle->trimmed(r, "ak"));
            if (it != firstRow.cend()) ++list[*it].bestand;
        }
    }
    return list;
}

// Zero gives an empty cell. Other counts are padded to three places, so 7 becomes "  7", and
// longer numbers are kept whole.
QString countCell(int count) {
    return count == 0 ? QString() : QString::number(count).rightJustified(3, u' ');
}

// The first row whose zweck begins with BEZ_FILTER holds the district, and the row directly after
// it holds the club, whatever its own zweck says. The order of the rows therefore matters. If the
// marked row is the last one, the club stays empty.
FilterPresets readPresets(const store::Table& s) {
    FilterPresets p;
    for (int r = 0; r < s.recordCount(); ++r) {
        if (!s.trimmed(r, "zweck").startsWith(u"BEZ_FILTER")) continue;
        p.district = s.text(r, "daten").trimmed();
        if (r + 1 < s.recordCount()) p.club = s.text(r + 1, "daten").trimmed();
        break;
    }
    return p;
}

// Trimmed last, so that a blank left at the end by the cut goes too. A choice made of blanks
// becomes empty, which passes takes as no filter.
QString filterText(const QString& choice, int width) {
    return choice.left(width).toUpper().trimmed();
}

// District and club are compared by their beginnings, and an empty filter lets all rows through.
// The filter texts must already be in capitals and cut to the same widths, 15 for the district and
// 16 for the club, as filterText prepares them; a filter with small letters would match nothing.
bool passes(const store::Table& t, int r, const RatingFilter& f) {
    if (!f.district.isEmpty() && !upperCut(t.text(r, "Bezirk"), 15).startsWith(f.district))
        return false;
    if (!f.club.isEmpty() && !upperCut(t.text(r, "Verein"), 16).startsWith(f.club)) return false;
    if (f.yearOn) {
        // Compared as texts, so a row without a birth year sorts before every year.
        const QString born = t.text(r, "Geb_Jahr");
        const QString year = QString::number(f.year);
        // The chosen year itself passes both ways. With 2008, youth keeps 2008 and later and the
        // other setting keeps 2008 and earlier. A row without a birth year thus fails the youth
        // filter and passes the other.
        if (f.youth ? born < year : born > year) return false;
    }
    return true;
}

int defaultFilterYear(const QDate& today) {
    return today.year() - (today.month() <= 6 ? 17 : 18);
}

std::vector<BoxEntry> districtEntries(const store::Table& ttr) {
    // Rows without a district are counted together under the empty name. The hash gives its keys
    // in no fixed order, so the list gets its order from the sort below.
    QHash<QString, int> counts;
    for (int r = 0; r < ttr.recordCount(); ++r) {
        if (!ttr.isDeleted(r)) ++counts[ttr.trimmed(r, "Bezirk")];
    }
    std::vector<BoxEntry> out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out.push_back({it.key(), it.key(), it.value()});
    const QCollator& c = store::germanCollator();
    std::sort(out.begin(), out.end(), [&c](const BoxEntry& a, const BoxEntry& b) {
        return c.compare(a.value, b.value) < 0;
    });
    return out;
}

std::vector<BoxEntry> clubEntries(const store::Table& ttr, const QString& districtFilter) {
    // Maps district and club to a position in the list, so clubs of the same name in two districts
    // stay two entries with their own counts.
    QHash<QString, int> at;
    std::vector<BoxEntry> out;
    for (int r = 0; r < ttr.recordCount(); ++r) {
        if (ttr.isDeleted(r)) continue;
        const QString district = ttr.trimmed(r, "Bezirk");
        if (!districtFilter.isEmpty() && !upperCut(district, 15).startsWith(districtFilter))
            continue;
        const QString club = ttr.trimmed(r, "Verein");
        const QString key = keyOf(district, club);
        auto it = at.find(key);
        if (it == at.end()) {
            it = at.insert(key, static_cast<int>(out.size()));
            out.push_back({club, district, 0});
        }
        ++out[*it].count;
    }
    const QCollator& c = store::germanCollator();
    // Without a district filter the clubs are grouped by district and sorted within it. With one
    // they are sorted by club name alone, even if the filter text fits several districts.
    const bool byClub = !districtFilter.isEmpty();
    std::stable_sort(out.begin(), out.end(), [&](const BoxEntry& a, const BoxEntry& b) {
        if (!byClub) {
            if (const int d = c.compare(a.district, b.district)) return d < 0;
        }
        return c.compare(a.value, b.value) < 0;
    });
    return out;
}

// A player is refused only if already chosen in the same class, so the same person can be taken
// into several classes. The row must be a valid row of ctt_Wahl.
TakeResult takePlayer(const store::Table& ctt, int row, store::Table& tmp, const QString& ak,
                      const QString& ageGroup) {
    if (ak.isEmpty()) return TakeResult::NoClass;
    const QString nr = ctt.trimmed(row, "InternalNr");
    const bool byNumber = isInternalNr(nr);
    for (int r = 0; r < tmp.recordCount(); ++r) {
        if (tmp.isDeleted(r) || tmp.trimmed(r, "Ak") != ak) continue;
        // With an internal number the number alone decides, and two players of the same name stay
        // apart. Without one, name, club, district and birth year must all agree.
        if (byNumber) {
            if (tmp.trimmed(r, "InternalNr") == nr) return TakeResult::AlreadyChosen;
        } else if (tmp.text(r, "Name") == ctt.text(row, "Name") &&
                   tmp.text(r, "Verein") == ctt.text(row, "Verein") &&
                   tmp.text(r, "Bezirk") == ctt.text(row, "Bezirk") &&
                   tmp.text(r, "Geb_Jahr") == ctt.text(row, "Geb_Jahr")) {
            return TakeResult::AlreadyChosen;
        }
    }
    const int w = tmp.appendBlank();
    tmp.setText(w, "m_M", QStringLiteral("-"));
    // The player fields carry the same names in both work tables. The class and age group are not
    // in ctt_Wahl and come from the caller.
    for (const char* f : kPlayerFields) tmp.setText(w, f, ctt.text(row, f));
    tmp.setText(w, "Ak", ak);
    tmp.setText(w, "Age_group", ageGroup);
    return TakeResult::Taken;
}

// Keeps the given order of the rows, such as the sort order on the screen, and skips deleted ones.
// An empty class stands for all classes.
std::vector<int> chosenRows(const store::Table& tmp, const std::vector<int>& order,
                            const QString& ak) {
    std::vector<int> out;
    for (int r : order) {
        if (tmp.isDeleted(r)) continue;
        if (!ak.isEmpty() && tmp.trimmed(r, "Ak") != ak) continue;
        out.push_back(r);
    }
    return out;
}

namespace {

// A capital M gives "J"; any other value, a small m included, gives an empty text.
QString sexFor(const QString& sex) {
    return sex.trimmed() == u"M" ? QStringLiteral("J") : QString();
}

// tt_alle and its two identity indexes, kept up to date as rows are appended.
class ParticipantIndex {
  public:
    // Deleted rows are left out, so a person deleted from tt_alle can be entered again.
    explicit ParticipantIndex(store::Table& t) : t_(t) {
        for (int r = 0; r < t.recordCount(); ++r) {
            if (!t.isDeleted(r)) add(r);
        }
    }
    // Returns the row, or -1 when there is none; 0 is a valid row, so callers test for >= 0.
    int byNumber(const QString& nr, const QString& ak) const {
        return number_.value(keyOf(nr, ak), -1);
    }
    int byName(const QString& name, const QString& club, const QString& born,
               const QString& ak) const {
        return name_.value(keyOf(name, club, born, ak), -1);
    }
    // Rows with a number are entered under their name as well, so that a choice without a number
    // is still found against a participant who has one. If two rows share a key, the later one
    // replaces the earlier.
    void add(int r) {
        const QString ak = t_.trimmed(r, "ak");
        const QString nr = t_.trimmed(r, "internalnr");
        if (isInternalNr(nr)) number_.insert(keyOf(nr, ak), r);
        name_.insert(
            keyOf(t_.trimmed(r, "name"), t_.trimmed(r, "verein"), t_.trimmed(r, "geb_jahr"), ak),
            r);
    }

  private:
    // Held by reference: the table must outlive the index, and a row appended to it is found only
    // after add was called for it.
    store::Table& t_;
    QHash<QString, int> number_;
    QHash<QString, int> name_;
};

platform::Message timedNotice(const QString& text, const QString& title) {
    return {
        platform::Message::Kind::Timed, text, title, platform::Icon::None, platform::Buttons::Ok,
        platform::Answer::None,         2500};
}

QString refusal(const QString& name, const QString& sep, const QString& club,
                const QString& ageGroup) {
    // The age group is padded or cut to exactly 20 characters, so the closing words keep their
    // distance from it.
    return name + sep + club + QStringLiteral("   ") + ageGroup.leftJustified(20, u' ', true) +
           QStringLiteral("   schon vorhanden ! ");
}

// Appends the row to tt_alle unless the person stands there in that class already; then the
// notice that says so is added to told.
void appendParticipant(store::Table& tt, ParticipantIndex& index, const store::Table& tmp, int r,
                       std::vector<platform::Message>& told) {
    const QString ak = tmp.trimmed(r, "Ak");
    const QString nr = tmp.trimmed(r, "InternalNr");
    const QString ageGroup = tmp.text(r, "Age_group");
    if (isInternalNr(nr)) {
        if (const int found = index.byNumber(nr, ak); found >= 0) {
            told.push_back(timedNotice(refusal(tmp.trimmed(r, "Name"), QStringLiteral(" "),
                                               tt.trimmed(found, "verein"), ageGroup),
                                       {}));
            return;
        }
    } else {
        // tmp_Tln holds names of up to 25 characters and clubs of up to 30. They are cut to 20 and
        // 14 before being compared with the values stored in tt_alle, as a long name would
        // otherwise not be recognised.
        const QString name = tmp.text(r, "Name").left(20).trimmed();
        const QString club = tmp.text(r, "Verein").left(14).trimmed();
        if (index.byName(name, club, tmp.trimmed(r, "Geb_Jahr"), ak) >= 0) {
            told.push_back(timedNotice(refusal(name, QStringLiteral("  "), club, ageGroup),
                                       QStringLiteral("INFO:")));
            return;
        }
    }
    const int w = tt.appendBlank();
    tt.setText(w, "name", tmp.text(r, "Name"));
    tt.setText(w, "verein", tmp.text(r, "Verein"));
    tt.setText(w, "bezirk", tmp.text(r, "Bezirk"));
    tt.setText(w, "geb_jahr", tmp.text(r, "Geb_Jahr"));
    tt.setText(w, "ttr", tmp.text(r, "ttr"));
    if (isInternalNr(nr)) tt.setText(w, "internalnr", nr);
    tt.setText(w, "ak", ak);
    tt.setText(w, "age_group", ageGroup);
    // Entered at once, so that the same person standing twice in one choice is refused the second
    // time.
    index.add(w);
}

}  // namespace

ChoiceTables appendChoice(const store::WorkFolder& work, const store::Table& tmp,
                          const std::vector<int>& order) {
    // Both tables are read before anything is written, so a damaged one leaves both as they were.
    const QString ttPath = work.tablePath(QLatin1String(tables::kTtAlle));
    // A missing table is replaced by an empty one with the same path and the proper layout; its
    // file appears when writeChoice saves it.
    store::Table ttAlle = work.tableExists(QLatin1String(tables::kTtAlle))
                              ? store::Table::load(ttPath)
                              : store::Table(ttPath, tables::ttAlle());
    const bool hadSpieler = work.tableExists(QLatin1String(kSpielerTtr));
    const QString spPath = work.tablePath(QLatin1String(kSpielerTtr));
    ChoiceTables c{
        std::move(ttAlle),
        hadSpieler ? store::Table::load(spPath) : store::Table(spPath, tables::gndPlayer()),
        hadSpieler,
        {}};
    // The work goes on in the tables inside c. The local ttAlle has been moved from and must not
    // be used any more.
    store::Table& tt = c.ttAlle;
    store::Table& sp = c.spielerTtr;

    const std::vector<int> rows = chosenRows(tmp, order, {});
    ParticipantIndex index(tt);
    for (int r : rows) appendParticipant(tt, index, tmp, r, c.notices);

    // spieler_ttr gets one new row per internal number, whatever the class: a player chosen in two
    // classes is added with the first. This does not depend on tt_alle, so a player refused there
    // is still added here if the number is unknown.
    QSet<QString> known;
    for (int r = 0; r < sp.recordCount(); ++r) {
        if (!sp.isDeleted(r)) known.insert(sp.trimmed(r, "internalnr"));
    }
    for (int r : rows) {
        const QString nr = tmp.trimmed(r, "InternalNr");
        // Players without an internal number are entered in tt_alle but not in spieler_ttr.
        if (!isInternalNr(nr) || known.contains(nr)) continue;
        known.insert(nr);
        const int w = sp.appendBlank();
        sp.setText(w, "name", tmp.text(r, "Name"));
        for (const char* f : {"Nachname", "Vorname", "Verein", "Bezirk", "Ak", "Age_group",
                              "Geb_Jahr", "ttr", "InternalNr"})
            sp.setText(w, f, tmp.text(r, f));
        sp.setText(w, "sex", sexFor(tmp.text(r, "Sex")));
    }
    return c;
}

void writeChoice(ChoiceTables& c) {
    if (c.ttAlle.isModified()) c.ttAlle.save();
    // A spieler_ttr that did not exist before is saved even without rows, so the file is there
    // afterwards; an existing one is written only after a change.
    if (!c.hadSpieler || c.spielerTtr.isModified()) c.spielerTtr.save();
}

}  // namespace federation
