#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <memory>

#include "platform/report_document.h"

class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace platform {

class PreviewPages;

// The size of a preview window on a screen of the given size (in pixels): the narrow
// PreviewForm or the wide Preview2_Form.
QSize previewSize(const QSize& screen, bool wide);

// A report preview: the pages one below the other, each as wide as the view, scrolled or paged,
// with "Drucken" and "Schließen".
// Caption "Vorschau Fenster", no title bar and no sizing border, at the top left corner of the
// screen, moved by dragging its button bar. exec() waits until the operator closes it; tests
// use show().
class PreviewWindow : public QDialog {
    Q_OBJECT

  public:
    ~PreviewWindow() override;

    void setDocument(report::Document doc);
    const report::Document& document() const { return doc_; }
    // Printing from the preview shows the printer dialog first.
    void setPrinterDialog(bool on) { printerDialog_ = on; }
    bool printerDialog() const { return printerDialog_; }
    // Where printing goes (not taken over); by default the system's default printer.
    void setPrinter(QPrinter* printer) { printer_ = printer; }

    // Prints the document; false when the printer dialog was cancelled or printing failed.
    bool print();

    // Paging: the page at the top of the view, and scrolling a page to the top.
    int currentPage() const;
    void showPage(int page);

  protected:
    PreviewWindow(bool wide, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void layoutPages();
    void updatePaging();

    report::Document doc_;
    QWidget* bar_;
    QLabel* pageCount_;
    QPushButton* print_;
    QPushButton* close_;
    QPushButton* previous_;
    QPushButton* next_;
    QScrollArea* scroll_;
    PreviewPages* pages_;
    QPrinter* printer_ = nullptr;
    std::unique_ptr<QPrinter> ownPrinter_;
    bool printerDialog_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
};

// The preview window of every report but the wide result lists.
class PreviewForm : public PreviewWindow {
    Q_OBJECT

  public:
    explicit PreviewForm(QWidget* parent = nullptr);
};

// The wide preview window of the lists of single results.
class Preview2_Form : public PreviewWindow {
    Q_OBJECT

  public:
    explicit Preview2_Form(QWidget* parent = nullptr);
};

}  // namespace platform
