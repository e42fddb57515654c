/*
 * Shows a modal help window that explains entering single sets with the mouse, built from
 * pictures, texts and a closing button. The constructor builds everything, showEvent() sets the
 * focus, and changeEvent() closes the window once it loses activation.
 */
#include "groupstage/info_form.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphic/graphic.h"

namespace groupstage {

InfoForm::InfoForm(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form_Info"));
    setWindowTitle(QStringLiteral("Erklärung Einzelsatz-Eingabe mit der Maus."));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    // Like picture below, this appends to the column, so the order of the calls is the order on
    // screen.
    const auto note = [&](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setWordWrap(true);
        column->addWidget(l);
    };
    // Each picture shows the part of the game-score dialog that the text beside it explains.
    const auto picture = [&](const char* name, const char* file, const QString& text) {
        auto* row = new QHBoxLayout;
        auto* image = new QLabel(this);
        image->setObjectName(QLatin1String(name));
        image->setPixmap(graphicPixmap(file));
        row->addWidget(image);
        auto* l = new QLabel(text, this);
        l->setWordWrap(true);
        // The stretch factor gives the spare width to the text, while the picture gets none.
        row->addWidget(l, 1);
        column->addLayout(row);
    };
    picture("Image_Oben", "eergebn_oben.gif", QStringLiteral("Wechsel des Gewinners !"));
    picture(
        "Image_Unten", "eergebn_unten.gif",
        QStringLiteral(
            "Linke  Maustaste   ergibt  'positiven Satz'  Rechte Maustaste ergibt 'negativen Satz' "
            "(minus Vorzeichen)   z.B.:  8,-6,-9,10,7  Kommas werden  ausser bei 1, autom. "
            "gesetzt."));
    note(
        QStringLiteral("        Hacken =      Bei Wechsel des Gewinners, werden auch die einzelnen "
                       "Sätze getauscht.  (aus 7,5,6 wird -7,-5,-6)"));
    auto* beenden = new QPushButton(QStringLiteral("BEENDEN"), this);
    beenden->setObjectName(QStringLiteral("Cmd_Beenden"));
    connect(beenden, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(beenden);
}

void InfoForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The button is a local variable of the constructor, so it is found by its object name; both
    // places have to use the same one.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"))) b->setFocus();
}

void InfoForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange arrives on gaining and on losing activation, and only the loss may close
    // the window. isVisible() also keeps the deactivation caused by hiding from calling reject()
    // again.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) reject();
}

}  // namespace groupstage
