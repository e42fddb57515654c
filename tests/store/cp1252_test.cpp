/*
 * Checks the code page conversion in both directions: bytes to text and back, fixed pairs of
 * character and byte, and the refusal of text the code page cannot hold.
 */
#include <gtest/gtest.h>

#include "store/cp1252.h"
#include "store/store_error.h"

using namespace store;

// Windows-1252 assigns no character to a few bytes, 0x81 among them; decode must still keep each
// one distinct so that encode can restore it.
TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Cp1252, MapsTheCharactersOfGermanNamesAndTheEuro) {
    struct Case {
        char16_t unicode;
        unsigned char byte;
    };
    const Case cases[] = {{u'Ä', 0xC4}, {u'Ö', 0xD6}, {u'Ü', 0xDC}, {u'ä', 0xE4}, {u'ö', 0xF6},
                          {u'ü', 0xFC}, {u'ß', 0xDF}, {u'€', 0x80}, {u'Œ', 0x8C}, {u'„', 0x84},
                          {u'“', 0x93}, {u'é', 0xE9}, {u'Š', 0x8A}, {u'–', 0x96}};
    for (const auto& c : cases) {
        const QString s(QChar(c.unicode));
        EXPECT_EQ(static_cast<unsigned char>(cp1252::encode(s).at(0)), c.byte) << c.byte;
        EXPECT_EQ(cp1252::decode(QByteArray(1, static_cast<char>(c.byte))), s) << c.byte;
    }
}

TEST(Cp1252, RefusesCharactersItCannotHoldAndNamesThem) {
    // The result is an index, so 0 means the very first character fails and -1 means none does.
    EXPECT_EQ(cp1252::firstUnencodable(QStringLiteral("Łukasz")), 0);
    EXPECT_EQ(cp1252::firstUnencodable(QStringLiteral("Müller")), -1);
    try {
        cp1252::encode(QStringLiteral("Anna Łoś"));
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains(u'Ł')) << e.message().toStdString();
    }
}
