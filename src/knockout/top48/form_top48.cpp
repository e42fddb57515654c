#include "knockout/top48/form_top48.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_new_draw.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/info_panel.h"
#include "knockout/top48/top48_schedule.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::top48 {

using engine::kTop48;
using engine::kTop48Spieler;
using engine::kTop48Tisch;
using engine::kTop48Zettel;

namespace {

constexpr QSize kWindowSize(1000, 852);

QString alias(const char* table) {
    return store::Session::aliasOf(QLatin1String(table));
}

// An option group of two buttons "Option1" and "Option2", the first one chosen.
QFrame* optionGroup(QWidget* parent, const char* name, const QString& first, const QString& second,
                    QRadioButton*& one, QRadioButton*& two) {
    auto* group = new QFrame(parent);
    group->setObjectName(QLatin1String(name));
    group->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 2, 4, 2);
    one = new QRadioButton(first, group);
    one->setObjectName(QStringLiteral("Option1"));
    two = new QRadioButton(second, group);
    two->setObjectName(QStringLiteral("Option2"));
    row->addWidget(one);
    row->addWidget(two);
    one->setChecked(true);
    return group;
}

// The Top48 window's tables and rules in the work all knock-out windows share.
BracketWindowTraits top48Traits() {
    BracketWindowTraits t;
    t.owner = platform::ScannerOwner::Top48;
    t.bracketCopy = kTop48;
    t.playersCopy = kTop48Spieler;
    t.scanPopup = {true, 6, 118};
    return t;
}

}  // namespace

Form_Top48::Form_Top48(const store::WorkFolder& work, engine::Prompts* prompts,
                       const QString& displayDir, QWidget* parent)
    : BracketWindowBase(top48Traits(), work, prompts, displayDir, parent) {
    setObjectName(QStringLiteral("Form_Top48"));
    setWindowTitle(QStringLiteral("Spezielles TOP 48  KO-System"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    platform::screens().add(this);
    load();
    buildControls();
    // Init: the window's size, the men's places 1-24 on show, the result labels guarded while no
    // draw exists. It grows, where the screen has room, until the whole part is in view.
    resize(kWindowSize);
    setMaximumSize(sizeForWholeDraw());
    chooseHalf(Half::Upper);
    area_->setResultsReachable(top48Exists());
}

Form_Top48::~Form_Top48() = default;

Form_Top48* Form_Top48::open(const store::WorkFolder& work) {
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    auto* w = new Form_Top48(work, nullptr, platform::displayFolder(), menu);
    w->presentWithTableWindow(w->sizeForWholeDraw(), [&work]() -> QWidget* {
        return Tisch48_Belegung::open(work, QStringLiteral("Top48"));
    });
    return w;
}

QSize Form_Top48::sizeForWholeDraw() {
    layout()->activate();
    const QSize beyond = area_->size() - scroll_->maximumViewportSize();
    return size().expandedTo(size() + beyond);
}

// Load.

void Form_Top48::load() {
    session_.closeAll();
    const auto path = [this](const char* name) { return work_.tablePath(QLatin1String(name)); };
    engine::blankTop48Tisch(path(kTop48Tisch)).save();
    store::Table(path(kTop48Zettel), engine::top48ZettelRecord()).save();
    openPlayerList();
    if (work_.tableExists(QLatin1String(kTop48))) {
        engine::NewDraw d = engine::ko_feld_neu(session_);
        if (d.outcome == engine::NewDraw::Outcome::Refused && prompts_->confirm(d.question))
            d = engine::ko_feld_neu(session_, engine::Rebuild::OperatorSaidYes);
        if (d.outcome == engine::NewDraw::Outcome::Built) {
            top48Changed_ = spiChanged_ = true;
            openPlayerList();
        }
    }
    checkPlayerTables();
    rebuildOccupancy();
}

void Form_Top48::openPlayerList() {
    const QString name = QLatin1String(kTop48Spieler);
    if (session_.isOpen(alias(kTop48Spieler))) return;
    if (!work_.tableExists(name)) {
        session_.create(name, engine::playerListRecord());
        return;
    }
    QString problem;
    try {
        const store::Table t = store::Table::load(work_.tablePath(name));
        if (t.headerSize() < store::Table::headerSize(engine::playerListRecord().size()))
            problem = QStringLiteral("Die Tabelle „%1“ hat einen älteren Aufbau.").arg(name);
    } catch (const store::StoreError& e) {
        problem = QStringLiteral("Die Tabelle „%1“ kann nicht gelesen werden:\n%2")
                      .arg(name, e.message());
    }
    if (problem.isEmpty()) {
        session_.open(name);
        return;
    }
    // The old rows' numbers would no longer match the draw; they go only on the operator's yes.
    const engine::Question q{problem + QStringLiteral("\n\nSpielerliste neu anlegen ?\n(Die "
                                                      "bisherigen Einträge gehen verloren.)"),
                             QStringLiteral("ACHTUNG:"), true};
    if (prompts_->confirm(q)) {
        session_.create(name, engine::playerListRecord());
        spiChanged_ = true;
    }
}

void Form_Top48::rebuildOccupancy() {
    try {
        session_.open(QLatin1String(kTop48Tisch));
        engine::clearOccupancy(session_.get(alias(kTop48Tisch)));
        if (session_.isOpen(alias(kTop48))) engine::tischbelTop48Neu(session_);
        session_.get(alias(kTop48Tisch)).save();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
}

// The controls.

void Form_Top48::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(buildTopBar());
    scroll_ = buildDrawArea(new DrawArea);
    scroll_->setMinimumSize(300, 200);
    column->addWidget(scroll_, 1);

    const CommandBar::Actions actions{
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
    commands_ = new CommandBar(actions, this);
    column->addWidget(commands_);
    scheduleBracket_ = std::make_unique<SessionBracket>(
        session_, engine::top48System(), QStringLiteral("TOP48"), [this] { return ensureDraw(); },
        std::vector<const char*>{"Spi"});
    schedule_ = new SchedulePanel(top48Schedule(), *scheduleBracket_, this);
    connect(schedule_, &SchedulePanel::closed, commands_, &QWidget::show);

    groups_ = new GroupPanel(this);
    groups_->setGroups(followup::aWahl().empty() ? followup::buildAWahl(work_) : followup::aWahl());
    groups_->move(12, 70);
    groups_->adjustSize();
    groups_->hide();
    connect(groups_, &GroupPanel::chosen, this, &Form_Top48::chooseGroup);
    connect(groups_, &GroupPanel::placesRequested, this, &Form_Top48::showGroupPlaces);
    buildInfoPanel();
    buildDummy();
}

QWidget* Form_Top48::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    heading_ = windowHeading(QStringLiteral(" TOP 48   "), bar);
    row->addWidget(heading_);

    sexOptions_ = sexOptions(bar, men_, women_,
                             [this](bool women) { chooseSex(women ? Sex::Women : Sex::Men); });
    row->addWidget(sexOptions_);

    halfOptions_ = optionGroup(bar, "Option_ob_un", QStringLiteral(" 1 -24"),
                               QStringLiteral("25-48"), upper_, lower_);
    connect(upper_, &QRadioButton::clicked, this, [this] { chooseHalf(Half::Upper); });
    connect(lower_, &QRadioButton::clicked, this, [this] { chooseHalf(Half::Lower); });
    row->addWidget(halfOptions_);
    colourForSex();

    buildScannerBox(bar);
    row->addStretch(1);
    return bar;
}

void Form_Top48::buildInfoPanel() {
    info_ = infoPanel(this);
}

void Form_Top48::colourForSex() {
    const QColor c = part_.sex == Sex::Men ? kMenOptions : kWomenOptions;
    colourFrame(sexOptions_, c);
    colourFrame(halfOptions_, c);
}

// The part on show.

void Form_Top48::chooseSex(Sex sex) {
    part_.sex = sex;
    showPartOptions();
    colourForSex();
    groups_->reset(sex == Sex::Women);
    chooseHalf(part_.half);
}

void Form_Top48::chooseHalf(Half half) {
    // Unsaved typing of the schedule panel is saved into the part it was typed for, or dropped;
    // a save that was refused keeps that part on show.
    if (!schedule_->leaveView()) {
        part_ = partOfScheduleView(schedule_->state().view());
        showPartOptions();
        colourForSex();
        groups_->reset(part_.sex == Sex::Women);
        return;
    }
    wechsel_1_48(part_.sex, half);
    part_.half = half;
    showPartOptions();
    feld_anzeigen();
    schedule_->enterView(scheduleView(part_));
    if (!schedule_->isOpen()) endPause();
}

void Form_Top48::showPartOptions() {
    (part_.sex == Sex::Men ? men_ : women_)->setChecked(true);
    (part_.half == Half::Upper ? upper_ : lower_)->setChecked(true);
}

void Form_Top48::wechsel_1_48(Sex sex, Half half) {
    area_->setCaptions(partCaptions(half));
    filter_ = Part{sex, half}.filter();
}

void Form_Top48::selectPartition(const TablePartition& p) {
    part_.sex = p.mainDraw() ? Sex::Men : Sex::Women;
    showPartOptions();
    colourForSex();
    groups_->reset(part_.sex == Sex::Women);
    chooseHalf(p.halfOption() == 1 ? Half::Upper : Half::Lower);
}

// The repaint.

void Form_Top48::feld_anzeigen() {
    area_->resetLinesAndResults();
    const auto p = shownPartition();
    if (p) area_->paint(paintPart(*bracket(), *p));
    copyToDisplay();
}

// The tables and the engine.

store::Table* Form_Top48::bracket() {
    return session_.find(alias(kTop48));
}

const DrawBoard& Form_Top48::board() const {
    return top48Board();
}

store::Table* Form_Top48::occupancy() {
    return openWorkTable(kTop48Tisch,
                         [](const QString& path) { engine::blankTop48Tisch(path).save(); });
}

store::Table* Form_Top48::players() {
    return session_.find(alias(kTop48Spieler));
}

bool Form_Top48::top48Exists() const {
    return work_.tableExists(QLatin1String(kTop48));
}

std::optional<engine::PartitionRef> Form_Top48::shownPartition() {
    return partitionOf(engine::top48System(), part_.key());
}

std::unique_ptr<engine::Engine> Form_Top48::engine() {
    return engine(players(), &registry_);
}

std::unique_ptr<engine::Engine> Form_Top48::engine(store::Table* playerTable,
                                                   const engine::PlayerRegistry* registry) {
    return layoutEngine(engine::top48System(), engine::kTop48Tables, playerTable, registry);
}

void Form_Top48::refreshTableWindow() {
    if (Tisch48_Belegung* w = Tisch48_Belegung::instance()) w->refresh();
    if (dummy_) dummy_->setFocus();
}

bool Form_Top48::ensureDraw() {
    if (top48Exists() && bracket()) return true;
    engine::NewDraw d = engine::ko_feld_neu(session_);
    if (d.outcome == engine::NewDraw::Outcome::Refused && prompts_->confirm(d.question))
        d = engine::ko_feld_neu(session_, engine::Rebuild::OperatorSaidYes);
    if (d.outcome == engine::NewDraw::Outcome::Refused) return false;
    top48Changed_ |= d.top48Changed;
    spiChanged_ |= d.top48SpielerChanged;
    // The draw closed the window's tables to build; the player list and occupancy come back.
    openPlayerList();
    occupancy();
    if (d.outcome == engine::NewDraw::Outcome::Built) {
        area_->setResultsReachable(true);
        refreshTableWindow();
    }
    return bracket() != nullptr;
}

// Events.

void Form_Top48::mousePressEvent(QMouseEvent* e) {
    platform::flags().BCode_Pause = false;
    QWidget::mousePressEvent(e);
}

void Form_Top48::closeEvent(QCloseEvent* e) {
    timer_->stop();
    session_.closeAll();
    platform::flags().releaseScanner(platform::ScannerOwner::Top48);
    QWidget::closeEvent(e);
}

void Form_Top48::cmdBeenden() {
    session_.closeAll();
    platform::screens().release(QLatin1String(kTischanzeige48Spezial));
    close();
}

}  // namespace knockout::top48
