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
#include <algorithm>
#include <tuple>

#include "groups/umpire_barcode.h"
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
#include "platform/screen_fit.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/index_tag.h"
#include "store/store_error.h"

namespace groupstage {

namespace {

const QString kAlias = QStringLiteral("gru_input");
const QString kNoGroup = QStringLiteral("___");
constexpr int kPageCount = 9;
// Room for the group lists beside every column of the game grid, and for the standings.
constexpr QSize kPreferredSize(1200, 900);

QString listText(const GroupListRow& row) {
    return row.gruppe.leftJustified(5, u' ') + row.mark;
}

bool entryDialogOpen(bool orHelpWindow) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form_Ergebniseingabe")) return true;
        if (orHelpWindow && w->objectName() == QLatin1String("FORM_INFO_ERG_EINGABE")) return true;
    }
    return false;
}

}  // namespace

ruv_hpt::ruv_hpt(store::Session& session, const QString& mode, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), session_(session) {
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
    pages_->addWidget(buildEntryPage());
    evalPage_ = new EvaluationPage(session_, gru_input_, pages_);
    pages_->addWidget(evalPage_);
    connect(evalPage_, &EvaluationPage::lockPanelRequested, this, &ruv_hpt::openLockPanel);
    connect(evalPage_, &EvaluationPage::mainBarShown, mainBar_, &QWidget::setVisible);
    connect(evalPage_, &EvaluationPage::printStarted, this, &ruv_hpt::closeLockPanel);
    pages_->addWidget(buildFurtherPage());
    lockPage_ =
        new PlayerLockPage(PlayerLockPage::Mode::Locks, session_.folder(), name_geandert_, pages_);
    namePage_ =
        new PlayerLockPage(PlayerLockPage::Mode::Names, session_.folder(), name_geandert_, pages_);
    for (PlayerLockPage* p : {lockPage_, namePage_}) {
        pages_->addWidget(p);
        connect(p, &PlayerLockPage::left, this, [this] {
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

    lockPanel_ = new GroupLockPanel(this);
    connect(lockPanel_, &GroupLockPanel::confirmed, this, &ruv_hpt::onLocksConfirmed);

    timerBarCode_ = new QTimer(this);
    timerBarCode_->setObjectName(QStringLiteral("Timer_BarCode"));
    timerBarCode_->setSingleShot(true);
    connect(timerBarCode_, &QTimer::timeout, this, &ruv_hpt::onTimer);

    int unlocked = 0;
    bool anyLocked = false;
    const QString ttAusw = session_.folder().find(QLatin1String(tables::kTtAusw));
    if (!ttAusw.isEmpty()) {
        const store::Table t = store::Table::load(ttAusw);
        for (int row = 0; row < t.recordCount(); ++row) {
            if (t.isDeleted(row)) continue;
            if (t.isTrue(row, "gr_sp")) {
                anyLocked = true;
            } else {
                ++unlocked;
            }
        }
    }
    showLockPictures(anyLocked);
    splitten_->setEnabled(unlocked > 8);
    if (unlocked > 20) {
        const QSignalBlocker block(splitten_);
        splitten_->setChecked(true);
        showSplitView(true);
    }
    x_init();
    cmdInput_->setEnabled(false);

    bar_code_aktiv_ = mode == QLatin1String("BAR-CODE");
    txtBarCode_->setVisible(bar_code_aktiv_);
    lblBarCode_->setVisible(bar_code_aktiv_);
    if (bar_code_aktiv_) {
        txtBarCode_->clear();
        // The focus cannot be given while the screen is still being built.
        armTimer(300);
    }
    platform::fitRowsToFontBelow(this);
}

ruv_hpt* ruv_hpt::open(store::Session& session, const QString& mode, QWidget* parent) {
    auto* screen = new ruv_hpt(session, mode, parent);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    platform::fitOnScreen(screen, kPreferredSize);
    screen->show();
    // The display copies outlive the screen: the special-system screens use them too.
    const QString extName = QStringLiteral("Ext_xy_Speichern");
    if (!platform::screens().holds(extName)) {
        platform::screens().bind(extName, new shell::ExtSpeichern(session.folder()));
    }
    screen->focusGroupList();
    return screen;
}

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
    connect(cmdInput_, &QPushButton::clicked, this, [this] {
        showPage(0);
        list1_->setFocus();
        armTimer(150);
    });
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
    if (!evaluation && infoUrkunden_) infoUrkunden_->reject();
}

void ruv_hpt::writeCertificates() {
    using platform::Icon;
    auto& m = platform::messages();
    const QString group = evalPage_->caption().trimmed();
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
    try {
        const int offset = placeOffsets_.urkunde_9_16_top16(session_.folder(), group);
        result = writeCertificateData(session_.folder(), group, offset);
    } catch (const store::StoreError& e) {
        m.tell(e.message(), QStringLiteral("FEHLER:"));
        return;
    }
    const QString text = certificateMessage(result);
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

void ruv_hpt::openCertificateHelp() {
    InfoUrkundenSerienbrief help(this);
    infoUrkunden_ = &help;
    help.exec();
}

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
        list->installEventFilter(this);
        auto* marks = new MarkTipZone(list, QStringLiteral(" ^ = alle Ergebnisse eingetragen."));
        marks->setObjectName(QStringLiteral("Shape_Ende"));
        lists->addWidget(list);
        return list;
    };
    list1_ = makeList("List1");
    list4_ = makeList("List4");
    list4_->setVisible(false);
    connect(list1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { loadGroup(list1_->row(item), false); });
    connect(list4_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { loadGroup(list4_->row(item), true); });
    connect(list1_, &QListWidget::itemClicked, this, [this] { armTimer(200); });
    connect(list4_, &QListWidget::itemClicked, this, [this] { armTimer(200); });
    left->addWidget(listFrame);
    splitten_ = new QCheckBox(QStringLiteral("Auswahl splitten  E/A"), page);
    splitten_->setObjectName(QStringLiteral("Check_Splitten"));
    splitten_->setToolTip(QStringLiteral(
        "Bei vielen Gruppen ist es angebracht, sie auf 2 Auswahllisten zu verteilen. (Ein "
        "scrollen entfällt dann meistens, und es ist ein  direkter DblClick möglich.)"));
    connect(splitten_, &QCheckBox::toggled, this, &ruv_hpt::onSplitToggled);
    left->addWidget(splitten_);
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
    label2_ = new QLabel(kNoGroup, page);
    label2_->setObjectName(QStringLiteral("Label2"));
    label3_ = new QLabel(QStringLiteral("..."), page);
    label3_->setObjectName(QStringLiteral("Label3"));
    heading->addWidget(label1);
    heading->addWidget(label2_);
    heading->addStretch();
    heading->addWidget(label3_);
    auto* info = new QPushButton(QStringLiteral("Info"), page);
    info->setObjectName(QStringLiteral("Cmd_Info_Maus"));
    info->setToolTip(
        QStringLiteral("Click für Info über die Einzelsatz- Ergebniseingabe per Maus."));
    connect(info, &QPushButton::clicked, this, [this] {
        platform::flags().Ergebnis_Eingabe_aktiv = true;
        InfoInputErg help(this);
        help.exec();
        platform::flags().Ergebnis_Eingabe_aktiv = false;
        armTimer(150);
    });
    heading->addWidget(info);
    check1_ = new QPushButton(QStringLiteral("Check"), page);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setToolTip(QStringLiteral(
        "Nur benötigt bei wenig Gruppen u. Spieler fast laufend im Einsatz.  Spiel auswählen, das "
        "für Aufruf vorgesehen ist --> dann CHECK-Button drücken. Bei rot Markierungen oberhalb "
        "dieser Zeile, ist Spiel noch blockiert !  (Check-Button = Markierung entfernenen)"));
    check1_->setEnabled(false);
    connect(check1_, &QPushButton::clicked, this, &ruv_hpt::toggleCalled);
    heading->addWidget(check1_);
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
    for (auto [list, name, colour] :
         {std::tuple{&list2_, "List2", "red"}, std::tuple{&list3_, "List3", "blue"}}) {
        *list = new QListWidget(page);
        (*list)->setObjectName(QLatin1String(name));
        (*list)->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
        (*list)->hide();
        int* chosen = *list == list2_ ? &list2_nr_ : &list3_nr_;
        connect(*list, &QListWidget::itemClicked, this, [this, chosen](QListWidgetItem* item) {
            *chosen = item->data(Qt::UserRole).toInt();
            pairingChosen();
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
    grid_->commitScore = [this](int row, int saetze) { return commitScore(row, saetze); };
    connect(grid_, &GameGrid::exactEntryRequested, this, &ruv_hpt::openExactEntry);
    connect(grid_, &GameGrid::cellMoved, this, [this] { armTimer(150); });
    connect(grid_, &GameGrid::passedLastGame, this, [this] { armTimer(150); });
    right->addWidget(grid_);
    columns->addLayout(right, 1);
    return page;
}

void ruv_hpt::focusGroupList() {
    list1_->setFocus();
}

bool ruv_hpt::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        platform::flags().claimScanner(platform::ScannerOwner::GroupStage);
    }
    return QWidget::event(e);
}

bool ruv_hpt::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtBarCode_) {
        if (e->type() == QEvent::FocusIn) timerBarCode_->stop();
        if (e->type() == QEvent::FocusOut) evaluateScan();
    } else if ((watched == list1_ || watched == list4_) && e->type() == QEvent::FocusIn) {
        (watched == list1_ ? list4_ : list1_)->clearSelection();
        gruppe_input_ende();
    }
    return QWidget::eventFilter(watched, e);
}

void ruv_hpt::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && cmdEnde_->isVisible()) {
        onEnde();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ruv_hpt::showPage(int page) {
    closeLockPanel();
    if (page != 0) {
        timerBarCode_->stop();
        gruppe_input_ende();
        unloadGroup(QString());
        session_.closeAll();
    }
    if (page != 1) evalPage_->reset();
    pages_->setCurrentIndex(page);
    showCertificateButtons(page);
    cmdInput_->setEnabled(page != 0);
    cmdAuswertung_->setEnabled(page != 1);
    cmdSonstiges_->setEnabled(page != 2);
}

void ruv_hpt::x_init() {
    aTT_ausw_.clear();
    list1_->clear();
    list4_->clear();
    evalPage_->setGroups(aTT_ausw_);
    lockPage_->setGroups(aTT_ausw_);
    namePage_->setGroups(aTT_ausw_);
    list1Count_ = 0;
    const QString ttAusw = session_.folder().find(QLatin1String(tables::kTtAusw));
    if (ttAusw.isEmpty()) return;
    const store::Table t = store::Table::load(ttAusw);
    for (int row = 0; row < t.recordCount(); ++row) {
        if (t.isDeleted(row) || t.isTrue(row, "gr_sp")) continue;
        aTT_ausw_.push_back({t.trimmed(row, "gruppe").trimmed(), QStringLiteral(" "),
                             static_cast<int>(t.intOr0(row, "t2_5satz")),
                             static_cast<int>(t.intOr0(row, "gr_sys")),
                             t.isTrue(row, "click_ball")});
    }
    if (aTT_ausw_.empty()) return;
    std::stable_sort(aTT_ausw_.begin(), aTT_ausw_.end(),
                     [](const GroupListRow& a, const GroupListRow& b) {
                         return store::germanCollator().compare(a.gruppe, b.gruppe) < 0;
                     });
    unloadGroup(kNoGroup);
    for (GroupListRow& g : aTT_ausw_) {
        if (g.gruppe.isEmpty()) continue;
        if (!session_.folder().tableExists(g.gruppe)) {
            platform::messages().tell(
                g.gruppe +
                    QStringLiteral(".dbf   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"),
                QStringLiteral("FEHLER:"));
            continue;
        }
        try {
            const store::Table games = store::Table::load(
                session_.folder().find(store::WorkFolder::tableFileName(g.gruppe)));
            if (allResultsIn(games)) g.mark = QStringLiteral("^");
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
        }
    }
    fillLists();
}

void ruv_hpt::fillLists() {
    list1_->clear();
    list4_->clear();
    const int n = static_cast<int>(aTT_ausw_.size());
    list1Count_ = splitten_->isChecked() ? n / 2 : n;
    for (int i = 0; i < n; ++i) {
        (i < list1Count_ ? list1_ : list4_)->addItem(listText(aTT_ausw_[i]));
    }
    evalPage_->setGroups(aTT_ausw_);
    lockPage_->setGroups(aTT_ausw_);
    namePage_->setGroups(aTT_ausw_);
}

void ruv_hpt::showSplitView(bool on) {
    list4_->setVisible(on);
    if (auto* frame = findChild<QFrame*>(QStringLiteral("Shape_Listen"))) {
        frame->setStyleSheet(on ? QStringLiteral("#Shape_Listen { border: 3px solid red; }")
                                : QString());
    }
}

void ruv_hpt::onSplitToggled(bool on) {
    hidePairingSearch();
    spiEinblenden_->setEnabled(false);
    showSplitView(on);
    x_init();
    armTimer(200);
}

void ruv_hpt::unloadGroup(const QString& heading) {
    session_.close(kAlias);
    records_.clear();
    grid_->setRowCount(0);
    label2_->setText(heading);
    check1_->setEnabled(false);
    xRot_Check_ = false;
    hidePairingSearch();
    spiEinblenden_->setEnabled(false);
}

store::Table* ruv_hpt::gameTable() {
    return session_.find(kAlias);
}

void ruv_hpt::loadGroup(int listRow, bool second) {
    const int index = second ? list1Count_ + listRow : listRow;
    if (listRow < 0 || index >= static_cast<int>(aTT_ausw_.size())) return;
    const GroupListRow g = aTT_ausw_[index];
    if (g.gruppe.isEmpty()) return;
    e2_5satz_ = g.t2_5satz;
    click_ball_ = g.click_ball;
    unloadGroup(QString());
    evalPage_->disablePrint();
    if (session_.folder().tableExists(g.gruppe)) {
        try {
            store::Table& games = session_.open(g.gruppe, kAlias);
            // Every load starts without called games.
            bool changed = false;
            for (int row = 0; row < games.recordCount(); ++row) {
                if (games.isTrue(row, "m_satz")) {
                    games.setLogical(row, "m_satz", false);
                    changed = true;
                }
            }
            if (changed) games.save();
            for (int row = 0; row < games.recordCount(); ++row) {
                if (!games.isDeleted(row) && !games.isTrue(row, "sperr")) records_.push_back(row);
            }
            if (records_.empty()) {
                platform::messages().tell(
                    QStringLiteral("Keine Paarung, da Teilnehmer als gesperrt markiert !"));
            } else {
                check1_->setEnabled(true);
            }
            int cursor = 0;
            for (int i = 0; i < static_cast<int>(records_.size()); ++i) {
                if (games.intOr0(records_[i], u"SÄTZE") == 0) {
                    cursor = i;
                    break;
                }
            }
            gru_input_ = g.gruppe;
            label2_->setText(g.gruppe);
            // The hall's display shows the group as it is now, its old calls taken back.
            copyToDisplay();
            spiEinblenden_->setEnabled(true);
            label3_->setText(QString::number(e2_5satz_).rightJustified(2, u' ') +
                             QStringLiteral("-Gewinnsätze erforderlich !") +
                             (click_ball_ ? QStringLiteral("  (Clickball)") : QString()));
            fillGrid(cursor);
            grid_->setFocus();
        } catch (const store::StoreError& e) {
            unloadGroup(QString());
            platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
        }
    }
    armTimer(150);
}

void ruv_hpt::fillGrid(int cursorRow) {
    grid_->setRowCount(static_cast<int>(records_.size()));
    for (int i = 0; i < static_cast<int>(records_.size()); ++i) refreshRow(i);
    grid_->placeCursor(cursorRow);
}

void ruv_hpt::refreshRow(int gridRow) {
    const store::Table* games = gameTable();
    if (games == nullptr || gridRow < 0 || gridRow >= static_cast<int>(records_.size())) return;
    const int r = records_[gridRow];
    const auto cell = [&](int column, const QString& text) {
        auto* item = grid_->item(gridRow, column);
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
    cell(GameGrid::kScoreColumn, scoreText(saetze))->setData(Qt::UserRole, saetze);
    cell(GameGrid::kGameColumn, QString::number(games->intOr0(r, "spiel")));
    auto* e = cell(GameGrid::kExactColumn, QString());
    const ExactPicture picture = exactPicture(saetze, games->isTrue(r, "m_satz"));
    e->setIcon(exactPictureIcon(picture));
    e->setData(kExactPictureRole, static_cast<int>(picture));
    e->setToolTip(exactPictureTip(picture));
}

bool ruv_hpt::commitScore(int gridRow, int saetze) {
    store::Table* games = gameTable();
    if (games == nullptr || gridRow < 0 || gridRow >= static_cast<int>(records_.size())) {
        return true;
    }
    const int record = records_[gridRow];
    const TypedOutcome outcome = applyTypedScore(*games, record, saetze, e2_5satz_);
    // A called game that got its result is no longer at a table.
    if (outcome == TypedOutcome::Written && games->isTrue(record, "m_satz")) {
        games->setLogical(record, "m_satz", false);
        refreshRow(gridRow);
        paintPlayersInPlay();
    }
    if (outcome == TypedOutcome::Refused) {
        platform::messages().notice(typedScoreRefusal(saetze, e2_5satz_));
    } else if (outcome != TypedOutcome::Unchanged) {
        saveAndCopy();
    }
    refreshRow(gridRow);
    return outcome != TypedOutcome::Refused;
}

void ruv_hpt::toggleCalled() {
    store::Table* games = gameTable();
    const int gridRow = grid_->currentRow();
    if (games == nullptr || gridRow < 0 || gridRow >= static_cast<int>(records_.size())) return;
    const int record = records_[gridRow];
    const bool called = games->isTrue(record, "m_satz");
    if (!called && games->intOr0(record, u"SÄTZE") != 0) return;  // only open games are called
    games->setLogical(record, "m_satz", !called);
    saveAndCopy();
    refreshRow(gridRow);
    paintPlayersInPlay();
    grid_->placeCursor(gridRow);
}

void ruv_hpt::hidePairingSearch() {
    for (QListWidget* list : {list2_, list3_}) {
        list->clear();
        list->hide();
    }
    lblInfoList_->hide();
    lblPaarung_->hide();
}

void ruv_hpt::togglePairingSearch() {
    const store::Table* games = gameTable();
    if (list2_->isVisible()) {
        hidePairingSearch();
        int cursor = 0;
        for (int i = 0; games && i < static_cast<int>(records_.size()); ++i) {
            if (games->intOr0(records_[i], u"SÄTZE") == 0) {
                cursor = i;
                break;
            }
        }
        grid_->placeCursor(cursor);
        grid_->setFocus();
        return;
    }
    if (games == nullptr || label2_->text().isEmpty() || label2_->text() == kNoGroup) return;
    // Round 1 first, so every player appears in the order of the first round.
    QList<int> order;
    QStringList entries;
    const auto add = [&](int r, const char* nr, const char* name) {
        const int n = static_cast<int>(games->intOr0(r, nr));
        if (order.contains(n)) return;
        order << n;
        entries << games->trimmed(r, name) + QString::number(n).rightJustified(3, u' ');
    };
    for (const bool firstRound : {true, false}) {
        for (int r : records_) {
            if ((games->intOr0(r, "runde") == 1) != firstRound) continue;
            add(r, "nr_a", "name_a");
            add(r, "nr_b", "name_b");
        }
    }
    for (QListWidget* list : {list2_, list3_}) {
        list->clear();
        for (int i = 0; i < entries.size(); ++i) {
            auto* item = new QListWidgetItem(entries[i], list);
            item->setData(Qt::UserRole, order[i]);
        }
        list->show();
    }
    list2_nr_ = list3_nr_ = 0;
}

void ruv_hpt::pairingChosen() {
    armTimer(200);
    if (list2_nr_ == 0 || list3_nr_ == 0) return;
    if (list2_nr_ == list3_nr_) {
        lblInfoList_->show();
        lblPaarung_->setText(QStringLiteral("Spiel:    "));
        lblPaarung_->show();
        return;
    }
    lblInfoList_->hide();
    const store::Table* games = gameTable();
    if (games == nullptr) return;
    for (int i = 0; i < static_cast<int>(records_.size()); ++i) {
        const int a = static_cast<int>(games->intOr0(records_[i], "nr_a"));
        const int b = static_cast<int>(games->intOr0(records_[i], "nr_b"));
        if ((a == list2_nr_ && b == list3_nr_) || (a == list3_nr_ && b == list2_nr_)) {
            grid_->placeCursor(i);
            grid_->setFocus();
            lblPaarung_->setText(
                QStringLiteral("Spiel: ") +
                QString::number(games->intOr0(records_[i], "spiel")).rightJustified(3, u' '));
            lblPaarung_->show();
            return;
        }
    }
}

void ruv_hpt::paintPlayersInPlay() {
    const store::Table* games = gameTable();
    if (games == nullptr) return;
    QList<long long> inPlay;
    for (int record : records_) {
        if (games->isTrue(record, "m_satz")) {
            inPlay << games->intOr0(record, "nr_a") << games->intOr0(record, "nr_b");
        }
    }
    if (inPlay.isEmpty() && !xRot_Check_) return;
    xRot_Check_ = !inPlay.isEmpty();
    for (int i = 0; i < static_cast<int>(records_.size()); ++i) {
        const int r = records_[i];
        const bool open = games->intOr0(r, u"SÄTZE") == 0;
        for (const auto& [column, field] : {std::pair{2, "nr_a"}, std::pair{4, "nr_b"}}) {
            const bool red = open && inPlay.contains(games->intOr0(r, field));
            if (auto* item = grid_->item(i, column)) {
                item->setForeground(red ? QColor(255, 0, 0) : QColor(0, 0, 0));
            }
        }
    }
}

void ruv_hpt::saveAndCopy() {
    store::Table* games = gameTable();
    if (games == nullptr) return;
    try {
        games->save();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
        return;
    }
    copyToDisplay();
}

void ruv_hpt::copyToDisplay() {
    auto* ext =
        platform::screens().windowAs<shell::ExtSpeichern>(QStringLiteral("Ext_xy_Speichern"));
    if (ext == nullptr) return;
    ext->dx_Gruppe = label2_->text().trimmed();
    try {
        ext->Gruppe_Speichern();
    } catch (const store::StoreError&) {
        // The display copy is a convenience for the hall; entry goes on without it.
    }
}

void ruv_hpt::openExactEntry(int gridRow) {
    store::Table* games = gameTable();
    if (games == nullptr || gridRow < 0 || gridRow >= static_cast<int>(records_.size())) return;
    if (entryDialogOpen(false)) return;
    const int record = records_[gridRow];
    snapshot_ = gameScoresSnapshot(*games, record);
    timerBarCode_->stop();
    {
        SaetzeInp10er dialog(*games, record, e2_5satz_, click_ball_, this);
        connect(&dialog, &SaetzeInp10er::helpRequested, &dialog, [&dialog] {
            InfoForm help(&dialog);
            help.exec();
        });
        dialog.exec();
    }
    // The dialog saved the table when it wrote; only a change is worth a display copy. A called
    // game that got its result is no longer at a table.
    if (gameTable() != nullptr && gameScoresSnapshot(*games, record) != snapshot_) {
        if (games->isTrue(record, "m_satz") && games->intOr0(record, u"SÄTZE") != 0) {
            games->setLogical(record, "m_satz", false);
            paintPlayersInPlay();
        }
        saveAndCopy();
    }
    snapshot_.clear();
    refreshRow(gridRow);
    grid_->placeCursor(gridRow);
    armTimer(150);
}

void ruv_hpt::gruppe_input_ende() {
    const store::Table* games = gameTable();
    if (games == nullptr) return;
    for (int i = 0; i < static_cast<int>(aTT_ausw_.size()); ++i) {
        if (aTT_ausw_[i].gruppe != gru_input_) continue;
        aTT_ausw_[i].mark = allResultsIn(*games) ? QStringLiteral("^") : QStringLiteral(" ");
        QListWidget* list = i < list1Count_ ? list1_ : list4_;
        const int row = i < list1Count_ ? i : i - list1Count_;
        if (auto* item = list->item(row)) item->setText(listText(aTT_ausw_[i]));
    }
}

int ruv_hpt::gridRowOfRecord(int record) const {
    const auto it = std::find(records_.begin(), records_.end(), record);
    return it == records_.end() ? -1 : static_cast<int>(it - records_.begin());
}

void ruv_hpt::evaluateScan() {
    if (evaluating_) return;
    evaluating_ = true;
    const groups::ScanResult scan = groups::evaluateScan(txtBarCode_->text());
    const auto refuse = [this](const groups::ScanMessage& m) {
        platform::messages().timed(m.text, m.ms);
    };
    bool opened = false;
    if (scan.kind == groups::ScanResult::Kind::Refused) {
        refuse(scan.message);
    } else if (scan.kind == groups::ScanResult::Kind::Game) {
        bc_gruppe_ = scan.gruppe;
        // A heading that names the group but whose table was closed meanwhile loads it again.
        if (label2_->text() != scan.gruppe || gameTable() == nullptr) {
            list1_->clearSelection();
            list4_->clearSelection();
            const auto found =
                std::find_if(aTT_ausw_.begin(), aTT_ausw_.end(),
                             [&](const GroupListRow& g) { return g.gruppe == scan.gruppe; });
            const int index = static_cast<int>(found - aTT_ausw_.begin());
            if (found == aTT_ausw_.end()) {
                if (label2_->text() == scan.gruppe) unloadGroup(QString());
                refuse(groups::groupMissingMessage());
            } else if (index < list1Count_) {
                list1_->setCurrentRow(index);
                loadGroup(index, false);
            } else {
                list4_->setCurrentRow(index - list1Count_);
                loadGroup(index - list1Count_, true);
            }
        }
        store::Table* games = gameTable();
        if (label2_->text() == scan.gruppe && games != nullptr) {
            if (const auto refusal = groups::gameRecordRefusal(*games, scan.spiel)) {
                refuse(*refusal);
            } else {
                const int gridRow = gridRowOfRecord(scan.spiel - 1);
                grid_->setFocus();
                grid_->placeCursor(gridRow);
                timerBarCode_->stop();
                txtBarCode_->clear();
                opened = true;
                openExactEntry(gridRow);
            }
        }
    }
    txtBarCode_->clear();
    if (!opened) armTimer(150);
    evaluating_ = false;
}

void ruv_hpt::armTimer(int ms) {
    if (bar_code_aktiv_) timerBarCode_->start(ms);
}

void ruv_hpt::onTimer() {
    timerBarCode_->stop();
    auto& f = platform::flags();
    if (bar_code_aktiv_ && !f.Ergebnis_Eingabe_aktiv && f.BCode_RUV()) {
        txtBarCode_->setFocus();
    } else if (f.Ergebnis_Eingabe_aktiv && !entryDialogOpen(true)) {
        // A flag left behind by a window that is gone must not block the scanner for good.
        f.Ergebnis_Eingabe_aktiv = false;
        if (bar_code_aktiv_ && f.BCode_RUV()) armTimer(150);
    }
}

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
    records_.clear();
    grid_->setRowCount(0);
    evalPage_->clear();
    session_.closeAll();
    lockPanel_->setGeometry(pages_->geometry());
    lockPanel_->open(session_.folder());
}

void ruv_hpt::closeLockPanel() {
    if (lockPanel_->isVisible()) lockPanel_->cancel();
}

void ruv_hpt::onLocksConfirmed(int freeGroups, bool anyLocked) {
    if (freeGroups < 3) {
        if (splitten_->isChecked()) {
            const QSignalBlocker block(splitten_);
            splitten_->setChecked(false);
            showSplitView(false);
        }
        splitten_->setEnabled(false);
    } else {
        splitten_->setEnabled(true);
    }
    x_init();
    if (aTT_ausw_.empty()) unloadGroup(QString());
    showLockPictures(anyLocked);
}

void ruv_hpt::onEnde() {
    closeLockPanel();
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if ((*it)->objectName() == QLatin1String("Form_Ergebniseingabe")) (*it)->close();
    }
    close();
}

}  // namespace groupstage
