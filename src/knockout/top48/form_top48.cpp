/*
 * Fits the common TopWindow to the Top48 draw: a profile supplies its tables, board and outputs,
 * and the code here adds the sex and half switches. The state they share is part_, the sex and
 * half on show. Switches of it run through chooseHalf, which first settles the schedule panel's
 * typing, then sets captions and filter, repaints and hands the new part to the schedule. The draw
 * is built by the engine, which may refuse until the operator has agreed.
 */
#include "knockout/top48/form_top48.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/draw_board.h"
#include "knockout/common/group_panel.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/common/top_bar.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_new_draw.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top48/top48_commands.h"
#include "knockout/top48/top48_output_profile.h"
#include "knockout/top48/top48_schedule.h"
#include "platform/screen_registry.h"

namespace knockout::top48 {

using engine::kTop48;
using engine::kTop48Spieler;
using engine::kTop48Tisch;
using engine::kTop48Zettel;

namespace {

constexpr QSize kWindowSize(1000, 852);

// An option group of two buttons "Option1" and "Option2", the first one chosen.
QFrame* optionGroup(QWidget* parent, const char* name, const QString& first, const QString& second,
                    QRadioButton*& one, QRadioButton*& two) {
    // Radio buttons exclude each other within one parent, so each pair needs its own frame;
    // without it the choice of a half would clear the choice of a sex.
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

// The Top48 window's tables, board, commands, schedule and outputs.
TopProfile top48Profile() {
    TopProfile p;
    p.traits.owner = platform::ScannerOwner::Top48;
    p.traits.bracketCopy = kTop48;
    p.traits.playersCopy = kTop48Spieler;
    p.traits.scanPopup = {true, 6, 118};
    p.bracketTable = kTop48;
    p.playersTable = kTop48Spieler;
    p.occupancyTable = kTop48Tisch;
    p.layout = &engine::top48System;
    p.board = &top48Board;
    p.maxTables = engine::kTop48Tables;
    p.blankOccupancy = &engine::blankTop48Tisch;
    p.refillOccupancy = [](store::Session& s) { engine::tischbelTop48Neu(s); };
    p.heading = QStringLiteral(" TOP 48   ");
    p.commands = &top48CommandDefs();
    p.schedule = &top48Schedule;
    p.scheduleSystem = QStringLiteral("TOP48");
    p.scheduleFields = {"Spi"};
    p.outputs = &top48Outputs;
    p.scan = &top48Scan;
    p.noDrawNotice = QStringLiteral("noch keine Top48  Datei vorhanden !");
    p.clearSystem = QStringLiteral("Top48");
    p.groupLists = 8;
    p.tableWindow = true;
    p.places = {engine::kTop48Plaetze,
                48,
                48,
                QStringLiteral("Top48Plaetze"),
                QStringLiteral("TOP 48"),
                QStringLiteral("Top48_Platzierungen.xlsx")};
    return p;
}

}  // namespace

Form_Top48::Form_Top48(const store::WorkFolder& work, engine::Prompts* prompts,
                       const QString& displayDir, QWidget* parent)
    : TopWindow(top48Profile(), work, prompts, displayDir, parent) {
    setObjectName(QStringLiteral("Form_Top48"));
    setWindowTitle(QStringLiteral("Spezielles TOP 48  KO-System"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    platform::screens().add(this);
    // The overrides of this class can be reached only from its own constructor body on; a virtual
    // call made while TopWindow was being constructed would miss them.
    load();
    buildControls();
    // Init: the window's size, the men's places 1-24 on show, the result labels guarded while no
    // draw exists. It grows, where the screen has room, until the whole part is in view.
    resize(kWindowSize);
    // Comes after the resize because sizeForWholeDraw starts from the current size.
    setMaximumSize(sizeForWholeDraw());
    // Needs the controls built above: it uses the schedule panel, the canvas and the option
    // buttons.
    chooseHalf(Half::Upper);
    area_->setResultsReachable(drawExists());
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

// Adds to the window what the canvas lacks in the viewport and never goes below the current size
// in either direction. With a window of 1000x852, a canvas of 1200x700 and a largest viewport of
// 980x760, beyond is 220x-60, the sum 1220x792 and the result 1220x852.
QSize Form_Top48::sizeForWholeDraw() {
    // Pending layout changes are applied first, as the viewport would otherwise be measured from
    // old geometry.
    layout()->activate();
    const QSize beyond = area_->size() - scroll_->maximumViewportSize();
    return size().expandedTo(size() + beyond);
}

// Load: the work tables made anew, Top48 opened or (on the operator's yes) made anew.

bool Form_Top48::prepareTables() {
    const auto path = [this](const char* name) { return work_.tablePath(QLatin1String(name)); };
    // Only the occupancy and the sheet table start blank at each load; the bracket and the player
    // table are left as they are.
    engine::blankTop48Tisch(path(kTop48Tisch)).save();
    store::Table(path(kTop48Zettel), engine::top48ZettelRecord()).save();
    return true;
}

void Form_Top48::openDrawAtOpening() {
    // Without a draw file nothing is built at opening; ensureDraw does that once a command needs
    // the draw.
    if (!drawExists()) return;
    engine::NewDraw d = engine::ko_feld_neu(session_);
    // A refusal carries the question to ask. After a no the outcome stays Refused, so the existing
    // draw is kept and no table is marked as changed.
    if (d.outcome == engine::NewDraw::Outcome::Refused && prompts_->confirm(d.question))
        d = engine::ko_feld_neu(session_, engine::Rebuild::OperatorSaidYes);
    if (d.outcome == engine::NewDraw::Outcome::Built) {
        bracketChanged_ = playersChanged_ = true;
        openPlayerList();
    }
}

// The controls.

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
    // Connected to clicked, which setChecked does not send, so showPartOptions can set the buttons
    // without starting another switch.
    connect(upper_, &QRadioButton::clicked, this, [this] { chooseHalf(Half::Upper); });
    connect(lower_, &QRadioButton::clicked, this, [this] { chooseHalf(Half::Lower); });
    row->addWidget(halfOptions_);
    // Colours both option frames, so it has to wait until the second one exists.
    colourForSex();

    buildScannerBox(bar);
    row->addStretch(1);
    return bar;
}

void Form_Top48::colourForSex() {
    const QColor c = part_.sex == Sex::Men ? kMenOptions : kWomenOptions;
    colourFrame(sexOptions_, c);
    colourFrame(halfOptions_, c);
}

// The part on show.

void Form_Top48::chooseSex(Sex sex) {
    // Set before chooseHalf can ask about unsaved typing. If that save is refused, chooseHalf puts
    // the old sex back from the schedule's view.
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
        // The callers may have changed part_.sex already, so the old part is read from the
        // schedule, which has not moved on. Going from men to women with a refused save thus ends
        // on the men again, with buttons, colours and group panel to match.
        part_ = partOfScheduleView(schedule_->state().view());
        showPartOptions();
        colourForSex();
        groups_->reset(part_.sex == Sex::Women);
        return;
    }
    wechsel_1_48(part_.sex, half);
    // Has to be set before the repaint, because shownKey takes its key from part_.
    part_.half = half;
    showPartOptions();
    feld_anzeigen();
    schedule_->enterView(scheduleView(part_));
    // With the schedule open, changing the part does not end a pause that is running.
    if (!schedule_->isOpen()) endPause();
}

// Brings the buttons in line with part_, also after a refused switch, when the operator's click
// has already moved them.
void Form_Top48::showPartOptions() {
    (part_.sex == Sex::Men ? men_ : women_)->setChecked(true);
    (part_.half == Half::Upper ? upper_ : lower_)->setChecked(true);
}

// Works from its arguments and not from part_, since chooseHalf calls it before the new half is
// stored.
void Form_Top48::wechsel_1_48(Sex sex, Half half) {
    area_->setCaptions(partCaptions(half));
    filter_ = Part{sex, half}.filter();
}

void Form_Top48::selectPartition(const TablePartition& p) {
    // The sex is set here and not through chooseSex, so that the part is repainted once, by the
    // closing chooseHalf, and not first with the old half.
    part_.sex = p.mainDraw() ? Sex::Men : Sex::Women;
    showPartOptions();
    colourForSex();
    groups_->reset(part_.sex == Sex::Women);
    chooseHalf(p.halfOption() == 1 ? Half::Upper : Half::Lower);
}

// The draw.

std::vector<std::string> Form_Top48::sexKeys(bool women) const {
    const Sex sex = women ? Sex::Women : Sex::Men;
    return {Part{sex, Half::Upper}.key(), Part{sex, Half::Lower}.key()};
}

bool Form_Top48::ensureDraw() {
    // An existing file is not enough: when its bracket cannot be had, the engine is asked as well.
    if (drawExists() && bracket()) return true;
    engine::NewDraw d = engine::ko_feld_neu(session_);
    if (d.outcome == engine::NewDraw::Outcome::Refused && prompts_->confirm(d.question))
        d = engine::ko_feld_neu(session_, engine::Rebuild::OperatorSaidYes);
    if (d.outcome == engine::NewDraw::Outcome::Refused) return false;
    // Added to the flags, not assigned, so that changes noted earlier are not lost when this call
    // changed nothing.
    bracketChanged_ |= d.bracketChanged;
    playersChanged_ |= d.playersChanged;
    if (d.outcome == engine::NewDraw::Outcome::Built) {
        drawBuilt();
    } else {
        // The draw closed the window's tables to look; the player list and occupancy come back.
        openPlayerList();
        occupancy();
    }
    // An outcome other than a refusal does not yet prove a usable bracket, so the answer rests on
    // the table itself.
    return bracket() != nullptr;
}

void Form_Top48::sexCleared() {
    // The sex on show stays; only the half goes back to places 1-24.
    part_.half = Half::Upper;
    groups_->reset(part_.sex == Sex::Women);
    chooseHalf(Half::Upper);
}

void Form_Top48::showScannedPart(const QString& partKey) {
    TablePartition target;
    // Takes the first character and everything from the third on, dropping the one between: a key
    // of the form "A_B" gives "A" and "B". selectPartition then derives sex and half from the two.
    target.d1 = partKey.left(1);
    target.d2 = partKey.mid(2);
    selectPartition(target);
}

}  // namespace knockout::top48
