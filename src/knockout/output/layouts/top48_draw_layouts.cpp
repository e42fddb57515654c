/*
 * Finds a TOP 48 draw page by its exact, case-sensitive name and builds it; other names give
 * nullopt.
 */
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

std::optional<Layout> top48DrawLayout(const QString& name) {
    if (name == u"Top48_8-16er") return top48_8_16er();
    if (name == u"Top48_32er") return top48_32er();
    if (name == u"Top48_4_2er") return top48_4_2er();
    return std::nullopt;
}

}  // namespace knockout::output::layouts
