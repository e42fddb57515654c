// What the player picker sees of the Top24 variant B window.
#include "knockout/top24b/form_top24.h"

namespace knockout::top24b {

PickerView Form_Top24::view() const {
    PickerView v;
    v.ko48Teil = ko_48_teil();
    return v;
}

}  // namespace knockout::top24b
