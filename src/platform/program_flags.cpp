#include "platform/program_flags.h"

namespace platform {

void ProgramFlags::clearScannerOwners() {
    BCode_8er = false;
    BCode_16er = false;
    BCode_RUV = false;
    BCode_T24a = false;
    BCode_T24b = false;
    BCode_T48 = false;
}

ProgramFlags& flags() {
    static ProgramFlags f;
    return f;
}

}  // namespace platform
