/*
 * Shows the participant list as a read-only table of nine columns. The model works on a copy of
 * the shown row numbers taken by refresh, while cell texts, dates and deletion marks are read from
 * the table when the view asks for them; so a changed order, filter or record count appears only
 * after refresh. The view adds fixed row and header sizes and reports when the operator enters it
 * or its height changes.
 */
#include "participants/participant_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>

#include "platform/text_rows.h"

namespace participants {
namespace {

struct ColumnDef {
    const char* field;
    const char* header;
    const char* tooltip;
};

// The position in this array is the model column, so the order has to agree with the Col
// constants; the field name is what data and fieldOf read from the table.
constexpr ColumnDef kColumns[kColumnCount] = {
    {"gruppe", "Gruppe", ""},
    {"name", "Name", ""},
    {"verein", "Verein", ""},
    {"bezirk", "Bezirk/Bem.", ""},
    {"ak", "Alterskl.", ""},
    {"ttr", "TTR", "TTR-Wert aus  click-tt  importiert."},
    {"geb_jahr", "G.Jahr", "Geburtsjahr aus  click-tt  importiert."},
    {"geboren", "geboren", "wegen älterer Programmversionen."},
    {"pkte", "Pkte", "wegen älterer Programmversionen."},
};

const QColor kFilterRed(255, 200, 200);

}  // namespace

ParticipantGridModel::ParticipantGridModel(ParticipantList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

QString ParticipantGridModel::fieldOf(int column) {
    return QString::fromLatin1(kColumns[column].field);
}

// A reset makes attached views drop their selection and current index, so the current row has to
// be set again afterwards. A closed list gives an empty model.
void ParticipantGridModel::refresh() {
    beginResetModel();
    rows_ = list_.isOpen() ? list_.rows() : std::vector<int>();
    endResetModel();
}

int ParticipantGridModel::positionOf(int tableRow) const {
    const auto it = std::find(rows_.begin(), rows_.end(), tableRow);
    return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

void ParticipantGridModel::setHeaderColour(int column, const QColor& colour) {
    headerColours_[column] = colour;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ParticipantGridModel::setFilterTint(bool on) {
    if (tint_ == on) return;
    tint_ = on;
    // An empty model has no valid index to report. The range relies on name to age class being
    // neighbouring columns.
    if (!rows_.empty()) emit dataChanged(index(0, ColName), index(rowCount() - 1, ColAk));
}

int ParticipantGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ParticipantGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ParticipantGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || !list_.isOpen()) return {};
    const int row = rows_[index.row()];
    const store::Table& t = list_.table();
    // rows_ may be older than the table: a row number beyond the present record count gives an
    // empty cell instead of a read past the end.
    if (row >= t.recordCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            if (index.column() == ColGeboren) {
                const QDate d = t.date(row, "geboren");
                return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
            }
            return t.text(row, fieldOf(index.column()));
        case Qt::ToolTipRole:
            if (index.column() == ColGruppe)
                return QStringLiteral("Sortieren: Click auf  Überschrift.");
            return {};
        case Qt::BackgroundRole:
            if (tint_ && index.column() >= ColName && index.column() <= ColAk) return kFilterRed;
            return {};
        case kTableRowRole:
            // Leads from any cell to its table row, which can differ from the grid position once a
            // tag or filter applies.
            return row;
        default:
            return {};
    }
}

QVariant ParticipantGridModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || section < 0 || section >= rowCount() || !list_.isOpen())
            return {};
        // The deletion mark of a marked row.
        return list_.table().isDeleted(rows_[section]) ? QStringLiteral("■") : QString();
    }
    if (section < 0 || section >= kColumnCount) return {};
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(kColumns[section].header);
        case Qt::ToolTipRole:
            if (*kColumns[section].tooltip) return QString::fromUtf8(kColumns[section].tooltip);
            return {};
        case Qt::BackgroundRole:
            // An unset colour is invalid and gives no brush, so the style's own header background
            // remains.
            if (headerColours_[section].isValid()) return headerColours_[section];
            return {};
        default:
            return {};
    }
}

ParticipantGrid::ParticipantGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("in_Grid1"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Compact rows, yet high enough for the marks of capital umlauts.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(platform::textRowHeight(font()));
    verticalHeader()->setFixedWidth(14);
    setWordWrap(false);
    // The current row stays visible while the panel has the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void ParticipantGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Window activation and a closing popup also give the view the focus, but the operator did not
    // move there, so entered stays silent.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit entered();
}

void ParticipantGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The event carries viewport sizes, the signal the height of the whole widget; a change of
    // width alone is not reported.
    if (event->size().height() != event->oldSize().height()) emit heightChanged(height());
}

}  // namespace participants
