/*
 * Builds the takeover page and passes the user's actions between three list widgets and a Takeover
 * object, which holds the rows and decides on their order. enter() creates that object after the
 * path checks and cancel() drops it, so the handlers first test state_ and do nothing without it.
 * Clicks and double clicks change the state and then call fill(), which rebuilds all three lists
 * from it. Each row carries its index into the state's vector, and that index, not the row
 * position, is what moves, searches and selections pass around.
 */
#include "bridge/takeover_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "bridge/ko_path.h"
#include "bridge/page_parts.h"
#include "bridge/path_setting.h"
#include "bridge/start_page.h"
#include "bridge/z_ruv_ko.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/path_map.h"
#include "store/store_error.h"

namespace bridge {

namespace {

// Extended selection lets one click on a mover button work on several marked rows at once;
// selectedIndices() collects them.
QTreeWidget* list(QWidget* parent, const char* name, const QStringList& headers,
                  const QString& tip) {
    QTreeWidget* l = pageList(parent, name, headers, tip);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setMinimumWidth(300);
    return l;
}

// Without a name the label gets no object name. The fixed texts use that form, while the count
// labels that fill() and enter() write to are named.
QLabel* caption(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

// The frame starts hidden and its labels are its children, so a single setVisible() on the frame
// in enter() shows or hides the whole note.
QWidget* note(QWidget* parent, const char* name, const QStringList& lines) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::Box);
    auto* col = new QVBoxLayout(f);
    for (const QString& l : lines) {
        auto* label = new QLabel(l, f);
        label->setWordWrap(true);
        col->addWidget(label);
    }
    f->hide();
    return f;
}

}  // namespace

// The page is built once with empty lists. It keeps a reference to the window, which must
// therefore outlive it. No state exists yet, so the signals connected here have no effect on the
// lists until enter() has succeeded.
TakeoverPage::TakeoverPage(z_ruv_ko& window) : QWidget(nullptr), window_(window) {
    setObjectName(QStringLiteral("Page3"));
    auto* root = new QVBoxLayout(this);
    auto* heads = new QHBoxLayout;
    heads->addWidget(caption(this, QStringLiteral("Gruppen - Teilnehmer")));
    heads->addStretch();
    heads->addWidget(caption(this, QStringLiteral("KO - Teilnehmer")));
    heads->addStretch();
    heads->addWidget(
        caption(this, QStringLiteral("Auswahl noch nicht übernommener KO-Teilnehmer.")));
    root->addLayout(heads);

    auto* lists = new QHBoxLayout;
    const QStringList ruvHeads{QStringLiteral("Name"), QStringLiteral("Verein"),
                               QStringLiteral("Bezirk"), QStringLiteral("AK"),
                               QStringLiteral("Nr.")};
    lstTln_ = list(this, "Lst_Tln", ruvHeads, QStringLiteral("alle Teilnehmer vom RUV"));
    lstKo_ = list(this, "Lst_ko",
                  {QStringLiteral("Nr."), QStringLiteral("Name"), QStringLiteral("Vorname"),
                   QStringLiteral("Verein"), QStringLiteral("Disz."), QStringLiteral("Nach")},
                  QStringLiteral("nur die fehlende Teilnehmer im RUV werden angezeigt."));
    lstKo_->headerItem()->setToolTip(4, QStringLiteral("gemeldete  Einzeldiszipline."));
    lstKo_->headerItem()->setToolTip(5, QStringLiteral("Nachmeldung Einzeldisziplin"));
    lstNeu_ = list(this, "Lst_Tln_neu", ruvHeads,
                   QStringLiteral("alle zur Übernahme ausgewählten Teilnehmer."));
    // A double click runs the same slot as the mover button, so it moves every marked row and not
    // just the one under the mouse.
    connect(lstKo_, &QTreeWidget::itemDoubleClicked, this, &TakeoverPage::addSelected);
    connect(lstNeu_, &QTreeWidget::itemDoubleClicked, this, &TakeoverPage::removeSelected);

    auto* tlnCol = new QVBoxLayout;
    tlnCol->addWidget(lstTln_, 1);
    auto* tlnSearch = new QHBoxLayout;
    suNr_ = searchField("SuNr", QStringLiteral("F8=LfdNr suchen (Teilnehmer vom KO-Progr. )"), 3);
    suName_ = searchField(
        "SuName", QStringLiteral("F9=Namen suchen (Achtung: um 4 Zeichen versetzt bei KO-Tln)"),
        16);
    checkKo_ = new QCheckBox(QStringLiteral("KO-Daten ?"), this);
    checkKo_->setObjectName(QStringLiteral("Check_KO"));
    checkKo_->setChecked(true);
    checkKo_->setToolTip(
        QStringLiteral("Bei Lfdnr vor dem Namen ( KO-Tln), die  Namen Suche um "
                       "4 Zeichen versetzt aktivieren."));
    // Connected after setChecked(true), which is harmless because the field starts enabled and so
    // already agrees with the box. While the box is off the number field is disabled, cannot take
    // the focus, and F8 has no effect.
    connect(checkKo_, &QCheckBox::toggled, suNr_, &QWidget::setEnabled);
    tlnSearch->addWidget(suNr_);
    tlnSearch->addWidget(suName_);
    tlnSearch->addWidget(checkKo_);
    tlnCol->addLayout(tlnSearch);
    auto* tlnSort = new QHBoxLayout;
    // A small button that puts a list into another order, the marked rows kept.
    const auto sortButton = [this](const char* name, const char* text, const char* tip,
                                   std::function<void(Takeover&)> order) {
        auto* b = platform::namedButton(this, name, QString::fromLatin1(text),
                                        QString::fromUtf8(tip), platform::AutoDefault::Off);
        b->setFixedWidth(36);
        // The lambda holds its own copy of order, because the parameter is gone once the button
        // has been made. The click changes only the order in the state; fill(true) then redraws
        // the rows in it.
        connect(b, &QPushButton::clicked, this, [this, order] {
            if (!state_) return;
            order(*state_);
            fill(true);
        });
        return b;
    };
    // The participant order is shared: shownRuv() and shownChosen() both read it, so this button
    // and the next one re-sort the chosen list along with the participants.
    auto* vereinSort = sortButton("Cmd_VereinSort", "V", "Nach Verein sortieren.",
                                  [](Takeover& t) { t.setRuvOrder(RuvOrder::Club); });
    auto* akSort = sortButton("Cmd_AkSort", "A", "Nach Altersklassen sortieren.",
                              [](Takeover& t) { t.setRuvOrder(RuvOrder::Ak); });
    tlnSort->addWidget(vereinSort);
    tlnSort->addWidget(akSort);
    ruvCount_ = caption(this, {}, "Label_RUV_Anz");
    tlnSort->addWidget(caption(this, QStringLiteral("Teilnehmer Gruppen-Progr. (RUV) =")));
    tlnSort->addWidget(ruvCount_);
    tlnSort->addStretch();
    tlnCol->addLayout(tlnSort);
    lists->addLayout(tlnCol, 1);

    auto* koCol = new QVBoxLayout;
    koCol->addWidget(lstKo_, 1);
    auto* koSearch = new QHBoxLayout;
    suNr0_ = searchField("SuNr0", QStringLiteral("F4=LfdNr suchen "), 3);
    suName0_ = searchField("SuName0", QStringLiteral("F5=Namen suchen"), 16);
    koSearch->addWidget(suNr0_);
    koSearch->addWidget(suName0_);
    auto* verSort0 = sortButton("Cmd_VerSort0", "V", "Nach Verein sortieren.",
                                [](Takeover& t) { t.setKoOrder(KoOrder::Club); });
    auto* entrySort = sortButton(
        "Command2", "5", "Nach Spalte 5 (gemeldete Einzel-Disziplin=Altersklasse) sortieren.",
        [](Takeover& t) { t.setKoOrder(KoOrder::Entries); });
    koSearch->addWidget(verSort0);
    koSearch->addWidget(entrySort);
    koCol->addLayout(koSearch);
    auto* koCountRow = new QHBoxLayout;
    koCount_ = caption(this, {}, "Label_KO_Anz");
    koCountRow->addWidget(caption(this, QStringLiteral("gesamt Teilnehmer im KO-Progr. =")));
    koCountRow->addWidget(koCount_);
    koCountRow->addStretch();
    koCol->addLayout(koCountRow);
    info1_ = note(this, "Cont_Info1",
                  {QStringLiteral("Vergleich von KO und RUV ergab:"),
                   QStringLiteral("alle KO-Teilnehmer  (Einzeldisziplin) sind schon ins RUV "
                                  "übernommen worden !")});
    info2_ = note(this, "Cont_Info2",
                  {QStringLiteral("Info:"),
                   QStringLiteral("Keine Teilnehmer (mit Einzeldisziplin) im KO-Programm "
                                  "eingetragen !!")});
    koCol->addWidget(info1_);
    koCol->addWidget(info2_);
    lists->addLayout(koCol, 1);

    auto* movers = new QVBoxLayout;
    movers->addStretch();
    movers->addWidget(caption(this, QStringLiteral("-->")), 0, Qt::AlignHCenter);
    const struct {
        const char* name;
        const char* text;
        const char* tip;
        void (TakeoverPage::*slot)();
    } moverDefs[] = {
        {"Cmd_KO_Hinzu", ">", "Teilnehmer der Auswahl-Liste  zufügen", &TakeoverPage::addSelected},
        {"Cmd_Append_all", ">>", "alle Teilnehmer hinzufügen.", &TakeoverPage::addAll},
        {"Cmd_KO_entfernen", "<", "Teilnehmer aus Auswahl-Liste entfernen.",
         &TakeoverPage::removeSelected},
        {"Cmd_Clear_all", "<<", "alle ausgewählten Teilnehmer wieder entfernen.",
         &TakeoverPage::clearAll},
    };
    // The button texts are plain ASCII and can be read as Latin-1, but some tips contain umlauts
    // and have to be decoded as UTF-8.
    for (const auto& d : moverDefs) {
        auto* b = platform::namedButton(this, d.name, QString::fromLatin1(d.text),
                                        QString::fromUtf8(d.tip), platform::AutoDefault::Off);
        connect(b, &QPushButton::clicked, this, d.slot);
        movers->addWidget(b);
    }
    movers->addStretch();
    lists->addLayout(movers);

    auto* neuCol = new QVBoxLayout;
    neuCol->addWidget(lstNeu_, 1);
    auto* neuCountRow = new QHBoxLayout;
    chosenCount_ = caption(this, {}, "Label_Ko_Ruv");
    neuCountRow->addWidget(caption(this, QStringLiteral("ins RUV übernehmen = ")));
    neuCountRow->addWidget(chosenCount_);
    neuCountRow->addStretch();
    neuCol->addLayout(neuCountRow);
    auto* storeButton = platform::namedButton(
        this, "Cmd_Tln_uebernehmen", QStringLiteral("ausgewählte KO-Teilnehmer im RUV speichern."),
        QStringLiteral("alle ausgewählten KO-Teilnehmer dem RUV-Programm hinzufügen."),
        platform::AutoDefault::Off);
    connect(storeButton, &QPushButton::clicked, this, &TakeoverPage::storeChosen);
    neuCol->addWidget(storeButton);
    // The three list columns have stretch 1 and share the width equally, while the column of mover
    // buttons between them was added without stretch and stays narrow.
    lists->addLayout(neuCol, 1);
    root->addLayout(lists, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* end = platform::namedButton(this, "Cmd_Abbr3", QStringLiteral("BEENDEN"),
                                      QStringLiteral("Beenden und zurück zum Menü."),
                                      platform::AutoDefault::Off);
    connect(end, &QPushButton::clicked, this, &TakeoverPage::cancel);
    bottom->addWidget(end);
    root->addLayout(bottom);
}

// Makes a search field that reports to this page in three ways: the event filter prepares the list
// when the field gets the focus, Enter searches with whatever is typed, and each edit by the user
// searches once the text is full. The length limit has to match the full lengths tested in
// search(), 3 for numbers and 16 for names. Clearing the field in the filter starts no search,
// because textEdited is not sent for changes made by the program.
QLineEdit* TakeoverPage::searchField(const char* name, const QString& tip, int maxLength) {
    auto* f = new QLineEdit(this);
    f->setObjectName(QLatin1String(name));
    f->setToolTip(tip);
    f->setMaxLength(maxLength);
    f->setMaximumWidth(maxLength <= 3 ? 60 : 180);
    f->installEventFilter(this);
    connect(f, &QLineEdit::returnPressed, this, [this, f] { search(f, true); });
    connect(f, &QLineEdit::textEdited, this, [this, f] { search(f, false); });
    return f;
}

// Gaining the focus starts a new search: the old text goes and the list is put into the order that
// suits the field. The filter is installed on the search fields alone, and without a state it
// changes nothing.
bool TakeoverPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && state_) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field) {
            field->clear();
            // Each search goes through the list in the order it searches by.
            if (field == suNr0_) state_->setKoOrder(KoOrder::Number);
            if (field == suName0_) state_->setKoOrder(KoOrder::Surname);
            // Taken-over names begin with the number, as in " 13-Meier Anna", so ordering by the
            // whole name also brings these players into number order.
            if (field == suNr_) state_->setRuvOrder(RuvOrder::Name);
            if (field == suName_) {
                // With the box on, the four characters of " 13-" are left out and the player sorts
                // under "Meier"; with it off, the name counts from its first character. search()
                // reads the same box to choose the comparison.
                state_->setRuvOrder(checkKo_->isChecked() ? RuvOrder::NameWithoutNumber
                                                          : RuvOrder::Name);
            }
            fill(true);
        }
    }
    // The event is passed on rather than swallowed, so that the field still handles its own focus
    // change and shows its cursor.
    return QWidget::eventFilter(watched, event);
}

void TakeoverPage::search(QLineEdit* field, bool enter) {
    if (!state_) return;
    const QString text = field->text();
    const bool number = field == suNr0_ || field == suNr_;
    // A number searches when it is complete, a name when the field is full, both on Enter.
    if (!enter && text.size() < (number ? 3 : 16)) return;
    if (field == suNr0_) selectIndex(lstKo_, state_->findKoNumber(text));
    if (field == suName0_) selectIndex(lstKo_, state_->findKoSurname(text));
    if (field == suNr_) selectIndex(lstTln_, state_->findRuvNumber(text));
    if (field == suName_) selectIndex(lstTln_, state_->findRuvName(text, checkKo_->isChecked()));
}

// Opens the page step by step, and each refusal returns before state_ is replaced or the page
// shown. The typed path is saved only after it has passed the checks, and the state is built only
// after it has been saved.
void TakeoverPage::enter() {
    const QString path = window_.pathInUse();
    const platform::Outcome checked = Takeover::checkPath(path, window_.io().probeMs);
    if (!platform::show(checked)) return;
    if (!window_.saveTypedPath()) return;
    const QString file = koFileName(KoFile::Teiln, namesDisplayCopies(path));
    const QString local = store::WorkFolder(platform::existingLocalPath(path)).path(file);
    TakeoverOpening opening;
    try {
        // The test for another user's hold is an optional callback. If none is set, the file
        // counts as not held; if there is one, it is asked about the local path of the players'
        // file.
        opening = Takeover::open(window_.work(), path,
                                 window_.io().heldByOther && window_.io().heldByOther(local));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message());
        return;
    }
    if (!platform::show(opening.outcome)) return;
    // From here on the state is used without a test, so an opening that is not refused must have
    // brought one along.
    state_ = std::move(opening.state);
    fill();
    // Set once here and not in fill(), because moving players between the lists does not change
    // the number copied at the opening.
    koCount_->setText(QString::number(state_->koCount()));
    // The notes tell what the comparison at the opening found.
    info2_->setVisible(state_->noKoPlayers());
    info1_->setVisible(state_->allTaken() && !info2_->isVisible());
    setHotKeys(true);
    window_.showPage(this);
}

// Choices that have not been stored are lost with the state. The old rows stay in the widgets
// until the next enter() refills them, but without a state the handlers ignore them.
void TakeoverPage::cancel() {
    setHotKeys(false);
    state_.reset();
    window_.session().closeAll();
    window_.showPage(window_.startPage());
}

// The old shortcuts are deleted first, even when switching on. Two shortcuts on the same key would
// be ambiguous to Qt, and neither would then send activated. With off, the keys are free for the
// other pages of the window.
void TakeoverPage::setHotKeys(bool on) {
    for (QShortcut* s : hotKeys_) delete s;
    hotKeys_.clear();
    if (!on) return;
    const std::pair<Qt::Key, QLineEdit*> keys[] = {
        {Qt::Key_F4, suNr0_}, {Qt::Key_F5, suName0_}, {Qt::Key_F8, suNr_}, {Qt::Key_F9, suName_}};
    for (const auto& [key, field] : keys) {
        auto* s = new QShortcut(QKeySequence(key), this);
        QLineEdit* target = field;
        // The key only moves the focus; clearing the field and re-sorting the list follow from the
        // focus event in eventFilter().
        connect(s, &QShortcut::activated, target, [target] { target->setFocus(); });
        hotKeys_.push_back(s);
    }
}

void TakeoverPage::fillRuv(QTreeWidget* l, const std::vector<RuvEntry>& rows,
                           const std::vector<int>& order) {
    l->clear();
    for (int i : order) {
        const RuvEntry& e = rows[i];
        auto* item =
            new QTreeWidgetItem(l, {e.name, e.club, e.district, e.ak, QString::number(e.recno)});
        // The index into rows is stored with the item because the row position depends on the
        // order. If order is {2, 0, 1}, the top row carries 2, and selectedIndices() returns 2 for
        // it.
        item->setData(0, Qt::UserRole, i);
    }
}

// Rebuilds all three lists from the state. The selection may be kept only when nothing but the
// order has changed. After a move the chosen list may have lost rows, and an old index could then
// mean another player, so those callers leave keepSelection false.
void TakeoverPage::fill(bool keepSelection) {
    if (!state_) return;
    std::vector<int> marked[3];
    QTreeWidget* const all[3] = {lstTln_, lstKo_, lstNeu_};
    if (keepSelection) {
        // The marks must be read before the lists are cleared, since clearing deletes the items
        // that hold them.
        for (int k = 0; k < 3; ++k) marked[k] = selectedIndices(all[k]);
    }
    // The lists change in one go.
    setUpdatesEnabled(false);
    fillRuv(lstTln_, state_->ruvList(), state_->shownRuv());
    fillRuv(lstNeu_, state_->chosen(), state_->shownChosen());
    lstKo_->clear();
    for (int i : state_->shownKo()) {
        const KoEntry& k = state_->koList()[i];
        auto* item =
            new QTreeWidgetItem(lstKo_, {QString::number(k.lfdNr).rightJustified(3, u' '), k.name,
                                         k.firstName, k.club, k.kurzAk, k.nachmAk});
        item->setData(0, Qt::UserRole, i);
    }
    ruvCount_->setText(QString::number(lstTln_->topLevelItemCount()));
    chosenCount_->setText(QString::number(lstNeu_->topLevelItemCount()));
    for (int k = 0; k < 3; ++k) {
        for (int i : marked[k]) selectIndex(all[k], i);
    }
    // Nothing between the two calls may return early, otherwise the page would stop repainting.
    setUpdatesEnabled(true);
}

// Walks the rows from top to bottom, so the indices come back in the order shown, whatever order
// the user marked them in. With nothing marked the result is empty.
std::vector<int> TakeoverPage::selectedIndices(QTreeWidget* l) const {
    std::vector<int> out;
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = l->topLevelItem(r);
        if (item->isSelected()) out.push_back(item->data(0, Qt::UserRole).toInt());
    }
    return out;
}

// Finds the row by its stored index and adds it to the selection without clearing other marks,
// which lets fill() restore several rows one after another. An index that no row carries, such as
// the -1 of a search without a hit, changes nothing.
void TakeoverPage::selectIndex(QTreeWidget* l, int index) {
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = l->topLevelItem(r);
        if (item->data(0, Qt::UserRole).toInt() == index) {
            item->setSelected(true);
            l->scrollToItem(item);
            return;
        }
    }
}

void TakeoverPage::addSelected() {
    if (!state_) return;
    // The question about a number already chosen is asked while add() runs, so the lists are
    // redrawn only after the user has answered.
    state_->add(selectedIndices(lstKo_), askThroughMessages());
    fill();
}

void TakeoverPage::addAll() {
    if (!state_) return;
    state_->addAll();
    fill();
}

void TakeoverPage::removeSelected() {
    if (!state_) return;
    state_->remove(selectedIndices(lstNeu_));
    fill();
}

void TakeoverPage::clearAll() {
    if (!state_) return;
    state_->clearAll();
    fill();
}

// The path is read again at the moment of storing. A store error is shown as a message and does
// not leave this method, and the lists are refilled after success, refusal and error alike, so
// that they show what the state now holds.
void TakeoverPage::storeChosen() {
    if (!state_) return;
    try {
        platform::show(state_->store(window_.work(), window_.pathInUse(), askThroughMessages()));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
    }
    fill();
}

}  // namespace bridge
