#pragma once

#include <QDialog>

namespace groupstage {

// The help window on the mouse entry of the exact game-score dialog (window name Form_Info).
// It closes as soon as it loses the focus, so a click back into the dialog ends it.
class InfoForm : public QDialog {
    Q_OBJECT
  public:
    explicit InfoForm(QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace groupstage
