#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "store/work_folder.h"

// Which groups were evaluated, keyed by group code, each with the state of its game table at
// that moment. Results typed in another window after the evaluation change the game table, so
// the group counts as not evaluated again and its standings are computed anew before they are
// read. (The special-system pages keep the same kind of marks; the two may become one.)
namespace followup {

// The game table as a fingerprint: its size and a hash of its bytes; empty when it is missing.
QByteArray gameTableFingerprint(const store::WorkFolder& work, const QString& code);

class EvaluationMarks {
  public:
    // True when the group was evaluated, its game table has not changed since and its
    // standings table exists.
    bool isCurrent(const store::WorkFolder& work, const QString& code) const;
    // Notes the evaluation of the group as of its game table now.
    void mark(const store::WorkFolder& work, const QString& code);
    // Whether the group was evaluated at all in this opening (the list's "JA").
    bool evaluated(const QString& code) const { return marks_.contains(code.trimmed()); }

  private:
    QHash<QString, QByteArray> marks_;  // by trimmed code
};

}  // namespace followup
