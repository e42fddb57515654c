#include "knockout/top24b/form_top24.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "followup/group_wahl.h"
#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/info_panel.h"
#include "knockout/common/part_paint.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/top_bar.h"
#include "knockout/common/whole_draw.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/output/top24_zettel.h"
#include "knockout/top24b/seed_panel.h"
#include "knockout/top24b/top24b_board.h"
#include "knockout/top24b/top24b_commands.h"
#include "knockout/top24b/top24b_output_profile.h"
#include "knockout/top24b/top24b_schedule.h"
#include "knockout/top24b/top24b_tables.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24b {

namespace {

constexpr QSize kWindowSize(950, 675);

// The window's tables, board, commands, schedule and outputs. No scanner; the copies under the
// Top24 display names; a decided pair goes to the engine's change of winner; a final takes no
// drop.
TopProfile top24bProfile() {
    TopProfile p;
    p.traits.bracketCopy = kTop24Ko;
    p.traits.playersCopy = kTop24Spieler;
    p.traits.top24Copy = true;
    p.traits.decidedPairToEngine = true;
    p.traits.finalTakesNoDrop = true;
    p.bracketTable = kTop24Ko;
    p.playersTable = kTop24Spieler;
    p.occupancyTable = kTop24Tisch;
    p.layout = &engine::top24bSystem;
    p.board = &top24bBoard;
    p.maxTables = kTop24Tables;
    p.blankOccupancy = &blankTop24Tisch;
    p.refillOccupancy = [](store::Session& s) {
        engine::tischbelHptTroNeu(s, QLatin1String(kTop24Ko), QStringLiteral("16er"),
                                  QStringLiteral("NEIN"));
    };
    p.heading = QStringLiteral(" TOP 24   (Plätze 1-16)   ");
    p.commands = &top24bCommandDefs();
    p.schedule = &top24bSchedule;
    p.scheduleSystem = QStringLiteral("Top24");
    p.outputs = &top24bOutputs;
    p.clearSystem = QStringLiteral("Top24");
    // The list holds 24 rows; the draws decide places 1-16, the two groups the rest.
    p.places = {kTop24Plaetze,
                24,
                16,
                QStringLiteral("Top24_KO_Plaetze"),
                QStringLiteral("TOP 24"),
                QStringLiteral("Top24_Platzierungen.xlsx")};
    return p;
}

// The hint of a group-place caption: name, club, district and the player number in two places.
QString groupPlaceTip(const store::Table& t, int row) {
    const int number = int(t.intOr0(row, "Lfd_nr"));
    if (number == 0) return {};
    QString tip =
        t.trimmed(row, "Spi").trimmed() + QStringLiteral(" ,") + t.trimmed(row, "Verein").trimmed();
    const QString district = t.trimmed(row, "Bezirk").trimmed();
    if (!district.isEmpty()) tip += QStringLiteral("  (") + district + u')';
    return tip + QStringLiteral(" - (") + QString::number(number).rightJustified(2) + u')';
}

}  // namespace

Form_Top24::Form_Top24(const store::WorkFolder& work, engine::Prompts* prompts,
                       const QString& displayDir, QWidget* parent)
    : TopWindow(top24bProfile(), work, prompts, displayDir, parent) {
    setObjectName(QStringLiteral("Form_Top24"));
    setWindowTitle(QStringLiteral("Spezielles TOP 24  KO-System"));
    // The draw has one size; a window that could change it could be maximised by the window
    // manager, whatever the flags say.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(kWindowSize);
    platform::screens().add(this);
    load();
    buildControls();
    connect(schedule_, &SchedulePanel::planWritten, this, [this] {
        bracketChanged_ = true;
        feld_anzeigen();
    });
    seeds_->setLetterHints(groups_[0]);
    feld_anzeigen();
    showResultsReachable(drawExists());
}

Form_Top24::~Form_Top24() {
    unload();
}

Form_Top24* Form_Top24::open(const store::WorkFolder& work) {
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    auto* w = new Form_Top24(work, nullptr, platform::displayFolder(), menu);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // No table window of its own: the whole width is its room.
    w->placeAmongKnockouts(kWindowSize, false);
    w->show();
    w->activateWindow();
    if (QPushButton* b = w->commands_->button("Cmd_Schiri_Zettel")) b->setFocus();
    return w;
}

// Load: the work tables prepared, the bracket table opened or replaced by an empty one of the
// current layout.

bool Form_Top24::prepareTables() {
    return platform::show(prepareOpening(work_));
}

void Form_Top24::openDrawAtOpening() {
    platform::show(openDraw(session_, groups_));
}

QString Form_Top24::savedGroup(Sex sex, int k) const {
    return groups_[sex == Sex::Men ? 0 : 1][std::size_t(k - 1)];
}

// The controls.

DrawArea* Form_Top24::makeDrawArea() {
    auto* area = new DrawArea(top24bBoard());
    area->setSeedCaptionNames(groupPlaceCaptionNames());
    return area;
}

QWidget* Form_Top24::buildOwnGroupPanel() {
    seeds_ = new SeedPanel(this);
    seeds_->setGroups(followup::aWahl().empty() ? followup::buildAWahl(work_) : followup::aWahl());
    seeds_->move(12, 60);
    seeds_->adjustSize();
    seeds_->hide();
    connect(seeds_, &SeedPanel::chosen, this, &Form_Top24::chooseGroup);
    connect(seeds_, &SeedPanel::buildGroupsRequested, this, &Form_Top24::cmdGruppe1u2);
    connect(seeds_, &SeedPanel::placesRequested, this, [this](int k) {
        const QString g = seeds_->value(k).trimmed();
        if (!g.isEmpty()) showStandings(g, seeds_->complete(k));
    });
    return seeds_;
}

bool Form_Top24::scheduleDraw() {
    return openOrBuild(session_, QLatin1String(kTop24Ko), [this] { return ensureDraw(); });
}

QWidget* Form_Top24::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    heading_ = windowHeading(QStringLiteral(" TOP 24   (Plätze 1-16)   "), bar);

    sexOptions_ = sexOptions(bar, men_, women_,
                             [this](bool women) { chooseSex(women ? Sex::Women : Sex::Men); });
    row->addWidget(sexOptions_);
    row->addSpacing(60);
    row->addWidget(heading_);
    row->addStretch(1);
    colourForSex();
    return bar;
}

void Form_Top24::colourForSex() {
    colourFrame(sexOptions_, sex_ == Sex::Men ? kMenOptions : kWomenOptions);
}

void Form_Top24::showResultsReachable(bool reachable) {
    area_->setAllResultsVisible(reachable);
}

// The sex on show.

void Form_Top24::chooseSex(Sex sex) {
    // Unsaved typing of the schedule panel is stored for the sex it was typed for, or dropped;
    // a store that was refused keeps that sex on show.
    if (sex != sex_ && !schedule_->leaveView()) {
        (sex_ == Sex::Men ? men_ : women_)->setChecked(true);
        return;
    }
    sex_ = sex;
    (sex == Sex::Men ? men_ : women_)->setChecked(true);
    colourForSex();
    seeds_->reset(sex == Sex::Women);
    seeds_->setLetterHints(groups_[sex == Sex::Men ? 0 : 1]);
    schedule_->enterView(sex == Sex::Women ? 1 : 0);
    feld_anzeigen();
}

// The repaint.

void Form_Top24::feld_anzeigen() {
    area_->resetLinesAndResults();
    const auto p = shownPartition();
    if (p) {
        PartPaint paint = paintPart(*bracket(), *p);
        // The group-place hints carry the number in two places.
        paint.seedTips.clear();
        for (int r = 1; r <= 16; ++r)
            paint.seedTips.push_back(groupPlaceTip(*bracket(), p->tableRow(r)));
        area_->paint(paint);
    } else {
        // No draw: every slot shows empty.
        for (const SlotLabelDef& s : top24bBoard().slotDefs)
            if (SlotLabel* l = area_->slotLabel(s.name)) l->paint({}, kReady);
    }
    copyToDisplay();
}

// The draw.

void Form_Top24::selectPartition(const TablePartition& p) {
    chooseSex(p.mainDraw() ? Sex::Men : Sex::Women);
}

bool Form_Top24::readyToPlace() {
    if (!drawExists() && !ensureDraw()) return false;
    openTable(kTop24Ko);
    return bracket() != nullptr;
}

void Form_Top24::ko_feld_neu() {
    buildDraw(session_);
    bracketChanged_ = playersChanged_ = true;
    showResultsReachable(true);
}

bool Form_Top24::ensureDraw() {
    try {
        if (store::Table* b = bracket(); b && b->recordCount() == kTop24Rows) return true;
        if (drawExists() && !bracket()) {
            const store::Table t = store::Table::load(work_.tablePath(QLatin1String(kTop24Ko)));
            if (t.recordCount() == kTop24Rows) {
                session_.open(QLatin1String(kTop24Ko));
                return true;
            }
        }
        ko_feld_neu();
        // A fresh draw starts the panel over as a change of sex does.
        seeds_->reset(sex_ == Sex::Women);
        return bracket() != nullptr;
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return false;
    }
}

// Closing.

void Form_Top24::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    session_.closeAll();
    prunePlayerList(work_);
}

}  // namespace knockout::top24b
