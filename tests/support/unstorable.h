#pragma once

#include <QString>

// The refusal of a typed letter that the tables (Windows-1252) cannot hold.
inline QString unstorableRefusal(const char* letter) {
    return QStringLiteral(
               "Das Zeichen „%1“ kann nicht gespeichert werden (nicht im Zeichensatz "
               "Windows-1252).\n\nDie Eingabe wurde nicht übernommen.")
        .arg(QString::fromUtf8(letter));
}

// Score entries with such a letter: at the end of a game, and in place of one.
struct UnstorableEntry {
    const char* typed;
    const char* letter;
};
inline constexpr UnstorableEntry kUnstorableScoreEntries[] = {{"8,-7,9,5ł", "ł"}, {"8,ě,9,5", "ě"}};
