/*
 * Lets the operator browse folders, save the program's tables into one and load them back. The
 * folder in shown_ drives it all: browsing changes it through showFolder, fillList draws the list
 * from it, and backup and restore derive their folder from it through backupTarget. Both run their
 * checks before any table is copied or replaced and stop with a message at the first one that
 * fails. A restore is planned first, then applied, and the structure check and the display refresh
 * follow. Creating a folder is a small dialogue of its own, opened and closed by newFolderOpen_.
 */
#include "shell/backup_screen.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "platform/vertical_label.h"
#include "shell/group_files.h"
#include "shell/knockout_screens.h"
#include "shell/restore_set.h"
#include "shell/structure_check.h"
#include "store/store_error.h"

namespace shell {
namespace {

// The list's first lines lead elsewhere; the folder's own entries follow them.
constexpr int kRootLine = 0;
constexpr int kFolderLine = 1;
constexpr int kParentLine = 2;
// The fourth line, index 3, is the row of dashes, which has no constant because nothing is done
// with it. fillList must add these four lines first and in this order, since the handlers go by
// row number alone.
constexpr int kNavigationLines = 4;

QString noDataText(const QString& folder) {
    return QStringLiteral("Noch keine gespeicherten Daten im Verzeichnis:\n\n") + folder;
}

QString missingFolderText(const QString& folder) {
    return QStringLiteral("Das Verzeichnis:\n\n") + folder +
           QStringLiteral("\n\nist nicht vorhanden.");
}

// Refuses the characters Windows does not allow in a file name, and control characters. As both
// slashes are among them, a name such as "a/b" cannot reach into another folder. An empty name
// passes, so the caller has to sort it out beforehand.
bool validFolderName(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // These two would mean the shown folder itself and its parent.
    if (name == u"." || name == u"..") return false;
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.unicode() < 32) return false;
    }
    return true;
}

}  // namespace

// shown_ starts from work_.dir() and not from the parameter `work`, which has been moved from by
// then. Members are initialised in the order of their declaration, so work_ has to be declared
// before shown_.
BackupRuv::BackupRuv(store::WorkFolder work, QString displayDir, DisplayIo displayIo, FileIo fileIo,
                     QWidget* parent)
    : QDialog(parent),
      work_(std::move(work)),
      displayDir_(std::move(displayDir)),
      displayIo_(std::move(displayIo)),
      fileIo_(std::move(fileIo)),
      shown_(work_.dir()),
      chooseFolder_([](QWidget* owner, const QString& start) {
          // Returns an empty string when the operator cancels, which onChooseDrive takes as "stay
          // where you are".
          return QFileDialog::getExistingDirectory(owner, QStringLiteral("Laufwerk Auswahl"),
                                                   start);
      }) {
    setObjectName(QStringLiteral("backup_ruv"));
    platform::screens().add(this);
    setWindowTitle(QStringLiteral("BACKUP / RESTORE"));
    setModal(true);
    // Has to come before fillList, which writes into list_ and newBase_.
    buildControls();
    fillList();
    platform::fitRowsToFontBelow(this);
}

void BackupRuv::buildControls() {
    auto* root = new QVBoxLayout(this);
    auto* title = new QLineEdit(
        QStringLiteral("Daten Backup  --  Daten Restore  (nur  *.dbf  sichtbar)"), this);
    title->setObjectName(QStringLiteral("Txt_Titel"));
    title->setEnabled(false);
    root->addWidget(title);

    auto* middle = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List_Verzeichnis"));
    list_->setMinimumSize(360, 300);
    info_ = new QLabel(
        QStringLiteral("Ohne Auswahl eines Verzeichnisses wird das Unterverzeichnis  ruv__copy  "
                       "verwendet."),
        this);
    info_->setObjectName(QStringLiteral("Lbl_Info"));
    info_->setWordWrap(true);
    listColumn->addWidget(list_);
    listColumn->addWidget(info_);
    middle->addLayout(listColumn, 1);

    auto* side = new QVBoxLayout;
    // Auto-default is passed as Off for the buttons of this dialog: in a QDialog an auto-default
    // button can be pressed by Enter typed in a line edit, and here Enter in the name box is meant
    // to finish the name.
    QPushButton* drive =
        platform::namedButton(this, "Cmd_LW", QStringLiteral("LW"),
                              QStringLiteral("Laufwerk Auswahl"), platform::AutoDefault::Off);
    auto* newFolder = new platform::VerticalLabel(QStringLiteral("Neues Verzeichnis "), this);
    newFolder->setPressable(true);
    newFolder->setObjectName(QStringLiteral("Lbl_Neues_Verzeichnis"));
    newFolder->setToolTip(QStringLiteral("Neues Unterverzeichnis anlegen !"));
    side->addWidget(drive);
    side->addWidget(newFolder);
    side->addStretch();
    middle->addLayout(side);
    root->addLayout(middle);

    auto* newRow = new QHBoxLayout;
    newName_ = new QLineEdit(this);
    newName_->setObjectName(QStringLiteral("Txt_Neues_Verzeichnis"));
    newBase_ = new QLineEdit(this);
    newBase_->setObjectName(QStringLiteral("Txt_Basis_Verzeichnis"));
    newBase_->setReadOnly(true);
    newOk_ = platform::namedButton(this, "Cmd_Verzeichnis_OK", QStringLiteral("OK"), {},
                                   platform::AutoDefault::Off);
    newRow->addWidget(newBase_);
    newRow->addWidget(newName_);
    newRow->addWidget(newOk_);
    root->addLayout(newRow);
    // The row for a new folder stays hidden until onNewFolder shows it; finishNewFolder hides it
    // again.
    for (QWidget* w : {static_cast<QWidget*>(newName_), static_cast<QWidget*>(newBase_),
                       static_cast<QWidget*>(newOk_)}) {
        w->setVisible(false);
    }

    auto* buttons = new QHBoxLayout;
    QPushButton* backup =
        platform::namedButton(this, "Cmd_Backup", QStringLiteral("Backup (Speichern)"),
                              QStringLiteral("Speichern der Daten-Files in das obige Verzeichnis."),
                              platform::AutoDefault::Off);
    QPushButton* restore =
        platform::namedButton(this, "Cmd_Restore", QStringLiteral("Restore (Laden)"),
                              QStringLiteral("Laden der Daten-Files aus dem obigen Verzeichnis."),
                              platform::AutoDefault::Off);
    QPushButton* quit = platform::namedButton(
        this, "Cmd_Beenden", QStringLiteral("Beenden und zurück"), {}, platform::AutoDefault::Off);
    for (QPushButton* b : {backup, restore, quit}) buttons->addWidget(b);
    root->addLayout(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, &BackupRuv::onEntrySelected);
    // The signal brings the item, but onEntryActivated decides by position, so the item is turned
    // back into its row.
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { onEntryActivated(list_->row(item)); });
    connect(drive, &QPushButton::clicked, this, &BackupRuv::onChooseDrive);
    connect(newFolder, &platform::VerticalLabel::clicked, this, &BackupRuv::onNewFolder);
    connect(newName_, &QLineEdit::editingFinished, this, &BackupRuv::finishNewFolder);
    connect(newOk_, &QPushButton::clicked, this, &BackupRuv::finishNewFolder);
    connect(backup, &QPushButton::clicked, this, &BackupRuv::onBackup);
    connect(restore, &QPushButton::clicked, this, &BackupRuv::onRestore);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

void BackupRuv::showFolder(const QString& folder) {
    // Brings the path to one absolute form: "/data/a/../b" becomes "/data/b". Whether the folder
    // exists is not checked here; for a missing one the list has just its first four lines, and
    // backup and restore test their folder themselves.
    shown_ = QDir::cleanPath(QDir(folder).absolutePath());
    fillList();
}

void BackupRuv::fillList() {
    // Clearing and refilling would otherwise emit currentRowChanged and call onEntrySelected on a
    // half-built list. As a result info_ keeps its last text until the operator selects another
    // line.
    const QSignalBlocker block(list_);
    list_->clear();
    const QDir dir(shown_);
    list_->addItem(QDir::toNativeSeparators(QDir(QDir(shown_).rootPath()).absolutePath()));
    list_->addItem(folderText(shown_));
    list_->addItem(QStringLiteral("[..]"));
    auto* line = new QListWidgetItem(QString(40, u'-'), list_);
    // Without flags the row of dashes can be neither selected nor activated.
    line->setFlags(Qt::NoItemFlags);
    for (const QString& sub :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(u'[' + sub + u']', list_);
        // The brackets are for display; the handlers work with the full path kept here under
        // Qt::UserRole.
        item->setData(Qt::UserRole, dir.filePath(sub));
    }
    for (const QString& f :
         dir.entryList({QStringLiteral("*.dbf")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(f, list_);
        item->setData(Qt::UserRole, dir.filePath(f));
    }
    // Refreshed along with the list, so the row for a new folder names the folder in which
    // finishNewFolder would create it.
    newBase_->setText(folderText(shown_));
}

void BackupRuv::onEntrySelected(int row) {
    // Also catches row -1, which Qt reports when no line is current and for which there is no item
    // to read.
    if (row < kNavigationLines) {
        info_->clear();
        return;
    }
    const QListWidgetItem* item = list_->item(row);
    // Read from disk at each selection. If the entry has vanished since the list was filled, the
    // time is invalid and its texts are empty, leaving just the name.
    const QDateTime changed = QFileInfo(item->data(Qt::UserRole).toString()).lastModified();
    info_->setText(item->text() + QStringLiteral("    ") +
                   changed.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("   ") +
                   changed.toString(QStringLiteral("HH:mm:ss")));
}

void BackupRuv::onEntryActivated(int row) {
    if (row == kRootLine) {
        showFolder(QDir(shown_).rootPath());
    } else if (row == kFolderLine) {
        // Activating the folder's own line reads it again, which brings in changes made outside
        // the program.
        fillList();
    } else if (row == kParentLine) {
        QDir up(shown_);
        // cdUp() fails at the root, and the list then stays as it is.
        if (up.cdUp()) showFolder(up.path());
    } else if (row >= kNavigationLines) {
        // The path is copied out first, because showFolder clears the list and deletes the item it
        // came from. A table file passes this branch without effect, as it is not a folder.
        const QString path = list_->item(row)->data(Qt::UserRole).toString();
        if (QFileInfo(path).isDir()) showFolder(path);
    }
}

void BackupRuv::onChooseDrive() {
    const QString chosen = chooseFolder_(this, shown_);
    if (!chosen.isEmpty()) showFolder(chosen);
}

void BackupRuv::onNewFolder() {
    // Marks the name as pending, so that one of the signals connected to finishNewFolder may
    // complete it. Calling this again while the row is open empties the box and starts over.
    newFolderOpen_ = true;
    newName_->clear();
    for (QWidget* w : {static_cast<QWidget*>(newName_), static_cast<QWidget*>(newBase_),
                       static_cast<QWidget*>(newOk_)}) {
        w->setVisible(true);
    }
    // editingFinished comes when the box loses the focus, so the box must first have it for
    // leaving it to count as finishing.
    newName_->setFocus();
}

void BackupRuv::finishNewFolder() {
    // Leaving the box and "OK" both end here; hiding the box makes it lose the focus again.
    if (!newFolderOpen_) return;
    // Must be cleared before the row is hidden: the loss of focus can call this method again from
    // within setVisible(), and with the flag still set the operator would be asked twice about the
    // same name.
    newFolderOpen_ = false;
    for (QWidget* w : {static_cast<QWidget*>(newName_), static_cast<QWidget*>(newBase_),
                       static_cast<QWidget*>(newOk_)}) {
        w->setVisible(false);
    }
    // Trimmed before blanks are replaced, so blanks at the ends vanish instead of turning into
    // underscores: "  Mai Turnier " becomes "Mai_Turnier".
    QString name = newName_->text().trimmed();
    // An empty box counts as changing one's mind and ends without a message.
    if (name.isEmpty()) return;
    name.replace(u' ', u'_');
    if (!validFolderName(name)) {
        error(QStringLiteral("Der Verzeichnisname  '%1'  ist nicht erlaubt.\n"
                             "(Die Zeichen  \\ / : * ? \" < > |  sind nicht möglich.)")
                  .arg(name));
        return;
    }
    const platform::Answer answer =
        platform::messages().ask(QStringLiteral("Neues Verzeichnis:  ..\\") + name +
                                     QStringLiteral("\n\nVerzeichnis erstellen ?"),
                                 QStringLiteral("Neues Verzeichnis wird erstellt."),
                                 platform::Icon::Question, platform::Buttons::YesNo);
    if (answer != platform::Answer::Yes) return;
    // mkdir() creates a single level and also returns false when the folder already exists, so
    // that case ends in the same message.
    if (!QDir(shown_).mkdir(name)) {
        error(QStringLiteral("Das Verzeichnis:\n\n") + folderText(QDir(shown_).filePath(name)) +
              QStringLiteral("\n\nkann nicht erstellt werden."));
        return;
    }
    // The new folder appears in the list but is not entered; shown_ stays as it was, and the
    // operator has to open the folder to use it as the target.
    fillList();
}

void BackupRuv::onBackup() {
    const QString target = backupTarget(work_.dir(), shown_);
    // The default folder is created on demand. Another folder that is missing is not created but
    // reported by the next check, since it may have been removed while it was on show.
    if (isDefaultBackupFolder(work_.dir(), target) && !QFileInfo(target).isDir() &&
        !QDir().mkpath(target)) {
        error(QStringLiteral("Das Verzeichnis:\n\n") + folderText(target) +
              QStringLiteral("\n\nkann nicht erstellt werden."));
        return;
    }
    if (!QFileInfo(target).isDir()) {
        error(missingFolderText(folderText(target)));
        return;
    }
    if (!fileIo_.writable(target)) {
        error(QStringLiteral("In das Verzeichnis:\n\n") + folderText(target) +
              QStringLiteral("\n\nkann nicht geschrieben werden (schreibgeschützt oder voll).\n"
                             "Es wurde nichts gespeichert."));
        return;
    }
    const QString nothingSaved = QStringLiteral(
        "\n\nEs wurde nichts gespeichert; eine ältere Sicherung im Verzeichnis bleibt "
        "unverändert.");
    // The tables are examined before the first copy, so that a damaged set does not replace an
    // older backup that is still good.
    const QString damage = damagedTableOfSet(work_);
    if (!damage.isEmpty()) {
        error(damage + nothingSaved);
        return;
    }
    // The message below promises that an older backup stays unchanged, so copyBackupSet has to
    // keep to that whenever it returns the names of failed files.
    const QStringList failed = copyBackupSet(work_, target, fileIo_);
    if (!failed.isEmpty()) {
        error(errorDiskText(failedFilesText(failed)) + nothingSaved);
        return;
    }
    // Makes the target the shown folder, so the files just written appear in the list and a later
    // press of either button starts from there.
    showFolder(target);
    platform::messages().ask(QStringLiteral("Speichern beendet !"), QString(),
                             platform::Icon::Exclamation, platform::Buttons::Ok);
}

void BackupRuv::onRestore() {
    const QString source = backupTarget(work_.dir(), shown_);
    // A default folder that does not exist yet has nothing to load. It is set up for a later
    // backup, and the operator is told that there is no data.
    if (isDefaultBackupFolder(work_.dir(), source) && !QFileInfo(source).isDir()) {
        QDir().mkpath(source);
        platform::messages().ask(noDataText(folderText(source)), QStringLiteral("Keine Daten:"),
                                 platform::Icon::None, platform::Buttons::OkCancel);
        return;
    }
    if (!QFileInfo(source).isDir()) {
        error(missingFolderText(folderText(source)));
        return;
    }
    // A folder without a set would only take the knock-out tables away.
    if (!holdsBackupSet(source)) {
        platform::messages().ask(noDataText(folderText(source)), QStringLiteral("Keine Daten:"),
                                 platform::Icon::None, platform::Buttons::OkCancel);
        return;
    }
    const platform::Answer answer = platform::messages().ask(
        QStringLiteral("ACHTUNG: alle vorhandenen Dateien werden mit den Daten vom "
                       "Verzeichnis:\n\n") +
            folderText(source) + QStringLiteral("     überspielt !!"),
        QStringLiteral("RESTORE Daten:"), platform::Icon::Question, platform::Buttons::YesNo,
        platform::Answer::No);
    // Up to here no table has been touched, so any answer other than Yes leaves the data as it
    // was.
    if (answer != platform::Answer::Yes) return;
    // Comes after the confirmation, so that declining closes nothing, and before restoreInto
    // starts replacing tables.
    closeKnockOutScreens();
    restoreInto(source);
}

void BackupRuv::restoreInto(const QString& source) {
    RestorePlan plan;
    try {
        // Planning is kept apart from applying: a StoreError thrown here ends the restore before
        // applyRestore has run.
        plan = planRestore(work_, source, isFloppyFolder(source));
    } catch (const store::StoreError& e) {
        error(e.message());
        return;
    }
    // A notice, not a stop: the rest of the plan is still applied below.
    if (plan.groupListMissingOnFloppy) {
        platform::messages().ask(
            QStringLiteral("tt_ausw.dbf   fehlt !\n\nRESTORE der einzelnen Gruppen bitte mit "
                           "EXPLORER kopieren."),
            QStringLiteral("FEHLER:"), platform::Icon::None, platform::Buttons::OkCancel);
    }
    const QString failure = applyRestore(work_, plan, fileIo_);
    // A failed application ends here, without the closing report, the structure check or the
    // display refresh.
    if (!failure.isEmpty()) {
        error(failure);
        return;
    }
    // Refused files do not hold up the others; they are named once the rest of the plan has been
    // applied, and the report on completeness follows separately.
    if (!plan.refused.isEmpty()) error(restoreRefusedText(plan.refused));
    if (restoreComplete(plan.missing)) {
        platform::messages().ask(QStringLiteral("RESTORE abgeschlossen !"), QString(),
                                 platform::Icon::Exclamation, platform::Buttons::Ok);
    } else {
        error(restoreMissingText(plan.missing));
    }
    try {
        // Runs after an incomplete restore too, because the tables that did arrive are in use from
        // now on. If the check throws, the display refresh is skipped and the error follows the
        // report already shown.
        structurPruef(work_, QStringLiteral("RESTORE"));
        refreshDisplayAfterRestore(work_, displayDir_, displayIo_);
    } catch (const store::StoreError& e) {
        error(e.message());
    }
}

void BackupRuv::error(const QString& text) {
    // The answer is dropped, as Ok is the one button offered.
    platform::messages().ask(text, QStringLiteral("FEHLER:"), platform::Icon::Exclamation,
                             platform::Buttons::Ok);
}

bool BackupRuv::event(QEvent* event) {
    // Done whenever this window becomes the active one, not just when it opens. The event is then
    // passed on, so QDialog still handles the activation itself.
    if (event->type() == QEvent::WindowActivate) platform::flags().clearScannerOwners();
    return QDialog::event(event);
}

}  // namespace shell
