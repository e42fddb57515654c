/*
 * Carries a Top window from opening to closing as its profile describes it. load() fills session_
 * in a fixed order, and bracket(), players() and occupancy() then hand out tables of that one
 * session, so their pointers last only while it stays open. What differs between systems comes in
 * through profile_ or the virtual methods; a null scan or a false tableWindow there switches off
 * the scanner or table window steps in building, refreshing and closing.
 */
#include "knockout/common/top_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "followup/group_wahl.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/group_panel.h"
#include "knockout/common/info_panel.h"
#include "knockout/common/part_paint.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/common/whole_draw.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/table_occupancy.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "store/store_error.h"

namespace knockout {

namespace {

QString alias(const char* table) {
    return store::Session::aliasOf(QLatin1String(table));
}

void tellStoreError(const store::StoreError& e) {
    platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
}

}  // namespace

// The base is constructed before profile_, so the traits are taken from the parameter. load() and
// buildControls() are left to the derived window, because both call pure virtual methods that do
// not exist yet at this point.
TopWindow::TopWindow(const TopProfile& profile, const store::WorkFolder& work,
                     engine::Prompts* prompts, const QString& displayDir, QWidget* parent)
    : BracketWindowBase(profile.traits, work, prompts, displayDir, parent), profile_(profile) {}

TopWindow::~TopWindow() = default;

// The opening.

void TopWindow::load() {
    // openPlayerList() returns at once when its table is open, so a list left open from before
    // would escape the layout check.
    session_.closeAll();
    // On failure the player list, the draw and the occupancy are not opened here; only the check
    // of the player tables still runs.
    if (!prepareTables()) {
        checkPlayerTables();
        return;
    }
    openPlayerList();
    openDrawAtOpening();
    checkPlayerTables();
    // Comes last because the refill reads the called matches from the bracket table opened above.
    rebuildOccupancy();
}

void TopWindow::openPlayerList() {
    const QString name = QLatin1String(profile_.playersTable);
    if (session_.isOpen(alias(profile_.playersTable))) return;
    try {
        // No problem reported covers a missing file as well as a usable one, so the file's
        // existence still decides between opening and creating.
        const std::optional<QString> problem = engine::playerListProblem(work_, name);
        if (!problem) {
            if (work_.tableExists(name))
                session_.open(name);
            else
                session_.create(name, engine::playerListRecord());
            return;
        }
        const engine::Question q{*problem + QStringLiteral("\n\nSpielerliste neu anlegen ?\n(Die "
                                                           "bisherigen Einträge gehen verloren.)"),
                                 QStringLiteral("ACHTUNG:"), true};
        if (prompts_->confirm(q)) {
            session_.create(name, engine::playerListRecord());
            // Set only when an existing list was replaced; creating a missing one does not count
            // as a change.
            playersChanged_ = true;
        }
    } catch (const store::StoreError& e) {
        tellStoreError(e);
    }
}

void TopWindow::rebuildOccupancy() {
    try {
        session_.open(QLatin1String(profile_.occupancyTable));
        store::Table& o = session_.get(alias(profile_.occupancyTable));
        // Cleared before the refill so that matches no longer called leave no row behind. Without
        // an open bracket table the refill is skipped and every table is saved as free.
        engine::clearOccupancy(o);
        if (session_.isOpen(alias(profile_.bracketTable))) profile_.refillOccupancy(session_);
        o.save();
    } catch (const store::StoreError& e) {
        tellStoreError(e);
    }
}

// The controls.

void TopWindow::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(buildTopBar());
    scroll_ = buildDrawArea(makeDrawArea());
    scroll_->setMinimumSize(300, 200);
    column->addWidget(scroll_, 1);

    CommandBar::Actions actions{
        {QStringLiteral("Cmd_Schiri_Zettel"), [this] { cmdSchiriZettel(); }},
        {QStringLiteral("Cmd_Plaetze"), [this] { cmdPlaetze(); }},
        {QStringLiteral("Cmd_Drucken"), [this] { cmdDrucken(); }},
        {QStringLiteral("Cmd_Htlm"), [this] { cmdHtml(); }},
        {QStringLiteral("Cmd_Excel"), [this] { cmdExcel(); }},
        {QStringLiteral("Cmd_Beenden"), [this] { cmdBeenden(); }},
        {QStringLiteral("Cmd_Clear"), [this] { cmdClear(); }},
        {QStringLiteral("Cmd_Gruppen"), [this] { cmdGruppen(); }},
        {QStringLiteral("Cmd_Zeitplan"), [this] { cmdZeitplan(); }},
        {QStringLiteral("Cmd_Info"), [this] { cmdInfo(); }},
    };
    // The scanner button gets its action only with a scan system, the same condition under which
    // buildDummy() runs below.
    if (profile_.scan) actions.emplace(QStringLiteral("Cmd_BarCode"), [this] { cmdBarCode(); });
    commands_ = new CommandBar(actions, this, *profile_.commands);
    column->addWidget(commands_);
    // Made before the panel, which is handed a reference to it. The lambda defers the virtual
    // scheduleDraw() until the panel needs a draw.
    scheduleBracket_ = std::make_unique<SessionBracket>(
        session_, profile_.layout(), profile_.scheduleSystem, [this] { return scheduleDraw(); },
        profile_.scheduleFields);
    schedule_ = new SchedulePanel(profile_.schedule(), *scheduleBracket_, this);
    // The panel stands in place of the command bar, so closing it has to bring the bar back.
    connect(schedule_, &SchedulePanel::closed, commands_, &QWidget::show);

    if (profile_.groupLists > 0) {
        groups_ = profile_.groupTitle.isEmpty()
                      ? new GroupPanel(this)
                      : new GroupPanel(this, profile_.groupLists, profile_.groupTitle);
        // A choice of groups already held by the program is taken over; only an empty one is built
        // from the work folder.
        groups_->setGroups(followup::aWahl().empty() ? followup::buildAWahl(work_)
                                                     : followup::aWahl());
        // The panel is in no layout and floats over the draw, so its position and size are set by
        // hand.
        groups_->move(12, 70);
        groups_->adjustSize();
        groups_->hide();
        connect(groups_, &GroupPanel::chosen, this, [this](int k) { chooseGroup(k); });
        connect(groups_, &GroupPanel::placesRequested, this, &TopWindow::showGroupPlaces);
        groupPanel_ = groups_;
    } else {
        // May be null, as buildOwnGroupPanel() returns by default; hideHelpPanels() tests for
        // that.
        groupPanel_ = buildOwnGroupPanel();
    }
    info_ = infoPanel(this);
    if (profile_.scan) buildDummy();
}

DrawArea* TopWindow::makeDrawArea() {
    return new DrawArea(profile_.board());
}

// The repaint.

void TopWindow::feld_anzeigen() {
    // Clearing comes first, so a key that names no partition leaves a board without lines and
    // results, and the display copies are still written.
    area_->resetLinesAndResults();
    const auto p = shownPartition();
    if (p) area_->paint(paintPart(*bracket(), *p));
    copyToDisplay();
}

// The tables and the engine.

store::Table* TopWindow::bracket() {
    return session_.find(alias(profile_.bracketTable));
}

store::Table* TopWindow::occupancy() {
    // Copied into a local so that the lambda holds the function pointer itself and not this
    // window.
    const auto blank = profile_.blankOccupancy;
    return openWorkTable(profile_.occupancyTable,
                         [blank](const QString& path) { blank(path).save(); });
}

store::Table* TopWindow::players() {
    return session_.find(alias(profile_.playersTable));
}

bool TopWindow::drawExists() const {
    return work_.tableExists(QLatin1String(profile_.bracketTable));
}

std::optional<engine::PartitionRef> TopWindow::shownPartition() {
    return partitionOf(profile_.layout(), shownKey());
}

std::unique_ptr<engine::Engine> TopWindow::engine() {
    return engine(players(), &registry_);
}

std::unique_ptr<engine::Engine> TopWindow::engine(store::Table* playerTable,
                                                  const engine::PlayerRegistry* registry) {
    return layoutEngine(profile_.layout(), profile_.maxTables, playerTable, registry);
}

void TopWindow::drawBuilt() {
    // The construction closed the window's tables; the player list and occupancy come back.
    openPlayerList();
    occupancy();
    area_->setResultsReachable(true);
    refreshTableWindow();
}

void TopWindow::refreshTableWindow() {
    if (!profile_.tableWindow) return;
    if (Tisch48_Belegung* w = Tisch48_Belegung::instance()) w->refresh();
    // dummy_ exists only with a scanner; the focus returns to it even when no table window is
    // open.
    if (dummy_) dummy_->setFocus();
}

void TopWindow::hideHelpPanels() {
    info_->hide();
    if (groupPanel_) groupPanel_->hide();
}

// Events and closing.

void TopWindow::activated() {
    // A window without scanner input neither reads codes nor claims the scanner.
    if (profile_.scan) BracketWindowBase::activated();
}

// Only presses that no child widget has accepted arrive here, so a click on a button does not end
// the pause.
void TopWindow::mousePressEvent(QMouseEvent* e) {
    if (profile_.backgroundClickEndsPause) platform::flags().BCode_Pause = false;
    QWidget::mousePressEvent(e);
}

void TopWindow::closeEvent(QCloseEvent* e) {
    // Stopped before the tables close, so that no later tick works on a closed session.
    if (timer_) timer_->stop();
    session_.closeAll();
    closed();
    if (profile_.scan) platform::flags().releaseScanner(profile_.traits.owner);
    // The table window goes with the window however it is closed (its button or the title
    // bar's), or it would stay behind with the calls of a window no longer open.
    if (profile_.tableWindow) platform::screens().release(QLatin1String(kTischanzeige48Spezial));
    QWidget::closeEvent(e);
}

// close() leads to closeEvent(), which closes the session once more and then does the rest: the
// closed() hook, the scanner and the table window.
void TopWindow::cmdBeenden() {
    session_.closeAll();
    close();
}

}  // namespace knockout
