// What the player picker sees of the Top24 variant A window.
#include "knockout/top24a/form_top24a.h"

namespace knockout::top24a {

PickerView Form_Top24a::view() const {
    PickerView v;
    v.ko80Teil = ko_80_teil();
    return v;
}

}  // namespace knockout::top24a
