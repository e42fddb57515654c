#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "groupstage/html_pages.h"
#include "store/work_folder.h"

class QPushButton;

namespace platform {
class GroupMover;
}

namespace groupstage {

// The page that writes chosen, freshly evaluated groups as HTML files for publishing.
class HtmlPage : public QWidget {
    Q_OBJECT
  public:
    // Asks for the file to write, starting with the default name; empty when cancelled.
    using SaveChooser = std::function<QString(const QString& defaultName)>;
    explicit HtmlPage(store::WorkFolder work, QWidget* parent = nullptr);

    // Tests answer the save dialog themselves.
    void setSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }

    // Fills the choice with the evaluated groups; false (after telling why) when there is none.
    bool enter();
    void write(HtmlKind kind);
    std::vector<HtmlGroup> chosen() const;

  signals:
    void left();

  private:
    store::WorkFolder work_;
    SaveChooser chooser_;
    QString turnierName_;
    QString previewPath_;
    platform::GroupMover* mover_ = nullptr;
    QPushButton* preview_ = nullptr;
};

}  // namespace groupstage
