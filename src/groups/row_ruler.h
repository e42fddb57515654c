#pragma once

#include <QWidget>

class QTreeView;

namespace groups {

// The numbers 1 to 20 beside a list's rows, each on the height of its row, under the heading
// "Nr." on the height of the list's header: a row's number is the start number its member gets.
// It follows the list's rows as they scroll.
class RowRuler : public QWidget {
    Q_OBJECT
  public:
    RowRuler(QTreeView* list, int count, QWidget* parent = nullptr);

    // Where number n (from 1) stands, in the ruler's own coordinates.
    QRect numberRect(int n) const;
    QRect headingRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int rowHeight() const;
    // In the ruler's coordinates: the list's top edge and the top of its rows' area.
    int listTop() const;
    int viewportTop() const;

    QTreeView* list_;
    int count_;
};

}  // namespace groups
