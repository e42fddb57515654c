/*
 * Builds the bridge window's first page in code and handles its events. Here a path to the
 * knock-out data is read at opening, picked, tested, stored and cleared. The window object lends
 * the page its shared state: the work folder, the session, the io callbacks, path_keypress and the
 * other pages, which the buttons open through enter(). init() fills the page from the stored path,
 * and pfadeingabe_pruefen() and clearPath() change that path and keep the box and the typed text
 * in step with it. Clicks on labels, the Ctrl+Alt+right click and the focus of the path box come
 * in through eventFilter(), because these widgets have no signal for them.
 */
#include "bridge/start_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "bridge/definitions_page.h"
#include "bridge/folder_probe.h"
#include "bridge/info_box.h"
#include "bridge/ko_data.h"
#include "bridge/ko_path.h"
#include "bridge/network_examples.h"
#include "bridge/path_setting.h"
#include "bridge/takeover_page.h"
#include "bridge/upload_page.h"
#include "bridge/z_ruv_ko.h"
#include "platform/ctrl_alt_click.h"
#include "platform/group_mover.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/path_map.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace bridge {

namespace {

using platform::Icon;

// Word wrap is on for each label made here, as the texts are long; a caller wanting a single line
// has to switch it off again.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    return l;
}

// The address is used for the foreign kind alone, where the user may have to fetch an update; for
// the other kinds the text says that the program has never run on this computer, and the argument
// is ignored.
QString koDataMissingText(PathKind kind, const QString& address) {
    if (kind == PathKind::Foreign) {
        return QStringLiteral(
                   "Keine KO-Daten vorhanden !\r\r"
                   "mögl. Ursache:  LAN/WLAN Unterbruch oder KO-Prog. noch nicht gestartet.\r\r"
                   "Updates unter: ") +
               address;
    }
    return QStringLiteral(
        "Keine KO-Daten vorhanden !\r\r"
        "KO-Programm wurde auf diesem Rechner überhaut noch nie gestartet !");
}

}  // namespace

// The page keeps a reference to the window and uses it in nearly every handler, so the window must
// outlive the page. Widgets are children of the page and are freed with it. Order matters in the
// layouts, since each addWidget or addLayout appends below or to the right of what is already
// there.
StartPage::StartPage(z_ruv_ko& window) : QWidget(nullptr), window_(window) {
    setObjectName(QStringLiteral("Page1"));
    auto* col = new QVBoxLayout(this);
    auto* heading = label(this, "Label1", QStringLiteral("RUV - KO - Zwischenprogramm"));
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    heading->setFont(big);
    // label() has switched wrapping on; the enlarged heading is to stay on one line.
    heading->setWordWrap(false);
    col->addWidget(heading, 0, Qt::AlignHCenter);

    label2_ = label(this, "Label2",
                    QStringLiteral("Pfadeingabe z. KO-Programm    /   oder Netzwerkpfad  =   "
                                   "\\\\Rechner2\\Externe_v_Ergebnisanzeige"));
    label2_->setToolTip(QStringLiteral(
        "z.B: KO läuft auf PC2:  Netzwerkpfad endet am anderen PC  in "
        "\"Externe_v_Ergebnisanzeige\". Dies Verzeichnis muß lesend freigeschaltet sein.  Alle "
        "Dateien werden vom  RUV oder KO-Prg hinein kopiert. Diese können von anderen PCs "
        "abgefragt werden (Strg-Alt-re Maus)"));
    // A QLabel sends no clicked signal, so mouse presses on it reach the page through
    // eventFilter(). The filter compares the widget pointers kept as members, which is why these
    // labels are stored and others are not.
    label2_->installEventFilter(this);
    col->addWidget(label2_);
    auto* pathRow = new QHBoxLayout;
    inPath_ = new QLineEdit(this);
    inPath_->setObjectName(QStringLiteral("in_path"));
    // QLineEdit applies this limit to text set from code as well: a longer path passed to
    // setText() would appear cut.
    inPath_->setMaxLength(kPathWidth + 40);
    inPath_->setToolTip(
        QStringLiteral("Das KO-Prog. speichert  eine Kopie seiner Daten immer nach  "
                       "'C:\\Externe_v_Ergebnisanzeige'  "));
    inPath_->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText() or clear(). path_keypress
    // therefore holds typed text only, and code that changes the box has to reset path_keypress
    // itself, as pfadeingabe_pruefen() and clearPath() do.
    connect(inPath_, &QLineEdit::textEdited, this,
            [this](const QString& text) { window_.path_keypress = text.trimmed(); });
    pathRow->addWidget(inPath_, 1);
    search_ = platform::namedButton(
        this, "Cmd_Pfad_input", QStringLiteral("Suchhilfe für die Pfadeingabe"),
        QStringLiteral(
            "Eine Auflistung der angeschlossenen Rechner erfolgt mit der Tastenkombination:  "
            "'Strg-Alt-rechte Maustaste'  dann  'NET VIEW'  eingeben ! (Für Handeingabe "
            "benötigt, wenn Netzwerk-PC mit der Suchhilfe einfach nicht sichtbar wird !) "),
        platform::AutoDefault::Off);
    // The button's clicked signal answers to the left mouse button; the filter adds the
    // Ctrl+Alt+right click that opens the command shell.
    search_->installEventFilter(this);
    connect(search_, &QPushButton::clicked, this, &StartPage::pfadeingabe_pruefen);
    pathRow->addWidget(search_);
    auto* clear =
        platform::namedButton(this, "Cmd_Clear_Path", QStringLiteral("Clear Pfad"),
                              QStringLiteral("Zum Pfad löschen.  "), platform::AutoDefault::Off);
    connect(clear, &QPushButton::clicked, this, &StartPage::clearPath);
    pathRow->addWidget(clear);
    col->addLayout(pathRow);
    // The reminder sits in the layout directly below the path row. It goes away by a click on it,
    // by the path box taking the focus or by the search help, and init() decides whether it is
    // visible at the start.
    info3_ = new InfoBox("Cont_Info3",
                         {QStringLiteral("WICHTIG:  Eingabe des Pfades zum dazugehörigen "
                                         "KO-Programm !!  "),
                          QStringLiteral("( Am einfachsten mit der Suchhilfe.)")},
                         false, this);
    connect(info3_, &InfoBox::clicked, info3_, &QWidget::hide);
    col->addWidget(info3_);

    auto* grid = new QGridLayout;
    label3_ = label(this, "Label3", QStringLiteral("1.) KO --> Gruppe (RUV)"));
    label3_->installEventFilter(this);
    auto* takeover = platform::namedButton(
        this, "Cmd_uebern_Tln",
        QStringLiteral(
            "Übernahme der Teilnehmer ins Ranglistenprogramm. Datenerfassung war im KO !"),
        QStringLiteral("Die im KO-Progr. zugeordnete Spielernummer wird auf diese Art im ganzen "
                       "Turnier beibehalten."),
        platform::AutoDefault::Off);
    // The page is asked for at the click, not while the constructor runs, so the window may create
    // its other pages after this one. The same holds for the definitions and upload buttons.
    connect(takeover, &QPushButton::clicked, this, [this] { window_.takeoverPage()->enter(); });
    label4_ = label(this, "Label4", QStringLiteral("2.) Gruppe (RUV) --> KO"));
    // A left click on this label does the same as the button beside it; label3_ works likewise for
    // the takeover.
    label4_->installEventFilter(this);
    auto* definitions = platform::namedButton(
        this, "Cmd_Gew_KO",
        QStringLiteral("Die Gruppen-Spieler welche sich qualifiziert haben ins KO übernehmen."),
        QStringLiteral("Nur für Einzeldiszipline, Doppel immer KO"), platform::AutoDefault::Off);
    connect(definitions, &QPushButton::clicked, this,
            [this] { window_.definitionsPage()->enter(); });
    grid->addWidget(label3_, 0, 0);
    grid->addWidget(takeover, 0, 1);
    grid->addWidget(
        label(this, "Label6", QStringLiteral("ev. mit Click-TT Daten vorher noch aktualisieren.")),
        1, 1);
    grid->addWidget(label4_, 2, 0);
    grid->addWidget(definitions, 2, 1);
    grid->addWidget(label(this, "Label5",
                          QStringLiteral("( Nur für Einzel-Diszipline  nicht für Doppel / Mix )")),
                    3, 1);
    grid->addWidget(
        label(this, "Label7", QStringLiteral("ev. mit Click-TT Daten vorher noch aktualisieren.")),
        4, 1);
    col->addLayout(grid);

    col->addWidget(label(this, "Label8",
                         QStringLiteral("Aus dem  RUV u. KO   eine gemeinsame  Click-TT  "
                                        "XML-Ergebnisdatei zum Upload erstellen !")));
    auto* uploadRow = new QHBoxLayout;
    // Both boxes are display only: read-only, and without focus so that the Tab key passes them
    // by. They are added first, and the upload button is put between them afterwards.
    for (const auto& [name, text] : {std::pair{"Text1", "RUV  - Ergebnisse  >>>>"},
                                     std::pair{"Text2", "<<<<  KO - Ergebnisse"}}) {
        auto* box = new QLineEdit(QString::fromUtf8(text), this);
        box->setObjectName(QLatin1String(name));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        uploadRow->addWidget(box);
    }
    const QString uploadCaption = QStringLiteral("RUV / KO     Click-TT   Upload-Datei erstellen");
    auto* upload = platform::namedButton(
        this, "Cmd_XML_Erstellen", uploadCaption,
        QStringLiteral("Die Gruppen Vorrunden und die KO-Endrunden werden zu einer Ergebnis "
                       "-Datei zusammengefaßt.( Click-TT erlaubt keine getrennte Einspieleung)"),
        platform::AutoDefault::Off);
    connect(upload, &QPushButton::clicked, this, [this] { window_.uploadPage()->enter(); });
    // Index 1 lies between the two boxes already in the row, giving the order Text1, button, Text2
    // that the arrows in their texts point to.
    uploadRow->insertWidget(1, upload);
    col->addLayout(uploadRow);

    auto* bottom = new QHBoxLayout;
    auto* examples =
        platform::namedButton(this, "Cmd_Beispiel_Info", QStringLiteral("Netzwerk-Beispiele"), {},
                              platform::AutoDefault::Off);
    // exec() blocks until the form is closed, so the form can live on the stack and is gone when
    // the lambda returns.
    connect(examples, &QPushButton::clicked, this, [this] {
        Beispiele_Form form(this);
        form.exec();
    });
    bottom->addWidget(examples);
    auto* infoButton1 = platform::namedButton(this, "Cmd_Info1", QStringLiteral("Info"), {},
                                              platform::AutoDefault::Off);
    auto* infoButton2 = platform::namedButton(this, "Cmd_Info2", QStringLiteral("Info"), {},
                                              platform::AutoDefault::Off);
    bottom->addWidget(infoButton1);
    bottom->addWidget(infoButton2);
    bottom->addStretch();
    auto* end = platform::namedButton(this, "Command1", QStringLiteral("ENDE"), {},
                                      platform::AutoDefault::Off);
    connect(end, &QPushButton::clicked, this, &StartPage::cancel);
    bottom->addWidget(end);
    col->addStretch();
    col->addLayout(bottom);

    // Unlike info3_, the two info boxes are not placed in a layout; they are children of the page
    // and come up through present() when their Info button is clicked.
    info1_ = new InfoBox(
        "Cont_Info1",
        {QStringLiteral(
             "Würde ein Teilnehmer im RUV und im KO getrennt als Spieler aufgenommen, käme es "
             "bei der Übernahme der Qualifizierten zu einer Neuaufnahme mit neuer Lfd.-Nummer. "
             "Der Spieler wäre dann im KO-Programm doppelt vorhanden. "),
         QStringLiteral("Das macht keinen Sinn. Außerdem besteht die Gefahr, daß er im Einzel und "
                        "Doppel  mit verschiedenen Lfd-Nummern spielt. Das Programm kann dann "
                        "doppelte Aufrufe nicht mehr erkennen. Der Vorteil dieses Programms wäre "
                        "damit dahin."),
         QStringLiteral("Deshalb alle Teilnehmer Meldungen nur ins KO eintragen, und dann mit "
                        "diesem Zwischenprogramm die Teilnehmer ins RUV übernehmen !"),
         QStringLiteral("Der Spieler besitzt damit nur eine Lfd-Nummer, die er im ganzen Turnier "
                        "beibehält.")},
        true, this);
    info2_ = new InfoBox(
        "Cont_Info2",
        {QStringLiteral("mögliche Arbeit vor Turnierbeginn:  (Menüpunkt  1)"),
         QStringLiteral("Für jede Einzel-Disziplin sind die zugehörigen Gruppen-Namen mit der "
                        "Qualifizierungs-Quote einzutragen."),
         QStringLiteral("WICHTIG:  alle KO-Diszipline müssen im KO-Progr. schon deffiniert sein. "
                        "Sonst ist eine Auswahl hier nicht möglich !"),
         QStringLiteral("Übernahme der Qualifizierten während des Turniers:"),
         QStringLiteral("Auswählen der  Menüpunkte:  2,  dann 3 und dann 4"),
         QStringLiteral("( Die Reihenfolge der Einträge ist so vorzunehmen, daß die Spielstärkste "
                        "Gruppe an 1. Position und die schwächste Gruppe an letzter Position "
                        "steht. Damit wird eine gewisse Setzposition im KO für die stärksten "
                        "Spieler erreicht.)"),
         QStringLiteral("Jetzt nur noch im KO-Menü:   \"Extern erstellte Felder aufnehmen\"")},
        true, this);
    connect(infoButton1, &QPushButton::clicked, info1_, &InfoBox::present);
    connect(infoButton2, &QPushButton::clicked, info2_, &InfoBox::present);
}

// The result goes into messages that report some other trouble, so a missing settings table or a
// store error yields an empty string instead of a second message. The surrounding text is then
// shown without an address.
QString StartPage::updateAddress() const {
    try {
        const QString settings = QString::fromLatin1(tables::kSettings);
        if (!window_.work().tableExists(settings)) return {};
        // The maker's address, the setting the main menu's version label shows as well.
        return tables::readSetting(store::Table::load(window_.work().tablePath(settings)),
                                   QStringLiteral("WEBADRESSE"));
    } catch (const store::StoreError&) {
        return {};
    }
}

// Three cases follow from the stored path. An existing folder goes into the box. A folder that
// can't be found leaves the box empty, with a message if it is a network path. An empty path
// leaves the box empty and shows the reminder. A store error is reported, and the opening goes on
// with the empty path that `stored` was created with.
void StartPage::init() {
    window_.session().closeAll();
    StoredPath stored;
    try {
        stored = readStoredPath(window_.work());
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), Icon::Stop);
    }
    if (stored.widenedFirstRow) platform::messages().timed(*stored.widenedFirstRow, 2000);
    if (!stored.path.isEmpty() && folderExists(stored.path, window_.io().probeMs)) {
        inPath_->setText(stored.path);
    } else {
        inPath_->clear();
        // A missing local folder is passed over without a message; for a network path the likely
        // causes are a broken connection or a computer not started, which the user can put right.
        if (isNetworkPath(stored.path)) {
            platform::messages().tell(
                stored.path + QStringLiteral("    nicht gefunden !\r\r  LAN-WLAN Unterbruch, "
                                             "oder der andere Laptop wurde nicht gestartet. !"),
                QStringLiteral("LAN - WLAN  Pfad nicht gefunden !"), Icon::Stop);
        }
    }
    // The test is on the stored path, not on the box: a stored network path that is unreachable
    // today leaves the box empty but does not bring up the reminder.
    info3_->setVisible(stored.path.isEmpty());
    // The search help is the way the reminder points to; the path box taking the focus at once
    // would hide the reminder before it was seen.
    search_->setFocus();
}

// The picked file goes through pathForm(), which turns it into a path of a known kind or refuses
// it. An accepted path is shown, stored, copied to the display folder and then tested for data, in
// that order. Each return calls closeAll() on the session first, and a new early return has to do
// so too.
void StartPage::pfadeingabe_pruefen() {
    info3_->hide();
    // An unset callback gives an empty string and is thus treated like a file dialog the user has
    // cancelled: the path stays as it was.
    const QString picked =
        window_.io().chooseOpenFile
            ? window_.io().chooseOpenFile(QStringLiteral(
                  "Pfad zum KO-Programm suchen. (ko_teiln.dbf) od. Einfach C: eingeben"))
            : QString();
    if (picked.isEmpty()) {
        window_.session().closeAll();
        return;
    }
    // The discipline choice ends as soon as something has been picked, even if the pick is refused
    // further down.
    if (!window_.disz_gewaehlt.isEmpty()) window_.endDisciplineChoice();
    const int ms = window_.io().probeMs;
    // pathForm() receives the pick in Windows form, this computer's name (empty without the
    // callback) and a test for KO_Teiln.dbf in a folder. The lambda copies `ms`, so it does not
    // depend on this function's locals.
    const std::optional<PathChoice> choice =
        pathForm(platform::windowsPath(picked),
                 window_.io().machineName ? window_.io().machineName() : QString(),
                 [ms](const QString& folder) {
                     return fileExists(folder, QStringLiteral("KO_Teiln.dbf"), ms);
                 });
    if (!choice) {
        platform::messages().tell(
            QStringLiteral("Falsches Verzeichnis gewählt !\r\r"
                           "Verzeichnispfad endet immer mit:  'EXTERNE_v_ERGEBNISANZEIGE'\r"
                           "(Pfad ist ein SubDir direkt im C:\\  auf dem das KO-Programm läuft, "
                           "und wurde von ihm erstellt !\r\r"
                           " Wichtig:  SubDir 'C:\\EXTERNE_v_ERGEBNISANZEIGE' muß für die Rechner "
                           "lesend freigegeben werden !)\r\r"
                           "Updates unter: ") +
                updateAddress(),
            QStringLiteral("Pfad-Fehler:"), Icon::Stop);
        window_.session().closeAll();
        return;
    }
    // setText() sends no textEdited, so an earlier typed text would survive in path_keypress and
    // compete with the chosen path if it were not cleared here.
    inPath_->setText(choice->path);
    window_.path_keypress.clear();
    try {
        storePath(window_.work(), choice->path);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), Icon::Stop);
        window_.session().closeAll();
        return;
    }
    // Reached only after storePath() has succeeded, so the display folder does not get a path that
    // the work folder failed to store.
    copyPathToDisplay(window_.work(), platform::displayFolder(), window_.io().displayIo);
    // The direct kind has the table under its own name, the other kinds as a copy with the prefix
    // "_Ext_". If the file is missing, the user is told, but the path remains stored, since the
    // data may appear later.
    const QString data = choice->kind == PathKind::Direct ? QStringLiteral("Ko_Teiln.dbf")
                                                          : QStringLiteral("_Ext_Ko_Teiln.dbf");
    if (!fileExists(choice->path, data, ms)) {
        platform::messages().tell(
            koDataMissingText(choice->kind, updateAddress()),
            choice->kind == PathKind::Foreign ? QStringLiteral("Daten-Fehler:") : QString(),
            Icon::Stop);
    } else {
        // Disciplines chosen for the upload belong to the data of the path before.
        window_.uploadPage()->knockOut()->removeAll();
    }
    window_.session().closeAll();
}

// The stored path is cleared first. If that fails, the box and the typed text are left alone and
// so still agree with what is stored.
void StartPage::clearPath() {
    try {
        clearStoredPath(window_.work());
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), Icon::Stop);
        return;
    }
    inPath_->clear();
    window_.path_keypress.clear();
}

// The instruction comes before the shell starts, because the user needs to know what to type
// there. An unset callback counts as a failed start and leads to the second message.
void StartPage::openCommandShell() {
    platform::messages().tell(QStringLiteral("Das Windows 'CMD.EXE' wird ausgeführt !\r\r"
                                             "zum Auflisten der Netzwerk-Rechner   'net view'   "
                                             "eingeben !!"),
                              QStringLiteral("Liste der angeschlossenen Rechner:"),
                              Icon::Information);
    const bool started = window_.io().startCommandShell && window_.io().startCommandShell();
    if (!started) {
        platform::messages().tell(
            QStringLiteral("Auf diesem Rechner ist kein Befehlsfenster vorhanden.\r\r"
                           "(Gesucht wurden $TERMINAL und x-terminal-emulator.)"),
            QStringLiteral("Liste der angeschlossenen Rechner:"), Icon::Exclamation);
    }
}

// close() asks the window through its close event, so the window can still refuse; Esc and the
// ENDE button both take this way.
void StartPage::cancel() {
    window_.close();
}

// Sees events of the widgets that had the filter installed before they handle them. Returning true
// swallows the event; everything else is passed on to the base class. The event type is tested
// before the cast, as only mouse events may be treated as QMouseEvent.
bool StartPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if ((watched == label2_ || watched == search_) && platform::isCtrlAltRightClick(*mouse)) {
            openCommandShell();
            // The press is used up here, so the widget below does not react to it as well.
            return true;
        }
        // The press is not swallowed after entering a page: the label still gets its normal
        // handling through the base class call below.
        if (mouse->button() == Qt::LeftButton) {
            if (watched == label3_) window_.takeoverPage()->enter();
            if (watched == label4_) window_.definitionsPage()->enter();
        }
    }
    if (watched == inPath_ && event->type() == QEvent::FocusIn) info3_->hide();
    return QWidget::eventFilter(watched, event);
}

}  // namespace bridge
