/*
 * Runs alignedName over pairs of typed and stored names. One or two digits in front are moved
 * right to fill three characters; a name starting with zero, a minus or a decimal point stays as
 * typed, and leading blanks before a word are dropped.
 */
#include <gtest/gtest.h>

#include "participants/name_alignment.h"

TEST(NameAlignment, ALeadingNumberIsRightAlignedInThreeCharacters) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"5 Beispiel", "  5 Beispiel"},
        {"12-Übung,Test", " 12-Übung,Test"},
        {"123 X", "123 X"},
        {"0 X", "0 X"},
        {"  Beispiel", "Beispiel"},
        {"-5 X", "-5 X"},
        {"5.7 X", "  5.7 X"},
        {".5 A", ".5 A"},
        {"0.9 A", "0.9 A"},
        {"5 Abcdefghijklmnopqr", "  5 Abcdefghijklmnop"},  // a full field loses its last two
        {"Müller, Anna", "Müller, Anna"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(participants::alignedName(QString::fromUtf8(c.typed)),
                  QString::fromUtf8(c.stored))
            << c.typed;
    }
}
