/*
 * Checks how a typed group code becomes the four-character form that is stored, and which codes
 * are refused. checkGroupCode() yields either a code or a message, groupCodeRefusal() turns a
 * refused result into the box for the operator, and isFileSafeGroupCode() judges a code that is
 * already stored.
 */
#include <gtest/gtest.h>

#include "platform/recording_messages.h"
#include "shell/group_code.h"

using participants::checkGroupCode;

// The rows show the order of the steps. Leading blanks go, letters become capitals, and the text
// is cut to four characters before inner blanks become underscores: "ABC D" is cut to "ABC " and
// its last blank stays, while "AB C1" becomes "AB_C". Shorter codes are filled with blanks, but an
// empty field stays empty and is accepted.
TEST(GroupCode, AcceptedCodesAreFourCharactersWithInnerBlanksTurnedToUnderscores) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"A 1", "A_1 "},  {"a 1", "A_1 "},   {"AB 1", "AB_1"},  {"A  1", "A__1"},
        {"A 1 ", "A_1 "}, {"  B2", "B2  "},  {"ZEI", "ZEI "},   {"___1", "___1"},
        {"___", "___ "},  {"AB C1", "AB_C"}, {"ABC D", "ABC "}, {"J15A", "J15A"},
        {"Ä1", "Ä1  "},   {"ö", "Ö   "},     {"", ""},          {"   ", ""},
    };
    for (const auto& c : cases) {
        // Lengths count characters, not bytes: "Ä1" is three bytes in UTF-8 but two characters, so
        // it gets two blanks.
        const auto r = checkGroupCode(QString::fromUtf8(c.typed));
        EXPECT_TRUE(r.accepted()) << c.typed << ": " << r.message.toStdString();
        EXPECT_EQ(r.code, QString::fromUtf8(c.stored)) << c.typed;
    }
}

// The message names the first character that is not allowed, after capitals are made, so "é" is
// reported as 'É'. A tab is not trimmed like a blank, even at the end.
TEST(GroupCode, RefusedCodesEmptyTheFieldWithTheirMessage) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"zeit",
         "Wort: 'ZEIT'  als Gruppenname wegen KO-File nicht erlaubt !!\n('zeit.dbf' ist das "
         "Hauptdatenfile vom KO-Progr.)"},
        {"____",
         "Zeichen: '____'  als Gruppenname nicht erlaubt !!\n(Gruppename wird als FILE "
         "gespeichert.)"},
        {"A-1", "Zeichen: '-'  im Gruppennamen nicht erlaubt !!"},
        {"A.", "Zeichen: '.'  im Gruppennamen nicht erlaubt !!"},
        {"../x", "Zeichen: '.'  im Gruppennamen nicht erlaubt !!"},
        {"A/B", "Zeichen: '/'  im Gruppennamen nicht erlaubt !!"},
        {"Aß", "Zeichen: 'ß'  im Gruppennamen nicht erlaubt !!"},
        {"é", "Zeichen: 'É'  im Gruppennamen nicht erlaubt !!"},
        {"A\\1", "Zeichen: '\\'  im Gruppennamen nicht erlaubt !!"},
        {"\tA", "Zeichen: '\t'  im Gruppennamen nicht erlaubt !!"},
        {"A1\t", "Zeichen: '\t'  im Gruppennamen nicht erlaubt !!"},
    };
    for (const auto& c : cases) {
        const auto r = checkGroupCode(QString::fromUtf8(c.typed));
        EXPECT_FALSE(r.accepted()) << c.typed;
        EXPECT_EQ(r.code, QString()) << c.typed;
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.typed;
    }
}

TEST(GroupCode, TheFieldCheckTellsTheOperatorInABoxWithoutTitle) {
    const participants::GroupCodeResult kept = participants::checkGroupCode(QStringLiteral("A 1"));
    EXPECT_TRUE(kept.accepted());
    EXPECT_EQ(kept.code, QStringLiteral("A_1 "));
    const participants::GroupCodeResult refused =
        participants::checkGroupCode(QStringLiteral("A-1"));
    EXPECT_FALSE(refused.accepted());
    EXPECT_EQ(refused.code, QString());
    const platform::Message box = participants::groupCodeRefusal(refused);
    EXPECT_EQ(box.text, QStringLiteral("Zeichen: '-'  im Gruppennamen nicht erlaubt !!"));
    EXPECT_EQ(box.title, QString());
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    EXPECT_EQ(box.kind, platform::Message::Kind::Box);
}

// A stored code is not tidied up first: "A 1 " and the empty code pass checkGroupCode() as typed
// text but are refused here, as are small letters and a fifth character.
TEST(GroupCode, OnlyCleanStoredCodesMayBecomeFileNames) {
    struct Case {
        const char* stored;
        bool safe;
    };
    const Case cases[] = {{"A   ", true},   {"J15A", true},  {"___3", true},   {"A_1 ", true},
                          {"..\\x", false}, {"a/b", false},  {"A 1 ", false},  {"", false},
                          {"ZEIT", false},  {"____", false}, {"ABCDE", false}, {"a1", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(participants::isFileSafeGroupCode(QString::fromUtf8(c.stored)), c.safe)
            << c.stored;
    }
}
