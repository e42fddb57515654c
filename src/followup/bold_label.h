#pragma once

#include <QFont>
#include <QLabel>

namespace followup {

// A label in bold, as the follow-up window heads its lists and stages.
inline QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace followup
