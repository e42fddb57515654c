#pragma once

#include <QString>
#include <vector>

#include "store/dbf_table.h"
#include "store/field.h"

// The record layouts of the tables that the subsystems share: the program's data model.
// Field names, order, types and widths are fixed, because other programs read these files
// and the structure check recognises an old layout by its header size.
namespace tables {

// File names as the program writes them; they are found again without regard to case.
inline constexpr const char* kTtAlle = "tt_alle.dbf";
inline constexpr const char* kTtAusw = "tt_ausw.dbf";
inline constexpr const char* kGameTemplate = "gnd_dbf.ruv";
inline constexpr const char* kEntryBuffer = "gnd_g_tn.dbf";
inline constexpr const char* kSettings = "f_vari_g.dbf";
inline constexpr const char* kSpezialTt = "Spezial_tt.dbf";
inline constexpr const char* kRuvDef = "ruv_def.dbf";
inline constexpr const char* kGruAnzeige = "Gru_Anzeige.dbf";
inline constexpr const char* kTournament = "Tournament.dbf";
inline constexpr const char* kPlayers = "Players.dbf";
inline constexpr const char* kGndPlayer = "gnd_Player.dbf";
inline constexpr const char* kGndKoExp = "gnd_ko_exp.dbf";
inline constexpr const char* kTqGnd = "tq_gnd.dbf";
inline constexpr const char* kHptTroTisch = "Hpt_Tro_Tisch.dbf";
inline constexpr const char* kKoHptTro = "KO_Hpt_Tro.dbf";
inline constexpr const char* kKoHpt8Tro8 = "KO_Hpt8_Tro8.dbf";

const store::Layout& ttAlle();
const store::Layout& ttAusw();
const store::Layout& gameTable();  // gnd_dbf.ruv and every group's game table
const store::Layout& entryBuffer();
const store::Layout& settings();
const store::Layout& spezialTt();
const store::Layout& ruvDef();
const store::Layout& gruAnzeige();
const store::Layout& tournament();
const store::Layout& players();
const store::Layout& gndPlayer();
const store::Layout& gndKoExp();
const store::Layout& tqGnd();
const store::Layout& hptTroTisch();

// The twelve index tags of tt_alle, in the order they are created.
std::vector<store::TagDef> ttAlleTags();
// Adds the tags to an open tt_alle.
void addTtAlleTags(store::Table& ttAlle);

// Settings rows of f_vari_g: found by owner "RUV" and key.
inline constexpr const char* kOwner = "RUV";
QString readSetting(const store::Table& settings, const QString& key);
// Writes the value, appending the row when it is missing.
void writeSetting(store::Table& settings, const QString& key, const QString& value);

}  // namespace tables
