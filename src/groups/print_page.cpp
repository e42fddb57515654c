/*
 * Builds the print page of the groups and turns its three print buttons into documents for the
 * report output. prepare() loads the group rows into rows_ and the table, index for index, so that
 * selected table rows lead back to their data. A print handler reads its section's two switches
 * through target(), then builds and sends a document for each marked group. barcode_ holds the
 * settings for the umpire slips: the check box switches the barcode on, while the resolution
 * chooser and the bar width are reached by a special mouse click caught in eventFilter().
 */
#include "groups/print_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "graphic/graphic.h"
#include "platform/barcode_image.h"
#include "platform/ctrl_alt_click.h"
#include "platform/messages.h"
#include "platform/text_rows.h"
#include "store/session.h"
#include "store/store_error.h"

namespace groups {

namespace {

// The tooltip offers the opposite of the current state: a checked button shows "A" and offers
// switching off. With clicked false it offers switching on, which fits a button just created, as
// that is unchecked.
void showPrinterDialogState(QToolButton* b, bool clicked) {
    const bool on = b->isChecked();
    b->setText(on ? QStringLiteral("A") : QStringLiteral("E"));
    if (!clicked)
        b->setToolTip(QStringLiteral("Einschalten Drucker-Einstellungen."));
    else
        b->setToolTip(on ? QStringLiteral("Ausschalten Drucker-Einstellungen")
                         : QStringLiteral("Einschalten Drucker-Einstellungen"));
}

// The type is tested first because only then may the event be cast to QMouseEvent; the filter gets
// other kinds of events too.
bool isHiddenSettingsClick(QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    return platform::isCtrlAltRightClick(*static_cast<QMouseEvent*>(event));
}

void reportStoreError(const store::StoreError& e) {
    platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
}

}  // namespace

PrintPage::PrintPage(store::Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    auto* heading = new QLabel(QStringLiteral("Ausdruck der Gruppen:"), this);
    heading->setObjectName(QStringLiteral("Lbl_Ausdruck"));
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.3);
    heading->setFont(hf);

    list_ = new QTableWidget(0, 3, this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setHorizontalHeaderLabels(
        {QStringLiteral("Gruppe"), QStringLiteral("Spiele"), QStringLiteral("DinA4")});
    list_->horizontalHeaderItem(1)->setToolTip(QStringLiteral(
        "Schiri-Zettel: 2 Gewinnsätze = 10 pro Blatt,  3 = 8  ,  4 = 6   ,  5 = 6 pro Blatt."));
    list_->horizontalHeaderItem(2)->setToolTip(
        QStringLiteral("Benötigte Anzahl Din A4 Blätter für die Schiri-Zettel. (hilfreich, wenn "
                       "man für jede Gruppe eine andere Papierfarbe verwendet.)"));
    list_->setToolTip(QStringLiteral(
        "Gruppen für Ausdruck markieren. (kein DblClick)  (Spalte 1= Gruppe,  Spalte 2 = Anzahl "
        "Spiele,  3= Anzahl Din A4 Blätter für Schiri-Zettel)"));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    platform::fitRowsToFont(list_);

    notice_ = new QLabel(QStringLiteral("Noch keine Spielfolge einer Gruppe erstellt !"), this);
    notice_->setObjectName(QStringLiteral("Lbl_Keine"));
    notice_->hide();

    auto* sections = new QGridLayout;
    // The order here is the section number: 0 game lists, 1 umpire slips, 2 rasters. It has to
    // match the connects of print[] below and the numbers the print handlers pass to target().
    const struct {
        const char* caption;
        const char* button;
        const char* preview;
        const char* dialog;
    } names[] = {
        {"Name A   >  Name B  (Spieleliste)", "Cmd_SpListe", "Check1", "Check_E1"},
        {"Schiedsrichter- Zettel", "Cmd_Schiri", "Check2", "Check_E2"},
        {"Spielraster (für Handauswertung)", "Cmd_Hand", "Check3", "Check_E3"},
    };
    QPushButton* print[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(names[i].caption), this);
        print[i] = new QPushButton(QStringLiteral("Drucken"), this);
        print[i]->setObjectName(QLatin1String(names[i].button));
        preview_[i] = new QToolButton(this);
        preview_[i]->setObjectName(QLatin1String(names[i].preview));
        preview_[i]->setCheckable(true);
        showPreviewState(preview_[i], false);
        printerDialog_[i] = new QToolButton(this);
        printerDialog_[i]->setObjectName(QLatin1String(names[i].dialog));
        printerDialog_[i]->setCheckable(true);
        showPrinterDialogState(printerDialog_[i], false);
        connect(preview_[i], &QToolButton::clicked, this,
                [b = preview_[i]] { showPreviewState(b, true); });
        connect(printerDialog_[i], &QToolButton::clicked, this,
                [b = printerDialog_[i]] { showPrinterDialogState(b, true); });
        sections->addWidget(caption, i, 0);
        sections->addWidget(print[i], i, 1);
        sections->addWidget(preview_[i], i, 2);
        sections->addWidget(printerDialog_[i], i, 3);
    }
    connect(print[0], &QPushButton::clicked, this, &PrintPage::printGameLists);
    connect(print[1], &QPushButton::clicked, this, &PrintPage::printUmpireSheets);
    connect(print[2], &QPushButton::clicked, this, &PrintPage::printRasters);

    barcodeBox_ = new QCheckBox(this);
    barcodeBox_->setObjectName(QStringLiteral("Check_BarCode"));
    barcodeBox_->setIcon(graphicIcon("barcode1.gif"));
    barcodeBox_->setToolTip(QStringLiteral(
        "Drucken eines Bar-Codes auf den Schiri-Zettel.  Zur schnelleren Ergebniseingabe mit "
        "einem Scanner.  (USB-Anschluß) (Code=39 Extended =Full ASCII enabled) (geeignet: "
        "handelsübliche USB-Scanner mit Code 39 Full ASCII, schon unter 40€ zu bekommen."));
    barcodeBox_->installEventFilter(this);
    scannerShape_ = new QFrame(this);
    scannerShape_->setObjectName(QStringLiteral("Shape_Scanner"));
    scannerShape_->setFixedSize(14, 14);
    scannerShape_->setAutoFillBackground(true);
    barcodeOnLabel_ = new QLabel(QStringLiteral("EIN"), this);
    barcodeOnLabel_->setObjectName(QStringLiteral("Lbl_BarCode"));
    barcodeOnLabel_->installEventFilter(this);
    // barcode_.on has to be set before showBarcodeState(), which reads it and not the check box.
    connect(barcodeBox_, &QCheckBox::toggled, this, [this](bool on) {
        barcode_.on = on;
        showBarcodeState();
    });

    dpiChooser_ = new QGroupBox(this);
    dpiChooser_->setObjectName(QStringLiteral("Cont_dpi"));
    auto* dpiLayout = new QVBoxLayout(dpiChooser_);
    const char* dpiTexts[] = {" 300 dpi", " 600 dpi", " 900 dpi", "1200 dpi"};
    for (int i = 0; i < 4; ++i) {
        dpiOption_[i] = new QRadioButton(QLatin1String(dpiTexts[i]), dpiChooser_);
        dpiOption_[i]->setObjectName(QStringLiteral("Opt_dpi%1").arg(i + 1));
        dpiOption_[i]->setToolTip(QStringLiteral("Geänderter Wert wird nicht fest gespeichert. "));
        dpiLayout->addWidget(dpiOption_[i]);
        // clicked, not toggled: a click on the marked option must hide the chooser as well.
        connect(dpiOption_[i], &QRadioButton::clicked, this, [this, i] {
            // Options 0 to 3 give 300, 600, 900 and 1200 dpi, so the texts in dpiTexts must stay
            // in that order.
            barcode_.dpi = 300 * (i + 1);
            dpiChooser_->hide();
        });
    }
    // setChecked() emits no clicked, so this marks 600 dpi without writing barcode_.dpi, which
    // keeps the value BarcodeSettings starts with.
    dpiOption_[1]->setChecked(true);
    dpiChooser_->hide();

    auto* barcodeRow = new QHBoxLayout;
    barcodeRow->addWidget(barcodeBox_);
    barcodeRow->addWidget(scannerShape_);
    barcodeRow->addWidget(barcodeOnLabel_);
    barcodeRow->addWidget(dpiChooser_);
    barcodeRow->addStretch();

    auto* back = new QPushButton(QStringLiteral("Beenden und Zurück"), this);
    back->setObjectName(QStringLiteral("Command1"));
    connect(back, &QPushButton::clicked, this, &PrintPage::leave);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list_, 1);
    layout->addWidget(notice_);
    layout->addLayout(sections);
    layout->addLayout(barcodeRow);
    layout->addWidget(back, 0, Qt::AlignRight);
    showBarcodeState();
}

void PrintPage::prepare() {
    rows_ = groupPrintRows(session_.folder());
    // In MultiSelection mode selectRow() below does not drop existing marks, so those of an
    // earlier visit are cleared first.
    list_->clearSelection();
    list_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const GroupPrintRow& g = rows_.at(std::size_t(r));
        const QString cells[] = {g.code, g.games, g.sheets};
        for (int c = 0; c < 3; ++c) list_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    notice_->setVisible(rows_.empty());
    if (!rows_.empty()) list_->selectRow(0);
}

// Goes through the rows from top to bottom, so the result is in list order, whatever the order of
// the clicks. Testing column 0 is enough because whole rows are selected. The rows are copied, so
// a print loop does not depend on rows_ staying unchanged while it runs.
std::vector<GroupPrintRow> PrintPage::markedRows() const {
    std::vector<GroupPrintRow> marked;
    for (int r = 0; r < int(rows_.size()); ++r)
        if (list_->item(r, 0) && list_->item(r, 0)->isSelected())
            marked.push_back(rows_.at(std::size_t(r)));
    return marked;
}

// A checked preview switch means no preview, hence direct. With Check2 checked and Check_E2
// unchecked, target(1) gives direct true and printerDialog false: the slips go straight to the
// printer without its dialog.
PrintTarget PrintPage::target(int section) const {
    return {.direct = preview_[section]->isChecked(),
            .printerDialog = printerDialog_[section]->isChecked()};
}

// The target is read once per click, so all marked groups go the same way. The try stands inside
// the loop: a StoreError in one group is reported and the next group still gets its turn.
void PrintPage::printGameLists() {
    const PrintTarget to = target(0);
    for (const GroupPrintRow& g : markedRows()) {
        try {
            sendReport(gameListDocument(session_, g.code), to);
        } catch (const store::StoreError& e) {
            reportStoreError(e);
        }
    }
}

void PrintPage::printUmpireSheets() {
    const PrintTarget to = target(1);
    // Handed over as a callback so that the question comes up only when umpireSheetDocument()
    // calls it, and then for the group at hand. Only Yes leaves the slips of played games out.
    const auto askSkip = [] {
        return platform::messages().ask(
                   QStringLiteral("Sollen Schiri-Zettel übersprungen werden,\n\nbei denen schon "
                                  "ein Ergebniss eingegeben wurde ?"),
                   QStringLiteral("ACHTUNG:"), platform::Icon::Question, platform::Buttons::YesNo,
                   platform::Answer::Yes) == platform::Answer::Yes;
    };
    for (const GroupPrintRow& g : markedRows()) {
        try {
            // No document means there is no slip layout for this number of winning games; the
            // group is passed over without a message. A blank or non-numeric winning field counts
            // as 0.
            if (const auto doc =
                    umpireSheetDocument(session_, g.code, g.winningGames(), barcode_, askSkip))
                sendReport(*doc, to);
        } catch (const store::StoreError& e) {
            reportStoreError(e);
        }
    }
}

void PrintPage::printRasters() {
    const PrintTarget to = target(2);
    for (const GroupPrintRow& g : markedRows()) {
        try {
            // seatCount() turns the text into a number, " 8" into 8. Without a raster for it, as
            // for a collective group, nothing is sent and the loop goes on.
            if (const auto doc = rasterDocument(session_, g.code, g.seatCount()))
                sendReport(*doc, to);
        } catch (const store::StoreError& e) {
            reportStoreError(e);
        }
    }
}

void PrintPage::showBarcodeState() {
    QPalette p = scannerShape_->palette();
    p.setColor(QPalette::Window, barcode_.on ? QColor(144, 238, 144) : QColor(40, 60, 40));
    scannerShape_->setPalette(p);
    barcodeOnLabel_->setVisible(barcode_.on);
}

// The chooser is hidden so that a later visit to the page does not start with it open.
void PrintPage::leave() {
    dpiChooser_->hide();
    emit backToHub();
}

void PrintPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returning true swallows the press, so the widget itself never sees it; everything else takes the
// normal way.
bool PrintPage::eventFilter(QObject* watched, QEvent* event) {
    if (isHiddenSettingsClick(event)) {
        if (watched == barcodeBox_) {
            dpiChooser_->show();
            return true;
        }
        if (watched == barcodeOnLabel_) {
            // Switches between 3 and 4; any value other than 3 goes back to 3. The label is
            // visible only while the barcode is on, so the width can be changed only then.
            const bool widen = barcode_.factor == 3;
            barcode_.factor = widen ? 4 : 3;
            platform::messages().timed(
                widen
                    ? QStringLiteral("BarCode-Strichbreite von 3 auf 4 umgeschaltet !  (=breiter)")
                    : QStringLiteral("BarCode-Strichbreite zurück von 4 auf 3 !  (=normal)"),
                2000);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace groups
