/*
 * Derives the caption of an age class and the proposed group name from the option number and the
 * sex; an option out of range gives an empty string.
 */
#include "followup/top/name_proposals.h"

namespace followup {
namespace {

constexpr const char* kClasses[] = {"U11", "U12", "U13", "U14", "U15", "U18"};
constexpr int kAdult = 7;

}  // namespace

QString ageClassCaption(int option, bool female) {
    if (option < 1 || option > kAgeOptions) return {};
    // The adult class must return before the lookup below, since option 7 would index past the six
    // entries of kClasses.
    if (option == kAdult) return female ? QStringLiteral("Damen") : QStringLiteral("Herren");
    return (female ? QStringLiteral("Mädchen ") : QStringLiteral("Jungen ")) +
           QLatin1String(kClasses[option - 1]);
}

QString proposedName(Prefix prefix, const char* suffix, int option, bool female) {
    if (prefix == Prefix::None || suffix == nullptr || option < 1 || option > kAgeOptions)
        return {};
    const QString tail = QString::fromLatin1(suffix);
    if (option == kAdult) return (female ? QStringLiteral("D_") : QStringLiteral("H_")) + tail;
    const QChar sex = female ? u'M' : u'J';
    const QChar digit = QChar(u'0' + (option == 6 ? 8 : option));
    // For girls, option 3 and suffix "E", an intermediate group becomes "M13E" and any other
    // "3ME".
    if (prefix == Prefix::Intermediate) return sex + QStringLiteral("1") + digit + tail;
    return digit + QString(sex) + tail;
}

}  // namespace followup
