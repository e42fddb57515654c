/*
 * Adds the caption and number field to a line; without focus the field is skipped by Tab and
 * clicks, and callers fill it through the returned pointer.
 */
#include "groupstage/game_number_field.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace groupstage {

QLineEdit* addGameNumberField(QBoxLayout* line, QWidget* parent) {
    line->addWidget(new QLabel(QStringLiteral("Spiel:"), parent));
    auto* spiel = new QLineEdit(parent);
    spiel->setObjectName(QStringLiteral("Txt_Spiel"));
    spiel->setReadOnly(true);
    spiel->setFocusPolicy(Qt::NoFocus);
    spiel->setMaximumWidth(60);
    line->addWidget(spiel);
    return spiel;
}

}  // namespace groupstage
