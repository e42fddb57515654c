/*
 * Shows the group overview in a tool window and turns clicks into signals. The data sit in
 * overview_, whose table is held open by session_; a change goes to overview_ first, and refresh()
 * then rebuilds the grid from it. Grid rows are positions in rowsInView(), so a click is
 * translated into a table row before use. linePixels_ is shared by the drawing, the row height and
 * the hit test, which must agree for a click to reach the right player. Removing or moving a
 * player is left to the receivers of the signals.
 */
#include "groups/group_overview_window.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace groups {
namespace {

// Each shown line is at least 18 pixels high; a font whose lines need more gets its own line
// spacing, so that the drawing and the hit test never part.
constexpr int kMinLinePixels = 18;
// The grid columns need 48 + 18 + 300 = 366 pixels, more than this, which is why the grid may show
// a horizontal scroll bar.
constexpr int kWidth = 358;
const QString kAlias = QStringLiteral("gru_anzeige");

// The fixed pitch keeps the caption and the player lines in step, as both use this font. The style
// hint steers the substitution where Courier New is not installed.
QFont fixedFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(12);
    return f;
}

// A line spacing of 15 gives 18, one of 22 stays 22.
int linePixelsOf(const QFont& font) {
    return std::max(kMinLinePixels, QFontMetrics(font).lineSpacing());
}

// The player column: line k of a row at k - 1 line heights below the cell's top, the same
// height the hit test divides by.
class PlayerLines : public QStyledItemDelegate {
  public:
    PlayerLines(int linePixels, QObject* parent)
        : QStyledItemDelegate(parent), linePixels_(linePixels) {}

    // The style paints the cell without text, then the lines are drawn by hand at fixed distances.
    // The style's own text layout would use the font's spacing and drift away from the hit test.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QStringList lines = index.data(Qt::DisplayRole).toString().split(u'\n');
        // Emptied after the lines were taken out, so that the style draws the background but not
        // the text a second time.
        opt.text.clear();
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        painter->save();
        // The text holds a line for every slot while the row is as high as the chosen number of
        // lines, so the rest must not run into the next row.
        painter->setClipRect(opt.rect);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Text));
        for (int k = 0; k < lines.size(); ++k) {
            const QRect line(opt.rect.left() + 3, opt.rect.top() + k * linePixels_,
                             opt.rect.width() - 6, linePixels_);
            // With four lines of 18 pixels the row is 72 high; the fifth line would start at 72,
            // so the loop ends there.
            if (line.top() >= opt.rect.bottom()) break;
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lines[k]);
        }
        painter->restore();
    }

  private:
    int linePixels_;
};

}  // namespace

GruppenExtern::GruppenExtern(const store::WorkFolder& work, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(work),
      linePixels_(linePixelsOf(fixedFont())) {
    setObjectName(QStringLiteral("Gruppen_Extern"));
    setWindowTitle(QStringLiteral("Anzeige d. Gruppen Belegung"));
    // Closing destroys the window, so a caller should fetch it through instance() rather than keep
    // a pointer.
    setAttribute(Qt::WA_DeleteOnClose);

    // The buffer table is reused when the folder has it and created otherwise; its old rows do not
    // matter, as building the overview empties it.
    store::Table& gru =
        work.tableExists(QLatin1String(tables::kGruAnzeige))
            ? session_.open(QLatin1String(tables::kGruAnzeige), kAlias)
            : session_.create(QLatin1String(tables::kGruAnzeige), tables::gruAnzeige(), kAlias);
    // overview_ keeps a reference to this table, so session_ has to stay alive as long as
    // overview_ is used.
    overview_ = std::make_unique<GroupOverview>(gru);
    try {
        // The participant table is read through a session of its own that ends with this block, so
        // the window does not hold that table open.
        store::Session read(work);
        overview_->gru_anzeige_erstellen(read.open(QLatin1String(tables::kTtAlle)));
    } catch (const store::StoreError&) {
        // Without a readable participant table the window shows no groups.
        overview_->gru_anzeige_erstellen(store::Table(QString(), tables::ttAlle()));
    }
    // Comes after the overview is filled, because the spinner and the prefix list take their first
    // values from it.
    buildControls();

    // As high as the screen leaves room for, title bar included.
    const int height = platform::roomForHeight(this) - 20;
    setMaximumWidth(kWidth);
    resize(kWidth, height);
    refresh();
    platform::fitRowsToFontBelow(this);
}

GruppenExtern::~GruppenExtern() = default;

GruppenExtern* GruppenExtern::open(const store::WorkFolder& work, QWidget* parent) {
    // An open window is returned as it is, and work and parent are then ignored.
    if (auto* open = instance()) return open;
    auto* window = new GruppenExtern(work, parent);
    // The key is the one instance() looks up, so the next open() finds this window.
    platform::screens().bind(QLatin1String(kExtXyGruppen), window);
    window->show();
    return window;
}

GruppenExtern* GruppenExtern::instance() {
    return platform::screens().windowAs<GruppenExtern>(QLatin1String(kExtXyGruppen));
}

void GruppenExtern::buildControls() {
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setColumnCount(3);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Gruppe"), QString(),
                                      QStringLiteral("      Name             Verein        TTR")});
    grid_->horizontalHeader()->setFont(fixedFont());
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setColumnWidth(0, 48);
    grid_->setColumnWidth(1, 18);
    grid_->setColumnWidth(2, 300);
    // The view does not take ownership of a delegate, so the grid is made its parent to have it
    // deleted in time.
    grid_->setItemDelegateForColumn(2, new PlayerLines(linePixels_, grid_));
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Mouse presses in an item view arrive at its viewport, so a filter on the grid itself would
    // miss them.
    grid_->viewport()->installEventFilter(this);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int viewRow, int column) {
        if (column != 0) return;
        // The grid numbers just the rows in view: if the filter shows table rows 4 and 7, grid row
        // 1 stands for table row 7.
        const std::vector<int> rows = overview_->rowsInView();
        if (viewRow < 0 || viewRow >= static_cast<int>(rows.size())) return;
        overview_->highlight(rows[viewRow]);
        overview_->setCurrentRow(rows[viewRow]);
        refresh();
        // Sent last, so that the window already shows the new highlight when the receivers run.
        emit gruppeGewaehlt(overview_->code(rows[viewRow]));
    });

    spinner_ = new QSpinBox(this);
    spinner_->setObjectName(QStringLiteral("Spinner_Anz"));
    // The same limits as in GroupOverview::setLinesPerGroup(), so the number shown is the number
    // used.
    spinner_->setRange(3, kOverviewSlots);
    // Set before the connection is made, so that the first value does not trigger a refresh of the
    // unfinished window.
    spinner_->setValue(overview_->linesPerGroup());
    connect(spinner_, &QSpinBox::valueChanged, this, [this](int lines) {
        overview_->setLinesPerGroup(lines);
        refresh();
    });

    auto* filterFrame = new QFrame(this);
    filterFrame->setObjectName(QStringLiteral("Cont_Filter"));
    filterFrame->setToolTip(QStringLiteral("Auswahl Gruppen verkürzt um 1 Zeichen."));
    combo_ = new QComboBox(filterFrame);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setMaxVisibleItems(20);
    // activated reports a choice by the user, not an index set by the program, so refilling the
    // list does not change the filter.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        overview_->setFilter(combo_->itemText(index));
        syncFilterControls();
        refresh();
    });
    filterAus_ = new QPushButton(QStringLiteral("AUS"), filterFrame);
    filterAus_->setObjectName(QStringLiteral("Cmd_Filter_aus"));
    connect(filterAus_, &QPushButton::clicked, this, [this] {
        overview_->filterAus();
        syncFilterControls();
        refresh();
    });
    auto* filterLayout = new QHBoxLayout(filterFrame);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->addWidget(new QLabel(QStringLiteral("Filter:"), filterFrame));
    filterLayout->addWidget(combo_, 1);
    filterLayout->addWidget(filterAus_);

    auto* help = new QToolButton(this);
    help->setObjectName(QStringLiteral("Img_Help"));
    help->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    help->setAutoRaise(true);
    connect(help, &QToolButton::clicked, this, &GruppenExtern::showHelp);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Anzeige p. Gruppe"), this));
    top->addWidget(spinner_);
    top->addStretch();
    top->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(filterFrame);
    layout->addWidget(grid_, 1);

    // The list is filled before the controls are matched to the filter; with no filter at the
    // start, the box is blank and "AUS" is disabled.
    refreshPrefixes();
    syncFilterControls();
}

void GruppenExtern::showHelp() {
    // A popup goes away with the next click elsewhere.
    auto* panel = new QFrame(this, Qt::Popup);
    panel->setObjectName(QStringLiteral("Cont_Help"));
    // A new panel is made for each call, so closing has to free the old one.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setFrameShape(QFrame::Box);
    auto* l = new QVBoxLayout(panel);
    l->addWidget(new QLabel(QStringLiteral("DblClick für Gruppenwechsel"), panel));
    l->addWidget(new QLabel(
        QStringLiteral("RechtsClick für Menü:  Spieler löschen oder verschieben."), panel));
    // A popup is a window of its own and is placed in screen coordinates, hence the conversion.
    panel->move(mapToGlobal(QPoint(10, 40)));
    panel->show();
}

// Refills the box after a group row was added. The shown text is remembered because clearing loses
// it; it is selected again if a filter is set and the prefix still exists, otherwise the box stays
// blank.
void GruppenExtern::refreshPrefixes() {
    const QString shown = combo_->currentText();
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(overview_->prefixes());
    combo_->setCurrentIndex(overview_->filter().isEmpty() ? -1 : combo_->findText(shown));
}

// Needed after every step that may drop the prefix, including a highlight that lifted the filter
// for good.
void GruppenExtern::syncFilterControls() {
    if (overview_->filter().isEmpty()) {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(-1);
    }
    filterAus_->setEnabled(!overview_->filter().isEmpty());
}

// Rebuilds the cells from scratch. setItem() hands the new item to the grid, which deletes the one
// it replaces.
void GruppenExtern::refresh() {
    const std::vector<int> rows = overview_->rowsInView();
    const int lines = overview_->linesPerGroup();
    const bool anyHighlight = overview_->highlightedRow() >= 0;
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const int r = rows[i];
        auto* code = new QTableWidgetItem(overview_->code(r).trimmed());
        code->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Without a highlighted group the cells keep their normal background. Once there is one,
        // it turns pink and the others pale blue.
        if (anyHighlight) {
            code->setBackground(r == overview_->highlightedRow() ? QColor(255, 190, 255)
                                                                 : QColor(200, 255, 255));
        }
        grid_->setItem(i, 0, code);
        // The symbol font's "q" is a black arrow pointing down.
        auto* mark = new QTableWidgetItem(overview_->overflow(r) ? QStringLiteral("⬇") : QString());
        mark->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid_->setItem(i, 1, mark);
        QStringList text;
        // Empty slots get a line too, so line k of the cell is always slot k; the hit test counts
        // on that.
        for (int k = 1; k <= kOverviewSlots; ++k) {
            text << overview_->name(r, k) + u' ' + overview_->club(r, k) + u' ' +
                        overview_->rating(r, k);
        }
        auto* players = new QTableWidgetItem(text.join(u'\n'));
        players->setFont(fixedFont());
        players->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid_->setItem(i, 2, players);
        // Four lines of 18 pixels make a row 72 high; the delegate cuts off what lies below.
        grid_->setRowHeight(i, linePixels_ * lines);
    }
    const int current = overview_->currentRow();
    const auto it = std::find(rows.begin(), rows.end(), current);
    // A current row that is filtered out or -1 is not found, and the grid then stays where it was.
    if (it != rows.end()) grid_->scrollToItem(grid_->item(static_cast<int>(it - rows.begin()), 0));
}

// A right press in the player column opens the menu for the player under the mouse. Other events
// are passed on, which the double click on the group column depends on.
bool GruppenExtern::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const QPoint pos = mouse->position().toPoint();
            const QModelIndex index = grid_->indexAt(pos);
            if (index.isValid() && index.column() == 2) {
                const int line = (pos.y() - grid_->visualRect(index).top()) / linePixels_ + 1;
                const std::vector<int> rows = overview_->rowsInView();
                if (index.row() < static_cast<int>(rows.size()))
                    showRowMenu(rows[index.row()], line, mouse->globalPosition().toPoint());
            }
            // Right presses end here in the other columns too, where they open no menu.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GruppenExtern::showRowMenu(int row, int line, const QPoint& globalPos) {
    if (line < 1 || line > kOverviewSlots) return;
    const QString name = overview_->name(row, line).trimmed();
    if (name.isEmpty()) return;  // an empty line has no player to act on
    // The code is copied because popup() returns at once: the signals then carry the group itself
    // and not a row number that may have changed while the menu was open.
    const QString code = overview_->code(row);
    // A menu left from an earlier click is removed first; deleting a null pointer does nothing.
    delete menu_.data();
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Menu_Spieler"));
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    menu_->addSection(name);
    QAction* remove = menu_->addAction(QStringLiteral("Spieler entfernen"));
    menu_->addSeparator();
    QAction* move = menu_->addAction(QStringLiteral("Spieler verschieben"));
    connect(remove, &QAction::triggered, this,
            [this, code, line] { emit spielerEntfernen(code, line); });
    connect(move, &QAction::triggered, this, [this, code, line] {
        // Both values are set before the signal goes out, so a receiver can already read them.
        _Gruppe = code;
        _Nr = line;
        emit spielerVerschieben(code, line);
    });
    menu_->popup(globalPos);
}

void GruppenExtern::Spi_nach_Gruppe(const QString& code, int k, const QString& name,
                                    const QString& club, const QString& rating) {
    const int rowsBefore = overview_->table().recordCount();
    overview_->Spi_nach_Gruppe(code, k, name, club, rating);
    // A higher record count means that a row was appended, and with it perhaps a new prefix;
    // otherwise the box needs no refill.
    if (overview_->table().recordCount() != rowsBefore) refreshPrefixes();
    refresh();
}

// Removing a player does not append a row, so the prefix list stays as it is.
void GruppenExtern::Spi_entf_Gruppe(const QString& code, int k) {
    overview_->Spi_entf_Gruppe(code, k);
    refresh();
}

bool GruppenExtern::Gruppe_markieren(const QString& code, bool wantsResult) {
    const int rowsBefore = overview_->table().recordCount();
    const bool lifted = overview_->Gruppe_markieren(code, wantsResult);
    if (overview_->table().recordCount() != rowsBefore) refreshPrefixes();
    // Highlighting with wantsResult may have cleared the prefix, and the box and the "AUS" button
    // have to show that.
    syncFilterControls();
    refresh();
    return lifted;
}

void GruppenExtern::Gruppe_erneuern(const QString& code) {
    // Taken before the try block because both the normal path and the fallback may append a row.
    const int rowsBefore = overview_->table().recordCount();
    try {
        store::Session read(session_.folder());
        // The table is opened before the overview is touched, so a failure to open it leaves the
        // slots unchanged and the fallback just highlights the row.
        overview_->Gruppe_erneuern(code, read.open(QLatin1String(tables::kTtAlle)));
    } catch (const store::StoreError&) {
        // The window only shows; a participant table it cannot read leaves the row as it was.
        overview_->Gruppe_markieren(code, true);
    }
    if (overview_->table().recordCount() != rowsBefore) refreshPrefixes();
    syncFilterControls();
    refresh();
}

}  // namespace groups
