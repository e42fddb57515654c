/*
 * Builds the modal help window that explains the red and the blue square, and signals its end
 * through a shared program flag. The constructor stacks the text, the squares, three hint lines
 * and the Beenden button in one column. Beenden leads through accept() to done(), where the flag
 * is cleared.
 */
#include "groupstage/info_input_erg.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/program_flags.h"

namespace groupstage {

InfoInputErg::InfoInputErg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FORM_INFO_ERG_EINGABE"));
    setWindowTitle(QStringLiteral("Ergebniseingabe per Maus."));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* text = new QTextEdit(this);
    text->setReadOnly(true);
    text->setPlainText(
        QStringLiteral("Click auf roten Button zur genauen Ergebniseingabe , Blauer Button zum "
                       "Ergebnis ändern.."));
    column->addWidget(text);
    // The two squares of the grid's E column.
    auto* squares = new QLabel(QStringLiteral("<span style='color:#ff0000'>■</span> "
                                              "<span style='color:#0000ff'>■</span>"),
                               this);
    squares->setObjectName(QStringLiteral("Image_Rot_Blau"));
    squares->setTextFormat(Qt::RichText);  // the squares' colours
    column->addWidget(squares);
    for (const QString& line : {QStringLiteral("Click auf \"rot\"= Einzel- Ergebnis eingeben."),
                                QStringLiteral("Click auf \"blau\" = Ergebnis ändern."),
                                QStringLiteral("mit BarCode-Scanner = autom. Aufruf !")}) {
        column->addWidget(new QLabel(line, this));
    }
    auto* beenden = new QPushButton(QStringLiteral("Beenden"), this);
    beenden->setObjectName(QStringLiteral("Cmd_Beenden"));
    connect(beenden, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(beenden);
}

// accept() from Beenden and reject() from Escape or the window's close box both end in the virtual
// QDialog::done(), so this one override covers them. The flag is cleared before the base call, so
// code that runs on the finished signal or after exec() already finds it false.
void InfoInputErg::done(int result) {
    platform::flags().Ergebnis_Eingabe_aktiv = false;
    QDialog::done(result);
}

}  // namespace groupstage
