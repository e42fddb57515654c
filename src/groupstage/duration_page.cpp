/*
 * Shows how far the group stage has come and refreshes itself from a timer, from changed boxes and
 * from a finished start-time entry. These paths meet in compute, which recounts the games from the
 * work folder, leaves the arithmetic to estimateDuration and the wording to durationTexts, and
 * fills the labels. Apart from the boxes, the state is the clock function and asking_, which
 * guards the prompt for a missing start. enter belongs to showing the page, as it restores the
 * day's values and starts the timer; leave stops it.
 */
#include "groupstage/duration_page.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "groupstage/duration_estimate.h"
#include "groupstage/duration_texts.h"
#include "platform/messages.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace groupstage {

namespace {

// Minutes per game: typed from 1 to 99, the arrows run from 5.0 to 99.5.
class MinutesBox : public QDoubleSpinBox {
  public:
    using QDoubleSpinBox::QDoubleSpinBox;
    // The range has to reach 99.5 for the arrows, so the lower limit for typing is enforced here:
    // 99.5 as text is Invalid, 99.0 passes.
    QValidator::State validate(QString& text, int& pos) const override {
        const QValidator::State state = QDoubleSpinBox::validate(text, pos);
        if (state == QValidator::Acceptable && valueFromText(text) > kHighestTyped)
            return QValidator::Invalid;
        return state;
    }
    // Values from 1.0 to below 5.0 can be typed but not stepped to. From 3.0 a step down does
    // nothing, while a step up gives 3.5 and is clamped to 5.0.
    void stepBy(int steps) override {
        const double next = value() + steps * singleStep();
        if (steps < 0 && value() <= kLowestStep) return;
        setValue(std::clamp(next, kLowestStep, maximum()));
    }

  protected:
    StepEnabled stepEnabled() const override {
        StepEnabled e = QDoubleSpinBox::stepEnabled();
        // Disables the down arrow where stepBy would ignore it; the upper end is left to the base
        // class.
        if (value() <= kLowestStep) e &= ~StepDownEnabled;
        return e;
    }

  private:
    static constexpr double kLowestStep = 5.0;
    static constexpr double kHighestTyped = 99.0;
};

}  // namespace
namespace {

QLabel* named(const char* name, QWidget* parent, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// An empty text hides the label, so a date from an earlier computation does not stay on screen.
void showDate(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace

// Builds the grid from top to bottom. row moves on with the last widget of a line, so a widget
// added to a line must go before the one that carries row++. The single label pointers have no
// initial value and compute writes to them, hence the connections to compute come last, after the
// labels exist and the boxes have their start values.
DurationPage::DurationPage(store::WorkFolder work, QWidget* parent)
    : QWidget(parent), work_(std::move(work)), clock_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("Page6"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Berechnung der Turnierdauer"), this), row++, 0, 1,
                    6);

    grid->addWidget(new QLabel(QStringLiteral("Turnierbeginn:"), this), row, 0);
    tBeginn_ = new QLineEdit(this);
    tBeginn_->setObjectName(QStringLiteral("TBeginn"));
    tBeginn_->setInputMask(QStringLiteral("##:##"));
    tBeginn_->installEventFilter(this);
    grid->addWidget(tBeginn_, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Uhr"), this), row, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tische:"), this), row, 3);
    spTische_ = new QSpinBox(this);
    spTische_->setObjectName(QStringLiteral("Sp_Tische"));
    spTische_->setRange(1, 99);
    spTische_->setValue(12);
    spTische_->installEventFilter(this);
    grid->addWidget(spTische_, row++, 4);

    grid->addWidget(new QLabel(QStringLiteral("Bei "), this), row, 0);
    spMinuten_ = new MinutesBox(this);
    spMinuten_->setObjectName(QStringLiteral("Sp_Minuten"));
    spMinuten_->setDecimals(1);
    spMinuten_->setRange(1.0, 99.5);
    spMinuten_->setSingleStep(0.5);
    spMinuten_->setValue(22.0);
    grid->addWidget(spMinuten_, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Minuten pro Spiel"), this), row, 2);
    grid->addWidget(new QLabel(QStringLiteral("aktuell:"), this), row, 3);
    zeitAktuell_ = new QLineEdit(this);
    zeitAktuell_->setObjectName(QStringLiteral("zeit_aktuell"));
    zeitAktuell_->setReadOnly(true);
    zeitAktuell_->setEnabled(false);
    grid->addWidget(zeitAktuell_, row++, 4);

    // The arrays are indexed by k itself; slots 0 and 1 stay null, so a loop over them must start
    // at 2.
    for (int k = 2; k <= 9; ++k, ++row) {
        const QByteArray n = QByteArray::number(k);
        rowCaption_[k] =
            named(("Lbl_" + n).constData(), this, QStringLiteral("%1- Satz Spiele   =").arg(k));
        rowCaption_[k]->setEnabled(false);
        rowGames_[k] = named(("lbl_" + n + "Spiele").constData(), this);
        rowShare_[k] = named(("Lbl_" + n + "proz").constData(), this);
        rowSets_[k] = named(("Lbl_" + n + "Satz").constData(), this);
        grid->addWidget(rowCaption_[k], row, 0);
        grid->addWidget(rowGames_[k], row, 1);
        grid->addWidget(rowShare_[k], row, 2);
        grid->addWidget(new QLabel(QStringLiteral("ergibt"), this), row, 3);
        grid->addWidget(rowSets_[k], row, 4);
        grid->addWidget(new QLabel(QStringLiteral("Sätze"), this), row, 5);
    }

    grid->addWidget(new QLabel(QStringLiteral("Spiele erledigt:"), this), row, 0);
    gesSpiele_ = named("Lbl_gesSpiele", this);
    gesSaetze_ = named("Lbl_gesSaetze", this);
    erlProz_ = named("Lbl_erl_proz", this);
    grid->addWidget(gesSpiele_, row, 1);
    grid->addWidget(erlProz_, row, 2);
    grid->addWidget(gesSaetze_, row, 4);
    grid->addWidget(new QLabel(QStringLiteral("Sätze"), this), row++, 5);
    grid->addWidget(new QLabel(QStringLiteral("Spiele fehlend:"), this), row, 0);
    fehlSpiele_ = named("Lbl_fehlSpiele", this);
    fehlProz_ = named("Lbl_fehl_proz", this);
    grid->addWidget(fehlSpiele_, row, 1);
    grid->addWidget(fehlProz_, row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("Spiele gesamt:"), this), row, 0);
    zCount_ = named("Lbl_zCount", this);
    grid->addWidget(zCount_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Spiele gesperrt:"), this), row, 0);
    sperr_ = named("Lbl_sperr", this);
    grid->addWidget(sperr_, row++, 1);

    grid->addWidget(new QLabel(QStringLiteral("momentane durchschnittliche Spieldauer:"), this),
                    row++, 0, 1, 3);
    proSpiel_ = named("Lbl_proSpiel", this);
    proSatz_ = named("Lbl_proSatz", this);
    grid->addWidget(proSpiel_, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Minuten pro Spiel"), this), row++, 2);
    grid->addWidget(proSatz_, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Minuten pro Satz"), this), row++, 2);

    auto* ende1Caption = new QLabel(QStringLiteral("voraussichtliches Turnierende "), this);
    ende1_ = named("Lbl_Ende1", this);
    const QString tip = QStringLiteral(
        "Berechnung = Spiele erledigt im Verhältnis zu den fehlenden Ergebnissen. (Tisch "
        "unabhängig)");
    ende1Caption->setToolTip(tip);
    ende1_->setToolTip(tip);
    ende1Date_ = named("Lbl_Stunden_Txt", this, QStringLiteral("( )"));
    ende1Date_->hide();
    grid->addWidget(ende1Caption, row, 0);
    grid->addWidget(ende1_, row, 1);
    grid->addWidget(ende1Date_, row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("errechnetes Turnierende    = "), this), row, 0);
    ende2_ = named("Lbl_Ende2", this);
    ende2Date_ = named("Lbl_Stunden_txt2", this, QStringLiteral("( )"));
    ende2Date_->hide();
    grid->addWidget(ende2_, row, 1);
    grid->addWidget(ende2Date_, row++, 2);

    auto* back = new QPushButton(QStringLiteral("Zurück"), this);
    back->setObjectName(QStringLiteral("Command1"));
    grid->addWidget(back, row, 0);
    connect(back, &QPushButton::clicked, this, &DurationPage::leave);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &QTimer::timeout, this, &DurationPage::compute);
    connect(spTische_, &QSpinBox::valueChanged, this, &DurationPage::compute);
    connect(spMinuten_, &QDoubleSpinBox::valueChanged, this, &DurationPage::compute);
}

// The mask's colon is part of the text: "09:30" becomes "0930", and an untouched box, which reads
// ":", becomes empty.
QString DurationPage::startDigits() const {
    return tBeginn_->text().remove(QLatin1Char(':')).trimmed();
}

// Works without a settings table too; the boxes then keep what they show. A row from an earlier
// day changes no box either and is left as it is until the next saveSetting replaces it.
void DurationPage::enter() {
    const QString path = work_.find(QLatin1String(tables::kSettings));
    if (!path.isEmpty()) {
        store::Table settings = store::Table::load(path);
        const QString key = QString::fromLatin1(kTurnierdauer);
        const QString daten = tables::readSetting(settings, key);
        if (const auto stored = readDurationSetting(daten, clock_().date())) {
            // Without the block a new table count would trigger a compute here, ahead of the one
            // at the end.
            const QSignalBlocker block(spTische_);
            tBeginn_->setText(stored->startDigits);
            spTische_->setValue(stored->tables);
        } else if (daten.isEmpty()) {
            // The row is there from now on, so that every later save only rewrites it.
            tables::writeSetting(settings, key, QString());
            settings.save();
        }
    }
    timer_->start(kDurationTimerMs);
    compute();
}

// Stops the timer before the signal, so that it brings up no further computation or prompt once
// the page has been left.
void DurationPage::leave() {
    timer_->stop();
    emit left();
}

bool DurationPage::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (watched == tBeginn_) {
            saveSetting();
            // An empty box is not computed, since that would bring up the prompt merely for
            // passing through it.
            if (!startDigits().isEmpty()) compute();
        } else if (watched == spTische_) {
            // Changes of the number already reach compute through valueChanged.
            saveSetting();
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Loads the table anew for each save, so the page does not write back an old copy from enter. An
// incomplete start is stored as typed, padded to four characters; without a settings table nothing
// is written.
void DurationPage::saveSetting() {
    const QString path = work_.find(QLatin1String(tables::kSettings));
    if (path.isEmpty()) return;
    store::Table settings = store::Table::load(path);
    tables::writeSetting(settings, QString::fromLatin1(kTurnierdauer),
                         durationSettingText(clock_().date(), startDigits(), spTische_->value()));
    settings.save();
}

void DurationPage::compute() {
    // One clock reading serves the time display, the estimate and the date labels, so they agree
    // even around midnight.
    const QDateTime now = clock_();
    zeitAktuell_->setText(now.time().toString(QStringLiteral("hh:mm")));
    const GameCounts counts = countGroupGames(work_);
    // Fewer than four digits or an impossible time such as 2575 counts as no start, just like an
    // empty box.
    const std::optional<QTime> start = startFromDigits(startDigits());
    const DurationEstimate estimate =
        estimateDuration(counts, start, now.time(), spTische_->value(), spMinuten_->value());
    const DurationTexts t = durationTexts(counts, estimate, now.date());
    for (int k = 2; k <= 9; ++k) {
        rowCaption_[k]->setEnabled(t.rowEnabled[k]);
        rowGames_[k]->setText(t.rowGames[k]);
        rowShare_[k]->setText(t.rowShare[k]);
        rowSets_[k]->setText(t.rowSets[k]);
    }
    gesSpiele_->setText(t.gesSpiele);
    gesSaetze_->setText(t.gesSaetze);
    erlProz_->setText(t.erlProz);
    fehlSpiele_->setText(t.fehlSpiele);
    fehlProz_->setText(t.fehlProz);
    zCount_->setText(t.zCount);
    sperr_->setText(t.sperr);
    proSpiel_->setText(t.proSpiel);
    proSatz_->setText(t.proSatz);
    ende1_->setText(t.ende1);
    showDate(ende1Date_, t.ende1Date);
    ende2_->setText(t.ende2);
    showDate(ende2Date_, t.ende2Date);
    // The displays are already filled when the box comes up. asking_ keeps a compute that starts
    // meanwhile, for instance when an edited box loses focus, from opening a second one; that run
    // still refreshes the labels.
    if (!start && !asking_) {
        // One box at a time: the timer waits while the operator has it open.
        asking_ = true;
        // A timer that was not running must stay off, as when compute is called without enter; a
        // restarted one begins a full interval.
        const bool running = timer_->isActive();
        timer_->stop();
        platform::messages().ask(QString::fromLatin1(kStartMissingText), QString(),
                                 platform::Icon::None, platform::Buttons::Ok);
        if (running) timer_->start(kDurationTimerMs);
        asking_ = false;
    }
}

}  // namespace groupstage
