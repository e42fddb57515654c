#include "graphic/graphic.h"

#include <QtGlobal>

void initGraphics() {
    static const bool done = [] {
        Q_INIT_RESOURCE(graphic);
        return true;
    }();
    Q_UNUSED(done);
}
