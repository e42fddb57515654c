/*
 * Keeps one replaceable help callback for the whole program in a function-local static, created on
 * first use.
 */
#include "knockout/common/score_help.h"

#include <utility>

namespace knockout {
namespace {

ScoreHelp& help() {
    static ScoreHelp h;
    return h;
}

}  // namespace

void setScoreHelp(ScoreHelp h) {
    help() = std::move(h);
}

void showScoreHelp(QWidget* dialog) {
    if (help()) help()(dialog);
}

}  // namespace knockout
