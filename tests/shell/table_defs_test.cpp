/*
 * Pins the table layouts that the program writes: field counts, header and record sizes, the
 * position of selected fields, and the lookup of settings rows. The size test creates a file from
 * each listed layout and reads the header size back from disk, while the two layout tests look at
 * field names and widths directly. Other tests and the structure check tell layouts apart by these
 * sizes, so a field added or removed shows up here first.
 */
#include <gtest/gtest.h>

#include "knockout/engine/bracket_record.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using namespace store;

TEST(TableDefs, FieldCountsHeaderAndRecordSizesAreTheStatedOnes) {
    struct Case {
        const char* table;
        const Layout& layout;
        int fields, header, record;  // record 0: not stated
    };
    // The header size follows from the field count as 296 + 32 x fields: 14 fields give 296 + 448
    // = 744, and 63 give 296 + 2016 = 2312. A changed field count therefore needs a changed header
    // size in the same row.
    const Case cases[] = {
        {"tt_alle", tables::ttAlle(), 14, 744, 119},
        {"tt_ausw", tables::ttAusw(), 7, 520, 14},
        {"gnd_dbf.ruv", tables::gameTable(), 42, 1640, 276},
        {"gnd_g_tn", tables::entryBuffer(), 11, 648, 0},
        {"f_vari_g", tables::settings(), 3, 392, 216},
        {"Spezial_tt", tables::spezialTt(), 5, 456, 28},
        {"ruv_def", tables::ruvDef(), 11, 648, 50},
        {"Gru_Anzeige", tables::gruAnzeige(), 63, 2312, 769},
        {"Tournament", tables::tournament(), 15, 776, 891},
        {"Players", tables::players(), 4, 424, 64},
        {"gnd_Player", tables::gndPlayer(), 23, 1032, 410},
        {"gnd_ko_exp", tables::gndKoExp(), 44, 1704, 365},
        {"tq_gnd", tables::tqGnd(), 39, 1544, 232},
        {"Hpt_Tro_Tisch", tables::hptTroTisch(), 14, 744, 125},
        {"KO_Hpt_Tro", knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation),
         29, 1224, 0},
    };
    TempFolder tmp;
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.layout.size()), c.fields) << c.table;
        const QString path = tmp.file(QString::fromLatin1(c.table) + QStringLiteral(".dbf"));
        // The file has to be on disk after create, without a save, because the next line reads its
        // header from the path.
        const Table t = Table::create(path, c.layout);
        EXPECT_EQ(readHeaderSize(path), c.header) << c.table;
        if (c.record) {
            EXPECT_EQ(t.recordLength(), c.record) << c.table;
        }
    }
}

// The buffer must agree with the participant table position by position, not merely by name. The
// size is asserted first, as the loop takes its bound from the buffer and uses the same index in
// ttAlle.
TEST(TableDefs, EntryBufferHoldsTheFirstElevenParticipantFields) {
    const Layout& buf = tables::entryBuffer();
    ASSERT_EQ(buf.size(), 11u);
    for (std::size_t i = 0; i < buf.size(); ++i) {
        EXPECT_EQ(buf[i].name, tables::ttAlle()[i].name);
        EXPECT_EQ(buf[i].type, tables::ttAlle()[i].type);
        EXPECT_EQ(buf[i].width, tables::ttAlle()[i].width);
    }
    EXPECT_EQ(buf.back().name, QStringLiteral("geb_jahr"));
}

TEST(TableDefs, GroupSideWindowBufferHasATriplePerStartNumber) {
    const Layout& g = tables::gruAnzeige();
    // Two fields come before the triples, so the name of start number n is at 2 + 3 x (n - 1),
    // with _verein and _ttr behind it. For n = 20 that gives 59, so _ttr20 is at 61 and gru_filter
    // follows as the last of the 63 fields.
    EXPECT_EQ(g[2].name, QStringLiteral("_name1"));
    EXPECT_EQ(g[3].name, QStringLiteral("_verein1"));
    EXPECT_EQ(g[61].name, QStringLiteral("_ttr20"));
    EXPECT_EQ(g[61].width, 4);
    EXPECT_EQ(g[62].name, QStringLiteral("gru_filter"));
}

TEST(TableDefs, SettingsRowsAreFoundByOwnerAndKeyAndAppendedWhenMissing) {
    TempFolder tmp;
    Table s(tmp.file("f_vari_g.dbf"), tables::settings());
    EXPECT_EQ(tables::readSetting(s, QStringLiteral("TURNIERNAME")), QString())
        << "missing row: empty";

    tables::writeSetting(s, QStringLiteral("PFAD"),
                         QStringLiteral("C:\\EXTERNE_v_ERGEBNISANZEIGE\\"));
    tables::writeSetting(s, QStringLiteral("TURNIERNAME"), QStringLiteral("Kreisrangliste"));
    // The second write for the same key has to replace the first value. With PFAD and the foreign
    // row that leaves 3 records; a write that merely appended would leave 4.
    tables::writeSetting(s, QStringLiteral("TURNIERNAME"), QStringLiteral("Bezirksrangliste"));
    // A row of another owner is not ours.
    const int foreign = s.appendBlank();
    s.setText(foreign, "ko_ruv", QStringLiteral("KO"));
    s.setText(foreign, "zweck", QStringLiteral("PFAD"));
    s.setText(foreign, "daten", QStringLiteral("X:\\"));
    s.save();

    const Table back = Table::load(tmp.file("f_vari_g.dbf"));
    EXPECT_EQ(back.recordCount(), 3);
    EXPECT_EQ(tables::readSetting(back, QStringLiteral("TURNIERNAME")),
              QStringLiteral("Bezirksrangliste"));
    EXPECT_EQ(tables::readSetting(back, QStringLiteral("PFAD")),
              QStringLiteral("C:\\EXTERNE_v_ERGEBNISANZEIGE\\"));
    // The caller gives just key and value, so the owner code in ko_ruv is filled in by
    // writeSetting itself.
    EXPECT_EQ(back.text(0, "ko_ruv"), QStringLiteral("RUV"));
}
