#include "knockout/eight/form_8haupt_8trost.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "knockout/common/discipline_kind.h"
#include "knockout/common/disciplines.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/player_tables.h"
#include "knockout/eight/eight_board.h"
#include "knockout/eight/eight_commands.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/left_edge_prompts.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/sixteen/half_paint.h"
#include "knockout/sixteen/settings_panel.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/scanner_router.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "store/store_error.h"

namespace knockout::eight {

namespace {

constexpr QSize kWindowSize(1030, 660);
const char* const kHptTroTisch = sixteen::kHptTroTisch;

QString alias(const char* table) {
    return store::Session::aliasOf(QLatin1String(table));
}

// The window's tables and rules in the work all knock-out windows share.
BracketWindowTraits eightTraits() {
    BracketWindowTraits t;
    t.owner = platform::ScannerOwner::MainConsolation8;
    t.bracketCopy = kKoHpt8Tro8;
    t.occupancyCopy = sixteen::kHptTroTisch;
    t.top24Copy = true;
    t.decidedPairToEngine = true;
    t.groupDialogHoldsScanner = true;
    t.staleEntryRestartNeedsOwner = true;
    t.emptyReadRestartMs = 150;
    // Row 3, column 40 in character cells.
    t.scanPopup = {true, 3, 40};
    return t;
}

}  // namespace

QString panelName(Panel panel) {
    return panel == Panel::Haupt ? QStringLiteral("Cont_Haupt") : QStringLiteral("Cont_Trost");
}

Form_8Haupt_8Trost::Form_8Haupt_8Trost(const store::WorkFolder& work, engine::Prompts* prompts,
                                       const QString& displayDir, QWidget* parent)
    : MainConsolationWindow(eightTraits(), work, prompts, displayDir, parent),
      placedPrompts_(std::make_unique<LeftEdgePrompts>(*prompts_, [this] { return x() + 300; })) {
    setObjectName(QStringLiteral("Form_8Haupt_8Trost"));
    setWindowTitle(QStringLiteral("Spezielles  KO für 8er-Haupt- u.  8er-Trostrunde"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(kWindowSize);
    platform::screens().add(this);
    load();
    buildControls();
    // Init: the first discipline in table order, both of its draws.
    const Discipline first = disciplines_.front();
    heading_->setText(first.name.trimmed());
    aktivD0_ = first.number;
    workIn(Panel::Haupt);
    feld_anzeigen();
    scannerOn_ = platform::flags().BarCode8_16aktiv;
    BarCode_aktivieren();
}

Form_8Haupt_8Trost::~Form_8Haupt_8Trost() {
    platform::scannerRouter().withdraw(QLatin1String(kForm8Haupt8Trost), this);
}

Form_8Haupt_8Trost* Form_8Haupt_8Trost::open(const store::WorkFolder& work) {
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    auto* w = new Form_8Haupt_8Trost(work, nullptr, platform::displayFolder(), menu);
    w->presentWithTableWindow(kWindowSize, [&work] { return specialTableWindow(work); });
    return w;
}

// Load.

void Form_8Haupt_8Trost::load() {
    session_.closeAll();
    disciplines_ = emptyDisciplineList();
    try {
        sixteen::prepareOccupancy(work_);
        sixteen::emptySheetBuffer(work_);
        if (work_.tableExists(QLatin1String(kKoHpt8Tro8))) {
            upgradeBracket(work_);
            store::Table& b = session_.open(QLatin1String(kKoHpt8Tro8));
            std::vector<Discipline> list = array_neu_erstellen(b, DrawKind::Ko8);
            if (!list.empty()) disciplines_ = std::move(list);
        }
        tidyPlayerTable(work_, QLatin1String(kTlnHpt8Tro8), tlnHpt8Tro8Record());
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    checkPlayerTables();
}

// The controls.

void Form_8Haupt_8Trost::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(buildTopBar());
    auto* draws = new QHBoxLayout;
    draws->setSpacing(6);
    draws->addWidget(buildPanel(Panel::Haupt));
    draws->addWidget(buildPanel(Panel::Trost));
    draws->addStretch(1);
    column->addLayout(draws, 1);

    const top48::CommandBar::Actions actions{
        {QStringLiteral("Cmd_Schiri_Zettel"), [this] { cmdSchiriZettel(); }},
        {QStringLiteral("Cmd_Plaetze"), [this] { cmdPlaetze(); }},
        {QStringLiteral("Cmd_Drucken"), [this] { cmdDrucken(); }},
        {QStringLiteral("Cmd_Htlm"), [this] { cmdHtml(); }},
        {QStringLiteral("Cmd_Excel"), [this] { cmdExcel(); }},
        {QStringLiteral("Cmd_Beenden"), [this] { cmdBeenden(); }},
        {QStringLiteral("Cmd_Clear"), [this] { cmdClear(); }},
        {QStringLiteral("Cmd_Info"),
         [this] {
             info_->show();
             info_->raise();
         }},
        {QStringLiteral("Cmd_Config"), [this] { cmdConfig(); }},
        {QStringLiteral("Cmd_BarCode"), [this] { cmdBarCode(); }},
        {QStringLiteral("Cmd_Urkunden"), [this] { cmdUrkunden(); }},
        {QStringLiteral("Command1"),
         [this] {
             steps_->show();
             steps_->raise();
         }},
    };
    commands_ = new top48::CommandBar(actions, this, commandDefs());
    column->addWidget(commands_);

    settings_ = new sixteen::SettingsPanel(this);
    settings_->move(300, 60);
    connect(settings_, &sixteen::SettingsPanel::accepted, this, [this] {
        applySettings(settings_->winningGames(), settings_->withCalls());
        switchTableWindow(work_, settings_->tableWindow());
        scannerOn_ = settings_->scanner();
        platform::flags().BarCode8_16aktiv = scannerOn_;
        BarCode_aktivieren();
    });
    buildInfoPanels();
    buildGroupBar();

    buildDummy();
}

QWidget* Form_8Haupt_8Trost::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    addDisciplineButtons(
        bar, row, [this] { cmdDisziplin(); }, [this] { commonStart(); });

    heading_ = new QLabel(QStringLiteral("KO  8er Felder"), bar);
    heading_->setObjectName(QStringLiteral("Ueberschrift"));
    QFont f = heading_->font();
    f.setPointSize(14);
    f.setBold(true);
    heading_->setFont(f);
    heading_->setMinimumWidth(300);
    row->addWidget(heading_);
    row->addStretch(1);

    // The half switch of the sixteen-player window's kind; here both draws are always on show,
    // so it stays out of sight.
    halfSwitch_ = new QFrame(this);
    halfSwitch_->setObjectName(QStringLiteral("Option_M_W"));
    mainOption_ = new QRadioButton(halfSwitch_);
    mainOption_->setObjectName(QStringLiteral("Option1"));
    mainOption_->setToolTip(QStringLiteral("Hauptrunde"));
    mainOption_->setChecked(true);
    consolationOption_ = new QRadioButton(halfSwitch_);
    consolationOption_->setObjectName(QStringLiteral("Option2"));
    consolationOption_->setToolTip(QStringLiteral("Trostrunde"));
    connect(mainOption_, &QRadioButton::clicked, this, [this] { setOption_M_W(1); });
    connect(consolationOption_, &QRadioButton::clicked, this, [this] { setOption_M_W(2); });
    halfSwitch_->hide();

    buildScannerBox(bar);
    enrollScanner();
    return bar;
}

QFrame* Form_8Haupt_8Trost::buildPanel(Panel panel) {
    auto* frame = new QFrame(this);
    frame->setObjectName(panelName(panel));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    auto* col = new QVBoxLayout(frame);
    col->setContentsMargins(3, 3, 3, 3);
    auto* area = new top48::DrawArea(eightBoard(), frame);
    area->setSeedCaptionNames(seedNumberNames());
    if (QLabel* title = area->caption(QStringLiteral("Lbl_Titel"))) {
        title->setText(panel == Panel::Haupt ? QStringLiteral("HAUPTRUNDE")
                                             : QStringLiteral("TROSTRUNDE"));
        QFont f = title->font();
        f.setPointSize(10);
        f.setBold(true);
        title->setFont(f);
    }
    // The consolation panel's result labels name its offset within the discipline's rows.
    for (const top48::MatchDef& m : eightBoard().matches)
        if (top48::ResultLabel* r =
                area->resultLabel(QString::fromStdString(m.winner.padded()).trimmed()))
            r->setProperty("Comment", panel == Panel::Trost ? QStringLiteral("16") : QString());
    col->addWidget(area, 0, Qt::AlignTop);
    connect(area, &top48::DrawArea::slotRightClicked, this,
            [this, panel](const QString& slot, const QPoint& at) { menu_rc(panel, slot, at); });
    connect(area, &top48::DrawArea::resultDoubleClicked, this,
            [this, panel](const QString& slot) { t48_ergebn_korr(panel, slot); });
    // Drops are taken before the label sees them: only the drag's source tells its panel.
    for (const top48::SlotLabelDef& s : eightBoard().slotDefs)
        if (top48::SlotLabel* l = area->slotLabel(s.name)) l->installEventFilter(this);
    area->installEventFilter(this);
    areas_[index(panel)] = area;
    panels_[index(panel)] = frame;
    return frame;
}

void Form_8Haupt_8Trost::workIn(Panel panel) {
    panel_ = panel;
    area_ = areas_[index(panel)];
    // The panel worked in gets the broad border, the consolation panel's in yellow.
    for (const Panel p : {Panel::Haupt, Panel::Trost}) {
        QFrame* f = panels_[index(p)];
        const bool on = p == panel;
        f->setLineWidth(on ? 3 : 1);
        QPalette pal = f->palette();
        pal.setColor(QPalette::WindowText, on && p == Panel::Trost
                                               ? QColor(255, 255, 0)
                                               : palette().color(QPalette::WindowText));
        f->setPalette(pal);
    }
}

void Form_8Haupt_8Trost::buildInfoPanels() {
    info_ = buildHelpPanel(this);

    steps_ = new QFrame(this);
    steps_->setObjectName(QStringLiteral("Container2_Info"));
    steps_->setFrameShape(QFrame::Box);
    steps_->setAutoFillBackground(true);
    auto* list = new QVBoxLayout(steps_);
    for (const char* line :
         {"KO-Haupt- u.Trostrunde erstellen", "1.) Disziplin erstellen  / auswählen",
          "2.) Gruppen Ausw.", "    a) Vorrunden Gruppe zuordnen",
          "        Gruppen wählen und speichern", "     b)  Hauptrunde erstellen",
          "     c ) Trostrunde  erstellen"})
        list->addWidget(new QLabel(QString::fromUtf8(line), steps_));
    auto* away = new QPushButton(QStringLiteral("Aus- blenden."), steps_);
    away->setObjectName(QStringLiteral("Cmd_Info1_Ausblenden"));
    away->setAutoDefault(false);
    list->addWidget(away);
    connect(away, &QPushButton::clicked, steps_, &QWidget::hide);
    steps_->move(620, 80);
    steps_->adjustSize();
    steps_->hide();
}

void Form_8Haupt_8Trost::buildGroupBar() {
    buildGroupMenu(
        nullptr,
        {
            {"Cmd_Ruv_Def", "Vorrunden Gruppen zuordnen",
             "Hier werden die Gruppen für die  KO-Haupt / KO-Trostrunde mit der Anzahl der Quali "
             "zugeordnet.   (Auslosung erfolgte bei der Gruppenzuteilung. )",
             [this] { cmdRuvDef(); }},
            {"Cmd_HPT", "Hauptrunde erstellen",
             "Die  Spieler der zugeteilten Gruppen werden nach Platzierung ins KO-Haupt-Feld "
             "übernommen.",
             [this] { cmdHpt(); }},
            {"Cmd_Trost", " Trostrunde  erstellen  ",
             "Die  Spieler der zugeteilten Gruppen werden nach Platzierung ins KO-Trost-Feld "
             "übernommen.",
             [this] { cmdTrost(); }},
            {"Cmd_Ausblenden", "Menü ausblenden", "", [this] { groupBar_->hide(); }},
        });
}

// The hidden switch: it only chooses the half the sixteen-player kind of code would read.

void Form_8Haupt_8Trost::setOption_M_W(int value) {
    groupBar_->hide();
    ko48Teil_ = value == 2 ? 16 : 0;
    (value == 2 ? consolationOption_ : mainOption_)->setChecked(true);
    feld_anzeigen();
}

void Form_8Haupt_8Trost::selectPartition(const TablePartition& p) {
    aktivD0_ = p.d0;
    setUeberschrift(p.bemerkung);
    // The winner entry or take-back that follows works in the draw of the called match.
    workIn(p.mainDraw() ? Panel::Haupt : Panel::Trost);
    feld_anzeigen();
}

// The repaint.

void Form_8Haupt_8Trost::feld_anzeigen() {
    // The result labels show whenever the bracket table exists, with or without a discipline.
    const bool results = work_.tableExists(QLatin1String(kKoHpt8Tro8));
    for (const Panel p : {Panel::Haupt, Panel::Trost}) {
        top48::DrawArea* area = areas_[index(p)];
        area->resetLinesAndResults();
        for (const top48::SlotLabelDef& s : eightBoard().slotDefs)
            if (top48::SlotLabel* l = area->slotLabel(s.name)) l->clear();
        area->setAllResultsVisible(results);
        if (const auto h = half(p))
            area->paint(sixteen::paintHalf(*bracket(), *h));
        else
            area->paint({});
    }
    if (const auto h = half(Panel::Haupt)) {
        const QString name = bracket()->trimmed(h->tableRow(1), "Bemerkung").trimmed();
        if (!name.isEmpty()) heading_->setText(name);
    }
    copyToDisplay();
    update();
}

// The tables and the engine.

store::Table* Form_8Haupt_8Trost::bracket() {
    return session_.find(alias(kKoHpt8Tro8));
}

const top48::DrawBoard& Form_8Haupt_8Trost::board() const {
    return eightBoard();
}

store::Table* Form_8Haupt_8Trost::openOccupancy() {
    try {
        if (!session_.isOpen(alias(kHptTroTisch))) {
            sixteen::prepareOccupancy(work_);
            session_.open(QLatin1String(kHptTroTisch));
        }
        return session_.find(alias(kHptTroTisch));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return nullptr;
    }
}

store::Table* Form_8Haupt_8Trost::openPlayers() {
    try {
        createMissingPlayerTables(session_, callerTraits(PickerCaller::Ko8));
        if (!session_.isOpen(alias(kTlnHpt8Tro8))) session_.open(QLatin1String(kTlnHpt8Tro8));
        return session_.find(alias(kTlnHpt8Tro8));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return nullptr;
    }
}

std::optional<engine::PartitionRef> Form_8Haupt_8Trost::half(Panel panel) {
    store::Table* t = bracket();
    if (!t || aktivD0_ <= 0) return std::nullopt;
    return engine::findPartition(*t, engine::ko8System(), panel == Panel::Haupt ? "H" : "D",
                                 aktivD0_)
        .ref;
}

std::unique_ptr<engine::Engine> Form_8Haupt_8Trost::engine(store::Table* players,
                                                           const engine::PlayerRegistry* registry) {
    return drawEngine(engine::ko8System(), QStringLiteral("8er"), *placedPrompts_, players,
                      registry);
}

std::unique_ptr<engine::Engine> Form_8Haupt_8Trost::operationEngine() {
    return playersEngine(engine::kEightPlayerDraws, openPlayers());
}

std::vector<store::Table*> Form_8Haupt_8Trost::playerTables() {
    return {session_.find(alias(kTlnHpt8Tro8))};
}

bool Form_8Haupt_8Trost::operationAllowed(bool) {
    // The bye as well needs a discipline on show here.
    return !refusedWithoutDiscipline() && bracket();
}

bool Form_8Haupt_8Trost::readyToPlace() {
    return !refusedWithoutDiscipline();
}

void Form_8Haupt_8Trost::outcomeSaved() {
    closeOccupancy();
}

// Events.

void Form_8Haupt_8Trost::closeEvent(QCloseEvent* e) {
    if (timer_) timer_->stop();
    // The table window stays while the sixteen-player window still uses it.
    closeWindow(e, kForm8Haupt8Trost, kFormHauptTrost, tidyOnClosing);
}

}  // namespace knockout::eight
