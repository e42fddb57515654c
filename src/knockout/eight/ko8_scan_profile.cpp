#include "knockout/eight/ko8_scan_profile.h"

#include "knockout/common/knockout_window.h"
#include "knockout/engine/ko8_layout.h"

namespace knockout::eight {

const output::MainConsolationScanSystem& ko8Scan() {
    // The sheets of the separate knock-out program and of the group stage: the timer waits
    // longer after their notice here.
    static const std::vector<output::ForeignSheet> foreign =
        output::mainConsolationForeignSheets(200);
    static const output::MainConsolationScanSystem s{
        .layout = &engine::ko8System(),
        .eightPlayer = true,
        .sections = QStringLiteral("ABCD"),
        .drawLetters = QStringLiteral("RPRP"),
        .handOver = QStringLiteral("EFGHIJ"),
        .foreign = foreign,
        // Only nine letters without a "-" are decoded.
        .dashedNine = output::ScanNotice{QStringLiteral("Falscher Code"), 1000},
        .partnerForm = QLatin1String(kFormHauptTrost),
        .partnerMissing = {QStringLiteral("16er Haupt/Trost noch nicht gestartet !"), 2000}};
    return s;
}

}  // namespace knockout::eight
