#pragma once

#include <QFrame>
#include <QStringList>
#include <array>

#include "participants/participant_entry.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace participants {

class ClickLabel;
class FieldChoice;

enum class EntryField { Gruppe, Name, Verein, Bezirk, Ak, Ttr, GebJahr, Geboren, Pkte };
// The three fields with a drop-down list and a carry-over box.
enum class ChoiceField { Verein, Bezirk, Ak };
// The entry field a drop-down list fills.
constexpr EntryField entryFieldOf(ChoiceField f) {
    switch (f) {
        case ChoiceField::Verein:
            return EntryField::Verein;
        case ChoiceField::Bezirk:
            return EntryField::Bezirk;
        case ChoiceField::Ak:
            return EntryField::Ak;
    }
    return EntryField::Verein;
}

// The entry panel in_Container: the fields of one participant, their drop-down lists and
// carry-over boxes, the mode display, the store button, "Neu" and the counters. It knows
// nothing of the list; the screen answers its signals.
class EntryPanel : public QFrame {
    Q_OBJECT
  public:
    explicit EntryPanel(QWidget* parent);

    QLineEdit* field(EntryField f) const;
    // The texts of the fields; the birth date separately, as typed.
    EntryValues typedValues() const;
    QString birthDateTyped() const;
    // Shows values put in by the program (the store button keeps its colour).
    void showValues(const EntryValues& values);
    void setFieldText(EntryField f, const QString& text);

    // "Neu" pressed: new mode.
    bool newMode() const;
    void setNewMode(bool on);
    void setModeDisplay(bool newMode);
    void setCarryOverVisible(bool visible);
    bool carryOver(ChoiceField f) const;

    // Red: changes not yet stored; blue: loaded or stored.
    void setPending(bool pending);
    bool pending() const { return pending_; }

    void setCount(int records);       // "/Anz:"
    void setRecordNumber(int recno);  // "RecNo:"

    // Value lists of the drop-down lists: the values of tt_alle, and the full age-class list
    // that "Gesamt Auswahl" offers instead.
    void setChoices(const QStringList& clubs, const QStringList& districts,
                    const QStringList& klassen, const QStringList& alleKlassen);

    // The group check when the field was changed and not checked since; false when it refused
    // the code (the operator has been told, the field is empty).
    bool checkGroupIfChanged();
    // false when the typed birth date is no date (the operator has been told).
    bool checkBirthDate();

    void setRatingChoiceEnabled(bool enabled);

  signals:
    void storeRequested();
    void newModeClicked(bool pressed);
    void duplicateRequested();
    void carryOverTicked(ChoiceField f);
    void ratingChoiceRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* addField(EntryField f, const char* member, int x, int y, int w, int width);
    QLabel* addLabel(const QString& text, int x, int y, int w);
    void addChoice(ChoiceField f, const char* member, const char* tooltip, int visibleRows);
    void addCarryOver(ChoiceField f, const char* tooltip, int y);
    void fillAkChoice();
    void choose(ChoiceField f, int index);
    void operatorChanged(EntryField f);

    std::array<QLineEdit*, 9> fields_{};
    std::array<FieldChoice*, 3> choices_{};
    std::array<QCheckBox*, 3> carryOver_{};
    std::array<int, 3> indexBeforeOpen_{-1, -1, -1};
    QCheckBox* gesamt_ = nullptr;
    QLabel* modus_ = nullptr;
    QPushButton* store_ = nullptr;
    QPushButton* neu_ = nullptr;
    QPushButton* ratingChoice_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* recno_ = nullptr;
    ClickLabel* nameLabel_ = nullptr;
    QStringList klassen_;
    QStringList alleKlassen_;
    bool pending_ = false;
    bool groupChanged_ = false;
    bool checking_ = false;
};

}  // namespace participants
