#pragma once

#include "store/field.h"
#include "store/work_folder.h"

namespace tables {

inline constexpr const char* kG2_08er = "G2_08ER.dbf";
inline constexpr const char* kG8_16er = "G8_16ER.dbf";
inline constexpr const char* kG16_32er = "G16_32ER.dbf";

// Draw positions of qualifiers from round-robin groups: one row per position (`setznr`), and
// for N feeding groups the pair gN_pl (place in the group) and gN_gr (group order number; a
// negative number -g means any group but g), both as left-aligned text, blank for an empty
// position.
const store::Layout& g2_08er();   // 8 positions, 2 to 8 groups
const store::Layout& g8_16er();   // 16 positions, 2 to 8 groups; the same fields as g2_08er()
const store::Layout& g16_32er();  // 32 positions, 2 to 16 groups, with the unused number sf0

}  // namespace tables

namespace shell {

// Creates G2_08ER, G8_16ER and G16_32ER with their fixed rows, each only when it is missing.
void createSeedingTables(const store::WorkFolder& folder);

}  // namespace shell
