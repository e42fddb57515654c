/*
 * Runs the main window of the group stage: a button bar over a stack of pages, with score entry as
 * the start page. GroupStageState holds the loaded group and the group lists; this class hands it
 * the operator's actions and repaints what the returned outcome names. A group is loaded by double
 * click or by a scanned code, and both ways meet in showLoad. The scan box gets the focus back
 * through a single-shot timer that most actions arm again. Leaving the entry page ends the entry,
 * unloads the group and closes the tables, in that order.
 */
#include "groupstage/ruv_hpt.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

#include "groupstage/certificate_help.h"
#include "groupstage/duration_page.h"
#include "groupstage/entry_pictures.h"
#include "groupstage/entry_zones.h"
#include "groupstage/evaluation_page.h"
#include "groupstage/exact_score_dialog.h"
#include "groupstage/excel_results_page.h"
#include "groupstage/game_grid.h"
#include "groupstage/game_row.h"
#include "groupstage/group_locks.h"
#include "groupstage/html_page.h"
#include "groupstage/info_form.h"
#include "groupstage/info_input_erg.h"
#include "groupstage/player_lock_page.h"
#include "groupstage/score_entry.h"
#include "groupstage/upload_page.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/scanner_keys.h"
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace groupstage {

namespace {

// Stands in the heading while no group is loaded; writeCertificates also recognises a caption
// without a group by it.
const QString kNoGroup = QStringLiteral("___");
constexpr int kPageCount = 9;
// Room for the group lists beside every column of the game grid, and for the standings.
constexpr QSize kPreferredSize(1200, 900);

// The display feed copies the group's game table to the hall's display folder.
void copyToDisplay(const QString& group) {
    if (const shell::DisplayFeed* feed = shell::displayFeed()) feed->copy(group);
}

// Looks the windows up by object name among the top-level widgets, so a window counts whether or
// not it is visible at the moment.
bool entryDialogOpen(bool orHelpWindow) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form_Ergebniseingabe")) return true;
        if (orHelpWindow && w->objectName() == QLatin1String("FORM_INFO_ERG_EINGABE")) return true;
    }
    return false;
}

}  // namespace

// The order of construction matters. The pages come first because x_init fills lists in several of
// them, and the timer comes before the first armTimer. The split switch is set before x_init,
// which reads it to divide the groups.
ruv_hpt::ruv_hpt(store::Session& session, const QString& mode, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      session_(session),
      state_(session, mode, [](const QString& group) { copyToDisplay(group); }) {
    setObjectName(QStringLiteral("FORM_RUV_HPT"));
    platform::screens().add(this);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QWidget(this);
    mainBar_ = bar;
    bar->setObjectName(QStringLiteral("CmdHptGroup"));
    buildMainBar(bar);
    layout->addWidget(bar);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PFrame1"));
    // The order of the addWidget calls fixes the page numbers that showPage and the back
    // connections use: 0 is score entry, 1 evaluation, 2 the further page, and the pages behind it
    // follow from 3 on.
    pages_->addWidget(buildEntryPage());
    evalPage_ = new EvaluationPage(session_, state_, pages_);
    pages_->addWidget(evalPage_);
    connect(evalPage_, &EvaluationPage::lockPanelRequested, this, &ruv_hpt::openLockPanel);
    connect(evalPage_, &EvaluationPage::mainBarShown, mainBar_, &QWidget::setVisible);
    connect(evalPage_, &EvaluationPage::printStarted, this, &ruv_hpt::closeLockPanel);
    pages_->addWidget(buildFurtherPage());
    lockPage_ = new PlayerLockPage(PlayerLockPage::Mode::Locks, session_.folder(), state_, pages_);
    namePage_ = new PlayerLockPage(PlayerLockPage::Mode::Names, session_.folder(), state_, pages_);
    for (PlayerLockPage* p : {lockPage_, namePage_}) {
        pages_->addWidget(p);
        connect(p, &PlayerLockPage::left, this, [this] {
            // Goes back by index and not through showPage, so the tables and the enabled state of
            // the bar buttons stay as they are. The bar is shown again in case it was hidden.
            pages_->setCurrentIndex(2);
            mainBar_->show();
        });
        connect(p, &PlayerLockPage::lockPanelRequested, this, &ruv_hpt::openLockPanel);
        connect(p, &PlayerLockPage::actionStarted, this, &ruv_hpt::closeLockPanel);
    }
    durationPage_ = new DurationPage(session_.folder(), pages_);
    pages_->addWidget(durationPage_);
    connect(durationPage_, &DurationPage::left, this, [this] {
        pages_->setCurrentIndex(2);
        mainBar_->show();
    });
    htmlPage_ = new HtmlPage(session_.folder(), pages_);
    pages_->addWidget(htmlPage_);
    connect(htmlPage_, &HtmlPage::left, this, &ruv_hpt::backToFurtherPage);
    excelPage_ = new ExcelResultsPage(session_.folder(), pages_);
    pages_->addWidget(excelPage_);
    uploadPage_ = new UploadPage(session_, pages_);
    pages_->addWidget(uploadPage_);
    connect(excelPage_, &ExcelResultsPage::left, this, &ruv_hpt::backToFurtherPage);
    connect(uploadPage_, &UploadPage::left, this, &ruv_hpt::backToFurtherPage);
    layout->addWidget(pages_);

    // Created after the pages as a child of the same window, so it is stacked above them when
    // openLockPanel lays it over their area.
    lockPanel_ = new GroupLockPanel(this);
    connect(lockPanel_, &GroupLockPanel::confirmed, this, &ruv_hpt::onLocksConfirmed);

    timerBarCode_ = new QTimer(this);
    timerBarCode_->setObjectName(QStringLiteral("Timer_BarCode"));
    timerBarCode_->setSingleShot(true);
    connect(timerBarCode_, &QTimer::timeout, this, &ruv_hpt::onTimer);
    // Needs the scan box from buildEntryPage. The callback asks the lock panel as well, so both
    // must exist before a key can arrive.
    platform::passStrayScannerKeys(this, txtBarCode_, [this] { return boxTakesScannerKeys(); });

    const GroupCount groups = state_.countGroups();
    showLockPictures(groups.anyLocked);
    splitSwitch_->setEnabled(groups.splitAllowed());
    if (groups.splitAtOnce()) {
        // Without the blocker the toggle would run onSplitToggled and with it a first x_init; the
        // lists are built once below instead. The view change that the handler would make is done
        // by hand.
        const QSignalBlocker block(splitSwitch_);
        splitSwitch_->setChecked(true);
        showSplitView(true);
    }
    x_init();
    // Score entry is the start page, and showPage disables the button of the page it shows. That
    // state is set by hand here because the start does not go through showPage.
    cmdInput_->setEnabled(false);

    txtBarCode_->setVisible(state_.bar_code_aktiv());
    lblBarCode_->setVisible(state_.bar_code_aktiv());
    if (state_.bar_code_aktiv()) {
        txtBarCode_->clear();
        // The focus cannot be given while the screen is still being built.
        armTimer(300);
    }
    platform::fitRowsToFontBelow(this);
}

// The screen deletes itself when closed, so the returned pointer is good until then and the caller
// must not delete it.
ruv_hpt* ruv_hpt::open(store::Session& session, const QString& mode, QWidget* parent) {
    auto* screen = new ruv_hpt(session, mode, parent);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    platform::fitOnScreen(screen, kPreferredSize);
    screen->show();
    // The display copies outlive the screen: the special-system screens use them too.
    shell::openDisplayFeed(session.folder());
    screen->focusGroupList();
    return screen;
}

// Runs before state_ and the child widgets are destroyed. The session itself belongs to the caller
// and is not ended, just its open tables are closed.
ruv_hpt::~ruv_hpt() {
    session_.closeAll();
}

void ruv_hpt::buildMainBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    const auto add = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, bar);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    cmdInput_ = add("Cmd_Input", QStringLiteral("&Eingabe Ergebnisse"));
    cmdAuswertung_ = add("Cmd_Auswertung", QStringLiteral("&Auswertung + Ausdrucke"));
    cmdSonstiges_ = add("Cmd_Sonstiges", QStringLiteral("&Sonstiges"));
    cmdEnde_ = add("Cmd_ende", QStringLiteral("&zurück z. Startprogramm"));
    cmdUrkunden_ = add("Cmd_Urkunden", QString());
    cmdUrkunden_->setIcon(certificateIcon());
    cmdUrkunden_->setIconSize(QSize(24, 32));
    cmdUrkunden_->setToolTip(QStringLiteral(
        "Übertragen der Langtext-Daten für  WORD-Serienbrief aus eingelesenen Click-tt "
        "Teilnehmern. (bei nicht Click-tt Teilnehmern, muß beim Druck von Hand Vor/Nachname "
        "getauscht u. ev. ergänzt werden.)  Übertragen nach "
        "\"C:/Externe_v_Ergebnisanzeige/__Urkunden_Daten\""));
    cmdInfoUrkunde_ = add("Cmd_Info_Urkunde", QString());
    cmdInfoUrkunde_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    cmdInfoUrkunde_->setToolTip(
        QStringLiteral("Info zum erstellen eines Serienbriefes mit WORD. (Bei Datenübernahme aus "
                       "KO, Click-tt Aktualisierung wegen Langtext erforderlich)"));
    cmdUrkunden_->hide();
    cmdInfoUrkunde_->hide();
    connect(cmdUrkunden_, &QPushButton::clicked, this, &ruv_hpt::writeCertificates);
    connect(cmdInfoUrkunde_, &QPushButton::clicked, this, &ruv_hpt::openCertificateHelp);
    // The list gets the focus first; with an active scanner the timer then moves it to the scan
    // box 150 ms later.
    connect(cmdInput_, &QPushButton::clicked, this, [this] {
        showPage(0);
        groupList_->setFocus();
        armTimer(150);
    });
    // showPage comes first because it ends the score entry and closes the tables before the
    // evaluation page starts its own work.
    connect(cmdAuswertung_, &QPushButton::clicked, this, [this] {
        showPage(1);
        evalPage_->enter();
    });
    connect(cmdSonstiges_, &QPushButton::clicked, this, [this] { showPage(2); });
    connect(cmdEnde_, &QPushButton::clicked, this, &ruv_hpt::onEnde);
}

void ruv_hpt::showCertificateButtons(int page) {
    const bool evaluation = page == 1;
    cmdUrkunden_->setVisible(evaluation);
    cmdInfoUrkunde_->setVisible(evaluation);
    // Rejecting the help window ends its exec loop in openCertificateHelp, so the help does not
    // stay open over a page it does not belong to.
    if (!evaluation && infoUrkunden_) infoUrkunden_->reject();
}

// Writes the certificate data of the group chosen on the evaluation page. It needs a chosen group
// and the operator's Yes; any other answer ends it before a file is touched.
void ruv_hpt::writeCertificates() {
    using platform::Icon;
    auto& m = platform::messages();
    const QString group = evalPage_->caption().trimmed();
    // An empty caption and the placeholder both mean that no group is chosen.
    if (group.isEmpty() || group.startsWith(kNoGroup)) {
        m.timed(QStringLiteral("Zuerst eine Gruppe zur Auswertung wählen !"), 2500, QString(),
                Icon::Information);
        return;
    }
    if (m.ask(QStringLiteral("Alle Spieler dieser Gruppe mit Langtext aus 'Click-TT'\nVorname, "
                             "Nachname, Verein\n\n\nnach '__Urkunden_Daten.csv' übertragen ?"),
              QString(), Icon::Question, platform::Buttons::YesNo,
              platform::Answer::Yes) != platform::Answer::Yes) {
        return;
    }
    CertificateResult result;
    // Finding the place offset and writing the data share one try block, so a store error in
    // either ends the action with its message and no result is reported.
    try {
        const int offset = placeOffsets_.urkunde_9_16_top16(session_.folder(), group);
        result = writeCertificateData(session_.folder(), group, offset);
    } catch (const store::StoreError& e) {
        m.tell(e.message(), QStringLiteral("FEHLER:"));
        return;
    }
    const QString text = certificateMessage(result);
    // Results that need no decision vanish by themselves, while a failed write or missing
    // standings wait for the operator. A missing long name keeps the notice up for 8 seconds
    // instead of 5.
    switch (result.status) {
        case CertificateResult::Status::Written:
            if (result.missingLongName) {
                m.timed(text, 8000, QString(), Icon::Information);
            } else {
                m.timed(text, 5000);
            }
            break;
        case CertificateResult::Status::NoInternalNumbers:
            m.timed(text, 3000);
            break;
        case CertificateResult::Status::CannotWrite:
            m.tell(text, QString(), Icon::Stop);
            break;
        case CertificateResult::Status::NoStandings:
            // The old file stays; the operator learns which group must be evaluated first.
            m.tell(text, QString(), Icon::Exclamation);
            break;
    }
}

// exec blocks until the help is closed, so the local object lives as long as the window is shown.
// The stored pointer lets showCertificateButtons close it from outside.
void ruv_hpt::openCertificateHelp() {
    InfoUrkundenSerienbrief help(this);
    infoUrkunden_ = &help;
    help.exec();
}

// Builds the start page: the group lists and the scan box on the left, the heading, the pairing
// search and the game grid on the right. The widgets it stores in members are used by the
// constructor afterwards, so it must run before the timer and the lists are set up.
QWidget* ruv_hpt::buildEntryPage() {
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("Page1"));
    auto* columns = new QHBoxLayout(page);

    auto* left = new QVBoxLayout;
    auto* listFrame = new QFrame(page);
    listFrame->setObjectName(QStringLiteral("Shape_Listen"));
    listFrame->setFrameShape(QFrame::Box);
    auto* lists = new QHBoxLayout(listFrame);
    const auto makeList = [&](const char* name) {
        auto* list = new QListWidget(listFrame);
        list->setObjectName(QLatin1String(name));
        list->setToolTip(QStringLiteral("Auswahl Gruppe mit DblClick."));
        // The event filter notices when a list gets the focus, which is the sign that entry into
        // the current group is over.
        list->installEventFilter(this);
        auto* marks = new MarkTipZone(list, QStringLiteral(" ^ = alle Ergebnisse eingetragen."));
        marks->setObjectName(QStringLiteral("Shape_Ende"));
        lists->addWidget(list);
        return list;
    };
    groupList_ = makeList("List1");
    secondGroupList_ = makeList("List4");
    secondGroupList_->setVisible(false);
    // The flag tells loadGroup which list was clicked. A row number alone is ambiguous, as both
    // lists count from 0 while the state keeps one common list.
    connect(groupList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { loadGroup(groupList_->row(item), false); });
    connect(secondGroupList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { loadGroup(secondGroupList_->row(item), true); });
    // A click takes the focus from the scan box; the timer brings it back, so the next scan
    // reaches the box again.
    connect(groupList_, &QListWidget::itemClicked, this, [this] { armTimer(200); });
    connect(secondGroupList_, &QListWidget::itemClicked, this, [this] { armTimer(200); });
    left->addWidget(listFrame);
    splitSwitch_ = new QCheckBox(QStringLiteral("Auswahl splitten  E/A"), page);
    splitSwitch_->setObjectName(QStringLiteral("Check_Splitten"));
    splitSwitch_->setToolTip(QStringLiteral(
        "Bei vielen Gruppen ist es angebracht, sie auf 2 Auswahllisten zu verteilen. (Ein "
        "scrollen entfällt dann meistens, und es ist ein  direkter DblClick möglich.)"));
    connect(splitSwitch_, &QCheckBox::toggled, this, &ruv_hpt::onSplitToggled);
    left->addWidget(splitSwitch_);
    imageSperren_ = lockPicture(page);
    left->addWidget(imageSperren_);
    auto* sperre = new QPushButton(QStringLiteral("Sperre E/A"), page);
    sperre->setObjectName(QStringLiteral("Cmd_Sperre"));
    sperre->setToolTip(QStringLiteral("Sperren von momentan nicht benötigten Gruppen."));
    connect(sperre, &QPushButton::clicked, this, &ruv_hpt::openLockPanel);
    left->addWidget(sperre);
    lblBarCode_ = new QLabel(QStringLiteral("Bar-Code Eingabe"), page);
    lblBarCode_->setObjectName(QStringLiteral("Lbl_BarCode"));
    lblBarCode_->setToolTip(QStringLiteral("Bitte keine Handeingaben machen !!"));
    left->addWidget(lblBarCode_);
    txtBarCode_ = new QLineEdit(page);
    txtBarCode_->setObjectName(QStringLiteral("Txt_BarCode"));
    txtBarCode_->setFocusPolicy(Qt::ClickFocus);  // never reached by Tab
    txtBarCode_->setToolTip(QStringLiteral(
        "Wenn Bar-Code Laser angeschlossen, hier autom. Eingabe des gelesenen Bar-Code vom "
        "Schiri-Zettel ! (Scanner-Einstellung: German, Code 39 Full Ascii Enable"));
    txtBarCode_->installEventFilter(this);
    // Return evaluates the code, and so does losing the focus through the event filter.
    // evaluateScan guards itself against being entered twice.
    connect(txtBarCode_, &QLineEdit::returnPressed, this, &ruv_hpt::evaluateScan);
    // Lies over the box, so a click on the box lands here. Emptying comes first: the box either
    // has the focus already or gets it from the click, and neither evaluates what it held.
    auto* shape = new ClickArea(txtBarCode_);
    shape->setObjectName(QStringLiteral("Shape_BarCode"));
    shape->setToolTip(txtBarCode_->toolTip());
    shape->clicked = [this] {
        txtBarCode_->clear();
        txtBarCode_->setFocus(Qt::MouseFocusReason);
    };
    left->addWidget(txtBarCode_);
    left->addStretch();
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* heading = new QHBoxLayout;
    auto* label1 = new QLabel(QStringLiteral("Gruppe:  "), page);
    label1->setObjectName(QStringLiteral("Label1"));
    groupHeading_ = new QLabel(kNoGroup, page);
    groupHeading_->setObjectName(QStringLiteral("Label2"));
    winningGames_ = new QLabel(QStringLiteral("..."), page);
    winningGames_->setObjectName(QStringLiteral("Label3"));
    heading->addWidget(label1);
    heading->addWidget(groupHeading_);
    heading->addStretch();
    heading->addWidget(winningGames_);
    auto* info = new QPushButton(QStringLiteral("Info"), page);
    info->setObjectName(QStringLiteral("Cmd_Info_Maus"));
    info->setToolTip(
        QStringLiteral("Click für Info über die Einzelsatz- Ergebniseingabe per Maus."));
    connect(info, &QPushButton::clicked, this, [this] {
        // While the flag is set, onTimer does not take the focus for the scan box. The flag is
        // cleared once exec returns, before the timer is armed again.
        platform::flags().Ergebnis_Eingabe_aktiv = true;
        InfoInputErg help(this);
        help.exec();
        platform::flags().Ergebnis_Eingabe_aktiv = false;
        armTimer(150);
    });
    heading->addWidget(info);
    callButton_ = new QPushButton(QStringLiteral("Check"), page);
    callButton_->setObjectName(QStringLiteral("Check1"));
    callButton_->setToolTip(QStringLiteral(
        "Nur benötigt bei wenig Gruppen u. Spieler fast laufend im Einsatz.  Spiel auswählen, das "
        "für Aufruf vorgesehen ist --> dann CHECK-Button drücken. Bei rot Markierungen oberhalb "
        "dieser Zeile, ist Spiel noch blockiert !  (Check-Button = Markierung entfernenen)"));
    callButton_->setEnabled(false);
    connect(callButton_, &QPushButton::clicked, this, &ruv_hpt::toggleCalled);
    heading->addWidget(callButton_);
    right->addLayout(heading);
    auto* pairing = new QHBoxLayout;
    spiEinblenden_ = new QPushButton(QStringLiteral("Spielpaarung suchen  E/A"), page);
    spiEinblenden_->setObjectName(QStringLiteral("Cmd_Spi_einblenden"));
    spiEinblenden_->setToolTip(QStringLiteral(
        "Ein/Aus für Spielpaarung suchen. (Bei \"EIN\" = Spieler in roter und Gegner in blauer "
        "Auswahl markieren !)"));
    spiEinblenden_->setEnabled(false);
    connect(spiEinblenden_, &QPushButton::clicked, this, &ruv_hpt::togglePairingSearch);
    pairing->addWidget(spiEinblenden_);
    for (auto [list, name, colour] : {std::tuple{&pairingListA_, "List2", "red"},
                                      std::tuple{&pairingListB_, "List3", "blue"}}) {
        *list = new QListWidget(page);
        (*list)->setObjectName(QLatin1String(name));
        (*list)->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
        (*list)->hide();
        // The numbers 2 and 3 tell choosePairingPlayer which list the click came from; they match
        // the object names List2 and List3.
        const int which = *list == pairingListA_ ? 2 : 3;
        connect(*list, &QListWidget::itemClicked, this, [this, which](QListWidgetItem* item) {
            pairingChosen(which, item->data(Qt::UserRole).toInt());
        });
        pairing->addWidget(*list);
    }
    lblInfoList_ = new QLabel(QStringLiteral("gleicher Spieler"), page);
    lblInfoList_->setObjectName(QStringLiteral("Lbl_Info_List"));
    lblInfoList_->hide();
    lblPaarung_ = new QLabel(QStringLiteral("Spiel:    "), page);
    lblPaarung_->setObjectName(QStringLiteral("Lbl_Paarung"));
    lblPaarung_->hide();
    pairing->addWidget(lblInfoList_);
    pairing->addWidget(lblPaarung_);
    right->addLayout(pairing);
    grid_ = new GameGrid(page);
    // The grid holds no group data of its own decisions: it asks here whether a typed score is
    // accepted, and false means the score was refused.
    grid_->commitScore = [this](int row, int saetze) { return commitScore(row, saetze); };
    grid_->carried = [this](int row) { return state_.carried(row); };
    connect(grid_, &GameGrid::typingRefused, this, &ruv_hpt::refuseCarried);
    connect(grid_, &GameGrid::exactEntryRequested, this, &ruv_hpt::openExactEntry);
    connect(grid_, &GameGrid::cellMoved, this, [this] { armTimer(150); });
    connect(grid_, &GameGrid::passedLastGame, this, [this] { armTimer(150); });
    right->addWidget(grid_);
    columns->addLayout(right, 1);
    return page;
}

void ruv_hpt::focusGroupList() {
    groupList_->setFocus();
}

// Claims the scanner whenever this window becomes active. onTimer and boxTakesScannerKeys ask for
// that ownership before they give the box any input.
bool ruv_hpt::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        platform::flags().claimScanner(platform::ScannerOwner::GroupStage);
    }
    return QWidget::event(e);
}

// Watches without consuming: the event goes on to the base class in every case. A focused scan box
// needs no pending timer, and a box that loses the focus has its text evaluated, so a code without
// a final Return is not lost.
bool ruv_hpt::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtBarCode_) {
        if (e->type() == QEvent::FocusIn) timerBarCode_->stop();
        if (e->type() == QEvent::FocusOut) evaluateScan();
    } else if ((watched == groupList_ || watched == secondGroupList_) &&
               e->type() == QEvent::FocusIn) {
        (watched == groupList_ ? secondGroupList_ : groupList_)->clearSelection();
        gruppe_input_ende();
    }
    return QWidget::eventFilter(watched, e);
}

// Escape counts as the end button, so it works just while that button is visible. The evaluation
// page can hide the whole bar, and Escape then does not close the screen.
void ruv_hpt::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && cmdEnde_->isVisible()) {
        onEnde();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Switches between the three pages of the bar. A page other than score entry must not find a group
// still open, so the entry is finished while the group is loaded, then the group is unloaded, and
// the session's tables are closed last.
void ruv_hpt::showPage(int page) {
    closeLockPanel();
    if (page != 0) {
        timerBarCode_->stop();
        gruppe_input_ende();
        unloadGroup(QString());
        session_.closeAll();
    }
    // The evaluation page is reset when another page is shown; on the way to it, its enter call
    // follows in the button's handler.
    if (page != 1) evalPage_->reset();
    pages_->setCurrentIndex(page);
    showCertificateButtons(page);
    // The button of the shown page is disabled, which keeps a click from starting the same page
    // again.
    cmdInput_->setEnabled(page != 0);
    cmdAuswertung_->setEnabled(page != 1);
    cmdSonstiges_->setEnabled(page != 2);
}

// Builds the group lists anew, divided as the split switch stands. If the state dropped the loaded
// group on the way, the grid is cleared too. Problems are reported one after the other, and the
// lists are filled even then.
void ruv_hpt::x_init() {
    const GroupStageState::Rebuilt rebuilt = state_.x_init(splitSwitch_->isChecked());
    if (rebuilt.unloaded) showNoGroup();
    for (const QString& problem : rebuilt.problems) {
        platform::messages().tell(problem, QStringLiteral("FEHLER:"));
    }
    fillLists();
}

// The two entry lists show their shares of the groups, while the other pages get the whole list.
// Clearing first keeps repeated calls from doubling the entries.
void ruv_hpt::fillLists() {
    groupList_->clear();
    secondGroupList_->clear();
    for (const GroupListRow& g : state_.aTT_ausw1()) groupList_->addItem(groupListText(g));
    for (const GroupListRow& g : state_.aTT_ausw2()) secondGroupList_->addItem(groupListText(g));
    evalPage_->setGroups(state_.aTT_ausw());
    lockPage_->setGroups(state_.aTT_ausw());
    namePage_->setGroups(state_.aTT_ausw());
}

void ruv_hpt::showSplitView(bool on) {
    secondGroupList_->setVisible(on);
    if (auto* frame = findChild<QFrame*>(QStringLiteral("Shape_Listen"))) {
        frame->setStyleSheet(on ? QStringLiteral("#Shape_Listen { border: 3px solid red; }")
                                : QString());
    }
}

// The pairing search is put away first because the rebuild can unload the group it refers to.
// x_init must follow the view change, as it fills the lists by the new switch position.
void ruv_hpt::onSplitToggled(bool on) {
    hidePairingSearch();
    spiEinblenden_->setEnabled(false);
    showSplitView(on);
    x_init();
    armTimer(200);
}

// The state goes first: showNoGroup takes the heading from it, so the other order would show the
// old group's heading.
void ruv_hpt::unloadGroup(const QString& heading) {
    state_.unloadGroup(heading);
    showNoGroup();
}

// Clears what depends on a loaded group, leaving the state alone. The heading comes from the
// state, which is why showLoad can also use this before it shows a newly loaded group.
void ruv_hpt::showNoGroup() {
    grid_->setRowCount(0);
    groupHeading_->setText(state_.heading());
    callButton_->setEnabled(false);
    hidePairingSearch();
    spiEinblenden_->setEnabled(false);
}

void ruv_hpt::loadGroup(int listRow, bool second) {
    // The row of one list becomes an index into the common list. A negative index or an entry
    // without a group code is ignored, and the group loaded before stays.
    const int index = state_.listIndex(listRow, second);
    if (index < 0 || state_.aTT_ausw()[index].gruppe.isEmpty()) return;
    showLoad(state_.loadGroup(index));
}

// Shows the outcome of a load, for a double click as well as for a scan. The view of the old group
// is cleared first, so after a failure no games of it remain on the screen.
void ruv_hpt::showLoad(const LoadOutcome& load) {
    showNoGroup();
    evalPage_->disablePrint();
    if (load.kind == LoadOutcome::Kind::Failed) {
        platform::messages().tell(load.error, QStringLiteral("FEHLER:"));
    }
    if (load.loaded()) {
        // A group whose games are all locked still counts as loaded: the pairing search is
        // offered, but the call button stays off because there is no game to call.
        if (load.kind == LoadOutcome::Kind::NoUnlockedGames) {
            platform::messages().tell(
                QStringLiteral("Keine Paarung, da Teilnehmer als gesperrt markiert !"));
        } else {
            callButton_->setEnabled(true);
        }
        spiEinblenden_->setEnabled(true);
        // Padding to two places gives " 3-Gewinnsätze" for 3 winning games.
        winningGames_->setText(QString::number(state_.e2_5satz()).rightJustified(2, u' ') +
                               QStringLiteral("-Gewinnsätze erforderlich !") +
                               (state_.click_ball() ? QStringLiteral("  (Clickball)") : QString()));
        fillGrid(load.cursor);
        grid_->setFocus();
    }
    armTimer(150);
}

void ruv_hpt::fillGrid(int cursorRow) {
    const int rows = static_cast<int>(state_.records().size());
    // The rows must exist before refreshRow puts items into them, and the cursor is placed when
    // the rows are complete.
    grid_->setRowCount(rows);
    for (int i = 0; i < rows; ++i) refreshRow(i);
    grid_->placeCursor(cursorRow);
}

// Repaints one grid row from the game table. Grid rows and table records differ in number, so the
// record is looked up first, and a row without a record is left alone.
void ruv_hpt::refreshRow(int gridRow) {
    const store::Table* games = state_.gameTable();
    const int r = state_.recordOf(gridRow);
    if (r < 0) return;
    const auto cell = [&](int column, const QString& text) {
        auto* item = grid_->item(gridRow, column);
        // An existing item is reused, which keeps properties not set here, such as the red of a
        // player in play.
        if (item == nullptr) {
            item = new QTableWidgetItem;
            grid_->setItem(gridRow, column, item);
        }
        item->setText(text);
        return item;
    };
    cell(0, QString::number(games->intOr0(r, "runde")));
    cell(1, QString::number(games->intOr0(r, "nr_a")));
    cell(2, games->trimmed(r, "name_a"));
    cell(3, QString::number(games->intOr0(r, "nr_b")));
    cell(4, games->trimmed(r, "name_b"));
    const int saetze = static_cast<int>(games->intOr0(r, u"SÄTZE"));
    // The cell shows the formatted score, while the plain number travels along as user data and
    // need not be read back from the text.
    cell(GameGrid::kScoreColumn, scoreText(saetze))->setData(Qt::UserRole, saetze);
    cell(GameGrid::kGameColumn, QString::number(games->intOr0(r, "spiel")));
    auto* e = cell(GameGrid::kExactColumn, QString());
    const ExactPicture picture = exactPicture(saetze, games->isTrue(r, "m_satz"));
    e->setIcon(exactPictureIcon(picture));
    // The kind of picture is stored beside the icon, as an icon itself cannot be compared with
    // another.
    e->setData(kExactPictureRole, static_cast<int>(picture));
    e->setToolTip(exactPictureTip(picture));
}

void ruv_hpt::tellSaveError(const GameChange& change) {
    if (change.saveError) platform::messages().tell(*change.saveError, QStringLiteral("FEHLER:"));
}

// Returns true when the game may not be changed, after telling the operator why. Callers use it as
// a guard before they touch the state.
bool ruv_hpt::refuseCarried(int gridRow) {
    const std::optional<QString> refusal = state_.carriedRefusal(gridRow);
    if (!refusal) return false;
    platform::messages().tell(*refusal, QStringLiteral("ACHTUNG:"));
    return true;
}

// Takes a typed score for one game and returns whether the grid may accept it. The guard against
// carried games comes before the state is asked to change anything. A row without a record returns
// true, as there is nothing to refuse.
bool ruv_hpt::commitScore(int gridRow, int saetze) {
    if (state_.recordOf(gridRow) < 0) return true;
    if (refuseCarried(gridRow)) return false;
    const GameChange change = state_.commitScore(gridRow, saetze);
    // Ending a call affects the marks of players in other rows too, so the marking is painted anew
    // for the whole grid.
    if (change.callCleared) {
        refreshRow(gridRow);
        paintPlayersInPlay();
    }
    if (change.typed == TypedOutcome::Refused) {
        platform::messages().notice(typedScoreRefusal(saetze, state_.e2_5satz()));
    } else {
        // The notice of an earlier refusal is past once a score is taken.
        platform::messages().endNotice();
    }
    tellSaveError(change);
    // Refreshed after a refusal as well, which replaces the typed text by the score the table
    // holds.
    refreshRow(gridRow);
    return change.typed != TypedOutcome::Refused;
}

void ruv_hpt::toggleCalled() {
    const int gridRow = grid_->currentRow();
    // No value means the state had nothing to toggle for this row, and the grid stays untouched.
    const std::optional<GameChange> change = state_.toggleCalled(gridRow);
    if (!change) return;
    tellSaveError(*change);
    refreshRow(gridRow);
    paintPlayersInPlay();
    // The cursor is put back on the same game, so a second press takes the mark off again.
    grid_->placeCursor(gridRow);
}

void ruv_hpt::hidePairingSearch() {
    for (QListWidget* list : {pairingListA_, pairingListB_}) {
        list->clear();
        list->hide();
    }
    lblInfoList_->hide();
    lblPaarung_->hide();
}

// Works as a switch, with the visibility of the first list as its state. Switching off returns the
// cursor to the first open game; switching on needs a loaded group.
void ruv_hpt::togglePairingSearch() {
    if (pairingListA_->isVisible()) {
        hidePairingSearch();
        grid_->placeCursor(state_.firstOpenGame());
        grid_->setFocus();
        return;
    }
    if (!state_.groupLoaded()) return;
    const std::vector<PairingEntry> entries = state_.startPairingSearch();
    // Both lists get the same players, as either one can be on either side of a game. The number
    // is kept as user data and the choice does not depend on the text.
    for (QListWidget* list : {pairingListA_, pairingListB_}) {
        list->clear();
        for (const PairingEntry& entry : entries) {
            auto* item = new QListWidgetItem(entry.text, list);
            item->setData(Qt::UserRole, entry.nr);
        }
        list->show();
    }
}

void ruv_hpt::pairingChosen(int list, int nr) {
    // Armed before the switch, since each of its cases returns directly.
    armTimer(200);
    const PairingChoice choice = state_.choosePairingPlayer(list, nr);
    switch (choice.kind) {
        // An incomplete choice leaves the labels as they are; the click on the other list brings
        // the result.
        case PairingChoice::Kind::Incomplete:
            return;
        case PairingChoice::Kind::NotFound:
            lblInfoList_->hide();
            return;
        case PairingChoice::Kind::SamePlayer:
            lblInfoList_->show();
            lblPaarung_->setText(QStringLiteral("Spiel:    "));
            lblPaarung_->show();
            return;
        case PairingChoice::Kind::Found:
            lblInfoList_->hide();
            // The place of the found game is known as a grid row, so the cursor can go there
            // without a search.
            grid_->placeCursor(choice.gridRow);
            grid_->setFocus();
            lblPaarung_->setText(QStringLiteral("Spiel: ") +
                                 QString::number(choice.spiel).rightJustified(3, u' '));
            lblPaarung_->show();
            return;
    }
}

// Colours the names of both sides, column 2 for A and column 4 for B. Unmarked names are set to
// black explicitly, because a name painted red earlier would otherwise stay red. Without a marking
// from the state, the colours are left as they are.
void ruv_hpt::paintPlayersInPlay() {
    const auto marking = state_.inPlayMarking();
    if (!marking) return;
    for (int i = 0; i < static_cast<int>(marking->size()); ++i) {
        for (const auto& [column, side] : {std::pair{2, 0}, std::pair{4, 1}}) {
            if (auto* item = grid_->item(i, column)) {
                item->setForeground((*marking)[i][side] ? QColor(255, 0, 0) : QColor(0, 0, 0));
            }
        }
    }
}

// Opens the exact entry for one game, from the grid or after a scan. Rows without a record, a
// dialog that is already open and carried games end it before the state begins an entry.
void ruv_hpt::openExactEntry(int gridRow) {
    if (state_.recordOf(gridRow) < 0) return;
    if (entryDialogOpen(false)) return;
    if (refuseCarried(gridRow)) {
        armTimer(150);
        return;
    }
    // The record number is kept for the whole run of the dialog and given to endExactEntry, so
    // both calls refer to the same game.
    const int record = state_.beginExactEntry(gridRow);
    // A timer running out during the dialog could otherwise pull the focus to the scan box behind
    // it.
    timerBarCode_->stop();
    {
        // The dialog works directly on the loaded game table, so that table must stay loaded until
        // exec returns. The inner block destroys the dialog before the state evaluates what was
        // entered.
        SaetzeInp10er dialog(*state_.gameTable(), record, state_.e2_5satz(), state_.click_ball(),
                             this);
        connect(&dialog, &SaetzeInp10er::helpRequested, &dialog, [&dialog] {
            InfoForm help(&dialog);
            help.exec();
        });
        dialog.exec();
    }
    const GameChange change = state_.endExactEntry(record);
    // The notice about a refused score has no more meaning once an exact entry was written.
    if (change.written) platform::messages().endNotice();
    if (change.callCleared) paintPlayersInPlay();
    tellSaveError(change);
    refreshRow(gridRow);
    grid_->placeCursor(gridRow);
    armTimer(150);
}

// Ends the entry into the current group and rewrites the list texts of the entries the state
// names. listPlace is the way back from the common index to a list and its row; an index without
// an item there is skipped.
void ruv_hpt::gruppe_input_ende() {
    for (int index : state_.gruppe_input_ende()) {
        const auto [second, row] = state_.listPlace(index);
        QListWidget* list = second ? secondGroupList_ : groupList_;
        if (auto* item = list->item(row)) item->setText(groupListText(state_.aTT_ausw()[index]));
    }
}

void ruv_hpt::evaluateScan() {
    // Moving the focus to the grid below takes it from the scan box, and the event filter then
    // calls this method again. The flag makes that inner call return at once.
    if (evaluating_) return;
    evaluating_ = true;
    // The state reads the code and decides the whole route: refuse it, load another group, or open
    // a game. What follows carries that decision out on the widgets.
    const ScanRoute route = state_.routeScan(txtBarCode_->text());
    if (route.searched) {
        groupList_->clearSelection();
        secondGroupList_->clearSelection();
    }
    if (route.unloaded) showNoGroup();
    if (route.loadedIndex >= 0) {
        // The group loaded by the scan is made current in its list, so the lists agree with the
        // grid.
        const auto [second, row] = state_.listPlace(route.loadedIndex);
        (second ? secondGroupList_ : groupList_)->setCurrentRow(row);
        showLoad(route.load);
    }
    if (route.refusal) platform::messages().timed(route.refusal->text, route.refusal->ms);
    const bool opened = route.openRow >= 0;
    if (route.openRow >= 0) {
        grid_->setFocus();
        grid_->placeCursor(route.openRow);
        timerBarCode_->stop();
        // Emptied before the dialog opens, as openExactEntry does not return until the dialog is
        // closed.
        txtBarCode_->clear();
        openExactEntry(route.openRow);
    }
    txtBarCode_->clear();
    // After an opened game the timer is left to openExactEntry, which arms it when its dialog has
    // ended.
    if (!opened) armTimer(150);
    evaluating_ = false;
}

// Does nothing without an active scanner, so callers need not check. Starting a running timer
// begins its time anew: armed with 200 and then with 150, it fires once, 150 ms after the second
// call.
void ruv_hpt::armTimer(int ms) {
    if (state_.bar_code_aktiv()) timerBarCode_->start(ms);
}

// Gives the focus to the scan box if the scanner is active, belongs to this screen and no entry is
// under way. With an entry window still open it does nothing, and whatever closes that window has
// to arm the timer again.
void ruv_hpt::onTimer() {
    timerBarCode_->stop();
    auto& f = platform::flags();
    const bool scanner = state_.bar_code_aktiv();
    if (scanner && !f.Ergebnis_Eingabe_aktiv && f.BCode_RUV()) {
        txtBarCode_->setFocus();
    } else if (f.Ergebnis_Eingabe_aktiv && !entryDialogOpen(true)) {
        // A flag left behind by a window that is gone must not block the scanner for good.
        f.Ergebnis_Eingabe_aktiv = false;
        // The next run finds the flag cleared and can give the focus to the box.
        if (scanner && f.BCode_RUV()) armTimer(150);
    }
}

// Decides whether keys that arrive elsewhere in the window go to the scan box. It is asked at the
// time of the key, so a flag left set is cleared here as well and the first scan afterwards
// already counts.
bool ruv_hpt::boxTakesScannerKeys() {
    auto& f = platform::flags();
    // The group-lock panel lies over the page with lists and buttons of its own.
    if (!state_.bar_code_aktiv() || !f.BCode_RUV() || lockPanel_->isVisible()) return false;
    if (f.Ergebnis_Eingabe_aktiv) {
        if (entryDialogOpen(true)) return false;
        f.Ergebnis_Eingabe_aktiv = false;  // left behind by a window that is gone
    }
    return true;
}

// Shows or hides the lock picture on four pages together. The entry page's own is a member; the
// others are found by object name, and a page without such a label is passed over.
void ruv_hpt::showLockPictures(bool anyLocked) {
    imageSperren_->setVisible(anyLocked);
    for (QWidget* p : {static_cast<QWidget*>(evalPage_), static_cast<QWidget*>(lockPage_),
                       static_cast<QWidget*>(namePage_)}) {
        if (auto* picture = p->findChild<QLabel*>(QStringLiteral("Image_Sperren")))
            picture->setVisible(anyLocked);
    }
}

void ruv_hpt::openLockPanel() {
    // The heading stays: the grid is emptied and the tables closed, as the panel may change
    // which groups can be entered.
    grid_->setRowCount(0);
    evalPage_->clear();
    state_.closeAllTables();
    // The panel belongs to no layout, so it takes the current area of the pages at each opening
    // and fits after a change of window size.
    lockPanel_->setGeometry(pages_->geometry());
    lockPanel_->open(session_.folder());
}

// Cancelling drops the unconfirmed choice. Callers may use this freely, as it does nothing while
// the panel is hidden.
void ruv_hpt::closeLockPanel() {
    if (lockPanel_->isVisible()) lockPanel_->cancel();
}

// Brings the screen in line with newly confirmed locks. Splitting needs at least three free
// groups: with two left the switch goes off and is disabled, with three it can be used again.
void ruv_hpt::onLocksConfirmed(int freeGroups, bool anyLocked) {
    if (freeGroups < 3) {
        if (splitSwitch_->isChecked()) {
            // The blocker keeps onSplitToggled from running its own x_init; the one below serves
            // both cases.
            const QSignalBlocker block(splitSwitch_);
            splitSwitch_->setChecked(false);
            showSplitView(false);
        }
        splitSwitch_->setEnabled(false);
    } else {
        splitSwitch_->setEnabled(true);
    }
    // Must follow the change of the switch, whose position decides how the lists are divided.
    x_init();
    // With no group left to choose, the loaded one and its heading must not stay on show.
    if (state_.aTT_ausw().empty()) unloadGroup(QString());
    showLockPictures(anyLocked);
}

// Closes the lock panel and open score entry windows before the screen itself, because the screen
// may delete itself on close and those windows work on its data.
void ruv_hpt::onEnde() {
    closeLockPanel();
    // The list is a copy taken beforehand, so windows that disappear during the loop do not
    // disturb the iteration.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if ((*it)->objectName() == QLatin1String("Form_Ergebniseingabe")) (*it)->close();
    }
    close();
}

}  // namespace groupstage
