#pragma once

#include <QWidget>

#include "followup/selector_buttons.h"
#include "followup/top/evaluation_marks.h"
#include "store/work_folder.h"

class QLabel;

namespace followup {

// The special-systems selector, inner page "TOP Auswahl" of the follow-up window's special
// page: five buttons open the knock-out windows as windows of their own, six bring a TOP page
// of this window to the front. Every button first has all groups evaluated afresh.
class SpecialSelector : public QWidget {
    Q_OBJECT
  public:
    SpecialSelector(const store::WorkFolder& work, EvaluationMarks& marks,
                    QWidget* parent = nullptr);

  signals:
    // A TOP page button: the page of that system comes to the front with the indicator's text.
    void topSystemChosen(followup::TopSystem system, const QString& indicator);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* knockoutColumn();
    QWidget* topPageColumn();

    store::WorkFolder work_;
    EvaluationMarks& marks_;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* image_ = nullptr;
};

}  // namespace followup
