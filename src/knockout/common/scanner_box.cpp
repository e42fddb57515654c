/*
 * Builds the scanner's entry controls and the two-name call display, appends both to the layout of
 * the given bar and returns pointers to them. The widgets belong to their Qt parents, so the
 * returned struct only borrows them and is valid as long as the bar lives. Clicks on the frame and
 * Enter in the box are wired here; showing the controls is left to the caller.
 */
#include "knockout/common/scanner_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "knockout/common/click_area.h"

namespace knockout {

// The bar must already have a layout, since both parts are added through bar->layout().
ScannerBox buildScannerBox(QWidget* bar, std::function<void()> onEnter) {
    ScannerBox s;
    auto* box = new QWidget(bar);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    s.label = new QLabel(QStringLiteral("Bar-Code Eingabe"), box);
    s.label->setObjectName(QStringLiteral("Lbl_BarCode"));
    s.label->setToolTip(QStringLiteral("Bitte keine Handeingaben machen !!"));
    auto* shape = new ClickArea(QStringLiteral("Shape_BarCode"), QString(), box);
    shape->setToolTip(QStringLiteral(
        "Wenn Bar-Code Laser angeschlossen, hier autom. Eingabe des gelesenen Bar-Code vom "
        "Schiri-Zettel ! (Scanner-Einstellung: German, Code 39 Full Ascii Enable"));
    s.shape = shape;
    auto* frame = new QHBoxLayout(shape);
    frame->setContentsMargins(3, 3, 3, 3);
    s.box = new QLineEdit(shape);
    s.box->setObjectName(QStringLiteral("Txt_BarCode"));
    s.box->setFocusPolicy(Qt::ClickFocus);  // outside the tab order
    s.box->setFixedWidth(120);
    frame->addWidget(s.box);
    // The frame is a label, whose size would follow its own empty text: it holds the box.
    const QMargins m = frame->contentsMargins();
    // With margins of 3 the frame is at least 120 + 3 + 3 = 126 wide.
    shape->setMinimumSize(s.box->width() + m.left() + m.right(),
                          s.box->sizeHint().height() + m.top() + m.bottom());
    col->addWidget(s.label);
    col->addWidget(shape);
    // The bar keeps the room of the hidden box, so that switching the scanner on moves nothing
    // and takes nothing from the draw below.
    for (QWidget* w : {static_cast<QWidget*>(s.label), static_cast<QWidget*>(s.shape)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    // The box is hidden in its own right, so showing the frame alone does not bring it up: all
    // three must be shown.
    for (QWidget* w : {static_cast<QWidget*>(s.label), static_cast<QWidget*>(s.shape),
                       static_cast<QWidget*>(s.box)})
        w->hide();
    // The handler copies this pointer because s is a local that is gone once the function returns.
    QLineEdit* edit = s.box;
    QObject::connect(shape, &ClickArea::clicked, edit, [edit] {
        edit->clear();
        edit->setFocus();
    });
    QObject::connect(edit, &QLineEdit::returnPressed, edit, std::move(onEnter));
    bar->layout()->addWidget(box);

    // Unlike the caption and frame, this display does not retain its size, so it takes room in the
    // bar only while shown.
    s.callDisplay = new QFrame(bar);
    s.callDisplay->setObjectName(QStringLiteral("Cont_BC_Aufruf_anz"));
    s.callDisplay->setFrameShape(QFrame::Box);
    auto* names = new QVBoxLayout(s.callDisplay);
    names->setContentsMargins(4, 2, 4, 2);
    for (const char* n : {"Label1", "Label2"}) {
        auto* l = new QLabel(s.callDisplay);
        l->setObjectName(QLatin1String(n));
        names->addWidget(l);
    }
    s.callDisplay->hide();
    bar->layout()->addWidget(s.callDisplay);
    return s;
}

}  // namespace knockout
