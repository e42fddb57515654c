#pragma once

#include <QDialog>

namespace groupstage {

// The help window on the mouse entry of the entry grid (window name FORM_INFO_ERG_EINGABE).
// However it closes, it clears Ergebnis_Eingabe_aktiv, so the scanner can take the focus again.
class InfoInputErg : public QDialog {
    Q_OBJECT
  public:
    explicit InfoInputErg(QWidget* parent = nullptr);
    void done(int result) override;
};

}  // namespace groupstage
