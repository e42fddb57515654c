#include "knockout/sixteen/form_haupt_trost.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "knockout/common/discipline_kind.h"
#include "knockout/common/disciplines.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/player_tables.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/top_bar.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/sixteen/closing_tidy.h"
#include "knockout/sixteen/command_defs.h"
#include "knockout/sixteen/half_paint.h"
#include "knockout/sixteen/ko16_schedule.h"
#include "knockout/sixteen/settings_panel.h"
#include "knockout/sixteen/sixteen_board.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/scanner_router.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::sixteen {

namespace {

constexpr QSize kWindowSize(928, 635);
const QColor kMainSwitch(255, 255, 0);
const QColor kMainLabel(255, 255, 128);
const QColor kConsolationSwitch(0, 255, 64);
const QColor kConsolationLabel(191, 255, 191);

void colour(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

QString alias(const char* table) {
    return store::Session::aliasOf(QLatin1String(table));
}

// The sixteen-player window's tables and rules in the work all knock-out windows share.
BracketWindowTraits sixteenTraits() {
    BracketWindowTraits t;
    t.owner = platform::ScannerOwner::MainConsolation16;
    t.bracketCopy = kKoHptTro;
    t.occupancyCopy = kHptTroTisch;
    t.top24Copy = true;
    t.decidedPairToEngine = true;
    t.finalTakesNoDrop = true;
    t.pauseHoldsTimer = false;
    t.groupDialogHoldsScanner = true;
    t.scanPopup = {true, 4, 93};
    return t;
}

}  // namespace

Form_Haupt_Trost::Form_Haupt_Trost(const store::WorkFolder& work, engine::Prompts* prompts,
                                   const QString& displayDir, QWidget* parent)
    : MainConsolationWindow(sixteenTraits(), work, prompts, displayDir, parent) {
    aktivD0_ = 1;
    setObjectName(QStringLiteral("Form_Haupt_Trost"));
    setWindowTitle(QStringLiteral("Spezielles  KO für Haupt- u. Trostrunde"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(kWindowSize);
    platform::screens().add(this);
    load();
    buildControls();
    // Init: the first discipline in table order, its main draw.
    const Discipline first = disciplines_.front();
    heading_->setText(first.name.trimmed());
    aktivD0_ = first.number;
    setOption_M_W(1);
    scannerOn_ = platform::flags().BarCode8_16aktiv;
    BarCode_aktivieren();
}

Form_Haupt_Trost::~Form_Haupt_Trost() {
    platform::scannerRouter().withdraw(QLatin1String(kFormHauptTrost), this);
}

Form_Haupt_Trost* Form_Haupt_Trost::open(const store::WorkFolder& work) {
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    auto* w = new Form_Haupt_Trost(work, nullptr, platform::displayFolder(), menu);
    w->presentWithTableWindow(kWindowSize, [&work] { return specialTableWindow(work); });
    return w;
}

// Load.

void Form_Haupt_Trost::load() {
    session_.closeAll();
    try {
        prepareOccupancy(work_);
        emptySheetBuffer(work_);
        disciplines_ = emptyDisciplineList();
        if (work_.tableExists(QLatin1String(kKoHptTro))) {
            upgradeBracket(work_);
            store::Table& b = session_.open(QLatin1String(kKoHptTro));
            std::vector<Discipline> list = array_neu_erstellen(b, DrawKind::Ko16);
            if (!list.empty()) disciplines_ = std::move(list);
        }
        tidyPlayerTables(work_);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    checkPlayerTables();
}

// The controls.

void Form_Haupt_Trost::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(buildTopBar());
    auto* area = new top48::DrawArea(sixteenBoard());
    area->setSeedCaptionNames(seedNumberNames());
    scroll_ = buildDrawArea(area);
    column->addWidget(scroll_, 1);

    const top48::CommandBar::Actions actions{
        {QStringLiteral("Cmd_Schiri_Zettel"), [this] { cmdSchiriZettel(); }},
        {QStringLiteral("Cmd_Plaetze"), [this] { cmdPlaetze(); }},
        {QStringLiteral("Cmd_Drucken"), [this] { cmdDrucken(); }},
        {QStringLiteral("Cmd_Htlm"), [this] { cmdHtml(); }},
        {QStringLiteral("Cmd_Excel"), [this] { cmdExcel(); }},
        {QStringLiteral("Cmd_Beenden"), [this] { cmdBeenden(); }},
        {QStringLiteral("Cmd_Clear"), [this] { cmdClear(); }},
        {QStringLiteral("Cmd_Zeitplan"), [this] { cmdZeitplan(); }},
        {QStringLiteral("Cmd_Info"), [this] { cmdInfo(); }},
        {QStringLiteral("Cmd_Config"), [this] { cmdConfig(); }},
        {QStringLiteral("Cmd_BarCode"), [this] { cmdBarCode(); }},
        {QStringLiteral("Cmd_Urkunde"), [this] { cmdUrkunde(); }},
    };
    commands_ = new top48::CommandBar(actions, this, commandDefs());
    column->addWidget(commands_);

    settings_ = new SettingsPanel(this);
    settings_->move(300, 60);
    connect(settings_, &SettingsPanel::accepted, this, [this] {
        applySettings(settings_->winningGames(), settings_->withCalls());
        switchTableWindow(work_, settings_->tableWindow());
        scannerOn_ = settings_->scanner();
        platform::flags().BarCode8_16aktiv = scannerOn_;
        BarCode_aktivieren();
    });
    buildInfoPanel();
    buildGroupBar();
    buildZeitplan();
    buildDummy();
}

QWidget* Form_Haupt_Trost::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    addDisciplineButtons(
        bar, row, [this] { cmdDisziplin(); }, [this] { commonStart(); });

    heading_ = windowHeading(kLeer, bar);
    heading_->setMinimumWidth(260);
    row->addWidget(heading_);

    halfSwitch_ = new QFrame(bar);
    halfSwitch_->setObjectName(QStringLiteral("Option_M_W"));
    auto* switchRow = new QHBoxLayout(halfSwitch_);
    switchRow->setContentsMargins(4, 2, 4, 2);
    mainOption_ = new QRadioButton(halfSwitch_);
    mainOption_->setObjectName(QStringLiteral("Option1"));
    mainOption_->setToolTip(QStringLiteral("Hauptrunde"));
    consolationOption_ = new QRadioButton(halfSwitch_);
    consolationOption_->setObjectName(QStringLiteral("Option2"));
    consolationOption_->setToolTip(QStringLiteral("Trostrunde"));
    auto* happy = new QPushButton(QStringLiteral("☺"), halfSwitch_);
    happy->setObjectName(QStringLiteral("Shape_man"));
    happy->setToolTip(QStringLiteral("Hauptrunde aktivieren"));
    auto* sad = new QPushButton(QStringLiteral("☹"), halfSwitch_);
    sad->setObjectName(QStringLiteral("Shape_fem"));
    sad->setToolTip(QStringLiteral("Trostrunde aktivieren"));
    for (QPushButton* b : {happy, sad}) {
        b->setFlat(true);
        b->setAutoDefault(false);
        b->setFixedWidth(30);
    }
    switchRow->addWidget(mainOption_);
    switchRow->addWidget(happy);
    switchRow->addWidget(sad);
    switchRow->addWidget(consolationOption_);
    connect(mainOption_, &QRadioButton::clicked, this, [this] { setOption_M_W(1); });
    connect(consolationOption_, &QRadioButton::clicked, this, [this] { setOption_M_W(2); });
    connect(happy, &QPushButton::clicked, this, [this] { setOption_M_W(1); });
    connect(sad, &QPushButton::clicked, this, [this] { setOption_M_W(2); });
    row->addWidget(halfSwitch_);

    halfLabel_ = new QLabel(QStringLiteral("HAUPTRUNDE"), bar);
    halfLabel_->setObjectName(QStringLiteral("Lbl_Txt_Hpt_Tro"));
    row->addWidget(halfLabel_);
    row->addStretch(1);
    buildScanner(bar);
    return bar;
}

void Form_Haupt_Trost::buildInfoPanel() {
    info_ = buildHelpPanel(this);
}

void Form_Haupt_Trost::buildGroupBar() {
    buildGroupMenu(
        "Gedacht für max = 32 Teiln. aufgeteilt auf  max = 8 Gruppen ( oder auch weniger)",
        {
            {"Cmd_Ruv_Def", "Vorrunden Gruppen zuordnen",
             "Hier werden die Gruppen für die  KO-Haupt / KO-Trostrunde mit der Anzahl der Quali "
             "zugeteilt.",
             [this] { cmdRuvDef(); }},
            {"Cmd_HPT", "Hauptrunde erstellen",
             "Die  Spieler der zugeteilten Gruppen werden nach Platzierung ins KO-Haupt-Feld "
             "übernommen.",
             [this] { cmdHpt(); }},
            {"Cmd_Trost", "Trostrunde erstellen",
             "Die  Spieler der zugeteilten Gruppen werden nach Platzierung ins KO-Trost-Feld "
             "übernommen.",
             [this] { cmdTrost(); }},
            {"Cmd_Ausblenden", "Ausblenden", "", [this] { groupBar_->hide(); }},
        });
}

// The half on show.

void Form_Haupt_Trost::setOption_M_W(int value) {
    groupBar_->hide();
    if (zeitplan_) zeitplan_->leaveView();
    ko48Teil_ = value == 2 ? 48 : 0;
    showHalf();
    feld_anzeigen();
    if (zeitplan_) zeitplan_->enterView(ko48Teil_ == 0 ? 0 : 1);
}

void Form_Haupt_Trost::showHalf() {
    const bool main = ko48Teil_ == 0;
    (main ? mainOption_ : consolationOption_)->setChecked(true);
    colour(halfSwitch_, main ? kMainSwitch : kConsolationSwitch);
    halfLabel_->setText(main ? QStringLiteral("HAUPTRUNDE") : QStringLiteral("TROSTRUNDE"));
    colour(halfLabel_, main ? kMainLabel : kConsolationLabel);
}

void Form_Haupt_Trost::selectPartition(const TablePartition& p) {
    aktivD0_ = p.d0;
    setUeberschrift(p.bemerkung);
    setOption_M_W(p.drawOption());
}

// The repaint.

void Form_Haupt_Trost::feld_anzeigen() {
    // feld_leeren: every label empty, the results reachable only with a discipline behind them.
    area_->resetLinesAndResults();
    for (const top48::SlotLabelDef& s : sixteenBoard().slotDefs)
        if (top48::SlotLabel* l = area_->slotLabel(s.name)) l->clear();
    area_->setAllResultsVisible(work_.tableExists(QLatin1String(kKoHptTro)) && aktivD0_ != 0);
    if (const auto half = shownHalf()) {
        const store::Table& t = *bracket();
        area_->paint(paintHalf(t, *half));
        const QString name = t.trimmed(half->tableRow(1), "Bemerkung").trimmed();
        if (!name.isEmpty()) heading_->setText(name);
    } else {
        area_->paint({});
    }
    copyToDisplay();
}

// The tables and the engine.

store::Table* Form_Haupt_Trost::bracket() {
    return session_.find(alias(kKoHptTro));
}

const top48::DrawBoard& Form_Haupt_Trost::board() const {
    return sixteenBoard();
}

store::Table* Form_Haupt_Trost::openOccupancy() {
    try {
        if (!session_.isOpen(alias(kHptTroTisch))) {
            prepareOccupancy(work_);
            session_.open(QLatin1String(kHptTroTisch));
        }
        return session_.find(alias(kHptTroTisch));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return nullptr;
    }
}

store::Table* Form_Haupt_Trost::openPlayers() {
    const char* name = ko48Teil_ == 0 ? kTlnHaupt : kTlnTrost;
    try {
        createMissingPlayerTables(session_, callerTraits(PickerCaller::Ko16));
        if (!session_.isOpen(alias(name))) session_.open(QLatin1String(name));
        return session_.find(alias(name));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return nullptr;
    }
}

std::optional<engine::PartitionRef> Form_Haupt_Trost::shownHalf() {
    store::Table* t = bracket();
    if (!t || aktivD0_ <= 0) return std::nullopt;
    return engine::findPartition(*t, engine::ko16System(), ko48Teil_ == 0 ? "H" : "D", aktivD0_)
        .ref;
}

std::unique_ptr<engine::Engine> Form_Haupt_Trost::engine(store::Table* players,
                                                         const engine::PlayerRegistry* registry) {
    return drawEngine(engine::ko16System(), QStringLiteral("16er"), *prompts_, players, registry);
}

std::unique_ptr<engine::Engine> Form_Haupt_Trost::operationEngine() {
    return playersEngine(engine::kSixteenPlayerDraws, openPlayers());
}

std::vector<store::Table*> Form_Haupt_Trost::playerTables() {
    return {session_.find(alias(kTlnHaupt)), session_.find(alias(kTlnTrost))};
}

bool Form_Haupt_Trost::operationAllowed(bool needsDiscipline) {
    return bracket() && !(needsDiscipline && refusedWithoutDiscipline());
}

// Events.

void Form_Haupt_Trost::closeEvent(QCloseEvent* e) {
    // The table window stays while the eight-player window still uses it.
    closeWindow(e, kFormHauptTrost, kForm8Haupt8Trost, tidyOnClosing);
}

}  // namespace knockout::sixteen
