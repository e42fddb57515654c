#pragma once

#include <QFrame>
#include <optional>
#include <vector>

#include "knockout/common/schedule_state.h"

class QLabel;
class QPushButton;

namespace knockout {

class AutoSchedulePanel;
class MaskedBox;

// The schedule panel of a knock-out window (`Cont_Zeitplan`): per round a table and a time for
// every open match of the view shown, one round at a time, with its round buttons, "Zurück zum
// Hauptmenü", "Speichern" and "Zeitplan-Automatik". It lies over the draw in place of the
// command bar; the automatic panel (`Cont_ZpAutom`) opens beside it. While either is open the
// scanner is held. The system's schedule says what the rounds hold and how they are stored.
class SchedulePanel : public QFrame {
    Q_OBJECT
  public:
    // Both panels become children of the window; they start hidden.
    SchedulePanel(const ScheduleDescriptor& schedule, ScheduleBracket& bracket, QWidget* window);

    ScheduleState& state() { return state_; }
    AutoSchedulePanel* automatic() const { return automatic_; }
    bool isOpen() const { return open_; }

    // "Zeitplan": shows the panel as it was left, or with no round shown when the schedule says
    // so.
    void open();
    // "Zurück zum Hauptmenü", also for the window's controls that need the draw: the question
    // first. False when a refused save keeps the panel open.
    bool closePanel();
    // The window is about to show another view. While the panel is open with unsaved typing in
    // the shown round it asks whether to save it into the view shown so far. False when that
    // save was refused.
    bool leaveView();
    // The window shows that view now: the panel is reset and, when open with a round shown,
    // presses that round's button again.
    void enterView(int view);

  signals:
    // The panel closed: the window shows its command bar again.
    void closed();
    // A round or the automatic plan was written into the bracket.
    void planWritten();

  protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    struct PairWidgets {
        QLabel* caption = nullptr;  // only where the schedule names the matches
        QLabel* arrow = nullptr;
        MaskedBox* table = nullptr;
        MaskedBox* time = nullptr;
    };

    QWidget* buildButtons();
    void build();
    void refresh();
    void pressRound(int round);
    // Asks q; Yes stores the shown round, No tells the state. False when the store was refused.
    bool settle(const std::optional<platform::Message>& q);
    bool saveShown();
    void showAutomatic();

    ScheduleState state_;
    bool open_ = false;
    std::vector<QPushButton*> roundButtons_;
    std::vector<std::vector<PairWidgets>> pairs_;
    AutoSchedulePanel* automatic_ = nullptr;
};

}  // namespace knockout
