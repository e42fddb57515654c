#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "upload/upload_row.h"

namespace store {
class Table;
}

// The pieces of the upload file, byte for byte. No blank or line break is added: the service
// reads the file as the download it sent, extended by the program. What the program writes
// itself is escaped; what the download brought goes back as it came, once it is seen to be
// well-formed.
namespace upload {

// A text as the value of an attribute in double quotes: markup characters as entities, tab and
// line breaks as character references (a reader would make blanks of them), and characters
// that XML cannot carry at all as U+FFFD. In UTF-8.
QByteArray escapedValue(QStringView text);

// An attribute value kept as the download's own bytes: unchanged when they are well-formed in
// double quotes (UTF-8, every "&" starting a predefined entity or a character reference), else
// with the faults escaped as escapedValue does and the sound references kept; repaired tells.
struct StoredValue {
    QByteArray bytes;
    bool repaired = false;
};
StoredValue storedValue(QByteArrayView raw);

// The match's group as the service shows it: "-Gruppe:  " and the code for a group game, the
// collector's text for a knock-out match. Umlauts go out in UTF-8.
QByteArray groupText(const UploadRow& row);

// The <match .../> element with its 25 attributes in the service's order.
QByteArray matchElement(const UploadRow& row);

// A competition's start tag rebuilt from its Tournament row; none when the stored pieces do not
// make a whole tag (the download's tag was longer than the row holds).
std::optional<QByteArray> startTag(const store::Table& tournament, int row);

// The <person .../> part of a spieler_ttr row, without its closing "/>". The attributes whose
// stored text had to be escaped are added to repaired by their names in the file.
QByteArray personPart(const store::Table& persons, int row, QStringList* repaired = nullptr);

}  // namespace upload
