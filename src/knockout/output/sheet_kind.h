#pragma once

#include <QString>
#include <span>

#include "platform/messages.h"

// What kind of umpire sheet a scanned text comes from, told apart by its form alone. Every
// scanner window of the knock-out systems reads its own kind and refuses the others with a
// message of its own.
namespace knockout::output {

enum class SheetKind {
    Empty,
    ExternalKnockout,  // the separate knock-out program: 9 characters, "-" in the 8th, no "+"
    GroupStage,        // a "+" anywhere, or fewer than 9 characters with a "-"
    MainConsolation,   // 9 characters whose first two name a discipline above 0
    UnknownNine,       // 9 characters without a discipline
    Top24A,            // 8 characters beginning "K"
    Top24B,            // 8 characters beginning "L"
    Top48,             // 8 characters beginning "M" or "N"
    UnknownEight,      // 8 characters beginning with any other letter
    OtherLength,
};

// The text as the scanner box hands it over, trimmed.
SheetKind classifySheet(const QString& text);

// The notice a window shows for a sheet kind it does not read: no title, OK only, closing by
// itself after the time.
struct ScanNotice {
    QString text;
    int ms = 0;
    bool operator==(const ScanNotice&) const = default;
};

// A window's notices for the kinds it refuses, and when its scanner timer runs again after one.
struct ForeignSheet {
    SheetKind kind;
    ScanNotice notice;
    int restartMs = 150;
};

// The entry of that kind in the window's list; an empty notice when the list has none.
ForeignSheet foreignSheet(std::span<const ForeignSheet> notices, SheetKind kind);

// The notice as the message service shows it.
platform::Message scanMessage(const ScanNotice& notice);

// "Falsch:" after that many blanks, two line breaks and the sheet's name.
QString falschText(int blanks, const QString& sheet);

}  // namespace knockout::output
