#pragma once

#include <QListWidget>

// A list of the new-tournament screen that takes part in dragging groups between the list of
// built groups and the list of chosen groups. What a drop does is the screen's business: the
// list only says that entries of the other list were dropped on it; within the chosen list a
// drag puts the entries into another order.
namespace shell {

class GroupPickList : public QListWidget {
    Q_OBJECT

  public:
    GroupPickList(const QString& objectName, bool reorderable, QWidget* parent);

    // The format that names the list a drag came from.
    static QString originFormat() { return QStringLiteral("application/x-ruv-gruppenliste"); }

  signals:
    void droppedFromOther();

  protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    bool fromSelf(const QMimeData* mime) const;
    bool fromOther(const QMimeData* mime) const;

    bool reorderable_;
};

}  // namespace shell
