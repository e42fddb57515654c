/*
 * Converts slot names between text and letter plus number, and compares them in the
 * three-character form the bracket table uses.
 */
#include "knockout/engine/tree.h"

namespace knockout::engine {

namespace {

std::string padTo3(std::string_view text) {
    std::string s(text.substr(0, 3));
    s.resize(3, ' ');
    return s;
}

}  // namespace

std::string SlotName::padded() const {
    // Expects a number from 1 to 99: 5 gives "S5 " and 13 gives "S13".
    std::string s(3, ' ');
    s[0] = letter;
    if (number >= 10) {
        s[1] = static_cast<char>('0' + number / 10 % 10);
        s[2] = static_cast<char>('0' + number % 10);
    } else {
        s[1] = static_cast<char>('0' + number);
    }
    return s;
}

std::optional<SlotName> SlotName::parse(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    if (text[0] < 'A' || text[0] > 'Z') return std::nullopt;
    int number = 0;
    for (char c : text.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    // Refusing "S0" and "S05" leaves one spelling for each slot, the one `padded` writes.
    if (number == 0 || text[1] == '0') return std::nullopt;
    return SlotName{text[0], number};
}

// Characters after the third are ignored.
bool sameSlot(std::string_view a, std::string_view b) {
    return padTo3(a) == padTo3(b);
}

}  // namespace knockout::engine
