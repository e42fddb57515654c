/*
 * Describes this system's umpire sheets, printed draws, HTML page and spreadsheet as data and
 * callbacks for the shared output code. top24bOutputs assembles the parts once, from print, html,
 * xlsx and the sheet settings. Texts that depend on the sex are callbacks, evaluated for the sex
 * on show, so one profile serves both. The sheet system is the exception: it is made anew for a
 * given partition, whose sex and layout it carries.
 */
#include "knockout/top24b/top24b_output_profile.h"

#include <array>

#include "knockout/engine/top24b_layout.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/place_caption.h"
#include "knockout/output/profile_parts.h"
#include "knockout/output/top24_zettel.h"

namespace knockout::top24b {

namespace {

using engine::Side;
using output::HtmlRow;
using output::PartOf;

// The finals that name their places on the sheet, by winner slot.
struct FinalSuffix {
    char letter;
    int number;
    const char* suffix;
};
// Letter and number are both needed to tell the finals apart, as R16 and S16 share their number. A
// final added to the system needs an entry here, or its sheet falls back to the general text.
constexpr std::array<FinalSuffix, 8> kFinals{{
    {'R', 16, "Finale"},
    {'S', 16, "Platz 9+10"},
    {'P', 2, "Platz 3+4"},
    {'P', 6, "Platz 11+12"},
    {'P', 10, "Platz 7+8"},
    {'P', 14, "Platz 15+16"},
    {'P', 28, "Platz 5+6"},
    {'P', 36, "Platz 13+14"},
}};

output::PrintProfile print() {
    output::PrintProfile p;
    p.arrays = output::sixteenPrintArrays();
    p.parts = {PartOf::Shown};
    p.captions = [](const output::Shown& shown) {
        return output::sixteenPrintCaptions(output::sexWord(shown.second()), QString());
    };
    // MD1 receives the letter of the sex, under the same key that ko24PrintData fills.
    p.values = [](const output::Shown& shown) {
        return QVariantMap{{QStringLiteral("UESCHR0"), QStringLiteral("TOP 24")},
                           {QStringLiteral("MD1"), QString(shown.letter())}};
    };
    p.steps = output::sixteenPrintSteps(false);
    p.layout = output::layouts::top24_16_4Layout;
    return p;
}

// One 16-slot draw and the placement matches and draw fed by it: the draw, its semifinal losers'
// match, its four-player draw and that draw's losers' match. The matches of places 7/8, 11/12
// and 15/16 stand centred.
void htmlPart(output::HtmlSection& s, int draw, int semiLosers, int four, int fourLosers,
              bool firstRound) {
    // Members not named in these initialisers keep their defaults; the draw's own row leaves out
    // centred. The named ones must stay in the order in which HtmlRow declares them, as the
    // language demands.
    s.rows.push_back(
        {.d3 = draw,
         .open = QStringLiteral("<TR><TD>"),
         .close = QStringLiteral("</TD>"),
         .rounds = output::htmlRoundNames(16),
         .firstHead = firstRound ? QStringLiteral("1.Runde") : QStringLiteral("&nbsp;")});
    // The same limit as in the labels of part: 7 is not centred, 8 is.
    s.rows.push_back({.d3 = semiLosers,
                      .open = QStringLiteral("<TR><TD>"),
                      .close = QStringLiteral("<BR></TD>"),
                      .centred = semiLosers >= 8});
    s.rows.push_back({.d3 = four,
                      .open = QStringLiteral("<TR><TD><BR>"),
                      .close = QStringLiteral("<BR></TD>"),
                      .centred = four >= 8});
    s.rows.push_back({.d3 = fourLosers,
                      .open = QStringLiteral("<TR><TD>"),
                      .close = QStringLiteral("</TD>"),
                      .centred = fourLosers >= 8});
    // Each part ends with its own spacer, so one also follows the consolation part at the bottom
    // of the page.
    s.rows.push_back({.kind = HtmlRow::Kind::Spacer});
}

output::HtmlProfile html() {
    output::HtmlProfile h;
    h.title = [](const output::Shown& s) { return output::sexWord(s.second()); };
    // Non-breaking blanks, as the page has always shown them.
    h.headline = [](const output::Shown&) {
        return QStringLiteral("TOP 24\u00a0\u00a0\u00a0(Platz  1-16)");
    };
    h.fileName = [](const output::Shown& s) {
        return QStringLiteral("Top24__") + output::sexWord(s.second());
    };
    output::HtmlSection s;
    // The numbers are the draw, its semifinal losers' match, its four-player draw and that draw's
    // losers' match. The order of the two calls puts the main draw above the consolation.
    htmlPart(s, 1, 7, 4, 9, true);
    // The consolation's players all come from the main draw: no first round.
    htmlPart(s, 2, 8, 5, 10, false);
    h.sections = {s};
    h.headOnlyWhenEmpty = true;
    return h;
}

output::XlsxProfile xlsx() {
    output::XlsxProfile x;
    x.title = [](const output::Shown& s) {
        return QStringLiteral("TOP 24   Plätze 1-16  (") + output::sexWord(s.second()) + u')';
    };
    x.fileName = [](const output::Shown& s) {
        return QStringLiteral("Top24__") + output::sexWord(s.second()) + QStringLiteral(".xlsx");
    };
    x.parts = {PartOf::Shown};
    x.items = output::sixteenSheetItems(false);
    return x;
}

}  // namespace

// Derives the round from the kind of pair. Between two player slots, a main draw pair gives "Runde
// 1", a pair of a four-player draw "Runde 3" and a pair of a two-player match "Runde 4". Between
// two winner slots, a placement draw gives "Runde 4", and the two 16-slot draws take the number
// from mal.
QString top24bRoundText(const output::SheetPair& p) {
    // The draw is dereferenced unchecked, so the pair must belong to one; a default pair must not
    // be passed here.
    const engine::DrawDef& d = *p.match.draw;
    int round = 0;
    if (p.match.side == Side::Player) {
        // First matches: the main draw opens, the four-player draws play in the third round,
        // the two-player matches in the fourth.
        round = d.letter == 'R' ? 1 : (d.size == 4 ? 3 : 4);
    } else {
        // One round above the pair's rows; the finals of the four-player draws come last.
        round = d.letter == 'P' ? 4 : engine::mal(p.match.matchSetz);
    }
    return QStringLiteral("Runde %1").arg(round);
}

// For the "D" partition the winner slot S16 gives "TOP24w  Platz 9+10". A winner slot outside
// kFinals gives "TOP24w  Plätze 1-16" in a batch and "TOP24w  Platz  1-16", with two blanks, on a
// single sheet.
QString top24bGroupText(const engine::PartitionRef& part, const output::SheetPair& p, bool batch) {
    QString text = QStringLiteral("TOP24") +
                   (part.def->d1 == 'D' ? QStringLiteral("w  ") : QStringLiteral("m  "));
    for (const FinalSuffix& f : kFinals) {
        if (p.match.winner.letter == f.letter && p.match.winner.number == f.number)
            return text + QString::fromUtf8(f.suffix);
    }
    return text + (batch ? QStringLiteral("Plätze 1-16") : QStringLiteral("Platz  1-16"));
}

output::SheetSystem top24bSheetSystem(const engine::PartitionRef& part) {
    output::SheetSystem s;
    s.layout = part.layout;
    // The default pair stands for no particular match. It yields the batch text as long as its
    // winner slot equals no entry of kFinals.
    s.gruppe = top24bGroupText(part, {}, true);
    // The partition is captured by value because the callback is stored and used after this
    // function has returned. What its def pointer refers to must still exist then.
    s.groupText = [part](const output::SheetPair& p, bool batch) {
        return top24bGroupText(part, p, batch);
    };
    s.roundText = top24bRoundText;
    // The arguments are ignored and the code is empty for every pair, as these sheets carry none.
    s.code = [](int, int, const store::Table&, int) { return QString(); };
    return s;
}

const output::OutputProfile& top24bOutputs() {
    // The lambda runs once, on the first call; afterwards the same object is returned, so nothing
    // in it may depend on the sex on show.
    static const output::OutputProfile p = [] {
        output::OutputProfile o;
        o.layout = &engine::top24bSystem();
        o.players.file = QStringLiteral("Top24Spieler");
        // The partition alone decides the sheet system; the other two arguments are not used.
        o.sheets.system = [](const engine::PartitionRef& part, const QString&, bool) {
            return top24bSheetSystem(part);
        };
        o.sheets.table = QLatin1String(output::kTop24Zettel);
        o.sheets.record = &output::top24ZettelRecord();
        o.sheets.barcodes = false;
        o.print = print();
        o.html = html();
        o.xlsx = xlsx();
        return o;
    }();
    return p;
}

}  // namespace knockout::top24b
