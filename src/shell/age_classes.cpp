/*
 * Holds the fixed age-class rows, writes them to a table file and answers look-ups between age
 * group, class and proposed group code. Writing builds a table from the layout, fills it row by
 * row from the constant array and saves it at the end. The look-ups keep no state: they scan a
 * table the caller has loaded, in record order, and skip deleted records. They differ in how they
 * treat duplicates, upper and lower case and overlong input, so one cannot stand in for another.
 */
#include "shell/age_classes.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "store/layout_text.h"

namespace tables {

const store::Layout& akXcode() {
    // Parsed once, on the first call, and then shared: the returned reference stays valid for the
    // rest of the program. The widths given here are the limits fixedText checks the rows against,
    // and asField cuts look-up values to them.
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        age_group  C 20
        ak         C 9
        vorschlag  C 4
        ak_filter  C 2
        geb_filter C 4
    )"));
    return l;
}

}  // namespace tables

namespace shell {
namespace {

// One fixed row, its members in the order of the layout's first three fields. An empty vorschlag
// means that the class proposes no group code. The look-ups read the written table and not this
// array, so a change here takes effect only once the table is written again and loaded.
struct AgeClassRow {
    const char* ageGroup;
    const char* ak;
    const char* vorschlag;
};

// The rows in the order the choice lists show them. Values repeat on purpose: the import lets
// the later row win, the knock-out take-over the earlier one.
// clang-format off
constexpr AgeClassRow kRows[] = {
    // The age groups of the results service.
    {"Jugend",               "Jugend",    "01"},
    {"Jungen 19",            "Jungen 19", "J19"},
    {"Jungen 19 A",          "Jung. 19a", "19A1"},
    {"Jungen 19 B",          "Jung. 19b", "19B1"},
    {"Jungen 19 C",          "Jung. 19c", "19C1"},
    {"Jungen 19 D",          "Jung. 19d", "19D1"},
    {"Jungen 18",            "Jungen 18", "J18A"},
    {"Jungen 18 A",          "Jung. 18a", "18A1"},
    {"Jungen 18 B",          "Jung. 18b", "18B1"},
    {"Jungen 18 C",          "Jung. 18c", "18C1"},
    {"Jungen 18 D",          "Jung. 18d", "18D1"},
    {"Jungen 17",            "Jungen 17", "J17A"},
    {"Jungen 16",            "Jungen 16", "J16A"},
    {"Jungen 15",            "Jungen 15", "J15A"},
    {"Jungen 14",            "Jungen 14", "J14A"},
    {"Jungen 13",            "Jungen 13", "J13A"},
    {"Jungen 13 A",          "Jung. 13a", "J13A"},
    {"Jungen 13 B",          "Jung. 13b", "J13B"},
    {"Jungen 13 C",          "Jung. 13c", "J13C"},
    {"Jungen 12",            "Jungen 12", "J12A"},
    {"Jungen 11",            "Jungen 11", "J11A"},
    {"Jungen 10",            "Jungen 10", "J10A"},
    {"Mädchen 19",           "Mäd. 19",   "M19A"},
    {"Mädchen 19 A",         "Mäd. 19a",  ""},
    {"Mädchen 19 B",         "Mäd. 19b",  ""},
    {"Mädchen 18",           "Mäd. 18",   "M18A"},
    {"Mädchen 18 A",         "Mäd. 18a",  ""},
    {"Mädchen 18 B",         "Mäd. 18b",  ""},
    {"Mädchen 18 C",         "Mäd. 18c",  ""},
    {"Mädchen 18 D",         "Mäd. 18d",  ""},
    {"Mädchen 17",           "Mäd. 17",   "M17A"},
    {"Mädchen 16",           "Mäd. 16",   "M16A"},
    {"Mädchen 15",           "Mäd. 15",   "M15A"},
    {"Mädchen 14",           "Mäd. 14",   "M14A"},
    {"Mädchen 13",           "Mäd. 13",   "M13A"},
    {"Mädchen 12",           "Mäd. 12",   "M12A"},
    {"Mädchen 11",           "Mäd. 11",   "M11A"},
    {"Mädchen 10",           "Mäd. 10",   "M11A"},
    {"Junioren 22",          "Junioren",  "22_1"},
    {"Juniorinnen 22",       "Junior'in", "22_A"},
    {"Herren",               "Herren",    "H_1"},
    {"Herren S",             "Herren S",  "HS_1"},
    {"Herren S/A",           "Herren SA", "HSA1"},
    {"Herren A",             "Herren A",  "HA_1"},
    {"Herren S/B",           "Herren SB", "HSB1"},
    {"Herren B",             "Herren B",  "HB_1"},
    {"Herren C",             "Herren C",  "HC_1"},
    {"Herren D",             "Herren D",  "HD_1"},
    {"Herren E",             "Herren E",  "HE_1"},
    {"Herren F",             "Herren F",  "HF_1"},
    {"Damen",                "Damen",     "D_1"},
    {"Damen S",              "Damen S",   "DS_1"},
    {"Damen S/A",            "Damen SA",  "DSA1"},
    {"Damen A",              "Damen A",   "DA_1"},
    {"Damen B",              "Damen B",   "DB_1"},
    {"Damen C",              "Damen C",   "DC_1"},
    {"Damen D",              "Damen D",   "DD_1"},
    {"Aktive Mixed",         "Mixed",     "Mix1"},
    {"Aktive A Mixed",       "Mixed A",   "Mix1"},
    {"Aktive B Mixed",       "Mixed B",   "Mix1"},
    {"Seniorinnen",          "Seniorin",  "SN_1"},
    {"Seniorinnen A",        "SeniorinA", "SNA1"},
    {"Seniorinnen B",        "SeniorinB", "SNB1"},
    {"Seniorinnen 40",       "S'in AK40", ""},
    {"Seniorinnen 50",       "S'in AK50", ""},
    {"Seniorinnen 60",       "S'in AK60", ""},
    {"Seniorinnen 65",       "S'in AK65", ""},
    {"Seniorinnen 70",       "S'in AK70", ""},
    {"Seniorinnen 75",       "S'in AK75", ""},
    {"Seniorinnen 80",       "S'in AK80", ""},
    {"Senioren",             "Senioren",  "SEN"},
    {"Senioren A",           "SeniorenA", "S_A"},
    {"Senioren B",           "SeniorenB", "S_B"},
    {"Senioren C",           "SeniorenC", "S_C"},
    {"Senioren D",           "SeniorenD", "S_D"},
    {"Senioren 40",          "Sen AK40",  "S40A"},
    {"Senioren 40 A",        "Sen AK40A", "S40"},
    {"Senioren 40 B",        "Sen AK40B", "S40"},
    {"Senioren 50",          "Sen AK50",  "S50A"},
    {"Senioren 50 A",        "Sen AK50A", "S50"},
    {"Senioren 50 B",        "Sen AK50B", "S50"},
    {"Senioren 60",          "Sen AK60",  "S60A"},
    {"Senioren 60 A",        "Sen AK60A", "S60"},
    {"Senioren 60 B",        "Sen AK60B", "S60"},
    {"Senioren 65",          "Sen AK65",  "S65A"},
    {"Senioren 70",          "Sen AK70",  "S70A"},
    {"Senioren 75",          "Sen AK75",  "S75A"},
    {"Senioren 80",          "Sen AK80",  "S80A"},
    {"Senioren A Mixed",     "S Mix A",   "MxA1"},
    {"Senioren B Mixed",     "S Mix B",   "MxB1"},
    {"Mini",                 "Mini",      ""},
    {"Schülerinnen",         "Schü'in",   "SN_1"},
    {"Schüler",              "Schüler",   "S_01"},
    // Separator: the classes below have no age group of the results service.
    {"--> keine Click-tt K", "--> o.ctt", ""},
    {"Hobby",                "Hobby",     ""},
    {"Damen_Herren",         "Da / He",   "DH_1"},
    {"Seniorinnen/Senioren", "Se'in/Sen", "SSn1"},
    {"Klasse 1",             "Klasse 1",  "K1_A"},
    {"Klasse 2",             "Klasse 2",  "K2_A"},
    {"Klasse 3",             "Klasse 3",  "K3_A"},
    {"Klasse 4",             "Klasse 4",  "K4_A"},
    {"Klasse 5",             "Klasse 5",  "K5_A"},
    {"Klasse 6",             "Klasse 6",  "K6_A"},
    {"Klasse 7",             "Klasse 7",  "K7_A"},
    {"Klasse 8",             "Klasse 8",  "K8_A"},
    {"Klasse 9",             "Klasse 9",  "K9_A"},
    // Separator: the age groups of the other federation follow.
    {"#-#-#-#-#",            "--> BYTTV", ""},
    {"Jugend",               "Jugend",    "J_01"},
    {"Jungen",               "Jungen",    "J_01"},
    {"Mädchen",              "Mädchen",   "MÄ01"},
    {"Schüler",              "Schüler",   "S_01"},
    {"Schüler A",            "Schüler A", "SA01"},
    {"Schüler B",            "Schüler B", "SB01"},
    {"Schüler C",            "Schüler C", "SC01"},
    {"Schülerinnen A",       "Schü'in A", "SNA1"},
    {"Schülerinnen B",       "Schü'in B", "SNB1"},
    {"Schülerinnen C",       "Schü'in C", "SNC1"},
    {"Senioren 40 A",        "Sen 40 A",  ""},
    {"Senioren 40 B",        "Sen 40 B",  ""},
    {"Senioren 40 C",        "Sen 40 C",  ""},
    {"Senioren 40 D",        "Sen 40 D",  ""},
    {"Seniorinnen 40 A",     "S'in 40 A", ""},
    {"Seniorinnen 40 B",     "S'in 40 B", ""},
    {"Seniorinnen 40 C",     "S'in 40 C", ""},
    {"Seniorinnen 40 D",     "S'in 40 D", ""},
};
// clang-format on
static_assert(std::size(kRows) == 125);

// A fixed text that would be cut by its field is a fault in the table above, not in the data.
QString fixedText(const char* text, int width) {
    // The length is counted after decoding, in characters and not in bytes: "MÄ01" takes five
    // bytes in UTF-8 but has four characters, and so just fits the four of vorschlag.
    const QString value = QString::fromUtf8(text);
    // A text that fills its field exactly is allowed: "Seniorinnen/Senioren" has 20 characters for
    // the 20 of age_group. The throw leaves writeAgeClassTable before it reaches save().
    if (value.size() > width)
        throw std::logic_error("ak_xcode: text too long for its field: " + std::string(text));
    return value;
}

// The name must be a field of the table's layout, because the index found for it is used here
// without a check.
int fieldWidth(const store::Table& t, const char* name) {
    return t.layout()[static_cast<std::size_t>(t.fieldIndex(name))].width;
}

// A value as it stands in a text field of that width: cut and padded with blanks.
QString asField(const QString& value, int width) {
    // Gives a search value the same shape as a stored field, so that whole fields can be compared.
    // With width 9, "Herren" gets three trailing blanks, while "Jungen 19 X" is cut to "Jungen 19"
    // and then equals that class.
    return value.left(width).leftJustified(width, u' ');
}

}  // namespace

void writeAgeClassTable(const store::WorkFolder& folder) {
    // Built in memory and saved in one go, so a hand-edited file is replaced whole.
    store::Table t(folder.tablePath(QLatin1String(tables::kAkXcode)), tables::akXcode());
    // The widths come from the table's own layout, so a width changed in akXcode() carries over to
    // the length check without a second number to keep in step.
    const int wGroup = fieldWidth(t, "age_group");
    const int wAk = fieldWidth(t, "ak");
    const int wProposal = fieldWidth(t, "vorschlag");
    for (const AgeClassRow& row : kRows) {
        // The fields ak_filter and geb_filter are not set below; they stay as appendBlank leaves
        // them.
        const int r = t.appendBlank();
        t.setText(r, "age_group", fixedText(row.ageGroup, wGroup));
        t.setText(r, "ak", fixedText(row.ak, wAk));
        t.setText(r, "vorschlag", fixedText(row.vorschlag, wProposal));
    }
    // Comes after the loop, so a row refused by fixedText means that nothing is saved at all.
    t.save();
}

// Runs through to the last record and lets a later match overwrite an earlier one. "Senioren 40 B"
// first finds "Sen AK40B" and ends with "Sen 40 B" from the rows of the other federation. Upper
// and lower case must agree.
std::optional<QString> akForImportedAgeGroup(const store::Table& akXcode, const QString& ageGroup) {
    const QString key = asField(ageGroup, fieldWidth(akXcode, "age_group"));
    std::optional<QString> found;
    for (int r = 0; r < akXcode.recordCount(); ++r) {
        // The key is padded to the field width, so the untrimmed text has to be compared here;
        // against the trimmed value a shorter age group such as "Herren" would not match.
        if (!akXcode.isDeleted(r) && akXcode.text(r, "age_group") == key)
            found = akXcode.trimmed(r, "ak");
    }
    return found;
}

// Stops at the first match, where akForImportedAgeGroup goes on to the last. The order of kRows
// therefore decides both results: with the two blocks swapped, "Senioren 40 B" would give the
// other class in each of them.
std::optional<QString> akForTakenOverAgeGroup(const store::Table& akXcode,
                                              const QString& ageGroup) {
    const QString key = asField(ageGroup, fieldWidth(akXcode, "age_group"));
    for (int r = 0; r < akXcode.recordCount(); ++r) {
        if (!akXcode.isDeleted(r) && akXcode.text(r, "age_group") == key)
            return akXcode.trimmed(r, "ak");
    }
    return std::nullopt;
}

// Compares trimmed values and does not cut the input, so "Jungen 19 X" finds nothing here,
// although groupProposalForAk accepts it as "Jungen 19". Case counts as well. Going from class to
// age group and back need not return the same class: "Sen AK40A" gives "Senioren 40 A", for which
// the import look-up answers "Sen 40 A".
std::optional<QString> ageGroupForAk(const store::Table& akXcode, const QString& ak) {
    const QString key = ak.trimmed();
    // Without this an empty entry would match the first record whose class is blank.
    if (key.isEmpty()) return std::nullopt;
    for (int r = 0; r < akXcode.recordCount(); ++r) {
        if (!akXcode.isDeleted(r) && akXcode.trimmed(r, "ak") == key)
            return akXcode.trimmed(r, "age_group");
    }
    return std::nullopt;
}

// Duplicates are kept, so "Jugend" and "Schüler" appear twice. A position in this list equals the
// record number only as long as no record is deleted.
QStringList ageClassChoices(const store::Table& akXcode) {
    QStringList out;
    for (int r = 0; r < akXcode.recordCount(); ++r) {
        if (!akXcode.isDeleted(r)) out << akXcode.trimmed(r, "ak");
    }
    return out;
}

// Counts the matches over the whole table instead of stopping at one, because a second match
// withdraws the proposal. "Jugend" stands in two rows, with "01" and "J_01", and so gives no
// value; "Schüler" gives none either, although both of its rows say "S_01".
std::optional<QString> groupProposalForAk(const store::Table& akXcode, const QString& ak) {
    // Cut to the field first, then folded: "jungen 19 x" becomes "jungen 19" and then "JUNGEN 19",
    // which matches one row and proposes "J19".
    const QString key = asField(ak, fieldWidth(akXcode, "ak")).toUpper();
    std::optional<QString> found;
    int matches = 0;
    for (int r = 0; r < akXcode.recordCount(); ++r) {
        if (akXcode.isDeleted(r) || akXcode.text(r, "ak").toUpper() != key) continue;
        ++matches;
        found = akXcode.trimmed(r, "vorschlag");
    }
    // Zero matches and several end alike. A caller has to tell this from a single match with an
    // empty proposal, as for "Mini", which returns a value holding an empty text.
    if (matches != 1) return std::nullopt;
    return found;
}

}  // namespace shell
