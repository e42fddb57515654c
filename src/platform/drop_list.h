#pragma once

#include <QTreeWidget>
#include <vector>

class QMimeData;

// The list of the screens that pick groups or players by dragging: its selected rows can be
// dragged onto another such list (the drop is announced with the list it came from, the
// receiver decides what it means, no row travels by itself) and, in a movable list, into
// another order within the list.
namespace platform {

class DropList : public QTreeWidget {
    Q_OBJECT
  public:
    DropList(const QStringList& headers, bool movable, QWidget* parent = nullptr);
    ~DropList() override;

    // The one format a drag of any such list carries: which list it came from.
    static QString mimeType() { return QStringLiteral("application/x-ruv-gruppenliste"); }
    // What a drag of the selected rows carries.
    QMimeData* dragData() const;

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
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The live list a drag came from, or nullptr.
    static DropList* sourceOf(const QMimeData* data);
    bool accepts(const QMimeData* data) const;
    void moveSelectionTo(const QPoint& pos);

    bool movable_;
    int preferredWidth_ = 0;
    quint64 id_;
};

}  // namespace platform
