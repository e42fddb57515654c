#pragma once

#include <QString>

#include "followup/top/top_page_def.h"

// The age classes a TOP page offers per sex, and the names it proposes for the groups it builds:
// the sex letter (J or M, in the adult class H or D), the class digit (the option's number, 8
// for U18) and the letter or place of the group, at most four characters (J15E, 5J01, H_E, H_01).
namespace followup {

inline constexpr int kAgeOptions = 7;

// The caption of option 1-7 of Option_AK for the sex: "Jungen U11" .. "Herren", "Mädchen U11"
// .. "Damen".
QString ageClassCaption(int option, bool female);

// The proposed name of a box for the class option 1-7 and the sex; empty for a box without one.
QString proposedName(Prefix prefix, const char* suffix, int option, bool female);

}  // namespace followup
