#pragma once

#include "knockout/common/table_window.h"
#include "shell/knockout_screens.h"

namespace knockout {

// Public name under which the eight- and sixteen-player windows share their table window.
inline constexpr const char* kTischanzeigeSpezial = shell::kTableOccupancyName;

// The table window of the eight- and sixteen-player main and consolation knock-outs, over
// Hpt_Tro_Tisch, which both systems share: the rows of eight-player matches yellow, the others
// grey. A table's match belongs to the sixteen-player window when its row says "16er", else to
// the eight-player window.
class Tisch_Belegung : public TableWindow {
    Q_OBJECT

  public:
    // Opens and shows the window under the public name, or shows the one the name already holds;
    // nullptr while there is no Hpt_Tro_Tisch.
    static Tisch_Belegung* open(const store::WorkFolder& work);
    // The window the public name holds, or nullptr.
    static Tisch_Belegung* instance();

  protected:
    QString ownerForm(const ShownTable& table) const override;

  private:
    explicit Tisch_Belegung(const store::WorkFolder& work);
};

}  // namespace knockout
