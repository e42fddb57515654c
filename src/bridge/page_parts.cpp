/*
 * Two helpers for the pages: a callable that passes a question on to the message service, and a
 * tree widget set up as a flat list.
 */
#include "bridge/page_parts.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "platform/messages.h"

namespace bridge {

Ask askThroughMessages() {
    // The service is looked up at each call, not when the callable is made.
    return [](const platform::Message& m) { return platform::messages().present(m); };
}

QTreeWidget* pageList(QWidget* parent, const char* name, const QStringList& headers,
                      const QString& tip) {
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setHeaderLabels(headers);
    l->setRootIsDecorated(false);
    l->setToolTip(tip);
    l->setAllColumnsShowFocus(true);
    l->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return l;
}

}  // namespace bridge
