/*
 * Polls the program's windows from a timer and writes them as indented JSON to the file named by
 * an environment variable. Each tick builds a fresh snapshot, from the top-level windows through
 * their named controls down to list rows, grid headings and menu entries, and compares its bytes
 * with the last one written. The helpers only read widgets and keep no state; what lives from one
 * tick to the next is that last snapshot. Rectangles are written as x, y, width, height in screen
 * coordinates, so a reader can click into them without further conversion.
 */
#include "platform/gui_probe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "platform/window_checks.h"

namespace platform {

namespace {

QJsonArray rectArray(const QRect& r) {
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

QRect globalRect(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The casts are tried in turn and the first match decides. A widget of another class gives an
// empty text, and control() then leaves the "text" key out.
QString textOf(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* n = qobject_cast<const QAbstractSpinBox*>(w)) return n->text();
    return {};
}

// The rows of a list or grid the operator sees (all columns, joined by "|"), so that a test can
// click one.
QJsonArray visibleRows(const QAbstractItemView* view) {
    QJsonArray rows;
    const QAbstractItemModel* model = view->model();
    if (!model) return rows;
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
        const QModelIndex first = model->index(r, 0, view->rootIndex());
        const QRect cell = view->visualRect(first);
        // visualRect() answers in viewport coordinates, so it is compared with the viewport's own
        // rectangle. A row that is only partly scrolled into view is kept.
        if (!cell.isValid() || !view->viewport()->rect().intersects(cell)) continue;
        QStringList texts;
        for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
            texts << model->index(r, c, view->rootIndex()).data().toString();
        }
        rows.append(QJsonObject{
            {QStringLiteral("text"), texts.join(u'|')},
            {QStringLiteral("rect"),
             rectArray(QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size()))}});
    }
    return rows;
}

// The visible cells of a grid's current row and the column headings, for clicks and checks.
QJsonObject gridState(const QTableView* grid) {
    QJsonObject o;
    const QAbstractItemModel* model = grid->model();
    if (!model) return o;
    QJsonArray headings;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const int x = grid->columnViewportPosition(c);
        const int w = grid->columnWidth(c);
        // The whole width of a column must lie in the viewport, with one pixel of overrun let
        // pass: in a viewport 300 wide, a column at 200 with width 101 is shown (301 <= 301), with
        // width 102 it is not.
        const bool shown = x >= 0 && x + w <= grid->viewport()->width() + 1;
        headings.append(
            QJsonObject{{QStringLiteral("text"), model->headerData(c, Qt::Horizontal).toString()},
                        {QStringLiteral("shown"), shown}});
    }
    o.insert(QStringLiteral("columns"), headings);
    o.insert(QStringLiteral("rows"), model->rowCount());
    const QModelIndex current = grid->currentIndex();
    // Rows and columns count from 0, so -1 can stand for a grid without a current cell.
    o.insert(QStringLiteral("currentRow"), current.isValid() ? current.row() : -1);
    o.insert(QStringLiteral("currentColumn"), current.isValid() ? current.column() : -1);
    return o;
}

// The keys common to all widgets come first, then those that depend on the class. The class tests
// are independent of each other: a QTableView is also an item view and gets both "items" and
// "grid".
QJsonObject control(const QWidget* w) {
    QJsonObject o{{QStringLiteral("name"), w->objectName()},
                  {QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())},
                  {QStringLiteral("rect"), rectArray(globalRect(w))},
                  // The part not hidden by a scroll area or a widget in front; empty when the
                  // control lies out of view.
                  {QStringLiteral("shown"),
                   rectArray(QRect(w->mapToGlobal(w->visibleRegion().boundingRect().topLeft()),
                                   w->visibleRegion().boundingRect().size()))},
                  {QStringLiteral("enabled"), w->isEnabled()},
                  {QStringLiteral("focus"), w->hasFocus()}};
    const QString text = textOf(w);
    if (!text.isEmpty()) o.insert(QStringLiteral("text"), text);
    // A button that cannot be checked gets no "checked" key, which tells it apart from one that is
    // merely unchecked.
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
        o.insert(QStringLiteral("checked"), b->isChecked());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w)) {
        o.insert(QStringLiteral("items"), visibleRows(view));
    }
    if (const auto* grid = qobject_cast<const QTableView*>(w)) {
        o.insert(QStringLiteral("grid"), gridState(grid));
    }
    return o;
}

// The entries of a popup menu: it has no child widgets for them, and a test clicks them.
QJsonArray menuEntries(const QMenu* menu) {
    QJsonArray entries;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QRect r = menu->actionGeometry(a);
        // The ampersand in a caption marks the shortcut letter and is not drawn as such, so
        // "&Open" is written as "Open". The action's rectangle is relative to the menu and is
        // mapped to the screen.
        entries.append(QJsonObject{
            {QStringLiteral("text"), a->text().remove(u'&')},
            {QStringLiteral("rect"), rectArray(QRect(menu->mapToGlobal(r.topLeft()), r.size()))},
            {QStringLiteral("enabled"), a->isEnabled()},
            {QStringLiteral("submenu"), a->menu() != nullptr}});
    }
    return entries;
}

QJsonObject window(const QWidget* w) {
    QJsonArray controls;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        // findChildren() goes through all levels and also returns dialogs and their contents when
        // they are children of this window. The window() test drops those, as they appear under
        // their own top-level entry.
        if (c->window() != w || c->objectName().isEmpty() || !c->isVisible()) continue;
        // Qt gives such names to inner parts of its own widgets, for example a scroll area's
        // viewport.
        if (c->objectName().startsWith(QLatin1String("qt_"))) continue;
        controls.append(control(c));
    }
    QJsonArray faults;
    for (const QString& f : placementFaults(w)) faults.append(f);
    QString text;
    if (const auto* box = qobject_cast<const QMessageBox*>(w)) text = box->text();
    // The id comes from internalWinId() because winId() would create a native window where there
    // is none yet, and taking a snapshot must not change what it describes.
    QJsonObject o{{QStringLiteral("text"), text},
                  {QStringLiteral("name"), w->objectName()},
                  {QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())},
                  {QStringLiteral("title"), w->windowTitle()},
                  {QStringLiteral("frame"), rectArray(w->frameGeometry())},
                  {QStringLiteral("rect"), rectArray(globalRect(w))},
                  {QStringLiteral("modal"), w->isModal()},
                  {QStringLiteral("active"), w->isActiveWindow()},
                  {QStringLiteral("blocked"), blockedByModal(w)},
                  {QStringLiteral("faults"), faults},
                  {QStringLiteral("controls"), controls},
                  // The window's id on the X server, where a test asks which window is
                  // active and which lies on top.
                  {QStringLiteral("xid"), QString::number(w->internalWinId())}};
    if (const auto* menu = qobject_cast<const QMenu*>(w))
        o.insert(QStringLiteral("items"), menuEntries(menu));
    return o;
}

QByteArray snapshot() {
    QJsonArray windows;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const Qt::WindowType type = w->windowType();
        // A tooltip comes and goes with the mouse and would otherwise be listed as a window of its
        // own.
        if (type == Qt::ToolTip || type == Qt::Desktop) continue;
        windows.append(window(w));
    }
    QJsonObject focus;
    if (const QWidget* f = QApplication::focusWidget()) {
        focus = QJsonObject{{QStringLiteral("name"), f->objectName()},
                            {QStringLiteral("window"), f->window()->objectName()}};
    }
    // QJsonObject keeps its keys sorted, so equal objects give equal text whatever the order of
    // insertion. The comparison of bytes in installGuiProbe() relies on this.
    return QJsonDocument(
               QJsonObject{{QStringLiteral("windows"), windows}, {QStringLiteral("focus"), focus}})
        .toJson(QJsonDocument::Indented);
}

}  // namespace

void installGuiProbe() {
    const QString path = qEnvironmentVariable("RUV_GUI_PROBE");
    if (path.isEmpty()) return;
    // The timer belongs to qApp and ends with it, so the application object must exist before this
    // call.
    auto* timer = new QTimer(qApp);
    // The lambda holds its captures as constants; the shared pointer gives it a buffer that it can
    // change and that outlives this function.
    auto last = std::make_shared<QByteArray>();
    QObject::connect(timer, &QTimer::timeout, qApp, [path, last] {
        const QByteArray now = snapshot();
        if (now == *last) return;
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a reader does
        // not meet a half-written snapshot.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(now);
        // The snapshot is remembered only after a successful commit. If opening or committing
        // fails, the next tick still sees a difference and tries again.
        if (file.commit()) *last = now;
    });
    timer->start(100);
}

}  // namespace platform
