/*
 * Runs what the main and consolation windows have in common: it opens the tables through one
 * session, tracks the discipline on show, paints draws and builds the engine that works on them.
 * setUp() comes first and loads the tables before the controls are built. From then on `aktivD0_`
 * decides which rows draw() finds, and a change of discipline has to set it together with the
 * heading. Store errors end in a message here, so callers get null pointers and must test for
 * them. The scanner switch is held both in the window and in the program flags, and activated()
 * brings the two back together.
 */
#include "knockout/common/main_consolation_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "knockout/common/disciplines.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/half_paint.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/main_consolation_tables.h"
#include "knockout/common/player_tables.h"
#include "knockout/common/settings_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/tisch_belegung.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/scanner_router.h"
#include "platform/screen_registry.h"
#include "store/store_error.h"

namespace knockout {

MainConsolationWindow::MainConsolationWindow(const BracketWindowTraits& traits,
                                             const MainConsolationSystem& system,
                                             const store::WorkFolder& work,
                                             engine::Prompts* prompts, const QString& displayDir,
                                             QWidget* parent)
    : BracketWindowBase(traits, work, prompts, displayDir, parent), system_(system) {}

// A window destroyed without passing through closeWindow() has to leave the router too, or the
// router would keep a pointer to a dead window.
MainConsolationWindow::~MainConsolationWindow() {
    platform::scannerRouter().withdraw(QLatin1String(system_.ownForm), this);
}

void MainConsolationWindow::presentFromSelector(const QSize& size) {
    presentWithTableWindow(size, [this] { return specialTableWindow(work_); });
}

QVBoxLayout* MainConsolationWindow::startColumn(QWidget* topBar) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(topBar);
    return column;
}

void MainConsolationWindow::addCommandBar(QVBoxLayout* column, CommandBar::Actions actions,
                                          const std::vector<CommandDef>& defs) {
    // The commands common to both windows join the caller's own before the bar is built, because
    // the bar receives its actions at construction.
    actions.emplace(QStringLiteral("Cmd_Schiri_Zettel"), [this] { cmdSchiriZettel(); });
    actions.emplace(QStringLiteral("Cmd_Drucken"), [this] { cmdDrucken(); });
    actions.emplace(QStringLiteral("Cmd_Htlm"), [this] { cmdHtml(); });
    actions.emplace(QStringLiteral("Cmd_Excel"), [this] { cmdExcel(); });
    actions.emplace(QStringLiteral("Cmd_BarCode"), [this] { cmdBarCode(); });
    commands_ = new CommandBar(actions, this, defs);
    column->addWidget(commands_);
}

void MainConsolationWindow::applySettings(int winningGames, bool withCalls) {
    saetze_ = winningGames;
    mitAufruf_ = withCalls;
}

void MainConsolationWindow::setUp(const char* objectName, const QString& title, const QSize& size,
                                  const std::function<void()>& buildControls) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(size);
    // The registry finds windows by their object name, so the name is set before the window is
    // entered.
    platform::screens().add(this);
    load();
    buildControls();
    // load() leaves at least one entry in the list, which makes front() valid. `heading_` has to
    // exist by now, so `buildControls` must have created it.
    const Discipline first = disciplines_.front();
    heading_->setText(first.name.trimmed());
    aktivD0_ = first.number;
}

void MainConsolationWindow::takeScannerSwitch() {
    scannerOn_ = platform::flags().BarCode8_16aktiv;
    BarCode_aktivieren();
}

void MainConsolationWindow::load() {
    // Tables still open from an earlier load are closed first, since the steps below may write
    // their files anew.
    session_.closeAll();
    // The list is there before anything can fail: the window opens on its first entry.
    disciplines_ = emptyDisciplineList();
    try {
        prepareOccupancy(work_);
        emptySheetBuffer(work_);
        const QString name = QLatin1String(system_.bracketTable);
        if (work_.tableExists(name)) {
            // The upgrade may replace the file, so it runs before the session opens the table.
            system_.upgradeBracket(work_);
            store::Table& b = session_.open(name);
            std::vector<Discipline> list = array_neu_erstellen(b, system_.kind);
            // A bracket without disciplines gives an empty list; the placeholder list then stays,
            // so `disciplines_` is never empty after loading.
            if (!list.empty()) disciplines_ = std::move(list);
        }
        // Skipped when one of the steps before it throws; the handler reports the error and
        // loading goes on below.
        system_.tidyPlayers(work_);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    checkPlayerTables();
}

void MainConsolationWindow::buildSettingsPanel() {
    settings_ = new SettingsPanel(this);
    settings_->move(300, 60);
    // The window's switch and the program flag are set together. If only one changed, activated()
    // would see a difference and overwrite the choice just made with the flag's value.
    connect(settings_, &SettingsPanel::accepted, this, [this] {
        applySettings(settings_->winningGames(), settings_->withCalls());
        switchTableWindow(work_, settings_->tableWindow());
        scannerOn_ = settings_->scanner();
        platform::flags().BarCode8_16aktiv = scannerOn_;
        BarCode_aktivieren();
    });
}

// The heading and the panels.

QWidget* MainConsolationWindow::startTopBar(QHBoxLayout*& row) {
    auto* bar = new QWidget(this);
    // The row goes back through the reference parameter, so the caller can add its own widgets
    // after the two discipline buttons.
    row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    addDisciplineButtons(
        bar, row, [this] { cmdDisziplin(); }, [this] { commonStart(); });
    return bar;
}

// Both buttons share one parent and therefore exclude each other. They are connected to `clicked`,
// not `toggled`, so setting one from code does not call setOption_M_W().
void MainConsolationWindow::buildHalfSwitch(QWidget* parent) {
    halfSwitch_ = new QFrame(parent);
    halfSwitch_->setObjectName(QStringLiteral("Option_M_W"));
    mainOption_ = new QRadioButton(halfSwitch_);
    mainOption_->setObjectName(QStringLiteral("Option1"));
    mainOption_->setToolTip(QStringLiteral("Hauptrunde"));
    consolationOption_ = new QRadioButton(halfSwitch_);
    consolationOption_->setObjectName(QStringLiteral("Option2"));
    consolationOption_->setToolTip(QStringLiteral("Trostrunde"));
    connect(mainOption_, &QRadioButton::clicked, this, [this] { setOption_M_W(1); });
    connect(consolationOption_, &QRadioButton::clicked, this, [this] { setOption_M_W(2); });
}

void MainConsolationWindow::addDisciplineButtons(QWidget* bar, QHBoxLayout* row,
                                                 const std::function<void()>& disziplin,
                                                 const std::function<void()>& commonStart) {
    auto* d = new QPushButton(QStringLiteral("Disziplin"), bar);
    d->setObjectName(QStringLiteral("Cmd_Disziplin"));
    d->setToolTip(QStringLiteral(
        "Zusätzliches Disziplin-KO-Feld erstellen. oder aus den Vorhandenen auswählen !"));
    d->setAutoDefault(false);
    connect(d, &QPushButton::clicked, this, disziplin);
    row->addWidget(d);
    auto* gruppen = new QPushButton(QStringLiteral("Gruppen-Ausw."), bar);
    gruppen->setObjectName(QStringLiteral("Cmd_Gruppen"));
    gruppen->setToolTip(QStringLiteral(
        "Gruppen-Auswahl  für diese Disziplin  ( Die Vorrunden-Gruppen  dieser    "
        "Haupt-/Trostrunden  Disziplin  zuordnen, und daraus die  Haupt- und Trostrunde "
        "erstellen.) "));
    gruppen->setAutoDefault(false);
    // The function is captured by value because the reference parameter no longer exists when the
    // click comes. Inside the lambda, `commonStart` is this parameter and not the member of the
    // same name. The menu is raised last so that it lies above the other widgets.
    connect(gruppen, &QPushButton::clicked, this, [this, commonStart] {
        commonStart();
        groupBar_->show();
        groupBar_->raise();
    });
    row->addWidget(gruppen);
}

void MainConsolationWindow::buildGroupMenu(const char* note,
                                           const std::vector<GroupMenuButton>& buttons) {
    groupBar_ = new QFrame(this);
    groupBar_->setObjectName(QStringLiteral("Cont1_m"));
    groupBar_->setFrameShape(QFrame::Box);
    groupBar_->setAutoFillBackground(true);
    QPalette p = groupBar_->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    groupBar_->setPalette(p);
    auto* col = new QVBoxLayout(groupBar_);
    // A null `note` leaves the label out altogether.
    if (note) {
        auto* label = new QLabel(QString::fromUtf8(note), groupBar_);
        label->setObjectName(QStringLiteral("Lbl_Trostrunde"));
        label->setWordWrap(true);
        col->addWidget(label);
    }
    for (const GroupMenuButton& g : buttons) {
        auto* b = new QPushButton(QString::fromUtf8(g.caption), groupBar_);
        b->setObjectName(QLatin1String(g.name));
        b->setToolTip(QString::fromUtf8(g.tip));
        b->setAutoDefault(false);
        // The button's function is copied into the connection, so the list of buttons need not
        // outlive this call.
        connect(b, &QPushButton::clicked, this, g.run);
        col->addWidget(b);
    }
    // The width is fixed before adjustSize(), so the height is worked out for the width at which
    // the note wraps.
    groupBar_->setFixedWidth(260);
    groupBar_->adjustSize();
    groupBar_->move(8, 40);
    groupBar_->hide();
}

QString MainConsolationWindow::Ueberschrift() const {
    return heading_->text();
}

void MainConsolationWindow::setUeberschrift(const QString& caption) {
    heading_->setText(caption);
}

// Takes over only what the result carries: without a list or a shown discipline, the present one
// stays.
void MainConsolationWindow::applyDisciplineResult(const DisciplineResult& result) {
    if (result.list) disciplines_ = *result.list;
    if (result.shown) {
        setUeberschrift(result.shown->name);
        aktivD0_ = result.shown->number;
    }
    // Combined with |=, so a change noted earlier is not lost when this result brings none.
    bracketChanged_ |= result.bracketChanged;
    // The repaint follows the new `aktivD0_`, because draw() looks up the rows by that number.
    feld_anzeigen();
    if (result.occupancyChanged) refreshTableWindow();
}

void MainConsolationWindow::hideCont_Info1() {
    info_->hide();
}

void MainConsolationWindow::hideCont1_m() {
    groupBar_->hide();
}

void MainConsolationWindow::hideHelpPanels() {
    info_->hide();
    groupBar_->hide();
}

// Returns false when the discipline is already on show. A number missing from the list is still
// taken over, but the heading then keeps its old text.
bool MainConsolationWindow::takeDiscipline(int d0) {
    if (d0 == aktivD0_) return false;
    aktivD0_ = d0;
    for (const Discipline& d : disciplines_)
        if (d.number == d0) setUeberschrift(d.name);
    return true;
}

// The heading's text decides, not `aktivD0_`: a heading that begins with `kLeer` stands for no
// discipline.
bool MainConsolationWindow::noDiscipline() const {
    return heading_->text().trimmed().startsWith(kLeer);
}

// True means that the operator has been told and the caller should stop.
bool MainConsolationWindow::refusedWithoutDiscipline() const {
    if (!noDiscipline()) return false;
    platform::messages().timed(QStringLiteral("Noch keine Disziplin ausgewählt."), 1000, {},
                               platform::Icon::Question);
    return true;
}

void MainConsolationWindow::refreshTableWindow() {
    if (!platform::flags().Tisch_Show) return;
    // No table window is opened here; without an open one there is nothing to refresh. The focus
    // still goes to `dummy_` where the window has one.
    if (Tisch_Belegung* w = Tisch_Belegung::instance()) w->refresh();
    if (dummy_) dummy_->setFocus();
}

// The tables and the engine.

void MainConsolationWindow::closeOccupancy() {
    const QString name = store::Session::aliasOf(QLatin1String(traits_.occupancyCopy));
    if (session_.isOpen(name)) session_.close(name);
}

// Null while the bracket is not open, for example after a failed load(); draw() and engine() test
// for this.
store::Table* MainConsolationWindow::bracket() {
    return session_.find(store::Session::aliasOf(QLatin1String(system_.bracketTable)));
}

std::optional<engine::PartitionRef> MainConsolationWindow::draw(bool mainDraw) {
    store::Table* t = bracket();
    // Without an open bracket or a positive discipline number there is nothing to look up.
    // Otherwise "H" selects the main draw and "D" the consolation draw of the discipline.
    if (!t || aktivD0_ <= 0) return std::nullopt;
    return engine::findPartition(*t, system_.layout, mainDraw ? "H" : "D", aktivD0_).ref;
}

void MainConsolationWindow::paintDraw(DrawArea* area,
                                      const std::optional<engine::PartitionRef>& draw,
                                      bool results) {
    // Everything from the previous draw is wiped first, since the new one need not fill every
    // slot. Slots of the board that this area does not have are skipped.
    area->resetLinesAndResults();
    for (const SlotLabelDef& s : system_.board.slotDefs)
        if (SlotLabel* l = area->slotLabel(s.name)) l->clear();
    area->setAllResultsVisible(results);
    // A draw passed in must come from the bracket still open in the session, because bracket() is
    // used here without a test. Without a draw the area is painted empty.
    if (draw)
        area->paint(paintHalf(*bracket(), *draw));
    else
        area->paint({});
}

void MainConsolationWindow::headingFrom(const engine::PartitionRef& draw) {
    // The caption is read from the draw's first row. A blank one leaves the heading as it is. The
    // bracket must be open.
    const QString name = bracket()->trimmed(draw.tableRow(1), "Bemerkung").trimmed();
    if (!name.isEmpty()) heading_->setText(name);
}

store::Table* MainConsolationWindow::openOccupancy() {
    const QString alias = store::Session::aliasOf(QLatin1String(kHptTroTisch));
    try {
        // The table is prepared only while it is closed, because preparing may write the file
        // anew. An open one is handed out as it is.
        if (!session_.isOpen(alias)) {
            prepareOccupancy(work_);
            session_.open(QLatin1String(kHptTroTisch));
        }
        return session_.find(alias);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return nullptr;
    }
}

store::Table& MainConsolationWindow::playerTable(const char* name) {
    const QString alias = store::Session::aliasOf(QLatin1String(name));
    // Missing tables are created before the open, which would otherwise find no file. Store errors
    // pass through to the caller; openPlayers() turns them into a message and nullptr.
    createMissingPlayerTables(session_, callerTraits(system_.caller));
    if (!session_.isOpen(alias)) session_.open(QLatin1String(name));
    return session_.get(alias);
}

store::Table* MainConsolationWindow::openPlayers() {
    try {
        // Part 0 stands for the main draw's players, any other value for the consolation draw's.
        return &playerTable(ko48Teil_ == 0 ? system_.mainPlayers : system_.consolationPlayers);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return nullptr;
    }
}

std::vector<store::Table*> MainConsolationWindow::playerTables() {
    const auto find = [this](const char* name) {
        return session_.find(store::Session::aliasOf(QLatin1String(name)));
    };
    // When both draws use the same table it is listed once, so a caller does not work on it twice.
    // The names are compared by content, not by pointer. Entries can be null for tables that are
    // not open.
    if (QLatin1String(system_.mainPlayers) == QLatin1String(system_.consolationPlayers))
        return {find(system_.mainPlayers)};
    return {find(system_.mainPlayers), find(system_.consolationPlayers)};
}

std::unique_ptr<engine::Engine> MainConsolationWindow::engine(
    store::Table* players, const engine::PlayerRegistry* registry) {
    store::Table* b = bracket();
    store::Table* o = openOccupancy();
    // The bracket and the occupancy are required; `players` is passed on untested and may be null.
    if (!b || !o) return nullptr;
    auto e = std::make_unique<engine::Engine>(
        system_.layout, engine::EngineTables{b, o, players, 24, system_.engineLabel}, registry,
        drawPrompts(), [] { return QDateTime::currentDateTime(); });
    // The settings are copied at this moment, so an engine built earlier does not notice a later
    // change in the settings panel.
    e->setWinningGames(saetze_);
    e->setCallsRequired(mitAufruf_);
    return e;
}

std::unique_ptr<engine::Engine> MainConsolationWindow::operationEngine() {
    store::Table* players = openPlayers();
    // The engine gets only a raw pointer to the registry, which therefore lives in the window. The
    // next call replaces it, so an engine from an earlier call must no longer be used.
    registry_ = std::make_unique<engine::MainConsolationPlayers>(system_.draws, aktivD0_,
                                                                 Ueberschrift().trimmed());
    return engine(players, registry_.get());
}

// Events.

void MainConsolationWindow::BarCode_aktivieren() {
    setScannerSwitch(scannerOn_);
}

void MainConsolationWindow::activated() {
    // The next call's table popup opens at the mouse again.
    barCode_.clear();
    // The flag may have been switched elsewhere while this window was in the background. The
    // scanner is set again only when the two really differ.
    if (platform::flags().BarCode8_16aktiv != scannerOn_) {
        scannerOn_ = platform::flags().BarCode8_16aktiv;
        BarCode_aktivieren();
    }
    BracketWindowBase::activated();
}

void MainConsolationWindow::mousePressEvent(QMouseEvent* e) {
    // Only clicks that no child widget has taken arrive here and clear the flag.
    platform::flags().BCode_Pause = false;
    QWidget::mousePressEvent(e);
}

void MainConsolationWindow::closeWindow(QCloseEvent* e) {
    // The table window serves both windows, so it is released only when the other one is not found
    // by either lookup.
    if (!findKnockoutWindow(QLatin1String(system_.otherForm)) &&
        !platform::screens().findForm(QLatin1String(system_.otherForm)))
        platform::screens().release(QLatin1String(kTischanzeigeSpezial));
    // The session lets go of its tables before the tidying, which works on the files in the
    // folder.
    session_.closeAll();
    try {
        system_.tidyOnClosing(work_);
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    session_.closeAll();
    // Placed after the handler, so the scanner is given up even when tidying has failed.
    platform::flags().releaseScanner(traits_.owner);
    platform::scannerRouter().withdraw(QLatin1String(system_.ownForm), this);
    QWidget::closeEvent(e);
}

}  // namespace knockout
