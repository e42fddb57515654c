#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "bridge/upload_hook.h"
#include "bridge/upload_start.h"
#include "groupstage/upload_lists.h"

class QCheckBox;

namespace platform {
class GroupMover;
}

namespace bridge {

class z_ruv_ko;

// Page 7 of the bridge window: the groups and the knock-out parts of a combined tournament
// chosen for the results service's one upload file, the writer, and the lists that explain
// which games did not reach the file.
class UploadPage : public QWidget {
    Q_OBJECT
  public:
    using SaveChooser = std::function<QString(const QString& proposed)>;
    using Help = std::function<void(QWidget* parent)>;
    explicit UploadPage(z_ruv_ko& window);

    // The start page's "RUV / KO     Click-TT   Upload-Datei erstellen".
    void enter();
    // `ko_ausw_clicktt`: the knock-out source list from the disciplines and accepted systems.
    void fillKnockOutList();
    // "XML- Datei erstellen".
    void writeUploadFile();
    // Lists 1 to 5 on the last upload file.
    void showList(groupstage::UploadList list);
    // List 6: the pairs the service does not know.
    void showPairErrors();
    // "Beenden und Zurück".
    void leave();

    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    void setHelp(Help help);
    platform::GroupMover* groups() const { return groups_; }
    platform::GroupMover* knockOut() const { return knockOut_; }
    // The special systems accepted at the last start, in the order they were asked for.
    const std::vector<const SpecialSystem*>& accepted() const { return accepted_; }
    const std::optional<KoProgramFiles>& koFiles() const { return files_; }

  private:
    // Asks for one special system found: offered, or deleted (its window closed first).
    void askSpecialSystem(const SpecialSystem& s, int rows);
    QString localPath(const QString& windowsPath) const;

    z_ruv_ko& window_;
    platform::GroupMover* groups_ = nullptr;
    platform::GroupMover* knockOut_ = nullptr;
    QCheckBox* hideDoubles_ = nullptr;
    QWidget* info_ = nullptr;
    SaveChooser chooser_;
    Help help_;
    std::vector<const SpecialSystem*> accepted_;
    std::optional<KoProgramFiles> files_;
    QString pathDefault_;  // `path_default`
};

}  // namespace bridge
