#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/outcome.h"
#include "store/session.h"

// What the discipline picker and the group assignment need of the eight- or sixteen-player main
// and consolation window that opens them. The dialogs keep no tables of their own: they work on
// the window's open tables and hand the window what it is to show as one DisciplineResult.
namespace knockout {

// One discipline of a bracket table: its age-group text (`Bemerkung`), number (`D_0`) and age
// class (`Ak`).
struct Discipline {
    QString name;
    int number = 0;
    QString ak;
    bool operator==(const Discipline&) const = default;
};

// The heading, and the only entry of the discipline list, while a window has no discipline.
inline const QString kLeer = QStringLiteral("-- leer --");

// What a discipline dialog leaves the window to show once it has acted.
struct DisciplineResult {
    // The discipline to show with its heading; (kLeer, 0, empty) for none. Unset: the one on
    // show stays.
    std::optional<Discipline> shown;
    // The new `arr_Diszipline`, when the disciplines changed.
    std::optional<std::vector<Discipline>> list;
    // Sets the window's bracketChanged(). The player tables of these windows go to no display copy,
    // so a change of them flags nothing.
    bool bracketChanged = false;
    bool occupancyChanged = false;  // the table-occupancy side window shows the table anew
};

// A discipline created or deleted: what the operator is told and, when it was done, what the
// window is to show.
struct DisciplineEdit {
    platform::Outcome outcome;
    std::optional<DisciplineResult> result;
};

class DisciplineHost {
  public:
    virtual ~DisciplineHost() = default;

    // The window's own set of open tables.
    virtual store::Session& session() = 0;

    // The discipline shown; 0 when none.
    virtual int Aktiv_D_0() const = 0;
    // The caption of the heading label `Ueberschrift`: the shown discipline's name or kLeer.
    virtual QString Ueberschrift() const = 0;
    // `arr_Diszipline`: one entry per discipline in table order, or the single entry
    // (kLeer, 0, empty) when the bracket table holds no complete discipline.
    virtual std::vector<Discipline> arr_Diszipline() const = 0;

    // Hides the help panel `Cont_Info1` and the group-definition menu `Cont1_m`.
    virtual void hideCont_Info1() = 0;
    virtual void hideCont1_m() = 0;

    // Takes what a dialog did: shows the result's discipline and list, marks the changed
    // tables (a changed bracket reaches the display folder with the next repaint), redraws the
    // window (`feld_anzeigen`) and lets the table-occupancy side window show `Hpt_Tro_Tisch` anew
    // when the occupancy changed.
    virtual void applyDisciplineResult(const DisciplineResult& result) = 0;
};

}  // namespace knockout
