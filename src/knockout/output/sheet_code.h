#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// The texts printed as barcodes on the knock-out umpire sheets and read back by the scanner.
// Every digit is written as a capital letter ("0" is "A", "9" is "J"), so that no code can be
// mistaken for a typed score.
namespace knockout::output {

// The number right-aligned in that many digits with leading zeros, each digit as its letter:
// (1, 3) gives "AAB". Digits beyond the width are cut from the left.
QString digitLetters(int number, int digits);

// The number the letters stand for, read as far as they are digit letters: "AAB" gives 1,
// "ABZ" gives 1, "" and "Z" give 0.
int lettersNumber(QStringView letters);

// A main/consolation sheet's nine letters read back: the discipline, the two player numbers
// (0 where the letters name none) and the section letter.
struct MainConsolationCode {
    int d0 = 0, first = 0, second = 0;
    QChar section;
    // 0 is nobody: such a code names no pair and is never looked up.
    bool namesPlayers() const { return first > 0 && second > 0; }
};
MainConsolationCode readMainConsolationCode(QStringView nineLetters);
// The nine letters of a main/consolation sheet: the discipline in two digits, the two player
// numbers in three each, the section letter. Nothing for numbers that do not fit (a discipline
// above 99 or below 1, a player number above 999 or below 1).
QString mainConsolationSheetCode(int d0, int numberA, int numberB, QChar section);

// The last letter of a Top system's code: the draw by `D_3` (1 R, 2 S, 3 F, from 4 the
// placement draws) for men "K" to "N", for women "O" to "R".
QChar topDrawLetter(QChar d1, int d3);
// The draw letter R, S, F or P a code's last letter names, and its sex "H" or "D"; a null
// character for any other letter.
QChar drawOfLetter(QChar codeLetter);
QChar sexOfLetter(QChar codeLetter);

// The eight characters of a Top system's sheet: the system letter, the two player numbers in
// three digit letters each, the draw letter.
QString topSheetCode(QChar system, int numberA, int numberB, QChar d1, int d3);

}  // namespace knockout::output
