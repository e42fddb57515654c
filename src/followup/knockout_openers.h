#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// How the special-systems selector opens the knock-out windows. The windows belong to a later
// subsystem, so the program's start puts an opener per window name in here; a name without an
// opener is a window this version does not have yet.
namespace followup {

// Opens the knock-out window as its own top-level window and returns it (registered in the
// screen registry under its form name); nullptr when it could not be opened.
using KnockoutOpener = std::function<QWidget*()>;

// Window names as the single-instance rules compare them: exact, in capitals.
inline constexpr const char* kWindowTop24a = "FORM_TOP24A";
inline constexpr const char* kWindowTop24b = "FORM_TOP24";
inline constexpr const char* kWindowTop48 = "FORM_TOP48";
inline constexpr const char* kWindowHauptTrost = "FORM_HAUPT_TROST";
inline constexpr const char* kWindow8Haupt8Trost = "FORM_8HAUPT_8TROST";

// An empty opener takes the window's opener away again (tests).
void setKnockoutOpener(const QString& windowName, KnockoutOpener opener);
// The opener for the window name, compared in capitals; empty when none is set.
KnockoutOpener knockoutOpener(const QString& windowName);

}  // namespace followup
