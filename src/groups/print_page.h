#pragma once

#include <QWidget>
#include <vector>

#include "groups/print_jobs.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace store {
class Session;
}

namespace groups {

// The print page of the group formation screen: game lists, umpire slips (optionally with
// barcode) and blank rasters for every marked group, in list order.
class PrintPage : public QWidget {
    Q_OBJECT

  public:
    explicit PrintPage(store::Session& session, QWidget* parent = nullptr);

    // Fills the group list afresh from tt_ausw, shows the notice when no group has a game
    // table yet and marks the first row. Called each time the page is brought to the front.
    void prepare();

    const std::vector<GroupPrintRow>& rows() const { return rows_; }
    const BarcodeSettings& barcodeSettings() const { return barcode_; }

  signals:
    void backToHub();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<GroupPrintRow> markedRows() const;
    PrintTarget target(int section) const;
    void printGameLists();
    void printUmpireSheets();
    void printRasters();
    void showBarcodeState();
    void leave();

    store::Session& session_;
    std::vector<GroupPrintRow> rows_;
    BarcodeSettings barcode_;
    QTableWidget* list_ = nullptr;
    QLabel* notice_ = nullptr;
    QToolButton* preview_[3] = {};
    QToolButton* printerDialog_[3] = {};
    QCheckBox* barcodeBox_ = nullptr;
    QFrame* scannerShape_ = nullptr;
    QLabel* barcodeOnLabel_ = nullptr;
    QGroupBox* dpiChooser_ = nullptr;
    QRadioButton* dpiOption_[4] = {};
};

}  // namespace groups
