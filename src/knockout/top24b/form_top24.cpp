#include "knockout/top24b/form_top24.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include "followup/group_wahl.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/top_bar.h"
#include "knockout/common/whole_draw.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/output/top24_zettel.h"
#include "knockout/top24b/seed_panel.h"
#include "knockout/top24b/top24b_board.h"
#include "knockout/top24b/top24b_schedule.h"
#include "knockout/top24b/top24b_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/info_panel.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24b {

namespace {

constexpr QSize kWindowSize(950, 675);

// No scanner; the copies under the Top24 display names; a decided pair goes to the engine's
// change of winner; a final takes no drop.
const BracketWindowTraits kTraits{.bracketCopy = kTop24Ko,
                                  .playersCopy = kTop24Spieler,
                                  .top24Copy = true,
                                  .decidedPairToEngine = true,
                                  .finalTakesNoDrop = true};
constexpr int kBracketRows = 96;

QString alias(const char* table) {
    return store::Session::aliasOf(QLatin1String(table));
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
    : BracketWindowBase(kTraits, work, prompts, displayDir, parent) {
    setObjectName(QStringLiteral("Form_Top24"));
    setWindowTitle(QStringLiteral("Spezielles TOP 24  KO-System"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setMaximumSize(kWindowSize);
    platform::screens().add(this);
    load();
    buildControls();
    resize(kWindowSize);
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

// Load: the work tables prepared, the player list and the bracket table opened or replaced by
// empty ones of the current layout, the occupancy rebuilt from the called matches.

void Form_Top24::load() {
    session_.closeAll();
    const auto path = [this](const char* name) { return work_.tablePath(QLatin1String(name)); };
    try {
        if (!work_.tableExists(QLatin1String(kTop24Plaetze)))
            firstTop24Plaetze(path(kTop24Plaetze)).save();
        blankTop24Tisch(path(kTop24Tisch)).save();
        store::Table(path(output::kTop24Zettel), output::top24ZettelRecord()).save();
        const QString spieler = QLatin1String(kTop24Spieler);
        if (!work_.tableExists(spieler) ||
            store::Table::load(path(kTop24Spieler)).headerSize() <
                store::Table::headerSize(engine::playerListRecord().size())) {
            store::Table(path(kTop24Spieler), engine::playerListRecord()).save();
        }
        session_.open(spieler);
        session_.open(QLatin1String(kTop24Tisch));
        if (drawExists()) {
            readSavedGroups();
            const store::Layout current = engine::buildTop24bTable(QString()).layout();
            if (store::Table::load(path(kTop24Ko)).headerSize() <
                store::Table::headerSize(current.size()))
                store::Table(path(kTop24Ko), current).save();
            session_.open(QLatin1String(kTop24Ko));
            engine::tischbelHptTroNeu(session_, QLatin1String(kTop24Ko), QStringLiteral("16er"),
                                      QStringLiteral("NEIN"));
            session_.get(alias(kTop24Tisch)).save();
        }
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    checkPlayerTables();
}

void Form_Top24::readSavedGroups() {
    const QString name = QLatin1String(tables::kSpezialTt);
    if (!work_.tableExists(name)) return;
    const store::Table t = store::Table::load(work_.tablePath(name));
    for (int j = 0; j < 2; ++j) {
        for (int k = 1; k <= 4; ++k) {
            for (int r = 0; r < t.recordCount(); ++r) {
                if (t.isDeleted(r) || t.trimmed(r, "turnierart").trimmed() != u"TOP24-KO") continue;
                if (t.isTrue(r, "fem") != (j == 1) || t.intOr0(r, "zusatz") != k) continue;
                groups_[j][k - 1] = t.trimmed(r, "vorrunde").trimmed();
                break;
            }
        }
    }
}

QString Form_Top24::savedGroup(Sex sex, int k) const {
    return groups_[sex == Sex::Men ? 0 : 1][k - 1];
}

// The controls.

void Form_Top24::buildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(buildTopBar());
    auto* area = new top48::DrawArea(top24bBoard());
    area->setSeedCaptionNames(groupPlaceCaptionNames());
    scroll_ = buildDrawArea(area);
    scroll_->setMinimumSize(300, 200);
    column->addWidget(scroll_, 1);

    static const std::vector<top48::CommandDef> defs = {
        {"Cmd_Schiri_Zettel", "Schiri - Zettel",
         "Es werden alle zur Zeit möglichen Schiedrichter-Zettel  für den gesamten KO-Bereich "
         "gedruckt !"},
        {"Cmd_Plaetze", "Platzierungslisten",
         "KO-Platzierungen  1-16  ausdrucken  oder  nach Excel übernehmen  !  (getrennt männlich "
         "/ weiblich)"},
        {"Cmd_Drucken", "KO-Felder drucken",
         "Ausdruck  der KO-Felder , Plätze  1-16  (getrennt männlich / weiblich)"},
        {"Cmd_Htlm", "HTML erzeugen",
         "Von allen KO-Felder eine HTML-Datei  erstellen!  (getrennt männlich oder weiblich)"},
        {"Cmd_Excel", "Excel erzeugen",
         "Alle KO-Felder nach Excel übernehmen !  (getrennt männlich oder weiblich)"},
        {"Cmd_Beenden", "BEENDEN", ""},
        {"Cmd_Clear", "KO-Felder löschen",
         "Neubeginn !!  Alle KO-Teile werden gelöscht und die KO-Felder neu erstellt !"},
        {"Cmd_Gruppen", "Gruppen auswählen",
         "Auswahl der  4 Vorrunden-Gruppen (6er)  fürs KO-System.  ( Bei der Gruppenauslosung "
         "spielstärkster Teilnehmer in  Gruppe 'A', 'B', ....)  Die 5. Platzierten und die 6. "
         "Platzierten bilden jeweils eine neue Gruppe für die Plätz 17-20 und 21-24."},
        {"Cmd_Zeitplan", "Zeitplan", ""},
        {"Cmd_Info", "Info", ""},
    };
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
    };
    commands_ = new top48::CommandBar(actions, this, defs);
    column->addWidget(commands_);
    // A table on disk is opened, never replaced; the window builds one only while it is missing.
    scheduleBracket_ = std::make_unique<SessionBracket>(
        session_, engine::top24bSystem(), QStringLiteral("Top24"), [this] {
            return openOrBuild(session_, QLatin1String(kTop24Ko), [this] { return ensureDraw(); });
        });
    schedule_ = new SchedulePanel(top24bSchedule(), *scheduleBracket_, this);
    connect(schedule_, &SchedulePanel::closed, commands_, &QWidget::show);
    connect(schedule_, &SchedulePanel::planWritten, this, [this] {
        top48Changed_ = true;
        feld_anzeigen();
    });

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
    buildInfoPanel();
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

void Form_Top24::buildInfoPanel() {
    info_ = top48::infoPanel(this);
}

void Form_Top24::colourForSex() {
    colourFrame(sexOptions_, sex_ == Sex::Men ? kMenOptions : kWomenOptions);
}

void Form_Top24::showResultsReachable(bool reachable) {
    area_->setAllResultsVisible(reachable);
}

// The sex on show.

void Form_Top24::chooseSex(Sex sex) {
    // Unsaved typing of the schedule panel is stored for the sex it was typed for, or dropped.
    if (sex != sex_) schedule_->leaveView();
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
        top48::PartPaint paint = top48::paintPart(*bracket(), *p);
        // The group-place hints carry the number in two places.
        paint.seedTips.clear();
        for (int r = 1; r <= 16; ++r)
            paint.seedTips.push_back(groupPlaceTip(*bracket(), p->tableRow(r)));
        area_->paint(paint);
    } else {
        // No draw: every slot shows empty.
        for (const top48::SlotLabelDef& s : top24bBoard().slotDefs)
            if (top48::SlotLabel* l = area_->slotLabel(s.name)) l->paint({}, top48::kReady);
    }
    copyToDisplay();
}

// The tables and the engine.

store::Table* Form_Top24::bracket() {
    return session_.find(alias(kTop24Ko));
}

store::Table* Form_Top24::occupancy() {
    return openWorkTable(kTop24Tisch, [](const QString& path) { blankTop24Tisch(path).save(); });
}

store::Table* Form_Top24::players() {
    if (!session_.isOpen(alias(kTop24Spieler))) {
        try {
            if (!work_.tableExists(QLatin1String(kTop24Spieler)))
                session_.create(QLatin1String(kTop24Spieler), engine::playerListRecord());
            else
                session_.open(QLatin1String(kTop24Spieler));
        } catch (const store::StoreError&) {
            return nullptr;
        }
    }
    return session_.find(alias(kTop24Spieler));
}

const top48::DrawBoard& Form_Top24::board() const {
    return top24bBoard();
}

void Form_Top24::selectPartition(const TablePartition& p) {
    chooseSex(p.mainDraw() ? Sex::Men : Sex::Women);
}

bool Form_Top24::readyToPlace() {
    if (!drawExists() && !ensureDraw()) return false;
    openTable(kTop24Ko);
    return bracket() != nullptr;
}

bool Form_Top24::drawExists() const {
    return work_.tableExists(QLatin1String(kTop24Ko));
}

std::optional<engine::PartitionRef> Form_Top24::shownPartition() {
    return partitionOf(engine::top24bSystem(), sex_ == Sex::Men ? "H" : "D");
}

std::unique_ptr<engine::Engine> Form_Top24::engine() {
    return engine(players(), &registry_);
}

std::unique_ptr<engine::Engine> Form_Top24::engine(store::Table* playerTable,
                                                   const engine::PlayerRegistry* registry) {
    return layoutEngine(engine::top24bSystem(), kTop24Tables, playerTable, registry);
}

void Form_Top24::ko_feld_neu() {
    session_.closeAll();
    const auto path = [this](const char* name) { return work_.tablePath(QLatin1String(name)); };
    engine::buildTop24bTable(path(kTop24Ko)).save();
    store::Table(path(kTop24Spieler), engine::playerListRecord()).save();
    store::Table(path(output::kTop24Zettel), output::top24ZettelRecord()).save();
    store::Table tisch = work_.tableExists(QLatin1String(kTop24Tisch))
                             ? store::Table::load(path(kTop24Tisch))
                             : blankTop24Tisch(path(kTop24Tisch));
    engine::clearOccupancy(tisch);
    tisch.save();
    if (work_.tableExists(QLatin1String(kTop24Plaetze))) {
        store::Table places = store::Table::load(path(kTop24Plaetze));
        for (int r = 0; r < places.recordCount(); ++r)
            for (const char* f : {"Name_a", "Verein_a", "Bezirk_a"}) places.setBlank(r, f);
        places.save();
    }
    session_.open(QLatin1String(kTop24Ko));
    session_.open(QLatin1String(kTop24Spieler));
    session_.open(QLatin1String(kTop24Tisch));
    top48Changed_ = spiChanged_ = true;
    showResultsReachable(true);
}

bool Form_Top24::ensureDraw() {
    try {
        if (store::Table* b = bracket(); b && b->recordCount() == kBracketRows) return true;
        if (drawExists() && !bracket()) {
            const store::Table t = store::Table::load(work_.tablePath(QLatin1String(kTop24Ko)));
            if (t.recordCount() == kBracketRows) {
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

// Events and closing.

void Form_Top24::mousePressEvent(QMouseEvent* e) {
    platform::flags().BCode_Pause = false;
    QWidget::mousePressEvent(e);
}

void Form_Top24::closeEvent(QCloseEvent* e) {
    unload();
    QWidget::closeEvent(e);
}

void Form_Top24::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    session_.closeAll();
    const QString spieler = QLatin1String(kTop24Spieler);
    if (!work_.tableExists(spieler)) return;
    try {
        if (!drawExists()) {
            QFile::remove(work_.tablePath(spieler));
            return;
        }
        // The player list keeps the players who still stand on a start slot of either sex.
        const store::Table b = store::Table::load(work_.tablePath(QLatin1String(kTop24Ko)));
        store::Table list = store::Table::load(work_.tablePath(spieler));
        QSet<int> seated;
        for (int r = 0; r < b.recordCount(); ++r)
            if (b.intOr0(r, "D_3") == 1 && b.intOr0(r, "Lfd_nr") > 0)
                seated.insert(int(b.intOr0(r, "Lfd_nr")));
        for (int r = 0; r < list.recordCount(); ++r)
            if (b.recordCount() == 0 || !seated.contains(int(list.intOr0(r, "LfdNr"))))
                list.setDeleted(r, true);
        list.pack();
        list.save();
    } catch (const store::StoreError&) {
        // The list is tidied at the next closing.
    }
}

void Form_Top24::cmdBeenden() {
    close();
}

}  // namespace knockout::top24b
