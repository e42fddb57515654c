#pragma once

#include "platform/report_layout.h"

// The named print layouts of the group-stage evaluation page. platzieru reads the standings
// rows (place order) and the value "xxGruppe".
namespace groupstage::layouts {

using platform::report::Layout;

Layout platzieru();

}  // namespace groupstage::layouts
