#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "knockout/common/bracket_window_base.h"
#include "knockout/common/discipline_host.h"
#include "knockout/engine/main_consolation_players.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace knockout {

// What the eight- and the sixteen-player main and consolation windows hold alike over the
// window base: the discipline on show with its heading, the settings of play, the help and
// group panels, and the engine over the window's tables. Each window builds its own controls
// and sets heading_, info_ and groupBar_ while it does.
class MainConsolationWindow : public BracketWindowBase, public DisciplineHost {
    Q_OBJECT
    Q_PROPERTY(bool Bar_Code8_Aktiv READ Bar_Code8_Aktiv WRITE setBar_Code8_Aktiv)
  public:
    int ko_48_teil() const { return ko48Teil_; }
    int saetze_2_3() const { return saetze_; }
    bool mit_aufruf() const { return mitAufruf_; }
    bool Tische_geaendert() const { return tischeChanged_; }
    bool Bar_Code8_Aktiv() const { return scannerOn_; }
    void setBar_Code8_Aktiv(bool on) { scannerOn_ = on; }

    // The settings panel's "OK": winning games (3, 4 or 2) and match calls.
    void applySettings(int winningGames, bool withCalls);

    // DisciplineHost.
    store::Session& session() override { return session_; }
    int Aktiv_D_0() const override { return aktivD0_; }
    void setAktiv_D_0(int number) override { aktivD0_ = number; }
    QString Ueberschrift() const override;
    void setUeberschrift(const QString& caption) override;
    std::vector<Discipline> arr_Diszipline() const override { return disciplines_; }
    void setArr_Diszipline(std::vector<Discipline> list) override {
        disciplines_ = std::move(list);
    }
    void hideCont_Info1() override;
    void hideCont1_m() override;
    void setTop48_geaendert() override { top48Changed_ = true; }
    void setTop48Spi_geaendert() override {}
    void refreshTableWindow() override;

    // PlayerPickerHost.
    QString ueberschrift() const override { return Ueberschrift(); }

  protected:
    MainConsolationWindow(const BracketWindowTraits& traits, const store::WorkFolder& work,
                          engine::Prompts* prompts, const QString& displayDir, QWidget* parent);

    void mousePressEvent(QMouseEvent* e) override;
    // The window closed: the table window released unless the other main/consolation window
    // (otherForm) still uses it, the tables tidied by tidy, the scanner given up and the window
    // withdrawn from the hand-over under ownForm.
    void closeWindow(QCloseEvent* e, const char* ownForm, const char* otherForm,
                     void (*tidy)(const store::WorkFolder& work));

    // The top bar's "Disziplin" and "Gruppen-Ausw." buttons; the latter opens the group menu
    // after the common start.
    void addDisciplineButtons(QWidget* bar, QHBoxLayout* row,
                              const std::function<void()>& disziplin,
                              const std::function<void()>& commonStart);
    // The group menu `Cont1_m`, hidden at first: the note where one is given (nullptr: none),
    // then its buttons one under the other.
    struct GroupMenuButton {
        const char* name;
        const char* caption;
        const char* tip;
        std::function<void()> run;
    };
    void buildGroupMenu(const char* note, const std::vector<GroupMenuButton>& buttons);

    bool noDiscipline() const;
    // "Noch keine Disziplin ausgewählt." when none is shown; true then.
    bool refusedWithoutDiscipline() const;

    // The other window and the table window use the occupancy too: it is closed after each
    // outcome.
    void closeOccupancy();
    // The engine of the layout over the bracket table, the occupancy and the players, with the
    // settings of play; nothing when a table is missing.
    std::unique_ptr<engine::Engine> drawEngine(const engine::SystemLayout& layout,
                                               const QString& label, engine::Prompts& prompts,
                                               store::Table* players,
                                               const engine::PlayerRegistry* registry);
    // The engine of the slot operations: the players of the discipline on show registered by
    // its draws.
    std::unique_ptr<engine::Engine> playersEngine(engine::MainConsolationDraws draws,
                                                  store::Table* players);

    std::unique_ptr<engine::MainConsolationPlayers> registry_;

    int aktivD0_ = 0;
    int ko48Teil_ = 0;
    std::vector<Discipline> disciplines_;
    int saetze_ = 3;
    bool mitAufruf_ = true;

    QFrame* info_ = nullptr;
    QFrame* groupBar_ = nullptr;
    QLabel* heading_ = nullptr;
};

}  // namespace knockout
