/*
 * Checks the age class table that writeAgeClassTable puts into a folder, first as a file and then
 * through the lookups that read it. The tests write the table into temporary folders of their own
 * and share no state. They look at rows loaded back from disk, so writing and reading are both
 * covered. Record numbers in the expected values count from 1 and the row arguments of Table from
 * 0, so record 94 is row 93.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "shell/age_classes.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

using store::Table;

namespace {

QString akPath(const TempFolder& tmp) {
    return tmp.folder().tablePath(QLatin1String(tables::kAkXcode));
}

// Loads the file just written instead of keeping anything in memory. The folder stays with the
// caller, since one test saves the loaded table back to the same path.
Table writtenTable(const TempFolder& tmp) {
    shell::writeAgeClassTable(tmp.folder());
    return Table::load(akPath(tmp));
}

// Record numbers (from 1) of every non-blank value of a field that stands in more than one row.
std::map<QString, std::vector<int>> repeatedValues(const Table& t, const char* field) {
    std::map<QString, std::vector<int>> rows;
    for (int r = 0; r < t.recordCount(); ++r) {
        const QString v = t.trimmed(r, field);
        if (!v.isEmpty()) rows[v].push_back(r + 1);
    }
    // Only values found in two or more rows stay: "Jugend" with rows 1 and 108 is kept, a value
    // with a single row is dropped.
    std::erase_if(rows, [](const auto& entry) { return entry.second.size() < 2; });
    return rows;
}

// The file without its date of last change, which depends on the day it was written.
QByteArray withoutDate(const QByteArray& file) {
    // In a dBase header byte 0 is the version and bytes 1 to 3 hold year, month and day. Taking
    // the first byte and everything from byte 4 on drops just those three.
    return file.left(1) + file.mid(4);
}

}  // namespace

TEST(AgeClassTable, HasItsSizeAndFieldsAndHundredTwentyFiveRows) {
    TempFolder tmp;
    const Table t = writtenTable(tmp);
    EXPECT_EQ(store::readHeaderSize(akPath(tmp)), 456);
    // The 40 bytes are one deletion mark, 20 for age_group, 9 for ak and 4 for vorschlag, as the
    // raw values tested below show, which leaves 6 for the two filter fields.
    EXPECT_EQ(t.recordLength(), 40);
    EXPECT_EQ(t.recordCount(), 125);
    QStringList names;
    for (const auto& f : t.layout()) names << f.name.toLower();
    EXPECT_EQ(names, (QStringList{"age_group", "ak", "vorschlag", "ak_filter", "geb_filter"}));
}

// The separators are ordinary records, 94 and 107, whose texts stand where a class would. The
// cases take the rows on both sides of each separator besides the first and last record, so a row
// added or lost before one of them shifts the numbers and fails here.
TEST(AgeClassTable, SeparatorRowsMarkWhereTheListChangesItsSource) {
    TempFolder tmp;
    const Table t = writtenTable(tmp);
    struct Case {
        int record;
        const char* ageGroup;
        const char* ak;
        const char* vorschlag;
    };
    const Case cases[] = {
        {1, "Jugend", "Jugend", "01"},
        {93, "Schüler", "Schüler", "S_01"},
        {94, "--> keine Click-tt K", "--> o.ctt", ""},
        {95, "Hobby", "Hobby", ""},
        {106, "Klasse 9", "Klasse 9", "K9_A"},
        {107, "#-#-#-#-#", "--> BYTTV", ""},
        {108, "Jugend", "Jugend", "J_01"},
        {125, "Seniorinnen 40 D", "S'in 40 D", ""},
    };
    for (const Case& c : cases) {
        const int r = c.record - 1;
        EXPECT_EQ(t.trimmed(r, "age_group"), QString::fromUtf8(c.ageGroup)) << c.record;
        EXPECT_EQ(t.trimmed(r, "ak"), QString::fromUtf8(c.ak)) << c.record;
        EXPECT_EQ(t.trimmed(r, "vorschlag"), QString::fromUtf8(c.vorschlag)) << c.record;
    }
    // The choice list shows the separators like any class, at their places.
    const QStringList choices = shell::ageClassChoices(t);
    // Stops the test on a short list, because the fixed indexes below would run past its end.
    ASSERT_EQ(choices.size(), 125);
    EXPECT_EQ(choices[93], QStringLiteral("--> o.ctt"));
    EXPECT_EQ(choices[106], QStringLiteral("--> BYTTV"));
}

// The lookups search by value, so a repeated value makes the answer depend on which row is taken.
// Whole maps are compared: a new duplicate fails just as a vanished one does, and so does a known
// one that moves to another record.
TEST(AgeClassTable, OnlyTheKnownValuesRepeat) {
    TempFolder tmp;
    const Table t = writtenTable(tmp);
    using Rows = std::map<QString, std::vector<int>>;
    EXPECT_EQ(repeatedValues(t, "age_group"), (Rows{{"Jugend", {1, 108}},
                                                    {"Schüler", {93, 111}},
                                                    {"Senioren 40 A", {77, 118}},
                                                    {"Senioren 40 B", {78, 119}}}));
    EXPECT_EQ(repeatedValues(t, "ak"), (Rows{{"Jugend", {1, 108}}, {"Schüler", {93, 111}}}));
    EXPECT_EQ(repeatedValues(t, "vorschlag"), (Rows{{"J13A", {16, 17}},
                                                    {"M11A", {37, 38}},
                                                    {"Mix1", {58, 59, 60}},
                                                    {"SN_1", {61, 92}},
                                                    {"SNA1", {62, 115}},
                                                    {"SNB1", {63, 116}},
                                                    {"S40", {77, 78}},
                                                    {"S50", {80, 81}},
                                                    {"S60", {83, 84}},
                                                    {"S_01", {93, 111}},
                                                    {"J_01", {108, 109}}}));
}

TEST(AgeClassTable, EveryRowNamesAgeGroupAndClassAndLeavesTheFilterFieldsBlank) {
    TempFolder tmp;
    const Table t = writtenTable(tmp);
    for (int r = 0; r < t.recordCount(); ++r) {
        EXPECT_FALSE(t.isDeleted(r)) << r + 1;
        EXPECT_FALSE(t.isBlank(r, "age_group")) << r + 1;
        EXPECT_FALSE(t.isBlank(r, "ak")) << r + 1;
        EXPECT_TRUE(t.isBlank(r, "ak_filter")) << r + 1;
        EXPECT_TRUE(t.isBlank(r, "geb_filter")) << r + 1;
    }
}

TEST(AgeClassTable, UmlautsAreStoredAsWindows1252Bytes) {
    TempFolder tmp;
    const Table t = writtenTable(tmp);
    // The raw bytes include the padding to the field's width. The literal is split after \xE4
    // because a hex escape takes in all hex digits that follow, and the "d" of "dchen" is one; the
    // same holds for \xC4 before "01".
    EXPECT_EQ(t.raw(22, "age_group"), QByteArray("M\xE4"
                                                 "dchen 19          "));
    EXPECT_EQ(t.raw(22, "ak"), QByteArray("M\xE4"
                                          "d. 19  "));
    EXPECT_EQ(t.raw(109, "vorschlag"), QByteArray("M\xC4"
                                                  "01"));
    EXPECT_EQ(t.raw(91, "ak"), QByteArray("Sch\xFC'in  "));
}

TEST(AgeClassTable, IsWrittenAnewWhateverTheFileHeld) {
    TempFolder reference;
    shell::writeAgeClassTable(reference.folder());
    const QByteArray expected = withoutDate(readFile(akPath(reference)));

    struct Case {
        const char* what;
        const char* fileName;
        // Changes a table already written; null means that the folder starts with a foreign file
        // under fileName instead.
        void (*spoil)(Table&);
    };
    const Case cases[] = {
        {"rows edited, deleted and added by hand", "ak_xcode.dbf",
         [](Table& t) {
             t.setText(0, "ak", QStringLiteral("Jgd"));
             t.setDeleted(5, true);
             t.setText(t.appendBlank(), "age_group", QStringLiteral("Eigene Klasse"));
         }},
        {"all rows gone", "ak_xcode.dbf", [](Table& t) { t.zap(); }},
        {"another layout under an upper-case name", "AK_XCODE.DBF", nullptr},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        if (c.spoil) {
            Table t = writtenTable(tmp);
            c.spoil(t);
            // The damage must be on disk before the table is written again, or the writer would
            // only meet its own intact file.
            t.save();
        } else {
            Table old(tmp.file(QString::fromLatin1(c.fileName)),
                      store::parseLayout(QStringLiteral("age_group C 20\nak C 6")));
            old.setText(old.appendBlank(), "ak", QStringLiteral("alt"));
            old.save();
        }
        shell::writeAgeClassTable(tmp.folder());
        // A single match shows that the old file was replaced and no second one was left beside
        // the table.
        EXPECT_EQ(tmp.folder().match(QStringLiteral("ak_xcode.*")).size(), 1) << c.what;
        EXPECT_EQ(withoutDate(readFile(akPath(tmp))), expected) << c.what;
    }
}

// "Senioren 40 A" stands in records 77 and 118. The import answers with "Sen 40 A" from 118, the
// take-over with "Sen AK40A" from 77; for a group with one row both agree. The whole name must
// match, including case: "Jungen 1" does not find "Jungen 19", nor "jugend" the class "Jugend".
TEST(AgeClassLookups, ImportTakesTheLaterRowAndTakeOverTheFirst) {
    TempFolder tmp;
    const Table t = writtenTable(tmp);
    struct Case {
        const char* ageGroup;
        std::optional<const char*> imported;
        std::optional<const char*> takenOver;
    };
    const Case cases[] = {
        {"Senioren 40 A", "Sen 40 A", "Sen AK40A"},
        {"Senioren 40 B", "Sen 40 B", "Sen AK40B"},
        {"Senioren 40 C", "Sen 40 C", "Sen 40 C"},
        {"Senioren 40", "Sen AK40", "Sen AK40"},
        {"Jugend", "Jugend", "Jugend"},
        {"Mädchen 19 A", "Mäd. 19a", "Mäd. 19a"},
        {"Seniorinnen/Senioren", "Se'in/Sen", "Se'in/Sen"},
        {"Jungen 1", std::nullopt, std::nullopt},
        {"jugend", std::nullopt, std::nullopt},
        {"Unbekannte Klasse", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    auto text = [](std::optional<const char*> v) {
        return v ? std::optional<QString>(QString::fromUtf8(*v)) : std::nullopt;
    };
    for (const Case& c : cases) {
        const QString group = QString::fromUtf8(c.ageGroup);
        EXPECT_EQ(shell::akForImportedAgeGroup(t, group), text(c.imported)) << c.ageGroup;
        EXPECT_EQ(shell::akForTakenOverAgeGroup(t, group), text(c.takenOver)) << c.ageGroup;
    }
}

// Blanks around the entry are ignored, but case and full length count. Two classes may lead to one
// age group, as "Sen 40 A" and "Sen AK40A" do, and a separator is answered like a class.
TEST(AgeClassLookups, EntryTakesTheAgeGroupOfTheWholeClassOnly) {
    TempFolder tmp;
    const Table t = writtenTable(tmp);
    struct Case {
        const char* ak;
        std::optional<const char*> ageGroup;
    };
    const Case cases[] = {
        {"Jungen", "Jungen"},      {"Jungen 19", "Jungen 19"},       {"Jung", std::nullopt},
        {"jungen", std::nullopt},  {" Sen 40 A  ", "Senioren 40 A"}, {"Sen AK40A", "Senioren 40 A"},
        {"Mäd. 10", "Mädchen 10"}, {"--> BYTTV", "#-#-#-#-#"},       {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto expected =
            c.ageGroup ? std::optional<QString>(QString::fromUtf8(*c.ageGroup)) : std::nullopt;
        EXPECT_EQ(shell::ageGroupForAk(t, QString::fromUtf8(c.ak)), expected) << c.ak;
    }
}

// Unlike the age group lookup this one ignores case, umlauts included. Only the class has to be
// unique, not its proposal: "Mäd. 10" yields "M11A" although two rows propose that. "Jugend"
// stands in records 1 and 108 and yields no value at all, which differs from the empty text of a
// single row without a proposal.
TEST(AgeClassLookups, GroupProposalNeedsExactlyOneRowOfTheClass) {
    TempFolder tmp;
    const Table t = writtenTable(tmp);
    struct Case {
        const char* ak;
        std::optional<const char*> proposal;  // "" = the row proposes nothing
    };
    const Case cases[] = {
        {"Jungen 19", "J19"},
        {"JUNGEN 19", "J19"},
        {"Mäd. 10", "M11A"},
        {"MÄD. 10", "M11A"},
        {"Mädchen", "MÄ01"},
        {"Sen AK40A", "S40"},
        {"Mini", ""},
        {"Hobby", ""},
        {"Mäd. 19a", ""},
        {"Jugend", std::nullopt},
        {"Schüler", std::nullopt},
        {"Jungen 1", std::nullopt},
        {"Keine", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto expected =
            c.proposal ? std::optional<QString>(QString::fromUtf8(*c.proposal)) : std::nullopt;
        EXPECT_EQ(shell::groupProposalForAk(t, QString::fromUtf8(c.ak)), expected) << c.ak;
    }
}
