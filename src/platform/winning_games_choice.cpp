/*
 * Builds a row of checkable tool buttons and enters each in the caller's group under its number;
 * Qt parentage gives the buttons to the returned widget and that widget to `parent`.
 */
#include "platform/winning_games_choice.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace platform {

QWidget* winningGamesChoice(QWidget* parent, QButtonGroup* group) {
    auto* games = new QWidget(parent);
    games->setObjectName(QStringLiteral("Optiongroup2"));
    auto* row = new QHBoxLayout(games);
    for (int g = 2; g <= 5; ++g) {
        auto* b = new QToolButton(games);
        b->setObjectName(QStringLiteral("Option%1").arg(g));
        b->setText(QString::number(g));
        b->setCheckable(true);
        b->setChecked(g == 3);
        group->addButton(b, g);
        row->addWidget(b);
    }
    return games;
}

}  // namespace platform
