#pragma once

#include <QWidget>
#include <functional>

#include "groupstage/upload_lists.h"
#include "store/session.h"

namespace platform {
class GroupMover;
}

// The page on which the groups for the results service's upload file are chosen, with the list
// of results whose age class the service did not take over and the help on the service.
namespace groupstage {

class UploadPage : public QWidget {
    Q_OBJECT
  public:
    using Help = std::function<void(QWidget* parent)>;
    // Asks for the upload file's name; an empty answer cancels.
    using SaveChooser = std::function<QString(const QString& proposed)>;
    explicit UploadPage(store::Session& session, QWidget* parent = nullptr);

    // The help window on the results service lives with the federation import.
    void setHelp(Help help);
    // The page has just come to the front: the reminder, then every group with seats.
    void enter();
    // The results of age classes outside the tournament, from the last upload run.
    void showAgeClassMismatches();
    // One of the four lists on the last upload file.
    void showList(UploadList list);
    // "XML- Datei erstellen": the chosen groups into the upload file.
    void writeUploadFile();
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }
    platform::GroupMover* mover() const { return mover_; }

  signals:
    void left();

  private:
    store::Session& session_;
    Help help_;
    SaveChooser chooser_;
    platform::GroupMover* mover_ = nullptr;
    QWidget* info_ = nullptr;
};

}  // namespace groupstage
