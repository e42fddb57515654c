// The rows of the separate knock-out program's draws: a singles draw of 16 decided up to the
// final and the match for third place, and the first matches of a doubles draw (fixture), with
// the ids of singles from its participant file and of pairs from spieler_ttr.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"
#include "upload/doubles_check.h"
#include "upload/ko_program_collector.h"

namespace {

// The draw file from the fixture's lines.
QString drawFile(const TempFolder& tmp) {
    // RUV_FIXTURES has to be a string literal, since it is joined to the path at compile time.
    QFile csv(QStringLiteral(RUV_FIXTURES "/upload/zeit_two_draws.csv"));
    // An EXPECT, because gtest's ASSERT macros return without a value and so only compile in
    // functions returning void.
    EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
    // Blank lines are dropped, so the newline at the end of the file makes no extra row.
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
    store::Table zeit(tmp.file(QStringLiteral("zeit.dbf")),
                      store::parseLayout(QStringLiteral(
                          "Disz C 3\nLfd_Nr N 3\nSpi C 30\nP_Nr N 3\nG_Nr1 N 3\nG_Nr2 N 3\n"
                          "Gew C 30\nErgebnis C 24\n")));
    // The first line names the columns, so the fixture may order them freely as long as each name
    // exists in the layout above. Empty values between semicolons are kept here and below, which
    // keeps values[f] in step with fields[f]; a data line needs at least as many values as the
    // header.
    const QStringList fields = lines.front().split(u';');
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList values = lines[l].split(u';');
        const int r = zeit.appendBlank();
        for (qsizetype f = 0; f < fields.size(); ++f) zeit.setText(r, fields[f], values[f]);
    }
    // The collector and the doubles check are handed only the path, so the rows must be on disk
    // before it is returned.
    zeit.save();
    return zeit.path();
}

// The participant copy: 1-15 and the eight partners 20-27; number 16 is missing.
void participants(const TempFolder& tmp) {
    QString layout = QStringLiteral(
        "Lfd_nr N 3\nName C 30\nVorname C 25\nVerein C 30\n"
        "geb_Jahr C 4\nInternalNr C 13\n");
    // Both %1 in the literal are replaced by the same n, giving fifteen pairs of id and age group
    // per person. The rows below fill at most the first two pairs.
    for (int n = 1; n <= 15; ++n)
        layout += QStringLiteral("Player%1 C 10\nAgeGroup%1 C 20\n").arg(n);
    store::Table t(tmp.folder().tablePath(upload::kKoTeilnCopy), store::parseLayout(layout));
    std::vector<int> numbers;
    for (int n = 1; n <= 15; ++n) numbers.push_back(n);
    for (int n = 20; n <= 27; ++n) numbers.push_back(n);
    for (int n : numbers) {
        const int r = t.appendBlank();
        t.setInteger(r, "Lfd_nr", n);
        t.setText(r, "Name", QStringLiteral("Name%1").arg(n));
        t.setText(r, "Vorname", QStringLiteral("Vor%1").arg(n));
        t.setText(r, "Verein", QStringLiteral("TTC %1").arg(n));
        // This number links a person to spieler_ttr: persons() stores the same "N20" to "N27" for
        // the partners.
        t.setText(r, "InternalNr", QStringLiteral("N%1").arg(n));
        // The missing id shows in two expected rows: 3-4 reads "/PL4", and the quarter-final 1-3,
        // which has enough games, is still refused with ok0.
        if (n == 3) {
            // Entered in another age group only: no id for this discipline.
            t.setText(r, "Player1", QStringLiteral("PL3"));
            t.setText(r, "AgeGroup1", QStringLiteral("Damen"));
        } else if (n == 5) {
            // The discipline's age group in the second entry.
            t.setText(r, "Player1", QStringLiteral("PL5"));
            // The first entry is a decoy: a collector taking Player1 unchecked would report PL5
            // where PL5b is expected.
            t.setText(r, "AgeGroup1", QStringLiteral("Jungen"));
            t.setText(r, "Player2", QStringLiteral("PL5b"));
            t.setText(r, "AgeGroup2", QStringLiteral("Herren A"));
        } else if (n < 20) {
            // Numbers from 20 on get no id here, so the ids of the pairs can only come from
            // spieler_ttr.
            t.setText(r, "Player1", QStringLiteral("PL%1").arg(n));
            t.setText(r, "AgeGroup1", QStringLiteral("Herren A"));
        }
    }
    t.save();
}

// Three disciplines that differ in where the age group stands: E_A has it in its remark and leaves
// Age_Group empty, while D_A has a remark that is no age group and names "Herren A" in Age_Group.
void disciplines(const TempFolder& tmp) {
    store::Table d(
        tmp.folder().tablePath(upload::kKoDiszCopy),
        store::parseLayout(QStringLiteral("Disz C 3\nBemerkung C 30\nAkt L\nFeld N 3\n"
                                          "Doppel L\nDiff L\nAge_Group C 20\nSperre L\n")));
    const struct {
        const char *code, *remark, *ageGroup;
        bool doubles, locked;
    } rows[] = {{"E_A", "Herren A", "", false, false},
                {"E_B", "Damen", "", false, true},  // not chosen
                {"D_A", "Herren Doppel", "Herren A", true, false}};
    for (const auto& row : rows) {
        const int r = d.appendBlank();
        d.setText(r, "Disz", QString::fromLatin1(row.code));
        d.setText(r, "Bemerkung", QString::fromLatin1(row.remark));
        d.setLogical(r, "Akt", true);
        d.setInteger(r, "Feld", 16);
        d.setLogical(r, "Doppel", row.doubles);
        // Set for the doubles only, the one chosen row whose remark and age group differ.
        d.setLogical(r, "Diff", row.doubles);
        d.setText(r, "Age_Group", QString::fromLatin1(row.ageGroup));
        // A locked discipline must give no rows and no message; the expected list below holds only
        // E_A and D_A.
        d.setLogical(r, "Sperre", row.locked);
    }
    d.save();
}

// Pairs 20/21 and 22/23 and 26/27 share their ids; 24 and 25 carry two different ones.
store::Table persons(const TempFolder& tmp) {
    store::Table p = store::Table::create(tmp.folder().tablePath(QStringLiteral("spieler_ttr")),
                                          tables::gndPlayer());
    const std::pair<int, const char*> pairs[] = {{20, "PAIR1"}, {21, "PAIR1"}, {22, "PAIR2"},
                                                 {23, "PAIR2"}, {24, "PAIR3"}, {25, "PAIR4"},
                                                 {26, "PAIR5"}, {27, "PAIR5"}};
    // Each partner has a row of their own, so a pair's id is stored twice. 20 and 21 both say
    // PAIR1 and agree; 24 says PAIR3 and 25 PAIR4, which is the mismatch both the collector and
    // the doubles check have to notice.
    for (const auto& [n, id] : pairs) {
        const int r = p.appendBlank();
        p.setText(r, "internalnr", QStringLiteral("N%1").arg(n));
        p.setText(r, "player", QString::fromLatin1(id));
        p.setText(r, "age_group", QStringLiteral("Herren A"));
        p.setText(r, "type", QStringLiteral("double"));
        p.setText(r, "type0", QStringLiteral("Doppel"));
        // Deliberately unlike the names in the draw, so that the "Kern/Lutz" expected below cannot
        // have come from this table.
        p.setText(r, "name", QStringLiteral("Partner %1").arg(n));
    }
    p.save();
    return p;
}

TEST(KoProgramRows, DrawsGiveRoundRowsThirdPlaceAndIds) {
    TempFolder tmp;
    const QString zeit = drawFile(tmp);
    participants(tmp);
    disciplines(tmp);
    persons(tmp);
    // All four tables must be saved by now, as the collector gets only the folder and the path of
    // the draw.
    const upload::CollectorRun run = upload::collectKoProgram(tmp.folder(), zeit, true);

    QStringList got;
    for (const upload::UploadRow& r : run.rows) {
        // Each single arg() fills the lowest marker left, so the calls must follow the order of
        // the markers. The last call fills three at once, so a percent sign in an id or result is
        // not taken for a marker.
        got << QStringLiteral("%1|%2|%3-%4|ok%5|nr%6|%7|%8/%9|%10")
                   .arg(r.gruppe)
                   .arg(r.runde)
                   .arg(r.nrA)
                   .arg(r.nrB)
                   .arg(r.ok)
                   .arg(r.spiel)
                   .arg(r.saetze)
                   .arg(r.playerA, r.playerB, r.ergebnis);
    }
    // The number after ok and nr holds A's sets in the tens and B's in the ones: 5,-8,9,7 is 3:1,
    // so 31, and a 0:3 shows as 3. The nr follows the match's position in its draw: 3-4 shows nr0,
    // yet 5-6 is still 3, and the doubles start again at 1. The pair with the marker is refused
    // but keeps its 2.
    const QStringList expected = {
        "1.Runde|1|1-2|ok3|nr1|31|PL1/PL2|5,-8,9,7",
        // Two games: not uploaded, whatever the ids.
        "1.Runde|1|3-4|ok0|nr0|0|/PL4|5,5",
        "1.Runde|1|5-6|ok3|nr3|30|PL5b/PL6|5,5,5",
        "1.Runde|1|7-8|ok3|nr4|31|PL7/PL8|-3,4,5,6",
        "1.Runde|1|9-10|ok3|nr5|30|PL9/PL10|5,5,5",
        "1.Runde|1|11-12|ok3|nr6|30|PL11/PL12|5,5,5",
        "1.Runde|1|13-14|ok3|nr7|30|PL13/PL14|5,5,5",
        "1.Runde|1|15-16|ok0|nr0|30|PL15/|5,5,5",
        "1/4 Finale|2|1-3|ok0|nr0|31|PL1/|5,6,-9,7",
        // B won: the result turned to A's view.
        "1/4 Finale|2|5-7|ok3|nr10|3|PL5b/PL7|-5,-5,-5",
        "1/4 Finale|2|9-11|ok3|nr11|30|PL9/PL11|7,7,7",
        "1/4 Finale|2|13-15|ok3|nr12|30|PL13/PL15|9,10,11",
        "1/2 Finale|3|1-7|ok3|nr13|30|PL1/PL7|5,5,5",
        "1/2 Finale|3|9-13|ok3|nr14|3|PL9/PL13|-1,-2,-3",
        "Finale|4|1-13|ok3|nr15|13|PL1/PL13|5,-8,-9,-9",
        // The losers of the semifinals: 7 lost to 1, 9 to 13.
        "Platz 3|4|7-9|ok3|nr16|3|PL7/PL9|-5,-7,-9",
        "1.Runde|1|20-22|ok3|nr1|30|PAIR1/PAIR2|5,5,5",
        // Partners with two ids: a marker keeps the pair out.
        "1.Runde|1|24-26|ok0|nr2|13|Partn.fals/PAIR5|-4,6,-8,-9",
    };
    // Joined to one text each, so that a failure shows the two lists whole, line by line.
    EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    // Names from the participant file for singles, the draw's pair names for doubles.
    ASSERT_EQ(run.rows.size(), static_cast<std::size_t>(expected.size()));
    EXPECT_EQ(run.rows[0].nameA, QStringLiteral("Name1 Vor1"));
    EXPECT_EQ(run.rows[0].clubA, QStringLiteral("TTC 1"));
    // Index 16 is the first doubles row, after the singles' 8 + 4 + 2 + 1 matches and the one for
    // third place.
    EXPECT_EQ(run.rows[16].nameA, QStringLiteral("Kern/Lutz"));
    // The row's own numbers are 20 and 22; their partners 21 and 23 are carried in the fields
    // ending in 2.
    EXPECT_EQ(run.rows[16].internalNrA2, QStringLiteral("N21"));
    EXPECT_EQ(run.rows[16].pnrB2, 23);
    EXPECT_EQ(run.rows[16].type0, QStringLiteral("Doppel"));
    // The discipline's Age_Group, not its remark "Herren Doppel".
    EXPECT_EQ(run.rows[16].bemerkung, QStringLiteral("Herren A"));
    // Number 16 is missing from the participant file: said once.
    ASSERT_EQ(run.messages.size(), 1u);
    // The leading blank belongs to the text.
    EXPECT_EQ(run.messages[0].text, QStringLiteral(" 16  fehlt in Teilnehmer-File"));

    // The doubles check marks the pair whose partners carry different ids.
    upload::writeDoublesCheck(
        tmp.folder(), zeit,
        store::Table::load(tmp.folder().tablePath(QStringLiteral("spieler_ttr"))));
    // One row per pair, read back from disk. The pair 24/25 is listed with both ids and the mark,
    // where the collector's row had only a marker in place of an id.
    const store::Table check = store::Table::load(tmp.folder().tablePath(upload::kDoppFehler));
    QStringList marks;
    for (int r = 0; r < check.recordCount(); ++r)
        marks << check.trimmed(r, "Player1") + u'/' + check.trimmed(r, "Player2") + u'=' +
                     (check.isTrue(r, "Fehler") ? u'F' : u'-');
    EXPECT_EQ(marks,
              QStringList({"PAIR1/PAIR1=-", "PAIR2/PAIR2=-", "PAIR3/PAIR4=F", "PAIR5/PAIR5=-"}));
}

// Names count back from the final, but the early rounds are numbered, and where the change comes
// depends on the size: the last sixteen play "2.Runde" in a draw of 32 and "1/8 Finale" in one of
// 64.
TEST(KoProgramRows, RoundNamesByDrawSize) {
    struct Case {
        int size;
        int rounds;
        const char* names;
    } cases[] = {
        {16, 4, "1.Runde|1/4 Finale|1/2 Finale|Finale"},
        {32, 5, "1.Runde|2.Runde|1/4 Finale|1/2 Finale|Finale"},
        {64, 6, "1.Runde|2.Runde|1/8 Finale|1/4 Finale|1/2 Finale|Finale"},
        {128, 7, "1.Runde|2.Runde|3.Runde|1/8 Finale|1/4 Finale|1/2 Finale|Finale"},
        {256, 8, "1.Runde|2.Runde|3.Runde|4.Runde|1/8 Finale|1/4 Finale|1/2 Finale|Finale"},
        {512, 9,
         "1.Runde|2.Runde|3.Runde|4.Runde|1/16 Finale|1/8 Finale|1/4 Finale|1/2 Finale|Finale"},
        // Not a power of two: the halving rule's count with that row's names.
        {48, 6, "1.Runde|2.Runde|1/8 Finale|1/4 Finale|1/2 Finale|Finale"},
    };
    for (const Case& c : cases) {
        // For a power of two this is the exponent, 16 giving 4. 48 gives 6 like 64, and since
        // koRoundName sees only the count, both get the same names.
        const int rounds = upload::koRoundCount(c.size);
        EXPECT_EQ(rounds, c.rounds) << c.size;
        QStringList names;
        for (int r = 1; r <= rounds; ++r) names << upload::koRoundName(rounds, r);
        EXPECT_EQ(names.join(u'|').toStdString(), c.names) << c.size;
    }
}

TEST(KoProgramRows, ChosenDisciplinesWithoutMatchesAreSaidSo) {
    TempFolder tmp;
    // No rows, and only three of the draw's columns: an empty draw has to be reported without the
    // result columns being there.
    store::Table zeit(tmp.file(QStringLiteral("zeit.dbf")),
                      store::parseLayout(QStringLiteral("Disz C 3\nLfd_Nr N 3\nSpi C 30\n")));
    zeit.save();
    participants(tmp);
    disciplines(tmp);
    const upload::CollectorRun run = upload::collectKoProgram(tmp.folder(), zeit.path(), false);
    EXPECT_TRUE(run.rows.empty());
    // Two disciplines are chosen, E_A and D_A, but the message comes once for the whole run.
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text,
              QStringLiteral("Vom normalen KO-Prg, noch keine Spiele einer Disziplin vorhanden !"));
}

}  // namespace
