/*
 * Shows a modal help window: a picture painted in code, the help texts below it and a button to
 * close. The constructor builds everything once, and showInfoFormCtt() runs the dialog and returns
 * when it ends. It ends through the button, the usual dialog ways of closing, or a loss of
 * activation, which event() recognises with the help of wasActive_.
 */
#include "federation/info_form_ctt.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace federation {

namespace {

// A sketch of the results service's import page: the upload link, the pointer on it and the
// context menu with "Speichern unter..".
QPixmap servicePicture() {
    QPixmap pixmap(320, 120);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(120, 120, 120));
    // QPainter draws an outline one pixel wider and higher than the given size, hence the 1 taken
    // off to keep the right and bottom edges inside the picture.
    p.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    p.fillRect(1, 1, pixmap.width() - 2, 18, QColor(0, 84, 150));
    p.setPen(Qt::white);
    p.drawText(QRect(6, 1, 300, 18), Qt::AlignVCenter, QStringLiteral("Turnier  >  Ergebnisse"));
    QFont link = p.font();
    link.setUnderline(true);
    p.setFont(link);
    p.setPen(QColor(0, 0, 238));
    p.drawText(QPoint(14, 44), QStringLiteral("Ergebnisse importieren"));
    p.drawText(QPoint(14, 68), QStringLiteral("Teilnehmer exportieren"));
    // The painter keeps its font, so the underline has to be taken back before the menu texts are
    // drawn.
    link.setUnderline(false);
    p.setFont(link);
    // The pointer resting on the export link.
    const QPointF tip(150, 62);
    // Outline of the pointer as offsets from its tip; drawPolygon() joins the last point to the
    // first by itself.
    const QPointF arrow[] = {tip,
                             tip + QPointF(0, 16),
                             tip + QPointF(4, 12),
                             tip + QPointF(8, 19),
                             tip + QPointF(10, 18),
                             tip + QPointF(6, 11),
                             tip + QPointF(11, 11)};
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, static_cast<int>(std::size(arrow)));
    // The context menu the right mouse button opens there.
    const QRect menu(170, 58, 130, 48);
    p.setBrush(QColor(240, 240, 240));
    p.setPen(QColor(120, 120, 120));
    p.drawRect(menu);
    // The menu is 48 high and holds three lines of 14, starting at 2, 17 and 32. The bar covers
    // the second: 17 off the top and 17 off the bottom leave 14. The text rectangles below use the
    // same steps, so a change of the menu height must be carried into all of them.
    p.fillRect(menu.adjusted(2, 17, -2, -17), QColor(0, 120, 215));
    p.setPen(Qt::black);
    p.drawText(menu.adjusted(8, 2, 0, -32), Qt::AlignVCenter, QStringLiteral("Öffnen"));
    p.setPen(Qt::white);
    p.drawText(menu.adjusted(8, 17, 0, -17), Qt::AlignVCenter, QStringLiteral("Speichern unter.."));
    p.setPen(Qt::black);
    p.drawText(menu.adjusted(8, 32, 0, -2), Qt::AlignVCenter, QStringLiteral("Kopieren"));
    return pixmap;
}

}  // namespace

QStringList InfoFormCtt::texts() {
    // The order matters: the constructor numbers the labels by it, from Label1 to Label5.
    return {
        QStringLiteral(" Turnierstatus muss  für die Importierung auf   \"veröffentlicht' stehen."),
        QStringLiteral("Link öffnet ein Dateien Fenster auf deinem Computer . Daraus deine "
                       "Ergebnis Datei auswählen und einspielen."),
        QStringLiteral("Rechte-Maus Taste drücken.  'Speichern unter..' auswählen. (Sollte eine "
                       "htm-Datei erscheinen, Vorgang wiederhohlen bis xml-Datei erscheint.)"),
        QStringLiteral("Sollte der Import fehlschlagen, so muß die Teilnehmer xml-Datei nochmal "
                       "geladen und mit deinen Teilnehmern neu aktualisiert werden."),
        QStringLiteral("Der Grund ist:            Jedes mal wenn jemand die Teilnehmer-Datei "
                       "herunter läd, wird eine neue Turniernummer vergeben. (Event. werden die "
                       "Spieler auch noch neu nummeriert.)"),
    };
}

// CustomizeWindowHint turns off the default window decorations, so only the title and the close
// button named here are asked for.
InfoFormCtt::InfoFormCtt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form_Info"));
    setWindowTitle(QStringLiteral("Teilnehmer exportieren und Ergebnisse importieren."));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(servicePicture());
    column->addWidget(picture);
    int n = 0;
    for (const QString& text : texts()) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("Label%1").arg(++n));
        // Keeps Qt from guessing whether a text is rich text; the characters appear exactly as
        // written.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    beenden_ = new QPushButton(QStringLiteral("BEENDEN"), this);
    beenden_->setObjectName(QStringLiteral("Cmd_Beenden"));
    beenden_->setDefault(true);
    connect(beenden_, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(beenden_);
}

void InfoFormCtt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Set on every showing, so that the keyboard acts on the button at once.
    beenden_->setFocus();
}

// Closes the window when it loses activation, but only after it has been active and while it is
// still visible. Hiding it through the button can also deactivate it, and isVisible() keeps that
// from calling reject() a second time. The event goes on to QDialog in every case.
bool InfoFormCtt::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        wasActive_ = true;
    } else if (event->type() == QEvent::WindowDeactivate && wasActive_ && isVisible()) {
        reject();
    }
    return QDialog::event(event);
}

void showInfoFormCtt(QWidget* parent) {
    // Lives on the stack: reject() inside event() only hides the dialog and ends exec(), so the
    // object is still there when that handler goes on.
    InfoFormCtt help(parent);
    help.exec();
}

}  // namespace federation
