#include "knockout/common/table_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "store/store_error.h"

namespace knockout {
namespace {

constexpr int kRowPixels = 32;
constexpr int kExtraPixels = 20;
constexpr int kMaxWidth = 225;
constexpr const char* kRowProperty = "tableRow";
const QString kAlias = QStringLiteral("Spiele");
const QColor kEightPlayerRow(255, 255, 0);
const QColor kOtherRow(228, 228, 228);

QString field(const store::Table& t, int row, const char* name) {
    return t.hasField(name) ? t.trimmed(row, name) : QString();
}

ShownTable readRow(const store::Table& t, int row) {
    ShownTable s;
    s.tisch = t.hasField("Tisch") ? t.text(row, "Tisch") : QString();
    s.spieler1 = field(t, row, "Spieler1");
    s.spieler2 = field(t, row, "Spieler2");
    s.feldname = field(t, row, "Feldname");
    s.achter = t.hasField("_8er") && t.isTrue(row, "_8er");
    s.partition.d0 = t.hasField("D_0") ? int(t.intOr0(row, "D_0")) : 0;
    s.partition.d1 = field(t, row, "D_1");
    s.partition.d2 = field(t, row, "D_2");
    s.partition.bemerkung = field(t, row, "Bemerkung");
    s.partition.feld816 = field(t, row, "Feld_8_16");
    return s;
}

QLabel* box(const char* name, const QFont& font, Qt::Alignment align, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setAlignment(align);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setLineWidth(1);
    return l;
}

}  // namespace

TableWindow::TableWindow(const store::WorkFolder& work, QString tableFile, const QString& caption,
                         bool rowColours, PauseEnds pauseEnds)
    // Beside the modal main menu the window must belong to it, and from the start: given its
    // parent once shown, it is unmapped and mapped again at once, which a busy window manager can
    // miss, leaving it off the screen.
    : QWidget(platform::screens().window(QLatin1String(platform::kMorvane)),
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(work),
      tableFile_(std::move(tableFile)),
      rowColours_(rowColours),
      pauseEnds_(pauseEnds) {
    setObjectName(QStringLiteral("_tischbelegung_spezial"));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    buildGrid();
    refresh();
    placeOnScreen();
}

void TableWindow::buildGrid() {
    grid_ = new QTableWidget(0, 1, this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->horizontalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(kRowPixels);
    grid_->verticalHeader()->setDefaultSectionSize(kRowPixels);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setShowGrid(false);
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A share of the column too short for every table shows the scroll bar inside the column's
    // width, not beyond the screen's edge.
    grid_->setMinimumWidth(kTableColumn / 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
}

void TableWindow::placeOnScreen() {
    // The table windows of several knock-out windows open together share the column, one
    // beneath the other, rather than one hiding the other at the same place; each scrolls
    // through its tables where its share is too short for them all.
    QList<TableWindow*> column;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* t = qobject_cast<TableWindow*>(w);
        if (t && t != this && t->isVisible() && !t->isMinimized()) column << t;
    }
    std::sort(column.begin(), column.end(),
              [](const TableWindow* a, const TableWindow* b) { return a->y() < b->y(); });
    column << this;
    const QRect area = screen()->availableGeometry();
    const int share = area.height() / static_cast<int>(column.size());
    for (int k = 0; k < column.size(); ++k) column[k]->placeInColumn(area.top() + k * share, share);
}

void TableWindow::placeInColumn(int top, int share) {
    const QRect area = screen()->availableGeometry();
    const int wanted = kRowPixels * static_cast<int>(rows_.size()) + kExtraPixels;
    setMaximumWidth(kMaxWidth);
    // The title bar needs room too, so the window never reaches below its share of the column.
    const int titleBar = area.height() - platform::roomForHeight(this);
    resize(kTableColumn - platform::frameSidesWidth(this),
           std::max(kRowPixels, std::min(wanted, share - titleBar)));
    move(area.right() + 1 - kTableColumn, top);
}

void TableWindow::refresh() {
    const store::Table* t = nullptr;
    try {
        t = &session_.open(tableFile_, kAlias);
    } catch (const store::StoreError&) {
        return;  // a window that only shows keeps what it showed
    }
    rows_.clear();
    for (int r = 0; r < t->recordCount(); ++r) rows_.push_back(readRow(*t, r));
    showRows();
}

void TableWindow::showRows() {
    const int count = static_cast<int>(rows_.size());
    const int before = grid_->rowCount();
    grid_->setRowCount(count);
    QFont names(QStringLiteral("Arial"));
    names.setPixelSize(11);
    QFont number = names;
    number.setPixelSize(14);
    number.setBold(true);
    for (int r = before; r < count; ++r) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("Cont_Tisch"));
        frame->setFocusPolicy(Qt::ClickFocus);
        auto* layout = new QGridLayout(frame);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(0);
        QLabel* tisch = box("Tisch", number, Qt::AlignCenter, frame);
        tisch->setFixedWidth(28);
        layout->addWidget(tisch, 0, 0, 2, 1);
        layout->addWidget(box("Spieler1", names, Qt::AlignLeft | Qt::AlignVCenter, frame), 0, 1);
        layout->addWidget(box("Spieler2", names, Qt::AlignLeft | Qt::AlignVCenter, frame), 1, 1);
        frame->setProperty(kRowProperty, r);
        frame->installEventFilter(this);
        for (QLabel* l : frame->findChildren<QLabel*>()) {
            l->setProperty(kRowProperty, r);
            l->installEventFilter(this);
        }
        grid_->setCellWidget(r, 0, frame);
        grid_->setRowHeight(r, kRowPixels);
    }
    for (int r = 0; r < count; ++r) {
        QWidget* frame = grid_->cellWidget(r, 0);
        const ShownTable& s = rows_[r];
        frame->findChild<QLabel*>(QStringLiteral("Tisch"))->setText(s.tisch.trimmed());
        frame->findChild<QLabel*>(QStringLiteral("Spieler1"))->setText(s.spieler1);
        frame->findChild<QLabel*>(QStringLiteral("Spieler2"))->setText(s.spieler2);
        if (rowColours_) {
            QPalette p = frame->palette();
            p.setColor(QPalette::Window, s.achter ? kEightPlayerRow : kOtherRow);
            frame->setPalette(p);
            // Inside the grid a widget would take the grid's white base.
            frame->setBackgroundRole(QPalette::Window);
            frame->setAutoFillBackground(true);
        }
    }
}

bool TableWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) platform::flags().BCode_Pause = true;
    // A window system that draws its border only once the window is shown pushes the frame's
    // right edge past the screen's: at its place the window gives up those pixels of its width.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible() && screen()) {
        const QRect area = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        const int over = frame.right() - area.right();
        if (frame.left() == area.right() + 1 - kTableColumn && over > 0 && over < width())
            resize(width() - over, height());
    }
    return QWidget::event(e);
}

bool TableWindow::eventFilter(QObject* watched, QEvent* e) {
    const QVariant row = watched->property(kRowProperty);
    if (!row.isValid()) return QWidget::eventFilter(watched, e);
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(e);
            if (mouse->button() == Qt::RightButton) {
                openMenu(row.toInt(), mouse->globalPosition().toPoint());
                return true;
            }
            if (mouse->button() == Qt::LeftButton ||
                (mouse->button() == Qt::MiddleButton && pauseEnds_.middleClick))
                platform::flags().BCode_Pause = false;
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (pauseEnds_.doubleClick) platform::flags().BCode_Pause = false;
            break;
        case QEvent::FocusOut:
            if (pauseEnds_.focusLoss) platform::flags().BCode_Pause = false;
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, e);
}

void TableWindow::openMenu(int row, const QPoint& globalPos) {
    if (!session_.folder().tableExists(tableFile_)) {
        platform::flags().BCode_Pause = false;
        return;
    }
    const int count = static_cast<int>(rows_.size());
    if (row < 0 || row >= count) return;
    // Row n is table n; a row that names another table stands for that one.
    const int named = rows_[row].tisch.trimmed().toInt();
    const ShownTable chosen = rows_[named >= 1 && named <= count ? named - 1 : row];

    delete menu_.data();
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Menu_Tisch"));
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    const QString title = QStringLiteral("Tisch: ") + chosen.tisch.trimmed();
    menu_->setTitle(title);
    menu_->addSection(title);
    QAction* winner = menu_->addAction(QStringLiteral("Gewinner eintragen"));
    menu_->addSeparator();
    QAction* back = menu_->addAction(QStringLiteral("Spiel geht zurück"));
    // Every way out of the menu ends the pause, a choice made or not.
    connect(menu_, &QMenu::aboutToHide, this, [] { platform::flags().BCode_Pause = false; });
    connect(winner, &QAction::triggered, this, [this, chosen] { handOver(chosen, true); });
    connect(back, &QAction::triggered, this, [this, chosen] { handOver(chosen, false); });
    menu_->popup(globalPos);
}

void TableWindow::handOver(const ShownTable& table, bool winner) {
    // A copy: the owner may refresh this window, or release it, while it works.
    const ShownTable t = table;
    platform::flags().BCode_Pause = false;
    KnockoutWindow* owner = findKnockoutWindow(ownerForm(t));
    if (!owner || t.feldname.isEmpty()) return;
    owner->selectPartition(t.partition);
    platform::flags().BCode_Pause = false;
    if (winner)
        owner->rc_gewinner(t.feldname);
    else
        owner->rc_spielzurueck(t.feldname);
    platform::flags().BCode_Pause = false;
}

}  // namespace knockout
