#include "knockout/top24a/form_top24a.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "followup/group_wahl.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/common/top_bar.h"
#include "knockout/common/whole_draw.h"
#include "knockout/engine/bracket_record.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/top24a/top24a_board.h"
#include "knockout/top24a/top24a_commands.h"
#include "knockout/top24a/top24a_schedule.h"
#include "knockout/top24a/top24a_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/info_panel.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::top24a {

namespace {

constexpr QSize kWindowSize(1000, 815);

QString alias(const char* table) {
    return store::Session::aliasOf(QLatin1String(table));
}

// The Top24 A window's tables and rules in the work all knock-out windows share.
BracketWindowTraits top24aTraits() {
    BracketWindowTraits t;
    t.owner = platform::ScannerOwner::Top24a;
    t.bracketCopy = kTop24aKo;
    t.playersCopy = kTop24aSpieler;
    t.escapeStopsTimer = true;
    t.groupDialogHoldsScanner = true;
    t.staleEntryRestartNeedsOwner = true;
    return t;
}

}  // namespace

Form_Top24a::Form_Top24a(const store::WorkFolder& work, engine::Prompts* prompts, QWidget* parent)
    : BracketWindowBase(top24aTraits(), work, prompts, platform::displayFolder(), parent) {
    setObjectName(QStringLiteral("Form_Top24a"));
    setWindowTitle(QStringLiteral("Spezielles TOP 24 KO-System (Ausf.1)"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setMaximumSize(kWindowSize);
    platform::screens().add(this);
    load();
    buildControls();
    resize(kWindowSize);
    chooseSex(Sex::Men);
    area_->setResultsReachable(drawExists());
}

Form_Top24a::~Form_Top24a() = default;

Form_Top24a* Form_Top24a::open(const store::WorkFolder& work) {
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    auto* w = new Form_Top24a(work, nullptr, menu);
    w->presentWithTableWindow(kWindowSize, [&work]() -> QWidget* {
        return Tisch48_Belegung::open(work, QStringLiteral("Top24a"));
    });
    return w;
}

// Load: the occupancy made anew, the player list and the draw table opened (an older layout of
// either is replaced only after the operator's yes), the called matches back at their tables.
// The umpire sheets are kept in memory by their printing, so no sheet file is shared with the
// other knock-out windows.

void Form_Top24a::load() {
    session_.closeAll();
    try {
        blankTop24aTisch(work_.tablePath(QLatin1String(kTop24aTisch))).save();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    openPlayerList();
    if (work_.tableExists(QLatin1String(kTop24aKo))) {
        try {
            const store::Table t = store::Table::load(work_.tablePath(QLatin1String(kTop24aKo)));
            const int current =
                store::Table::headerSize(engine::bracketRecord(engine::FieldSet::Top24).size());
            if (t.headerSize() < current &&
                prompts_->confirm(replaceQuestion(
                    QStringLiteral("Die Tabelle „%1“ hat einen älteren Aufbau.").arg(kTop24aKo)))) {
                ko_feld_neu(session_);
                top48Changed_ = spiChanged_ = true;
                openPlayerList();
            } else {
                session_.open(QLatin1String(kTop24aKo));
            }
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                      platform::Icon::Stop);
        }
    }
    checkPlayerTables();
    rebuildOccupancy();
}

void Form_Top24a::openPlayerList() {
    const QString name = QLatin1String(kTop24aSpieler);
    if (session_.isOpen(alias(kTop24aSpieler))) return;
    try {
        if (!work_.tableExists(name)) {
            session_.create(name, engine::playerListRecord());
            return;
        }
        const store::Table t = store::Table::load(work_.tablePath(name));
        if (t.headerSize() >= store::Table::headerSize(engine::playerListRecord().size())) {
            session_.open(name);
            return;
        }
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return;
    }
    // The old rows' numbers would no longer match the draw; they go only on the operator's yes.
    const engine::Question q{
        QStringLiteral("Die Tabelle „%1“ hat einen älteren Aufbau.\n\nSpielerliste neu anlegen ?\n"
                       "(Die bisherigen Einträge gehen verloren.)")
            .arg(name),
        QStringLiteral("ACHTUNG:"), true};
    if (prompts_->confirm(q)) {
        session_.create(name, engine::playerListRecord());
        spiChanged_ = true;
    }
}

void Form_Top24a::rebuildOccupancy() {
    try {
        session_.open(QLatin1String(kTop24aTisch));
        engine::clearOccupancy(session_.get(alias(kTop24aTisch)));
        if (session_.isOpen(alias(kTop24aKo)))
            engine::tischbelTop24aNeu(session_, QLatin1String(kTop24aKo), QStringLiteral("16er"),
                                      QStringLiteral("NEIN"));
        session_.get(alias(kTop24aTisch)).save();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
}

// The controls.

void Form_Top24a::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(buildTopBar());
    scroll_ = buildDrawArea(new top48::DrawArea(top24aBoard()));
    scroll_->setMinimumSize(300, 200);
    column->addWidget(scroll_, 1);

    const top48::CommandBar::Actions actions{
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
        {QStringLiteral("Cmd_BarCode"), [this] { cmdBarCode(); }},
    };
    commands_ = new top48::CommandBar(actions, this, top24aCommandDefs());
    column->addWidget(commands_);
    scheduleBracket_ = std::make_unique<SessionBracket>(
        session_, engine::top24aSystem(), QStringLiteral("Top24"), [this] { return ensureDraw(); },
        std::vector<const char*>{"Spi"});
    schedule_ = new SchedulePanel(top24aSchedule(), *scheduleBracket_, this);
    connect(schedule_, &SchedulePanel::closed, commands_, &QWidget::show);

    groups_ = new top48::GroupPanel(this, 4, QStringLiteral("A-D   6er  Gruppen"));
    groups_->setGroups(followup::aWahl().empty() ? followup::buildAWahl(work_) : followup::aWahl());
    groups_->move(12, 70);
    groups_->adjustSize();
    groups_->hide();
    connect(groups_, &top48::GroupPanel::chosen, this, &Form_Top24a::chooseGroup);
    connect(groups_, &top48::GroupPanel::placesRequested, this, &Form_Top24a::showGroupPlaces);
    buildInfoPanel();
    buildDummy();
}

QWidget* Form_Top24a::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* heading = windowHeading(QStringLiteral(" TOP 24"), bar);
    row->addWidget(heading);

    sexOptions_ = sexOptions(
        bar, men_, women_, [this](bool women) { chooseSex(women ? Sex::Women : Sex::Men); }, 38);
    row->addWidget(sexOptions_);

    buildScannerBox(bar);
    row->addStretch(1);
    return bar;
}

void Form_Top24a::buildInfoPanel() {
    info_ = top48::infoPanel(this);
}

void Form_Top24a::colourForSex() {
    colourFrame(sexOptions_, sex_ == Sex::Men ? kMenOptions : kWomenOptions);
}

// The sex on show: the sex switch, then the view switch.

void Form_Top24a::chooseSex(Sex sex) {
    // Unsaved typing of the schedule panel is stored for the sex it was typed for, or dropped;
    // a store that was refused keeps that sex on show.
    if (sex != sex_ && !schedule_->leaveView()) {
        (sex_ == Sex::Men ? men_ : women_)->setChecked(true);
        return;
    }
    sex_ = sex;
    (sex == Sex::Men ? men_ : women_)->setChecked(true);
    colourForSex();
    groups_->reset(sex == Sex::Women);
    feld_anzeigen();
    schedule_->enterView(sex == Sex::Women ? 1 : 0);
    if (!schedule_->isOpen()) endPause();
}

void Form_Top24a::selectPartition(const TablePartition& p) {
    chooseSex(p.mainDraw() ? Sex::Men : Sex::Women);
}

// The repaint.

void Form_Top24a::feld_anzeigen() {
    area_->resetLinesAndResults();
    const auto p = shownPartition();
    if (p) area_->paint(top48::paintPart(*bracket(), *p));
    copyToDisplay();
}

// The tables and the engine.

store::Table* Form_Top24a::bracket() {
    return session_.find(alias(kTop24aKo));
}

const top48::DrawBoard& Form_Top24a::board() const {
    return top24aBoard();
}

store::Table* Form_Top24a::occupancy() {
    return openWorkTable(kTop24aTisch, [](const QString& path) { blankTop24aTisch(path).save(); });
}

store::Table* Form_Top24a::players() {
    return session_.find(alias(kTop24aSpieler));
}

bool Form_Top24a::drawExists() const {
    return work_.tableExists(QLatin1String(kTop24aKo));
}

std::optional<engine::PartitionRef> Form_Top24a::shownPartition() {
    return partitionOf(engine::top24aSystem(), sex_ == Sex::Men ? "H" : "D");
}

std::unique_ptr<engine::Engine> Form_Top24a::engine() {
    return engine(players(), &registry_);
}

std::unique_ptr<engine::Engine> Form_Top24a::engine(store::Table* playerTable,
                                                    const engine::PlayerRegistry* registry) {
    return layoutEngine(engine::top24aSystem(), kTables, playerTable, registry);
}

void Form_Top24a::refreshTableWindow() {
    if (Tisch48_Belegung* w = Tisch48_Belegung::instance()) w->refresh();
    if (dummy_) dummy_->setFocus();
}

bool Form_Top24a::ensureDraw() {
    const DrawCheck c = checkDraw(work_);
    if (c.state == DrawCheck::State::Whole) {
        openTable(kTop24aKo);
        return bracket() != nullptr;
    }
    // A table that is there but wrong is replaced only on the operator's yes, and kept aside.
    if (c.state == DrawCheck::State::Wrong && !prompts_->confirm(replaceQuestion(c.problem)))
        return false;
    try {
        ko_feld_neu(session_);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return false;
    }
    top48Changed_ = spiChanged_ = true;
    // The construction closed the window's tables; the player list and occupancy come back.
    openPlayerList();
    occupancy();
    area_->setResultsReachable(true);
    refreshTableWindow();
    return bracket() != nullptr;
}

// Events.

void Form_Top24a::closeEvent(QCloseEvent* e) {
    timer_->stop();
    session_.closeAll();
    platform::flags().releaseScanner(platform::ScannerOwner::Top24a);
    QWidget::closeEvent(e);
}

void Form_Top24a::cmdBeenden() {
    session_.closeAll();
    platform::screens().release(QLatin1String(kTischanzeige48Spezial));
    close();
}

}  // namespace knockout::top24a
