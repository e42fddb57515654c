#pragma once

class QFrame;
class QWidget;

namespace knockout {

// The info panel `Cont_Info1` of the Top knock-out windows: how to reach the slot menu and to
// move players, where the upload file is made, and its hiding button `Cmd_Info_Aus`. Hidden.
QFrame* infoPanel(QWidget* parent);

}  // namespace knockout
