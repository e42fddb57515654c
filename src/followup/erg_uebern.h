#pragma once

#include <QString>
#include <QWidget>

#include "followup/game_list_panel.h"
#include "followup/top/evaluation_marks.h"
#include "followup/top/top_context.h"
#include "platform/path_map.h"
#include "store/session.h"
#include "store/work_folder.h"

class QStackedWidget;

namespace followup {

class CarryPage;
class FollowUpPage;
class SpecialPage;
class SpecialSelector;

// The follow-up window: everything after the preliminary round. Opened without an argument it
// shows page 1, on which follow-up groups are built from standings; opened with "Spezial" it
// shows page 3, the frame of the special systems. The two modes never meet in one opening. It
// keeps its own set of open tables and builds the program's group list aWahl when it opens.
class erg_uebern : public QWidget {
    Q_OBJECT
  public:
    // The window's form name, by which the program finds it open.
    static constexpr const char* kFormName = "erg_uebern";

    erg_uebern(const store::WorkFolder& work, const QString& argument = {},
               QWidget* parent = nullptr, QString displayDir = platform::displayFolder());
    ~erg_uebern() override;

    // Opens the window modeless as the main menu does. parent: the window that opens it; a
    // modal one keeps taking input only from its own child windows, so this must be one.
    static erg_uebern* open(const store::WorkFolder& work, const QString& argument,
                            QWidget* parent);

    // The evaluation wrapper every part of the window computes standings through: writes
    // ENDE_<group> and warns about totally equal players whose game scores are missing.
    // winningGames is passed on by the callers and not used. Always true.
    bool start_auswertung(const QString& group, int seats, int winningGames);

    bool specialMode() const { return special_; }
    store::Session& session() { return session_; }
    QStackedWidget* pageFrame() const { return pages_; }
    FollowUpPage* followUpPage() const { return page1_; }
    CarryPage* carryPage() const { return page2_; }
    SpecialPage* specialPage() const { return page3_; }
    SpecialSelector* selector() const { return selector_; }
    // What the TOP pages work with; its evaluation marks are the program's tt_Array, which
    // the selector's buttons start afresh.
    TopContext& topContext() { return topContext_; }

    // Where "Rundenfolge änderm." opens the round-order dialog.
    void setRoundOrderDialog(GameListPanel::RoundOrderDialog dialog);

  protected:
    bool event(QEvent* event) override;

  private:
    store::WorkFolder work_;
    store::Session session_;
    TopContext topContext_;
    bool special_ = false;
    QStackedWidget* pages_ = nullptr;
    FollowUpPage* page1_ = nullptr;
    CarryPage* page2_ = nullptr;
    SpecialPage* page3_ = nullptr;
    SpecialSelector* selector_ = nullptr;
};

}  // namespace followup
