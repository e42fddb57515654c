#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "knockout/output/sheet_code.h"
#include "knockout/output/sheet_kind.h"
#include "knockout/top48/top48_output_profile.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using knockout::output::SheetKind;
using Top48Scan = knockout::output::TopScan;

namespace {

// Every player number a Top48 sheet can carry comes back from its code, on either side, with
// the half, the sex and the draw of the row it was made from.
TEST(KoSheetCode, EveryNumberComesBackFromItsCode) {
    struct Draw {
        char d1;
        int d3;
        const char* d2;
        char half, letter, sex, draw;
    };
    const Draw draws[] = {
        {'H', 1, "ob", 'M', 'K', 'H', 'R'}, {'H', 2, "un", 'N', 'L', 'H', 'S'},
        {'H', 3, "ob", 'M', 'M', 'H', 'F'}, {'H', 9, "un", 'N', 'N', 'H', 'P'},
        {'D', 1, "un", 'N', 'O', 'D', 'R'}, {'D', 2, "ob", 'M', 'P', 'D', 'S'},
        {'D', 3, "un", 'N', 'Q', 'D', 'F'}, {'D', 4, "ob", 'M', 'R', 'D', 'P'},
    };
    for (const Draw& d : draws) {
        for (int n = 1; n <= 320; ++n) {
            const int other = 321 - n;
            const QString code =
                top48::top48SheetCode(n, other, QChar(d.d1), d.d3, QString::fromLatin1(d.d2));
            SCOPED_TRACE(code.toStdString());
            ASSERT_EQ(code.size(), 8);
            EXPECT_EQ(code[0], QChar(d.half));
            EXPECT_EQ(code[7], QChar(d.letter));
            EXPECT_EQ(output::classifySheet(code), SheetKind::Top48);
            EXPECT_EQ(output::lettersNumber(QStringView(code).mid(1, 3)), n);
            EXPECT_EQ(output::lettersNumber(QStringView(code).mid(4, 3)), other);
            EXPECT_EQ(output::sexOfLetter(code[7]), QChar(d.sex));
            EXPECT_EQ(output::drawOfLetter(code[7]), QChar(d.draw));
            for (const QChar c : code) EXPECT_TRUE(c >= u'A' && c <= u'Z');
        }
    }
    // Codes written by hand from the rule of the sheet: "M" upper half or "N" lower half, each
    // player number in three digits with every digit as the letter 17 codes above it, the draw
    // letter K-N for the men's R, S, F and placement draws, O-R for the women's. The first is
    // the example of the sheets.
    const struct {
        int a, b;
        char d1;
        int d3;
        const char* d2;
        const char* code;
        char sex, draw;
    } literals[] = {
        {1, 2, 'H', 1, "ob", "MAABAACK", 'H', 'R'},
        {12, 305, 'D', 2, "un", "NABCDAFP", 'D', 'S'},
        {320, 9, 'H', 3, "ob", "MDCAAAJM", 'H', 'F'},
        {47, 100, 'H', 12, "un", "NAEHBAAN", 'H', 'P'},
        {199, 250, 'D', 1, "ob", "MBJJCFAO", 'D', 'R'},
        {5, 6, 'D', 4, "un", "NAAFAAGR", 'D', 'P'},
        {88, 77, 'D', 3, "ob", "MAIIAHHQ", 'D', 'F'},
        {250, 251, 'H', 2, "ob", "MCFACFBL", 'H', 'S'},
    };
    for (const auto& l : literals) {
        SCOPED_TRACE(l.code);
        const QString code = QString::fromLatin1(l.code);
        EXPECT_EQ(top48::top48SheetCode(l.a, l.b, QChar(l.d1), l.d3, QString::fromLatin1(l.d2)),
                  code);
        EXPECT_EQ(output::classifySheet(code), SheetKind::Top48);
        EXPECT_EQ(output::lettersNumber(QStringView(code).mid(1, 3)), l.a);
        EXPECT_EQ(output::lettersNumber(QStringView(code).mid(4, 3)), l.b);
        EXPECT_EQ(output::sexOfLetter(code[7]), QChar(l.sex));
        EXPECT_EQ(output::drawOfLetter(code[7]), QChar(l.draw));
    }
    // Reading stops at the first character that is no digit letter.
    EXPECT_EQ(output::lettersNumber(u"ABZ"), 1);
    EXPECT_EQ(output::lettersNumber(u"ZAB"), 0);
}

// The texts of every other sheet kind, and the Top48 window's answer to each.
TEST(KoSheetCode, ForeignSheetsAreToldApartAndRefused) {
    const QString falsch = QStringLiteral("         Falsch:\n\n");
    struct Case {
        const char* text;
        SheetKind kind;
        QString notice;
        int ms;
    };
    const Case cases[] = {
        {"ABCDEFG-H", SheetKind::ExternalKnockout, falsch + "normaler KO - Schiri-Zettel !", 2500},
        {"+AB-CD", SheetKind::GroupStage, falsch + "RUV - Schiri-Zettel !", 2500},
        {"A1-BC", SheetKind::GroupStage, falsch + "RUV - Schiri-Zettel !", 2500},
        {"ABCDEFG-+", SheetKind::GroupStage, falsch + "RUV - Schiri-Zettel !", 2500},
        {"AHAAJABGE", SheetKind::MainConsolation, "Falsch:   Haupt/Trost  Schiri-Zettel !", 2500},
        {"AAAAJABGE", SheetKind::UnknownNine, "Falscher Schiri-Zettel!", 2500},
        {"ZZAAJABGE", SheetKind::UnknownNine, "Falscher Schiri-Zettel!", 2500},
        {"KAABAACK", SheetKind::Top24A, "Falsch:   Top24 Variante-A  Schiri-Zettel !", 3000},
        {"LAABAACK", SheetKind::Top24B, "Falsch:   Top24 Variante-B Schiri-Zettel !", 3000},
        {"XAABAACK", SheetKind::UnknownEight, "Falscher Schiri-Zettel!", 2500},
        {"MAABAAC", SheetKind::OtherLength, "Falscher Code", 1000},
        {"MAABAACKA", SheetKind::UnknownNine, "Falscher Schiri-Zettel!", 2500},
        {"\x1b", SheetKind::OtherLength, "Falscher Code", 1000},
        {"MAABAACK-A", SheetKind::OtherLength, "Falscher Code", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(output::classifySheet(text), c.kind);
        const Top48Scan s = output::decideTopScan(text, top48::top48Scan(), nullptr, nullptr);
        EXPECT_EQ(s.action, Top48Scan::Action::Refuse);
        EXPECT_EQ(s.notice, (output::ScanNotice{c.notice, c.ms}));
        EXPECT_EQ(s.restartMs, 150);
    }
    EXPECT_EQ(output::classifySheet(QString()), SheetKind::Empty);
    EXPECT_EQ(
        output::decideTopScan(QStringLiteral("   "), top48::top48Scan(), nullptr, nullptr).action,
        Top48Scan::Action::None);
}

// A Top48 code the window cannot act on.
TEST(KoSheetCode, FaultyTop48Codes) {
    struct Case {
        const char* text;
        const char* notice;
        int ms;
    };
    const Case cases[] = {
        {"MAAAAACK", "Code Fehler !", 1500},  // player 0
        {"NAABAAAO", "Code Fehler !", 1500},
        {"MZZZAACK", "Code Fehler !", 1500},  // no digits at all
        {"MAABAACZ", "Falscher Code !", 2500},
        {"NAABAACJ", "Falscher Code !", 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Top48Scan s = output::decideTopScan(QString::fromLatin1(c.text), top48::top48Scan(),
                                                  nullptr, nullptr);
        EXPECT_EQ(s.action, Top48Scan::Action::Refuse);
        EXPECT_EQ(s.notice, (output::ScanNotice{QString::fromLatin1(c.notice), c.ms}));
    }
}

QString codeOf(int a, int b, const char* key, int d3) {
    return top48::top48SheetCode(a, b, QChar(key[0]), d3, QString::fromLatin1(key + 2));
}

// The pair a sheet names, found in the bracket as the match stands: ready, at a table, decided.
TEST(KoScanDecision, ThePairAsItsMatchStands) {
    Top48Bench b;
    b.seedAll();
    const QString r1r3 = codeOf(1, 2, "H/ob", 1);
    Top48Scan s = output::decideTopScan(r1r3, top48::top48Scan(), &b.bracket, &b.tables);
    EXPECT_EQ(s.action, Top48Scan::Action::Call);
    EXPECT_EQ(s.partKey, "H/ob");
    EXPECT_EQ(s.slot, slot("R3"));
    EXPECT_EQ(s.nameA, "Spieler 1");
    EXPECT_EQ(s.nameB, "Spieler 2");
    EXPECT_EQ(s.restartMs, 200);

    b.callHand("R1", 7);
    s = output::decideTopScan(r1r3, top48::top48Scan(), &b.bracket, &b.tables);
    EXPECT_EQ(s.action, Top48Scan::Action::ResultEntry);
    EXPECT_EQ(s.slot, slot("R1"));

    b.win("R1", Winner::B);
    s = output::decideTopScan(r1r3, top48::top48Scan(), &b.bracket, &b.tables);
    EXPECT_EQ(s.action, Top48Scan::Action::ChangeWinner);
    EXPECT_EQ(s.slot, slot("R3"));

    // R2 waits for the winner of R5/R7; then they meet, found by the winner slots.
    const QString r2r6 = codeOf(2, 3, "H/ob", 1);
    EXPECT_EQ(output::decideTopScan(r2r6, top48::top48Scan(), &b.bracket, &b.tables).action,
              Top48Scan::Action::None);
    b.play("R5", 3, Winner::A);
    s = output::decideTopScan(r2r6, top48::top48Scan(), &b.bracket, &b.tables);
    EXPECT_EQ(s.action, Top48Scan::Action::Call);
    EXPECT_EQ(s.slot, slot("R6"));
    EXPECT_EQ(s.nameA, "Spieler 2");
    EXPECT_EQ(s.nameB, "Spieler 3");

    // The players the wrong way round, the numbers in another draw, a player not there.
    for (const QString& code :
         {codeOf(2, 1, "H/ob", 1), codeOf(2, 3, "H/ob", 2), codeOf(81, 82, "H/un", 1)}) {
        SCOPED_TRACE(code.toStdString());
        s = output::decideTopScan(code, top48::top48Scan(), &b.bracket, &b.tables);
        EXPECT_EQ(s.action, Top48Scan::Action::None);
        EXPECT_EQ(s.restartMs, 200);
    }
}

// The women's lower half: the code begins "N" and ends "P" for the S draw, and the window is
// told to show that part; a sheet of the F draw's second round is found by its winner slots.
TEST(KoScanDecision, WomenLowerHalfAndTheSecondRoundOfTheFDraw) {
    Top48Bench b;
    b.seedAll("D/un");
    const int s1 = 240 + 9, s3 = 240 + 10;
    const QString code = codeOf(s1, s3, "D/un", 2);
    EXPECT_TRUE(code.startsWith(u'N'));
    EXPECT_TRUE(code.endsWith(u'P'));
    Top48Scan s = output::decideTopScan(code, top48::top48Scan(), &b.bracket, &b.tables);
    EXPECT_EQ(s.action, Top48Scan::Action::Call);
    EXPECT_EQ(s.partKey, "D/un");
    EXPECT_EQ(s.slot, slot("S3"));

    // F1/F3 into F2, which meets the loser of S18, who arrives in F6.
    b.play("F1", 1, Winner::A, "D/un");
    b.play("S17", 2, Winner::A, "D/un");  // the loser of S17/S19 goes to F6
    const int f1 = 240 + 25;
    const int loserOfS18 = int(b.num("F6", "G_Nr1", "D/un"));
    ASSERT_GT(loserOfS18, 0);
    s = output::decideTopScan(codeOf(f1, loserOfS18, "D/un", 3), top48::top48Scan(), &b.bracket,
                              &b.tables);
    EXPECT_EQ(s.action, Top48Scan::Action::Call);
    EXPECT_EQ(s.slot, slot("F6"));
    // The same numbers in the men's table name no one.
    s = output::decideTopScan(codeOf(f1, loserOfS18, "H/un", 3), top48::top48Scan(), &b.bracket,
                              &b.tables);
    EXPECT_EQ(s.action, Top48Scan::Action::None);
}

}  // namespace
