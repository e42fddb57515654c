#pragma once

#include <QChar>
#include <QString>
#include <vector>

#include "knockout/common/discipline_host.h"
#include "store/dbf_table.h"

// The age classes a new discipline is chosen from (`cursor_ax_code`).
namespace knockout {

// Before an age group that is a discipline already: the masculine ordinal indicator.
inline constexpr QChar kDisciplineMarker = QChar(0x00BA);

struct AgeClassRow {
    QChar ko_vorh = u' ';  // kDisciplineMarker or a blank
    QString age_group;     // without trailing blanks
    QString ak;
    bool ak_vorh = false;  // participants of that age class exist
};

// One row per `ak_xcode` row, the first row of each existing discipline's name marked (an
// empty `disciplines` marks none). Unless `all` is set and provided `ttAlle` has rows, only the
// first row of each age class that occurs in `ttAlle` is kept. `ttAlle` may be null.
std::vector<AgeClassRow> cursor_ax_code(const store::Table& akXcode,
                                        const std::vector<Discipline>& disciplines,
                                        const store::Table* ttAlle, bool all);

// What the list shows of a row: the marker or a blank, a blank, the age group.
QString rowText(const AgeClassRow& row);

// The separator row of the age-class list, never a discipline.
inline const QString kSeparatorAgeGroup = QStringLiteral("#-#-#-#-#");

}  // namespace knockout
