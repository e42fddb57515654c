#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace groupstage {

// A certificate page as the screen draws it: a framed sheet with a seal and lines of text.
QPixmap certificatePicture(const QSize& size);
// The picture of the main-bar button that writes the certificate file.
QIcon certificateIcon();

// The help window on printing the certificates with a mail merge in WORD (window name
// Info_Urkunden_Serienbrief).
class InfoUrkundenSerienbrief : public QDialog {
    Q_OBJECT
  public:
    explicit InfoUrkundenSerienbrief(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace groupstage
