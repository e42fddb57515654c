#pragma once

#include <QString>
#include <vector>

#include "store/session.h"

// What the discipline picker and the group assignment need of the eight- or sixteen-player main
// and consolation window that opens them. The dialogs keep no tables of their own: they work on
// the window's open tables and answer by writing its properties and calling its repaint.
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

class DisciplineHost {
  public:
    virtual ~DisciplineHost() = default;

    // The window's own set of open tables.
    virtual store::Session& session() = 0;

    // The discipline shown; 0 when none.
    virtual int Aktiv_D_0() const = 0;
    virtual void setAktiv_D_0(int number) = 0;
    // The caption of the heading label `Ueberschrift`: the shown discipline's name or kLeer.
    virtual QString Ueberschrift() const = 0;
    virtual void setUeberschrift(const QString& caption) = 0;
    // `arr_Diszipline`: one entry per discipline in table order, or the single entry
    // (kLeer, 0, empty) when the bracket table holds no complete discipline.
    virtual std::vector<Discipline> arr_Diszipline() const = 0;
    virtual void setArr_Diszipline(std::vector<Discipline> list) = 0;

    // Hides the help panel `Cont_Info1` and the group-definition menu `Cont1_m`.
    virtual void hideCont_Info1() = 0;
    virtual void hideCont1_m() = 0;

    // `Top48_geaendert`: the next repaint hands the bracket table to the display folder. The
    // player tables of these windows go to no display copy, so a change of them flags nothing.
    virtual void setTop48_geaendert() = 0;
    // `feld_anzeigen`: redraws the window for `Aktiv_D_0`.
    virtual void feld_anzeigen() = 0;
    // Lets the table-occupancy side window show `Hpt_Tro_Tisch` as it is now, as the window does
    // after each change of the occupancy.
    virtual void refreshTableWindow() = 0;
};

}  // namespace knockout
