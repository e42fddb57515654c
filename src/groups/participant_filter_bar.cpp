/*
 * Builds the filter, sort and search controls and turns their use into signals for the owner of
 * the list. Choosing a kind or value, or clicking the switch, ends in applySwitch(), which brings
 * the display in line with the switch and then emits filterChanged(). The owner reads the settings
 * back through activeKey(), order() and birthYearLayout(), so state is updated before the signal
 * that announces it. The value list needs the tables, which the bar does not keep; it asks for
 * them with valuesRequested() and gets them in refreshValues().
 */
#include "groups/participant_filter_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "graphic/graphic.h"

namespace groups {

namespace {

// These captions are also keys: filterFieldFor() turns them into a kind, and enter() and reset()
// select entries by the same text, so a change here has to be made there too.
const QString kKinds[] = {QStringLiteral("kein Filter"), QStringLiteral("Altersklasse"),
                          QStringLiteral("Verein"), QStringLiteral("Bezirk")};

void colour(QWidget* w, const QColor& c) {
    // The palette is changed as a copy and set again; the colour shows only on a widget that fills
    // its background, as state_ is told to do.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

}  // namespace

ParticipantFilterBar::ParticipantFilterBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Filter_Leiste"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    kindBox_ = new QComboBox(this);
    kindBox_->setObjectName(QStringLiteral("Combo1"));
    for (const QString& k : kKinds) kindBox_->addItem(k);
    kindBox_->setToolTip(QStringLiteral("Bereichs-Auswahl"));
    valueBox_ = new QComboBox(this);
    valueBox_->setObjectName(QStringLiteral("Combo2"));
    valueBox_->setMaxVisibleItems(23);
    valueBox_->setToolTip(
        QStringLiteral("Auswahl Altersklassen, Vereine od.Bezirke je nach Bereichswahl."));
    switch_ = new QPushButton(QStringLiteral("Filter EIN"), this);
    switch_->setObjectName(QStringLiteral("Check_Filter_ein"));
    switch_->setCheckable(true);
    // Stays disabled until valueChosen() finds a value to filter by.
    switch_->setEnabled(false);
    switch_->setToolTip(QStringLiteral("Filter  EIN / AUS"));
    // The lamp hangs on its line beside the state mark; both keep their room while hidden, so
    // switching the filter moves nothing.
    lamp_ = new QLabel(this);
    lamp_->setObjectName(QStringLiteral("Image_lampe"));
    lamp_->setPixmap(filterLampPicture());
    lamp_->setToolTip(QStringLiteral("ACHTUNG:  Filter ist eingeschaltet !!"));
    lampLine_ = new QFrame(this);
    lampLine_->setObjectName(QStringLiteral("Linie_Lampe"));
    lampLine_->setFrameShape(QFrame::HLine);
    lampLine_->setFixedWidth(12);
    for (QWidget* w : {static_cast<QWidget*>(lamp_), static_cast<QWidget*>(lampLine_)}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
        w->hide();
    }
    state_ = new QFrame(this);
    state_->setObjectName(QStringLiteral("Shape_Filter_rot_gruen"));
    const int mark = QFontMetrics(font()).height();
    state_->setFixedSize(mark, mark);
    state_->setAutoFillBackground(true);
    colour(state_, Qt::red);
    // The value box shows a club of 14 characters and its count whole.
    valueBox_->setMinimumContentsLength(19);
    valueBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* switchRow = new QHBoxLayout;
    switchRow->setSpacing(4);
    switchRow->addWidget(switch_);
    switchRow->addWidget(state_);
    switchRow->addWidget(lampLine_);
    switchRow->addWidget(lamp_);
    switchRow->addStretch();
    grid->addWidget(kindBox_, 0, 0, 1, 2);
    grid->addWidget(valueBox_, 0, 2, 1, 2);
    grid->addLayout(switchRow, 1, 0, 1, 4);

    struct Sort {
        const char* name;
        const char* caption;
        const char* tip;
        ParticipantOrder order;
    };
    // The table order is the order of the buttons, one in each of the grid's four columns.
    const Sort sorts[] = {
        {"Cmd_VereinSort", "V", "Nach Verein sortieren.", ParticipantOrder::Club},
        {"Cmd_AkSort", "A", "Nach Altersklassen sortieren.", ParticipantOrder::AgeClass},
        {"Cmd_PkteSort", "TTR", "Nach TTR-Punkten sortieren.", ParticipantOrder::Rating},
        {"Cmd_Geb_Jahr", "G.J", "Nach Geburts-Jahr sortieren.", ParticipantOrder::BirthYear},
    };
    int col = 0;
    for (const Sort& s : sorts) {
        auto* b = new QPushButton(QLatin1String(s.caption), this);
        b->setObjectName(QLatin1String(s.name));
        b->setToolTip(QString::fromUtf8(s.tip));
        // Copied so that the connection holds the value and not a reference to the loop's entry.
        const ParticipantOrder o = s.order;
        connect(b, &QPushButton::clicked, this, [this, o] { sortBy(o); });
        grid->addWidget(b, 2, col++);
    }

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("SuName"));
    name_->setToolTip(QStringLiteral("F5 = Namen suchen"));
    // Lets eventFilter() see the focus arriving in the box.
    name_->installEventFilter(this);
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("SuNr"));
    number_->setMaxLength(3);
    number_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), number_));
    // Usable only while "KO-Daten ?" is ticked, as only those names begin with a running number.
    number_->setEnabled(false);
    number_->setToolTip(
        QStringLiteral("F4=LfdNr suchen (nur wenn Teilnehmer im KO-Progr.  eingegeben wurden)"));
    number_->installEventFilter(this);
    ko_ = new QCheckBox(QStringLiteral("KO-Daten ?"), this);
    ko_->setObjectName(QStringLiteral("Check_KO"));
    ko_->setToolTip(QStringLiteral(
        "Bei Lfdnr vor dem Namen ( KO-Tln),  Namen Suche um 4 Zeichen versetzt aktivieren."));
    // Takes the focus after a filter change, so that typing does not go into the filter boxes.
    dummy_ = new QLineEdit(this);
    dummy_->setObjectName(QStringLiteral("Dummy"));
    dummy_->setFixedSize(0, 0);
    grid->addWidget(name_, 3, 0, 1, 2);
    grid->addWidget(number_, 3, 2);
    grid->addWidget(ko_, 3, 3);
    switchRow->addWidget(dummy_);

    // activated() comes only from a choice by the user, so enter() and reset() can set the boxes
    // without running these handlers.
    connect(kindBox_, &QComboBox::activated, this, [this] { kindChosen(); });
    connect(valueBox_, &QComboBox::activated, this, [this] {
        // Choosing a value switches the filter on by itself. setChecked() does not emit clicked(),
        // so valueChosen() runs once, and it takes the check back if the value is empty.
        switch_->setChecked(true);
        valueChosen();
    });
    connect(switch_, &QPushButton::clicked, this, [this] { valueChosen(); });
    connect(ko_, &QCheckBox::toggled, this, [this](bool on) {
        number_->setEnabled(on);
        name_->setToolTip(
            on ? QStringLiteral(
                     "F5-Taste zum Namen suchen (ACHTUNG: 4 Zeichen versetzt wegen KO-Daten)")
               : QStringLiteral("F5-Taste zum Namen suchen"));
    });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText() does not emit textEdited(), so this does not call itself again.
        if (t != t.toUpper()) name_->setText(t.toUpper());
        // The seventeenth character starts the search without the Return key, using the first 16.
        if (name_->text().size() > 16) emit findName(name_->text().left(16));
    });
    connect(name_, &QLineEdit::returnPressed, this, [this] { emit findName(name_->text()); });
    connect(number_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Three digits are a complete number and are searched at once; shorter ones wait for the
        // Return key.
        if (t.size() == 3) emit findNumber(t);
    });
    connect(number_, &QLineEdit::returnPressed, this, [this] {
        if (!number_->text().isEmpty()) emit findNumber(number_->text());
    });
}

QString ParticipantFilterBar::activeKey() const {
    // key_ outlives switching off, so the switch alone decides whether it applies.
    return filterOn() ? key_ : QString();
}

bool ParticipantFilterBar::filterOn() const {
    // A checked switch is not enough: after a rebuild that lost the chosen value the box is empty
    // and the filter counts as off.
    return switch_->isChecked() && !valueBox_->currentText().isEmpty() && kind_ != FilterKind::None;
}

bool ParticipantFilterBar::koNames() const {
    return ko_->isChecked();
}

// Works from the caption it is given and leaves kind_ as it is. Afterwards no value is selected,
// so a caller that wants to keep the choice must save it first, as refreshValues() does.
QString ParticipantFilterBar::buildValues(const QString& kindCaption, const store::Table& ttAlle,
                                          const std::vector<WorkRow>& work) {
    const QSignalBlocker quiet(valueBox_);
    valueBox_->clear();
    const FilterKind kind = participants::filterFieldFor(kindCaption);
    for (const FilterValue& v : filterValues(ttAlle, work, kind)) {
        // The shown text carries the count, so the bare value is stored as item data, and
        // valueChosen() and refreshValues() read it from there.
        valueBox_->addItem(QStringLiteral("%1  %2").arg(v.value, v.count), v.value);
    }
    // A combo box selects the first item added to it when empty, which would look like a choice
    // made by the user.
    valueBox_->setCurrentIndex(-1);
    return filterColumn(kind);
}

void ParticipantFilterBar::refreshValues(const store::Table& ttAlle,
                                         const std::vector<WorkRow>& work) {
    // Read before buildValues() clears the box.
    const QString chosen = valueBox_->currentData().toString();
    buildValues(kindBox_->currentText(), ttAlle, work);
    const QSignalBlocker quiet(valueBox_);
    // findData() answers -1 for a value that has disappeared, which leaves the box without a
    // selection.
    valueBox_->setCurrentIndex(chosen.isEmpty() ? -1 : valueBox_->findData(chosen));
}

void ParticipantFilterBar::enter(const store::Table& ttAlle, const std::vector<WorkRow>& work) {
    kindBox_->setCurrentText(QStringLiteral("Altersklasse"));
    // Set by hand, because setting the box from code does not run kindChosen().
    kind_ = FilterKind::Ak;
    buildValues(kindBox_->currentText(), ttAlle, work);
    switch_->setChecked(false);
    switch_->setEnabled(false);
    applySwitch();
}

void ParticipantFilterBar::reset() {
    switch_->setChecked(false);
    switch_->setEnabled(false);
    kindBox_->setCurrentText(QStringLiteral("kein Filter"));
    kind_ = FilterKind::None;
    valueBox_->clear();
    // Comes last, so that listeners find the kind and the switch already reset. key_ keeps its old
    // text, but activeKey() is empty with the switch off.
    applySwitch();
}

void ParticipantFilterBar::setKoCaptionGrey(bool grey) {
    QPalette p = ko_->palette();
    // Without grey the colour comes from the bar itself, as the check box's own palette may still
    // hold the grey.
    p.setColor(QPalette::WindowText,
               grey ? QColor(192, 192, 192) : palette().color(QPalette::WindowText));
    ko_->setPalette(p);
}

void ParticipantFilterBar::kindChosen() {
    kind_ = participants::filterFieldFor(kindBox_->currentText());
    {
        const QSignalBlocker quiet(valueBox_);
        // The old value is dropped before the new list is requested; otherwise refreshValues()
        // would try to select it again among the values of the new kind.
        valueBox_->setCurrentIndex(-1);
    }
    emit valuesRequested();
    switch_->setChecked(false);
    switch_->setEnabled(false);
    applySwitch();
    dummy_->setFocus();
}

void ParticipantFilterBar::valueChosen() {
    // Runs for a chosen value and for a click on the switch. A click that switches off still finds
    // a value here, so the switch stays enabled and can be turned on again.
    const QString value = valueBox_->currentData().toString();
    if (kind_ != FilterKind::None) key_ = filterKey(kind_, value);
    if (value.isEmpty()) {
        switch_->setChecked(false);
        switch_->setEnabled(false);
    } else {
        switch_->setEnabled(true);
    }
    applySwitch();
    dummy_->setFocus();
}

void ParticipantFilterBar::applySwitch() {
    const bool on = switch_->isChecked();
    // The caption names what the next click does, so it reads "AUS" while the filter is on.
    switch_->setText(on ? QStringLiteral("Filter \"AUS\"") : QStringLiteral("Filter \"EIN\""));
    lamp_->setVisible(on);
    lampLine_->setVisible(on);
    colour(state_, on ? Qt::green : Qt::red);
    // Only a filter by age class allows the proposal; it is withdrawn for other kinds and whenever
    // the switch is off.
    emit proposalAllowed(on && kind_ == FilterKind::Ak);
    emit filterChanged();
}

void ParticipantFilterBar::sortBy(ParticipantOrder order) {
    // Compared before birthYear_ is overwritten: going from club to birth year or back changes the
    // layout, going from club to rating does not.
    const bool rebuild = birthYear_ != (order == ParticipantOrder::BirthYear);
    order_ = order;
    birthYear_ = order == ParticipantOrder::BirthYear;
    // Sorting by birth year rebuilds on each click, even if that layout is already in use. The
    // rebuild is requested first, so that filterChanged() fills the list from the new rows.
    if (rebuild || birthYear_) emit rebuildRequested();
    emit filterChanged();
}

bool ParticipantFilterBar::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == name_ || watched == number_) && event->type() == QEvent::FocusIn) {
        static_cast<QLineEdit*>(watched)->clear();
        // With knock-out data a name search needs the order that skips the number. The number box
        // goes by the whole name, which begins with the number.
        order_ = watched == name_ && ko_->isChecked() ? ParticipantOrder::TeilName
                                                      : ParticipantOrder::Name;
        emit nameOrderRequested();
    }
    // The event is passed on, so the box still takes the focus as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace groups
