// The entry screen's search boxes, sort orders and filter.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include "participants/participant_entry_panel.h"
#include "participants/participant_grid.h"
#include "participants/participant_screen.h"
#include "store/store_error.h"

namespace participants {
namespace {

// Light cyan marks the header of the sorted column and grey the rest. Light yellow tints the
// number and name boxes while koDaten_ is on, and orange the Excel frame while a filter is on.
const QColor kLightCyan(200, 255, 255);
const QColor kGrey(212, 208, 200);
const QColor kLightYellow(255, 255, 200);
const QColor kOrange(255, 165, 0);

// Changes only the Base colour, the background of a line edit, and keeps the rest of the widget's
// palette.
void setBase(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

}  // namespace

// ---- Search boxes

void ParticipantScreen::searchBoxEntered(SearchBox box) {
    // Entering a box prepares its search: the boxes its rule names are emptied and the list is put
    // in the order that belongs to the box. A negative header leaves the header colours as they
    // are.
    const SearchBoxRule& rule = searchBoxRule(box);
    for (SearchBox c : rule.clearedOnFocus) searchBoxes_[static_cast<int>(c)]->clear();
    list_.setOrder(searchOrder(box, koDaten_->isChecked()));
    if (rule.header >= 0) highlightHeaders(rule.header, ColAk);
    refreshList();
}

void ParticipantScreen::search(SearchBox box, bool onReturn) {
    const QString typed = searchBoxes_[static_cast<int>(box)]->text();
    QString probe;
    // The two helpers take the flag in opposite senses: groupSearchText gets true while typing,
    // numberSearchText gets true on Return.
    switch (box) {
        case SearchBox::Gruppe:
            probe = groupSearchText(typed, !onReturn);
            break;
        case SearchBox::Nr:
            probe = numberSearchText(typed, onReturn);
            break;
        default:
            probe = textSearchText(typed);
            break;
    }
    const std::optional<int> found = findFirst(list_, probe);
    // Without a hit no row is current and the list is only redrawn, so the operator can go on
    // typing. A hit moves the focus into the list.
    list_.setCurrent(found);
    if (found)
        focusList(box == SearchBox::Gruppe ? ColGruppe : ColName);
    else
        refreshList();
}

// Searches by itself once the text is long enough: with an autoSearchLength of 3, two characters
// do nothing and the third starts the search. Blanks count, as the text is not trimmed here.
void ParticipantScreen::searchKey(SearchBox box) {
    if (box == SearchBox::Gruppe || box == SearchBox::Nr) return;
    const QLineEdit* e = searchBoxes_[static_cast<int>(box)];
    if (e->text().size() >= searchBoxRule(box).autoSearchLength) search(box, true);
}

// Only enables and tints the boxes. The sort order follows when a search box is next entered,
// because searchBoxEntered reads the check box then.
void ParticipantScreen::koDatenToggled(bool on) {
    QLineEdit* nr = searchBoxes_[static_cast<int>(SearchBox::Nr)];
    QLineEdit* name = searchBoxes_[static_cast<int>(SearchBox::Name)];
    nr->setEnabled(on);
    for (QLineEdit* e : {nr, name}) setBase(e, on ? kLightYellow : QColor(Qt::white));
}

// ---- Sort orders

void ParticipantScreen::sortChosen(int option) {
    // option is both the button's id in the group and the index into sortOptions(), so the two
    // numberings must stay the same.
    sortGroup_->button(option)->setChecked(true);
    chooseSort(list_, option);
    highlightHeaders(sortOptions()[option].header, ColGebJahr);
    focusList();
}

// Colours columns 0 to lastGrey and leaves later ones alone. With lastGrey 4 and column 2, column
// 2 turns cyan and 0, 1, 3 and 4 grey.
void ParticipantScreen::highlightHeaders(int column, int lastGrey) {
    for (int c = 0; c <= lastGrey; ++c)
        model_->setHeaderColour(c, c == column ? kLightCyan : kGrey);
}

// ---- Filter

void ParticipantScreen::combo1Chosen(const QString& choice) {
    // A new field makes the old value meaningless, so the value is cleared before filterSetzen1
    // runs, which then finds none and removes the filter.
    filterCombo1_ = filterCombo1Erz(choice);
    combo2Value_.clear();
    combo2_->setCurrentIndex(-1);
    setFilterToggle(false);
    filterToggle_->setEnabled(false);
    filterSetzen1();
    focusList();
    // The result is empty when no field is chosen. The focus moves after focusList, which would
    // otherwise take it back.
    if (!filterCombo1_.isEmpty()) {
        combo2_->setFocus(Qt::OtherFocusReason);
        if (isVisible()) combo2_->showPopup();
    }
}

// Rebuilds the value list for the chosen field and returns the field's name, or an empty string
// for none. store() also calls it to refresh the values, so a chosen value is kept as long as a
// row was current.
QString ParticipantScreen::filterCombo1Erz(const QString& choice) {
    // Read before the filter is cleared and the list moved, so that the operator's row can be
    // restored.
    const std::optional<int> remembered = list_.current();
    const FilterField field = filterFieldFor(choice);
    // The cast is unchecked: combo2_ must keep a QStandardItemModel.
    auto* values = static_cast<QStandardItemModel*>(combo2_->model());
    values->removeRows(0, values->rowCount());
    list_.clearFilter();
    QString result;
    if (field == FilterField::None) {
        list_.first();
    } else {
        const std::vector<FilterValue> list = filterValues(list_.table(), field);
        try {
            writeFilterValueFile(work_, field, list);
        } catch (const store::StoreError&) {
            // The work file is a copy for other programs; the box has its own list.
        }
        for (const FilterValue& v : list) {
            // Pads to three places so that the counts line up: 7 gets two blanks, 12 gets one, and
            // 1234 stays whole.
            auto* count = new QStandardItem(QString::number(v.count).rightJustified(3, u' '));
            count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            values->appendRow({new QStandardItem(v.value), count});
        }
        result = filterFieldName(field);
    }
    if (remembered) {
        list_.setCurrent(remembered);
    } else {
        combo2Value_.clear();
        setFilterToggle(false);
        filterSetzen1();
    }
    // findText gives -1 for a value no longer in the list; the box then shows nothing while
    // combo2Value_ still holds it.
    const int at = combo2Value_.isEmpty() ? -1 : combo2_->findText(combo2Value_);
    combo2_->setCurrentIndex(at);
    return result;
}

void ParticipantScreen::combo2Chosen(int index) {
    // An index of -1 gives an empty text, and filterSetzen1 then switches the toggle off again.
    combo2Value_ = combo2_->itemText(index);
    setFilterToggle(true);
    filterSetzen1();
}

void ParticipantScreen::filterToggleClicked() {
    endNewMode();
    filterSetzen1();
}

void ParticipantScreen::setFilterToggle(bool on) {
    filterToggle_->setChecked(on);
}

// Brings the list's filter, the lamp, the button and the colours into line with combo1_,
// combo2Value_ and the toggle, so callers set those first.
void ParticipantScreen::filterSetzen1() {
    const FilterField field = filterFieldFor(combo1_->currentText());
    filterCombo2_ = paddedFilterValue(combo2Value_, field);
    const std::optional<int> remembered = list_.current();
    const bool hasValue = !combo2Value_.trimmed().isEmpty();
    if (hasValue) {
        filterToggle_->setEnabled(true);
    } else {
        setFilterToggle(false);
        filterToggle_->setEnabled(false);
    }
    // Read only now, because a missing value has just forced the toggle off.
    const bool on = filterToggle_->isChecked();
    // The caption names what the next click will do, not the present state.
    filterToggle_->setText(on ? QStringLiteral("Filter \"AUS\"")
                              : QStringLiteral("Filter \"EIN\""));
    lamp_->setVisible(on);
    lampLine_->setVisible(on);
    QPalette p = excelFrame_->palette();
    p.setColor(QPalette::Window, on ? kOrange : kGrey);
    excelFrame_->setPalette(p);
    if (hasValue && on && field != FilterField::None) {
        mFilter1_ = tableField(field);
        mFilter2_ = filterCombo2_;
        list_.setFilter(filterFor(field, mFilter2_));
        // The remembered row may not pass the filter, so the list starts at its first match;
        // without a filter the remembered row is restored below.
        list_.first();
        model_->setFilterTint(true);
    } else {
        list_.clearFilter();
        mFilter1_.clear();
        mFilter2_.clear();
        list_.setCurrent(remembered);
        model_->setFilterTint(false);
    }
    refreshList();
    showFilterCount();
    // In new mode the focus stays in the entry panel.
    if (!panel_->newMode()) focusList();
}

// Switches the filter on with the value still held in combo2Value_; without one it changes
// nothing.
void ParticipantScreen::applyFilterAgain() {
    if (combo2Value_.trimmed().isEmpty()) return;
    setFilterToggle(true);
    filterSetzen1();
}

// Sets everything to the unfiltered state without redrawing, counting or moving the focus;
// removeMarked does that itself afterwards.
void ParticipantScreen::resetFilterControls() {
    combo1_->setCurrentIndex(0);
    filterCombo1_.clear();
    filterCombo2_.clear();
    mFilter1_.clear();
    mFilter2_.clear();
    combo2Value_.clear();
    auto* values = static_cast<QStandardItemModel*>(combo2_->model());
    values->removeRows(0, values->rowCount());
    combo2_->setCurrentIndex(-1);
    setFilterToggle(false);
    filterToggle_->setEnabled(false);
    if (filterToggle_->text() != u"Filter EIN")
        filterToggle_->setText(QStringLiteral("Filter \"EIN\""));
    lamp_->setVisible(false);
    lampLine_->setVisible(false);
    QPalette p = excelFrame_->palette();
    p.setColor(QPalette::Window, kGrey);
    excelFrame_->setPalette(p);
    model_->setFilterTint(false);
    list_.clearFilter();
}

}  // namespace participants
