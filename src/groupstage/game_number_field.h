#pragma once

class QBoxLayout;
class QLineEdit;
class QWidget;

namespace groupstage {

// The "Spiel:" caption and the read-only game number Txt_Spiel of the score dialogs, added to
// the dialog's game line; returns the number field.
QLineEdit* addGameNumberField(QBoxLayout* line, QWidget* parent);

}  // namespace groupstage
