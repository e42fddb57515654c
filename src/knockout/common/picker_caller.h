#pragma once

#include <QString>
#include <optional>

// What the player picker takes from the window that opens it: the slot that was right-clicked,
// the part of the draw on show, and the numbers that follow from them. The five knock-out
// windows differ only in the data of their CallerTraits.
namespace knockout {

// The windows that open the picker, by the kind they pass: "16er", "8er", "T48", "T24" (Top24
// variant B), "T24a" (Top24 variant A).
enum class PickerCaller { Ko16, Ko8, Top48, Top24B, Top24A };

// The right-clicked first-round slot label.
struct PickerSlot {
    QString name = {};     // letter and label number: "R5", "F29"
    QString caption = {};  // the player shown there
    // Top systems: the record in the part, "_RNo_" or "_LNr_", the group letter (and place).
    QString comment = {};
    QString container = {};  // eight-player window: "Cont_Haupt" or "Cont_Trost"
};

// The caller's values that tell which discipline, draw or part is on show.
struct PickerView {
    int aktivD0 = 0;   // main/consolation: the discipline shown
    int ko48Teil = 0;  // sixteen-player: 0 main, 48 consolation; Top24 B: 0 men, 48 women
    int ko80Teil = 0;  // Top48: 0, 80, 160, 240; Top24 A: 0 men, 64 women
};

struct CallerTraits {
    PickerCaller caller;
    const char* kind;
    // The main/consolation windows: discipline rows, the age-class filter, the seed in the
    // heading.
    bool mainConsolation;
    // The player number is the seed or the number leading the slot's comment, plus the offset of
    // the draw or part on show.
    enum class NumberFrom { Seed, Comment } numberFrom;
    // Which of the caller's values tells the draw or part on show.
    enum class PartBy { Ko48Teil, Ko80Teil, Container } partBy;
    int offsetOfSecond;  // added outside the first draw or part; 0: the caller's value itself
    // The seeding position of a Top slot: the comment's last two characters (group letter and
    // place), or its group letter with the field digit of the slot's draw.
    enum class Position { Seed, CommentTail, GroupAndField } position;
    const char* bracketTable;
    const char* playerTable;
    const char* secondPlayerTable;  // sixteen-player consolation draw; nullptr: the same table
    // A candidate without internal number counts as placed when name and club stand in the draw.
    bool placedByNameAndClub;
    // Before placing, a candidate's name is looked for in the draws up to this `D_3`, in every
    // draw of the discipline or in the part on show only.
    int ownRowsMaxD3;
    bool ownRowsAllDraws;
    // The message naming where the name stands, by the row's `D_1` "H" and otherwise.
    const char* wordForH;
    const char* wordOther;
};

const CallerTraits& callerTraits(PickerCaller caller);

// The numbers of the clicked slot.
struct SlotNumbers {
    int seed = 0;         // (label number + 1) / 2
    int number = 0;       // the player number of the slot
    bool second = false;  // the slot lies outside the first draw or part
    QString position;     // Top: the seeding position
};

// Nothing when the label or its comment carries no number.
std::optional<SlotNumbers> slotNumbers(const CallerTraits& traits, const PickerSlot& slot,
                                       const PickerView& view);

// The eight-player draw of a container: "HAUPT" or "TROST" (its last five letters).
QString drawOfContainer(const QString& container);

// The picker's heading for the slot.
QString pickerHeading(const CallerTraits& traits, const PickerSlot& slot, const SlotNumbers& n);

// The question before a taken slot gets another player.
QString replaceQuestion(const CallerTraits& traits, const PickerSlot& slot, const SlotNumbers& n,
                        const QString& name);

}  // namespace knockout
