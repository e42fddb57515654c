#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "knockout/sixteen/ko16_schedule.h"
#include "platform/outcome.h"

// What the sixteen-player schedule panels hold and do, without their widgets: the boxes of the
// four rounds, the remembered round, the unsaved marks, the discipline and draw a round was
// loaded for, and the writing of a round or of the automatic plan into the bracket table.
namespace knockout::sixteen {

// The table box ("T 99") and time box ("99:99") of one match, as the panel shows them.
struct Ko16Box {
    bool visible = false;
    QString table = QStringLiteral("T   ");
    QString time = QStringLiteral("  :  ");
};

class Ko16ScheduleState {
  public:
    // The window's open KO_Hpt_Tro; null while none is open.
    using Bracket = std::function<store::Table*()>;
    explicit Ko16ScheduleState(Bracket bracket);

    // The discipline and draw the window shows.
    void setShown(int d0, QChar d1) {
        d0_ = d0;
        d1_ = d1;
    }
    QChar shownDraw() const { return d1_; }

    // The round of the button pressed last (0 before the first press); it outlives resets and
    // the closing of the panel.
    int rememberedRound() const { return remembered_; }
    // The round whose button is written in magenta; a reset writes all in black.
    int highlightedRound() const { return highlighted_; }
    bool marked(int round) const { return marks_.at(static_cast<std::size_t>(round - 1)); }
    const Ko16Box& box(int round, int k) const;

    // The operator typed into a box: the text is kept and its round marked.
    void typeTable(int round, int k, const QString& text);
    void typeTime(int round, int k, const QString& text);

    // Every box hidden and blank; the remembered round and the marks stay.
    void reset();

    enum class Leaving { OtherRound, Close, OtherDraw };
    // The question before the remembered round is left with unsaved typing; nothing otherwise.
    std::optional<platform::Message> saveQuestion(Leaving how) const;
    // The answer No: the typed values are dropped and the mark cleared.
    void discard();

    // The round button: the open matches of the round of the shown discipline and draw with
    // their stored plan, after a reset; all eight blank when no bracket table is open.
    void showRound(int round);
    // "Speichern": the remembered round into the discipline and draw it was loaded for, when it
    // carries the mark.
    platform::Outcome save();
    // "Zeitplan eintragen": both draws of the shown discipline.
    platform::Outcome planAutomatically(const Ko16AutoRequest& request);

  private:
    Bracket bracket_;
    int d0_ = 0;
    QChar d1_ = u'H';
    int loadedD0_ = 0;
    QChar loadedD1_ = u'H';
    int remembered_ = 0;
    int highlighted_ = 0;
    std::array<bool, kScheduleRounds> marks_{};
    std::array<std::array<Ko16Box, kMatchesPerRound>, kScheduleRounds> boxes_{};
};

}  // namespace knockout::sixteen
