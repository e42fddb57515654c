/*
 * Works out, for a clicked first-round slot, which player number and seeding position it stands
 * for, and words the picker's heading and replace question from them. The differences between the
 * windows lie in one table of traits, which the functions read instead of having a branch per
 * window. A caller first fetches its traits, then gets the numbers from slotNumbers, and passes
 * both on to the text functions.
 */
#include "knockout/common/picker_caller.h"

#include <array>

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/tree.h"

namespace knockout {

namespace {

using NumberFrom = CallerTraits::NumberFrom;
using PartBy = CallerTraits::PartBy;
using Position = CallerTraits::Position;

// The initialisers are positional and must follow the field order of CallerTraits. The first entry
// is also the fallback of callerTraits.
constexpr std::array<CallerTraits, 5> kCallers{{
    {PickerCaller::Ko16, "16er", true, NumberFrom::Seed, PartBy::Ko48Teil, 48, Position::Seed,
     engine::kKoHptTro, "TLN_Haupt", "TLN_Trost", true, 99, true, "KO-HAUPT", "KO_TROST"},
    {PickerCaller::Ko8, "8er", true, NumberFrom::Seed, PartBy::Container, 16, Position::Seed,
     engine::kKoHpt8Tro8, "Tln_Hpt8_Tro8", nullptr, true, 99, true, "KO-HAUPT", "KO_TROST"},
    {PickerCaller::Top48, "T48", false, NumberFrom::Comment, PartBy::Ko80Teil, 0,
     Position::GroupAndField, "Top48", "Top48Spieler", nullptr, false, 3, false, "männlich",
     "weiblich"},
    {PickerCaller::Top24B, "T24", false, NumberFrom::Comment, PartBy::Ko48Teil, 0,
     Position::CommentTail, "Top24_KO", "Top24Spieler", nullptr, true, 1, false, "männlich",
     "weiblich"},
    {PickerCaller::Top24A, "T24a", false, NumberFrom::Comment, PartBy::Ko80Teil, 64,
     Position::CommentTail, "Top24a_KO", "Top24aSpieler", nullptr, true, 1, false, "männlich",
     "weiblich"},
}};

// Zero means the first draw or part. The container case leaves the switch and yields just a 0 or 1
// flag, so such a caller needs a positive offsetOfSecond; otherwise the 1 itself would be added to
// the player number.
int partValue(const CallerTraits& traits, const PickerSlot& slot, const PickerView& view) {
    switch (traits.partBy) {
        case PartBy::Ko48Teil:
            return view.ko48Teil;
        case PartBy::Ko80Teil:
            return view.ko80Teil;
        case PartBy::Container:
            break;
    }
    return drawOfContainer(slot.container) == u"TROST" ? 1 : 0;
}

// The number before the first "_" of a comment ("39_RNo_E" gives 39).
std::optional<int> commentNumber(const QString& comment) {
    bool ok = false;
    const int n = comment.section(u'_', 0, 0).trimmed().toInt(&ok);
    // Zero, a negative number and text that is no number all count as no number.
    return ok && n > 0 ? std::optional<int>(n) : std::nullopt;
}

// The field digit of a Top48 start slot: 1 for the R draw, 2 for S, 3 for F; the lower half
// (places 25-48) counts on from 4.
QString groupAndField(const QString& comment, char letter, int ko80Teil) {
    int digit = letter == 'R' ? 1 : letter == 'S' ? 2 : letter == 'F' ? 3 : 0;
    if (digit == 0) return {};
    // Both lower halves, 80 and 240, leave 80 after the modulo. An S slot with group letter E in
    // part 240 thus gets 2 + 3 = 5, position "E5".
    if (ko80Teil % 160 == 80) digit += 3;
    return comment.right(1) + QString::number(digit);
}

QString twoChars(int n) {
    return QString::number(n).rightJustified(2, u' ');
}

}  // namespace

const CallerTraits& callerTraits(PickerCaller caller) {
    for (const CallerTraits& s : kCallers)
        if (s.caller == caller) return s;
    return kCallers.front();
}

// "Cont_Trost" gives "TROST". The upper-casing matters, since partValue compares with the capital
// form.
QString drawOfContainer(const QString& container) {
    return container.trimmed().right(5).toUpper();
}

std::optional<SlotNumbers> slotNumbers(const CallerTraits& traits, const PickerSlot& slot,
                                       const PickerView& view) {
    const auto name = engine::SlotName::parse(slot.name.trimmed().toStdString());
    if (!name || name->number <= 0) return std::nullopt;
    SlotNumbers n;
    // Two neighbouring labels share one seed: R5 and R6 both give 3.
    n.seed = (name->number + 1) / 2;
    const int part = partValue(traits, slot, view);
    n.second = part != 0;
    // A fixed offset wins over the caller's value. Sixteen-player consolation adds 48, so seed 3
    // becomes number 51; Top48 has offset 0 and adds its part value, so in part 240 the comment
    // "39_RNo_E" becomes 279.
    const int offset = !n.second ? 0 : traits.offsetOfSecond > 0 ? traits.offsetOfSecond : part;
    if (traits.numberFrom == NumberFrom::Seed) {
        n.number = n.seed + offset;
    } else {
        const auto lead = commentNumber(slot.comment);
        // Without a leading number the player cannot be identified, so the whole result is dropped
        // rather than returned with number 0.
        if (!lead) return std::nullopt;
        n.number = *lead + offset;
    }
    switch (traits.position) {
        case Position::Seed:
            n.position = twoChars(n.seed);
            break;
        case Position::CommentTail:
            // The last two characters are taken as they stand; a shorter comment is used whole.
            n.position = slot.comment.trimmed().right(2);
            break;
        case Position::GroupAndField:
            n.position = groupAndField(slot.comment.trimmed(), name->letter, view.ko80Teil);
            break;
    }
    return n;
}

QString pickerHeading(const CallerTraits& traits, const PickerSlot& slot, const SlotNumbers& n) {
    // The container test picks out the eight-player window, whose heading also names the draw. The
    // sixteen-player window takes the other branch, where position already holds the padded seed.
    if (traits.partBy == PartBy::Container)
        return QStringLiteral("Spieler für:   ") + drawOfContainer(slot.container) +
               QStringLiteral("RUNDE") + QStringLiteral("   SetzPos.Nr.  ") + twoChars(n.seed);
    return QStringLiteral("Spieler für:    SetzPos.Nr.   ") + n.position;
}

QString replaceQuestion(const CallerTraits& traits, const PickerSlot& slot, const SlotNumbers& n,
                        const QString& name) {
    // The names are joined by concatenation, not with arg, so a percent sign in a caption cannot
    // be taken for a place marker.
    const QString rest = QStringLiteral("    belegt mit:   '") + slot.caption +
                         QStringLiteral("'\r\rAustauschen mit:  '") + name + QStringLiteral("'  ?");
    if (traits.mainConsolation) return QStringLiteral("Setz-Nr: ") + twoChars(n.seed) + rest;
    return QStringLiteral("SetzPos.-Nr:   '") + n.position + u'\'' + rest;
}

}  // namespace knockout
