/*
 * Shows the main and the consolation draw of one eight-player discipline side by side and works in
 * one of them at a time. Both panels are built from the same board, so slot names repeat and the
 * signals carry the panel along. workIn() points area_ at the chosen draw, while feld_anzeigen()
 * paints both. The outputs, the scanner and the table handling come from the shared base, which is
 * set up by the traits and the system description here.
 */
#include "knockout/eight/form_8haupt_8trost.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/main_consolation_tables.h"
#include "knockout/common/slot_label.h"
#include "knockout/eight/eight_board.h"
#include "knockout/eight/eight_commands.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/eight/left_edge_prompts.h"
#include "knockout/engine/ko8_layout.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"

namespace knockout::eight {

namespace {

// Used both for setting the window up and for presenting it from the selector, so the two cannot
// differ.
constexpr QSize kWindowSize(1030, 660);

// The window's tables and rules in the work all knock-out windows share.
BracketWindowTraits eightTraits() {
    // The traits are filled once and handed to the base constructor, before any control of this
    // window exists.
    BracketWindowTraits t;
    t.owner = platform::ScannerOwner::MainConsolation8;
    t.bracketCopy = kKoHpt8Tro8;
    t.occupancyCopy = kHptTroTisch;
    t.top24Copy = true;
    t.decidedPairToEngine = true;
    t.groupDialogHoldsScanner = true;
    t.staleEntryRestartNeedsOwner = true;
    t.emptyReadRestartMs = 150;
    // Row 3, column 40 in character cells.
    t.scanPopup = {true, 3, 40};
    return t;
}

// The main and the consolation draw name the same player table, and one bracket table serves both.
// The functions for upgrading and tidying are those of the eight-player tables.
MainConsolationSystem eightSystem() {
    return {
        .kind = DrawKind::Ko8,
        .caller = PickerCaller::Ko8,
        .layout = engine::ko8System(),
        .board = eightBoard(),
        .engineLabel = QStringLiteral("8er"),
        .draws = engine::kEightPlayerDraws,
        .bracketTable = kKoHpt8Tro8,
        .mainPlayers = kTlnHpt8Tro8,
        .consolationPlayers = kTlnHpt8Tro8,
        .drawSize = 8,
        .upgradeBracket = upgradeBracket,
        .tidyPlayers = tidyPlayers,
        .outputs = ko8Outputs(),
        .outputsNeedBracket = true,
        .ownForm = kForm8Haupt8Trost,
        .otherForm = kFormHauptTrost,
        .tidyOnClosing = tidyOnClosing,
    };
}

}  // namespace

// These names become the object names of the two frames.
QString panelName(Panel panel) {
    return panel == Panel::Haupt ? QStringLiteral("Cont_Haupt") : QStringLiteral("Cont_Trost");
}

// The prompts wrapper is built on prompts_, which the base must have set by then. Its position is
// a function, so x() + 300 is worked out when asked for and follows a window that has been moved.
Form_8Haupt_8Trost::Form_8Haupt_8Trost(const store::WorkFolder& work, engine::Prompts* prompts,
                                       const QString& displayDir, QWidget* parent)
    : MainConsolationWindow(eightTraits(), eightSystem(), work, prompts, displayDir, parent),
      placedPrompts_(std::make_unique<LeftEdgePrompts>(*prompts_, [this] { return x() + 300; })) {
    // The controls are built through this callback. It has to have run before workIn() below,
    // which uses the areas and frames that buildPanel() stores.
    setUp("Form_8Haupt_8Trost", QStringLiteral("Spezielles  KO für 8er-Haupt- u.  8er-Trostrunde"),
          kWindowSize, [this] { buildControls(); });
    // Both draws of the first discipline.
    workIn(Panel::Haupt);
    // The first paint comes after a panel has been chosen and before the scanner switch is taken
    // over.
    feld_anzeigen();
    takeScannerSwitch();
}

Form_8Haupt_8Trost* Form_8Haupt_8Trost::open(const store::WorkFolder& work) {
    // The window found in the screen registry becomes the parent. No prompts are passed, unlike in
    // a construction that brings its own.
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    auto* w = new Form_8Haupt_8Trost(work, nullptr, platform::displayFolder(), menu);
    w->presentFromSelector(kWindowSize);
    return w;
}

// The controls.

void Form_8Haupt_8Trost::buildControls() {
    // The top bar goes in first, then the draws, then the command bar; the floating panels come
    // last and take no place in this column.
    QVBoxLayout* column = startColumn(buildTopBar());
    auto* draws = new QHBoxLayout;
    draws->setSpacing(6);
    draws->addWidget(buildPanel(Panel::Haupt));
    draws->addWidget(buildPanel(Panel::Trost));
    // The stretch takes the spare width, so the two draws stay together at the left.
    draws->addStretch(1);
    column->addLayout(draws, 1);

    // The window's own buttons; the output and scanner buttons are the shared ones.
    const CommandBar::Actions actions{
        {QStringLiteral("Cmd_Plaetze"), [this] { cmdPlaetze(); }},
        {QStringLiteral("Cmd_Beenden"), [this] { cmdBeenden(); }},
        {QStringLiteral("Cmd_Clear"), [this] { cmdClear(); }},
        {QStringLiteral("Cmd_Info"),
         [this] {
             // info_ is created only later, in buildInfoPanels(). That works because the pointer
             // is read at the click, not when the action is listed.
             info_->show();
             info_->raise();
         }},
        {QStringLiteral("Cmd_Config"), [this] { cmdConfig(); }},
        {QStringLiteral("Cmd_Urkunden"), [this] { cmdUrkunden(); }},
        {QStringLiteral("Command1"),
         [this] {
             // steps_ too is filled in after this list is made and read at the click. raise() is
             // needed because the panel lies over the draws.
             steps_->show();
             steps_->raise();
         }},
    };
    // The actions and the button list are matched by button name.
    addCommandBar(column, actions, commandDefs());

    buildSettingsPanel();
    buildInfoPanels();
    buildGroupBar();

    buildDummy();
}

QWidget* Form_8Haupt_8Trost::buildTopBar() {
    QHBoxLayout* row = nullptr;
    QWidget* bar = startTopBar(row);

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
    buildHalfSwitch(this);
    // The main draw is preset, in line with the constructor, which starts in the main panel.
    mainOption_->setChecked(true);
    halfSwitch_->hide();

    buildScannerBox(bar);
    enrollScanner();
    return bar;
}

// Builds one draw with its frame and registers both under the panel's index. It runs once for each
// panel, so whatever is connected here must know which of the two it serves.
QFrame* Form_8Haupt_8Trost::buildPanel(Panel panel) {
    auto* frame = new QFrame(this);
    frame->setObjectName(panelName(panel));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    auto* col = new QVBoxLayout(frame);
    col->setContentsMargins(3, 3, 3, 3);
    auto* area = new DrawArea(eightBoard(), frame);
    area->setSeedCaptionNames(seedNumberNames());
    // The board leaves this caption empty because both panels share it; the text that tells them
    // apart is set here.
    if (QLabel* title = area->caption(QStringLiteral("Lbl_Titel"))) {
        title->setText(panel == Panel::Haupt ? QStringLiteral("HAUPTRUNDE")
                                             : QStringLiteral("TROSTRUNDE"));
        QFont f = title->font();
        f.setPointSize(10);
        f.setBold(true);
        title->setFont(f);
    }
    // The consolation panel's result labels name its offset within the discipline's rows.
    for (const MatchDef& m : eightBoard().matches)
        if (ResultLabel* r = area->resultLabel(QString::fromStdString(m.winner.padded()).trimmed()))
            r->setProperty("Comment", panel == Panel::Trost ? QStringLiteral("16") : QString());
    col->addWidget(area, 0, Qt::AlignTop);
    // The panel is captured by value, since a slot such as R1 exists in both draws and its name
    // alone would not tell which was clicked.
    connect(area, &DrawArea::slotRightClicked, this,
            [this, panel](const QString& slot, const QPoint& at) { menu_rc(panel, slot, at); });
    // The same holds for a double click on a result: the correction needs the panel as well as the
    // slot.
    connect(area, &DrawArea::resultDoubleClicked, this,
            [this, panel](const QString& slot) { t48_ergebn_korr(panel, slot); });
    // Drops are taken before the label sees them: only the drag's source tells its panel.
    for (const SlotLabelDef& s : eightBoard().slotDefs)
        if (SlotLabel* l = area->slotLabel(s.name)) l->installEventFilter(this);
    // The area itself is watched as well as its labels, so events on the ground between the slots
    // reach the same filter.
    area->installEventFilter(this);
    // workIn() and feld_anzeigen() find the draws through these two arrays, so both entries must
    // be filled before either is called.
    areas_[index(panel)] = area;
    panels_[index(panel)] = frame;
    return frame;
}

// Sets the panel and its area together, so that code working through area_ reaches the draw named
// by panel_.
void Form_8Haupt_8Trost::workIn(Panel panel) {
    panel_ = panel;
    area_ = areas_[index(panel)];
    // The panel worked in gets the broad border, the consolation panel's in yellow.
    for (const Panel p : {Panel::Haupt, Panel::Trost}) {
        QFrame* f = panels_[index(p)];
        const bool on = p == panel;
        // Both frames are visited each time, so the one left behind loses its mark. After a change
        // from consolation to main, the main frame is 3 wide, and the consolation frame is back to
        // 1 and to the window's own colour.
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

    // This panel belongs to no layout. It floats at a fixed place above the draws and stays hidden
    // until its button shows it.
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
    // The button only hides the panel; it is kept and can be shown again.
    connect(away, &QPushButton::clicked, steps_, &QWidget::hide);
    steps_->move(620, 80);
    // The size is taken after all lines and the button are in, so that it covers them.
    steps_->adjustSize();
    steps_->hide();
}

void Form_8Haupt_8Trost::buildGroupBar() {
    // The first three entries run the steps in the order the help panel names them: assign the
    // groups, then make the main draw, then the consolation draw. The last one only hides the
    // menu.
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

bool Form_8Haupt_8Trost::setOption_M_W(int value) {
    groupBar_->hide();
    // The value 2 gives 16, the same offset the consolation panel's result labels carry; any other
    // value gives 0 and checks the main option.
    ko48Teil_ = value == 2 ? 16 : 0;
    (value == 2 ? consolationOption_ : mainOption_)->setChecked(true);
    feld_anzeigen();
    return true;
}

void Form_8Haupt_8Trost::selectPartition(const TablePartition& p) {
    // Discipline, heading and panel are all set before the repaint at the end, so the draws are
    // not painted halfway through the change.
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
    for (const Panel p : {Panel::Haupt, Panel::Trost})
        paintDraw(areas_[index(p)], half(p), results);
    // The heading comes from the main draw alone. When it has no half to show, the heading stays
    // as it was.
    if (const auto h = half(Panel::Haupt)) headingFrom(*h);
    // The display copy is renewed with each repaint, after both draws have been painted.
    copyToDisplay();
    update();
}

// The rules of the slot operations.

bool Form_8Haupt_8Trost::operationAllowed(bool) {
    // The bye as well needs a discipline on show here.
    return !refusedWithoutDiscipline() && bracket();
}

// Events.

void Form_8Haupt_8Trost::closeEvent(QCloseEvent* e) {
    // The timer is stopped before the closing begins, so it cannot fire while the window is being
    // taken down. It may not exist.
    if (timer_) timer_->stop();
    // The table window stays while the sixteen-player window still uses it.
    closeWindow(e);
}

}  // namespace knockout::eight
