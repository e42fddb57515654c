/*
 * Adds a discipline to the bracket table of its kind and returns the outcome together with the new
 * list for the caller to take over. createDiscipline first rules out separators and duplicate
 * names, then finds the table, checks it and derives the number. Only after that is a missing
 * table created and the block built and saved. Refusals carry an empty result, so the caller's
 * list stays as it was.
 */
#include "knockout/common/discipline_create.h"

#include "knockout/common/disciplines.h"
#include "knockout/engine/bracket_record.h"
#include "store/store_error.h"

namespace knockout {

namespace {

platform::Message timed(const QString& text, int ms, const QString& title = {}) {
    return {
        platform::Message::Kind::Timed, text, title, platform::Icon::None, platform::Buttons::Ok,
        platform::Answer::None,         ms};
}

platform::Outcome stop(const QString& text) {
    return platform::refused(
        platform::toTell(text, QStringLiteral("FEHLER:"), platform::Icon::Stop));
}

// The number a new discipline gets: 1 in an empty list, else the last row's number + 1.
int nextNumber(const store::Table* bracket, bool emptyList) {
    // An empty list starts at 1 even when the table still has rows.
    if (emptyList || !bracket || bracket->recordCount() == 0) return 1;
    // The last row decides, not the highest number: a final D_0 of 4 gives 5. This relies on
    // blocks being appended at the end.
    return static_cast<int>(bracket->intOr0(bracket->recordCount() - 1, "D_0")) + 1;
}

}  // namespace

DisciplineEdit createDiscipline(DisciplineHost& host, DrawKind kind, const AgeClassRow& row,
                                const DisciplineBlockBuilder& build) {
    const QString name = row.age_group.trimmed();
    const QString ak = row.ak.trimmed();
    // A separator is refused without any message.
    if (name == kSeparatorAgeGroup) return {{false, {}}, {}};
    std::vector<Discipline> list = host.arr_Diszipline();
    for (const Discipline& d : list) {
        if (d.name.trimmed() == name)
            return {platform::refused(
                        timed(u'\'' + name + QStringLiteral("  schon vorhanden !"), 1500)),
                    {}};
    }

    store::Session& session = host.session();
    const QString table = bracketTableName(kind);
    const bool empty = isEmptyDisciplineList(list);
    DisciplineResult result;
    try {
        // A table already open in the session is preferred, then one on disk; if neither exists,
        // bracket stays null until the number is accepted.
        store::Table* bracket = session.find(table);
        if (!bracket && session.folder().tableExists(table)) bracket = &session.open(table);
        if (bracket) {
            if (auto fault = bracketFault(*bracket, kind)) return {stop(*fault), {}};
        }
        const int number = nextNumber(bracket, empty);
        // Checked before the create below, so a number without a code leaves no new table behind.
        if (!disciplineCode(kind, number)) return {stop(numberBeyondCodeText(kind, number)), {}};

        // The block is built on a copy, so that a table that cannot be written stays as it was.
        if (!bracket)
            bracket =
                &session.create(table, engine::bracketRecord(engine::FieldSet::MainConsolation));
        store::Table next = *bracket;
        build(next, kind, number, name, ak);
        // If saving throws, the assignment below is skipped and the session's table keeps its old
        // rows.
        next.save();
        *bracket = std::move(next);

        // Drops whatever a list counted as empty still holds, so the new discipline stands alone
        // in it.
        if (empty) list.clear();
        list.push_back({name, number, ak});
        // Copied before the list is moved away in the next step.
        result.shown = list.back();
        result.list = std::move(list);
        result.bracketChanged = true;
    } catch (const store::StoreError& e) {
        // Reached from a failed open, create or save alike; the partly filled result is dropped.
        return {platform::refused(platform::toTell(e.message())), {}};
    }
    return {{true,
             {timed(u'"' + name + QStringLiteral("\"     erstellt.     ( KO ") + kindText(kind) +
                        QStringLiteral(" )"),
                    1500, QStringLiteral("Erledigt !"))}},
            std::move(result)};
}

}  // namespace knockout
