#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QString>
#include <vector>

#include "groups/umpire_barcode.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using groups::evaluateScan;
using groups::ScanMessage;
using groups::ScanResult;
using groups::umpireSheetCode;

namespace {

// What a scanner without full-ASCII decoding types for a code text.
QString escapedForm(const QString& code) {
    QString out;
    for (QChar c : code) {
        if (c == u'_') {
            out += QStringLiteral("%O");
            continue;
        }
        if (c.isLower()) out += u'+';
        out += c.toUpper();
    }
    return out;
}

// Every code the group-name check lets through: one to four characters of its alphabet,
// without the two reserved codes.
std::vector<QString> allGroupCodes() {
    const QString alphabet = QStringLiteral("0123456789_ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");
    std::vector<QString> codes;
    std::vector<QString> shorter{QString()};
    for (int len = 1; len <= 4; ++len) {
        std::vector<QString> longer;
        longer.reserve(shorter.size() * alphabet.size());
        for (const QString& s : shorter) {
            for (QChar c : alphabet) longer.push_back(s + c);
        }
        for (const QString& c : longer) {
            if (c != QStringLiteral("ZEIT") && c != QStringLiteral("____")) codes.push_back(c);
        }
        shorter = std::move(longer);
    }
    return codes;
}

std::string show(const ScanResult& r) {
    switch (r.kind) {
        case ScanResult::Kind::Empty:
            return "empty";
        case ScanResult::Kind::Game:
            return QStringLiteral("game %1/%2").arg(r.gruppe).arg(r.spiel).toStdString();
        case ScanResult::Kind::Refused:
            return QStringLiteral("refused '%1' %2ms")
                .arg(r.message.text)
                .arg(r.message.ms)
                .toStdString();
    }
    return {};
}

std::string game(const QString& gruppe, int spiel) {
    return QStringLiteral("game %1/%2").arg(gruppe).arg(spiel).toStdString();
}

std::string refusal(const QString& text, int ms) {
    return QStringLiteral("refused '%1' %2ms").arg(text).arg(ms).toStdString();
}

}  // namespace

TEST(UmpireSheetCode, WritesGroupAndGameAsLetters) {
    struct Case {
        const char* gruppe;
        int spiel;
        const char* code;
    };
    const Case cases[] = {
        {"A1", 12, "Ab-BC"},
        {"J15", 7, "x-H"},
        {"M11A", 105, "kA-BAF"},
        {"H_1", 3, "H b-D"},
        {"J16", 20, "Jbg-CA"},
        {"ÄÖ2", 1, "zoc-B"},
        {"J1", 1, "Jb-B"},
        {"J150", 1, "xa-B"},
        {"M18", 190, "r-BJA"},
        {"AJ15", 10, "AJbf-BA"},  // a short code counts only at the start
        {"A1  ", 12, "Ab-BC"},    // trailing blanks of the field
        {"Ü", 9, "u-J"},
        // After a short code the fourth character stays as it is, a digit excepted; the
        // umlauts, which Code 39 Extended cannot print, keep their letters.
        {"J15_", 2, "x_-C"},
        {"J15_", 190, "x_-BJA"},
        {"J11Ä", 7, "sz-H"},
        {"M12Ä", 3, "lz-D"},
        {"J11Ü", 4, "su-E"},
        {"M15Ö", 1, "qo-B"},
        {"J15A", 1, "xA-B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(umpireSheetCode(QString::fromUtf8(c.gruppe), c.spiel), QString::fromUtf8(c.code))
            << c.gruppe << "/" << c.spiel;
    }
}

// Every group code with game numbers cycling through 1..190 (and every game number with many
// group codes): the code fits the field, holds no digit and only what Code 39 Extended carries,
// and both scanner forms, with and without the old end marker, give group and game back.
TEST(UmpireSheetCode, EveryCodeReadsBackInBothScannerForms) {
    const std::vector<QString> codes = allGroupCodes();
    ASSERT_EQ(codes.size(), 40u + 40 * 40 + 40 * 40 * 40 + 40 * 40 * 40 * 40 - 2);
    int failures = 0;
    for (std::size_t i = 0; i < codes.size() && failures < 10; ++i) {
        const QString& gruppe = codes[i];
        const int spiel = static_cast<int>(i % 190) + 1;
        const QString code = umpireSheetCode(gruppe, spiel);
        bool ok = code.size() <= 10;
        for (QChar c : code) ok = ok && !c.isDigit() && c.unicode() < 128;
        const QString escaped = escapedForm(code);
        for (const QString& scanned :
             {code, escaped, code + u'/', escaped + QStringLiteral("/O")}) {
            const ScanResult r = evaluateScan(scanned);
            ok = ok && r.kind == ScanResult::Kind::Game && r.gruppe == gruppe && r.spiel == spiel;
        }
        if (!ok) {
            ++failures;
            ADD_FAILURE() << gruppe.toStdString() << "/" << spiel << " -> " << code.toStdString()
                          << " reads back as " << show(evaluateScan(code)) << " / "
                          << show(evaluateScan(escaped));
        }
    }
}

TEST(ScanEvaluation, ReadsGroupSheetsInBothForms) {
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"xA-H", game("J15A", 7)},
        {"x_-BJA", game("J15_", 190)},
        {"+X%O-BJA", game("J15_", 190)},  // "_" without full-ASCII decoding
        {"x -C", game("J15_", 2)},        // sheets printed with a blank there
        {"+X -C", game("J15_", 2)},
        {"+XA-H", game("J15A", 7)},
        {"H b-BJA", game("H_1", 190)},
        {"Bbc-BAA", game("B12", 100)},
        {"B+B+C-BAA", game("B12", 100)},
        {"Jb-B", game("J1", 1)},
        {"A-B/", game("A", 1)},
        {"A-B/O", game("A", 1)},
        {"A-B+", game("A", 1)},  // escaped form; what follows the game digits ends the number
        {"A-B  ", game("A", 1)},
        {"ABCD-BJA", game("ABCD", 190)},  // 8 characters, but with "-"
        {"A+B+C+D-B", game("A123", 1)},   // "-" in 8th place, but escaped
        {"m+Bz-C", game("m1z", 2)},    // a "+" anywhere: escaped, lowercase letters are themselves
        {"mbz-C/", game("M131Ä", 2)},  // with "/" the full-ASCII form
        {"  b-BA", game("__1", 10)},   // a leading blank is a leading "_"
        {"p-B", game("p", 1)},         // unknown letters make an unknown group
        {"A-BBBBBBBBBBBBBBBBBBBBBBB", game("A", 2147483647)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(evaluateScan(QString::fromUtf8(c.text))), c.expected) << c.text;
}

TEST(ScanEvaluation, RefusesInItsOrderWithTextAndTime) {
    const QString falscherCode = QStringLiteral("Falscher Code");
    const QString codeFehler = QStringLiteral("Code Fehler !");
    const QString alterCode = QStringLiteral("Alter Code");
    const QString codeMinusFehler = QStringLiteral("Code - Fehler !");
    const QString ko = QStringLiteral("         Falsch:\n\nKO - Schiri-Zettel !");
    const QString hauptTrost = QStringLiteral("           Falsch:\n\nHaupt/Trost  Schiri-Zettel !");
    const QString top24a =
        QStringLiteral("            Falsch:\n\nTop24 Variante-A  Schiri-Zettel !");
    const QString top24b =
        QStringLiteral("            Falsch:\n\nTop24 Variante-B  Schiri-Zettel !");
    const QString top48 = QStringLiteral("         Falsch:\n\nTop48  Schiri-Zettel !");
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"", "empty"},
        {"   ", "empty"},
        {"AB", refusal(falscherCode, 1000)},
        {"A", refusal(falscherCode, 1000)},
        {"+P-B", refusal(falscherCode, 1000)},
        {"A+-B", refusal(falscherCode, 1000)},
        {"A+", refusal(falscherCode, 1000)},
        {"-AB", refusal(codeFehler, 1500)},
        {"AB-", refusal(codeFehler, 1500)},
        {"AB/", refusal(codeFehler, 1500)},
        {"ABC", refusal(codeFehler, 1500)},
        {"/O", refusal(codeFehler, 1500)},
        {"A-12", refusal(alterCode, 1000)},
        {"A-A", refusal(alterCode, 1000)},
        {"A-/", refusal(alterCode, 1000)},
        {"AB/O", refusal(alterCode, 1000)},
        {"A-KB", refusal(alterCode, 1000)},
        {"A->B", refusal(alterCode, 1000)},  // reads as "-1"
        // Knock-out program: 9 characters, "-" in 8th place, no "+".
        {"ABCDEFG-H", refusal(ko, 2500)},
        // Main/consolation: 9 characters without "-", discipline number from the first two.
        {"ABBCDEFGH", refusal(hauptTrost, 3000)},
        {"BAAAAAAAA", refusal(hauptTrost, 3000)},
        {"AACDEFGHA", refusal(codeMinusFehler, 3000)},
        {"KBCDEFGHA", refusal(codeMinusFehler, 3000)},
        // Top sheets: 8 characters without "-", system letter first.
        {"KABCDEFG", refusal(top24a, 3000)},
        {"LABCDEFG", refusal(top24b, 3000)},
        {"MABCDEFG", refusal(top48, 3000)},
        {"NABCDEFG", refusal(codeMinusFehler, 3000)},
        {"xxxxxxxx", refusal(codeMinusFehler, 3000)},
        // Knock-out sheets are recognised before any end marker is read.
        {"MABCDE/O", refusal(top48, 3000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(evaluateScan(QString::fromUtf8(c.text))), c.expected) << c.text;
}

TEST(ScanEvaluation, GroupPartReportsTheSeparator) {
    EXPECT_EQ(groups::barcode_vers2(QStringLiteral("xA-H"), 0).separator, 3);
    EXPECT_EQ(groups::barcode_vers2(QStringLiteral("AB/"), 1).separator, 3);
    EXPECT_EQ(groups::barcode_vers2(QStringLiteral("AB/"), 1).gruppe, QStringLiteral("AB"));
    const auto escaped = groups::barcode_vers1(QStringLiteral("+X+-B"), 0);
    EXPECT_FALSE(escaped.has_value());
    const auto plus = groups::barcode_vers1(QStringLiteral("+XA-H/O"), 2);
    ASSERT_TRUE(plus.has_value());
    EXPECT_EQ(plus->gruppe, QStringLiteral("J15A"));
    EXPECT_EQ(plus->separator, 4);
}

TEST(ScanEvaluation, GameRecordOpensOnlyWhenPresentAndUnlocked) {
    TempFolder tmp;
    store::Table t(tmp.file(QStringLiteral("a.dbf")), tables::gameTable());
    for (int spiel : {1, 2, 5}) {
        const int row = t.appendBlank();
        t.setInteger(row, "spiel", spiel);
        t.setLogical(row, "sperr", spiel == 2);
    }
    const ScanMessage locked{
        QStringLiteral("Spielpaarung gesperrt,\n\nvermutlich fehlender Teilnehmer."), 3000};
    const ScanMessage missing{
        QStringLiteral("Spielpaarung nicht vorhanden !\n\nvermutlich alter Schiri-Zettel."), 3000};
    EXPECT_EQ(groups::gameRecordRefusal(t, 1), std::nullopt);
    EXPECT_EQ(groups::gameRecordRefusal(t, 2), locked);
    EXPECT_EQ(groups::gameRecordRefusal(t, 3), locked);  // record 3 holds another game
    EXPECT_EQ(groups::gameRecordRefusal(t, 4), missing);
    EXPECT_EQ(groups::groupMissingMessage(),
              (ScanMessage{QStringLiteral("Gruppe fehlt oder wurde gesperrt !"), 2500}));
}

// A collective table: every row gets the code of the group it came from, locked games too.
TEST(UmpireSheetCode, WrittenIntoEveryRowOfTheTable) {
    TempFolder tmp;
    store::Table t(tmp.file(QStringLiteral("___1.dbf")), tables::gameTable());
    struct Row {
        const char* gruppe;
        int spiel;
        bool sperr;
        const char* barcode;
    };
    const Row rows[] = {
        {"A1", 1, false, "Ab-B"}, {"J15", 2, true, "x-C"}, {"H_1", 3, false, "H b-D"}};
    for (const Row& r : rows) {
        const int row = t.appendBlank();
        t.setText(row, "gruppe", QString::fromUtf8(r.gruppe));
        t.setInteger(row, "spiel", r.spiel);
        t.setLogical(row, "sperr", r.sperr);
    }
    groups::writeSheetCodes(t);
    for (int row = 0; row < t.recordCount(); ++row)
        EXPECT_EQ(t.trimmed(row, "barcode"), QString::fromUtf8(rows[row].barcode));
}
