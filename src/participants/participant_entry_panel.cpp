/*
 * Builds the entry panel for one participant and keeps its state in step with what the operator
 * does. Typing goes through operatorChanged, a pick from a drop-down list through choose; both
 * mark the panel as having changes not yet stored, whereas texts put in by showValues or
 * setFieldText do not. The group and the birth date are checked when their field loses the focus,
 * or on a direct call. Storing, mode change, duplicating and carrying over are only signalled; the
 * panel writes no table itself. Fields have to be built before their drop-down lists, which take a
 * pointer to them.
 */
#include "participants/participant_entry_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "participants/entry_widgets.h"
#include "platform/messages.h"
#include "shell/group_code.h"
#include "store/compare.h"

namespace participants {
namespace {

constexpr int kLabelX = 8;
constexpr int kFieldX = 92;
constexpr int kRowH = 22;

// The enumerators serve as array positions, so they have to run from 0 without gaps and stay
// within the sizes of fields_, choices_ and carryOver_.
int idx(EntryField f) {
    return static_cast<int>(f);
}
int idx(ChoiceField f) {
    return static_cast<int>(f);
}

const QString kDateTooltip =
    QStringLiteral("(nur für besondere Fälle , Kompatibilität zu früheren Programmversionen.)");

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

}  // namespace

EntryPanel::EntryPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("in_Container"));
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(350, 330);

    modus_ = new QLabel(this);
    modus_->setObjectName(QStringLiteral("Modus_txt"));
    modus_->setGeometry(kLabelX, 6, 190, 24);
    modus_->setAutoFillBackground(true);
    QFont mf = modus_->font();
    mf.setBold(true);
    modus_->setFont(mf);

    neu_ = new QPushButton(QStringLiteral("&Neu"), this);
    neu_->setObjectName(QStringLiteral("Check_Neu"));
    neu_->setCheckable(true);
    neu_->setToolTip(QStringLiteral("Eingabe eines neues Spielers"));
    neu_->setGeometry(262, 6, 76, 26);
    // clicked comes only from the operator; setNewMode changes the button without raising
    // newModeClicked.
    connect(neu_, &QPushButton::clicked, this, &EntryPanel::newModeClicked);

    const FieldValidator::Case Up = FieldValidator::Case::Upper;
    const FieldValidator::Case First = FieldValidator::Case::FirstUpper;
    const QString numeric = QStringLiteral("0123456789 +-");

    addLabel(QStringLiteral("Gruppe:"), kLabelX, 40, 80);
    QLineEdit* gruppe =
        addField(EntryField::Gruppe, "in_Gruppe", kFieldX, 40, 52, kEntryShortWidth);
    gruppe->setValidator(new FieldValidator(kEntryShortWidth, Up, gruppe));
    gruppe->setToolTip(QStringLiteral("(wird im Normalfall bei 'Gruppe zuordnen' gemacht.)"));
    gruppe->installEventFilter(this);

    addLabel(QStringLiteral("RecNo:"), 160, 40, 46);
    recno_ = new QLabel(this);
    recno_->setObjectName(QStringLiteral("Txt_RecNo"));
    recno_->setGeometry(206, 40, 40, kRowH);
    addLabel(QStringLiteral("/Anz:"), 250, 40, 40);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Txt_Anz"));
    count_->setGeometry(290, 40, 50, kRowH);
    // A fixed-pitch font keeps the numbers, padded to four places, from shifting as they grow.
    for (QLabel* l : {recno_, count_}) {
        QFont f(QStringLiteral("Courier New"), 9);
        l->setFont(f);
    }

    nameLabel_ = new ClickLabel(QStringLiteral("Name"), this);
    nameLabel_->setObjectName(QStringLiteral("Lbl_Name"));
    nameLabel_->setGeometry(kLabelX, 68, 80, kRowH);
    connect(nameLabel_, &ClickLabel::rightClicked, this, &EntryPanel::duplicateRequested);
    QLineEdit* name = addField(EntryField::Name, "in_name", kFieldX, 68, 190, kEntryNameWidth);
    name->setValidator(new FieldValidator(kEntryNameWidth, First, name));

    addLabel(QStringLiteral("Verein"), kLabelX, 96, 80);
    QLineEdit* club = addField(EntryField::Verein, "in_verein", kFieldX, 96, 150, kEntryClubWidth);
    club->setValidator(new FieldValidator(kEntryClubWidth, First, club));
    addLabel(QStringLiteral("Bezirk"), kLabelX, 124, 80);
    QLineEdit* district =
        addField(EntryField::Bezirk, "in_bezirk", kFieldX, 124, 80, kEntryDistrictWidth);
    district->setValidator(new FieldValidator(kEntryDistrictWidth, First, district));
    addLabel(QStringLiteral("Alters- klasse"), kLabelX, 152, 84);
    QLineEdit* ak = addField(EntryField::Ak, "in_altersklasse", kFieldX, 152, 120, kEntryAkWidth);
    ak->setValidator(new FieldValidator(kEntryAkWidth, First, ak));

    // Needs the fields from above: each list is built on the entry field it fills.
    addChoice(ChoiceField::Verein, "in_verein_cb", "Verein:", 18);
    addChoice(ChoiceField::Bezirk, "in_bezirk_cb", "Bezirke", 16);
    addChoice(ChoiceField::Ak, "in_alterskl_cb", "Altersklasse", 20);
    addCarryOver(ChoiceField::Verein, "letzter Eintrag übernehmen (Verein).", 96);
    addCarryOver(ChoiceField::Bezirk, "letzter  Eintrag übernehmen.", 124);
    addCarryOver(ChoiceField::Ak, "letzter  Eintrag übernehmen (Altersklasse).", 152);

    gesamt_ = new QCheckBox(QStringLiteral("Gesamt Auswahl"), this);
    gesamt_->setObjectName(QStringLiteral("Check_Gesamt"));
    gesamt_->setToolTip(
        QStringLiteral("Sollen alle verfügbaren Altersklassen zur Auswahl stehen."));
    gesamt_->setGeometry(kFieldX, 178, 160, kRowH);
    gesamt_->setFocusPolicy(Qt::ClickFocus);
    connect(gesamt_, &QCheckBox::toggled, this, [this] { fillAkChoice(); });

    addLabel(QStringLiteral("TTR:"), kLabelX, 206, 80);
    QLineEdit* ttr = addField(EntryField::Ttr, "cTTR", kFieldX, 206, 52, kEntryShortWidth);
    ttr->setValidator(new FieldValidator(kEntryShortWidth, Up, ttr));
    ttr->setToolTip(QStringLiteral("TTR-Wert aus externer Datei (Click-tt). "));
    addLabel(QStringLiteral("geb.Jahr:"), 170, 206, 70);
    QLineEdit* jahr = addField(EntryField::GebJahr, "cGeb_Jahr", 240, 206, 52, kEntryShortWidth);
    jahr->setValidator(new FieldValidator(kEntryShortWidth, Up, jahr));

    addLabel(QStringLiteral("Geboren:"), kLabelX, 234, 80);
    QLineEdit* geboren = addField(EntryField::Geboren, "in_geboren", kFieldX, 234, 90, 10);
    // With this mask an empty field reads as "..", not as an empty text; parseBirthDate takes that
    // as no date.
    geboren->setInputMask(QStringLiteral("99.99.9999"));
    geboren->setToolTip(kDateTooltip);
    geboren->installEventFilter(this);
    addLabel(QStringLiteral("Punkte:"), 190, 234, 50);
    QLineEdit* pkte = addField(EntryField::Pkte, "in_pkte", 240, 234, 52, kEntryShortWidth);
    pkte->setValidator(
        new FieldValidator(kEntryShortWidth, FieldValidator::Case::Keep, pkte, numeric));
    pkte->setToolTip(kDateTooltip);

    store_ = new QPushButton(QStringLiteral("Eingabe  oder  Änderung") + QString(10, u' ') +
                                 QStringLiteral("&über- nehmen!"),
                             this);
    store_->setObjectName(QStringLiteral("Cmd_ok"));
    store_->setToolTip(
        QStringLiteral("Achtung: Keine Änderung in Spielfolgeablauf erstellten Gruppen. "));
    store_->setGeometry(kLabelX, 264, 334, 30);
    connect(store_, &QPushButton::clicked, this, &EntryPanel::storeRequested);

    ratingChoice_ = new QPushButton(QStringLiteral("Click-tt  QTTR Teiln."), this);
    ratingChoice_->setObjectName(QStringLiteral("Cmd_ctt_Wahl"));
    ratingChoice_->setGeometry(kLabelX, 298, 180, 26);
    connect(ratingChoice_, &QPushButton::clicked, this, &EntryPanel::ratingChoiceRequested);

    // In a dialog an auto-default button would be pressed by Enter in a field. This runs after the
    // last button has been made, so that it reaches them all.
    for (auto* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // The start state is nothing pending, change mode and no carry-over boxes; these calls need
    // the widgets made above.
    setPending(false);
    setModeDisplay(false);
    setCarryOverVisible(false);
}

QLabel* EntryPanel::addLabel(const QString& text, int x, int y, int w) {
    auto* l = new QLabel(text, this);
    l->setGeometry(x, y, w, kRowH);
    return l;
}

QLineEdit* EntryPanel::addField(EntryField f, const char* member, int x, int y, int w, int width) {
    QLineEdit* e = (f == EntryField::Gruppe || f == EntryField::Geboren || f == EntryField::Pkte)
                       ? new DragLineEdit(this)
                       : new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(member));
    e->setGeometry(x, y, w, kRowH);
    // operatorChanged compares the text with this width; it reads it for name, club, district and
    // age class only.
    e->setProperty("fieldWidth", width);
    fields_[idx(f)] = e;
    // textEdited reports typing only, not setText, so loading a participant does not count as a
    // change.
    connect(e, &QLineEdit::textEdited, this, [this, f] { operatorChanged(f); });
    return e;
}

void EntryPanel::addChoice(ChoiceField c, const char* member, const char* tooltip,
                           int visibleRows) {
    auto* box = new FieldChoice(field(entryFieldOf(c)), this);
    box->setObjectName(QString::fromLatin1(member));
    box->setToolTip(QString::fromUtf8(tooltip));
    box->setMaxVisibleItems(visibleRows);
    choices_[idx(c)] = box;
    connect(box, &FieldChoice::aboutToOpen, this, [this, c, box] {
        // Remembered before the preselection below moves the index, so that choose can go back to
        // it when the marker row is picked.
        indexBeforeOpen_[idx(c)] = box->currentIndex();
        // Opens the list at the entry that equals the field's text; without a match the old index
        // stays. setCurrentIndex does not raise activated, so the field is not rewritten.
        const int at = box->findText(field(entryFieldOf(c))->text().trimmed());
        if (at >= 0) box->setCurrentIndex(at);
    });
    // activated also comes when the entry already selected is picked again, which
    // currentIndexChanged would not report.
    connect(box, &QComboBox::activated, this, [this, c](int index) { choose(c, index); });
}

void EntryPanel::addCarryOver(ChoiceField c, const char* tooltip, int y) {
    auto* box = new QCheckBox(QStringLiteral("ü.E."), this);
    // In the order of ChoiceField, whose value picks the name.
    static const char* const names[] = {"Check_uE_Verein", "Check_uE_Bezirk", "Check_uE_Ak"};
    box->setObjectName(QString::fromLatin1(names[idx(c)]));
    box->setToolTip(QString::fromUtf8(tooltip));
    box->setGeometry(280, y, 60, kRowH);
    carryOver_[idx(c)] = box;
    connect(box, &QCheckBox::clicked, this, [this, c](bool on) {
        if (on) emit carryOverTicked(c);
    });
}

QLineEdit* EntryPanel::field(EntryField f) const {
    return fields_[idx(f)];
}

void EntryPanel::operatorChanged(EntryField f) {
    setPending(true);
    // Keeps the group check due until checkGroupIfChanged has run or the program sets the field.
    if (f == EntryField::Gruppe) groupChanged_ = true;
    // The bell tells that a name, club, district or class field is full.
    if (f == EntryField::Name || f == EntryField::Verein || f == EntryField::Bezirk ||
        f == EntryField::Ak) {
        QLineEdit* e = field(f);
        // Outer blanks do not count: in the class field, 9 wide, eight letters and a blank stay
        // silent, the ninth letter beeps.
        if (e->text().trimmed().size() == e->property("fieldWidth").toInt()) QApplication::beep();
    }
}

EntryValues EntryPanel::typedValues() const {
    EntryValues v;
    v.gruppe = field(EntryField::Gruppe)->text();
    v.name = field(EntryField::Name)->text();
    v.club = field(EntryField::Verein)->text();
    v.district = field(EntryField::Bezirk)->text();
    v.ak = field(EntryField::Ak)->text();
    // A wrong date ends up as a null date here, just like a blank one; only checkBirthDate tells
    // the two apart, so it belongs before storing.
    v.geboren = parseBirthDate(birthDateTyped()).value_or(QDate());
    v.pkte = field(EntryField::Pkte)->text();
    v.ttr = field(EntryField::Ttr)->text();
    v.birthYear = field(EntryField::GebJahr)->text();
    return v;
}

QString EntryPanel::birthDateTyped() const {
    return field(EntryField::Geboren)->text();
}

void EntryPanel::setFieldText(EntryField f, const QString& text) {
    field(f)->setText(text);
    // setText has replaced what the operator typed, so no check is due; it also clears the
    // modified flag that the birth-date check goes by.
    if (f == EntryField::Gruppe) groupChanged_ = false;
}

void EntryPanel::showValues(const EntryValues& v) {
    // Without the field's padding, so that a field shows room for typing on.
    auto shown = [](const QString& s) { return store::rtrimmed(s).toString(); };
    setFieldText(EntryField::Gruppe, shown(v.gruppe));
    setFieldText(EntryField::Name, shown(v.name));
    setFieldText(EntryField::Verein, shown(v.club));
    setFieldText(EntryField::Bezirk, shown(v.district));
    setFieldText(EntryField::Ak, shown(v.ak));
    setFieldText(EntryField::Geboren, birthDateText(v.geboren));
    setFieldText(EntryField::Pkte, shown(v.pkte));
    setFieldText(EntryField::Ttr, shown(v.ttr));
    setFieldText(EntryField::GebJahr, shown(v.birthYear));
}

bool EntryPanel::newMode() const {
    return neu_->isChecked();
}

// Sets only the button; the text and colour of the mode display need setModeDisplay.
void EntryPanel::setNewMode(bool on) {
    neu_->setChecked(on);
}

void EntryPanel::setModeDisplay(bool newMode) {
    modus_->setText(newMode ? QStringLiteral("Modus:  Neueingabe")
                            : QStringLiteral("Modus: ->Ändern"));
    setColour(modus_, QPalette::Window, newMode ? QColor(204, 204, 102) : QColor(204, 153, 255));
}

void EntryPanel::setCarryOverVisible(bool visible) {
    for (QCheckBox* b : carryOver_) b->setVisible(visible);
}

bool EntryPanel::carryOver(ChoiceField f) const {
    return carryOver_[idx(f)]->isChecked();
}

void EntryPanel::setPending(bool pending) {
    pending_ = pending;
    setColour(store_, QPalette::ButtonText, pending ? QColor(Qt::red) : QColor(Qt::blue));
}

void EntryPanel::setCount(int records) {
    count_->setText(QString::number(records).rightJustified(4, u' '));
}

void EntryPanel::setRecordNumber(int recno) {
    recno_->setText(QString::number(recno).rightJustified(4, u' '));
}

void EntryPanel::setChoices(const QStringList& clubs, const QStringList& districts,
                            const QStringList& klassen, const QStringList& alleKlassen) {
    for (auto [c, list] :
         {std::pair{ChoiceField::Verein, &clubs}, std::pair{ChoiceField::Bezirk, &districts}}) {
        FieldChoice* box = choices_[idx(c)];
        box->clear();
        box->addItems(*list);
        // addItems selects the first entry of an empty box; -1 takes that back, so the list
        // suggests no value.
        box->setCurrentIndex(-1);
    }
    // Both lists are kept because the box "Gesamt Auswahl" can switch between them at any time.
    klassen_ = klassen;
    alleKlassen_ = alleKlassen;
    fillAkChoice();
}

// The age-class field keeps its text; just the list behind it changes.
void EntryPanel::fillAkChoice() {
    FieldChoice* box = choices_[idx(ChoiceField::Ak)];
    box->clear();
    box->addItems(gesamt_->isChecked() ? alleKlassen_ : klassen_);
    box->setCurrentIndex(-1);
}

void EntryPanel::choose(ChoiceField c, int index) {
    FieldChoice* box = choices_[idx(c)];
    QLineEdit* target = field(entryFieldOf(c));
    const QString entry = box->itemText(index).trimmed();
    // This row is a marker, not a class: the operator is told, the list goes back to the index it
    // had before opening, and the field's text and the pending state stay untouched.
    if (c == ChoiceField::Ak && entry == QLatin1String(kByttvMarker)) {
        platform::messages().tell(byttvMessage());
        box->setCurrentIndex(indexBeforeOpen_[idx(c)]);
        target->setFocus();
        return;
    }
    target->setText(entry);
    // setText does not raise textEdited, so the change has to be marked here.
    setPending(true);
    target->setFocus();
}

bool EntryPanel::checkGroupIfChanged() {
    // checking_ stops re-entry: a message shown below can take the focus from the field, and the
    // resulting FocusOut calls this method again. The inner call returns true and leaves the
    // verdict to the outer one.
    if (!groupChanged_ || checking_) return true;
    checking_ = true;
    QLineEdit* g = field(EntryField::Gruppe);
    const GroupCodeResult r = checkGroupCode(g->text());
    if (!r.accepted()) platform::messages().present(groupCodeRefusal(r));
    // The code from the check goes back into the field in both cases, and setText does not make a
    // new check due.
    g->setText(r.code);
    groupChanged_ = false;
    checking_ = false;
    return r.accepted();
}

bool EntryPanel::checkBirthDate() {
    const QString typed = birthDateTyped();
    // Tests the optional, not the date: a blank field yields a null date and passes, a text such
    // as 31.02.2000 yields no value.
    if (parseBirthDate(typed)) return true;
    // displayText keeps the blanks of the mask, so the message shows the date as it stands in the
    // field.
    platform::messages().tell(invalidBirthDateMessage(field(EntryField::Geboren)->displayText()),
                              {}, platform::Icon::Exclamation);
    return false;
}

void EntryPanel::setRatingChoiceEnabled(bool enabled) {
    ratingChoice_->setEnabled(enabled);
    ratingChoice_->setToolTip(
        enabled ? QStringLiteral("QTTR - Teiln. aus Click-tt  (Daten vom Verband), 3-monatige "
                                 "Aktualisierung nötig.")
                : QStringLiteral("Nur aktiv wenn Click-tt File: 'ttr_tabelle.dbf' vorhanden."));
}

bool EntryPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == field(EntryField::Gruppe)) {
            checkGroupIfChanged();
        } else if (watched == field(EntryField::Geboren) &&
                   field(EntryField::Geboren)->isModified()) {
            // The flag is cleared only after a good date, so a wrong one is reported again each
            // time the field is left.
            if (checkBirthDate()) field(EntryField::Geboren)->setModified(false);
        }
    }
    // The event is passed on, so the field still does its own focus handling.
    return QFrame::eventFilter(watched, event);
}

}  // namespace participants
