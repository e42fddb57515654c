#pragma once

#include <QStringList>

#include "bridge/draw_save.h"

class QTreeWidget;
class QWidget;

// What the pages of the bridge window share.
namespace bridge {

// The operator's answers through the message service.
Ask askThroughMessages();

// A list of rows with columns under their headings, sized to its contents, no tree lines.
QTreeWidget* pageList(QWidget* parent, const char* name, const QStringList& headers,
                      const QString& tip);

}  // namespace bridge
