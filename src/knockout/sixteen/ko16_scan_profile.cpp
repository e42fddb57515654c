/*
 * Builds, on the first call, the constant profile for reading sheet codes in the sixteen-player
 * window; its sections E to J are the letters ko16Section writes.
 */
#include "knockout/sixteen/ko16_scan_profile.h"

#include "knockout/common/knockout_window.h"
#include "knockout/engine/ko16_layout.h"

namespace knockout::sixteen {

const output::MainConsolationScanSystem& ko16Scan() {
    // Declared before s because s is initialised from it; both then last until the program ends.
    static const std::vector<output::ForeignSheet> foreign =
        output::mainConsolationForeignSheets(150);
    static const output::MainConsolationScanSystem s{
        .layout = &engine::ko16System(),
        .eightPlayer = false,
        .sections = QStringLiteral("EFGHIJ"),
        .drawLetters = QStringLiteral("RSPRSP"),
        .handOver = QStringLiteral("ABCD"),
        .foreign = foreign,
        .partnerForm = QLatin1String(kForm8Haupt8Trost),
        .partnerMissing = {QStringLiteral("8er Haupt/Trost noch nicht gestartet !"), 2000}};
    return s;
}

}  // namespace knockout::sixteen
