/*
 * Builds and drives the modal window in which participants are entered, searched, sorted and
 * filtered. create opens the tables, then builds the controls, then sets the starting state; each
 * stage needs the one before. list_ holds the current row, order and filter, and the grid only
 * mirrors it: a move changes list_ first, and focusList then brings the grid and the entry panel
 * into line. A click in the grid goes the other way, through currentRowChanged into list_. The
 * flags syncingGrid_ and inFocusList_ keep these two directions from setting each other off, and
 * closed_ stops handlers once the tables are being closed.
 */
#include "participants/participant_screen.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "graphic/graphic.h"
#include "participants/entry_widgets.h"
#include "participants/participant_entry_panel.h"
#include "participants/participant_grid.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace participants {
namespace {

// Least widths in pixels, in column order; together 646. buildControls widens a column whose
// heading needs more room.
constexpr int kColumnWidths[kColumnCount] = {48, 150, 112, 56, 78, 40, 46, 76, 40};

// Our own small picture: the rename sign.
QPixmap renamePicture() {
    QPixmap pm(34, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(220, 30, 30));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 34, 22), 4, 4);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"), 8, QFont::Bold);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 34, 22), Qt::AlignCenter, QStringLiteral("Ak"));
    return pm;
}

}  // namespace

// Only takes over its arguments and registers the window. No table is open and no control exists
// until create has gone through its further steps, so the other methods must not be called on an
// object that is merely constructed.
ParticipantScreen::ParticipantScreen(store::Session& session, ParticipantScreenActions actions,
                                     QWidget* parent)
    : QDialog(parent),
      session_(session),
      work_(session.folder()),
      actions_(std::move(actions)),
      list_(session) {
    setObjectName(QStringLiteral("inp_tln_ruv"));
    setWindowTitle(QStringLiteral("Eingabe der Teilnehmer:"));
    setModal(true);
    platform::screens().add(this);
}

ParticipantScreen::~ParticipantScreen() {
    if (closed_) return;  // closed already; the set may be another screen's by now
    closed_ = true;
    // An exception leaving a destructor would end the program, so a failure is dropped here, while
    // done() shows it to the operator.
    try {
        session_.closeAll();
    } catch (...) {
        // Every change has been written as it was made.
    }
}

// Gives nothing when the entry buffer is missing or a table cannot be opened; the operator has
// then been told already, and run simply returns.
std::unique_ptr<ParticipantScreen> ParticipantScreen::create(store::Session& session,
                                                             ParticipantScreenActions actions,
                                                             QWidget* parent) {
    // Asked before the screen object exists, so that a missing buffer leaves the session
    // untouched.
    if (!session.folder().exists(QLatin1String(tables::kEntryBuffer))) {
        platform::messages().tell(bufferMissingMessage());
        return nullptr;
    }
    std::unique_ptr<ParticipantScreen> s(
        new ParticipantScreen(session, fillDefaults(std::move(actions)), parent));
    try {
        s->openTables();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
        // Leaving here destroys the half-made screen, and its destructor closes whatever
        // openTables had opened by then.
        return nullptr;
    }
    s->buildControls();
    s->openSecondPart();
    return s;
}

void ParticipantScreen::run(store::Session& session, ParticipantScreenActions actions,
                            QWidget* parent) {
    std::unique_ptr<ParticipantScreen> s = create(session, std::move(actions), parent);
    if (s) s->exec();
}

void ParticipantScreen::openTables() {
    try {
        turnierName_ = tournamentName(work_);
    } catch (const store::StoreError&) {
        turnierName_.clear();  // a damaged settings table only costs the headline
    }
    buffer_ = std::make_unique<EntryBuffer>(session_);
    // A StoreError from the buffer or from this table is not caught here but ends the opening in
    // create, unlike the one for the tournament name above.
    store::Table& t = session_.open(QLatin1String(tables::kTtAlle), QLatin1String(kTtAlleAlias));
    // Belongs to each opening of tt_alle; ratingChoice does the same after it opens the table
    // again. The orders that setOrder names rest on these tags.
    addParticipantTags(t);
    ratingListPresent_ = work_.tableExists(QStringLiteral("ttr_tabelle"));
}

// Rows count from 0, so -1 can stand for a list at its end, which has no current row.
ParticipantView ParticipantScreen::view() const {
    return ParticipantView{session_, list_.filter(), list_.orderTag(),
                           list_.current().value_or(-1)};
}

// ---- Controls

void ParticipantScreen::buildControls() {
    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    heading_ = new QLineEdit(QStringLiteral("Eingabe der Teilnehmer:"), this);
    heading_->setObjectName(QStringLiteral("Txt_Titel"));
    heading_->setReadOnly(true);
    heading_->setFocusPolicy(Qt::NoFocus);
    QFont hf(QStringLiteral("Arial"), 14, QFont::Bold);
    heading_->setFont(hf);
    heading_->setFixedWidth(320);
    top->addWidget(heading_);
    top->addStretch();
    root->addLayout(top);

    root->addWidget(buildSearchRow());

    auto* main = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    grid_ = new ParticipantGrid(this);
    model_ = new ParticipantGridModel(list_, this);
    grid_->setModel(model_);
    // Adds up to the grid's minimum width: row header, 20 pixels and the columns. With no heading
    // wider than its column that is the header plus 666, so the columns are not squeezed out of
    // view.
    int gridWidth = grid_->verticalHeader()->width() + 20;
    for (int c = 0; c < kColumnCount; ++c) {
        // The columns cannot be resized, so each is at least as wide as its heading.
        const int w = std::max(kColumnWidths[c], grid_->horizontalHeader()->sectionSizeHint(c));
        grid_->setColumnWidth(c, w);
        gridWidth += w;
    }
    grid_->setMinimumWidth(gridWidth);
    grid_->horizontalHeader()->setSectionsClickable(true);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // A negative option marks a column that has no order of its own; a click on its heading
        // does nothing.
        const int option = sortOptionForColumn(column);
        if (option >= 0) sortChosen(option);
    });
    connect(grid_, &ParticipantGrid::entered, this, [this] {
        // focusList loads the entry itself after setting the focus. Without this check a signal
        // raised during its setFocus call would load it a second time.
        if (!inFocusList_) griddatInInput();
    });
    connect(grid_, &ParticipantGrid::heightChanged, this, [this] { updatePageSize(); });
    // Has to follow setModel: a view gets a new selection model there, and a connection made
    // earlier would not hear the changes.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // While refreshList or focusList move the selection themselves, syncingGrid_ is
                // set and the change must not run back into list_. The index is invalid when the
                // selection has been cleared.
                if (closed_ || syncingGrid_ || !current.isValid()) return;
                // The grid counts shown rows, list_ counts table rows. In group order the top
                // line, grid row 0, may be table row 17, so the number has to go through
                // shownRows().
                list_.setCurrent(model_->shownRows().at(current.row()));
                griddatInInput();
            });
    left->addWidget(grid_, 1);
    left->addWidget(buildPagingRow());
    left->addWidget(buildFilterRow());

    auto* marks = new QHBoxLayout;
    auto* mark = platform::namedButton(
        this, "Cmd_Loesch_Markierung", QStringLiteral("&Lösch-Markierung Ein/Aus"),
        QStringLiteral("Daten zum Löschen markieren."), platform::AutoDefault::Off);
    auto* remove = platform::namedButton(
        this, "Cmd_loeschen", QStringLiteral("löschen"),
        QStringLiteral("Teilnehmer mit Löschmarkierung entfernen."), platform::AutoDefault::Off);
    connect(mark, &QPushButton::clicked, this, [this] { toggleMark(); });
    connect(remove, &QPushButton::clicked, this, [this] { removeMarked(); });
    marks->addWidget(mark);
    marks->addWidget(remove);
    marks->addStretch();
    left->addLayout(marks);
    main->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    panel_ = new EntryPanel(this);
    connect(panel_, &EntryPanel::storeRequested, this, [this] { store(); });
    connect(panel_, &EntryPanel::newModeClicked, this, [this](bool on) { newModeClicked(on); });
    connect(panel_, &EntryPanel::duplicateRequested, this, [this] { duplicate(); });
    connect(panel_, &EntryPanel::carryOverTicked, this, [this](ChoiceField f) { carryOver(f); });
    connect(panel_, &EntryPanel::ratingChoiceRequested, this, [this] { ratingChoice(); });
    right->addWidget(panel_);
    right->addWidget(buildSortGroup());
    right->addWidget(buildPrintGroup());
    right->addWidget(buildTools());
    right->addStretch();
    main->addLayout(right);
    root->addLayout(main, 1);

    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a search box would
    // then press one of them. The loop stands last so that it also reaches the buttons inside the
    // panel and the groups built above.
    for (auto* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

QWidget* ParticipantScreen::buildSearchRow() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(16, 0, 0, 0);
    // Indexed by the value of rule.box, not by the position of the rule, as searchBoxes_ is. A
    // further box needs a further width here.
    const int widths[] = {46, 34, 148, 110, 54, 76};
    const FieldValidator::Case Up = FieldValidator::Case::Upper;
    for (const SearchBoxRule& rule : searchBoxRules()) {
        const int i = static_cast<int>(rule.box);
        auto* box = new QLineEdit(row);
        box->setObjectName(QString::fromLatin1(rule.member));
        box->setToolTip(QString::fromUtf8(rule.tooltip));
        box->setFixedWidth(widths[i]);
        if (rule.box == SearchBox::Nr) {
            box->setValidator(new FieldValidator(3, FieldValidator::Case::Keep, box,
                                                 QStringLiteral("0123456789 +-")));
            box->setEnabled(false);
        } else {
            box->setValidator(new FieldValidator(rule.autoSearchLength, Up, box));
        }
        // Lets eventFilter see focus and keys before the box does; searchBoxEntered and searchKey
        // are called from there.
        box->installEventFilter(this);
        const SearchBox which = rule.box;
        // Enter searches whatever the box holds. Typing searches only when searchesByItself
        // agrees, and the last argument tells search which of the two it was.
        connect(box, &QLineEdit::returnPressed, this, [this, which] { search(which, true); });
        // textEdited comes from the operator's typing only, so text set by the program starts no
        // search.
        connect(box, &QLineEdit::textEdited, this, [this, which](const QString& text) {
            if (searchesByItself(which, text)) search(which, false);
        });
        searchBoxes_[i] = box;
        h->addWidget(box);
    }
    koDaten_ = new QCheckBox(QStringLiteral("KO-Daten ?"), row);
    koDaten_->setObjectName(QStringLiteral("Check_KO"));
    koDaten_->setToolTip(QStringLiteral(
        "Bei Lfdnr vor dem Namen ( KO-Tln), die  Namen Suche um 4 Zeichen versetzt aktivieren."));
    connect(koDaten_, &QCheckBox::toggled, this, [this](bool on) { koDatenToggled(on); });
    h->addWidget(koDaten_);
    h->addStretch();
    return row;
}

QWidget* ParticipantScreen::buildSortGroup() {
    auto* box = new QWidget(this);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("SORTIEREN"), box);
    QFont lf = label->font();
    lf.setBold(true);
    label->setFont(lf);
    v->addWidget(label);
    auto* frame = new QFrame(box);
    frame->setObjectName(QStringLiteral("SortGroup"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(frame);
    sortGroup_ = new QButtonGroup(this);
    const auto& options = sortOptions();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(options[i].caption), frame);
        rb->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // The button id is the index in sortOptions, the numbering that sortChosen also gets from
        // a click on a heading. The object names run one higher: id 0 is Option1.
        sortGroup_->addButton(rb, i);
        // Fills the grid downwards in columns of four: option 5 lands in row 1, column 1.
        g->addWidget(rb, i % 4, i / 4);
    }
    // idClicked follows a click only. Checking a button from code, as openSecondPart does, moves
    // the mark but sorts nothing.
    connect(sortGroup_, &QButtonGroup::idClicked, this, [this](int id) { sortChosen(id); });
    v->addWidget(frame);
    return box;
}

QWidget* ParticipantScreen::buildFilterRow() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);

    auto* frame1 = new QFrame(row);
    frame1->setToolTip(QStringLiteral("Bereichs-Auswahl"));
    auto* f1 = new QHBoxLayout(frame1);
    f1->setContentsMargins(2, 2, 2, 2);
    combo1_ = new QComboBox(frame1);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setFocusPolicy(Qt::ClickFocus);
    combo1_->addItems(filterChoices());
    // activated reports a choice by the operator, even of the entry already shown, and stays
    // silent when code changes the index.
    connect(combo1_, &QComboBox::activated, this,
            [this](int index) { combo1Chosen(combo1_->itemText(index)); });
    f1->addWidget(combo1_);
    h->addWidget(frame1);

    auto* frame2 = new QFrame(row);
    frame2->setToolTip(
        QStringLiteral("Auswahl Altersklassen, Vereine od.Bezirke je nach Bereichswahl."));
    auto* f2 = new QHBoxLayout(frame2);
    f2->setContentsMargins(2, 2, 2, 2);
    combo2_ = new QComboBox(frame2);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    combo2_->setFocusPolicy(Qt::ClickFocus);
    combo2_->setMaxVisibleItems(25);
    combo2_->setMinimumWidth(150);
    auto* values = new QStandardItemModel(0, 2, combo2_);
    combo2_->setModel(values);
    // A table as the popup shows both columns of the model, while the closed box shows column 0.
    // The model is set before the view, because the combo box passes its own model on to the view
    // it is given.
    auto* valueView = new QTableView(combo2_);
    valueView->horizontalHeader()->hide();
    valueView->verticalHeader()->hide();
    valueView->setSelectionBehavior(QAbstractItemView::SelectRows);
    valueView->setShowGrid(false);
    valueView->setMinimumWidth(200);
    combo2_->setView(valueView);
    combo2_->setModelColumn(0);
    combo2_->installEventFilter(this);
    connect(combo2_, &QComboBox::activated, this, [this](int index) { combo2Chosen(index); });
    f2->addWidget(combo2_);
    h->addWidget(frame2);

    filterToggle_ =
        platform::namedButton(row, "Check_Filter_ein", QStringLiteral("Filter EIN"),
                              QStringLiteral("Filter  EIN / AUS"), platform::AutoDefault::Off);
    filterToggle_->setCheckable(true);
    filterToggle_->setEnabled(false);
    filterToggle_->setFocusPolicy(Qt::ClickFocus);
    connect(filterToggle_, &QPushButton::clicked, this, [this] { filterToggleClicked(); });
    h->addWidget(filterToggle_);

    // Line and lamp start hidden because the list opens without a filter.
    lampLine_ = new QFrame(row);
    lampLine_->setObjectName(QStringLiteral("Line_Filter"));
    lampLine_->setFrameShape(QFrame::HLine);
    lampLine_->setFixedWidth(16);
    lampLine_->setVisible(false);
    h->addWidget(lampLine_);
    lamp_ = new QLabel(row);
    lamp_->setObjectName(QStringLiteral("Img_Filter_Lampe"));
    lamp_->setPixmap(filterLampPicture());
    lamp_->setToolTip(QStringLiteral("ACHTUNG:  Filter ist eingeschaltet !!"));
    lamp_->setVisible(false);
    h->addWidget(lamp_);

    filterCount_ = new QLabel(QStringLiteral("(---)"), row);
    filterCount_->setObjectName(QStringLiteral("Lbl_Filter_Anz"));
    filterCount_->setToolTip(QStringLiteral("Anzahl der angezeigten Spieler ."));
    h->addWidget(filterCount_);
    h->addStretch();
    return row;
}

QWidget* ParticipantScreen::buildPagingRow() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto add = [&](const QString& text, const char* member, const QString& tooltip,
                   std::function<void()> move) {
        QPushButton* b =
            platform::namedButton(row, member, text, tooltip, platform::AutoDefault::Off);
        b->setFixedWidth(44);
        // move is copied into the slot, since the parameter is gone by the time the button is
        // clicked. It changes list_ alone; focusList afterwards shows the new row in the grid and
        // loads it into the panel.
        connect(b, &QPushButton::clicked, this, [this, move] {
            move();
            focusList();
        });
        h->addWidget(b);
        return b;
    };
    add(QStringLiteral("|<"), "Cmd_Erster", QStringLiteral("Erster"), [this] { list_.first(); });
    // The caption is a start value that updatePageSize replaces. mSkip_ is read at the click, so
    // the step follows the present height of the grid.
    pageBack_ = add(QStringLiteral("-7"), "Cmd_Minus_n", {}, [this] { list_.skip(-mSkip_); });
    add(QStringLiteral("<"), "Cmd_Vorheriger", QStringLiteral("Vorheriger"),
        [this] { list_.previous(); });
    add(QStringLiteral(">"), "Cmd_Naechster", QStringLiteral("Nächster"), [this] { list_.next(); });
    pageOn_ = add(QStringLiteral("+7"), "Cmd_Plus_n", {}, [this] { list_.skip(mSkip_); });
    add(QStringLiteral(">|"), "Cmd_Letzter", QStringLiteral("Letzter"), [this] { list_.last(); });
    h->addStretch();
    return row;
}

QWidget* ParticipantScreen::buildTools() {
    auto* box = new QWidget(this);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);

    excelFrame_ = new QFrame(box);
    excelFrame_->setObjectName(QStringLiteral("Shape_Excel"));
    excelFrame_->setAutoFillBackground(true);
    auto* ef = new QHBoxLayout(excelFrame_);
    ef->setContentsMargins(4, 4, 4, 4);
    auto* excel = platform::namedButton(
        excelFrame_, "Cmd_Fld_Excel", QStringLiteral("Daten nach Excel übernehmen."),
        QStringLiteral("Übernahme der Daten ins Excel für eigene Listen od. "
                       "Anwendungen"),
        platform::AutoDefault::Off);
    connect(excel, &QPushButton::clicked, this, [this] { chosenFieldsExport(); });
    ef->addWidget(excel);
    h->addWidget(excelFrame_);

    auto* rename = new ClickLabel(box);
    rename->setObjectName(QStringLiteral("Img_Ak_Rename"));
    rename->setPixmap(renamePicture());
    rename->setToolTip(QStringLiteral("zum Umbennenen der Altersklasse."));
    rename->setCursor(Qt::PointingHandCursor);
    connect(rename, &ClickLabel::clicked, this, [this] { ageClassRename(); });
    h->addWidget(rename);

    auto* back = platform::namedButton(box, "Cmd_Zurueck", QStringLiteral("&Zurück zum Startmenü"),
                                       QStringLiteral("Zurück zum Startprogramm."),
                                       platform::AutoDefault::Off);
    // reject() leads to done(), as Escape does, so the tables are closed on the same path.
    connect(back, &QPushButton::clicked, this, [this] { reject(); });
    h->addWidget(back);
    return box;
}

// ---- Opening and closing

void ParticipantScreen::openSecondPart() {
    // The height comes first, because updatePageSize works out the page from the height of the
    // grid.
    fitHeight();
    updatePageSize();
    store::Table& t = list_.table();
    panel_->setCount(t.recordCount());
    panel_->setRatingChoiceEnabled(ratingListPresent_);
    // The order must be set before first(), which otherwise would pick the first row in entry
    // order.
    list_.setOrder(QStringLiteral("gruppe"));
    list_.first();
    sortGroup_->button(0)->setChecked(true);
    highlightHeaders(ColGruppe, ColGebJahr);
    refreshChoices();
    resetFilterControls();
    // With participants the first one is loaded and the count shown. An empty table has no row to
    // load, so the screen starts in new mode with a cleared entry.
    if (t.recordCount() > 0) {
        focusList();
        filterCount_->setText(QStringLiteral("(%1)").arg(t.recordCount()));
    } else {
        panel_->setNewMode(true);
        neuClearInp();
        filterCount_->setText(QStringLiteral("(---)"));
    }
}

void ParticipantScreen::fitHeight() {
    // A window without a screen of its own is measured against the primary one; with neither, only
    // the width is set.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    resize(std::max(sizeHint().width(), 1080), height());
    if (s) {
        // The title bar counts too: the whole window stays on the screen.
        const int available = platform::roomForHeight(this);
        if (height() < available + 15) resize(width(), available - 15);
    }
    // Lays the controls out at once instead of at the next event, so that the grid has its new
    // height when openSecondPart asks for the page size.
    if (layout()) layout()->activate();
}

void ParticipantScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing the window can change the height of the grid once more, so the page size taken while
    // opening is worked out again.
    updatePageSize();
}

void ParticipantScreen::done(int result) {
    // Set before the tables close: the grid's row handler, griddatInInput and eventFilter return
    // early from now on and do not reach for a closed table. It also keeps the destructor from
    // closing the session again, when another screen may be using it.
    closed_ = true;
    try {
        session_.closeAll();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
    }
    // Reached after a failed close as well; the error is shown, but it does not hold the window
    // open.
    QDialog::done(result);
}

// ---- The list

void ParticipantScreen::updatePageSize() {
    if (!grid_) return;
    // A grid 200 pixels high gives (200 - 35) / 18, cut to 9, and the buttons read -9 and +9.
    mSkip_ = pageSize(grid_->height());
    pageBack_->setText(QStringLiteral("-%1").arg(mSkip_));
    pageOn_->setText(QStringLiteral("+%1").arg(mSkip_));
}

// Brings the grid into line with list_, never the reverse: rows are read again and the current one
// is selected and scrolled into view. The entry panel is left alone; focusList adds that part.
void ParticipantScreen::refreshList() {
    syncingGrid_ = true;
    model_->refresh();
    const auto cur = list_.current();
    const int pos = cur ? model_->positionOf(*cur) : -1;
    if (pos >= 0) {
        // Keeps the column the operator was in. Without a current cell the column is -1, which
        // becomes 0.
        const int column = std::max(0, grid_->currentIndex().column());
        grid_->selectionModel()->setCurrentIndex(
            model_->index(pos, column),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid_->scrollTo(model_->index(pos, column));
    } else {
        // Drops the grid's current cell along with the selection, so a list at its end, or on a
        // row that is not shown, marks nothing.
        grid_->selectionModel()->clear();
    }
    syncingGrid_ = false;
}

// The usual last step after list_ has moved: refresh the grid, put the cursor in the given column,
// take the focus and load the entry.
void ParticipantScreen::focusList(int column) {
    refreshList();
    const auto cur = list_.current();
    const int pos = cur ? model_->positionOf(*cur) : -1;
    if (pos >= 0) {
        syncingGrid_ = true;
        // refreshList has selected the row already, but in the column used before; this moves the
        // cursor to the column asked for.
        grid_->selectionModel()->setCurrentIndex(
            model_->index(pos, column),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        syncingGrid_ = false;
    }
    inFocusList_ = true;
    grid_->setFocus(Qt::OtherFocusReason);
    inFocusList_ = false;
    // Called directly, because a grid that already has the focus sends no new focus event.
    griddatInInput();
}

// Ends an entry in progress. With a current row, new mode is left and the panel is filled from the
// table, so typed values not yet stored are replaced. At the end of the list the values are not
// reloaded, only the displays are reset. Record numbers start at 1: row 0 shows 1, and the end of
// a list of 40 shows 41.
void ParticipantScreen::griddatInInput() {
    if (closed_) return;
    const auto cur = list_.current();
    if (cur) {
        panel_->setNewMode(false);
        buffer_->loadFrom(list_.table(), *cur);
        panel_->showValues(buffer_->values());
    }
    setHeadingTooltip(cur);
    panel_->setModeDisplay(false);
    panel_->setCarryOverVisible(false);
    // At the end of the list the record number is the one after the last, as dBase counts.
    panel_->setRecordNumber(cur ? *cur + 1 : list_.table().recordCount() + 1);
    neuOderAendern_.clear();
    panel_->setPending(false);
    grid_->viewport()->update();
}

void ParticipantScreen::setHeadingTooltip(std::optional<int> row) {
    // At the end of the list the tooltip of the last loaded participant stays; a row with an empty
    // number clears it.
    if (!row) return;
    const QString nr = list_.table().text(*row, "internalnr").trimmed();
    heading_->setToolTip(nr.isEmpty() ? QString() : QStringLiteral("Click-tt Nr:   ") + nr);
}

// The values come from the whole table whatever the filter, so this has to run again after
// participants were added, as ratingChoice does.
void ParticipantScreen::refreshChoices() {
    const store::Table& t = list_.table();
    QStringList all;
    try {
        all = allAgeClasses(work_);
    } catch (const store::StoreError&) {
        // Without a readable age-class table the full list is empty.
    }
    panel_->setChoices(distinctValues(t, QStringLiteral("verein")),
                       distinctValues(t, QStringLiteral("bezirk")),
                       distinctValues(t, QStringLiteral("ak")), all);
}

void ParticipantScreen::showFilterCount() {
    // Without a current row the dashes appear even if the filter lets rows through. count() goes
    // through the list afresh at each call.
    filterCount_->setText(list_.current() ? QStringLiteral("(%1)").arg(list_.count())
                                          : QStringLiteral("(---)"));
}

void ParticipantScreen::ratingChoice() {
    const QString order = list_.orderTag();
    actions_.clickTtChoice(this);
    // The choice works on the file with its own tables and may have appended participants.
    try {
        // Opened under the same alias. list_ looks its table up by that alias on each access and
        // therefore needs no new pointer, but the tags have to be added again.
        store::Table& t =
            session_.open(QLatin1String(tables::kTtAlle), QLatin1String(kTtAlleAlias));
        addParticipantTags(t);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
    }
    refreshChoices();
    panel_->setCount(list_.table().recordCount());
    // The order is taken up again, the place is not: row numbers from before the choice are not
    // relied on, and the list starts at its first row.
    list_.setOrder(order);
    list_.first();
    focusList();
}

// Only watches: search boxes and Combo2 still get their events, as the answer comes from the base
// class in each case.
bool ParticipantScreen::eventFilter(QObject* watched, QEvent* event) {
    if (closed_) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Returning to the window or closing a popup also gives focus but is no entry into the
        // box. Without this test, Combo2 would open its popup again each time the popup closed.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (const SearchBoxRule& rule : searchBoxRules()) {
                if (watched == searchBoxes_[static_cast<int>(rule.box)]) searchBoxEntered(rule.box);
            }
            if (watched == combo2_ && combo2_->count() > 0 && isVisible()) {
                // Queued, so that the focus change is finished before the popup opens. With
                // combo2_ as the context, the call is dropped if the box is destroyed first.
                QMetaObject::invokeMethod(
                    combo2_,
                    [this] {
                        // Tested again here because the window may have closed, or the popup
                        // opened, while the call was waiting.
                        if (!closed_ && !combo2_->view()->isVisible()) combo2_->showPopup();
                    },
                    Qt::QueuedConnection);
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is left out since returnPressed already starts the search; other keys reach
        // searchKey before the box has taken them in.
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            for (const SearchBoxRule& rule : searchBoxRules()) {
                if (watched == searchBoxes_[static_cast<int>(rule.box)]) searchKey(rule.box);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace participants
