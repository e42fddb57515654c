#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "platform/messages.h"
#include "store/work_folder.h"

// Which groups have standings that match their game tables. A group is evaluated again as soon
// as its game table changed since its last evaluation, so a build never reads standings that
// lack results entered meanwhile. Keyed by group code, so new groups in the group list need no
// rebuild of the marks.
namespace followup {

struct Evaluation {
    bool failed = false;  // the game table could not be read: the standings are not current
    std::vector<platform::Message> messages;  // for the operator, in order
};

// The rows of tt_ausw for several evaluations in a row, read at the first that needs them: an
// evaluation writes standings tables only, so the list holds for all of them.
class GroupListRead {
  public:
    struct Group {
        int seats = 0;
        int winningGames = 0;
    };
    // The first row of the group; nothing when tt_ausw is missing or does not list it. A
    // damaged tt_ausw throws store::StoreError.
    std::optional<Group> find(const store::WorkFolder& work, const QString& code);

  private:
    bool read_ = false;
    QHash<QString, Group> groups_;  // trimmed code -> its first row
};

class EvaluationMarks {
  public:
    // Evaluates the group unless it is not in tt_ausw, has no game table, or its mark is
    // current (same game table as at its last evaluation, and its standings table exists).
    // Evaluations in a row may share their reading of tt_ausw.
    Evaluation evaluate(const store::WorkFolder& work, const QString& code,
                        GroupListRead* groupList = nullptr);

    // The selector's picks start every group afresh.
    void resetAll() { marks_.clear(); }

    bool isMarked(const QString& code) const { return marks_.contains(code.trimmed()); }

    // For a screen that runs the evaluation itself (the follow-up page, with its ball-count
    // warning): whether the group's mark is current, and noting the evaluation just made.
    bool isCurrent(const store::WorkFolder& work, const QString& code) const;
    void mark(const store::WorkFolder& work, const QString& code);
    bool evaluated(const QString& code) const { return isMarked(code); }

  private:
    QHash<QString, QByteArray> marks_;  // trimmed code -> fingerprint of its game table
};

// The program's one set of marks, shared by the TOP pages and the knock-out windows: every
// button of the special-systems selector starts it afresh.
EvaluationMarks& programMarks();

// The page's name for the evaluation of the group in a combo or name box.
Evaluation spez_auswertung(EvaluationMarks& marks, const store::WorkFolder& work,
                           const QString& code);

// Whether every unlocked game of the group has a result; nothing when it has no game table or
// the table cannot be read.
std::optional<bool> groupComplete(const store::WorkFolder& work, const QString& code);

}  // namespace followup
