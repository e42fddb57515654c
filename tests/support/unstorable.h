#pragma once

#include <QString>

// The refusal of a typed letter that the tables (Windows-1252) cannot hold.
inline QString unstorableRefusal(const char* letter) {
    return QStringLiteral(
               "Das Zeichen „%1“ kann nicht gespeichert werden (nicht im Zeichensatz "
               "Windows-1252).\n\nDie Eingabe wurde nicht übernommen.")
        .arg(QString::fromUtf8(letter));
}
