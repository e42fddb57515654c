#pragma once

// The field names of the standings table ENDE_<group>: its layout and every reader of it take
// them from here, so that a misspelt name does not build.
namespace groupstage::standings_fields {

inline constexpr char kPlatz[] = "platz";
inline constexpr char kNrA[] = "nr_a";
inline constexpr char kNameA[] = "name_a";
inline constexpr char kVereinA[] = "verein_a";
inline constexpr char kBezirkA[] = "bezirk_a";
inline constexpr char kPunktA[] = "punkt_a";
inline constexpr char kPunktB[] = "punkt_b";
inline constexpr char kSatzA[] = "satz_a";
inline constexpr char kSatzB[] = "satz_b";
inline constexpr char kSatzDiff[] = "satz_diff";
inline constexpr char kBallDiff[] = "ball_diff";
inline constexpr char kZp[] = "zp";
inline constexpr char kZpb[] = "zpb";
inline constexpr char kZsd[] = "zsd";
inline constexpr char kBall[] = "ball";
inline constexpr char kGruppe[] = "gruppe";
inline constexpr char kInternrA[] = "internr_a";
inline constexpr char kAkGroupA[] = "ak_group_a";
inline constexpr char kPlayerA[] = "player_a";
inline constexpr char kGebJahrA[] = "geb_jahr_a";
inline constexpr char kBalldiffText[] = "balldiff";

}  // namespace groupstage::standings_fields
