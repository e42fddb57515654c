/*
 * Tells how many bytes a field type takes and whether they hold a number rather than text, builds
 * field descriptors and adds up record lengths. The short form of field() takes its width from
 * fixedWidth(), so a type without a fixed width comes out with width 0 and the caller has to
 * supply one.
 */
#include "store/field.h"

namespace store {

int fixedWidth(FieldType type) {
    switch (type) {
        case FieldType::Date:
        case FieldType::DateTime:
        case FieldType::Double:
        case FieldType::Currency:
            return 8;
        case FieldType::Logical:
            return 1;
        case FieldType::Blob:
        case FieldType::Memo:
        case FieldType::Integer:
            return 4;
        default:
            return 0;
    }
}

bool isBinary(FieldType type, int width) {
    // General and picture fields point into the memo file as blobs do.
    if (type == FieldType('G') || type == FieldType('P')) return width == 4;
    switch (type) {
        case FieldType::DateTime:
        case FieldType::Integer:
        case FieldType::Double:
        case FieldType::Currency:
        case FieldType::NullFlags:
            return true;
        case FieldType::Blob:
        case FieldType::Memo:
            return width == 4;  // dBase III memo pointers are ten digits of text
        default:
            return false;
    }
}

FieldDef field(const QString& name, FieldType type) {
    return {name, type, fixedWidth(type), 0};
}

FieldDef field(const QString& name, FieldType type, int width, int decimals) {
    return {name, type, width, decimals};
}

int recordLength(const Layout& layout) {
    // The deletion mark takes the first byte of a dBase record, so fields of widths 4 and 8 make
    // 13.
    int len = 1;
    for (const auto& f : layout) len += f.width;
    return len;
}

}  // namespace store
