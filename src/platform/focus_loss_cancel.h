#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/messages.h"

class QDialog;

namespace platform {

// What the game-by-game score dialogs do when another window takes the focus: the dialog
// hides, tells "EINGABE  ABGEBROCHEN !", clears Ergebnis_Eingabe_aktiv and is rejected. The
// dialog's own message boxes and its help window take the focus without cancelling.
class FocusLossCancel : public QObject {
  public:
    explicit FocusLossCancel(QDialog* dialog);

    // "JA" while a loss of the focus cancels the entry, "NEIN" while the help window is open.
    const QString& x_release() const { return xRelease_; }

    // A message box of the dialog's own.
    Answer ask(const QString& text, const QString& title, Icon icon, Buttons buttons = Buttons::Ok);
    // Opens the help window, which may take the focus.
    void help(const std::function<void()>& open);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void check();

    QDialog* dialog_;
    QString xRelease_ = QStringLiteral("JA");
    bool ownMessage_ = false;
};

}  // namespace platform
