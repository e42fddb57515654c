// The sixteen-player sheet codes, what a scanned text asks of the window, and the hand-over of
// eight-player codes through the program's scanner router.
#include <gtest/gtest.h>

#include "knockout/common/knockout_window.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "ko16_bench.h"
#include "platform/scanner_router.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using Ko16Scan = knockout::output::MainConsolationScan;

namespace {

TEST(Ko16SheetCode, DisciplineNumbersAndSectionAsLetters) {
    struct Case {
        int d0, a, b;
        char d1;
        int d3;
        const char* code;
    };
    const Case cases[] = {
        {7, 9, 16, 'H', 1, "AHAAJABGE"},
        {12, 49, 64, 'D', 2, "BCAEJAGEI"},
        {1, 1, 2, 'H', 2, "ABAABAACF"},
        {3, 33, 35, 'H', 4, "ADADDADFG"},
        {3, 50, 51, 'D', 1, "ADAFAAFBH"},
        {49, 63, 64, 'D', 7, "EJAGDAGEJ"},
        {99, 999, 1, 'H', 10, "JJJJJAABG"},
        // Numbers the nine letters cannot hold give no code at all rather than a wrong one.
        {100, 1, 2, 'H', 1, ""},
        {0, 1, 2, 'H', 1, ""},
        {5, 0, 2, 'H', 1, ""},
        {5, 1, -98, 'H', 1, ""},
        {5, 1000, 2, 'H', 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(sixteen::barcode_schiri(c.d0, c.a, c.b, QChar(c.d1), c.d3), QString(c.code));
    }
}

TEST(Ko16Scan, OtherSheetsAndBrokenCodesAreRefusedWithTheirNotice) {
    struct Case {
        const char* text;
        const char* notice;
        int ms;
    };
    const QString nine(9, u' ');
    const Case cases[] = {
        {"ABCDEFG-H", "normaler KO - Schiri-Zettel !", 2500},
        {"ABC-D", "RUV - Schiri-Zettel !", 2500},
        {"AB+CDEFGHIJ", "RUV - Schiri-Zettel !", 2500},
        {"NAABAACR", "FALSCH:  Schiri-Zettel vom Top48 Turnier !", 2500},
        {"MAABAACR", "FALSCH:  Schiri-Zettel vom Top48 Turnier !", 2500},
        {"KAABAACR", "FALSCH:  Schiri-Zettel vom Top24 Turnier !", 2500},
        {"LAABAACR", "FALSCH:  Schiri-Zettel vom Top24 Turnier !", 2500},
        {"AAABAACR", "Code Fehler !", 1500},
        {"AAAABAACE", "Code Fehler !", 1500},  // discipline 0
        {"AHAAAABGE", "Code Fehler !", 1500},  // player 0
        {"AHAAJAAAE", "Code Fehler !", 1500},
        {"AHAAJABGK", "Falscher Code !", 2500},
        {"AHAAJABGEE", "Falscher Code", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Ko16Scan s = output::decideMainConsolationScan(QString::fromLatin1(c.text),
                                                             sixteen::ko16Scan(), nullptr, nullptr);
        EXPECT_EQ(s.action, Ko16Scan::Action::Refuse);
        EXPECT_TRUE(s.notice.text.endsWith(QString::fromUtf8(c.notice)))
            << s.notice.text.toStdString();
        EXPECT_EQ(s.notice.ms, c.ms);
        EXPECT_EQ(s.restartMs, 150);
    }
    EXPECT_EQ(output::decideMainConsolationScan(QStringLiteral("ABC-D"), sixteen::ko16Scan(),
                                                nullptr, nullptr)
                  .notice.text,
              nine + QStringLiteral("Falsch:\n\nRUV - Schiri-Zettel !"));
    EXPECT_EQ(output::decideMainConsolationScan(QStringLiteral("   "), sixteen::ko16Scan(), nullptr,
                                                nullptr)
                  .action,
              Ko16Scan::Action::None);
}

// One bracket through the decisions: a ready pair of another discipline's shape is called, a
// pair at a table goes to its result entry, a decided pair to the change of winner, a pair
// whose partner is not there does nothing.
TEST(Ko16Scan, PairsAreFoundByTheirNumbersAndState) {
    Ko16Bench b(7);
    b.seedAll("H");
    b.seedAll("D");
    b.play("R1", 1, Winner::A, "H");  // 1 beats 2
    b.callHand("R5", 3, "H");         // 3 - 4 at table 3
    const auto code = [](int a, int bb, char d1, int d3) {
        return sixteen::barcode_schiri(7, a, bb, QChar(d1), d3);
    };
    struct Case {
        const char* what;
        QString text;
        Ko16Scan::Action action;
        const char* slot;
        char draw;
    };
    const Case cases[] = {
        {"ready first round", code(9, 10, 'H', 1), Ko16Scan::Action::Call, "R19", 'H'},
        {"ready consolation", code(49, 50, 'D', 1), Ko16Scan::Action::Call, "R3", 'D'},
        {"at a table", code(3, 4, 'H', 1), Ko16Scan::Action::ResultEntry, "R5", 'H'},
        {"decided", code(1, 2, 'H', 1), Ko16Scan::Action::ChangeWinner, "R3", 'H'},
        {"partner missing", code(1, 3, 'H', 1), Ko16Scan::Action::None, "", 'H'},
        {"other discipline", sixteen::barcode_schiri(8, 9, 10, u'H', 1), Ko16Scan::Action::None, "",
         'H'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ko16Scan s =
            output::decideMainConsolationScan(c.text, sixteen::ko16Scan(), &b.bracket, &b.tables);
        EXPECT_EQ(s.action, c.action);
        EXPECT_EQ(s.restartMs, 200);
        EXPECT_EQ(s.draw, QChar(c.draw));
        if (*c.slot) {
            EXPECT_EQ(s.slot, slot(c.slot));
        }
    }
    const Ko16Scan call = output::decideMainConsolationScan(
        code(9, 10, 'H', 1), sixteen::ko16Scan(), &b.bracket, &b.tables);
    EXPECT_EQ(call.nameA, QStringLiteral("Spieler 9"));
    EXPECT_EQ(call.nameB, QStringLiteral("Spieler 10"));
    EXPECT_EQ(call.d0, 7);
    const Ko16Scan entry = output::decideMainConsolationScan(
        code(3, 4, 'H', 1), sixteen::ko16Scan(), &b.bracket, &b.tables);
    EXPECT_EQ(entry.heading, QStringLiteral("Herren"));
}

// Eight-player codes (section letters A to D) go to the eight-player window: it is activated
// before it handles the code, and without it the operator is told.
TEST(Ko16Scan, EightPlayerCodesAreHandedOverThroughTheRouter) {
    const QString code = QStringLiteral("ABAABAACC");
    const Ko16Scan s =
        output::decideMainConsolationScan(code, sixteen::ko16Scan(), nullptr, nullptr);
    ASSERT_EQ(s.action, Ko16Scan::Action::HandOver);
    EXPECT_EQ(s.restartMs, 0);

    platform::scannerRouter().withdraw(QLatin1String(knockout::kForm8Haupt8Trost));
    const auto missing = output::handOverScan(sixteen::ko16Scan(), code);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->text, QStringLiteral("8er Haupt/Trost noch nicht gestartet !"));
    EXPECT_EQ(missing->ms, 2000);

    QStringList seen;
    int owner = 0, other = 0;
    platform::scannerRouter().enroll(QStringLiteral("Form_8Haupt_8Trost"),
                                     {[&] { seen << QStringLiteral("activate"); },
                                      [&](const QString& c) { seen << c; }, &owner});
    // A window that went away does not take the enrolment of the one that came after it.
    platform::scannerRouter().withdraw(QStringLiteral("FORM_8HAUPT_8TROST"), &other);
    EXPECT_TRUE(platform::scannerRouter().isEnrolled(QStringLiteral("FORM_8HAUPT_8TROST")));
    EXPECT_FALSE(output::handOverScan(sixteen::ko16Scan(), QStringLiteral(" ABAABAACC ")));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("activate"), code}));
    platform::scannerRouter().withdraw(QLatin1String(knockout::kForm8Haupt8Trost));
    EXPECT_FALSE(platform::scannerRouter().isEnrolled(QStringLiteral("FORM_8HAUPT_8TROST")));
}

}  // namespace
