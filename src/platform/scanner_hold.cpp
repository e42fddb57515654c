#include "platform/scanner_hold.h"

#include "platform/program_flags.h"

namespace platform {

ScannerHold::ScannerHold() {
    ++flags().scannerHolds;
}

ScannerHold::~ScannerHold() {
    // The flags may have been set back to their start values meanwhile.
    if (flags().scannerHolds > 0) --flags().scannerHolds;
}

}  // namespace platform
