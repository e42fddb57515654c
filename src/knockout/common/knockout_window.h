#pragma once

#include <QString>

// What the table windows need of the knock-out window that owns a called match. The knock-out
// windows implement this beside their QWidget base and enter themselves in the screen registry
// under their form name (their objectName); the table windows find them there.
namespace knockout {

// Form names of the knock-out windows that own a table window, compared exactly in capitals
// ("FORM_TOP24" is another window than "FORM_TOP24A").
inline constexpr const char* kFormTop48 = "FORM_TOP48";
inline constexpr const char* kFormTop24a = "FORM_TOP24A";
inline constexpr const char* kFormHauptTrost = "FORM_HAUPT_TROST";
inline constexpr const char* kForm8Haupt8Trost = "FORM_8HAUPT_8TROST";

// The part of a bracket a called match belongs to, as its occupancy row names it. Each system
// reads what its table holds: the Top systems the sex and half, the main and consolation systems
// the discipline and the draw.
struct TablePartition {
    int d0 = 0;         // `D_0`: the discipline number
    QString d1;         // `D_1`: "H" men or main draw, "D" women or consolation draw
    QString d2;         // `D_2`: "ob" places 1-24, "un" places 25-48 (Top48 only)
    QString bemerkung;  // `Bemerkung`, trimmed: the discipline caption, the heading to show
    QString feld816;    // `Feld_8_16`: "16er" or "8er"

    bool mainDraw() const { return d1 == u"H"; }
    // `Option_M_W` of a window that switches by `D_1`: 1 for "H", else 2.
    int drawOption() const { return mainDraw() ? 1 : 2; }
    // Top48: `Option_ob_un` (1 places 1-24, 2 places 25-48) and the part offset `ko_80_teil`
    // (0, 80, 160 or 240).
    int halfOption() const { return d2 == u"ob" ? 1 : 2; }
    int top48Offset() const { return (mainDraw() ? 0 : 160) + (halfOption() == 1 ? 0 : 80); }
    // Top24 variant A: `ko_80_teil` 0 or 64.
    int top24aOffset() const { return mainDraw() ? 0 : 64; }
};

class KnockoutWindow {
  public:
    virtual ~KnockoutWindow() = default;

    // Shows the part of the bracket the match is in, as the operator would by hand: the
    // discipline and its heading, the draw, the sex and the half, each where the system has it.
    virtual void selectPartition(const TablePartition& partition) = 0;
    // The winner entry and the take-back of the match that the slot plays in, on the part just
    // selected; the slot names a slot label of the window ("R5", "F29").
    virtual void rc_gewinner(const QString& slot) = 0;
    virtual void rc_spielzurueck(const QString& slot) = 0;
};

// The open knock-out window of exactly that form name, the newest when several are open, brought
// back to normal size when minimised; nullptr when none is open.
KnockoutWindow* findKnockoutWindow(const QString& formName);

}  // namespace knockout
