#pragma once

class QWidget;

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

// Holds the scanner whenever the widget is shown, until it is hidden or destroyed.
void holdScannerWhileShown(QWidget* widget);

}  // namespace platform
