#pragma once

class QFrame;
class QWidget;

namespace knockout {

// The info panel "Cont_Info1" of the Top knock-out windows: how the slot menu is reached, that
// first-round players are moved by drag and drop, where the upload file is made, and its button
// "Cmd_Info_Aus" that hides it. Hidden at first.
QFrame* buildKnockoutInfoPanel(QWidget* parent);

}  // namespace knockout
