#pragma once

#include "platform/report_layout.h"

namespace knockout::layouts {

// The places list "Top48Plaetze": places 1-48 of one sex with name and club; the heading
// names the sex by the rows' `fem`.
platform::report::Layout top48Plaetze();
// The same list of another system: its layout name and the system's words in the heading
// ("TOP 24").
platform::report::Layout placesLayout(const QString& name, const QString& system);

}  // namespace knockout::layouts
