#pragma once

#include <QString>
#include <functional>
#include <vector>

// The program's one path for scanned codes that belong to another window: a scanner window that
// reads a code of another window's sheets hands it over here by that window's name. The
// receiving window is brought to the front (restored when minimised) and made the scanner owner
// first, then handles the code to its end, dialogs included; the following scans go to it.
namespace platform {

class ScannerRouter {
  public:
    struct Receiver {
        // Restore the window when minimised, bring it to the front and make it the scanner
        // owner.
        std::function<void()> activate;
        // Handle the code completely before returning.
        std::function<void(const QString& code)> handle;
        // The window behind the two; a withdrawal names it, so that a window going away never
        // removes the one that enrolled under its name after it.
        const void* owner = nullptr;
    };

    // The window enrolls under its window name when it opens; a later enrolment under the same
    // name (compared ignoring case) replaces the earlier one.
    void enroll(const QString& windowName, Receiver receiver);
    // When it closes or goes away; owner: only the enrolment of that window (null: any).
    void withdraw(const QString& windowName, const void* owner = nullptr);
    bool isEnrolled(const QString& windowName) const;

    // False, with nothing done, when no window of that name is enrolled.
    bool handOver(const QString& windowName, const QString& code);

  private:
    struct Entry {
        QString name;
        Receiver receiver;
    };
    std::vector<Entry>::iterator find(const QString& name);
    std::vector<Entry> entries_;
};

ScannerRouter& scannerRouter();

}  // namespace platform
