#pragma once

#include <QFrame>
#include <optional>
#include <vector>

#include "knockout/common/schedule_boxes.h"
#include "platform/outcome.h"

class QLabel;
class QPushButton;

namespace knockout {

class AutoSchedulePanel;
class MaskedBox;

// The schedule panel of a knock-out window: per round a table and a time for every open match,
// one round at a time, with its round buttons, "Zurück zum Hauptmenü", "Speichern" and
// "Zeitplan-Automatik". It lies over the draw in place of the command bar; the automatic panel
// opens beside it. While either is open the scanner is held. What the boxes hold and where
// they are stored is the system's.
class SchedulePanel : public QFrame {
    Q_OBJECT
  public:
    bool isOpen() const { return open_; }
    // "Zeitplan": shows the panel as it was left.
    void open();

  signals:
    // "Zurück zum Hauptmenü": the window shows its command bar again.
    void closed();

  protected:
    // pairCounts: how many box pairs each round has, from round 1.
    SchedulePanel(std::vector<int> pairCounts, QWidget* window);
    // The system's automatic panel, made in its constructor, which then paints the panel.
    void setAutomatic(AutoSchedulePanel* automatic);
    AutoSchedulePanel* automaticPanel() const { return automatic_; }

    void refresh();
    void pressRound(int round);
    // Asks q and stores the shown round on Yes; false when that store was refused.
    bool settle(const std::optional<platform::Message>& q);
    void contextMenuEvent(QContextMenuEvent* e) override;

    virtual void typed(int round, int k, bool table, const QString& text) = 0;
    virtual SchedulePairView pairView(int round, int k) const = 0;
    virtual bool women() const = 0;
    virtual int highlightedRound() const = 0;
    // The questions before a round button shows a round and before the panel closes.
    virtual std::optional<platform::Message> roundQuestion() const = 0;
    virtual std::optional<platform::Message> closeQuestion() const = 0;
    virtual void showRound(int round) = 0;
    virtual platform::Outcome saveShown() = 0;

  private:
    struct PairWidgets {
        QLabel* caption = nullptr;
        QLabel* arrow = nullptr;
        MaskedBox* table = nullptr;
        MaskedBox* time = nullptr;
    };

    QWidget* buildButtons();
    void build();
    void back();

    std::vector<int> pairCounts_;
    bool open_ = false;
    std::vector<QPushButton*> roundButtons_;
    std::vector<std::vector<PairWidgets>> pairs_;
    AutoSchedulePanel* automatic_ = nullptr;
};

}  // namespace knockout
