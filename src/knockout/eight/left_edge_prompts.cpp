/*
 * Passes a score question on as a copy whose left edge is fetched afresh each time.
 */
#include "knockout/eight/left_edge_prompts.h"

namespace knockout::eight {

std::optional<engine::ScoreResult> LeftEdgePrompts::askScore(const engine::ScoreRequest& request) {
    engine::ScoreRequest placed = request;
    placed.left = leftEdge_();
    return inner_.askScore(placed);
}

}  // namespace knockout::eight
