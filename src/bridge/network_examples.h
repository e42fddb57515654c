#pragma once

#include <QDialog>

// "Anwendungs-Beispiele": four sketches of how the PCs of a tournament hall can work together
// through the display folder C:\Externe_v_Ergebnisanzeige: this program, the knock-out program,
// the external result display and the phone result program with its web server. It holds no
// data; its close box closes it.
namespace bridge {

class Beispiele_Form : public QDialog {
    Q_OBJECT
  public:
    explicit Beispiele_Form(QWidget* parent = nullptr);
};

}  // namespace bridge
