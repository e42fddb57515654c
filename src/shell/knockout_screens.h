#pragma once

#include <QStringList>

// The knock-out screens hold their tables open while they are shown; whatever deletes or
// replaces those tables closes the screens first, so that their closing code writes what they
// hold and nothing writes the old state back afterwards.
namespace shell {

// Form names of the knock-out screens, compared in upper case as prefixes ("FORM_TOP24" also
// finds "FORM_TOP24A").
QStringList knockOutFormPrefixes();

// Closes every open knock-out screen, the newest first.
void closeKnockOutScreens();

// Closes the table-occupancy window of the eight- and sixteen-player main and consolation
// knock-outs, which holds Hpt_Tro_Tisch open; nothing happens when it is not open.
void closeTableOccupancyWindow();

inline constexpr const char* kTableOccupancyName = "Tischanzeige_Spezial";

}  // namespace shell
