// The discipline list of the main and consolation bracket tables, the group-definition codes and
// the age classes a new discipline is chosen from.
#include <gtest/gtest.h>

#include "discipline_fixture.h"
#include "knockout/common/age_class_cursor.h"
#include "knockout/common/disciplines.h"
#include "knockout/engine/bracket_record.h"
#include "support/participant_row.h"
#include "support/qt_print.h"
#include "support/strings.h"

using knockout::Discipline;
using knockout::DrawKind;

namespace {

// Each text is the marker or a blank, a separating blank and the name, so one comparison checks
// marking, selection and order together.
QStringList texts(const std::vector<knockout::AgeClassRow>& rows) {
    QStringList out;
    for (const auto& r : rows) out << knockout::rowText(r);
    return out;
}

// A small age-class list: two rows share an age group, two an age class.
store::Table akXcode(const TempFolder& tmp) {
    // The table is handed over in memory without being saved, since the cursor function takes the
    // table object itself.
    store::Table t(tmp.file(QStringLiteral("ak_xcode.dbf")), tables::akXcode());
    // Rows 0 and 6 share the age class "J U15" under different names; rows 2 and 4 are alike in
    // both columns. The expectations on "first row" depend on these positions.
    const char* rows[][2] = {{"Jungen U15", "J U15"}, {"Mädchen U15", "M U15"},
                             {"Schüler", "Schüler"},  {"#-#-#-#-#", "--> BYTTV"},
                             {"Schüler", "Schüler"},  {"Schüler A", "Schüler A"},
                             {"Jungen 15", "J U15"}};
    for (const auto& [group, ak] : rows) {
        const int r = t.appendBlank();
        t.setText(r, "age_group", s(group));
        t.setText(r, "ak", s(ak));
    }
    return t;
}

// An empty list gives a table without records, which is a different case from passing no table at
// all.
store::Table participants(const TempFolder& tmp, std::initializer_list<ParticipantRow> rows) {
    store::Table t(tmp.file(QStringLiteral("tt_alle.dbf")), tables::ttAlle());
    for (const ParticipantRow& p : rows) appendParticipant(t, p);
    return t;
}

}  // namespace

// The entry text must be reversible, because it is turned back into a discipline. Number 1 becomes
// " 1", a blank follows and the name starts at the fourth character: " 1 Jungen U15". The age
// class is not part of the text, so only number and name are compared on the way back.
TEST(DisciplineList, EntriesCarryTheNumberInTwoCharactersBeforeTheName) {
    const struct {
        Discipline d;
        const char* entry;
    } cases[] = {
        {{s("Jungen U15"), 1, {}}, " 1 Jungen U15"},
        {{s("Mädchen U18"), 12, {}}, "12 Mädchen U18"},
        {{knockout::kLeer, 0, {}}, " 0 -- leer --"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(knockout::entryText(c.d), s(c.entry));
        const Discipline back = knockout::entryOf(s(c.entry));
        EXPECT_EQ(back.number, c.d.number) << c.entry;
        EXPECT_EQ(back.name, c.d.name) << c.entry;
    }
}

TEST(DisciplineList, OneEntryPerWholeBlockElseTheEmptyEntry) {
    TempFolder tmp;
    // Two blocks of 32 rows and 31 extra rows make 95. The third block is one row short and yields
    // no entry. The second entry keeps the number 3 from `D_0`, not its position.
    writeBracket(tmp, DrawKind::Ko8, {{1, "Jungen U15", "J U15"}, {3, "Mädchen U15", "M U15"}}, 31);
    const store::Table t = loadTable(tmp, QStringLiteral("KO_Hpt8_Tro8"));
    EXPECT_EQ(knockout::array_neu_erstellen(t, DrawKind::Ko8),
              (std::vector<Discipline>{{s("Jungen U15"), 1, s("J U15")},
                                       {s("Mädchen U15"), 3, s("M U15")}}));
    // Read as sixteen-player blocks, the 95 rows hold no whole discipline.
    EXPECT_EQ(knockout::array_neu_erstellen(t, DrawKind::Ko16), knockout::emptyDisciplineList());
    EXPECT_TRUE(knockout::isEmptyDisciplineList(knockout::emptyDisciplineList()));
    EXPECT_EQ(knockout::emptyDisciplineList().front(), (Discipline{s("-- leer --"), 0, {}}));
}

TEST(DisciplineList, ARowCountOrRecordThatMixesUpTheBlocksIsNamed) {
    TempFolder tmp;
    writeBracket(tmp, DrawKind::Ko16, {{1, "Jungen U15", "J U15"}});
    store::Table whole = loadTable(tmp, QStringLiteral("KO_Hpt_Tro"));
    EXPECT_FALSE(knockout::bracketFault(whole, DrawKind::Ko16));
    // 96 rows are three eight-player disciplines.
    EXPECT_FALSE(knockout::bracketFault(whole, DrawKind::Ko8));
    // Marking the record deletes nothing yet; `pack` removes it. Index 95 is the last of the 96
    // rows, which leaves 95 and so no multiple of 96.
    whole.setDeleted(95, true);
    whole.pack();
    EXPECT_EQ(knockout::bracketFault(whole, DrawKind::Ko16),
              s("Die Tabelle 'KO_Hpt_Tro' hat 95 Zeilen, eine Disziplin belegt aber 96 Zeilen.\r"
                "Die KO-Felder bleiben unverändert."));

    store::Layout top48 =
        knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation);
    // Index 1 is the `D_0` field. The table has no rows, so it is the record structure that is
    // reported here and not the row count.
    top48.erase(top48.begin() + 1);  // without D_0
    const store::Table other(tmp.file(QStringLiteral("x.dbf")), top48);
    // The message takes the table name from the draw kind: the file is x.dbf, yet 'KO_Hpt8_Tro8'
    // is named.
    EXPECT_EQ(knockout::bracketFault(other, DrawKind::Ko8),
              s("Die Tabelle 'KO_Hpt8_Tro8' hat nicht den Aufbau eines KO-Feldes (29 Felder).\r"
                "Die KO-Felder bleiben unverändert."));
}

// Both systems share one range of two-digit codes. Eight-player disciplines use their number, 1 to
// 50, as "01" to "50"; sixteen-player ones add 50, so 1 gives "51" and 49 gives "99". Number 50
// would need "100" and gets no code, and neither does 0 in either system.
TEST(DisciplineCodes, TwoDigitsThatNeverMeetTheOtherSystem) {
    const struct {
        DrawKind kind;
        int number;
        const char* code;  // nullptr: beyond the code width
    } cases[] = {
        {DrawKind::Ko8, 1, "01"},     {DrawKind::Ko8, 3, "03"},    {DrawKind::Ko8, 50, "50"},
        {DrawKind::Ko8, 51, nullptr}, {DrawKind::Ko8, 0, nullptr}, {DrawKind::Ko16, 1, "51"},
        {DrawKind::Ko16, 3, "53"},    {DrawKind::Ko16, 49, "99"},  {DrawKind::Ko16, 50, nullptr},
        {DrawKind::Ko16, 0, nullptr},
    };
    for (const auto& c : cases) {
        const auto code = knockout::disciplineCode(c.kind, c.number);
        // A null `code` in the table means that an empty result is expected.
        if (c.code)
            EXPECT_EQ(code, s(c.code)) << c.number;
        else
            EXPECT_FALSE(code) << c.number;
    }
}

TEST(AgeClassCursor, MarksExistingDisciplinesAndKeepsTheClassesOfTheParticipants) {
    TempFolder tmp;
    const store::Table ak = akXcode(tmp);
    // The name "Schüler" fits rows 2 and 4 of the age-class list, but just row 2 may carry the
    // marker.
    const std::vector<Discipline> existing = {{s("Schüler"), 1, s("Schüler")}};
    const QString m = QString(knockout::kDisciplineMarker);
    EXPECT_EQ(m, s("º"));

    // Without participants every row is listed; only the first row of the name is marked.
    const QStringList all = {s("  Jungen U15"), s("  Mädchen U15"), m + s(" Schüler"),
                             s("  #-#-#-#-#"),  s("  Schüler"),     s("  Schüler A"),
                             s("  Jungen 15")};
    EXPECT_EQ(texts(knockout::cursor_ax_code(ak, existing, nullptr, false)), all);
    // A participant table without rows counts like a missing one: the whole list is offered
    // instead of nothing.
    const store::Table none = participants(tmp, {});
    EXPECT_EQ(texts(knockout::cursor_ax_code(ak, existing, &none, false)), all);

    // With participants, the first row of each of their age classes; "alle" lists every row.
    const store::Table some = participants(tmp, {{.ak = s("J U15")},
                                                 {.ak = s("Schüler")},
                                                 {.ak = s("J U15")},
                                                 {.ak = s("Hobby")},
                                                 {.ak = s("M U15"), .deleted = true}});
    EXPECT_EQ(texts(knockout::cursor_ax_code(ak, existing, &some, false)),
              QStringList({s("  Jungen U15"), m + s(" Schüler")}));
    EXPECT_EQ(texts(knockout::cursor_ax_code(ak, existing, &some, true)), all);
    // Without existing disciplines the marker position of row 2 holds a blank, which keeps the
    // names aligned.
    EXPECT_EQ(knockout::cursor_ax_code(ak, {}, &some, true)[2].ko_vorh, u' ');
    // `ak_vorh` is worked out even when every row is listed: row 0 has participants, while row 1
    // has only the deleted one and stays false.
    EXPECT_TRUE(knockout::cursor_ax_code(ak, {}, &some, true)[0].ak_vorh);
    EXPECT_FALSE(knockout::cursor_ax_code(ak, {}, &some, true)[1].ak_vorh);
}

// Goes through the file, unlike the small list above: the table is written, loaded back and
// offered in full, with the same 125 rows that the picker shows.
TEST(AgeClassCursor, TheFixedListIsOfferedWholeWithoutParticipants) {
    TempFolder tmp;
    shell::writeAgeClassTable(tmp.folder());
    const store::Table ak = loadTable(tmp, QStringLiteral("ak_xcode"));
    EXPECT_EQ(knockout::cursor_ax_code(ak, {}, nullptr, false).size(), 125u);
}
