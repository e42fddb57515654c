/*
 * Holds what was typed into the schedule boxes and moves it to and from the bracket table. The
 * shown discipline and draw decide what showRound loads; it remembers the round and its origin,
 * typing marks the round, and save writes it back to that origin. The marks link these steps:
 * saveQuestion asks and save writes only while the remembered round carries one. The table is
 * fetched through bracket_ at each use, so showRound, save and planAutomatically each deal with a
 * null one.
 */
#include "knockout/sixteen/ko16_schedule_state.h"

#include "knockout/engine/ko16_layout.h"
#include "store/store_error.h"

namespace knockout::sixteen {

namespace {

QString roundCaption(int round) {
    return QStringLiteral("Runde %1").arg(round);
}

// The partition is looked up by a one-letter key, so a d1 of H becomes the string "H"; the result
// is empty when no such half is found.
std::optional<engine::PartitionRef> halfOf(const store::Table& t, int d0, QChar d1) {
    return engine::findPartition(t, engine::ko16System(), std::string(1, char(d1.unicode())), d0)
        .ref;
}

platform::Message timed(const QString& text, int ms, platform::Icon icon) {
    platform::Message m;
    m.kind = platform::Message::Kind::Timed;
    m.text = text;
    m.icon = icon;
    m.timeoutMs = ms;
    return m;
}

// Both writing operations end here. The done message is reported only when save() returns; a
// StoreError becomes a refused outcome with the store's own text.
platform::Outcome saved(store::Table& t, platform::Message done) {
    try {
        t.save();
    } catch (const store::StoreError& e) {
        platform::Message m;
        m.text = e.message();
        m.title = QStringLiteral("FEHLER:");
        m.icon = platform::Icon::Stop;
        return platform::refused(m);
    }
    return {true, {std::move(done)}};
}

}  // namespace

Ko16ScheduleState::Ko16ScheduleState(Bracket bracket) : bracket_(std::move(bracket)) {}

// Rounds and boxes count from 1 while the arrays count from 0. A 0 turns into a huge index, which
// at() answers with an exception.
const Ko16Box& Ko16ScheduleState::box(int round, int k) const {
    return boxes_.at(static_cast<std::size_t>(round - 1)).at(static_cast<std::size_t>(k - 1));
}

void Ko16ScheduleState::typeTable(int round, int k, const QString& text) {
    boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1)).table = text;
    // The mark belongs to the whole round, so one typed box makes save write all eight.
    marks_.at(std::size_t(round - 1)) = true;
}

void Ko16ScheduleState::typeTime(int round, int k, const QString& text) {
    boxes_.at(std::size_t(round - 1)).at(std::size_t(k - 1)).time = text;
    marks_.at(std::size_t(round - 1)) = true;
}

void Ko16ScheduleState::reset() {
    for (auto& round : boxes_) round.fill(Ko16Box{});
    highlighted_ = 0;
}

std::optional<platform::Message> Ko16ScheduleState::saveQuestion(Leaving how) const {
    // The test for 0 has to come first, because marked(0) would index outside the array and throw.
    if (remembered_ == 0 || !marked(remembered_)) return std::nullopt;
    const QString round = roundCaption(remembered_);
    platform::Message m;
    switch (how) {
        case Leaving::OtherRound:
            m.text = QStringLiteral("Zeitplan von ") + round +
                     QStringLiteral("  (Platz 1-16)   SPEICHERN ?");
            break;
        case Leaving::Close:
            m.text = QStringLiteral("Zeitplan von ") + round +
                     QStringLiteral(" (Platz 1-16)    SPEICHERN ?");
            break;
        case Leaving::OtherDraw:
            m.text = QStringLiteral("Bisherige Eingaben in Zeitplan von ") + round +
                     QStringLiteral("    SPEICHERN ?");
            break;
    }
    m.title = QStringLiteral("Eingaben wurden nicht gespeichert !");
    m.icon = platform::Icon::Stop;
    m.buttons = platform::Buttons::YesNo;
    m.defaultButton = platform::Answer::Yes;
    return m;
}

void Ko16ScheduleState::discard() {
    // Only the mark goes here; the typed text stays in the boxes until the next reset blanks them.
    if (remembered_ != 0) marks_.at(std::size_t(remembered_ - 1)) = false;
}

void Ko16ScheduleState::showRound(int round) {
    reset();
    auto& boxes = boxes_.at(std::size_t(round - 1));
    store::Table* t = bracket_();
    const auto half = t ? halfOf(*t, d0_, d1_) : std::nullopt;
    if (!half) {
        // Without a table or a matching half the boxes still appear, with the blank contents that
        // reset gave them.
        for (Ko16Box& b : boxes) b.visible = true;
    } else {
        const Ko16Round r = loadKo16Round(*t, *half, round);
        for (std::size_t k = 0; k < r.size(); ++k) {
            boxes[k].visible = r[k].shown;
            // The stored fields carry no decoration: table "12" is shown as "T 12" and time "0930"
            // as "09:30". save() cuts the same positions out again.
            boxes[k].table = QStringLiteral("T ") + r[k].table;
            boxes[k].time = r[k].time.left(2) + u':' + r[k].time.mid(2, 2);
        }
    }
    remembered_ = round;
    highlighted_ = round;
    // The origin is kept apart from d0_ and d1_, because setShown may move on before the operator
    // answers the save question; save() then still writes to the half the boxes came from.
    loadedD0_ = d0_;
    loadedD1_ = d1_;
}

platform::Outcome Ko16ScheduleState::save() {
    store::Table* t = bracket_();
    if (!t) {
        platform::Message m;
        m.text = QStringLiteral("Noch keine Disziplin ausgewählt ! ");
        m.icon = platform::Icon::Question;
        return platform::refused(m);
    }
    if (remembered_ == 0 || !marked(remembered_)) return {};
    Ko16Round entries;
    const auto& boxes = boxes_.at(std::size_t(remembered_ - 1));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Takes the two characters after "T " and pads to the field width, so "T 5" is stored as
        // "5 ".
        entries[k].table = boxes[k].table.mid(2, 2).leftJustified(2, u' ', true);
        // Drops the colon: "09:30" becomes "0930", and the blank box "  :  " becomes four spaces.
        entries[k].time =
            (boxes[k].time.left(2) + boxes[k].time.mid(3, 2)).leftJustified(4, u' ', true);
    }
    if (const auto half = halfOf(*t, loadedD0_, loadedD1_))
        saveKo16Round(*t, *half, remembered_, entries);
    marks_.at(std::size_t(remembered_ - 1)) = false;
    return saved(*t, timed(QStringLiteral("Erledigt !"), 1500, platform::Icon::None));
}

platform::Outcome Ko16ScheduleState::planAutomatically(const Ko16AutoRequest& request) {
    reset();
    store::Table* t = bracket_();
    if (!t) return {};
    // reset() has just blanked the boxes, so no mark may survive to make saveQuestion ask about
    // typing that is gone.
    marks_.fill(false);
    const int written = applyKo16Plan(*t, d0_, ko16AutomaticPlan(request));
    // With no entry written there is nothing to save, and the operator is told so instead.
    if (written == 0)
        return {true,
                {timed(QStringLiteral("Turnier schon beendet, kein Eintrag mehr möglich !"), 2000,
                       platform::Icon::Question)}};
    return saved(*t,
                 timed(QStringLiteral("Zeitplan eingetragen !"), 2000, platform::Icon::Question));
}

}  // namespace knockout::sixteen
