/*
 * Supplies the sex word and turns a PartOf into the partition key the engine looks up.
 */
#include "knockout/output/output_profile.h"

namespace knockout::output {

QString sexWord(bool women) {
    return women ? QStringLiteral("weiblich") : QStringLiteral("männlich");
}

std::string partKey(PartOf part, const Shown& shown) {
    switch (part) {
        case PartOf::Shown:
            return shown.key.toStdString();
        // The halves keep only the shown letter: with "D/un" shown, UpperHalf gives "D/ob". An
        // empty key counts as "H".
        case PartOf::UpperHalf:
            return QString(shown.letter()).toStdString() + "/ob";
        case PartOf::LowerHalf:
            return QString(shown.letter()).toStdString() + "/un";
        case PartOf::Main:
            return "H";
        case PartOf::Consolation:
            return "D";
    }
    return {};
}

}  // namespace knockout::output
