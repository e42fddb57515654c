/*
 * Runs a modal window around a stack of six pages: it opens the shared tables, prepares a page's
 * data, brings the page up and carries results from one page to another. Pages raise signals, and
 * the open functions answer by filling the target page before or after handing it to showPage,
 * which also switches the shortcuts and, through currentChanged, the window width. The main menu
 * window is dragged along with every move until beenden sets closing_, closes the tables and puts
 * the menu back. Until then closeEvent turns every close request down.
 */
#include "groups/tab_erstellen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "groups/excel_page.h"
#include "groups/game_list_page.h"
#include "groups/group_overview_window.h"
#include "groups/group_page.h"
#include "groups/hub_page.h"
#include "groups/print_page.h"
#include "groups/start_number_page.h"
#include "platform/messages.h"
#include "platform/outcome.h"
#include "platform/program_flags.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "shell/table_defs.h"
#include "store/index_tag.h"
#include "store/session.h"

namespace groups {

namespace {

// Window widths in pixels: kNarrow is exact, while kWide is only the least width of the group
// page, which may grow beyond it.
constexpr int kNarrow = 795;
constexpr int kWide = 910;

// Looked up afresh on each use instead of being kept, and null when no such window is registered;
// every caller tests for that.
QWidget* mainMenu() {
    return platform::screens().window(QLatin1String(platform::kMorvane));
}

store::Table& openTtAlle(store::Session& session) {
    store::Table& t = session.open(QLatin1String(tables::kTtAlle));
    tables::addTtAlleTags(t);
    return t;
}

}  // namespace

// The comma expression makes closeAll run before the participant table is opened. The other way
// round, the table that ttAlle_ refers to would be closed again at once.
TabErstellen::TabErstellen(store::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), ttAlle_((session.closeAll(), openTtAlle(session))) {
    setObjectName(QStringLiteral("tab_erstellen"));
    setWindowTitle(QString());
    // With CustomizeWindowHint only the title itself is asked for, so the bar carries no system
    // menu or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedHeight(574);
    setWidths(kNarrow);
    platform::screens().bind(QLatin1String(kTabXyErstellen), this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    frame_ = new QStackedWidget(this);
    frame_->setObjectName(QStringLiteral("Pframe1"));
    root->addWidget(frame_);
    hub_ = new HubPage(frame_);
    groupPage_ = new GroupPage(session_, ttAlle_, frame_);
    gamePage_ = new GameListPage(session_.folder(), frame_);
    printPage_ = new PrintPage(session_, frame_);
    printPage_->setObjectName(QStringLiteral("Page3"));
    startPage_ = new StartNumberPage(session_.folder(), frame_);
    excelPage_ = new ExcelPage(session_.folder(), frame_);
    for (QWidget* p : {static_cast<QWidget*>(hub_), static_cast<QWidget*>(groupPage_),
                       static_cast<QWidget*>(gamePage_), static_cast<QWidget*>(printPage_),
                       static_cast<QWidget*>(startPage_), static_cast<QWidget*>(excelPage_)}) {
        frame_->addWidget(p);
    }

    connect(hub_, &HubPage::zuordnen, this, [this] { openZuordnen(); });
    connect(hub_, &HubPage::grErstellen, this, [this] { openGrErstellen(); });
    connect(hub_, &HubPage::ausdrucke, this, [this] { openAusdrucke(); });
    connect(hub_, &HubPage::excel, this, [this] { openExcel(); });
    connect(hub_, &HubPage::beenden, this, [this] { beenden(); });
    connect(groupPage_, &GroupPage::backToHub, this, [this] { showPage(hub_); });
    // The group page stays in front here, so currentChanged does not fire and the width has to be
    // worked out by hand.
    connect(groupPage_, &GroupPage::screenMoved, this, [this] {
        fitWidthToPage();
        moveMenuUnder();
    });
    connect(groupPage_, &GroupPage::startNumbersRequested, this, [this] { openStartNumbers(); });
    connect(gamePage_, &GameListPage::backToHub, this, [this] { showPage(hub_); });
    connect(printPage_, &PrintPage::backToHub, this, [this] { showPage(hub_); });
    connect(excelPage_, &ExcelPage::backToHub, this, [this] { showPage(hub_); });
    connect(startPage_, &StartNumberPage::accepted, this, [this] { acceptStartNumbers(); });
    connect(startPage_, &StartNumberPage::cancelled, this, [this] { showPage(groupPage_); });

    // F4 and F5 act only while the group page is in front.
    f4_ = new QShortcut(QKeySequence(Qt::Key_F4), this);
    f5_ = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f4_, &QShortcut::activated, this, [this] {
        auto* box = groupPage_->findChild<QLineEdit*>(QStringLiteral("SuNr"));
        if (box && box->isEnabled()) box->setFocus();
    });
    connect(f5_, &QShortcut::activated, this, [this] {
        if (auto* box = groupPage_->findChild<QLineEdit*>(QStringLiteral("SuName")))
            box->setFocus();
    });
    // The hub comes up first, so both keys start switched off; showPage turns them on with the
    // group page.
    f4_->setEnabled(false);
    f5_->setEnabled(false);

    init_page2();
    init_page1();
    // The signal is connected only after this call. The hub already has its width from setWidths
    // above.
    frame_->setCurrentWidget(hub_);
    // The width follows the page, whatever brings it up.
    connect(frame_, &QStackedWidget::currentChanged, this, &TabErstellen::fitWidthToPage);

    // The menu's place is noted before this window's own moves drag it along, so that beenden can
    // restore it.
    if (QWidget* menu = mainMenu()) {
        menuHome_ = menu->pos();
        menuHomeKnown_ = true;
    }
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center().x() - width() / 2, r.center().y() - height() / 2);
    }
    platform::fitRowsToFontBelow(this);
}

TabErstellen::~TabErstellen() = default;

QWidget* TabErstellen::currentPage() const {
    return frame_->currentWidget();
}

const QString& TabErstellen::speichern_name() const {
    return groupPage_->speichern_name();
}

// Null when the folder holds no such file; callers then work with an empty group list.
store::Table* TabErstellen::ttAusw() {
    if (session_.folder().find(QLatin1String(tables::kTtAusw)).isEmpty()) return nullptr;
    // Reread each time: the game-list page registers groups in the file.
    return &session_.open(QLatin1String(tables::kTtAusw));
}

// Loads the groups into the group page first, because the list for the game page is taken from its
// forming object. hasGroups_ is only ever set here, so it stays true even if a later call finds no
// group with members.
void TabErstellen::init_page2() {
    store::Table* ausw = ttAusw();
    groupPage_->initGroups(ausw);
    // A group created on the group page without members is listed only there.
    std::vector<GroupListRow> rows;
    for (const GroupListRow& g : groupPage_->forming().groupList()) {
        if (g.count > 0) rows.push_back(g);
    }
    if (!rows.empty()) hasGroups_ = true;
    gamePage_->setGroups(rows);
}

void TabErstellen::init_page1() {
    groupPage_->initParticipants();
}

// The game, print and Excel pages have no branch: they keep the width of the page before them,
// which is kNarrow when they are reached from the hub.
void TabErstellen::fitWidthToPage() {
    QWidget* page = frame_->currentWidget();
    // Wider only where the lists cannot show names and clubs whole in the given width.
    if (page == groupPage_) {
        int width = std::max(kWide, groupPage_->sizeHint().width());
        // Beside the side window the room ends at the screen's edge, frame included; the lists
        // scroll there.
        width = std::min(width, platform::roomToRightEdge(this));
        // The lower bounds win over the screen's edge. With a size hint of 1100 and room for 1000
        // the width is 1000; with room for 850 it is still at least 910, and setWidths then shifts
        // the window left.
        setWidths(std::max({kWide, groupPage_->minimumSizeHint().width(), width}));
    }
    if (page == hub_ || page == startPage_) setWidths(kNarrow);
}

// Fixes the width by giving minimum and maximum the same value. Going from 795 to 910 raises the
// maximum first; going back from 910 to 795 lowers the minimum first.
void TabErstellen::setWidths(int width) {
    // The minimum never exceeds the maximum, whichever way the width changes.
    if (width > maximumWidth() || width >= minimumWidth()) {
        setMaximumWidth(width);
        setMinimumWidth(width);
    } else {
        setMinimumWidth(width);
        setMaximumWidth(width);
    }
    resize(width, height());
    // A wider page must not push the window's right edge, frame included, off the screen.
    if (const QScreen* s = screen(); s && platform::roomToRightEdge(this) < width) {
        // QRect::right() is the last pixel inside, hence the + 1: on an area from 0 to 1919, a
        // width of 910 with 2 pixels of frame gives x = 1008. The left edge of the area wins when
        // the window is wider than the screen.
        const QRect area = s->availableGeometry();
        move(std::max(area.left(), area.right() + 1 - width - platform::frameSidesWidth(this)),
             y());
    }
}

// Setting the current widget emits currentChanged and so fits the width, but only if the page
// really changes. The lists are refreshed on every call, even when the group page is already in
// front.
void TabErstellen::showPage(QWidget* page) {
    const bool groupPage = page == groupPage_;
    f4_->setEnabled(groupPage);
    f5_->setEnabled(groupPage);
    frame_->setCurrentWidget(page);
    if (groupPage) {
        groupPage_->refreshLists();
        // Not the name box: its focus would put the group being edited aside.
        if (auto* list = groupPage_->findChild<QWidget*>(QStringLiteral("Lst_Tln")))
            list->setFocus();
    }
}

// prepareEntry comes after showPage, so it acts on refreshed lists and has the last word on the
// focus.
void TabErstellen::openZuordnen() {
    showPage(groupPage_);
    groupPage_->prepareEntry();
}

// The groups are read again on each visit, since the group page may have changed them in the
// meantime.
void TabErstellen::openGrErstellen() {
    init_page2();
    gamePage_->resetSchedule();
    showPage(gamePage_);
}

void TabErstellen::openAusdrucke() {
    showPage(printPage_);
    printPage_->prepare();
}

void TabErstellen::openExcel() {
    // Cleared first so that a missing file or record leaves an empty name, not the one from an
    // earlier visit. The first undeleted matching record wins.
    turnierName_.clear();
    if (!session_.folder().find(QStringLiteral("f_vari_g.dbf")).isEmpty()) {
        const store::Table& vari = session_.open(QStringLiteral("f_vari_g.dbf"));
        for (int r = 0; r < vari.recordCount(); ++r) {
            if (!vari.isDeleted(r) && vari.trimmed(r, "ko_ruv") == u"RUV" &&
                vari.trimmed(r, "zweck") == u"TURNIERNAME") {
                turnierName_ = vari.text(r, "daten").trimmed();
                break;
            }
        }
    }
    QList<QPair<QString, QString>> rows;
    if (store::Table* ausw = ttAusw()) {
        for (int r = 0; r < ausw->recordCount(); ++r) {
            if (ausw->isDeleted(r)) continue;
            // The system number is padded to two places, so 5 becomes " 5" and lines up with 12.
            rows.append({ausw->text(r, "gruppe"),
                         QString::number(ausw->intOr0(r, "gr_sys")).rightJustified(2)});
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return store::germanCollator().compare(a.first, b.first) < 0;
        });
    }
    excelPage_->setTurnierName(turnierName_);
    excelPage_->setGroups(rows);
    showPage(excelPage_);
}

// The code is taken from the label the group page shows, found by its object name. lfdnrAnzahl_
// keeps the member count as of this opening, also after the page has been left.
void TabErstellen::openStartNumbers() {
    startPage_->open(groupPage_->findChild<QLabel*>(QStringLiteral("Lbl_Gruppe"))->text(),
                     groupPage_->forming().members());
    lfdnrAnzahl_ = startPage_->lfdnr_anzahl_tln();
    showPage(startPage_);
}

// The new order goes through the forming object first; only then are the side window and the group
// page renewed, so both show the result. With no rows the reordering is skipped, but the return to
// the group page still takes place.
void TabErstellen::acceptStartNumbers() {
    const std::vector<MemberRow> rows = startPage_->rows();
    if (!rows.empty()) platform::show(groupPage_->forming().reorder(rows));
    const QString code = groupPage_->speichern_name();
    if (!code.trimmed().isEmpty()) {
        if (GruppenExtern* side = GruppenExtern::instance()) side->Gruppe_erneuern(code);
    }
    groupPage_->reloadCurrent();
    showPage(groupPage_);
}

void TabErstellen::beenden() {
    // Must come first: it lets closeEvent through and stops moveEvent from dragging the menu,
    // which is sent back to its old place below.
    closing_ = true;
    f4_->setEnabled(false);
    f5_->setEnabled(false);
    platform::screens().release(QLatin1String(kExtXyGruppen));
    session_.closeAll();
    if (QWidget* menu = mainMenu(); menu && menuHomeKnown_) menu->move(menuHome_);
    done(QDialog::Accepted);
}

// QDialog::reject is not called, so Escape alone never closes the window. Clicking the button runs
// the page's own leaving steps, and a disabled button makes Escape do nothing. The search starts
// at the page because the hub and the Excel page both use the name Cmd_Beenden.
void TabErstellen::reject() {
    // Escape means the end button of the page in front; the window has no other way out.
    QWidget* page = currentPage();
    const char* end = page == hub_         ? "Cmd_Beenden"
                      : page == groupPage_ ? "Cmd_Ende"
                      : page == gamePage_  ? "CmdEndGroup"
                      : page == startPage_ ? "Cmd_P4_Abbr"
                      : page == excelPage_ ? "Cmd_Beenden"
                                           : nullptr;
    // The print page has no entry above and goes straight back to the hub.
    if (!end) {
        showPage(hub_);
        return;
    }
    if (auto* b = page->findChild<QPushButton*>(QLatin1String(end))) b->click();
}

void TabErstellen::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Keeps the menu's top left corner on that of this window; the test against this stops the window
// from moving itself.
void TabErstellen::moveMenuUnder() {
    if (QWidget* menu = mainMenu(); menu && menu != this) menu->move(pos());
}

void TabErstellen::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    if (!closing_) moveMenuUnder();
}

void TabErstellen::changeEvent(QEvent* event) {
    // Qt sends ActivationChange on losing the activation as well, so isActiveWindow limits the
    // release to the moment this window gains it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        platform::ProgramFlags& f = platform::flags();
        // The Top windows keep the scanner: only these three screens lose it here.
        for (auto owner :
             {platform::ScannerOwner::MainConsolation8, platform::ScannerOwner::MainConsolation16,
              platform::ScannerOwner::GroupStage}) {
            f.releaseScanner(owner);
        }
    }
    QDialog::changeEvent(event);
}

}  // namespace groups
