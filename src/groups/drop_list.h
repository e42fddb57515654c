#pragma once

#include <QTreeWidget>
#include <vector>

// A list of several columns whose rows can be dragged onto another list of the same page (the
// drop is announced, the receiver decides what it means) and, where mover bars are wanted, into
// another order within the list.
namespace groups {

class DropList : public QTreeWidget {
    Q_OBJECT
  public:
    DropList(const QStringList& headers, bool movable, QWidget* parent = nullptr);
    // The rows in the order shown, each row's values.
    int rowCount() const { return topLevelItemCount(); }
    // Positions (from 0) of the selected rows, top to bottom.
    std::vector<int> selectedRows() const;
    void selectRow(int row, bool clearOthers = true);
    // The list asks to be as wide as its columns need to show `chars` characters each (or the
    // column's heading, when wider) in the list's font, with room for a vertical scroll bar
    // where asked; where the window has less room it scrolls sideways, and never gets narrower
    // than its first column.
    void fitColumns(const std::vector<int>& chars, bool scrollBarRoom);
    QSize sizeHint() const override;
    // The width column c needs for `chars` characters, or for its heading when wider.
    int columnNeed(int column, int chars) const;

  signals:
    // Rows of `source` were dropped here.
    void droppedFrom(QWidget* source);
    // The rows were dragged into another order.
    void reordered();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    bool movable_;
    int preferredWidth_ = 0;
};

}  // namespace groups
