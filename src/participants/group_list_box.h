#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <vector>

#include "participants/print_choices.h"

class QMimeData;

namespace participants {

// A list of group codes with their numbers of participants, in two columns; several rows can be
// selected. Selected rows can be dragged onto a partner list, which is told what came from
// where; a reorderable list also lets its rows be dragged up and down within itself.
class GroupListBox : public QTreeWidget {
    Q_OBJECT

  public:
    explicit GroupListBox(QWidget* parent = nullptr);

    void setRows(const std::vector<GroupChoice>& rows);
    std::vector<GroupChoice> rows() const;
    QStringList codes() const;
    QStringList selectedCodes() const;  // in list order
    void setReorderable(bool on) { reorderable_ = on; }

    // What a drag of the selected rows carries.
    QMimeData* dragData() const;

  signals:
    // Rows of another list were dropped here.
    void droppedFrom(const QString& sourceList, const QStringList& codes);
    // The rows were put into a new order by dragging.
    void reordered();

  protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    bool accepts(const QMimeData* data) const;
    void moveTo(const QStringList& moved, const QPoint& pos);

    bool reorderable_ = false;
};

}  // namespace participants
