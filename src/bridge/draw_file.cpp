/*
 * Turns seeded qualifiers into a draw table with one row per position, and works out the file name
 * a copy of it takes. buildDrawFile keeps the rows whose position fits the size, sorts them and
 * walks the positions once: appendPosition writes a bye, and splitInto adds the name parts where a
 * qualifier holds that position, with findPerson's help when a person list exists. The table is
 * saved before it is returned together with the rows that got no place. copyFileName works on
 * texts alone and touches no file.
 */
#include "bridge/draw_file.h"

#include <algorithm>

#include "bridge/name_split.h"
#include "knockout/engine/tree.h"
#include "store/compare.h"
#include "store/layout_text.h"

namespace bridge {

const store::Layout& drawLayout() {
    // Parsed once, on the first call; later calls return the same object, so the reference stays
    // valid. The set calls further down address these fields by name, so a renamed field has to be
    // changed there too.
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Disz       C 3
        Setz_nr    N 3
        Mal        N 1
        Lfd_Nr     N 3
        P_Nr       N 3
        Farb1      C 3
        Ns1        N 4
        Ss         L
        G_Nr1      N 3
        G_Nr2      N 3
        S_Nr       N 3
        Farb2      C 3
        Ns2        N 4
        Sg         L
        Ergebnis   C 16
        T_1        C 2
        Z_1        C 4
        Spi        C 22
        Gew        C 22
        Schi       N 3
        Ztx        C 8
        Satz_5     L
        Name       C 20
        Nachname   C 30
        Vorname    C 25
        Verein     C 30
        Verband    C 5
        InternalNr C 13
        Age_Group  C 20
        Player     C 10
    )"));
    return l;
}

QString drawTableName(const QString& code) {
    return QStringLiteral("KO_") + code.trimmed();
}

int malOf(int position) {
    // Position 1 gives 1, position 12 gives 3 (two trailing zero bits), and 256 would give 9 but
    // is held at 8.
    return std::min(8, knockout::engine::mal(position));
}

std::optional<Person> findPerson(const store::Table& t, const QString& internalNr) {
    // A blank number identifies nobody; without this test it could match a person stored without
    // one.
    if (internalNr.trimmed().isEmpty()) return std::nullopt;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r) && store::exactEquals(t.text(r, "internalnr"), internalNr)) {
            return Person{t.trimmed(r, "nachname"), t.trimmed(r, "vorname"),
                          t.trimmed(r, "verein")};
        }
    }
    return std::nullopt;
}

namespace {

// A row with nothing but its position: every number 0, every logical false, texts blank.
int appendPosition(store::Table& t, const QString& code, int position) {
    const int r = t.appendBlank();
    for (int f = 0; f < t.fieldCount(); ++f) {
        const store::FieldType type = t.layout()[f].type;
        if (type == store::FieldType::Numeric) t.setInteger(r, f, 0);
        if (type == store::FieldType::Logical) t.setLogical(r, f, false);
    }
    t.setText(r, "Disz", code);
    t.setInteger(r, "Setz_nr", position);
    t.setInteger(r, "Mal", malOf(position));
    t.setText(r, "Farb1", QStringLiteral("g+"));
    t.setText(r, "Farb2", QStringLiteral("g+"));
    return r;
}

// `ko_splitname`: number, surname, first name and club of a qualifier's row.
void splitInto(store::Table& t, int r, const QualifierRow& q, const std::optional<Person>& person) {
    const NameParts parts = splitName(q.name);
    t.setInteger(r, "Lfd_Nr", leadingValue(q.name));
    // A person found in the list wins over the split text, and the club from the list overwrites
    // the one buildDrawFile has already set. Without a person that earlier club stays.
    if (person) {
        t.setText(r, "Vorname", person->firstName);
        t.setText(r, "Nachname", person->surname);
        t.setText(r, "Verein", person->club);
        t.setText(r, "Name", person->surname);
    } else {
        t.setText(r, "Name", parts.surname);
        t.setText(r, "Vorname", parts.firstName);
    }
}

}  // namespace

DrawBuild buildDrawFile(const store::WorkFolder& work, const QString& code,
                        const std::vector<QualifierRow>& rows, int size) {
    // The person list is optional: without its table the names come from splitting the qualifier's
    // text.
    std::optional<store::Table> people;
    if (work.tableExists(QStringLiteral("Spieler_ttr"))) {
        people = store::Table::load(work.tablePath(QStringLiteral("Spieler_ttr")));
    }
    std::vector<QualifierRow> placed;
    DrawBuild out{store::Table(work.tablePath(drawTableName(code)), drawLayout()), {}};
    for (const QualifierRow& q : rows) {
        // A qualifier without a position would sort first and take position 1's row.
        if (q.setzNr >= 1 && q.setzNr <= size) {
            placed.push_back(q);
        } else {
            out.unplaced.push_back(q);
        }
    }
    // The walk below needs ascending positions. The sort is stable, so of two qualifiers on one
    // position the one given first gets the row.
    std::stable_sort(
        placed.begin(), placed.end(),
        [](const QualifierRow& a, const QualifierRow& b) { return a.setzNr < b.setzNr; });
    store::Table& t = out.table;
    const QString disz = code.trimmed();
    std::size_t next = 0;
    for (int position = 1; position <= size; ++position) {
        const int r = appendPosition(t, disz, position);
        // placed[next] holds the lowest position not yet used, so one comparison decides. With
        // size 4 and qualifiers on 3 and 1, rows 1 and 3 are filled while 2 and 4 stay byes.
        if (next >= placed.size() || placed[next].setzNr != position) continue;
        const QualifierRow& q = placed[next++];
        t.setText(r, "Spi", q.name);
        t.setText(r, "Verein", q.club);
        t.setText(r, "Verband", q.district);
        t.setText(r, "InternalNr", q.internalNr);
        t.setText(r, "Age_Group", q.ageGroup);
        t.setText(r, "Player", q.player);
        splitInto(t, r, q, people ? findPerson(*people, q.internalNr) : std::nullopt);
        // Two qualifiers on one position cannot happen; the second would stay out.
        while (next < placed.size() && placed[next].setzNr == position) {
            // next has to move past the duplicate: left standing there, it would match no later
            // position and the rest of the draw would become byes.
            out.unplaced.push_back(placed[next++]);
        }
    }
    t.save();
    return out;
}

std::optional<QString> copyFileName(const QString& code, const QString& description) {
    QString desc = description.trimmed();
    desc.replace(u' ', u'_');
    desc = desc.toUpper();
    // Code HE with the description "Herren A/B" ends as HE__HERREN_A_B.DBF. Only the description
    // is put in capitals; the code keeps its letter case.
    QString name = code.trimmed() + QStringLiteral("__") + desc + QStringLiteral(".DBF");
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : name) {
        if (forbidden.contains(c) || c.unicode() < 32 || c.unicode() == 127) c = u'_';
    }
    // The suffix brings its own dot, so a description that ends in one is refused: "Herren A."
    // gives HE__HERREN_A..DBF. A leading dot can only come from the code, which stands first.
    if (name.startsWith(u'.') || name.contains(QStringLiteral(".."))) return std::nullopt;
    return name;
}

QString refusedCopyNameText(const QString& code, const QString& description) {
    return QStringLiteral("Aus der KO-Disziplin  '") + code.trimmed() + QStringLiteral("  ") +
           description.trimmed() +
           QStringLiteral(
               "'  entsteht kein gültiger Dateiname !\r\r"
               "(Bitte die Beschreibung der Disziplin im KO-Programm ändern.)");
}

}  // namespace bridge
