/*
 * Adapts the shared TopWindow to the Top 24 variant A draw. A profile names the tables, board,
 * commands, schedule and outputs, and the methods here decide how the draw table is opened,
 * rebuilt and switched between men and women. sex_ is the state that ties the view together; the
 * radio buttons, a chosen table partition and a scanned sheet all change it through chooseSex.
 * checkDraw comes before both opening and rebuilding, and a table that is already there is
 * replaced only after the operator agrees.
 */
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
#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/group_panel.h"
#include "knockout/common/info_panel.h"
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
#include "knockout/top24a/top24a_output_profile.h"
#include "knockout/top24a/top24a_schedule.h"
#include "knockout/top24a/top24a_tables.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::top24a {

namespace {

constexpr QSize kWindowSize(1000, 815);

// The Top24 variant A window's tables, board, commands, schedule and outputs.
TopProfile top24aProfile() {
    // The profile is made while the base class is being constructed, so nothing in it may depend
    // on a member of Form_Top24a.
    TopProfile p;
    p.traits.owner = platform::ScannerOwner::Top24a;
    p.traits.bracketCopy = kTop24aKo;
    p.traits.playersCopy = kTop24aSpieler;
    p.traits.escapeStopsTimer = true;
    p.traits.groupDialogHoldsScanner = true;
    p.traits.staleEntryRestartNeedsOwner = true;
    p.bracketTable = kTop24aKo;
    p.playersTable = kTop24aSpieler;
    p.occupancyTable = kTop24aTisch;
    p.layout = &engine::top24aSystem;
    p.board = &top24aBoard;
    p.maxTables = kTables;
    p.blankOccupancy = &blankTop24aTisch;
    // The session comes in as a parameter because the lambda captures nothing; it can therefore
    // run at any later time for whatever session the window passes.
    p.refillOccupancy = [](store::Session& s) {
        engine::tischbelTop24aNeu(s, QLatin1String(kTop24aKo), QStringLiteral("16er"),
                                  QStringLiteral("NEIN"));
    };
    p.heading = QStringLiteral(" TOP 24");
    p.commands = &top24aCommandDefs();
    p.schedule = &top24aSchedule;
    p.scheduleSystem = QStringLiteral("Top24");
    p.scheduleFields = {"Spi"};
    p.outputs = &top24aOutputs;
    p.scan = &top24aScan;
    p.noDrawNotice = QStringLiteral("noch keine Top24  Datei vorhanden !");
    p.clearSystem = QStringLiteral("Top24");
    // The four lists correspond to the groups A to D in the title below.
    p.groupLists = 4;
    p.groupTitle = QStringLiteral("A-D   6er  Gruppen");
    p.tableWindow = true;
    p.places = {kTop24aPlaetze,
                24,
                24,
                QStringLiteral("Top24a_KO_Plaetze"),
                QStringLiteral("TOP 24"),
                QStringLiteral("Top24a_Platzierungen.xlsx")};
    p.menuHoldsScanner = true;
    p.backgroundClickEndsPause = false;
    return p;
}

}  // namespace

Form_Top24a::Form_Top24a(const store::WorkFolder& work, engine::Prompts* prompts, QWidget* parent)
    : TopWindow(top24aProfile(), work, prompts, platform::displayFolder(), parent) {
    setObjectName(QStringLiteral("Form_Top24a"));
    setWindowTitle(QStringLiteral("Spezielles TOP 24 KO-System (Ausf.1)"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Together with the missing maximise button this makes 1000 x 815 the largest size the window
    // can take.
    setMaximumSize(kWindowSize);
    platform::screens().add(this);
    load();
    buildControls();
    resize(kWindowSize);
    // Has to follow buildControls, because chooseSex uses the radio buttons, the group panel and
    // the schedule panel at once.
    chooseSex(Sex::Men);
    area_->setResultsReachable(drawExists());
}

Form_Top24a::~Form_Top24a() = default;

Form_Top24a* Form_Top24a::open(const store::WorkFolder& work) {
    QWidget* menu = platform::screens().window(QLatin1String(platform::kMorvane));
    auto* w = new Form_Top24a(work, nullptr, menu);
    // The callback keeps a reference to work, so work must stay alive until the callback has run
    // for the last time.
    w->presentWithTableWindow(kWindowSize, [&work]() -> QWidget* {
        return Tisch48_Belegung::open(work, QStringLiteral("Top24a"));
    });
    return w;
}

// Load: the occupancy made anew, the player list and the draw table opened (an older layout of
// either is replaced only after the operator's yes), the called matches back at their tables.
// The umpire sheets are kept in memory by their printing, so no sheet file is shared with the
// other knock-out windows.

bool Form_Top24a::prepareTables() {
    try {
        blankTop24aTisch(work_.tablePath(QLatin1String(kTop24aTisch))).save();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    // The result is true even when the save failed: the operator is told, and the opening goes on.
    return true;
}

void Form_Top24a::openDrawAtOpening() {
    const DrawCheck c = checkDraw(work_);
    if (!c.error.isEmpty()) {
        // A check that failed outright is only reported, and the draw table stays unopened. A
        // missing table passes without a message, since ensureDraw can build it later.
        platform::messages().tell(c.error, QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    } else if (c.state != DrawCheck::State::Missing) {
        if (c.olderLayout && prompts_->confirm(replaceQuestion(olderLayoutProblem()))) {
            try {
                ko_feld_neu(session_);
                // Reached only when the rebuild did not throw, so after a failed one neither table
                // counts as changed. Both are flagged because bracket and player list are renewed
                // together.
                bracketChanged_ = playersChanged_ = true;
                openPlayerList();
            } catch (const store::StoreError& e) {
                platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                          platform::Icon::Stop);
            }
        } else {
            // Also taken when the operator keeps the older layout, and for a wrong table that is
            // not of an older layout; the question about that one comes in ensureDraw.
            openTable(kTop24aKo);
        }
    }
}

// The controls.

QWidget* Form_Top24a::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* heading = windowHeading(QStringLiteral(" TOP 24"), bar);
    row->addWidget(heading);

    // The callback goes through chooseSex, so a click meets the same check for unsaved schedule
    // typing as a scan or a table partition does.
    sexOptions_ = sexOptions(
        bar, men_, women_, [this](bool women) { chooseSex(women ? Sex::Women : Sex::Men); }, 38);
    row->addWidget(sexOptions_);

    buildScannerBox(bar);
    row->addStretch(1);
    return bar;
}

void Form_Top24a::colourForSex() {
    // Reads sex_, so it must be called after the new sex has been set.
    colourFrame(sexOptions_, sex_ == Sex::Men ? kMenOptions : kWomenOptions);
}

// The sex on show: the sex switch, then the view switch.

void Form_Top24a::chooseSex(Sex sex) {
    // Unsaved typing of the schedule panel is stored for the sex it was typed for, or dropped;
    // a store that was refused keeps that sex on show.
    if (sex != sex_ && !schedule_->leaveView()) {
        (sex_ == Sex::Men ? men_ : women_)->setChecked(true);
        // sex_ still holds the old sex here. The click may already have moved the radio button,
        // which is why the old one was checked again before leaving.
        return;
    }
    // Set only after leaveView has dealt with the old sex's typing; the colour and the displays
    // below work from the new value.
    sex_ = sex;
    (sex == Sex::Men ? men_ : women_)->setChecked(true);
    colourForSex();
    groups_->reset(sex == Sex::Women);
    feld_anzeigen();
    // The views are addressed by index, 0 for the men and 1 for the women.
    schedule_->enterView(sex == Sex::Women ? 1 : 0);
    // While the schedule panel is open the pause goes on; a switch of sex ends it only when the
    // panel is closed.
    if (!schedule_->isOpen()) endPause();
}

void Form_Top24a::selectPartition(const TablePartition& p) {
    // The shared window speaks of main and second draw; here the main draw is the men's and the
    // other one the women's.
    chooseSex(p.mainDraw() ? Sex::Men : Sex::Women);
}

// The draw.

bool Form_Top24a::ensureDraw() {
    const DrawCheck c = checkDraw(work_);
    if (c.state == DrawCheck::State::Whole) {
        openTable(kTop24aKo);
        // Opening may still fail, so success is judged by whether a bracket is there afterwards.
        return bracket() != nullptr;
    }
    // A table that is there but wrong is replaced only on the operator's yes, and kept aside.
    if (c.state == DrawCheck::State::Wrong && !prompts_->confirm(replaceQuestion(c.problem)))
        return false;
    // Reached without a question when no table exists, and after a yes when a wrong one does. A
    // failed rebuild returns false before any flag is set.
    try {
        ko_feld_neu(session_);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return false;
    }
    bracketChanged_ = playersChanged_ = true;
    // Called once the flags are set and before the bracket is tested, so the caller gets true only
    // when a table is open after the rebuild.
    drawBuilt();
    return bracket() != nullptr;
}

void Form_Top24a::showScannedPart(const QString& partKey) {
    // Only the key "D" means the women; every other key, an empty one included, shows the men.
    const Sex sex = partKey == u"D" ? Sex::Women : Sex::Men;
    // A scan for the sex already on show changes nothing. Otherwise chooseSex may still refuse
    // because of unsaved typing, and the old sex then stays on show.
    if (sex != sex_) chooseSex(sex);
}

}  // namespace knockout::top24a
