/*
 * Dialog for choosing players from the rating table into age classes. ctt_ holds the list to
 * choose from, shown in the upper grid through filter_ and order1_; tmp_ holds the players taken,
 * shown in the lower grid for the current class ak_ in the order order2_. Changes to the controls
 * update those fields and then call applyFilters() or showChosen(), which rebuild the row lists.
 * An age class has to be chosen before takeRow() can add a player. save() turns tmp_ into a
 * ChoiceTables and writes it; cancel() skips that, and both store tmp_ itself.
 */
#include "federation/ctt_tln_wahl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "federation/choice_grid_model.h"
#include "federation/download_import.h"
#include "platform/messages.h"
#include "platform/outcome.h"
#include "platform/text_rows.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace federation {
namespace {

// These numbers are positions in gridColumns(), as are the cases of tagOfColumn() and the list in
// columnOfTag(). Inserting or moving a column means changing all of them together.
constexpr int kMarkerColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kNumberColumn = 7;

store::Table loadRatingTable(const store::WorkFolder& work) {
    return store::Table::load(work.tablePath(QLatin1String(kTtrTabelle)));
}

std::optional<store::Table> loadIfThere(const store::WorkFolder& work, const char* name) {
    if (!work.tableExists(QLatin1String(name))) return std::nullopt;
    return store::Table::load(work.tablePath(QLatin1String(name)));
}

// The marker column has no header but does have a field, m_P or m_M depending on the grid. The
// last column has neither and stays blank.
std::vector<ChoiceGridModel::Column> gridColumns(const QString& marker) {
    const QString imported = QStringLiteral("%1 aus  click-tt  importiert.");
    return {
        {marker, QString(), QString()},
        {QStringLiteral("Name"), QStringLiteral("Name"), QString()},
        {QStringLiteral("Verein"), QStringLiteral("Verein"), QString()},
        {QStringLiteral("Bezirk"), QStringLiteral("Bezirk"), QString()},
        {QStringLiteral("Sex"), QStringLiteral("m/w"), QString()},
        {QStringLiteral("Geb_Jahr"), QStringLiteral("Geb.J"), imported.arg(u"Geburtsjahr")},
        {QStringLiteral("ttr"), QStringLiteral("TTR"), imported.arg(u"TTR-Wert")},
        {QStringLiteral("InternalNr"), QStringLiteral("Click-tt  Int.Nr."),
         QStringLiteral("wegen älterer Programmversionen.")},
        {QString(), QString(), QString()},
    };
}

// The sort order behind a header; empty for stored order, none for a column without sorting.
std::optional<QString> tagOfColumn(int section, bool ratingGrid) {
    // The two empty results differ: an empty tag asks for stored order, nullopt makes sortGrid()
    // do nothing. Columns 4 and 8 have no sorting, and column 7 has it in the rating grid only.
    switch (section) {
        case 0:
            return QString();
        case 1:
            return QStringLiteral("Name");
        case 2:
            return QStringLiteral("Verein");
        case 3:
            return QStringLiteral("Bezirk");
        case 5:
            return QStringLiteral("Geb_Jahr");
        case 6:
            return QStringLiteral("TTR");
        case 7:
            if (ratingGrid) return QStringLiteral("InternalNr");
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

int columnOfTag(const QString& tag) {
    // The position in this list is the column number, so the tag TTR gives 6. The dash holds the
    // place of column 4, which has no sort order; an empty tag gives 0.
    static const QStringList tags = {QString(),
                                     QStringLiteral("Name"),
                                     QStringLiteral("Verein"),
                                     QStringLiteral("Bezirk"),
                                     QStringLiteral("-"),
                                     QStringLiteral("Geb_Jahr"),
                                     QStringLiteral("TTR"),
                                     QStringLiteral("InternalNr")};
    return static_cast<int>(tags.indexOf(tag));
}

QTableView* makeGrid(const char* name, ChoiceGridModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionsClickable(true);
    grid->horizontalHeader()->setToolTip(
        QStringLiteral("DblClick auf Überschrift zum sortieren !"));
    grid->setColumnWidth(0, 18);
    grid->setColumnWidth(8, 10);
    return grid;
}

// The value is cut and padded to width, with the count right-aligned behind it. With width 17 and
// countWidth 5, the value Nord and the count 12 give Nord, 13 blanks, three more blanks and 12,
// which is 22 characters in all. A count longer than countWidth is not cut and makes the line
// longer.
QString boxLine(const BoxEntry& e, int width, int countWidth) {
    return e.value.left(width).leftJustified(width, u' ') +
           QString::number(e.count).rightJustified(countWidth, u' ');
}

QLabel* label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

}  // namespace

// ctt_ is built from ttr_, so ttr_ must be initialised first; the order of the member declarations
// in the class decides that, not the order written here. A StoreError thrown while loading leaves
// the constructor and is handled by openCttTlnWahl() when it opens the screen.
ctt_Tln_Wahl::ctt_Tln_Wahl(const store::WorkFolder& work, QWidget* parent, QDate today)
    : QDialog(parent),
      work_(work),
      ttr_(loadRatingTable(work)),
      ctt_(buildCttWahl(work, ttr_)),
      tmp_(createTmpTln(work)) {
    setObjectName(QStringLiteral("ctt_Tln_Wahl"));
    setWindowTitle(QStringLiteral("Click-tt  Auswahl"));
    setModal(true);

    const FilterPresets presets = [&] {
        const auto settings = loadIfThere(work_, tables::kSettings);
        return settings ? readPresets(*settings) : FilterPresets{};
    }();
    {
        // Must be ready before buildControls(), which sizes the age class table from akChoices_.
        // Without the first of these tables the list stays empty; without the second it is built
        // with a null pointer in its place.
        const auto ak = loadIfThere(work_, tables::kAkXcode);
        const auto tt = loadIfThere(work_, tables::kTtAlle);
        if (ak) akChoices_ = buildAkChoices(*ak, tt ? &*tt : nullptr);
    }

    buildControls();
    fillDistrictBox();
    fillClubBox();
    jahr_->setValue(defaultFilterYear(today.isValid() ? today : QDate::currentDate()));
    // The spin box signals only a real change of value, so the year is also set directly, in case
    // the default equals the value already shown.
    filter_.year = jahr_->value();
    if (!presets.district.isEmpty()) {
        const int at = district_->findData(presets.district);
        if (at >= 0) district_->setCurrentIndex(at);
        // setCurrentIndex() does not emit activated, so districtChosen() does not run and its
        // steps are done here: set the filter first, then rebuild the club list from it.
        filter_.district = filterText(presets.district, 15);
        fillClubBox();
    }
    applyFilters();
    showChosen();
    info_->setVisible(akChoices_.size() > 56);

    // The screen height less 100 is used, but at least 400: 1040 gives 940, while 450 would give
    // 350 and is raised to 400. Without a primary screen the size stays as it is.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        resize(width(), std::max(400, s->availableGeometry().height() - 100));
    platform::fitRowsToFontBelow(this);
}

ctt_Tln_Wahl::~ctt_Tln_Wahl() = default;

void ctt_Tln_Wahl::buildControls() {
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    top->addLayout(left, 3);

    left->addWidget(label(QStringLiteral("Spieler Auswahl Verband:"), this));
    model1_ = new ChoiceGridModel(ctt_, gridColumns(QStringLiteral("m_P")), this);
    grid1_ = makeGrid("Grid1", model1_, this);
    left->addWidget(grid1_, 3);
    left->addWidget(label(QStringLiteral("Click zum Spieler auswählen."), this));

    auto* chosenHead = new QHBoxLayout;
    chosenHead->addWidget(label(QStringLiteral("Ausgewählte Spieler für Disziplin: "), this));
    disziplinFrame_ = new QFrame(this);
    disziplinFrame_->setObjectName(QStringLiteral("Shape_Disziplin"));
    disziplinFrame_->setFrameShape(QFrame::Box);
    disziplinFrame_->setAutoFillBackground(true);
    auto* frameLayout = new QHBoxLayout(disziplinFrame_);
    disziplin_ = new QLabel(disziplinFrame_);
    disziplin_->setObjectName(QStringLiteral("Lbl_Disziplin"));
    frameLayout->addWidget(disziplin_);
    chosenHead->addWidget(disziplinFrame_, 1);
    left->addLayout(chosenHead);

    model2_ = new ChoiceGridModel(tmp_, gridColumns(QStringLiteral("m_M")), this);
    model2_->setMarkerTooltip(QStringLiteral("Sortieren: Click auf  Überschrift."));
    grid2_ = makeGrid("Grid2", model2_, this);
    left->addWidget(grid2_, 2);
    auto* chosenFoot = new QHBoxLayout;
    chosenFoot->addWidget(label(QStringLiteral("Click zum Spieler entfernen."), this));
    chosenFoot->addStretch();
    chosenFoot->addWidget(label(QStringLiteral("(DblClick auf Überschrift zum sortieren)"), this));
    left->addLayout(chosenFoot);

    auto* right = new QVBoxLayout;
    top->addLayout(right, 2);
    right->addWidget(buildFilterPanel());
    right->addWidget(buildAgePanel(), 1);

    auto* buttons = new QHBoxLayout;
    auto* saveButton = new QPushButton(QStringLiteral("Speichern und Benden"), this);
    saveButton->setObjectName(QStringLiteral("Cmd_Speichern"));
    auto* cancelButton = new QPushButton(QStringLiteral("Abbruch"), this);
    cancelButton->setObjectName(QStringLiteral("Cmd_Abbruch"));
    info_ = new QPushButton(QStringLiteral("Info"), this);
    info_->setObjectName(QStringLiteral("Cmd_Info1"));
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(info_);
    right->addLayout(buttons);

    infoPanel_ = new QFrame(this);
    infoPanel_->setObjectName(QStringLiteral("Cont_Info1"));
    infoPanel_->setFrameShape(QFrame::Box);
    auto* infoLayout = new QVBoxLayout(infoPanel_);
    auto* infoText = new QLabel(
        QStringLiteral("Altersklassen nach \"Klasse 9\"  sind  speziell für den BYTTV.  (Nicht  "
                       "aufgeführte BYTTV Klassen werden beim Einlesen auf vorhandene ähnlich "
                       "lautende umgeleitet, und bei der Erstellung der Click-tt  XML-Upload "
                       "Datei  wieder richtig gestellt.)"),
        infoPanel_);
    infoText->setWordWrap(true);
    infoLayout->addWidget(infoText);
    auto* hide = new QPushButton(QStringLiteral("Info ausblenden"), infoPanel_);
    infoLayout->addWidget(hide);
    right->addWidget(infoPanel_);
    infoPanel_->hide();

    connect(saveButton, &QPushButton::clicked, this, &ctt_Tln_Wahl::save);
    connect(cancelButton, &QPushButton::clicked, this, &ctt_Tln_Wahl::cancel);
    connect(info_, &QPushButton::clicked, infoPanel_, &QWidget::show);
    connect(hide, &QPushButton::clicked, infoPanel_, &QWidget::hide);
    // Only a click on the marker cell takes or removes: a grid's own activation when it gets
    // the focus is no click and does nothing.
    connect(grid1_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == kMarkerColumn) takeRow(i.row());
    });
    connect(grid2_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == kMarkerColumn) removeRow(i.row());
    });
    // Sorting is done by choosing a record order, not by the view's own sorting, so the header
    // double click is handled by sortGrid().
    connect(grid1_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int s) { sortGrid(grid1_, s); });
    connect(grid2_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int s) { sortGrid(grid2_, s); });
    connect(grid1_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ctt_Tln_Wahl::nameHeaderClicked);
}

QWidget* ctt_Tln_Wahl::buildFilterPanel() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(
        label(QStringLiteral("Filter Bezirk                                Filter Verein"), panel),
        0, 0, 1, 2);
    // boxLine() aligns the counts with blanks, which works only in a fixed-pitch font.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    district_ = new QComboBox(panel);
    district_->setObjectName(QStringLiteral("Cb_Bezirk"));
    district_->setToolTip(QStringLiteral("Filter Bezirk"));
    district_->setFont(mono);
    club_ = new QComboBox(panel);
    club_->setObjectName(QStringLiteral("Cb_Verein"));
    club_->setToolTip(QStringLiteral("Filter Verein"));
    club_->setFont(mono);
    club_->setMaxVisibleItems(26);
    grid->addWidget(district_, 1, 0);
    grid->addWidget(club_, 1, 1);

    auto* cont = new QFrame(panel);
    cont->setObjectName(QStringLiteral("Cont"));
    cont->setFrameShape(QFrame::Box);
    auto* row = new QHBoxLayout(cont);
    row->addWidget(label(QStringLiteral("Filter  Geb.Jahr "), cont));
    jahr_ = new QSpinBox(cont);
    jahr_->setObjectName(QStringLiteral("Sp_Jahr"));
    jahr_->setRange(1900, 2099);
    row->addWidget(jahr_);
    einAus_ = new QCheckBox(QStringLiteral("E/A"), cont);
    einAus_->setObjectName(QStringLiteral("Check_Ein_Aus"));
    einAus_->setToolTip(QStringLiteral("Filter  Ein/Aus"));
    row->addWidget(einAus_);
    opJahr_ = new QButtonGroup(cont);
    opJahr_->setObjectName(QStringLiteral("OpGr_Jahr"));
    auto* youth = new QRadioButton(QStringLiteral("Jugend"), cont);
    youth->setObjectName(QStringLiteral("Option1"));
    youth->setToolTip(QStringLiteral("Jugend =>"));
    youth->setChecked(true);
    auto* seniors = new QRadioButton(QStringLiteral("Senioren"), cont);
    seniors->setObjectName(QStringLiteral("Option2"));
    seniors->setToolTip(QStringLiteral("Senioren <="));
    opJahr_->addButton(youth, 1);
    opJahr_->addButton(seniors, 2);
    row->addWidget(youth);
    row->addWidget(seniors);
    grid->addWidget(cont, 2, 0, 1, 2);

    // activated is emitted for the operator's choices only, so the program can change the index in
    // these boxes without starting a filter run.
    connect(district_, &QComboBox::activated, this, &ctt_Tln_Wahl::districtChosen);
    connect(club_, &QComboBox::activated, this, &ctt_Tln_Wahl::clubChosen);
    // Shared by the three year controls: it reads them all again, so filter_ matches the controls
    // whichever one changed. A checked id other than 2 counts as youth.
    auto yearChanged = [this] {
        filter_.yearOn = einAus_->isChecked();
        filter_.youth = opJahr_->checkedId() != 2;
        filter_.year = jahr_->value();
        applyFilters();
    };
    connect(jahr_, &QSpinBox::valueChanged, this, yearChanged);
    connect(einAus_, &QCheckBox::toggled, this, yearChanged);
    // Switching the option toggles two buttons, one off and one on; reacting to the one switched
    // on filters once instead of twice.
    connect(opJahr_, &QButtonGroup::idToggled, this, [yearChanged](int, bool on) {
        if (on) yearChanged();
    });
    return panel;
}

QWidget* ctt_Tln_Wahl::buildAgePanel() {
    auto* panel = new QWidget(this);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(label(QStringLiteral("Altersklasse"), panel));
    col->addWidget(label(QStringLiteral("Disziplin            Neu  Bestand"), panel));
    // Row r of this table stands for akChoices_[r]; showCounts() and chooseAgeClass() rely on it,
    // so the table must not be sorted on its own.
    akWahl_ = new QTableWidget(static_cast<int>(akChoices_.size()), 3, panel);
    akWahl_->setObjectName(QStringLiteral("Ak_Wahl"));
    akWahl_->setToolTip(QStringLiteral("Auswahl durch DblClick"));
    akWahl_->setHorizontalHeaderLabels(
        {QStringLiteral("Ak"), QStringLiteral("Neu"), QStringLiteral("Bestand")});
    akWahl_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    akWahl_->setSelectionBehavior(QAbstractItemView::SelectRows);
    akWahl_->verticalHeader()->hide();
    for (int r = 0; r < akWahl_->rowCount(); ++r) {
        for (int c = 0; c < 3; ++c) akWahl_->setItem(r, c, new QTableWidgetItem);
        akWahl_->item(r, 0)->setText(akChoices_[static_cast<std::size_t>(r)].ak);
    }
    showCounts();
    col->addWidget(akWahl_, 1);
    connect(akWahl_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { chooseAgeClass(row); });
    return panel;
}

void ctt_Tln_Wahl::showCounts() {
    for (int r = 0; r < akWahl_->rowCount(); ++r) {
        const AkChoice& c = akChoices_[static_cast<std::size_t>(r)];
        akWahl_->item(r, 1)->setText(countCell(c.neu));
        akWahl_->item(r, 2)->setText(countCell(c.bestand));
    }
}

void ctt_Tln_Wahl::fillDistrictBox() {
    const QSignalBlocker block(district_);
    district_->clear();
    district_->addItem(QStringLiteral("-OHNE"), QString());
    // The visible text is cut to 17 characters, so the uncut value is kept as item data and used
    // for filtering and searching.
    for (const BoxEntry& e : districtEntries(ttr_)) district_->addItem(boxLine(e, 17, 5), e.value);
}

void ctt_Tln_Wahl::fillClubBox() {
    const QSignalBlocker block(club_);
    // Read before clear() wipes it. The list below depends on filter_.district, so callers set
    // that first. If the old club is missing, findData() gives -1 and the box shows no selection.
    const QString current = club_->currentData().toString();
    club_->clear();
    club_->addItem(QStringLiteral("-OHNE"), QString());
    for (const BoxEntry& e : clubEntries(ttr_, filter_.district))
        club_->addItem(boxLine(e, 22, 4), e.value);
    // The club filter stays set even when its club is not in the new list.
    club_->setCurrentIndex(filter_.club.isEmpty() ? 0 : club_->findData(current));
}

void ctt_Tln_Wahl::districtChosen() {
    // The filter must be set before fillClubBox(), which offers only the clubs clubEntries()
    // returns for that district. If nothing is left after filterText(), the box goes back to
    // -OHNE.
    filter_.district = filterText(district_->currentData().toString(), 15);
    if (filter_.district.isEmpty()) district_->setCurrentIndex(0);
    fillClubBox();
    applyFilters();
}

void ctt_Tln_Wahl::clubChosen() {
    filter_.club = filterText(club_->currentData().toString(), 16);
    if (filter_.club.isEmpty()) club_->setCurrentIndex(0);
    applyFilters();
}

std::vector<int> ctt_Tln_Wahl::orderedRows(const store::Table& t, const QString& tag) const {
    // With a tag the table's own order decides. Without one the record numbers are listed as
    // stored, for three records 0, 1, 2, with no look at deletion marks.
    if (!tag.isEmpty()) return t.order(tag).rows;
    std::vector<int> rows(static_cast<std::size_t>(t.recordCount()));
    for (int r = 0; r < t.recordCount(); ++r) rows[static_cast<std::size_t>(r)] = r;
    return rows;
}

void ctt_Tln_Wahl::applyFilters() {
    std::vector<int> rows;
    // The filter runs over the sorted records, so the result keeps the order of order1_ without
    // sorting again.
    for (int r : orderedRows(ctt_, order1_)) {
        if (passes(ctt_, r, filter_)) rows.push_back(r);
    }
    model1_->setRows(std::move(rows));
    grid1_->horizontalHeader()->setSortIndicatorShown(!order1_.isEmpty());
    if (!order1_.isEmpty())
        grid1_->horizontalHeader()->setSortIndicator(columnOfTag(order1_), Qt::AscendingOrder);
    if (model1_->rowCount() > 0) grid1_->setCurrentIndex(model1_->index(0, 1));
}

void ctt_Tln_Wahl::showChosen() {
    // All of tmp_ is put in order first, then chosenRows() narrows it with the class ak_. The grid
    // therefore has to be rebuilt whenever tmp_, order2_ or ak_ changes.
    model2_->setRows(chosenRows(tmp_, orderedRows(tmp_, order2_), ak_));
    grid2_->horizontalHeader()->setSortIndicatorShown(!order2_.isEmpty());
    if (!order2_.isEmpty())
        grid2_->horizontalHeader()->setSortIndicator(columnOfTag(order2_), Qt::AscendingOrder);
}

void ctt_Tln_Wahl::chooseAgeClass(int row) {
    if (row < 0 || row >= static_cast<int>(akChoices_.size())) return;
    const AkChoice& c = akChoices_[static_cast<std::size_t>(row)];
    // The separator is a row in the list but no class; returning here keeps the class chosen
    // before.
    if (c.ak == QLatin1String(kSeparatorAk)) {
        platform::messages().tell(
            QStringLiteral("'BYTTV'  ist keine Altersklasse !\n\nDient nur zur Info, daß hier "
                           "Dreval-Altersklassen enden !"));
        return;
    }
    // ak_ selects the rows of the lower grid and, with ageGroup_, goes into later takeRow() calls.
    // Records already in tmp_ are untouched, so switching classes loses none of them.
    ak_ = c.ak;
    ageGroup_ = c.ageGroup;
    disziplin_->setText(ageGroup_);
    QPalette p = disziplinFrame_->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    disziplinFrame_->setPalette(p);
    showChosen();
}

void ctt_Tln_Wahl::takeRow(int gridRow) {
    if (gridRow < 0 || gridRow >= model1_->rowCount()) return;
    // tableRow() turns the grid row into a record of ctt_. Only Taken reaches the count below; the
    // other results leave counts and grids as they are.
    switch (takePlayer(ctt_, model1_->tableRow(gridRow), tmp_, ak_, ageGroup_)) {
        case TakeResult::NoClass:
            platform::messages().tell(
                QStringLiteral("Noch keine Altesklasse-Disziplin ausgewählt !"),
                QStringLiteral("INFO:"));
            return;
        case TakeResult::AlreadyChosen:
            platform::messages().timed(QStringLiteral("Spieler schon vorhanden ! "), 800);
            return;
        case TakeResult::Taken:
            break;
    }
    // neu is kept by hand and must follow each add here and each removal in removeRow(), or the
    // table of classes shows wrong numbers.
    for (AkChoice& c : akChoices_) {
        if (c.ak == ak_) {
            ++c.neu;
            break;
        }
    }
    showCounts();
    showChosen();
}

void ctt_Tln_Wahl::removeRow(int gridRow) {
    if (gridRow < 0 || gridRow >= model2_->rowCount()) return;
    const int r = model2_->tableRow(gridRow);
    // A record already marked is skipped, so the count goes down once per player.
    if (tmp_.isDeleted(r)) return;
    tmp_.setDeleted(r, true);
    // The class comes from the record and not from ak_, so the matching count is lowered. The
    // record is only marked deleted, and its fields can still be read.
    const QString ak = tmp_.trimmed(r, "Ak");
    for (AkChoice& c : akChoices_) {
        if (c.ak == ak) {
            --c.neu;
            break;
        }
    }
    showCounts();
    showChosen();
}

void ctt_Tln_Wahl::sortGrid(QTableView* grid, int section) {
    const bool rating = grid == grid1_;
    // A double click also delivers a single click first; resetting here keeps successful sorting
    // from adding up to the hint.
    if (rating && (section == kNameColumn || section == kNumberColumn)) nameClicks_ = 0;
    const std::optional<QString> tag = tagOfColumn(section, rating);
    if (!tag) return;
    if (rating) {
        order1_ = *tag;
        applyFilters();
    } else {
        order2_ = *tag;
        showChosen();
        if (model2_->rowCount() > 0) grid2_->setCurrentIndex(model2_->index(0, 1));
    }
}

void ctt_Tln_Wahl::nameHeaderClicked(int section) {
    if (section != kNameColumn) return;
    // Clicks one and two pass silently, the third shows the hint and starts the count anew.
    if (++nameClicks_ < 3) return;
    nameClicks_ = 0;
    platform::messages().timed(QStringLiteral("DblClick zum sortieren !"), 1000, {},
                               platform::Icon::Information);
}

void ctt_Tln_Wahl::closeWorkTables() {
    try {
        tmp_.save();
    } catch (const store::StoreError&) {
        // The chosen list is only kept for looking at later; losing it loses no tournament data.
    }
}

void ctt_Tln_Wahl::save() {
    try {
        // All records of tmp_ are passed, not just the class in view, in the order last chosen for
        // the lower grid. Notices are shown before writing. If either step throws a StoreError,
        // the dialog stays open and tmp_ keeps the choice for another try.
        ChoiceTables chosen = appendChoice(work_, tmp_, orderedRows(tmp_, order2_));
        platform::show(chosen.notices);
        writeChoice(chosen);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
        return;
    }
    closeWorkTables();
    accept();
}

void ctt_Tln_Wahl::cancel() {
    // The list of players taken is stored here too, but appendChoice() and writeChoice() are not
    // run.
    closeWorkTables();
    reject();
}

void openCttTlnWahl(store::Session& caller, QWidget* parent) {
    try {
        // The screen loads its tables from the files, so changes the caller still holds in memory
        // must be saved first, or the screen would count from old data. A table the caller does
        // not have open is passed over.
        if (store::Table* tt = caller.find(store::Session::aliasOf(QLatin1String(tables::kTtAlle)));
            tt && tt->isModified())
            tt->save();
        ctt_Tln_Wahl screen(caller.folder(), parent);
        screen.exec();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
    }
}

}  // namespace federation
