/*
 * Builds a modal dialog that shows four sample set-ups of networked PCs as framed sketches with
 * explanatory notes. The constructor makes the PC frames with pc, which stacks program tiles in
 * them, and hands them with their notes to example, which puts them in a titled box beside a
 * router tile. The four boxes stand one below the other in a vertically scrolling area. The
 * widgets belong to their Qt parents and go with the dialog.
 */
#include "bridge/network_examples.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/screen_fit.h"
#include "platform/screen_registry.h"

namespace bridge {

namespace {

// Shown twice in each box, on the router tile and on the line about the connections, so one edit
// changes both.
const QString kRouterTip = QStringLiteral(
    "Vor dem Turnier die belegten WLAN-Kanäle und die Feldstärke mit einem WLAN-Messprogramm "
    "prüfen und einen freien Kanal wählen: der Server der Schule stört in der Halle oft.");
const QString kDocuments = QStringLiteral(
    "Genauere Beschreibung der Verzeichnis-Freigabe und der Einstellungen des Webservers: siehe "
    "die beiden dem Programm beiliegenden Dokumente.");

// One program on a PC, drawn as a framed tile.
QLabel* tile(QWidget* parent, const QString& text, const QString& tip = {}) {
    // The label belongs to parent, so nobody deletes it by hand; pc and example just place the
    // returned pointer in a layout.
    auto* l = new QLabel(text, parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMargin(4);
    l->setToolTip(tip);
    return l;
}

// The values are single bits, so the programs of a PC can be joined with |, which gives an int:
// Ruv | Ko | Phone is 1 + 2 + 8 = 11. A further program needs the next free bit, 16.
enum Program { Ruv = 1, Ko = 2, Display = 4, Phone = 8 };
enum class Monitor { None, Required, Optional };

// Draws one PC: its bold caption, a tile for each program bit that is set, then the monitor tile
// if one is wanted. The order of the tiles comes from the tests below, not from the call, so
// Display | Phone and Phone | Display look the same. monitorTip is used with Monitor::Required;
// Optional brings its own text.
QFrame* pc(QWidget* parent, const QString& caption, int programs, Monitor monitor,
           const QString& monitorTip = {}) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    auto* col = new QVBoxLayout(f);
    auto* head = new QLabel(caption, f);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    col->addWidget(head, 0, Qt::AlignHCenter);
    if (programs & Ruv) col->addWidget(tile(f, QStringLiteral("RUV-Programm")));
    if (programs & Ko) col->addWidget(tile(f, QStringLiteral("KO-Programm")));
    if (programs & Display) col->addWidget(tile(f, QStringLiteral("Externe Ergebnisanzeige")));
    if (programs & Phone) {
        col->addWidget(tile(f, QStringLiteral("fürs Handy Progr.\nWebserver Kastrel")));
    }
    if (monitor == Monitor::Required) {
        col->addWidget(tile(f, QStringLiteral("2. Monitor erforderlich"), monitorTip));
    } else if (monitor == Monitor::Optional) {
        col->addWidget(tile(f, QStringLiteral("ev. 2.Monitor"),
                            QStringLiteral("Eventuell Anschluß eines 2.Monitors")));
    }
    return f;
}

// Makes a wrapping text line that can be marked with the mouse, so that paths and the address can
// be copied out of it.
QLabel* note(QWidget* parent, const QString& text, const QString& tip = {}) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setToolTip(tip);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Takes over the frames in pcs: they come in as children of another widget and are moved into this
// box. name becomes the object name of the box, by which findChild can reach it; it is read as
// Latin-1.
QWidget* example(QWidget* parent, const char* name, const QString& heading,
                 const std::vector<QFrame*>& pcs, const QStringList& notes) {
    auto* box = new QFrame(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrameShape(QFrame::Box);
    auto* col = new QVBoxLayout(box);
    auto* h = new QLabel(heading, box);
    QFont big = h->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    h->setFont(big);
    col->addWidget(h);
    auto* row = new QHBoxLayout;
    for (QFrame* p : pcs) {
        p->setParent(box);
        row->addWidget(p);
    }
    row->addWidget(tile(box, QStringLiteral("Router"), kRouterTip));
    row->addStretch();
    col->addLayout(row);
    col->addWidget(
        note(box, QStringLiteral("Verbindungen wenn möglich mit LAN , sonst WLAN"), kRouterTip));
    for (const QString& n : notes) col->addWidget(note(box, n));
    return box;
}

const QString kPhoneLogin = QStringLiteral(
    "Den Handy Benutzern ist  für die Einbuchung dann der WLAN-Name , das Kennwort  und die am "
    "Kastrel angezeigte WLAN-IP zu nennen. Diese Adresse direkt in einen normalen Browser "
    "eingeben (z.B.  http://192.168.1.20:8080 ), nicht danach suchen lassen.");
const QString kSharePc1 = QStringLiteral(
    "Der Rechner mit dem RUV-Programm gibt sein Verzeichnis  C:\\Externe_v_Ergebnisanzeige  für "
    "alle Benutzer frei.");
const QString kKastrelFolder = QStringLiteral(
    "Kastrel: als Ordner für den Webserver den Ergebnis-Unterordner des Handy-Programms "
    "angeben.");
// Goes with the share of kSharePc1: PC 1 uses the local path, the others reach the same folder
// over the network. Each backslash is doubled in the source, so four stand for the two that open a
// network path.
const QString kLocalPaths = QStringLiteral(
    "Rechner 1:  Externe Anzeige und Handy-Programm:  Pfad  C:\\Externe_v_Ergebnisanzeige\n"
    "Rechner 2 und 3:  Externe Anzeige und Handy-Programm:  Pfad  "
    "\\\\Rechner1\\Externe_v_Ergebnisanzeige");

}  // namespace

Beispiele_Form::Beispiele_Form(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("beispiele_form"));
    setWindowTitle(QStringLiteral("Anwendungs-Beispiele"));
    // Replaces the default flags of a dialog: a window with title and close box, without asking
    // for minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    platform::screens().add(this);
    auto* root = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Scroll"));
    // The content follows the width of the view, so the wrapping notes break anew when the window
    // is resized and no horizontal bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* col = new QVBoxLayout(content);
    const QString requiredTip =
        QStringLiteral("Für die Externe Anzeige ist hier ein 2. Monitor erforderlich.");

    col->addWidget(example(
        content, "Beispiel1", QStringLiteral("Beispiel 1:"),
        {pc(content, QStringLiteral("Rechner 1"), Ruv | Display, Monitor::Required, requiredTip),
         pc(content, QStringLiteral("Rechner 2"), Ko | Display, Monitor::Required, requiredTip),
         pc(content, QStringLiteral("Rechner 3 "), Display, Monitor::Optional)},
        {QStringLiteral("Handy Anzeige nur einmal benötigt.  (in Rechn1, Rechn.2 oder Rechn.3)"),
         QStringLiteral("Rechner 1 und Rechner 2 geben jeder ihr eigenes Verzeichnis  "
                        "C:\\Externe_v_Ergebnisanzeige  für alle Benutzer frei."),
         QStringLiteral("Rechner 1:  im RUV-KO Zwischenprogramm . Eingabe Pfad  zum Rechner 2   "
                        "(KO-Prg)  \\\\Rechner2\\EXTERNE_v_ERGEBNISANZEIGE"),
         QStringLiteral("Bei Externer Ergebnisanzeige Prg:\n"
                        "Rechner 1:   Pfad RUV = C:\\Externe_v_Ergebnisanzeige      "
                        "Pfad KO = \\\\Rechner2\\Externe_v_Ergebnisanzeige\n"
                        "Rechner 2:   Pfad RUV = \\\\Rechner1\\Externe_v_Ergebnisanzeige      "
                        "Pfad KO = C:\\Externe_v_Ergebnisanzeige\n"
                        "Rechner 3:   Pfad RUV = \\\\Rechner1\\Externe_v_Ergebnisanzeige      "
                        "Pfad KO = \\\\Rechner2\\Externe_v_Ergebnisanzeige"),
         kKastrelFolder, kPhoneLogin, kDocuments}));
    col->addWidget(
        example(content, "Beispiel2", QStringLiteral("Beispiel 2:"),
                {pc(content, QStringLiteral("Rechner 1"), Ruv | Ko | Phone | Display,
                    Monitor::Required, requiredTip)},
                {QStringLiteral("Router jetzt nur für die Handys erforderlich."), kSharePc1,
                 QStringLiteral("Externe Anzeige und Handy-Programm:  Pfad  "
                                "C:\\Externe_v_Ergebnisanzeige"),
                 kKastrelFolder, kPhoneLogin}));
    col->addWidget(
        example(content, "Beispiel3", QStringLiteral("Beispiel 3:"),
                {pc(content, QStringLiteral("Rechner 1"), Ruv | Ko, Monitor::Optional),
                 pc(content, QStringLiteral("Rechner 2"), Display | Phone, Monitor::Optional),
                 pc(content, QStringLiteral("Rechner 3 "), Display, Monitor::Optional)},
                {kSharePc1, kLocalPaths, kKastrelFolder, kPhoneLogin}));
    col->addWidget(example(
        content, "Beispiel4", QStringLiteral("Beispiel 4:"),
        {pc(content, QStringLiteral("Rechner 1"), Ruv | Ko | Phone, Monitor::Optional),
         pc(content, QStringLiteral("Rechner 2"), Display, Monitor::Optional),
         pc(content, QStringLiteral("Rechner 3 "), Display, Monitor::Optional)},
        {QStringLiteral("Rechner 1:   Verzeichnis-Freigabe und Kastrel-Ordner siehe Beispiel1.  "),
         kLocalPaths, kPhoneLogin, kDocuments}));
    col->addStretch();
    // The scroll area takes ownership of content here. The layout has to be set on content before
    // this call, as Qt requires.
    scroll->setWidget(content);
    root->addWidget(scroll);
    platform::fitOnScreen(this, QSize(1000, 900));
}

}  // namespace bridge
