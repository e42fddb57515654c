/*
 * Describes the pages of the three two-group TOP systems as static tables and returns the one for
 * a given system. Each page brings together a column for A and B, a column for the final groups,
 * the build button, the infos behind the group buttons and, where there is one, the certificate.
 * Helper functions fill in what the pages share, so the tables mostly list differences. The parts
 * are tied together by slot numbers and button names, which therefore have to be changed together.
 */
#include "followup/top/two_group_pages.h"

namespace followup {
namespace {

using Kind = InfoDef::Kind;
using Line = InfoDef::Line;

// ---- A and B (slots 0 and 1) ----------------------------------------------------------------

constexpr RowDef kPrelimRows[] = {
    {.slot = 0,
     .label = "A=",
     .tip = "Auswahl der   1. Vorrunden-Gruppe",
     .button = "Cmd_A",
     .labelName = "Label1"},
    {.slot = 1,
     .label = "B=",
     .tip = "Auswahl der   2. Vorrunden-Gruppe",
     .button = "Cmd_B",
     .labelName = "Label2"},
};

// The three pages share the same two rows and differ here only in title and heading tip; nullptr
// means no tip. %1 stays in the texts as a placeholder for the group.
constexpr ColumnDef prelimColumn(const char* title, const char* headingTip) {
    return {.title = title,
            .container = "Cont1_m",
            .heading = "Gruppen wählen.",
            .headingTip = headingTip,
            .marks = "Cont_erl_m1",
            .rows = kPrelimRows,
            .colour = BoxColour::Combo,
            .markTip = "Häckchen  gesetzt  =   In Gruppe \"%1\"  sind alle Ergebnisse eingegeben !",
            .buttonTip = "Platzierung Vorrunde von  %1",
            .titleName = "Label1",
            .headingName = "Label5"};
}

// ---- the final groups C, D (and E) from slot 2 on --------------------------------------------

// Who qualifies for a final group can be asked at any time: its button is always there.

constexpr RowDef finalRow(int slot, const char* label, const char* caption, const char* tip,
                          const char* button, const char* suffix, const char* labelName,
                          const char* captionName) {
    // caption and tip end up in different fields: caption is the explanation, shown under the name
    // captionName, while tip may be nullptr, as on the 4-8-4 and 6-6 pages.
    return {.slot = slot,
            .label = label,
            .tip = tip,
            .explanation = caption,
            .button = button,
            .buttonAlways = true,
            .prefix = Prefix::Intermediate,
            .suffix = suffix,
            .labelName = labelName,
            .explanationName = captionName};
}

// The places named in these texts are repeated as data in kEightC and kEightD, so the two have to
// agree.
constexpr RowDef kEightEightFinals[] = {
    finalRow(2, "C=", "( 1.-4. Platz  von Gruppe A + B )",
             "Platz 1-4  von Gruppe A  +  Platz 1-4 von Gruppe B", "Cmd_C", "C", "Label1",
             "Label5"),
    finalRow(3, "D=", "( 5.-8. Platz von Gruppe  A + B)",
             "Platz 5-8  von Gruppe A  +  Platz 5-8 von Gruppe B", "Cmd_D", "D", "Label2",
             "Label6"),
};
// Three final groups occupy slots 2-4. C takes 2 players from each of A and B, D takes 4 and E 2,
// which gives groups of 4, 8 and 4. E has no labelName and uses Label3 for its explanation.
constexpr RowDef kFourEightFourFinals[] = {
    finalRow(2, "C=", "( 1.+2. Platz  von Gruppe A + B )", nullptr, "Cmd_C", "C", "Label1",
             "Label5"),
    finalRow(3, "D=", "( 3,4,5,6. Platz v. Gruppe  A + B)", nullptr, "Cmd_D", "D", "Label2",
             "Label6"),
    finalRow(4, "E=", "( 7.+8. Platz von Gruppe  A + B)", nullptr, "Cmd_E", "E", nullptr, "Label3"),
};
constexpr RowDef kSixSixFinals[] = {
    finalRow(2, "C=", "( 1.-3. Platz  von Gruppe A + B )", nullptr, "Cmd_C", "C", "Label1",
             "Label5"),
    finalRow(3, "D=", "( 4.-6. Platz von Gruppe  A + B)", nullptr, "Cmd_D", "D", "Label2",
             "Label6"),
};

// buildStage 0 is the same stage the two-group builders run. rows is held as a span, so it must
// come from a static array and not from a temporary.
constexpr ColumnDef finalColumn(const char* title, std::span<const RowDef> rows) {
    return {.title = title,
            .container = "Cont2_m",
            .heading = "Neue Gruppen-Namen für Endrunde:",
            .rows = rows,
            .colour = BoxColour::First,
            .trimOnLeave = true,
            .buildStage = 0,
            .titleName = "Label6",
            .headingName = "Label10"};
}

// The long tip matters for input order: with 7 players in one group and 8 in the other, the group
// of 8 has to be entered as A, or the games of D are no longer contiguous.
constexpr ColumnDef kEightEightColumns[] = {
    prelimColumn("VR  8er Gruppen",
                 "Die Vorrunden-Gruppen wurden ganz normal  erstellt. ( Sind 7 Spieler in Gruppe "
                 "A und 8 Spieler in Gruppe B , dann müssen die Gruppen hier getauscht "
                 "eingegeben werden, sonst sind die Spiele der neuen Gruppe D verteilt, und "
                 "nicht mehr zusammenhängend.)"),
    finalColumn("Endrunde  8er Gruppen", kEightEightFinals),
};
constexpr ColumnDef kFourEightFourColumns[] = {
    prelimColumn("VR  8er Gruppen", "Die Vorrunden-Gruppen werden ganz normal  erstellt."),
    finalColumn("Endrunde  4-8-4 er  Gruppen", kFourEightFourFinals),
};
constexpr ColumnDef kSixSixColumns[] = {
    prelimColumn("VR  6er Gruppen", nullptr),
    finalColumn("Endrunde  6er Gruppen", kSixSixFinals),
};

// D starts at place 9 only on this page, as in kEightEightCertificate, hence the second text that
// kBuild goes without.
constexpr BuildButtonDef kEightEightBuild[] = {
    {"Endrunde erzeugen !", "und Gruppe D für Urkunde ab Platz 9 bezeichnen."}};
constexpr BuildButtonDef kBuild[] = {{"Endrunde erzeugen !"}};

// ---- who goes where: the places of A, then of B, an empty line between where they part -------

constexpr Line kBlank = {-1, 0};
// In each pair the first number is 0 for A or 1 for B, the second the place: {1, 3} is the 3rd of
// B. The nine entries are 4 + 4 players and the blank between them.
constexpr Line kEightC[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, kBlank, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
constexpr Line kEightD[] = {{0, 5}, {0, 6}, {0, 7}, {0, 8}, kBlank, {1, 5}, {1, 6}, {1, 7}, {1, 8}};
// With only two places from each group there is no blank line between A and B here, nor in kFourE.
constexpr Line kFourC[] = {{0, 1}, {0, 2}, {1, 1}, {1, 2}};
constexpr Line kFourD[] = {{0, 3}, {0, 4}, {0, 5}, {0, 6}, kBlank, {1, 3}, {1, 4}, {1, 5}, {1, 6}};
constexpr Line kFourE[] = {{0, 7}, {0, 8}, {1, 7}, {1, 8}};
constexpr Line kSixC[] = {{0, 1}, {0, 2}, {0, 3}, kBlank, {1, 1}, {1, 2}, {1, 3}};
constexpr Line kSixD[] = {{0, 4}, {0, 5}, {0, 6}, kBlank, {1, 4}, {1, 5}, {1, 6}};

constexpr const char* kQualifiziert = "  qualifiziert:";
constexpr InfoDef kStandingsA = {.button = "Cmd_A", .kind = Kind::Standings, .box = 0};
constexpr InfoDef kStandingsB = {.button = "Cmd_B", .kind = Kind::Standings, .box = 1};
// box is the slot of the final group asked about, lines the places that lead into it. Like the
// rows of finalColumn, lines must come from a static array.
constexpr InfoDef qualifiers(const char* button, int box, std::span<const Line> lines) {
    return {.button = button,
            .kind = Kind::Qualifiers,
            .heading = kQualifiziert,
            .box = box,
            .lines = lines};
}

// Button names and box numbers repeat those of kEightEightFinals: Cmd_C with slot 2, Cmd_D with
// slot 3.
constexpr InfoDef kEightEightInfos[] = {kStandingsA, kStandingsB, qualifiers("Cmd_C", 2, kEightC),
                                        qualifiers("Cmd_D", 3, kEightD)};
constexpr InfoDef kFourEightFourInfos[] = {kStandingsA, kStandingsB, qualifiers("Cmd_C", 2, kFourC),
                                           qualifiers("Cmd_D", 3, kFourD),
                                           qualifiers("Cmd_E", 4, kFourE)};
constexpr InfoDef kSixSixInfos[] = {kStandingsA, kStandingsB, qualifiers("Cmd_C", 2, kSixC),
                                    qualifiers("Cmd_D", 3, kSixD)};

// ---- certificates ----------------------------------------------------------------------------

constexpr const char* kNoParticipants = "Abbruch:  keine Click-tt Teilnehmer vorhanden !";
// Slot, first place and number of places: {3, 9, 8} gives D places 9-16. The ranges also stand in
// the tables behind twoGroupCertificate and have to match them.
constexpr CertificateRowDef kEightEightCertificate[] = {{2, 1, 8}, {3, 9, 8}};
// {4, 13, 4} gives E places 13-16, right after D's 5-12.
constexpr CertificateRowDef kFourEightFourCertificate[] = {{2, 1, 4}, {3, 5, 8}, {4, 13, 4}};

// clickRecordsOffsets and gesture repeat what twoGroupCertificate says for this system, so a
// change belongs in both.
const TopPageDef kEightEightPage = {
    .system = TopSystem::Top16_8_8,
    .columns = kEightEightColumns,
    .builds = kEightEightBuild,
    .infos = kEightEightInfos,
    .collective = {},
    .certificate = {.shown = true,
                    .ratingAbort = kNoParticipants,
                    .rows = kEightEightCertificate,
                    .clickRecordsOffsets = true,
                    .gesture = CertificateGesture::AllPlayersCsv},
    .twoGroups = true,
};
// clickRecordsOffsets and gesture are left at their defaults here, whereas twoGroupCertificate
// spells out false and RatingList for this system.
const TopPageDef kFourEightFourPage = {
    .system = TopSystem::Top16_4_8_4,
    .columns = kFourEightFourColumns,
    .builds = kBuild,
    .infos = kFourEightFourInfos,
    .collective = {},
    .certificate = {.shown = true,
                    .ratingAbort = kNoParticipants,
                    .rows = kFourEightFourCertificate},
    .twoGroups = true,
};
// TOP 12 hands nothing to the certificate program: its button is never shown.
const TopPageDef kSixSixPage = {
    .system = TopSystem::Top12_6_6,
    .columns = kSixSixColumns,
    .builds = kBuild,
    .infos = kSixSixInfos,
    .collective = {},
    .certificate = {},
    .twoGroups = true,
};

}  // namespace

// Returns a pointer to a static page, or nullptr for a system that is not a two-group one, so a
// caller with an arbitrary id has to check the result.
const TopPageDef* twoGroupPageDef(TopSystem id) {
    switch (id) {
        case TopSystem::Top16_8_8:
            return &kEightEightPage;
        case TopSystem::Top16_4_8_4:
            return &kFourEightFourPage;
        case TopSystem::Top12_6_6:
            return &kSixSixPage;
        default:
            return nullptr;
    }
}

}  // namespace followup
