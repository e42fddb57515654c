/*
 * Shows a finished report as a column of white pages in a scroll area and hands it to the printer.
 * The window owns the document, and the page widget paints from a reference to it, so
 * setDocument() replaces the contents in place and then lays the pages out again. The scroll
 * position is the only record of the current page: paging sets the scroll bar, and its signals
 * bring the paging buttons up to date. A resize of the viewport recomputes the page height and
 * returns to the page that was current.
 */
#include "platform/preview_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/report_painter.h"
#include "platform/report_printer.h"

namespace platform {

// On a 1024 x 768 screen the narrow window becomes 850 x 683 and the wide one 1022 x 683. Below
// 850 pixels the wide flag no longer matters: an 800 pixel screen gives 790 either way.
QSize previewSize(const QSize& screen, bool wide) {
    const int height = screen.height() - 85;
    int width = 850;
    if (screen.width() < 850) {
        width = screen.width() - 10;
    } else if (wide) {
        width = screen.width() < 1160 ? screen.width() - 2 : 1160;
    }
    return {width, height};
}

// The pages, scaled to the width of the scroll area, painted only where they are visible.
class PreviewPages : public QWidget {
  public:
    static constexpr int kGap = 12;

    explicit PreviewPages(const report::Document& doc) : doc_(doc) {
        setObjectName(QStringLiteral("Seiten"));
    }

    // Must run before the other geometry methods mean anything, because it sets the page height
    // they use. A4 paper in a width of 624 gives pages of 600 x 849 and a step of 861 from one
    // page to the next. An empty paper size would divide by zero, so size and page height then
    // stay as they were.
    void fitWidth(int width) {
        const QSizeF paper = doc_.paperSize();
        if (paper.isEmpty()) return;
        const int pageWidth = qMax(1, width - 2 * kGap);
        pageHeight_ = qRound(pageWidth * paper.height() / paper.width());
        resize(width, kGap + doc_.pageCount() * (pageHeight_ + kGap));
    }

    QRect pageRect(int page) const {
        return {kGap, kGap + page * (pageHeight_ + kGap), width() - 2 * kGap, pageHeight_};
    }
    // The scroll position that puts the page at the top of the view.
    int pageTop(int page) const { return page * (pageHeight_ + kGap); }
    // The inverse of pageTop(): with a step of 861, values 861 to 1721 are page 1, counted from 0.
    // A value inside a page yields that page, even if only its end is visible. qMax guards the
    // division.
    int pageAt(int scrollValue) const { return scrollValue / qMax(1, pageHeight_ + kGap); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().dark());
        for (int i = 0; i < doc_.pageCount(); ++i) {
            const QRect r = pageRect(i);
            if (!r.intersects(event->rect())) continue;
            painter.fillRect(r, Qt::white);
            painter.setPen(Qt::black);
            // A one pixel outline is drawn one pixel beyond the rectangle's right and bottom
            // edges, so the rectangle is reduced to keep the frame on the page.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            report::paintPage(painter, doc_, i, r);
        }
    }

  private:
    const report::Document& doc_;
    int pageHeight_ = 0;
};

// A dialog to the window system, so that it stays with the window it was opened from.
PreviewWindow::PreviewWindow(bool wide, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Vorschau Fenster"));

    bar_ = new QWidget(this);
    pageCount_ = new QLabel(bar_);
    pageCount_->setObjectName(QStringLiteral("Lbl_Seiten"));
    print_ = new QPushButton(QStringLiteral("Drucken"), bar_);
    print_->setObjectName(QStringLiteral("Cmd_Drucken"));
    close_ = new QPushButton(QStringLiteral("Schließen"), bar_);
    close_->setObjectName(QStringLiteral("Cmd_Schliessen"));
    previous_ = new QPushButton(QStringLiteral("Vorige Seite"), bar_);
    previous_->setObjectName(QStringLiteral("Cmd_Seite_Zurueck"));
    // The shortcut works through the button, so it is dead while updatePaging() has the button
    // disabled.
    previous_->setShortcut(QKeySequence(Qt::Key_PageUp));
    next_ = new QPushButton(QStringLiteral("Nächste Seite"), bar_);
    next_->setObjectName(QStringLiteral("Cmd_Seite_Vor"));
    next_->setShortcut(QKeySequence(Qt::Key_PageDown));
    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->addWidget(print_);
    barLayout->addWidget(close_);
    barLayout->addSpacing(24);
    barLayout->addWidget(previous_);
    barLayout->addWidget(next_);
    barLayout->addStretch();
    barLayout->addWidget(pageCount_);

    // Created without a parent; setWidget() below makes the scroll area its owner. The reference
    // to doc_ stays valid because the member is assigned to, never replaced by another object.
    pages_ = new PreviewPages(doc_);
    scroll_ = new QScrollArea(this);
    // With the bar permanently there, the viewport's width does not depend on the number of pages,
    // so laying out the pages cannot change the width they are laid out for.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(pages_);
    scroll_->setWidgetResizable(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(bar_);
    layout->addWidget(scroll_, 1);

    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { updatePaging(); });
    // A new range can change the current page without moving the value, since the end of the range
    // counts as the last page.
    connect(scroll_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { updatePaging(); });
    // The pages follow the view's width. The view is sized by the layout only when the window
    // is shown, after the document has been set, so its own resizes are the ones to follow.
    scroll_->viewport()->installEventFilter(this);

    const QScreen* screen = QGuiApplication::primaryScreen();
    setFixedSize(previewSize(screen ? screen->geometry().size() : QSize(1024, 768), wide));
    move(0, 0);
    // Starts from a defined empty state: "0 Seiten", with printing and both paging buttons
    // disabled.
    setDocument({});
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::setDocument(report::Document doc) {
    doc_ = std::move(doc);
    const int n = doc_.pageCount();
    pageCount_->setText(n == 1 ? QStringLiteral("1 Seite") : QStringLiteral("%1 Seiten").arg(n));
    print_->setEnabled(n > 0);
    layoutPages();
    // layoutPages() holds on to the page number shown before, but a new document starts at its
    // top.
    scroll_->verticalScrollBar()->setValue(0);
    pages_->update();
}

bool PreviewWindow::print() {
    if (doc_.pageCount() == 0) return false;
    // A printer given by setPrinter() takes precedence. Otherwise one is created at the first
    // print and kept, so later prints from this window use the same object.
    if (!printer_) {
        if (!ownPrinter_) ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_ = ownPrinter_.get();
    }
    return report::printDocument(doc_, *printer_, printerDialog_, this);
}

int PreviewWindow::currentPage() const {
    const QScrollBar* bar = scroll_->verticalScrollBar();
    const int last = qMax(0, doc_.pageCount() - 1);
    // A short last page may never reach the top of the view.
    if (bar->value() >= bar->maximum() && bar->maximum() > 0) return last;
    return qBound(0, pages_->pageAt(bar->value()), last);
}

void PreviewWindow::showPage(int page) {
    if (doc_.pageCount() == 0) return;
    page = qBound(0, page, doc_.pageCount() - 1);
    scroll_->verticalScrollBar()->setValue(pages_->pageTop(page));
}

void PreviewWindow::layoutPages() {
    // Read before fitWidth(), because the scroll value can only be turned into a page with the
    // page height it was set for.
    const int page = currentPage();
    pages_->fitWidth(scroll_->viewport()->width());
    showPage(page);
    // Called directly as well, since the scroll bar sends no signal when neither its value nor its
    // range has changed.
    updatePaging();
}

void PreviewWindow::updatePaging() {
    const int page = currentPage();
    previous_->setEnabled(page > 0);
    next_->setEnabled(page < doc_.pageCount() - 1);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) layoutPages();
    return QDialog::eventFilter(watched, event);
}

// Without a title bar the window is moved by dragging its button bar.
void PreviewWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        bar_->geometry().contains(event->position().toPoint())) {
        dragging_ = true;
        // The grab point relative to the window's corner stays constant during the drag. Grabbed
        // at (300, 20) with the window at (0, 0), a pointer at (350, 60) moves the window to (50,
        // 40).
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void PreviewWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void PreviewWindow::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QDialog::mouseReleaseEvent(event);
}

PreviewForm::PreviewForm(QWidget* parent) : PreviewWindow(false, parent) {
    setObjectName(QStringLiteral("PreviewForm"));
}

Preview2_Form::Preview2_Form(QWidget* parent) : PreviewWindow(true, parent) {
    setObjectName(QStringLiteral("Preview2_Form"));
}

}  // namespace platform
