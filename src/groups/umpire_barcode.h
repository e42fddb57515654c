#pragma once

#include <QString>
#include <optional>

namespace store {
class Table;
}

// The code on a group umpire sheet and its reading back from a scanner.
//
// Code text: the group part, "-", the game number with each digit d written as the capital
// letter d places after "A". The group part writes a leading J11..J18 or M11..M18 as one
// lowercase letter and every other character of the code on its own (digits as "a".."j",
// umlauts as "z", "u", "o", "_" as a blank), so the code holds no digit and cannot be mistaken
// for a score. A scanner with full-ASCII decoding types the text as it is; one without types
// every lowercase letter as "+" and the capital letter (the escaped form). Older sheets end in
// "/" ("/O" escaped), which is ignored.
namespace groups {

// The code text of a game row from its `gruppe` (trailing blanks ignored) and `spiel`.
QString umpireSheetCode(const QString& gruppe, int spiel);

// Writes the code text of every row into `barcode`, in file order, locked games included.
void writeSheetCodes(store::Table& game);

// The group part of a scanned text, read from its first character up to (length - marker).
struct GroupPart {
    QString gruppe;     // the decoded group code, without padding
    int separator = 0;  // 1-based position of the first "-", or one past the read range
};

// Full-ASCII form; refuses nothing: an unknown character gives a group no list holds.
GroupPart barcode_vers2(const QString& text, int markerLength);
// Escaped form; empty when a "+" is followed by a character outside the escapes, or by none.
std::optional<GroupPart> barcode_vers1(const QString& text, int markerLength);

// An operator message that closes itself.
struct ScanMessage {
    QString text;
    int ms = 0;
    bool operator==(const ScanMessage&) const = default;
};

struct ScanResult {
    enum class Kind {
        Empty,    // nothing scanned: no message
        Game,     // a group sheet: gruppe and spiel are set
        Refused,  // message is set
    };
    Kind kind = Kind::Empty;
    QString gruppe;
    int spiel = 0;
    ScanMessage message;
};

// Evaluates the text a scanner typed: sheets of the knock-out systems are recognised and
// refused by their kind, then the text is read in the form it came in.
ScanResult evaluateScan(const QString& text);

// The decoded group is neither the loaded one nor in a group list.
ScanMessage groupMissingMessage();
// Game n of a loaded game table (all records, locked games counted): empty when record n is
// game n and not locked, else the message telling why it cannot be opened.
std::optional<ScanMessage> gameRecordRefusal(const store::Table& game, int n);

}  // namespace groups
