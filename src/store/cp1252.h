#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Windows-1252, the code page of every table file and of the HTML and CSV files we write.
namespace store::cp1252 {

QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) {
    return decode(bytes.constData(), bytes.size());
}

// The byte for one character, or nothing when Windows-1252 cannot hold it.
std::optional<char> encodeChar(QChar c);

// Position of the first character that Windows-1252 cannot hold, or -1.
qsizetype firstUnencodable(const QString& text);

// The German sentence that names the character at that position as one the tables cannot hold
// (a letter outside the BMP whole, not half of it).
QString unencodableText(const QString& text, qsizetype at);

// Encodes the text; throws StoreError naming the first character it cannot hold.
QByteArray encode(const QString& text);

}  // namespace store::cp1252
