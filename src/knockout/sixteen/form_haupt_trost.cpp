/*
 * Sets up the window for a main and a consolation draw of sixteen and switches between the two.
 * The shared base class gets its tables and rules from two functions here, and the constructor
 * then builds the controls and shows the main draw. Two values decide what is on show: aktivD0_ is
 * the discipline, and ko48Teil_ is the half. A switch of the half goes through setOption_M_W(),
 * which settles the schedule panel, stores the half, repaints and then tells the panel about the
 * new view. The repaint reads both values afresh.
 */
#include "knockout/sixteen/form_haupt_trost.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/top_bar.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/sixteen/closing_tidy.h"
#include "knockout/sixteen/command_defs.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "knockout/sixteen/ko16_schedule.h"
#include "knockout/sixteen/sixteen_board.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"

namespace knockout::sixteen {

namespace {

constexpr QSize kWindowSize(928, 635);
const QColor kMainSwitch(255, 255, 0);
const QColor kMainLabel(255, 255, 128);
const QColor kConsolationSwitch(0, 255, 64);
const QColor kConsolationLabel(191, 255, 191);

// The palette colour shows only when the widget fills its own background, so both are set
// together. Just the Window role is changed in the copied palette; the other colours stay as they
// were.
void colour(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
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

MainConsolationSystem sixteenSystem() {
    // Both draws share one bracket table, while the participants have a table for each draw.
    return {
        .kind = DrawKind::Ko16,
        .caller = PickerCaller::Ko16,
        .layout = engine::ko16System(),
        .board = sixteenBoard(),
        .engineLabel = QStringLiteral("16er"),
        .draws = engine::kSixteenPlayerDraws,
        .bracketTable = kKoHptTro,
        .mainPlayers = kTlnHaupt,
        .consolationPlayers = kTlnTrost,
        .drawSize = 16,
        .upgradeBracket = upgradeBracket,
        .tidyPlayers = tidyPlayerTables,
        .outputs = ko16Outputs(),
        .outputsNeedBracket = false,
        .ownForm = kFormHauptTrost,
        .otherForm = kForm8Haupt8Trost,
        .tidyOnClosing = tidyOnClosing,
    };
}

}  // namespace

Form_Haupt_Trost::Form_Haupt_Trost(const store::WorkFolder& work, engine::Prompts* prompts,
                                   const QString& displayDir, QWidget* parent)
    : MainConsolationWindow(sixteenTraits(), sixteenSystem(), work, prompts, displayDir, parent) {
    // The window starts with discipline 1. A value of 0 means that no discipline is on show, which
    // feld_anzeigen() tests for.
    aktivD0_ = 1;
    // The controls must exist before the setOption_M_W(1) below, because it uses groupBar_, the
    // half switch and the label without a null test.
    setUp("Form_Haupt_Trost", QStringLiteral("Spezielles  KO für Haupt- u. Trostrunde"),
          kWindowSize, [this] { buildControls(); });
    // The main draw of the first discipline.
    setOption_M_W(1);
    takeScannerSwitch();
}

// Out of line: the schedule bracket is complete only here.
Form_Haupt_Trost::~Form_Haupt_Trost() = default;

Form_Haupt_Trost* Form_Haupt_Trost::open(const store::WorkFolder& work) {
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    auto* w = new Form_Haupt_Trost(work, nullptr, platform::displayFolder(), menu);
    w->presentFromSelector(kWindowSize);
    return w;
}

// The controls.

void Form_Haupt_Trost::buildControls() {
    QVBoxLayout* column = startColumn(buildTopBar());
    auto* area = new DrawArea(sixteenBoard());
    area->setSeedCaptionNames(seedNumberNames());
    // scroll_ is kept because cmdZeitplan() places the schedule panel by its position.
    scroll_ = buildDrawArea(area);
    // The stretch of 1 lets the draw take the height that the bars leave over.
    column->addWidget(scroll_, 1);

    // The window's own buttons; the output and scanner buttons are the shared ones.
    const CommandBar::Actions actions{
        {QStringLiteral("Cmd_Plaetze"), [this] { cmdPlaetze(); }},
        {QStringLiteral("Cmd_Beenden"), [this] { cmdBeenden(); }},
        {QStringLiteral("Cmd_Clear"), [this] { cmdClear(); }},
        {QStringLiteral("Cmd_Zeitplan"), [this] { cmdZeitplan(); }},
        {QStringLiteral("Cmd_Info"), [this] { cmdInfo(); }},
        {QStringLiteral("Cmd_Config"), [this] { cmdConfig(); }},
        {QStringLiteral("Cmd_Urkunde"), [this] { cmdUrkunde(); }},
    };
    addCommandBar(column, actions, commandDefs());

    buildSettingsPanel();
    buildInfoPanel();
    buildGroupBar();
    buildZeitplan();
    buildDummy();
}

QWidget* Form_Haupt_Trost::buildTopBar() {
    // The row starts as null and is used right after the call, so startTopBar() has to fill it in
    // through its argument.
    QHBoxLayout* row = nullptr;
    QWidget* bar = startTopBar(row);

    heading_ = windowHeading(kLeer, bar);
    heading_->setMinimumWidth(260);
    row->addWidget(heading_);

    // This must come before the layout and the two face buttons, which take halfSwitch_ as their
    // parent.
    buildHalfSwitch(bar);
    auto* switchRow = new QHBoxLayout(halfSwitch_);
    switchRow->setContentsMargins(4, 2, 4, 2);
    auto* happy = new QPushButton(QStringLiteral("☺"), halfSwitch_);
    happy->setObjectName(QStringLiteral("Shape_man"));
    happy->setToolTip(QStringLiteral("Hauptrunde aktivieren"));
    auto* sad = new QPushButton(QStringLiteral("☹"), halfSwitch_);
    sad->setObjectName(QStringLiteral("Shape_fem"));
    sad->setToolTip(QStringLiteral("Trostrunde aktivieren"));
    for (QPushButton* b : {happy, sad}) {
        b->setFlat(true);
        // In a dialog a push button is auto-default and Enter can press it; with this off, Enter
        // cannot switch the draw by way of these buttons.
        b->setAutoDefault(false);
        b->setFixedWidth(30);
    }
    switchRow->addWidget(mainOption_);
    switchRow->addWidget(happy);
    switchRow->addWidget(sad);
    switchRow->addWidget(consolationOption_);
    // The faces do not touch the option buttons themselves; showHalf() brings the checked option
    // into line afterwards.
    connect(happy, &QPushButton::clicked, this, [this] { setOption_M_W(1); });
    connect(sad, &QPushButton::clicked, this, [this] { setOption_M_W(2); });
    row->addWidget(halfSwitch_);

    // The text is just a start value; showHalf() sets it anew at every switch.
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
    // Each entry gives an object name, a caption, a tool tip and an action. Apart from the last
    // entry, the bar also goes away when the half is switched or a slot menu opens.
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

bool Form_Haupt_Trost::setOption_M_W(int value) {
    groupBar_->hide();
    // The panel is asked while ko48Teil_ still names the old half. If it refuses, the half stays
    // unchanged and showHalf() puts the option buttons back, since a click may already have moved
    // the check mark. zeitplan_ is null until buildZeitplan() has run.
    if (zeitplan_ && !zeitplan_->leaveView()) {
        showHalf();
        return false;
    }
    // 2 gives 48, the consolation draw; every other value gives 0, the main draw.
    ko48Teil_ = value == 2 ? 48 : 0;
    showHalf();
    feld_anzeigen();
    // The panel counts the views as 0 and 1, so the stored 48 is turned into 1. It is told after
    // the new half has been stored and painted.
    if (zeitplan_) zeitplan_->enterView(ko48Teil_ == 0 ? 0 : 1);
    return true;
}

// Brings the switch and the label into line with ko48Teil_ without changing it, so it serves a
// completed switch as well as a refused one.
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
    // This call is needed even when the half stays the same, because the repaint for the new
    // discipline comes with it.
    setOption_M_W(p.drawOption());
}

// The repaint.

void Form_Haupt_Trost::feld_anzeigen() {
    // feld_leeren: every label empty, the results reachable only with a discipline behind them.
    const auto half = shownHalf();
    // The results need both the bracket table and a discipline other than 0. When no draw is
    // found, the heading stays as it is, but the display copy is still made.
    paintDraw(area_, half, work_.tableExists(QLatin1String(kKoHptTro)) && aktivD0_ != 0);
    if (half) headingFrom(*half);
    copyToDisplay();
}

// The rules of the slot operations.

bool Form_Haupt_Trost::operationAllowed(bool needsDiscipline) {
    // The discipline is checked only when the bracket is there and the operation needs one; an
    // operation that needs none passes with the bracket alone.
    return bracket() && !(needsDiscipline && refusedWithoutDiscipline());
}

// Events.

void Form_Haupt_Trost::closeEvent(QCloseEvent* e) {
    // The table window stays while the eight-player window still uses it.
    closeWindow(e);
}

}  // namespace knockout::sixteen
