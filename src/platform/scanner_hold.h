#pragma once

namespace platform {

// Holds the scanner for its lifetime: no scanner timer takes the focus while one exists, so
// that digits typed into a panel never land in a scanner box.
class ScannerHold {
  public:
    ScannerHold();
    ~ScannerHold();
    ScannerHold(const ScannerHold&) = delete;
    ScannerHold& operator=(const ScannerHold&) = delete;
};

}  // namespace platform
