#pragma once

#include <QWidget>
#include <vector>

#include "bridge/definitions.h"
#include "bridge/draw_save.h"

class QButtonGroup;
class QLabel;
class QTreeWidget;

namespace bridge {

class z_ruv_ko;

// Page 4: the knock-out program's singles disciplines, the groups of the chosen one, and the
// four steps: enter the groups (page 5), collect and seed the qualifiers into the draw file,
// show the draw (page 6), save it for the knock-out program.
class DefinitionsPage : public QWidget {
    Q_OBJECT
  public:
    explicit DefinitionsPage(z_ruv_ko& window);

    // `Cmd_Gew_KO`: the tests, the clean-up of ruv_def, the page shown.
    void enter();
    // "Beenden und Zurück" (also Esc).
    void cancel();
    // A click on a discipline of the list (its row).
    void chooseDiscipline(int row);
    // The end of the discipline choice when a path is chosen.
    void endChoice();
    // `grup_listing`.
    void grup_listing();
    // After page 5 saved: the counts and the group list again.
    void afterSaving();
    // Page 4 in front again (from page 5 or 6).
    void comeBack();

    // Steps 2 to 4.
    void Cmd_einsammeln();
    void Cmd_Ko_anzeigen();
    void Cmd_Uebernehmen();

    const std::vector<DisciplineEntry>& disciplines() const { return disciplines_; }
    const std::vector<ListedGroup>& listing() const { return listing_; }
    SaveTarget target() const;
    // The draw built in this visit, still open for step 3; empty alias when none.
    QString openDraw() const { return drawAlias_; }
    void closeDraw();

  private:
    void fillDisciplines();
    void refreshNote();
    QString heading() const;

    z_ruv_ko& window_;
    std::vector<DisciplineEntry> disciplines_;
    std::vector<ListedGroup> listing_;
    QString drawAlias_;
    int drawSize_ = 0;
    QTreeWidget* lstDisz_ = nullptr;
    QTreeWidget* list1_ = nullptr;
    QLabel* head_ = nullptr;
    QWidget* container1_ = nullptr;
    QLabel* note_ = nullptr;
    QButtonGroup* target_ = nullptr;
};

// The heading of page 4 while no discipline is chosen.
inline const QString kNoDiscipline = QStringLiteral("_________________");

}  // namespace bridge
