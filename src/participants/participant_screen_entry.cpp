// The entry screen's new mode, storing, duplicating, marking and removing.

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "participants/participant_entry_panel.h"
#include "participants/participant_grid.h"
#include "participants/participant_screen.h"
#include "platform/messages.h"
#include "platform/storable_text.h"
#include "store/store_error.h"

namespace participants {
namespace {

QString changeFailedText(const QString& why) {
    return QStringLiteral("Die Teilnehmer-Tabelle konnte nicht gespeichert werden:\n\n") + why +
           QStringLiteral("\n\nDie Änderung wurde nicht übernommen.");
}

// The trimmed text of a row's column for one of the three fields that can be carried over into a
// new entry.
QString valueOf(const store::Table& t, int row, ChoiceField f) {
    switch (f) {
        case ChoiceField::Verein:
            return t.text(row, "verein").trimmed();
        case ChoiceField::Bezirk:
            return t.text(row, "bezirk").trimmed();
        case ChoiceField::Ak:
            return t.text(row, "ak").trimmed();
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

}  // namespace

// Runs a change to the participants through changeAndSave. A StoreError becomes a message, a
// redrawn list and false; other exceptions pass through. After true the caller does its own
// refreshing, and after false it must put back any state of its own that the change moved, as
// store() does with the current row.
bool ParticipantScreen::guardedChange(const std::function<void()>& change) {
    try {
        changeAndSave(list_.table(), change);
        return true;
    } catch (const store::StoreError& e) {
        platform::messages().tell(changeFailedText(e.message()), QStringLiteral("FEHLER:"),
                                  platform::Icon::Stop);
    }
    refreshList();
    return false;
}

void ParticipantScreen::newModeClicked(bool pressed) {
    if (!pressed) {
        focusList();
        return;
    }
    // The toggle has to be off before filterSetzen1 reads it. The chosen value stays in
    // combo2Value_, so the operator can switch the same filter on again later.
    if (filterToggle_->isChecked()) {
        setFilterToggle(false);
        filterSetzen1();
    }
    neuClearInp();
}

// Prepares a blank entry. The list goes to its last row first, because the carry-over below reads
// from the current row.
void ParticipantScreen::neuClearInp() {
    list_.last();
    refreshList();
    buffer_->clear();
    panel_->showValues(buffer_->values());
    panel_->setCarryOverVisible(true);
    panel_->setModeDisplay(true);
    neuOderAendern_ = QStringLiteral("NEU");
    // Must come after showValues, which would overwrite the carried texts with the empty buffer.
    // With no current row the fields stay blank.
    if (const auto cur = list_.current()) {
        for (ChoiceField f : {ChoiceField::Verein, ChoiceField::Bezirk, ChoiceField::Ak}) {
            if (panel_->carryOver(f))
                panel_->setFieldText(entryFieldOf(f), valueOf(list_.table(), *cur, f));
        }
    }
    panel_->field(EntryField::Name)->setFocus();
}

// Fills one field from the current row at once, but only in new mode; otherwise it would overwrite
// the text of the participant being edited.
void ParticipantScreen::carryOver(ChoiceField field) {
    if (!panel_->newMode()) return;
    if (const auto cur = list_.current())
        panel_->setFieldText(entryFieldOf(field), valueOf(list_.table(), *cur, field));
}

void ParticipantScreen::endNewMode() {
    if (panel_->newMode()) griddatInInput();
}

// Runs every check before tt_alle is touched. A refused entry is marked pending again so that it
// still counts as unsaved; an empty name simply ends the call with pending off.
void ParticipantScreen::store() {
    // A typed text that cannot be stored is refused as a whole, so tt_alle stays as it was.
    if (!panel_->checkGroupIfChanged()) {
        panel_->setPending(true);
        return;
    }
    EntryValues v = panel_->typedValues();
    panel_->setPending(false);
    if (v.name.trimmed().isEmpty()) return;
    if (!parseBirthDate(panel_->birthDateTyped())) {
        panel_->checkBirthDate();
        panel_->setPending(true);
        panel_->field(EntryField::Geboren)->setFocus();
        return;
    }
    // Trimmed before the checks below, so that they judge the same text that goes into the buffer.
    for (QString* s : {&v.name, &v.club, &v.district, &v.ak}) *s = s->trimmed();
    const QString problem = entryProblem(v);
    if (!problem.isEmpty()) {
        platform::messages().tell(problem, {}, platform::Icon::Exclamation);
        panel_->setPending(true);
        return;
    }
    if (!platform::storableText(
            {v.gruppe, v.name, v.club, v.district, v.ak, v.pkte, v.ttr, v.birthYear})) {
        panel_->setPending(true);
        return;
    }

    buffer_->setValues(v);
    // The row is written from what the buffer gives back, not from v directly.
    const EntryValues b = buffer_->values();
    const bool isNew = panel_->newMode();
    store::Table& t = list_.table();
    // Kept because appending moves the current row; if the change fails, the list returns here.
    const auto before = list_.current();
    int appended = -1;
    const bool ok = guardedChange([&] {
        // Appending and writing form one guarded change, so a failure in either is handled as one.
        // Outside new mode the current row is overwritten instead.
        if (isNew) {
            appended = t.appendBlank();
            list_.setCurrent(appended);
        }
        if (const auto cur = list_.current()) {
            // Told before the row is saved.
            if (const auto warning = writeParticipant(work_, t, *cur, b))
                platform::messages().present(*warning);
        }
    });
    if (!ok) {
        list_.setCurrent(before);
        panel_->setPending(true);
        return;
    }
    if (isNew) {
        // appended is a zero-based row: the first participant is row 0 and shows as number 1, with
        // a count of 1.
        panel_->setCount(appended + 1);
        panel_->setRecordNumber(appended + 1);
    }
    if (list_.current()) filterCount_->setText(QStringLiteral("(%1)").arg(t.recordCount()));
    // New mode goes straight on to the next blank entry; after a change the focus returns to the
    // list.
    if (isNew)
        neuClearInp();
    else
        focusList();
    refreshChoices();
    // The stored row may bring a new filter value or alter the counts, so the value list is
    // rebuilt. That clears the list's filter, which is set again after a change but not in new
    // mode, where the list stays unfiltered.
    if (!filterCombo1_.isEmpty()) {
        filterCombo1Erz(combo1_->currentText());
        if (!isNew) applyFilterAgain();
    }
    refreshList();
}

// Copies the current row of the table, not the texts typed in the panel; the panel's name only
// decides whether there is anything to copy.
void ParticipantScreen::duplicate() {
    if (panel_->field(EntryField::Name)->text().trimmed().isEmpty()) return;
    const auto cur = list_.current();
    if (!cur) return;  // nothing to copy: no participant is current
    if (platform::messages().ask(duplicateQuestion(), {}, platform::Icon::Question,
                                 platform::Buttons::YesNo) != platform::Answer::Yes) {
        return;
    }
    int copy = -1;
    if (!guardedChange([&] { copy = duplicateParticipant(list_.table(), *cur); })) return;
    panel_->setCount(copy + 1);
    list_.setCurrent(copy);
    // focusList comes first, since it would otherwise take the focus away from the age class, the
    // field the operator goes to next.
    focusList();
    panel_->field(EntryField::Ak)->setFocus();
}

// Flips the deletion mark of the current row; the row stays in the table until removeMarked packs
// it. In new mode the call only returns to the list's participant and marks nothing.
void ParticipantScreen::toggleMark() {
    if (panel_->newMode()) {
        griddatInInput();
        refreshList();
        return;
    }
    if (const auto cur = list_.current()) {
        store::Table& t = list_.table();
        guardedChange([&] { t.setDeleted(*cur, !t.isDeleted(*cur)); });
    }
    refreshList();
}

// Packs the marked rows out of the table after a question. New mode and the filter end whatever
// the answer, and the filter controls are reset below to match.
void ParticipantScreen::removeMarked() {
    endNewMode();
    list_.clearFilter();
    store::Table& t = list_.table();
    const int marked = markedCount(t);
    const QString title = QString::fromUtf8(kDeleteTitle);
    if (marked == 0) {
        platform::messages().tell(QString::fromUtf8(kNoMarkMessage), title);
    } else {
        const platform::Answer a =
            platform::messages().ask(removeQuestion(marked), title, platform::Icon::Question,
                                     platform::Buttons::YesNo, platform::Answer::No);
        // pack runs only after Yes, and the success message only if it was saved; guardedChange
        // has already reported a failure.
        if (a == platform::Answer::Yes && guardedChange([&] { t.pack(); })) {
            platform::messages().tell(removedMessage(marked), title);
            // Packing leaves the list in entry order.
            list_.setOrder({});
            // Button and headers are set directly, as sortChosen would also move the focus. Column
            // -1 matches no header, so all of them turn grey.
            sortGroup_->button(kSortUnsortiert)->setChecked(true);
            highlightHeaders(-1, ColGebJahr);
        }
        buffer_->clear();
    }
    // Packing shifts the row numbers, so count, current row and record number are all taken
    // afresh.
    panel_->setCount(t.recordCount());
    list_.first();
    if (const auto cur = list_.current()) panel_->setRecordNumber(*cur + 1);
    resetFilterControls();
    refreshChoices();
    refreshList();
    showFilterCount();
    // With no participant left there is no row to focus, so the screen goes into new mode.
    if (t.recordCount() == 0) {
        panel_->setNewMode(true);
        neuClearInp();
    } else {
        focusList();
    }
}

}  // namespace participants
