#pragma once

#include <QDialog>
#include <vector>

#include "knockout/common/age_class_cursor.h"
#include "knockout/common/discipline_block.h"
#include "knockout/common/discipline_host.h"
#include "knockout/common/discipline_kind.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace knockout {

inline constexpr const char* kFormAkCode = "Form_AkCode";

// The discipline picker of the eight- and sixteen-player main and consolation windows: chooses
// the discipline the window shows, creates one from the age-class list, or deletes one with
// everything that belongs to it. Modeless; it closes itself when an entry was acted on.
class Hpt_Tro_AkCode : public QDialog {
    Q_OBJECT

  public:
    // How the window opens it: from "Disziplin" or from "KO-Felder löschen".
    enum class Mode { Disziplin, Loeschen };
    // What a double click in the list does: choose, create or delete.
    enum class ListMode { Choose, Neu, Loeschen };

    // The window stays the picker's caller until the picker closes.
    Hpt_Tro_AkCode(Mode mode, DrawKind kind, DisciplineHost& host, QWidget* parent = nullptr,
                   DisciplineBlockBuilder build = appendDisciplineBlock);

    // Closes a picker still open, then shows a new one over the window.
    static Hpt_Tro_AkCode* openFor(Mode mode, DrawKind kind, DisciplineHost& host, QWidget* parent,
                                   DisciplineBlockBuilder build = appendDisciplineBlock);

    ListMode listMode() const { return listMode_; }

  public slots:
    void Cmd_Neufeld();
    void Cmd_loeschen();
    void Cmd_Abbr();  // also Esc

  private:
    void buildControls();
    void disziplin_start();
    void disziplin_loeschen();
    void showDisciplines();
    void showAgeClasses();
    void actOn(int row);
    void choose(const Discipline& d);
    // Shows the window what a creation or deletion did, then tells the operator.
    void hand(const DisciplineEdit& edit);
    void create(const AgeClassRow& row);
    void remove(const Discipline& d);
    bool bracketOpen() const;

    DrawKind kind_;
    DisciplineHost& host_;
    DisciplineBlockBuilder build_;
    ListMode listMode_ = ListMode::Choose;
    std::vector<AgeClassRow> cursor_;  // the age classes while the list shows them
    QListWidget* list_ = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* abbr_ = nullptr;
    QCheckBox* check1_ = nullptr;
};

// `form_akcode_schliessen`: closes the first open picker, if any.
void form_akcode_schliessen();

}  // namespace knockout
