/*
 * Checks how the start-up table creation and the structure check treat a tournament folder: absent
 * tables are created, old layouts are brought to the current one, and current tables keep their
 * rows. A test builds tables in an older or current layout in a temporary folder, saves them,
 * calls check and loads the files again. The header size tells which layout a file has, as it
 * grows by 32 bytes per field. The last test also needs the program actions wired before the
 * check, because the rebuild of the table occupancy comes from there.
 */
#include <gtest/gtest.h>

#include "app/program_actions.h"
#include "knockout/engine/bracket_record.h"
#include "shell/startup_tables.h"
#include "shell/structure_check.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/store_error.h"
#include "support/temp_folder.h"

using namespace store;

namespace {

// Loads from disk on each call, so a test sees what was saved and not what an earlier Table object
// still holds in memory.
Table loadTable(const TempFolder& tmp, const char* name) {
    return Table::load(tmp.folder().tablePath(QString::fromLatin1(name)));
}

int header(const TempFolder& tmp, const char* name) {
    return readHeaderSize(tmp.folder().tablePath(QString::fromLatin1(name)));
}

// The mode is "START" unless a test names another; the migration of the three old layouts below
// runs with "RESTORE".
void check(const TempFolder& tmp, const char* mode = "START") {
    shell::structurPruef(tmp.folder(), QString::fromLatin1(mode));
}

}  // namespace

TEST(StructureCheck, FirstStartInAnEmptyFolderCreatesEveryTournamentTable) {
    TempFolder tmp;
    shell::createStartTables(tmp.folder());
    check(tmp);
    struct Case {
        const char* table;
        int header;
    };
    const Case cases[] = {
        {"tt_ausw", 520},    {"tt_alle", 744},      {"ruv_def", 648},      {"Tournament", 776},
        {"Players", 424},    {"Gru_Anzeige", 2312}, {"gnd_dbf.ruv", 1640}, {"gnd_ko_exp", 1704},
        {"tq_gnd", 1544},    {"gnd_g_tn", 648},     {"gnd_Player", 1032},  {"f_vari_g", 392},
        {"Spezial_tt", 456},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(tmp.folder().tableExists(QString::fromLatin1(c.table))) << c.table;
        EXPECT_EQ(header(tmp, c.table), c.header) << c.table;
        // The comparison with a std::string compares characters; two const char pointers would be
        // compared by address. The settings are the one table here that starts with a row, the
        // PFAD entry read below.
        EXPECT_EQ(loadTable(tmp, c.table).recordCount(), c.table == std::string("f_vari_g") ? 1 : 0)
            << c.table;
    }
    // The table occupancy is not part of a first start. The check deals with it where the file
    // already exists, as the last two tests show.
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("Hpt_Tro_Tisch")));
    const Table settings = loadTable(tmp, "f_vari_g");
    EXPECT_EQ(tables::readSetting(settings, QStringLiteral("PFAD")),
              QStringLiteral("C:\\EXTERNE_v_ERGEBNISANZEIGE\\"));
}

// The second start must tell working data from templates. The settings keep the PFAD row and the
// added TURNIERNAME, which makes 2, and Spezial_tt keeps its row, while the row added to the
// template gnd_dbf.ruv is gone.
TEST(StructureCheck, ARestartReplacesTheTemplatesButKeepsSettingsAndSpecialChoices) {
    TempFolder tmp;
    shell::createStartTables(tmp.folder());
    {
        Table s = loadTable(tmp, "f_vari_g");
        tables::writeSetting(s, QStringLiteral("TURNIERNAME"), QStringLiteral("Rangliste"));
        s.save();
        Table sp = loadTable(tmp, "Spezial_tt");
        sp.setText(sp.appendBlank(), "vorrunde", QStringLiteral("A"));
        sp.save();
        Table tpl = loadTable(tmp, "gnd_dbf.ruv");
        tpl.appendBlank();
        tpl.save();
    }
    shell::createStartTables(tmp.folder());
    EXPECT_EQ(loadTable(tmp, "f_vari_g").recordCount(), 2);
    EXPECT_EQ(loadTable(tmp, "Spezial_tt").recordCount(), 1);
    EXPECT_EQ(loadTable(tmp, "gnd_dbf.ruv").recordCount(), 0);
}

TEST(StructureCheck, AnElevenFieldParticipantTableIsMigratedWithAllItsRows) {
    TempFolder tmp;
    {
        Table old(tmp.file("TT_ALLE.DBF"), tables::entryBuffer());
        const int r = old.appendBlank();
        old.setText(r, "gruppe", QStringLiteral("J15"));
        old.setText(r, "name", QStringLiteral("Müller, Jörg"));
        old.setDate(r, "geboren", QDate(2011, 5, 4));
        old.setText(r, "ttr", QStringLiteral("1234"));
        old.setText(r, "geb_jahr", QStringLiteral("2011"));
        old.setDeleted(old.appendBlank(), true);
        old.save();
        // Makes sure that the test starts from the old layout: 11 fields give a header of 648
        // bytes, and the 14 current fields give 744, which is 3 x 32 more.
        ASSERT_EQ(readHeaderSize(tmp.file("TT_ALLE.DBF")), 648);
    }
    writeFile(tmp.file("tt_alle.cdx"), "left over");
    check(tmp);

    EXPECT_EQ(header(tmp, "tt_alle"), 744);
    const Table t = loadTable(tmp, "tt_alle");
    // Both rows come across, the one marked deleted included, and it keeps its mark. The three
    // fields that the old layout lacks stay blank.
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.trimmed(0, "gruppe"), QStringLiteral("J15"));
    EXPECT_EQ(t.trimmed(0, "name"), QStringLiteral("Müller, Jörg"));
    EXPECT_EQ(t.date(0, "geboren"), QDate(2011, 5, 4));
    EXPECT_EQ(t.trimmed(0, "ttr"), QStringLiteral("1234"));
    EXPECT_EQ(t.trimmed(0, "geb_jahr"), QStringLiteral("2011"));
    for (const char* f : {"player", "age_group", "internalnr"}) EXPECT_TRUE(t.isBlank(0, f)) << f;
    EXPECT_TRUE(t.isDeleted(1));
    EXPECT_FALSE(tmp.folder().exists(QStringLiteral("tt_alle.cdx")))
        << "a leftover index is removed";
    // The intermediate table remains in the folder after the migration and holds both rows.
    EXPECT_TRUE(tmp.folder().exists(QLatin1String(shell::kMigrationTmp)));
    EXPECT_EQ(Table::load(tmp.folder().path(QLatin1String(shell::kMigrationTmp))).recordCount(), 2);
}

TEST(StructureCheck, OldLayoutsOfGroupListDefinitionsAndTournamentAreMigrated) {
    TempFolder tmp;
    {
        Table ausw(tmp.file("tt_ausw.dbf"),
                   parseLayout(QStringLiteral("gruppe C 4\ngr_sp L\ngr_sys N 2")));
        const int r = ausw.appendBlank();
        ausw.setText(r, "gruppe", QStringLiteral("A"));
        ausw.setLogical(r, "gr_sp", true);
        ausw.setInteger(r, "gr_sys", 6);
        ausw.save();
        // The group needs its game table here; without it the check would drop the row of A as an
        // orphan and the migrated list would be empty.
        Table(tmp.file("A.dbf"), tables::gameTable()).save();

        Table def(tmp.file("ruv_def.dbf"),
                  parseLayout(QStringLiteral("gruppe C 4\nqanz N 2\ndisz C 3")));
        const int d = def.appendBlank();
        def.setText(d, "gruppe", QStringLiteral("B"));
        // The minus sign takes one of the two places of qanz, so -3 fills the old field completely
        // and must come through with its sign.
        def.setInteger(d, "qanz", -3);
        def.setText(d, "disz", QStringLiteral("H01"));
        def.save();

        Table tour(tmp.file("Tournament.dbf"),
                   parseLayout(QStringLiteral("age_group C 20\nturn_name C 120\nfile_kopf W")));
        const int t = tour.appendBlank();
        tour.setText(t, "age_group", QStringLiteral("Jungen 15"));
        // The line break inside the value shows that the binary field is carried over byte for
        // byte.
        tour.setBlob(t, "file_kopf", "<?xml version=\"1.0\"?>\r\n<tournament>");
        tour.save();
    }
    check(tmp, "RESTORE");

    EXPECT_EQ(header(tmp, "tt_ausw"), 520);
    const Table ausw = loadTable(tmp, "tt_ausw");
    ASSERT_EQ(ausw.recordCount(), 1);
    EXPECT_TRUE(ausw.isTrue(0, "gr_sp"));
    EXPECT_EQ(ausw.integer(0, "gr_sys"), 6);
    // The old list has no t2_5satz, so the migrated field is blank and reads as no value, which is
    // not the same as 0.
    EXPECT_EQ(ausw.integer(0, "t2_5satz"), std::nullopt);

    EXPECT_EQ(header(tmp, "ruv_def"), 648);
    const Table def = loadTable(tmp, "ruv_def");
    EXPECT_EQ(def.integer(0, "qanz"), -3);
    EXPECT_EQ(def.trimmed(0, "disz"), QStringLiteral("H01"));

    EXPECT_EQ(header(tmp, "Tournament"), 776);
    const Table tour = loadTable(tmp, "Tournament");
    EXPECT_EQ(tour.trimmed(0, "age_group"), QStringLiteral("Jungen 15"));
    EXPECT_EQ(tour.blob(0, "file_kopf"), QByteArray("<?xml version=\"1.0\"?>\r\n<tournament>"));
    EXPECT_TRUE(tmp.folder().tableExists(QLatin1String(shell::kTournamentTmp)));
}

// A keeps its row because a.DBF matches without regard to case. B1 has no file and the empty code
// names none, so both rows go. The loop below reads all records, marked ones too, so the dropped
// rows have really left the file and are not just marked deleted. The remaining rows keep their
// order.
TEST(StructureCheck, GroupListRowsWithoutGameTableAreDropped) {
    TempFolder tmp;
    {
        Table ausw(tmp.file("tt_Ausw.dbf"), tables::ttAusw());
        for (const char* g : {"A", "J15", "", "B1", "___3"})
            ausw.setText(ausw.appendBlank(), "gruppe", QString::fromLatin1(g));
        ausw.save();
        Table(tmp.file("a.DBF"), tables::gameTable()).save();
        Table(tmp.file("J15.dbf"), tables::gameTable()).save();
        Table(tmp.file("___3.dbf"), tables::gameTable()).save();
    }
    check(tmp);
    const Table ausw = loadTable(tmp, "tt_ausw");
    QStringList left;
    for (int r = 0; r < ausw.recordCount(); ++r) left << ausw.trimmed(r, "gruppe");
    EXPECT_EQ(left, (QStringList{"A", "J15", "___3"}));
}

// The first check creates the tables and the second one finds them in the current layout. A row
// added in between would be lost if the check recreated or emptied a table that needs no
// migration.
TEST(StructureCheck, CurrentTablesKeepTheirRows) {
    TempFolder tmp;
    check(tmp);
    {
        Table t = loadTable(tmp, "tt_alle");
        t.setText(t.appendBlank(), "name", QStringLiteral("Anna"));
        t.save();
        Table d = loadTable(tmp, "ruv_def");
        d.appendBlank();
        d.save();
        Table g = loadTable(tmp, "Gru_Anzeige");
        g.appendBlank();
        g.save();
    }
    check(tmp);
    EXPECT_EQ(loadTable(tmp, "tt_alle").recordCount(), 1);
    EXPECT_EQ(loadTable(tmp, "ruv_def").recordCount(), 1);
    EXPECT_EQ(loadTable(tmp, "Gru_Anzeige").recordCount(), 1);
}

TEST(StructureCheck, ADamagedTableStopsTheCheckAndStaysAsItWas) {
    TempFolder tmp;
    check(tmp);
    QByteArray bytes = readFile(tmp.file("tt_alle.dbf"));
    // Bytes 8 and 9 hold the header size, low byte first: 0x10 and 0x02 make 528, where a current
    // tt_alle has 744. The record count starts at byte 4, so the 5 contradicts the empty file.
    bytes[8] = 0x10;  // an old header size, so it would be migrated
    bytes[9] = 0x02;
    bytes[4] = 5;  // but five rows are announced and none are there
    writeFile(tmp.file("tt_alle.dbf"), bytes);
    EXPECT_THROW(check(tmp), StoreError);
    // The error has to come before anything is written over the table, so the file is compared
    // byte for byte.
    EXPECT_EQ(readFile(tmp.file("tt_alle.dbf")), bytes);
}

// Unlike the participant table, an old occupancy is replaced and its rows are not carried over: 30
// rows go in, and 24 come out with the table numbers filled in. The numbers are right-aligned in
// two places, so the first one reads " 1".
TEST(StructureCheck, TableOccupancyInAnOldLayoutComesBackWithTwentyFourEmptyRows) {
    TempFolder tmp;
    {
        Table old(tmp.file("Hpt_Tro_Tisch.dbf"),
                  parseLayout(QStringLiteral("tisch C 2\nspieler1 C 22")));
        for (int i = 0; i < 30; ++i)
            old.setText(old.appendBlank(), "spieler1", QStringLiteral("X"));
        old.save();
    }
    check(tmp);
    EXPECT_EQ(header(tmp, "Hpt_Tro_Tisch"), 744);
    const Table t = loadTable(tmp, "Hpt_Tro_Tisch");
    ASSERT_EQ(t.recordCount(), 24);
    EXPECT_EQ(t.text(0, "tisch"), QStringLiteral(" 1"));
    EXPECT_EQ(t.text(23, "tisch"), QStringLiteral("24"));
    EXPECT_TRUE(t.isBlank(5, "spieler1"));
}

TEST(StructureCheck, CurrentTableOccupancyKeepsItsRowsAndIsRebuiltFromCalledMatches) {
    shell::wireProgramActions();  // the knock-out rebuild, as the program starts
    TempFolder tmp;
    {
        Table occ(tmp.file("Hpt_Tro_Tisch.dbf"), tables::hptTroTisch());
        // The layout is current, so all 30 rows must survive and not be cut to 24. The values
        // "alt" and "R9" are leftovers that the rebuild has to clear.
        for (int i = 1; i <= 30; ++i) {
            const int r = occ.appendBlank();
            occ.setText(r, "tisch", QString::number(i).rightJustified(2, u' '));
            occ.setText(r, "spieler1", QStringLiteral("alt"));
            occ.setText(r, "feldname", QStringLiteral("R9"));
        }
        occ.save();
        Table ko(tmp.file("KO_Hpt_Tro.dbf"),
                 knockout::engine::bracketRecord(knockout::engine::FieldSet::MainConsolation));
        for (int i = 0; i < 2; ++i) {
            const int r = ko.appendBlank();
            ko.setInteger(r, "D_0", 3);
            ko.setText(r, "D_1", QStringLiteral("H"));
            ko.setInteger(r, "D_3", 1);
            ko.setInteger(r, "Setz_Nr", i + 1);
            ko.setInteger(r, "Mal", 1);
            ko.setInteger(r, "Lfd_nr", i + 1);
            ko.setText(r, "Spi",
                       i == 0 ? QStringLiteral("Adler, Ben") : QStringLiteral("Berg, Anna"));
            ko.setText(r, "Bemerkung", QStringLiteral("Jungen 15"));
        }
        // Just the first bracket row carries the call, and both of its fields name table 7. The
        // opponent, Berg, Anna, has to be taken from the second bracket row.
        ko.setText(0, "Gew", QStringLiteral("<Tisch: 7"));
        ko.setText(0, "T_1", QStringLiteral(" 7"));
        ko.setDateTime(0, "Aufruf_am", QDateTime(QDate(2026, 12, 27), QTime(10, 15), Qt::UTC));
        ko.save();
    }
    check(tmp);
    const Table t = loadTable(tmp, "Hpt_Tro_Tisch");
    ASSERT_EQ(t.recordCount(), 30);
    for (int r = 0; r < 30; ++r) {
        // Table 7 is at index 6, since the rows count from 0 and the tables from 1. The other 29
        // rows lose their old players and field names but keep their table numbers.
        if (r == 6) continue;
        EXPECT_TRUE(t.isBlank(r, "spieler1")) << r;
        EXPECT_TRUE(t.isBlank(r, "feldname")) << r;
    }
    EXPECT_EQ(t.text(29, "tisch"), QStringLiteral("30"));
    EXPECT_EQ(t.trimmed(6, "spieler1"), QStringLiteral("Adler, Ben"));
    EXPECT_EQ(t.trimmed(6, "spieler2"), QStringLiteral("Berg, Anna"));
    EXPECT_EQ(t.trimmed(6, "feldname"), QStringLiteral("R1"));
    EXPECT_EQ(t.trimmed(6, "feld_8_16"), QStringLiteral("16er"));
    EXPECT_EQ(t.logical(6, "_8er"), false);
    EXPECT_EQ(t.integer(6, "d_0"), 3);
}
