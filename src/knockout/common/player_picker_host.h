#pragma once

#include <QString>
#include <memory>

#include "knockout/common/picker_caller.h"
#include "knockout/engine/engine.h"
#include "store/session.h"

class QWidget;

namespace knockout {

// The knock-out window that opens the player picker, as the picker sees it: the slot that was
// right-clicked, what is on show, its open tables and its engine, and what it is told after a
// placement.
class PlayerPickerHost {
  public:
    virtual ~PlayerPickerHost() = default;

    virtual QWidget* hostWindow() = 0;
    virtual PickerCaller pickerCaller() const = 0;
    virtual PickerSlot clickedSlot() const = 0;
    virtual PickerView view() const = 0;
    // The caption of the heading label `Ueberschrift` (main/consolation: the discipline shown).
    virtual QString Ueberschrift() const = 0;

    // `Sort_Teiln_setzen`: the sort the picker applies again the next time it opens.
    virtual QString sortTeilnSetzen() const = 0;
    virtual void setSortTeilnSetzen(const QString& sort) = 0;

    // The window's set of open tables. The picker reads the bracket table there, opening it
    // when the window has not, and opens or creates the player table there; it closes again
    // only what it opened.
    virtual store::Session& tables() = 0;
    // An engine of the window's system over its bracket table as open in tables(), with the
    // player table and registry the picker chose for the slot's discipline and draw.
    virtual std::unique_ptr<engine::Engine> engine(store::Table* players,
                                                   const engine::PlayerRegistry* registry) = 0;

    // On opening: the help panel `Cont_Info1` and the group-definition menu `Cont1_m` go.
    virtual void hideHelpPanels() = 0;
    // After a placement: the bracket and player tables' changed flags, then the repaint
    // `feld_anzeigen`, which hands the changed tables to the display copy.
    virtual void markChanged(bool bracket, bool players) = 0;
    virtual void feld_anzeigen() = 0;
};

}  // namespace knockout
