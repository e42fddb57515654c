#pragma once

#include <QString>

// The name of a new follow-up group, typed into its name box. It becomes a group code and so
// the name of the group's files: it passes the program's group-code check, with the texts of
// this box.
namespace followup {

struct FollowUpName {
    QString name;     // the accepted name, trimmed, inner blanks as "_"; empty: no name
    QString refusal;  // why the text was refused; the box keeps it and the focus
    QString notice;   // told after an inner blank became "_"
    bool accepted() const { return refusal.isEmpty(); }
    QString padded() const { return name.leftJustified(4, u' '); }
};

FollowUpName checkFollowUpName(const QString& text);

}  // namespace followup
