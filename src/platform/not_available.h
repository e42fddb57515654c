#pragma once

#include <QString>

namespace platform {

// "„<caption>“ ist in dieser Version noch nicht verfügbar.": what a button says while the part
// of the program it opens is not built yet.
QString notAvailableText(const QString& caption);
// Shows that text for two seconds.
void tellNotAvailable(const QString& caption);

}  // namespace platform
