#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace federation {

// The help window on exporting participants from the results service and importing our results
// there (window name Form_Info). It closes as soon as it loses the focus: being modal, that only
// happens when the operator turns to another program.
class InfoFormCtt : public QDialog {
    Q_OBJECT
  public:
    explicit InfoFormCtt(QWidget* parent = nullptr);

    // The five help texts, in the order shown.
    static QStringList texts();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QPushButton* beenden_ = nullptr;
    // A deactivation before the window was ever active belongs to its opening, not to the
    // operator leaving it.
    bool wasActive_ = false;
};

// Opens the help window and returns when it has closed.
void showInfoFormCtt(QWidget* parent);

}  // namespace federation
