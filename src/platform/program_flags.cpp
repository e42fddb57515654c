/*
 * Keeps the program's one set of flags and releases the scanner only for its owner.
 */
#include "platform/program_flags.h"

namespace platform {

void ProgramFlags::releaseScanner(ScannerOwner owner) {
    if (scannerOwner == owner) scannerOwner = ScannerOwner::None;
}

ProgramFlags& flags() {
    static ProgramFlags f;
    return f;
}

}  // namespace platform
