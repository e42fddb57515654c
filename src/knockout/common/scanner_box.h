#pragma once

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

// The scanner controls that the knock-out windows put into their top bar: the caption
// `Lbl_BarCode`, the frame `Shape_BarCode` (a click empties the box and puts the focus into it),
// the box `Txt_BarCode` outside the tab order, and `Cont_BC_Aufruf_anz`, which shows the two
// names of a pair whose call a scan started. All start hidden.
namespace knockout {

class ClickArea;

struct ScannerBox {
    QLabel* label = nullptr;
    ClickArea* shape = nullptr;
    QLineEdit* box = nullptr;
    QFrame* callDisplay = nullptr;
};

// Added to the bar's layout. The scanner ends every read with Enter, on which onEnter moves the
// focus away, so that the box loses it and hands its text on.
ScannerBox buildScannerBox(QWidget* bar, std::function<void()> onEnter);

}  // namespace knockout
