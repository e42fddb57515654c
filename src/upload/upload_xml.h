#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "upload/upload_row.h"

namespace store {
class Table;
}

// The pieces of the upload file, byte for byte. Nothing is escaped and no blank or line break
// is added: the service reads the file as the download it sent, extended by the program.
namespace upload {

// The match's group as the service shows it: "-Gruppe:  " and the code for a group game, the
// collector's text for a knock-out match. Umlauts go out in UTF-8.
QByteArray groupText(const UploadRow& row);

// The <match .../> element with its 25 attributes in the service's order.
QByteArray matchElement(const UploadRow& row);

// A competition's start tag rebuilt from its Tournament row; none when the stored pieces do not
// make a whole tag (the download's tag was longer than the row holds).
std::optional<QByteArray> startTag(const store::Table& tournament, int row);

// The <person .../> part of a spieler_ttr row, without its closing "/>".
QByteArray personPart(const store::Table& persons, int row);

}  // namespace upload
