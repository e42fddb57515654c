// What a scanned text asks of the eight-player window, and the hand-over of codes between the
// two main/consolation windows through the program's scanner router, both ways.
#include <gtest/gtest.h>

#include "knockout/common/knockout_window.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "ko8_bench.h"
#include "platform/scanner_router.h"
#include "sixteen/ko16_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using Ko8Scan = knockout::output::MainConsolationScan;
using knockout::engine::Winner;
using Ko16Scan = knockout::output::MainConsolationScan;

namespace {

TEST(Ko8Scan, OtherSheetsAndBrokenCodesAreRefusedWithTheirNotice) {
    struct Case {
        const char* text;
        const char* notice;
        int ms;
        int restart;
    };
    const Case cases[] = {
        // The separate knock-out program's and the group stage's sheets: the timer waits longer.
        {"ABCDEFG-H", "normaler KO - Schiri-Zettel !", 2500, 200},
        {"ABC-D", "RUV - Schiri-Zettel !", 2500, 200},
        {"AB+CDEFGHIJ", "RUV - Schiri-Zettel !", 2500, 200},
        {"NAABAACR", "FALSCH:  Schiri-Zettel vom Top48 Turnier !", 2500, 150},
        {"KAABAACR", "FALSCH:  Schiri-Zettel vom Top24 Turnier !", 2500, 150},
        {"AAABAACR", "Code Fehler !", 1500, 150},
        {"AAAABAACA", "Code Fehler !", 1500, 150},  // discipline 0
        {"ACAAAAAGA", "Code Fehler !", 1500, 150},  // player 0
        // Nine characters with a "-" that is no other system's are no code here.
        {"AC-ADAAGA", "Falscher Code", 1000, 150},
        {"ACAADAAG-", "Falscher Code", 1000, 150},
        {"ACAADAAGK", "Falscher Code !", 2500, 150},
        {"ACAADAAGAA", "Falscher Code", 1000, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Ko8Scan s = output::decideMainConsolationScan(QString::fromLatin1(c.text),
                                                            eight::ko8Scan(), nullptr, nullptr);
        EXPECT_EQ(s.action, Ko8Scan::Action::Refuse);
        EXPECT_TRUE(s.notice.text.endsWith(QString::fromUtf8(c.notice)))
            << s.notice.text.toStdString();
        EXPECT_EQ(s.notice.ms, c.ms);
        EXPECT_EQ(s.restartMs, c.restart);
    }
    // The sixteen-player window decodes the same "-" code as its own and finds nothing wrong.
    EXPECT_NE(output::decideMainConsolationScan(QStringLiteral("AC-ADAAGE"), sixteen::ko16Scan(),
                                                nullptr, nullptr)
                  .notice.text,
              QStringLiteral("Falscher Code"));
    EXPECT_EQ(
        output::decideMainConsolationScan(QStringLiteral("  "), eight::ko8Scan(), nullptr, nullptr)
            .action,
        Ko8Scan::Action::None);
}

// One discipline through the decisions: ready pairs are called, a pair at a table of the
// consolation draw goes to its result entry in that panel, a decided pair to the change of
// winner, a pair whose partner is not there does nothing; a sixteen-player call of the same
// numbers never counts here.
TEST(Ko8Scan, PairsAreFoundByTheirNumbersStateAndPanel) {
    Ko8Bench b(2);
    b.seedAll("H");
    b.seedAll("D");
    b.play("R1", 1, Winner::A, "H");  // 1 beats 2, who goes to P9
    b.callHand("R5", 3, "D");         // 19 - 20 at table 3
    // A call of the sixteen-player window with the same discipline, draw and numbers.
    const int foreign = b.tables.appendBlank();
    for (const auto& [field, value] :
         {std::pair{"SpiNr1", 5}, std::pair{"SpiNr2", 6}, std::pair{"D_0", 2}})
        b.tables.setInteger(foreign, field, value);
    b.tables.setText(foreign, "D_1", QStringLiteral("H"));
    b.tables.setText(foreign, "Feldname", QStringLiteral("R11"));
    b.tables.setText(foreign, "Feld_8_16", QStringLiteral("16er"));

    const auto code = [](int a, int bb, char d1, int d3) {
        return eight::barcode_schiri(2, a, bb, QChar(d1), d3);
    };
    struct Case {
        const char* what;
        QString text;
        Ko8Scan::Action action;
        const char* slot;
        char draw;
    };
    const Case cases[] = {
        {"ready first round", code(3, 4, 'H', 1), Ko8Scan::Action::Call, "R7", 'H'},
        {"ready consolation", code(17, 18, 'D', 1), Ko8Scan::Action::Call, "R3", 'D'},
        {"at a table in the consolation", code(19, 20, 'D', 1), Ko8Scan::Action::ResultEntry, "R5",
         'D'},
        {"decided", code(1, 2, 'H', 1), Ko8Scan::Action::ChangeWinner, "R3", 'H'},
        {"sixteen-player call", code(5, 6, 'H', 1), Ko8Scan::Action::Call, "R11", 'H'},
        {"partner missing", code(1, 3, 'H', 1), Ko8Scan::Action::None, "", 'H'},
        {"placement draw not ready", code(2, 4, 'H', 4), Ko8Scan::Action::None, "", 'H'},
        {"other discipline", eight::barcode_schiri(3, 3, 4, u'H', 1), Ko8Scan::Action::None, "",
         'H'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ko8Scan s =
            output::decideMainConsolationScan(c.text, eight::ko8Scan(), &b.bracket, &b.tables);
        EXPECT_EQ(s.action, c.action);
        EXPECT_EQ(s.restartMs, 200);
        EXPECT_EQ(s.draw, QChar(c.draw));
        if (*c.slot) {
            EXPECT_EQ(s.slot, slot(c.slot));
        }
    }
    const Ko8Scan call = output::decideMainConsolationScan(code(17, 18, 'D', 1), eight::ko8Scan(),
                                                           &b.bracket, &b.tables);
    EXPECT_EQ(call.nameA, QStringLiteral("Spieler 17"));
    EXPECT_EQ(call.nameB, QStringLiteral("Spieler 18"));
    EXPECT_EQ(call.d0, 2);
    const Ko8Scan entry = output::decideMainConsolationScan(code(19, 20, 'D', 1), eight::ko8Scan(),
                                                            &b.bracket, &b.tables);
    EXPECT_EQ(entry.heading, QStringLiteral("Herren"));

    // The placement draw's pair once both have arrived there.
    b.play("R5", 2, Winner::A, "H");  // 3 beats 4, who goes to P11
    const Ko8Scan placement = output::decideMainConsolationScan(
        code(2, 4, 'H', 4), eight::ko8Scan(), &b.bracket, &b.tables);
    EXPECT_EQ(placement.action, Ko8Scan::Action::Call);
    EXPECT_EQ(placement.slot, slot("P11"));
}

// A receiver enrolled for a window, standing in for it: it decides the code on its own
// bracket, as the window does.
struct Enrolment {
    QStringList seen;
    explicit Enrolment(const char* name, std::function<void(const QString&)> decide)
        : name_(QLatin1String(name)) {
        platform::scannerRouter().enroll(name_, {[this] { seen << QStringLiteral("activate"); },
                                                 [this, decide](const QString& c) {
                                                     seen << c;
                                                     decide(c);
                                                 },
                                                 this});
    }
    ~Enrolment() { platform::scannerRouter().withdraw(name_, this); }

  private:
    QString name_;
};

// A sixteen-player code scanned in the eight-player window goes to the sixteen-player window,
// which is activated and then handles it on its bracket; an eight-player code scanned there
// comes back the same way. Without the other window the operator is told.
TEST(Ko8Scan, CodesTravelBetweenTheTwoWindowsThroughTheRouter) {
    const QString code16 = sixteen::barcode_schiri(7, 9, 10, u'H', 1);
    const QString code8 = eight::barcode_schiri(2, 17, 18, u'D', 1);

    platform::scannerRouter().withdraw(QLatin1String(kFormHauptTrost));
    platform::scannerRouter().withdraw(QLatin1String(kForm8Haupt8Trost));
    const Ko8Scan away =
        output::decideMainConsolationScan(code16, eight::ko8Scan(), nullptr, nullptr);
    ASSERT_EQ(away.action, Ko8Scan::Action::HandOver);
    EXPECT_EQ(away.restartMs, 0);
    const auto missing16 = output::handOverScan(eight::ko8Scan(), code16);
    ASSERT_TRUE(missing16);
    EXPECT_EQ(*missing16, (output::ScanNotice{
                              QStringLiteral("16er Haupt/Trost noch nicht gestartet !"), 2000}));
    const auto missing8 = output::handOverScan(sixteen::ko16Scan(), code8);
    ASSERT_TRUE(missing8);
    EXPECT_EQ(missing8->text, QStringLiteral("8er Haupt/Trost noch nicht gestartet !"));

    Ko16Bench sixteenBoard(7);
    sixteenBoard.seedAll("H");
    Ko8Bench eightBoard(2);
    eightBoard.seedAll("D");
    Ko16Scan got16;
    Ko8Scan got8;
    Enrolment sixteenWindow(kFormHauptTrost, [&](const QString& c) {
        got16 = output::decideMainConsolationScan(c, sixteen::ko16Scan(), &sixteenBoard.bracket,
                                                  &sixteenBoard.tables);
    });
    Enrolment eightWindow(kForm8Haupt8Trost, [&](const QString& c) {
        got8 = output::decideMainConsolationScan(c, eight::ko8Scan(), &eightBoard.bracket,
                                                 &eightBoard.tables);
    });

    EXPECT_FALSE(output::handOverScan(eight::ko8Scan(), QLatin1Char(' ') + code16));
    EXPECT_EQ(sixteenWindow.seen, (QStringList{QStringLiteral("activate"), code16}));
    EXPECT_EQ(got16.action, Ko16Scan::Action::Call);
    EXPECT_EQ(got16.slot, slot("R19"));

    ASSERT_EQ(
        output::decideMainConsolationScan(code8, sixteen::ko16Scan(), nullptr, nullptr).action,
        Ko16Scan::Action::HandOver);
    EXPECT_FALSE(output::handOverScan(sixteen::ko16Scan(), code8));
    EXPECT_EQ(eightWindow.seen, (QStringList{QStringLiteral("activate"), code8}));
    EXPECT_EQ(got8.action, Ko8Scan::Action::Call);
    EXPECT_EQ(got8.draw, QChar(u'D'));
    EXPECT_EQ(got8.slot, slot("R3"));
}

}  // namespace
