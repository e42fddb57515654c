#pragma once

#include <QString>
#include <vector>

namespace store {

enum class FieldType : char {
    Character = 'C',
    Numeric = 'N',
    Date = 'D',
    DateTime = 'T',
    Logical = 'L',
    Blob = 'W',
    Memo = 'M',
    Integer = 'I',
    Double = 'B',
    Currency = 'Y',
    Float = 'F',
    NullFlags = '0',
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Character;
    int width = 1;
    int decimals = 0;
    unsigned char flags = 0;  // descriptor flags as read (binary, nullable, system)
};

using Layout = std::vector<FieldDef>;

// Field widths that the type fixes (everything but C, N and F).
int fixedWidth(FieldType type);

// Binary fields hold little-endian numbers, not text; blank means zero bytes there.
bool isBinary(FieldType type, int width);

// A descriptor for a field whose width the type fixes.
FieldDef field(const QString& name, FieldType type);
FieldDef field(const QString& name, FieldType type, int width, int decimals = 0);

inline constexpr int kHeaderFixed = 32 + 1 + 263;  // file header, terminator, back-link area
inline constexpr int headerSize(std::size_t fieldCount) {
    return kHeaderFixed + 32 * static_cast<int>(fieldCount);
}
int recordLength(const Layout& layout);

}  // namespace store
