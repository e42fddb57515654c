#pragma once

#include <QRect>
#include <QWidget>

class QTreeWidget;

namespace groups {

// The numbers 1 to 20 beside the rows of a list, each level with its row (also where the row
// is still empty), so that a row's number is the start number its player gets.
class RowNumbers : public QWidget {
  public:
    RowNumbers(QTreeWidget* list, QWidget* parent);

    static constexpr int kNumbers = 20;
    // Where number k (1..20) is drawn, in this widget's coordinates.
    QRect numberRect(int k) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTreeWidget* list_;
};

}  // namespace groups
