/*
 * Builds the controls that the score dialogs share, named and parented so that Qt deletes them
 * with the dialog. Where a function makes several controls, the inner ones come back through
 * reference parameters. Winner colours, values and the reactions to input are left to the dialog;
 * the one signal connected here hides the minus notice.
 */
#include "platform/score_dialog_parts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/named_button.h"

namespace platform {

// Changes one role on a copy of the widget's palette, so its other colours stay. Without a colour
// group the new colour applies to the active, inactive and disabled states alike.
void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

QFrame* playerFrame(QWidget* dialog, const char* frameName, const char* fieldName,
                    QLineEdit*& field, int margin) {
    auto* frame = new QFrame(dialog);
    frame->setObjectName(QString::fromLatin1(frameName));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(2);
    auto* l = new QHBoxLayout(frame);
    l->setContentsMargins(margin, margin, margin, margin);
    field = new QLineEdit(frame);
    field->setObjectName(QString::fromLatin1(fieldName));
    field->setReadOnly(true);
    // Read-only alone would still let a click or Tab put the focus here and take the keyboard away
    // from the entry.
    field->setFocusPolicy(Qt::NoFocus);
    l->addWidget(field);
    return frame;
}

QWidget* winnerOptions(QWidget* dialog, const char* nameA, const char* nameB, QRadioButton*& a,
                       QRadioButton*& b) {
    auto* box = new QWidget(dialog);
    box->setObjectName(QStringLiteral("Op_Group_Gewinner"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    a = new QRadioButton(box);
    a->setObjectName(QString::fromLatin1(nameA));
    b = new QRadioButton(box);
    b->setObjectName(QString::fromLatin1(nameB));
    // The group is exclusive by default, so checking one option clears the other; neither is
    // checked at first.
    auto* group = new QButtonGroup(box);
    group->addButton(a);
    group->addButton(b);
    layout->addWidget(a);
    layout->addWidget(b);
    return box;
}

// The returned layout has no parent yet: the caller must add it to the dialog's layout. The spin
// boxes and the colon already belong to the dialog.
QHBoxLayout* gamesLine(QWidget* dialog, QSpinBox*& a, QSpinBox*& b) {
    const auto box = [dialog](const char* name) {
        auto* s = new QSpinBox(dialog);
        s->setObjectName(QString::fromLatin1(name));
        // Values outside the range are clamped, so setting 12 shows 9.
        s->setRange(0, 9);
        return s;
    };
    auto* line = new QHBoxLayout;
    a = box("Spi1_Satz");
    b = box("Spi2_Satz");
    line->addWidget(a);
    line->addWidget(new QLabel(QStringLiteral(":"), dialog));
    line->addWidget(b);
    return line;
}

// Only holds the operator's choice: the signs are not flipped here, so the dialog has to read the
// box when the winner changes. The tooltip asks whether the single results should change along
// with the winner.
QCheckBox* mirrorBox(QWidget* dialog) {
    auto* box = new QCheckBox(dialog);
    box->setObjectName(QStringLiteral("Chk_Tauschen_EA"));
    box->setToolTip(QStringLiteral(
        "Wenn der Sieger gewechselt wird, soll dann auch das Einzelergebnis wechseln. "
        "(Aus 8,7,9 wird -8,-7,-9)"));
    return box;
}

QLabel* entryLabel(QWidget* dialog) {
    auto* label = new QLabel(QStringLiteral("Eingabe der Sätze"), dialog);
    label->setToolTip(QStringLiteral("zB:  8,-7,12,-5,9"));
    return label;
}

QFrame* minusNotice(QWidget* dialog) {
    auto* notice = new QFrame(dialog);
    notice->setObjectName(QStringLiteral("Info_Minus"));
    notice->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(notice);
    // Tells the operator that the minus key is not needed and that the right mouse button does its
    // work.
    auto* text = new QLabel(
        QStringLiteral(
            "Minus-Taste nicht benötigt ! Bitte statt dessen Rechte-Maus-Taste benutzen."),
        notice);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* schiessen = platform::namedButton(notice, "Cmd_Schiessen", QStringLiteral("Schiessen"),
                                            {}, platform::AutoDefault::Off);
    layout->addWidget(schiessen);
    // An explicit hide() keeps the notice hidden when the dialog is shown, so it appears only when
    // show() is called on it.
    notice->hide();
    // The click hides the notice without deleting it, so the same one can be shown again.
    QObject::connect(schiessen, &QPushButton::clicked, notice, &QWidget::hide);
    return notice;
}

}  // namespace platform
