// What the player picker sees of the Top48 window.
#include "knockout/top48/form_top48.h"

namespace knockout::top48 {

PickerView Form_Top48::view() const {
    PickerView v;
    v.ko80Teil = part_.offset();
    return v;
}

}  // namespace knockout::top48
