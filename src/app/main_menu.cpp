#include "app/main_menu.h"

#include "groups/round_order_dialog.h"
#include "groups/tab_erstellen.h"
#include "groupstage/ruv_hpt.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "bridge/upload_page.h"
#include "bridge/z_ruv_ko.h"
#include "federation/ctt_tln_wahl.h"
#include "federation/info_form_ctt.h"
#include "federation/participant_update.h"
#include "followup/erg_uebern.h"
#include "graphic/graphic.h"
#include "participants/participant_actions.h"
#include "participants/participant_screen.h"
#include "platform/ctrl_alt_click.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "platform/vertical_label.h"
#include "platform/window_owner.h"
#include "shell/backup_screen.h"
#include "shell/display_feed.h"
#include "shell/new_tournament_screen.h"
#include "shell/raw_editor.h"
#include "shell/table_defs.h"
#include "shell/work_files.h"
#include "store/store_error.h"

namespace shell {
namespace {

// "Click-TT  Version", turned by 90 degrees beside the title block.
QLabel* titleLabel(const QString& text, int size, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"), size, QFont::Bold);
    f.setItalic(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

// The maker's web address for the update hint: the settings row "RUV"/"WEBADRESSE" of
// f_vari_g, empty while nobody has set it.
QString updateAddress(const store::WorkFolder& work) {
    try {
        if (!work.tableExists(QLatin1String(tables::kSettings))) return {};
        return tables::readSetting(
            store::Table::load(work.tablePath(QLatin1String(tables::kSettings))),
            QLatin1String(kWebAddressKey));
    } catch (const store::StoreError&) {
        return {};
    }
}

}  // namespace

GesturePicture::GesturePicture(const char* file, QWidget* parent) : QLabel(parent) {
    setPixmap(graphicPixmap(file));
    setObjectName(QFileInfo(QString::fromLatin1(file)).completeBaseName());
}

void GesturePicture::mousePressEvent(QMouseEvent* event) {
    if (platform::isCtrlAltRightClick(*event)) emit gesture();
    QLabel::mousePressEvent(event);
}

QString blankInPathWarning(const QString& folder) {
    if (!folder.left(folder.size() - 1).contains(u' ')) return {};
    QString underscored = folder;
    underscored.replace(u' ', u'_');
    return QStringLiteral("Der Pfad-Name zum RUV-Programm enthält Leerzeichen !!!\n\n") + folder +
           QStringLiteral(
               "\n\nBitte Programm in ein Verzeichniss ohne Leerzeichen legen,\n"
               " Unterstrichzeichen '_' sind erlaubt !!\n") +
           underscored +
           QStringLiteral("\n\n(Leerzeichen im Pfad führen zu undefinierbaren Fehlermeldungen.)");
}

MainMenu::MainMenu(const store::WorkFolder& work, QString programFolder, QWidget* parent)
    : QDialog(parent), work_(work), session_(work), programFolder_(std::move(programFolder)) {
    initGraphics();
    background_ = graphicPixmap("backblau.jpg");
    setObjectName(QStringLiteral("Form_Start"));
    setWindowTitle(QStringLiteral("RUV-Turnier Verwaltung   (2-20 Teiln./ Gruppe)"));
    setWindowIcon(graphicIcon("morvane3.ico"));
    // No close box and no maximise button: the only way out is "Programm beenden.".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    platform::screens().bind(QLatin1String(platform::kMorvane), this);
    // Every window of the program is opened from the menu and stays above it.
    platform::setBaseWindow(this);

    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* buttons = new QVBoxLayout;
    root->addLayout(left, 1);
    root->addLayout(buttons);

    buildTitleBlock();
    left->addWidget(findChild<QWidget*>(QStringLiteral("TitelBlock")));
    auto* pictures = new QGridLayout;
    auto* falnor = new GesturePicture("falnor1_z.jpg", this);
    auto* sevi = new GesturePicture("sevi1.jpg", this);
    auto* final = new GesturePicture("tt_final.jpg", this);
    pictures->addWidget(falnor, 0, 0);
    pictures->addWidget(sevi, 0, 1);
    pictures->addWidget(final, 1, 0, 1, 2, Qt::AlignCenter);
    left->addLayout(pictures);
    connect(sevi, &GesturePicture::gesture, this,
            [this] { openRawEditor(QStringLiteral("tt_ausw")); });
    connect(falnor, &GesturePicture::gesture, this,
            [this] { openRawEditor(QStringLiteral("tt_alle")); });
    connect(final, &GesturePicture::gesture, this,
            [this] { openRawEditor(QStringLiteral("Gruppen")); });

    auto* version = new QLabel(QStringLiteral("Qen  Version  5.00"), this);
    version->setObjectName(QStringLiteral("Lbl_Version"));
    version->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    version->setToolTip(
        (QStringLiteral("kostenloses Update unter ") + updateAddress(work_)).trimmed());
    left->addWidget(version);

    check1_ = new QCheckBox(QStringLiteral("Check1"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    // A white caption and a white box with a black tick: a box drawn in the style's dark frame
    // on a transparent ground could not be seen on the dark picture.
    QPalette checkColours = check1_->palette();
    checkColours.setColor(QPalette::WindowText, Qt::white);
    checkColours.setColor(QPalette::Base, Qt::white);
    checkColours.setColor(QPalette::Window, Qt::white);
    checkColours.setColor(QPalette::Text, Qt::black);
    check1_->setPalette(checkColours);
    folderLabel_ = new QLabel(programFolder_, this);
    folderLabel_->setObjectName(QStringLiteral("Lbl_Pfad"));
    folderLabel_->setAttribute(Qt::WA_TranslucentBackground);
    folderLabel_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    folderLabel_->setVisible(false);
    connect(check1_, &QCheckBox::toggled, folderLabel_, &QLabel::setVisible);
    left->addWidget(check1_);
    left->addWidget(folderLabel_);
    left->addStretch();

    using Handler = void (MainMenu::*)();
    struct Def {
        const char* member;
        const char* caption;
        const char* tooltip;
        Handler handler;
    };
    const Def defs[] = {
        {"Command1", "Eingabe der Teilnehmer", "", &MainMenu::onTeilnehmer},
        {"Cmd_Gruppen_erstellen", "Spieler den Gruppen zuordnen", "",
         &MainMenu::onGruppenErstellen},
        {"Cmd_Hpt", "Hauptprogramm", "", &MainMenu::onHauptprogramm},
        {"Command4", "Programm beenden.", "", &MainMenu::programmBeenden},
        {"Command5", "KO <-> RUV Zwischenprogramm",
         "Für Turniere mit Vorrunden der Einzel in Gruppen und Endrunde im KO (Eingabe der "
         "Spielernamen dann immer im KO)",
         &MainMenu::onZwischenprogramm},
        {"Backup", "Backup / Restore", "Daten speichern / zurückladen.", &MainMenu::onBackup},
        {"Command6", "Vorrunde + Endrunde in Gruppen",
         "Neue Zwischen- oder Endrunden-Gruppe bilden u. Übernahme der Ergebn. aus Vorrunde.",
         &MainMenu::onFolgegruppen},
        {"Command7", "Neues Turnier - alte Daten löschen.", "", &MainMenu::onNeuesTurnier},
        {"Cmd_Spezial", "Spezial",
         "Speziell für:  Top16,  Top16s, Top24,  Top24-KO, Top48-KO  und  KO-Haupt-/Trostrunde   "
         "(Unterstützung nach der Vorrunde, bei der Erstellung der weiteren Gruppen oder den "
         "Spezial- KOs.) ",
         &MainMenu::onSpezial},
        {"Cmd_Hpt_BarCode", "Hauptprogramm für Bar-Code Scanner",
         "Wenn ein Bar-Code Laser angeschlossen ist, sind hier einige Vorsichtsmaßnahmen mit "
         "integriert, da Bar-Code Laser sonst jede vorhandene Eingabe, die den Fokus besitzen "
         "überschreiben.  (Schiri-Zettel mit eingeschaltetem Button \"BarCode\" ausdrucken ! )",
         &MainMenu::onHauptprogrammBarCode},
    };
    for (const auto& d : defs) {
        QPushButton* b =
            addButton(d.member, QString::fromUtf8(d.caption), QString::fromUtf8(d.tooltip));
        buttons->addWidget(b);
        const Handler h = d.handler;
        connect(b, &QPushButton::clicked, this, [this, h] {
            // Every button first closes the menu's open tables.
            session_.closeAll();
            const bool repairs = h == &MainMenu::onBackup || h == &MainMenu::programmBeenden;
            if (repairs || startIsComplete()) (this->*h)();
        });
    }
    buttons->addStretch();
    resize(780, 560);
}

MainMenu::~MainMenu() {
    // The menu's end: the main window comes back (the start program shows it), tables close
    // and the menu's work files go.
    try {
        session_.closeAll();
    } catch (...) {
        // Nothing more can be saved here; every screen saves its own changes as it goes.
    }
    deleteMenuWorkFiles(work_);
}

QPushButton* MainMenu::addButton(const char* member, const QString& caption,
                                 const QString& tooltip) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(member));
    b->setAutoDefault(false);
    b->setMinimumWidth(260);
    if (!tooltip.isEmpty()) b->setToolTip(tooltip);
    return b;
}

void MainMenu::buildTitleBlock() {
    auto* block = new QWidget(this);
    block->setObjectName(QStringLiteral("TitelBlock"));
    auto* row = new QHBoxLayout(block);
    auto* col = new QVBoxLayout;
    col->addWidget(titleLabel(QStringLiteral("RUV - Turnier"), 22, block));
    col->addWidget(titleLabel(QStringLiteral("RUV - Turnier"), 22, block));
    col->addWidget(titleLabel(QStringLiteral("Verwaltung"), 18, block));
    row->addLayout(col);
    auto* vertical = new platform::VerticalLabel(QStringLiteral("Click-TT  Version"), block);
    vertical->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    QPalette white = vertical->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    vertical->setPalette(white);
    row->addWidget(vertical);
    row->addStretch();
}

bool MainMenu::startIsComplete() {
    if (!startCheck_) return true;
    const QString refusal = startCheck_();
    if (refusal.isEmpty()) {
        startCheck_ = nullptr;
        return true;
    }
    platform::messages().ask(refusal, QStringLiteral("FEHLER:"), platform::Icon::Stop,
                             platform::Buttons::Ok);
    return false;
}

void MainMenu::openRawEditor(const QString& table) {
    session_.closeAll();
    if (!startIsComplete()) return;
    // On the heap: the registry closes the program's windows with deleteLater.
    QPointer<KorrHand> editor = new KorrHand(work_, table, this);
    editor->exec();
    delete editor.data();
}

// The buttons, one handler each.

void MainMenu::onTeilnehmer() {
    // Text comparison is the prefix comparison already; the screen works in the menu's tables.
    auto actions = participants::participantScreenActions();
    actions.clickTtChoice = [this](QWidget* p) { federation::openCttTlnWahl(session(), p); };
    participants::ParticipantScreen::run(session(), actions, this);
}

void MainMenu::onGruppenErstellen() {
    // The screen moves the menu under itself while it is open; the menu goes back afterwards.
    ruv_top = y();
    ruv_left = x();
    try {
        QPointer<groups::TabErstellen> screen = new groups::TabErstellen(session(), this);
        screen->exec();
        delete screen.data();
    } catch (const store::StoreError& e) {
        // A participant table that cannot be read opens no screen.
        platform::messages().tell(e.message());
    }
    move(ruv_left, ruv_top);
}

void MainMenu::onHauptprogramm() {
    openGroupStage(QStringLiteral("OHNE BAR-CODE"));
}

void MainMenu::openGroupStage(const QString& mode) {
    groupstage::ruv_hpt* screen = groupstage::ruv_hpt::open(session(), mode, this);
    const store::WorkFolder work = work_;
    screen->setParticipantUpdate(
        [work](store::Session& tables, const std::function<void()>& refresh) {
            federation::UpdateEntry entry;
            entry.form = federation::ReattachForm::GroupStage;
            entry.beforeHandMatching = refresh;
            entry.callerTables = &tables;
            federation::runParticipantUpdate(work, entry);
        });
    screen->setCttHelp([](QWidget* parent) { federation::showInfoFormCtt(parent); });
}

void MainMenu::onZwischenprogramm() {
    // One bridge window at a time: a second click brings the open one to the front.
    if (QWidget* open = platform::screens().findForm(QLatin1String(bridge::z_ruv_ko::kFormName))) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    bridge::z_ruv_ko* window = bridge::z_ruv_ko::open(work_, this);
    window->uploadPage()->setHelp([](QWidget* parent) { federation::showInfoFormCtt(parent); });
}

void MainMenu::onBackup() {
    QPointer<BackupRuv> screen = new BackupRuv(work_, platform::displayFolder(), {}, {}, this);
    screen->exec();
    delete screen.data();
}

void MainMenu::onFolgegruppen() {
    openFollowUp(QString());
}

void MainMenu::openFollowUp(const QString& argument) {
    // One follow-up window at a time: a second click brings the open one to the front.
    if (QWidget* open =
            platform::screens().findForm(QLatin1String(followup::erg_uebern::kFormName))) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    followup::erg_uebern* screen = followup::erg_uebern::open(work_, argument, this);
    const store::WorkFolder work = work_;
    screen->setRoundOrderDialog([work](const QString& scheduleFile, QWidget* parent) {
        groups::RundeNeu dialog(work, scheduleFile, parent);
        dialog.exec();
    });
}

void MainMenu::onNeuesTurnier() {
    // One reset screen at a time: a second click brings the open one to the front.
    if (QWidget* open = platform::screens().findForm(QStringLiteral("clear_daten"))) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // A child window of the modal menu, so that it takes input while the menu waits.
    auto* screen = new ClearDaten(work_, platform::displayFolder(), {}, this);
    screen->show();
}

void MainMenu::onSpezial() {
    openFollowUp(QStringLiteral("Spezial"));
}

void MainMenu::onHauptprogrammBarCode() {
    openGroupStage(QStringLiteral("BAR-CODE"));
}

void MainMenu::checkProgramFolder() {
    const QString warning = blankInPathWarning(programFolder_);
    if (!warning.isEmpty()) {
        platform::messages().ask(warning, QStringLiteral("ACHTUNG:"), platform::Icon::Stop,
                                 platform::Buttons::Ok);
    }
}

void MainMenu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (opened_) return;
    opened_ = true;
    // Comes up in front of everything once, then stacks normally.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    raise();
    activateWindow();
    checkProgramFolder();
}

bool MainMenu::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // No scanner timer of a screen left open may take the focus while the menu is in use.
        platform::flags().clearScannerOwners();
        platform::flags().BCode_Pause = false;
    }
    return QDialog::event(event);
}

void MainMenu::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!background_.isNull()) p.drawPixmap(rect(), background_);
    QDialog::paintEvent(event);
}

void MainMenu::reject() {
    programmBeenden();
}

void MainMenu::programmBeenden() {
    if (ending_) return;
    ending_ = true;
    session_.closeAll();
    closeDisplayFeed();
    platform::screens().release(QStringLiteral("Tischanzeige_Spezial"));
    session_.closeAll();
    platform::screens().releaseAllExcept(QStringLiteral("FORM_START"));
    done(QDialog::Accepted);
}

}  // namespace shell
