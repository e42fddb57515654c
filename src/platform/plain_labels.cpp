#include "platform/plain_labels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace platform {

namespace {

class PlainLabels : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every widget is polished once before it is drawn, whoever made it.
        if (event->type() != QEvent::Polish) return false;
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && label->textFormat() == Qt::AutoText) label->setTextFormat(Qt::PlainText);
        return false;
    }
};

}  // namespace

void showLabelsAsPlainText() {
    static PlainLabels* filter = nullptr;
    if (filter) return;
    filter = new PlainLabels(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace platform
