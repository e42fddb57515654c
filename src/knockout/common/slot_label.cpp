/*
 * Shows the slots, results and connector lines of a draw board and turns mouse input into signals
 * that carry slot names, leaving the work on the matches to the receivers. A drag starts in
 * mousePressEvent with the pressed slot's name as its data, and the label under the mouse checks
 * the mime type before it emits dropped. A slot's colour is also its state: paint writes it to the
 * WindowText role and color reads it back from there.
 */
#include "knockout/common/slot_label.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace knockout {

SlotLabel::SlotLabel(const SlotLabelDef& def, QWidget* parent) : QLabel(parent), def_(def) {
    setObjectName(def.name);
    setGeometry(def.rect);
    setAutoFillBackground(false);
    setAcceptDrops(!isFinal());
    // Small enough for a name of 22 characters; the whole name shows as the tooltip as well.
    QFont f = font();
    f.setPointSize(7);
    setFont(f);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setContextMenuPolicy(Qt::PreventContextMenu);
    paint({}, QColor(0, 255, 0));
}

void SlotLabel::paint(const QString& caption, const QColor& color) {
    setText(caption);
    setToolTip(caption);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor SlotLabel::color() const {
    return palette().color(QPalette::WindowText);
}

QMimeData* SlotLabel::dragData(const QString& slotName) {
    auto* data = new QMimeData;
    data->setData(mimeType(), slotName.toUtf8());
    return data;
}

void SlotLabel::mousePressEvent(QMouseEvent* event) {
    // The final of the 8-slot draw ignores every press; the other finals are only dragged.
    if (isFinal() && def_.name == u"R8") return;
    if (event->button() == Qt::RightButton) {
        if (!isFinal()) emit rightClicked(def_.name, event->globalPosition().toPoint());
        return;
    }
    // A slot with a blank caption has nothing to move, so no drag starts from it.
    if (event->button() != Qt::LeftButton || def_.neverDragged || text().trimmed().isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData(def_.name));
    // exec returns only when the drag has ended, so a directly connected handler of dropped runs
    // while this press is still being handled.
    drag->exec(Qt::MoveAction);
}

void SlotLabel::dragEnterEvent(QDragEnterEvent* event) {
    if (!isFinal() && event->mimeData()->hasFormat(mimeType())) event->acceptProposedAction();
}

void SlotLabel::dropEvent(QDropEvent* event) {
    if (isFinal() || !event->mimeData()->hasFormat(mimeType())) return;
    event->acceptProposedAction();
    // Source and target can be the same slot, since a label also accepts its own drag.
    emit dropped(QString::fromUtf8(event->mimeData()->data(mimeType())), def_.name);
}

ResultLabel::ResultLabel(const MatchDef& def, QWidget* parent) : QLabel(parent), def_(def) {
    setObjectName(def.resultName);
    QFont f = font();
    f.setPointSize(7);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
    setPalette(p);
}

void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    emit doubleClicked(QString::fromStdString(def_.winner.padded()).trimmed());
}

ConnectorLine::ConnectorLine(const MatchDef& def, QWidget* parent) : QFrame(parent) {
    setObjectName(def.lineName);
    setGeometry(def.lineRect);
    setAutoFillBackground(true);
    setBorderColor(QColor(255, 255, 255));
}

void ConnectorLine::setBorderColor(const QColor& color) {
    color_ = color;
    QPalette p = palette();
    // The Window role shows only because the constructor turned on autoFillBackground.
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

}  // namespace knockout
