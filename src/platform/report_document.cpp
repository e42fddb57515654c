/*
 * Searches a page's items in drawing order, so the first of several matches wins. The pointers
 * returned lead into Page::items and do not survive a reallocation of it.
 */
#include "platform/report_document.h"

namespace platform::report {

QStringList Page::texts() const {
    QStringList out;
    for (const PageItem& i : items) {
        if (i.kind == ElementKind::Text) out.append(i.text);
    }
    return out;
}

const PageItem* Page::find(const QString& name) const {
    for (const PageItem& i : items) {
        if (i.name == name) return &i;
    }
    return nullptr;
}

const PageItem* Page::findText(const QString& text) const {
    for (const PageItem& i : items) {
        if (i.kind == ElementKind::Text && i.text == text) return &i;
    }
    return nullptr;
}

}  // namespace platform::report
