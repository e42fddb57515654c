#pragma once

#include "knockout/common/table_window.h"

namespace knockout {

// Public name under which the Top48 and the Top24 variant A windows share their table window.
inline constexpr const char* kTischanzeige48Spezial = "Tischanzeige_48_Spezial";

// The table window of the Top48 knock-out over Top48Tisch, or of Top24 variant A over
// Top24aTisch, as the opening window says ("Top48" or "Top24a").
class Tisch48_Belegung : public TableWindow {
    Q_OBJECT

  public:
    // Opens and shows the window under the public name, or shows the one the name already holds;
    // nullptr while the occupancy table of that system does not exist.
    static Tisch48_Belegung* open(const store::WorkFolder& work, const QString& system);
    // The window the public name holds, or nullptr.
    static Tisch48_Belegung* instance();

    // The system the window was opened for.
    const QString& xTop24_48() const { return system_; }

  protected:
    QString ownerForm(const ShownTable& table) const override;

  private:
    Tisch48_Belegung(const store::WorkFolder& work, const QString& system);

    QString system_;
};

}  // namespace knockout
