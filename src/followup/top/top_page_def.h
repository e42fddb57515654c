#pragma once

#include <QString>
#include <span>

#include "followup/top/top_system_def.h"

// How a TOP page looks, as data beside its system's tables: the columns of group boxes in stage
// order with their captions and tooltips, the build, information, collective and certificate
// buttons. One page class (top_page.h) builds every TOP page from these tables.
namespace followup {

// The background a box takes for the chosen sex.
enum class BoxColour {
    Combo,  // preliminary choice: 255,255,185 / 255,215,185
    First,  // names of the first stage built: 255,255,128 / 255,172,132
    Later,  // names of the later stages: 255,255,0 / 255,128,64
};

// Which prefix a proposed name starts with (name_proposals.h).
enum class Prefix {
    None,          // no proposal
    Intermediate,  // J15 .., H_
    Placement,     // 5J .., H_
};

// One group box of a column, with what stands beside it.
struct RowDef {
    int slot;                           // in the system's group slots
    const char* label;                  // "A=", "1.Platz E+F", "( 1.E + 2.F )"
    const char* tip = nullptr;          // of the box and its label
    const char* explanation = nullptr;  // "( 1. A  + 2. B  + 2. C  + 1. D )"
    // Its button, caption as the label: a standings button over the label (combos) or a
    // qualifier button in place of it (name boxes), shown once the box is filled.
    const char* button = nullptr;
    bool buttonAlways = false;     // the button stands in place of the label from the start
    Prefix prefix = Prefix::None;  // the proposed name: prefix + suffix
    const char* suffix = nullptr;
    const char* labelName = nullptr;  // object names where the page's code knows them
    const char* explanationName = nullptr;
    const char* markTip = nullptr;  // instead of the column's
};

// A button of the page that only informs (info_messages.h).
struct InfoDef {
    enum class Kind {
        Standings,   // the standings of the group in `box`
        Qualifiers,  // "Für Gruppe: " + box + heading, then the lines
        Pairs,       // heading, then per block two lines of the block's box
    };
    const char* button;
    Kind kind;
    const char* heading = nullptr;
    int box = -1;  // Standings, Qualifiers: the slot whose box names the group
    // Qualifiers: the lines; Pairs: two per block. A line: place `place` of the group in `slot`,
    // labelled "<place>.Platz <letter>" (brief: "<place>. <letter>"); a slot below 0 is an empty
    // line between the groups.
    struct Line {
        int slot;
        int place;
        bool brief = false;
    };
    std::span<const Line> lines = {};
    std::span<const int> blocks = {};  // Pairs: the slot of each block's box
    const char* caption = nullptr;     // Pairs: the button's caption and tooltip
    const char* tip = nullptr;
};

// One column of the page: a stage's groups in their container, with their completion marks.
struct ColumnDef {
    const char* title;      // "VR  6er Gruppen"
    const char* container;  // "Cont1_m"
    const char* heading;    // "Gruppen wählen."
    const char* headingTip = nullptr;
    const char* containerTip = nullptr;
    const char* marks = nullptr;  // "Cont_erl_m1"; nullptr: the column has no marks
    std::span<const RowDef> rows = {};
    BoxColour colour = BoxColour::Later;
    bool trimOnLeave = false;                 // surrounding blanks go when the focus leaves
    const char* markTip = nullptr;            // "%1": the slot's letter
    const char* buttonTip = nullptr;          // of the rows' buttons; "%1": the slot's letter
    std::span<const char* const> infos = {};  // pair-list buttons under the boxes
    int buildStage = -1;              // the stage whose build button stands under the column
    const char* titleName = nullptr;  // object names where the page's code knows them
    const char* headingName = nullptr;
};

struct BuildButtonDef {
    const char* caption;
    const char* tip = nullptr;
};

// A collective umpire-sheet button: the groups it gathers and the code it falls back on.
struct CollectiveDef {
    const char* button;
    std::span<const int> gathered;  // the slots whose groups it gathers
    const char* fallback;
    const char* tip;
    int decidedAfterStage;  // the build after which it is decided again
};

// What the certificate button's hidden gesture writes.
enum class CertificateGesture {
    RatingList,     // the long names of the rating list with the final groups
    AllPlayersCsv,  // "__Urkunden_Daten_alle_Spieler.csv" of every imported singles player
};

struct CertificateRowDef {
    int slot;
    int firstPlace;
    int places;
};

struct CertificateDef {
    bool shown = false;
    const char* tip = nullptr;
    const char* suffix = "";  // after "Dort 'Top16' auswählen !" in the closing message
    const char* ratingAbort = "Abbruch:  keine Dreval Click-tt Teilnehmer vorhanden !";
    std::span<const CertificateRowDef> rows = {};
    bool clickRecordsOffsets = false;  // a click ends with the place offsets of the build
    CertificateGesture gesture = CertificateGesture::RatingList;
};

struct TopPageDef {
    TopSystem system;
    std::span<const ColumnDef> columns;
    std::span<const BuildButtonDef> builds;  // per stage of the system
    std::span<const InfoDef> infos;
    std::span<const CollectiveDef> collective;
    CertificateDef certificate;
    const char* note = nullptr;  // a fixed note under the columns
    // A page fed by two preliminary groups: every click on a sex starts the page afresh (also
    // the click areas over the picture), and the results of A and B are carried over into the
    // final groups by a button of their own.
    bool twoGroups = false;
};

const TopPageDef& topPageDef(TopSystem id);
bool hasTopPage(TopSystem id);

// The information button of that name, nullptr when the page has none.
const InfoDef* findInfo(const TopPageDef& page, const QString& button);

}  // namespace followup
