/*
 * Runs the evaluation page for one group at a time. A double click in the group list leads to
 * evaluate, which recalculates the standings, opens their table under a fixed alias and fills the
 * grid. Printing and the entry of mutual rally points build on what evaluate leaves behind: the
 * open alias, the group in state_ and the tie data in tie_. clear closes the session's tables, so
 * after it print has nothing to work on until the next evaluation. setGroups has to run before
 * enter or evaluate, as both look groups up by list row.
 */
#include "groupstage/evaluation_page.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <exception>

#include "groups/print_jobs.h"
#include "groups/raster_arrays.h"
#include "groupstage/entry_zones.h"
#include "groupstage/group_locks.h"
#include "groupstage/layouts/report_layouts.h"
#include "groupstage/print_raster.h"
#include "groupstage/rally_point_dialog.h"
#include "groupstage/standings_fields.h"
#include "groupstage/standings_reader.h"
#include "groupstage/standings_memo.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_table_rows.h"
#include "platform/text_rows.h"
#include "store/store_error.h"

namespace groupstage {

namespace {

// evaluate leaves the standings open under this alias, and print takes an open alias as the sign
// that there is something to print. The alias below it is opened for a single print and closed
// again at its end.
const QString kStandingsAlias = QStringLiteral("gru_ausw");
const QString kReportList = QStringLiteral("ReportListe");
// Counted from 0, this is the "dV-Ball" column, the last of the twelve header labels.
// showStandings stores the raw number there and cellDoubleClicked reads it, so the constant has to
// move if the columns do.
constexpr int kBallColumn = 11;

// The order is binding: the text at index i belongs to option i + 1, and printForm branches on
// these option numbers.
const char* const kPrintForms[] = {"Spiele-Liste mit Platzierung",
                                   "Spiele-Liste m. Einzelsatz o.Pl.", "nur Platzierung",
                                   "Tabellendarstellung"};

// What an operator sees when the cross table cannot be printed: the old error dialog's text
// with its number, 1 standing for a table that could not be read.
const QString kRasterError = QStringLiteral("qen  ") + u'\n' + QString::number(1);

// The games the lists print: unlocked ones, in game-number order.
std::vector<int> unlockedGames(const store::Table& g) {
    // Holds row indexes into the table, not copies, so the result fits only as long as the table's
    // rows stay where they are.
    std::vector<int> rows;
    for (int r = 0; r < g.recordCount(); ++r) {
        if (!g.isDeleted(r) && !g.isTrue(r, "sperr")) rows.push_back(r);
    }
    // A stable sort leaves games with the same number in their table order, so repeated prints
    // list them alike.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return g.intOr0(a, "spiel") < g.intOr0(b, "spiel"); });
    return rows;
}

// Keeps an unset field apart from a stored zero: the first gives an empty text, the second "0".
QString number(const store::Table& t, int row, const char* field) {
    const auto v = t.integer(row, field);
    return v ? QString::number(*v) : QString();
}

}  // namespace

// The widgets kept as raw pointers are children of the page or of a container inside it, so Qt
// deletes them together with the page.
EvaluationPage::EvaluationPage(store::Session& session, GroupStageState& state, QWidget* parent)
    : QWidget(parent), session_(session), state_(state) {
    setObjectName(QStringLiteral("Page2"));
    auto* grid = new QGridLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Gruppe:  "), this));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Label_Auswertung"));
    heading->addWidget(heading_);
    heading->addStretch();
    grid->addLayout(heading, 0, 1);
    groupList_ = new QListWidget(this);
    groupList_->setObjectName(QStringLiteral("List2"));
    groupList_->setToolTip(QStringLiteral("Auswertung der  Gruppe mit DblClick."));
    // The filter empties the standings when the list gains the focus. If a double click brings the
    // focus, it arrives with the first press, so the clearing is over before evaluate fills the
    // grid.
    groupList_->installEventFilter(this);
    connect(groupList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { evaluate(groupList_->row(item)); });
    auto* marks = new MarkTipZone(groupList_, QStringLiteral(" ^ = alle Ergebnisse eingetragen."));
    marks->setObjectName(QStringLiteral("Shape_Info"));
    // The list spans rows 0 to 3 beside heading, standings, buttons and notice. The print controls
    // sit in row 4, below that span, in the second column only.
    grid->addWidget(groupList_, 0, 0, 4, 1);
    // The group codes need little room; the standings take the rest.
    groupList_->setFixedWidth(
        groupList_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW  ^")) +
        groupList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    grid->setColumnStretch(1, 1);
    standingsGrid_ = new QTableWidget(this);
    standingsGrid_->setObjectName(QStringLiteral("Grid2"));
    standingsGrid_->setColumnCount(12);
    standingsGrid_->setHorizontalHeaderLabels({"Platz", "Nr A", " Name", " Verein", " ", "Punkte",
                                               "Sätze", "S-Diff", "Balldif", "dV.Pkte", "dV-Sätze",
                                               "dV-Ball"});
    standingsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    standingsGrid_->verticalHeader()->hide();
    standingsGrid_->setWordWrap(false);
    // Every column in view at once: name and club take the room the figures leave.
    standingsGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    standingsGrid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    standingsGrid_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    connect(standingsGrid_, &QTableWidget::cellDoubleClicked, this,
            &EvaluationPage::cellDoubleClicked);
    grid->addWidget(standingsGrid_, 1, 1);
    auto* buttons = new QHBoxLayout;
    print_ = new QPushButton(QStringLiteral("DRUCKEN: ___"), this);
    print_->setObjectName(QStringLiteral("Drucken"));
    // Stays off until evaluate has standings on show and calls setPrint with their group.
    print_->setEnabled(false);
    connect(print_, &QPushButton::clicked, this, &EvaluationPage::print);
    previewSwitch_ = new QToolButton(this);
    previewSwitch_->setObjectName(QStringLiteral("Check1"));
    previewSwitch_->setCheckable(true);
    groups::showPreviewState(previewSwitch_, false);
    connect(previewSwitch_, &QToolButton::toggled, this,
            [this] { groups::showPreviewState(previewSwitch_, true); });
    checkE1_ = new QPushButton(QStringLiteral("E"), this);
    checkE1_->setObjectName(QStringLiteral("Check_E1"));
    checkE1_->setCheckable(true);
    checkE1_->setToolTip(QStringLiteral("Einschalten Drucker-Einstellungen"));
    // The letter names what the next press does: E switches the printer settings on, A switches
    // them off. The choice itself is not stored anywhere else; printForm reads it from the
    // button's checked state.
    connect(checkE1_, &QPushButton::toggled, this, [this](bool on) {
        checkE1_->setText(on ? QStringLiteral("A") : QStringLiteral("E"));
        checkE1_->setToolTip(on ? QStringLiteral("Ausschalten Drucker-Einstellungen.")
                                : QStringLiteral("Einschalten Drucker-Einstellungen."));
    });
    auto* infoMark = new QLabel(QStringLiteral("°°°"), this);
    infoMark->setObjectName(QStringLiteral("Lbl_Info"));
    // No member keeps this label, so eventFilter recognises it by its object name; renaming it
    // would silence the notice.
    infoMark->installEventFilter(this);
    auto* sperre = new QPushButton(QStringLiteral("Sperre E/A"), this);
    sperre->setObjectName(QStringLiteral("Cmd_Sperre"));
    sperre->setToolTip(QStringLiteral("Sperren von momentan nicht benötigten Gruppen."));
    connect(sperre, &QPushButton::clicked, this, &EvaluationPage::lockPanelRequested);
    buttons->addWidget(lockPicture(this));
    buttons->addWidget(print_);
    buttons->addWidget(previewSwitch_);
    buttons->addWidget(checkE1_);
    buttons->addWidget(infoMark);
    buttons->addStretch();
    buttons->addWidget(sperre);
    grid->addLayout(buttons, 2, 1);
    grid->addWidget(buildPrintControls(), 4, 1);
    info_ = new QFrame(this);
    info_->setObjectName(QStringLiteral("Cont_Info1"));
    info_->setFrameShape(QFrame::Box);
    auto* infoText = new QLabel(QStringLiteral("dV-Ballauswertung erst wenn 3 od. 5 Spieler total "
                                               "gleich. (Genaue Satzeingabe der Spiele ist "
                                               "Voraussetzung) "),
                                info_);
    infoText->setWordWrap(true);
    (new QVBoxLayout(info_))->addWidget(infoText);
    info_->hide();
    grid->addWidget(info_, 3, 1);
    infoTimer_ = new QTimer(this);
    // Starting a running single-shot timer begins its interval anew, so entering the mark again
    // within the 3000 ms keeps the notice up for another full interval.
    infoTimer_->setSingleShot(true);
    infoTimer_->setInterval(3000);
    connect(infoTimer_, &QTimer::timeout, info_, &QWidget::hide);
    platform::fitRowsToFontBelow(this);
}

// Creates options_ and labelDruck_ and only then calls druck_optionen1_4, which uses both without
// testing them. The caller places the returned box in the page's grid.
QWidget* EvaluationPage::buildPrintControls() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* forms = new QWidget(box);
    forms->setObjectName(QStringLiteral("Option_Dru_Group1"));
    auto* column = new QVBoxLayout(forms);
    options_ = new QButtonGroup(forms);
    for (int option = 1; option <= 4; ++option) {
        auto* b = new QRadioButton(QString::fromUtf8(kPrintForms[option - 1]), forms);
        b->setObjectName(QStringLiteral("Option%1").arg(option));
        // The id is the form number that checkedId later hands to print. Option 3, for example,
        // takes its text from index 2, "nur Platzierung".
        options_->addButton(b, option);
        column->addWidget(b);
    }
    // idClicked comes from clicks only, so the setChecked inside druck_optionen1_4 does not call
    // the method a second time.
    connect(options_, &QButtonGroup::idClicked, this, &EvaluationPage::druck_optionen1_4);
    labelDruck_ = new QLabel(box);
    labelDruck_->setObjectName(QStringLiteral("Label_Druck"));
    labelDruck_->installEventFilter(this);
    row->addWidget(forms);
    row->addWidget(labelDruck_);
    row->addStretch();
    druck_optionen1_4(1);
    // Before any choice the label names the first form in short.
    labelDruck_->setText(QStringLiteral("Liste mit Platzierung"));
    return box;
}

void EvaluationPage::druck_optionen1_4(int option) {
    QAbstractButton* chosen = options_->button(option);
    // An id outside 1 to 4 has no button; the choice and the label then stay as they were.
    if (!chosen) return;
    chosen->setChecked(true);
    // All buttons are restyled, not just the chosen one, because the one chosen before has to lose
    // its red colour and underline.
    for (QAbstractButton* b : options_->buttons()) {
        const bool on = b == chosen;
        QPalette palette = b->palette();
        // Both colour roles are set because the widget style decides which of them draws a radio
        // button's text.
        palette.setColor(QPalette::WindowText, on ? QColor(255, 0, 0) : QColor(128, 64, 0));
        palette.setColor(QPalette::ButtonText, on ? QColor(255, 0, 0) : QColor(128, 64, 0));
        b->setPalette(palette);
        QFont font = b->font();
        font.setUnderline(on);
        b->setFont(font);
    }
    // The clicked option keeps the focus; marking the default while building takes none.
    if (chosen->isVisible()) chosen->setFocus();
    labelDruck_->setText(chosen->text());
}

void EvaluationPage::print() {
    // Sent before the checks, so listeners hear of the attempt even if there is nothing to print.
    emit printStarted();
    if (state_.gru_auswertung().isEmpty() || !session_.isOpen(kStandingsAlias)) return;
    const int form = options_->checkedId();
    try {
        printForm(form, session_.get(kStandingsAlias));
    } catch (const std::exception& e) {
        // A failing list gets the store's own words; the cross table answers as it always did.
        const auto* storeError = dynamic_cast<const store::StoreError*>(&e);
        if (form == 4)
            platform::messages().tell(kRasterError);
        else
            platform::messages().tell(
                storeError ? storeError->message() : QString::fromLocal8Bit(e.what()),
                QStringLiteral("FEHLER:"));
    }
    // Standing after the try block, this runs after a success as well as after a caught failure,
    // so the games table does not stay open under the alias. Form 3 returns before opening it.
    session_.close(kReportList);
    // Fills the grid again from the table, provided the alias is still open.
    if (store::Table* standings = session_.find(kStandingsAlias)) showStandings(*standings);
    update();
}

// Form 3 needs the standings alone, forms 1 and 2 list the games, and form 4 builds the cross
// table from both. Errors are not caught here; print turns them into messages and closes the games
// table.
void EvaluationPage::printForm(int form, const store::Table& standings) {
    const groups::PrintTarget target{.direct = previewSwitch_->isChecked(),
                                     .printerDialog = checkE1_->isChecked()};
    QVariantMap values{{QStringLiteral("XXGRUPPE"), state_.gru_auswertung()}};
    if (form == 3) {
        // placeOrder supplies the row sequence, so the report comes out by place while the table
        // keeps its own order.
        const platform::report::TableRows rows(standings, placeOrder(standings));
        groups::sendReport(platform::report::render(layouts::platzieru(), rows, values), target);
        return;
    }
    if (form == 1) {
        dru_init_platz(session_.folder(), standings);
        // Only form 1 carries the standings along with its game list, as one text value next to
        // the group name.
        values.insert(QStringLiteral("CPLATZ"), standingsMemoText(standings));
    }
    const store::Table& games = session_.open(state_.gru_auswertung().trimmed(), kReportList);
    if (form == 4) {
        const PrintRaster raster = dru_init_tabelle(standings, games);
        values.insert(groups::rasterValues(raster.arrays));
        groups::sendReport(platform::report::render(printRasterLayout(raster.placed), values),
                           target);
        return;
    }
    const platform::report::TableRows rows(games, unlockedGames(games));
    // Forms 3 and 4 have returned by now, so anything but 1 means form 2.
    const auto layout = form == 1 ? layouts::spiel_m_erg() : layouts::spiel_u_saetze();
    groups::sendReport(platform::report::render(layout, rows, values), target);
}

// Reacts to events without swallowing them: each one is passed on to the base class, so the
// watched widgets still handle it themselves.
bool EvaluationPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == groupList_ && event->type() == QEvent::FocusIn) {
        // Coming back from a message box or from another program is not the operator turning
        // to the list again: the standings stay.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) clear();
    }
    // The label works as a second print button. It does not ask whether print_ is enabled; the
    // checks at the start of print decide whether anything happens.
    if (watched == labelDruck_ && event->type() == QEvent::MouseButtonRelease) print();
    if (watched->objectName() == QLatin1String("Lbl_Info") && event->type() == QEvent::Enter) {
        info_->show();
        infoTimer_->start();
    }
    return QWidget::eventFilter(watched, event);
}

// List and groups_ are filled in the same order, which makes a list row a valid index into
// groups_. Sorting or filtering one without the other would evaluate the wrong group.
void EvaluationPage::setGroups(const std::vector<GroupListRow>& groups) {
    groups_ = groups;
    groupList_->clear();
    // Padding to five characters lines the marks up: "A1" with the mark "^" becomes "A1   ^". A
    // longer code is not cut, it only pushes its mark further right.
    for (const GroupListRow& g : groups_)
        groupList_->addItem(g.gruppe.leftJustified(5, u' ') + g.mark);
}

QString EvaluationPage::caption() const {
    return heading_->text();
}

// Removes the rows but leaves the column headers. closeAll is not limited to the standings, so a
// table reference fetched from the session earlier must not be used after this call.
void EvaluationPage::clear() {
    standingsGrid_->setRowCount(0);
    session_.closeAll();
}

void EvaluationPage::reset() {
    clear();
    heading_->clear();
}

// Selects the first group whose code starts with the remembered one, else the first row, or none
// (-1) if the list is empty. With "B" remembered and the groups A1, B1, B2, row 1 is selected.
void EvaluationPage::enter() {
    reset();
    int row = groups_.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(groups_.size()); ++i) {
        if (!state_.gru_input().isEmpty() && groups_[i].gruppe.startsWith(state_.gru_input())) {
            row = i;
            break;
        }
    }
    groupList_->setCurrentRow(row);
    // Taking the focus can trigger clear once more through eventFilter. Nothing is lost, as reset
    // has already emptied the page.
    groupList_->setFocus();
}

void EvaluationPage::setPrint(bool enabled, const QString& group) {
    print_->setEnabled(enabled);
    print_->setText(QStringLiteral("DRUCKEN: ") +
                    (group.isEmpty() ? QStringLiteral("___") : group));
}

void EvaluationPage::evaluate(int listRow) {
    if (listRow < 0 || listRow >= static_cast<int>(groups_.size())) return;
    // A copy, so the group stays the same to the end even if setGroups refills groups_ while a
    // message box is open.
    const GroupListRow g = groups_[listRow];
    if (g.gruppe.isEmpty()) return;
    // Closes the tables of the last evaluation before the new calculation works on the group, and
    // takes back the print release so that an early return leaves printing off.
    clear();
    setPrint(false, {});
    state_.chooseForEvaluation(g);
    const store::WorkFolder& work = session_.folder();
    try {
        tie_ = Auswertung_neuB(work, g.gruppe, g.gr_sys);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
    }
    // Whether the table exists decides what is shown. Without one the heading is emptied too, so
    // no group name stands over an empty grid.
    if (!work.tableExists(standingsTableName(g.gruppe))) {
        heading_->clear();
        return;
    }
    store::Table& standings = session_.open(standingsTableName(g.gruppe), kStandingsAlias);
    showStandings(standings);
    // cellDoubleClicked opens the games by this remembered group, so it has to match the standings
    // on show.
    state_.set_gru_input(g.gruppe);
    heading_->setText(g.gruppe);
    if (tie_.mBallfehlt) {
        // The answer is not read; with either button the evaluation goes on and printing is
        // released.
        platform::messages().ask(
            QString::number(tie_.mBall_Anz) + QStringLiteral(" -Spieler sind total gleich.\n") +
                QStringLiteral(
                    "Da die genaue Sateingabe fehlt, keine weitere Auswertung möglich !"),
            QStringLiteral("ACHTUNG:"), platform::Icon::Exclamation, platform::Buttons::YesNo,
            platform::Answer::No);
    }
    setPrint(true, g.gruppe);
    // A new evaluation makes the comparison lists of the results export stale.
    if (work.tableExists(QStringLiteral("Ak_Vergleich"))) {
        // Comes last and has its own catch: if emptying the comparison table fails, the operator
        // is told, but the standings on show and the print release remain.
        try {
            store::Table& compare = session_.open(QStringLiteral("Ak_Vergleich"));
            compare.zap();
            compare.save();
            session_.close(QStringLiteral("Ak_Vergleich"));
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
        }
    }
}

// Grid row i shows table row rows[i], so a grid row must not be used as a row of the table. Both
// evaluate and print call this; it only reads the table.
void EvaluationPage::showStandings(const store::Table& t) {
    namespace sf = standings_fields;
    const std::vector<int> rows = placeOrder(t);
    standingsGrid_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const int r = rows[i];
        // Checked for emptiness before the colon is added, so a player without this value gets a
        // blank cell and not a lone ":".
        const QString zp = t.trimmed(r, sf::kZp).trimmed();
        // The order has to match the header labels set in the constructor. Padding the left number
        // keeps the colons closer in line: points 4 and 2 give " 4:2", sets 9 and 4 give "  9:4".
        const QStringList cells = {
            t.trimmed(r, sf::kPlatz),
            number(t, r, sf::kNrA),
            t.trimmed(r, sf::kNameA),
            t.trimmed(r, sf::kVereinA),
            t.trimmed(r, sf::kBezirkA),
            number(t, r, sf::kPunktA).rightJustified(2, u' ') + u':' + number(t, r, sf::kPunktB),
            number(t, r, sf::kSatzA).rightJustified(3, u' ') + u':' + number(t, r, sf::kSatzB),
            number(t, r, sf::kSatzDiff),
            number(t, r, sf::kBallDiff),
            zp.isEmpty() ? QString() : zp + u':' + t.trimmed(r, sf::kZpb).trimmed(),
            t.trimmed(r, sf::kZsd).trimmed(),
            number(t, r, sf::kBall),
        };
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The number is kept beside the text because an unset field shows as blank;
            // cellDoubleClicked can then compare with 0 without parsing the cell.
            if (c == kBallColumn) item->setData(Qt::UserRole, t.intOr0(r, sf::kBall));
            // The grid takes ownership of the item and deletes the one it replaces, so refilling
            // the grid leaks nothing.
            standingsGrid_->setItem(i, c, item);
        }
    }
}

void EvaluationPage::cellDoubleClicked(int row, int column) {
    if (column != kBallColumn || standingsGrid_->rowCount() == 0) return;
    // Places 2 to 18 carry the correction; only a set, non-zero mutual value points at a tie.
    if (row < 1 || row > 17 || row >= standingsGrid_->rowCount()) return;
    // Has to be read before clear, which deletes the grid's items.
    if (standingsGrid_->item(row, column)->data(Qt::UserRole).toInt() == 0) return;
    clear();
    emit mainBarShown(false);
    try {
        store::Table& games = session_.open(state_.gru_input(), QStringLiteral("ball"));
        InputBall dialog(games, state_.gru_input(), state_.e2_5satz(), state_.click_ball(), tie_,
                         this);
        dialog.exec();
        session_.close(QStringLiteral("ball"));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
    }
    // Placed after the try block so that the main bar also comes back when the store reports an
    // error.
    emit mainBarShown(true);
    // The standings were closed by clear, so printing needs a new evaluation first. Only the
    // button is switched off; its text keeps the group.
    print_->setEnabled(false);
}

}  // namespace groupstage
