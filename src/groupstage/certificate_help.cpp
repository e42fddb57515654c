/*
 * Draws a small certificate as a vector-style picture and shows it in a modal help dialog about
 * mail merge in WORD. The same drawing routine serves the dialog's large picture and the icon
 * sizes, so its measures are fractions of the requested size. The dialog builds its widgets once
 * in the constructor, fixes its size there and chooses its position each time it is shown.
 */
#include "groupstage/certificate_help.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace groupstage {

QPixmap certificatePicture(const QSize& size) {
    QPixmap pixmap(size);
    // A new QPixmap has undefined content, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // Base measure for border and pen widths. A picture of 150 x 212 gives 150 / 16 = 9.375; a 12
    // x 16 icon would give 0.75 and is raised to 1 so that lines stay visible.
    const qreal unit = std::max<qreal>(1.0, std::min(w, h) / 16.0);

    // The half-pixel inset keeps the one-pixel outline inside the pixmap and on whole pixels.
    const QRectF sheet(0.5, 0.5, w - 1.0, h - 1.0);
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.setBrush(QColor(255, 253, 240));
    p.drawRect(sheet);
    // The golden border of a printed certificate.
    const QColor gold(196, 150, 30);
    // Without this the border rectangle would be filled with the brush still set for the sheet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, unit * 0.8));
    p.drawRect(sheet.adjusted(unit * 1.5, unit * 1.5, -unit * 1.5, -unit * 1.5));

    const qreal left = w * 0.22;
    const qreal right = w * 0.78;
    // Letters would be unreadable at icon size, so pictures below 100 pixels in height get a thick
    // line in place of the title. At a height of 212 the font is 14 pixels high.
    if (h >= 100) {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(static_cast<int>(h * 0.07));
        p.setFont(font);
        p.setPen(QColor(120, 20, 20));
        p.drawText(QRectF(0, h * 0.1, w, h * 0.1), Qt::AlignCenter, QStringLiteral("URKUNDE"));
    } else {
        p.setPen(QPen(QColor(120, 20, 20), unit * 1.2));
        p.drawLine(QPointF(left, h * 0.22), QPointF(right, h * 0.22));
    }
    // Lines of text: place, name, club.
    p.setPen(QPen(QColor(110, 110, 110), std::max<qreal>(1.0, unit * 0.5)));
    for (const qreal y : {0.38, 0.48, 0.58}) {
        p.drawLine(QPointF(left, h * y), QPointF(right, h * y));
    }
    // The seal with its two ribbons.
    const QPointF seal(w * 0.5, h * 0.76);
    // Taken from the shorter side so that the seal stays round and fits; a width of 150 gives a
    // radius of 18.
    const qreal r = std::min(w, h) * 0.12;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 30, 30));
    // Both ribbons start at the centre of the seal and reach 1.8 radii below it. They are painted
    // before the seal, which then covers their upper ends.
    p.drawPolygon(QPolygonF({seal, QPointF(seal.x() - r, seal.y() + r * 1.8),
                             QPointF(seal.x() - r * 0.3, seal.y() + r * 1.5)}));
    p.drawPolygon(QPolygonF({seal, QPointF(seal.x() + r, seal.y() + r * 1.8),
                             QPointF(seal.x() + r * 0.3, seal.y() + r * 1.5)}));
    p.setBrush(gold);
    p.drawEllipse(seal, r, r);
    return pixmap;
}

QIcon certificateIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        // Certificates are upright, so a side of 16 gives a picture of 12 x 16 and 48 gives 36 x
        // 48. QIcon picks or scales from these as needed.
        icon.addPixmap(certificatePicture(QSize(side * 3 / 4, side)));
    }
    return icon;
}

namespace {

// Wrapping lets the long German sentences follow the column width instead of forcing the dialog
// wide.
QLabel* textLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// CustomizeWindowHint switches off the default title bar buttons, so only the listed hints apply:
// title, system menu and close button. Child widgets are owned by the dialog through their parent
// and need no deletion.
InfoUrkundenSerienbrief::InfoUrkundenSerienbrief(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Info_Urkunden_Serienbrief"));
    setWindowTitle(QStringLiteral("Info zum Serienbrief drucken (WORD)"));
    setModal(true);

    auto* columns = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(certificatePicture(QSize(150, 212)));
    picture->setAlignment(Qt::AlignTop);
    columns->addWidget(picture);

    auto* text = new QVBoxLayout;
    // Hands the parentless layout over to columns; the stretch of 1 gives the text column the
    // spare width, while the picture keeps its own.
    columns->addLayout(text, 1);
    auto* headline = new QLabel(QStringLiteral("Urkundendruck mit WORD Serienbriefmodus"), this);
    QFont big = headline->font();
    big.setBold(true);
    // Relative to the dialog font: 10 points become 14.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    headline->setFont(big);
    text->addWidget(headline);
    text->addWidget(textLabel(
        QStringLiteral("Die Bildschirme sehen in jeder WORD-Version etwas anders aus, der Ablauf "
                       "ist aber immer der gleiche."),
        this));
    auto* warning = textLabel(
        QStringLiteral("ACHTUNG: Bei Teilnehmern, die nicht aus einer Click-tt Datei stammen, "
                       "sind gekürzte Spieler- u. Vereinsnamen in der Vorschau des Serienbriefes "
                       "von Hand zu ergänzen !"),
        this);
    warning->setStyleSheet(QStringLiteral("color: #c00000"));
    text->addWidget(warning);

    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::Box);
    // This layout belongs to the frame, so the title and the step labels have box as their parent
    // rather than the dialog.
    auto* steps = new QVBoxLayout(box);
    auto* boxTitle = new QLabel(QStringLiteral("Neuen Serienbrief im Word erstellen:"), box);
    QFont bold = boxTitle->font();
    bold.setBold(true);
    boxTitle->setFont(bold);
    steps->addWidget(boxTitle);
    for (const QString& step : {
             QStringLiteral("1. Im Menü \"Sendungen\" auf \"Seriendruck starten\" klicken und "
                            "\"Briefe\" wählen."),
             QStringLiteral("2. \"Empfänger auswählen\"  ->  \"Vorhandene Liste verwenden ...\""),
             QStringLiteral("3. Im Ordner \"C:\\Externe_v_Ergebnisanzeige\" die Datei "
                            "\"__Urkunden_Daten.csv\" auswählen u. öffnen."),
             QStringLiteral("4. Mit \"Seriendruckfeld einfügen\" die Felder Platz, Name u. "
                            "Verein an die gewünschte Stelle setzen."),
             QStringLiteral("5. \"Vorschau Ergebnisse\" ansehen, dann \"Fertig stellen u. "
                            "zusammenführen\"  ->  \"Dokumente drucken ...\"."),
             QStringLiteral("Ist der Serienbrief schon erstellt, genügt später: Serienbrief "
                            "öffnen, Vorschau ansehen u. drucken."),
             QStringLiteral("Oberer Seitenrand ca. 17 - 19 cm, damit der Text tief genug auf der "
                            "Urkunde beginnt. (Bitte ausprobieren !)"),
         }) {
        steps->addWidget(textLabel(step, box));
    }
    text->addWidget(box);
    // Takes up spare height so that the button stays at the bottom when the picture is taller than
    // the text.
    text->addStretch();

    auto* ende = new QPushButton(QStringLiteral("Info Ende"), this);
    ende->setObjectName(QStringLiteral("Cmd_Info_Ende2"));
    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    text->addWidget(ende, 0, Qt::AlignRight);
    // Its content never changes, nor does its size: window managers offer to maximise any
    // window that could grow, whatever its flags say.
    adjustSize();
    // Must follow adjustSize, because size() is only then the size the finished content asks for.
    setFixedSize(size());
}

void InfoUrkundenSerienbrief::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred over the screen it is opened from, or over the screen itself.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    // Stays invalid when there is neither a parent nor a screen; the dialog is then not moved.
    QRect area;
    if (over) {
        // over is the top-level window, so a parent deep inside a form still centres the dialog on
        // the whole window, title bar included.
        area = over->frameGeometry();
    } else if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        area = s->availableGeometry();
    }
    // move sets the top left corner, so half the dialog is subtracted: in an area of 1920 x 1080
    // at the origin, a dialog of 800 x 600 goes to (959 - 399, 539 - 299) = (560, 240).
    if (area.isValid()) move(area.center() - rect().center());
}

}  // namespace groupstage
