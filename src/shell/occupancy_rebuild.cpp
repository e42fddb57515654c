/*
 * Holds the one process-wide rebuild function in a static created on first use; an empty function
 * is replaced by a do-nothing one, so callers need no check.
 */
#include "shell/occupancy_rebuild.h"

namespace shell {
namespace {

OccupancyRebuild none() {
    return [](store::Session&, store::Table&) {};
}

OccupancyRebuild& installed() {
    static OccupancyRebuild rebuild = none();
    return rebuild;
}

}  // namespace

const OccupancyRebuild& occupancyRebuild() {
    return installed();
}

OccupancyRebuild setOccupancyRebuild(OccupancyRebuild rebuild) {
    OccupancyRebuild before = std::move(installed());
    installed() = rebuild ? std::move(rebuild) : none();
    return before;
}

}  // namespace shell
