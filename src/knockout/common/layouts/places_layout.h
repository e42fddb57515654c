#pragma once

#include "platform/report_layout.h"

namespace knockout::layouts {

// The places list of a Top system under its layout name ("Top48Plaetze", "Top24a_KO_Plaetze"):
// the places of one sex with name and club; the heading names the system ("TOP 48") and the
// sex by the rows' `fem`.
platform::report::Layout placesLayout(const QString& name, const QString& system);

}  // namespace knockout::layouts
