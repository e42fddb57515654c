/*
 * Pins the record layouts that the engine's bracket and player list tables are built from. One
 * test checks field count and header size for four layouts, the other spells out the field names
 * of two bracket variants in order, so a field added, renamed or moved there fails at once.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "knockout/engine/bracket_record.h"
#include "knockout/engine/player_list_record.h"
#include "store/field.h"

using namespace knockout::engine;

namespace {

QStringList names(const store::Layout& l) {
    QStringList out;
    for (const auto& f : l) out << f.name;
    return out;
}

TEST(EngineRecords, HeaderSizesOfTheFamily) {
    struct Case {
        const store::Layout& layout;
        int fields, header;
    };
    // Each header is 296 bytes plus 32 for each field: 27 fields give 864 + 296 = 1160, and 13
    // give 416 + 296 = 712.
    const Case cases[] = {
        {bracketRecord(FieldSet::Top48), 27, 1160},
        {bracketRecord(FieldSet::Top24), 26, 1128},
        {bracketRecord(FieldSet::MainConsolation), 29, 1224},
        {playerListRecord(), 13, 712},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.layout.size()), c.fields);
        EXPECT_EQ(store::headerSize(c.layout.size()), c.header);
    }
}

TEST(EngineRecords, FieldOrderOfTheFamily) {
    EXPECT_EQ(names(bracketRecord(FieldSet::Top24)).join(u' '),
              QStringLiteral("RNO D_1 D_3 FD1 FD2 Verl Setz_Nr Skp Mal Lfd_nr P_Nr Farb1 G_Nr1 "
                             "Farb2 Ergebnis T_1 Z_1 Spi Gew Satz_5 R1 R2 InterneNr Verein Bezirk "
                             "Aufruf_am"));
    // Against Top24 this list gains D_0 after RNO, Bemerkung before Aufruf_am and Ak at the end,
    // which takes it from 26 fields to 29.
    EXPECT_EQ(names(bracketRecord(FieldSet::MainConsolation)).join(u' '),
              QStringLiteral("RNO D_0 D_1 D_3 FD1 FD2 Verl Setz_Nr Skp Mal Lfd_nr P_Nr Farb1 "
                             "G_Nr1 Farb2 Ergebnis T_1 Z_1 Spi Gew Satz_5 R1 R2 InterneNr Verein "
                             "Bezirk Bemerkung Aufruf_am Ak"));
}

}  // namespace
