/*
 * Asks the operator for the download file, through a Qt file dialog or through a chooser put in
 * its place. Which of the two applies is decided at the call of fileChooser(), so an installed
 * chooser takes effect at the next call, and an empty one brings the dialog back.
 */
#include "federation/download_chooser.h"

#include <QFileDialog>

#include "platform/swappable.h"
#include "platform/window_owner.h"

namespace federation {

namespace {

QString dialogChoice(const FileChoice& choice) {
    QFileDialog dialog(platform::ownerWindow(), choice.title);
    // Our own dialog, because only it shows the file-name label and button captions we give.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(choice.filter);
    if (!choice.label.isEmpty()) dialog.setLabelText(QFileDialog::FileName, choice.label);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
    // Cancelling and accepting with nothing selected both give an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

platform::Swappable<FileChooser>& installed() {
    static platform::Swappable<FileChooser> chooser;
    return chooser;
}

}  // namespace

const FileChooser& fileChooser() {
    static const FileChooser dialog = dialogChoice;
    return installed().installed() ? installed().installed() : dialog;
}

FileChooser installFileChooser(FileChooser chooser) {
    return installed().install(std::move(chooser));
}

}  // namespace federation
