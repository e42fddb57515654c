#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "knockout/common/discipline_host.h"
#include "knockout/common/discipline_kind.h"
#include "knockout/common/group_assignment.h"
#include "knockout/common/group_selection.h"
#include "store/session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace platform {
class DropList;
}

namespace knockout {

inline constexpr const char* kFormGruppendef = "FORM_GRUPPENDEF";

// The group assignment of one main and consolation discipline: which groups feed its main and
// its consolation draw, with their quotas, strongest group first. Modal; it works on the tables
// of the caller's session and writes ruv_def only on "Speichern".
class Hpt_Tro_Gru_Def : public QDialog {
    Q_OBJECT

  public:
    // Opens it modal for the given discipline. A number beyond the group-definition code is
    // refused with its message and opens nothing.
    static Hpt_Tro_Gru_Def* openFor(DrawKind kind, int number, const QString& name,
                                    store::Session& session, QWidget* parent = nullptr);
    // The same for the window's current discipline and trimmed heading.
    static Hpt_Tro_Gru_Def* openFor(DrawKind kind, DisciplineHost& host, QWidget* parent = nullptr);

    const GroupAssignment& assignment() const { return work_; }

  public slots:
    void cmdAdd();
    void Cmd_Aendern();
    void Cmd_entfernen();
    void Cmd2_entfernen();
    void Cmd_Speichern();
    void Cmd_Abbr3();
    void Cmd_Info_Ausw();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

  private:
    Hpt_Tro_Gru_Def(DrawKind kind, const QString& code, const QString& name,
                    store::Session& session, QWidget* parent);
    void buildControls(const QString& name);
    void opening();
    void fillSelection();
    void fillLists();
    void teiln_zaehlen();
    void listsReordered();
    void hauptMarked();
    void clickedIn(platform::DropList* list);
    bool save();
    // The session's table, opened when the folder has it; null when it has not.
    store::Table* table(const QString& name);

    DrawKind kind_;
    store::Session& session_;
    GroupAssignment work_;
    GroupSelection selection_;
    bool filling_ = false;
    QStringList opened_;  // tables this dialog opened in the caller's session
    QLabel* lblDisziplin_ = nullptr;
    QTreeWidget* list1_ = nullptr;
    QLineEdit* inpGruppe_ = nullptr;
    QSpinBox* anzQuali_ = nullptr;
    platform::DropList* gruppen_ = nullptr;
    platform::DropList* trost_ = nullptr;
    QPushButton* entfernen_ = nullptr;
    QPushButton* entfernen2_ = nullptr;
    QCheckBox* restTln_ = nullptr;
    QLabel* lblAnz_ = nullptr;
    QLabel* lblAnz2_ = nullptr;
};

}  // namespace knockout
