#pragma once

#include <vector>

#include "support/participant_row.h"

// The invented participants most participant cases start from, in entry order: groups with a
// leading knock-out number in the name, names with umlauts, a participant without a group.
inline std::vector<ParticipantRow> club() {
    return {
        {.gruppe = "B1",
         .name = "Zander",
         .club = "TSV Nord",
         .district = "Ost",
         .ak = "Herren",
         .ttr = "987",
         .birthYear = "1990",
         .internalNr = "NU100",
         .lfdnr = "01",
         .ageGroup = "Herren"},
        {.gruppe = "A_12",
         .name = " 12-Übung,Test",
         .ak = "Jungen 19",
         .ttr = "1234",
         .birthYear = "2005",
         .lfdnr = "01"},
        {.gruppe = "A_1",
         .name = "  7-Meier",
         .district = "West",
         .ak = "Herren",
         .birthYear = "1970",
         .lfdnr = "01"},
        {.name = "112 Becker",
         .club = "ÖSV",
         .district = "Ost",
         .ak = "Damen",
         .ttr = "1500",
         .birthYear = "1985"},
        {.name = "Ärger", .club = "TSV Nord", .ak = "Herren", .ttr = "50", .birthYear = "2001"},
    };
}
