#pragma once

#include <QString>
#include <QWidget>

#include "bridge/bridge_io.h"
#include "store/session.h"
#include "store/work_folder.h"

class QStackedWidget;

namespace bridge {

class StartPage;
class TakeoverPage;
class DefinitionsPage;
class GroupsPage;
class DrawPage;
class UploadPage;

// The bridge to the separate knock-out program: taking its participants into the group stage,
// the groups and quotas of its singles disciplines, the qualifiers seeded into draw files for it,
// and the path to its data. No title bar, not movable, modeless; it works in a set of open tables
// of its own. Its pages are brought to the front without tabs.
class z_ruv_ko : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* kFormName = "z_ruv_ko";

    explicit z_ruv_ko(const store::WorkFolder& work, BridgeIo io = BridgeIo::system(),
                      QWidget* parent = nullptr);
    ~z_ruv_ko() override;

    // Opens the window as the main menu does; parent: the (modal) window that opens it.
    static z_ruv_ko* open(const store::WorkFolder& work, QWidget* parent);

    // Window properties.
    QString path_keypress;   // the path as typed, not stored yet
    QString path_ruv_ko;     // the folder draw files are saved into
    QString disz_gewaehlt;   // the chosen knock-out discipline's code
    QString disz_bemerkung;  // its description

    const store::WorkFolder& work() const { return work_; }
    store::Session& session() { return session_; }
    const BridgeIo& io() const { return io_; }
    // The path in use: the path box trimmed, with its final backslash.
    QString pathInUse() const;
    // Stores a typed path once a page's test passed it; nothing when none was typed. False, with
    // the operator told why, when the path cannot be stored: the page goes no further.
    bool saveTypedPath();
    // Ends the discipline choice of page 4 (a path was chosen with the search help).
    void endDisciplineChoice();

    void showPage(QWidget* page);
    QStackedWidget* pageFrame() const { return pages_; }
    StartPage* startPage() const { return page1_; }
    TakeoverPage* takeoverPage() const { return page3_; }
    DefinitionsPage* definitionsPage() const { return page4_; }
    GroupsPage* groupsPage() const { return page5_; }
    DrawPage* drawPage() const { return page6_; }
    UploadPage* uploadPage() const { return page7_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    store::WorkFolder work_;
    store::Session session_;
    BridgeIo io_;
    QStackedWidget* pages_ = nullptr;
    StartPage* page1_ = nullptr;
    TakeoverPage* page3_ = nullptr;
    DefinitionsPage* page4_ = nullptr;
    GroupsPage* page5_ = nullptr;
    DrawPage* page6_ = nullptr;
    UploadPage* page7_ = nullptr;
};

}  // namespace bridge
