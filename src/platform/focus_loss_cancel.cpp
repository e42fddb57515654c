/*
 * Watches its dialog's activation and rejects the dialog once another window has taken the focus.
 * eventFilter() only schedules check() for a later turn of the event loop, and check() decides
 * from the state it then finds. ask() and help() mark their own windows as allowed, through
 * ownMessage_ and xRelease_.
 */
#include "platform/focus_loss_cancel.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

#include "platform/program_flags.h"

namespace platform {

FocusLossCancel::FocusLossCancel(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
    dialog->installEventFilter(this);
}

platform::Answer FocusLossCancel::ask(const QString& text, const QString& title,
                                      platform::Icon icon, platform::Buttons buttons) {
    ownMessage_ = true;
    // The flag must cover the whole call, because the dialog loses its activation while the box is
    // open.
    const platform::Answer a = platform::messages().ask(text, title, icon, buttons);
    ownMessage_ = false;
    return a;
}

void FocusLossCancel::help(const std::function<void()>& open) {
    xRelease_ = QStringLiteral("NEIN");
    open();
    // Otherwise eventFilter() sets "JA" when the dialog becomes active again.
    if (dialog_->isActiveWindow()) xRelease_ = QStringLiteral("JA");
}

bool FocusLossCancel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dialog_ && event->type() == QEvent::ActivationChange) {
        if (dialog_->isActiveWindow()) {
            xRelease_ = QStringLiteral("JA");
        } else if (!ownMessage_) {
            // Decided once the activation has settled: a box of our own may be taking it.
            QTimer::singleShot(0, this, &FocusLossCancel::check);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusLossCancel::check() {
    if (!dialog_->isVisible() || dialog_->isActiveWindow() || ownMessage_ ||
        xRelease_ != QLatin1String("JA")) {
        return;
    }
    dialog_->hide();
    ask(QStringLiteral("EINGABE  ABGEBROCHEN !"), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    platform::flags().Ergebnis_Eingabe_aktiv = false;
    dialog_->reject();
}

}  // namespace platform
