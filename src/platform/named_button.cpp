/*
 * Builds push buttons that can be looked up by object name.
 */
#include "platform/named_button.h"

#include <QPushButton>

namespace platform {

QPushButton* namedButton(QWidget* parent, const char* member, const QString& caption,
                         const QString& tip, AutoDefault autoDefault) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(member));
    if (!tip.isEmpty()) b->setToolTip(tip);
    // Qt makes buttons inside a dialog auto-default by itself, so only Off needs a call.
    if (autoDefault == AutoDefault::Off) b->setAutoDefault(false);
    return b;
}

}  // namespace platform
