#pragma once

#include <QString>
#include <array>
#include <vector>

namespace store {
class Table;
}

// One candidate game of the upload file: a group game or a decided knock-out match, with the
// fields of the game tables the writer and the pages' lists need.
namespace upload {

// The fields of the seven games' points in the game tables.
inline constexpr const char* kGameFields[] = {"satz_1", "satz_2", "satz_3", "satz_4",
                                              "satz_5", "satz_6", "satz_7"};

struct UploadRow {
    QString gruppe;  // group code, or the knock-out row's field and round text
    int runde = 0;
    int spiel = 0;
    bool sperr = false;
    int saetze = 0;  // games won, A times 10 plus B; 0 = not played
    int satzA = 0;
    int satzB = 0;
    int punktA = 0;
    int punktB = 0;
    std::array<QString, 7> satz;  // characters 1-2 A's points, 3-4 B's; fields kGameFields
    QString nameA, nameB, clubA, clubB;
    QString ageGroupA, ageGroupB;
    QString playerA, playerB;          // without trailing blanks
    QString internalNrA, internalNrB;  // the whole field, blanks included
    QString internalNrA2, internalNrB2;
    int ok = 0;  // 3 = both players identified and of the same age group
    QString type0;
    bool vorrunde = false;
    bool knockOut = false;  // sorts after every group game of its competition
    int akTour = 0;         // 3 = its competition was found (set by the writer)

    // What a knock-out row carries besides: the system or discipline, the slots' numbers, the
    // winner slot and the result (from A's view once split).
    QString bemerkung;
    int nrA = 0, nrB = 0, pnrA2 = 0, pnrB2 = 0;
    int gNr = 0;
    QString gewinner, ergebnis;

    bool played() const { return saetze != 0; }
};

// The rows of Ak_Vergleich in stored order; a row whose GrSort is "zzzz" is a knock-out match.
std::vector<UploadRow> comparisonRows(const store::Table& comparison);

}  // namespace upload
