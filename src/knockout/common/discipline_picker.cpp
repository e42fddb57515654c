/*
 * Runs one list box in three modes, and `listMode_` decides what acting on a row means. Existing
 * disciplines travel through the list as text and are parsed back on a click, while age classes
 * are looked up in `cursor_` by row index. Choosing, creating and deleting each end in a
 * `DisciplineResult` that the host applies, so the picker never writes to a table itself. The host
 * is held by reference and must outlive the picker.
 */
#include "knockout/common/discipline_picker.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "knockout/common/discipline_create.h"
#include "knockout/common/discipline_delete.h"
#include "knockout/common/disciplines.h"
#include "knockout/common/list_font.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout {

namespace {

// A table of the folder read for the list: the session's open copy, else the file; nothing when
// there is neither. tt_alle is never kept open, because the participant screen rebuilds its
// index tags.
std::optional<store::Table> readTable(store::Session& session, const char* fileName) {
    // An open table is looked up by alias, a file by its full name. The caller gets its own copy,
    // which includes changes the session holds in memory.
    const QString name = QString::fromLatin1(fileName);
    if (const store::Table* open = session.find(store::Session::aliasOf(name))) return *open;
    const QString path = session.folder().find(name);
    if (path.isEmpty()) return std::nullopt;
    return store::Table::load(path);
}

}  // namespace

// The controls must exist before the mode's start method runs, because that method fills the list
// and shows or hides buttons. With `WA_DeleteOnClose` set, `accept()` and `reject()` also delete
// the picker, so a pointer from `openFor` is valid only until then.
Hpt_Tro_AkCode::Hpt_Tro_AkCode(Mode mode, DrawKind kind, DisciplineHost& host, QWidget* parent,
                               DisciplineBlockBuilder build)
    : QDialog(parent), kind_(kind), host_(host), build_(std::move(build)) {
    setObjectName(QLatin1String(kFormAkCode));
    setWindowTitle(QStringLiteral("Diszipline"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    platform::screens().add(this);
    host_.hideCont_Info1();
    host_.hideCont1_m();
    if (mode == Mode::Disziplin)
        disziplin_start();
    else
        disziplin_loeschen();
}

Hpt_Tro_AkCode* Hpt_Tro_AkCode::openFor(Mode mode, DrawKind kind, DisciplineHost& host,
                                        QWidget* parent, DisciplineBlockBuilder build) {
    // Must come before the new picker is built: the constructor registers it under the same form
    // name, and this call would release it too.
    form_akcode_schliessen();
    auto* picker = new Hpt_Tro_AkCode(mode, kind, host, parent, std::move(build));
    picker->show();
    return picker;
}

void Hpt_Tro_AkCode::buildControls() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("Cont_AkCode"));
    box->setFrameShape(QFrame::StyledPanel);
    list_ = new QListWidget(box);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setToolTip(QStringLiteral("DblClick auf ausgewählte Disziplin !"));
    list_->setFont(listFont());
    platform::fitRowsToFont(list_);
    list_->setMinimumSize(260, 300);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { actOn(list_->row(item)); });

    neu_ = platform::namedButton(box, "Cmd_Neufeld", QStringLiteral("NEU"),
                                 QStringLiteral("Ein neues KO-Feld einer Disziplin erstellen !"),
                                 platform::AutoDefault::Off);
    loeschen_ = platform::namedButton(box, "Cmd_loeschen", QStringLiteral("Löschen"),
                                      QStringLiteral("Löschen einer vorhandenen Disziplin."),
                                      platform::AutoDefault::Off);
    abbr_ = platform::namedButton(box, "Cmd_Abbr", QStringLiteral("Abbruch"), {},
                                  platform::AutoDefault::Off);
    connect(neu_, &QPushButton::clicked, this, &Hpt_Tro_AkCode::Cmd_Neufeld);
    connect(loeschen_, &QPushButton::clicked, this, &Hpt_Tro_AkCode::Cmd_loeschen);
    connect(abbr_, &QPushButton::clicked, this, &Hpt_Tro_AkCode::Cmd_Abbr);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(neu_);
    buttons->addWidget(loeschen_);
    buttons->addStretch();
    buttons->addWidget(abbr_);
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(list_);
    inner->addLayout(buttons);

    check1_ = new QCheckBox(QStringLiteral("alle Diszipline z. Auswahl"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setToolTip(
        QStringLiteral("Normal nur Diszipline, von der auch eine Spielermeldung vorhanden ist."));
    check1_->hide();
    // Ticking the box changes which age classes are offered, so the list is rebuilt, but only
    // while it shows age classes.
    connect(check1_, &QCheckBox::toggled, this, [this] {
        if (listMode_ == ListMode::Neu) showAgeClasses();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(check1_);
}

bool Hpt_Tro_AkCode::bracketOpen() const {
    return host_.session().find(bracketTableName(kind_)) != nullptr;
}

// With no whole discipline in the bracket there is nothing to choose, so after a short notice the
// picker goes straight on to the age classes and `listMode_` ends as `Neu`.
void Hpt_Tro_AkCode::disziplin_start() {
    neu_->show();
    loeschen_->hide();
    listMode_ = ListMode::Choose;
    const store::Table* bracket = host_.session().find(bracketTableName(kind_));
    if (bracket && holdsDiscipline(*bracket, kind_)) {
        showDisciplines();
        return;
    }
    platform::messages().timed(QStringLiteral("momentan noch kein KO-Feld erstellt !"), 1000);
    Cmd_Neufeld();
}

// Without an open bracket table the list stays empty, and neither a double click nor the button
// finds a row to act on.
void Hpt_Tro_AkCode::disziplin_loeschen() {
    loeschen_->show();
    neu_->hide();
    listMode_ = ListMode::Loeschen;
    if (bracketOpen())
        showDisciplines();
    else
        list_->clear();
}

void Hpt_Tro_AkCode::showDisciplines() {
    list_->clear();
    for (const Discipline& d : host_.arr_Diszipline()) list_->addItem(entryText(d));
}

void Hpt_Tro_AkCode::Cmd_Neufeld() {
    listMode_ = ListMode::Neu;
    showAgeClasses();
    check1_->show();
}

// Fills `cursor_` and the list in the same order, so that list row n is `cursor_[n]`; `actOn`
// relies on this. `cursor_` is cleared first, so a failed read leaves an empty list and no rows
// from an earlier fill.
void Hpt_Tro_AkCode::showAgeClasses() {
    store::Session& session = host_.session();
    const store::Table* bracket = session.find(bracketTableName(kind_));
    // The host's list holds the `kLeer` placeholder when there is no discipline. An empty vector
    // is passed instead, so the placeholder is not taken for an existing one.
    const std::vector<Discipline> existing = bracket && holdsDiscipline(*bracket, kind_)
                                                 ? host_.arr_Diszipline()
                                                 : std::vector<Discipline>{};
    cursor_.clear();
    try {
        if (auto ak = readTable(session, tables::kAkXcode)) {
            const auto participants = readTable(session, tables::kTtAlle);
            cursor_ = cursor_ax_code(*ak, existing, participants ? &*participants : nullptr,
                                     check1_->isChecked());
        }
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message());
    }
    list_->clear();
    for (const AgeClassRow& row : cursor_) list_->addItem(rowText(row));
}

void Hpt_Tro_AkCode::Cmd_loeschen() {
    const int row = list_->currentRow();
    // A list widget can keep a current row that is not selected; such a row must not be deleted.
    if (row >= 0 && list_->item(row)->isSelected()) actOn(row);
}

void Hpt_Tro_AkCode::Cmd_Abbr() {
    reject();
}

// Shared by the double click and the delete button. `item()` gives null for a row outside the
// list, which ends the call with nothing done.
void Hpt_Tro_AkCode::actOn(int row) {
    QListWidgetItem* item = list_->item(row);
    if (!item) return;
    switch (listMode_) {
        case ListMode::Choose:
            choose(entryOf(item->text()));
            break;
        case ListMode::Neu:
            if (row < static_cast<int>(cursor_.size()))
                create(cursor_[static_cast<std::size_t>(row)]);
            break;
        case ListMode::Loeschen:
            remove(entryOf(item->text()));
            break;
    }
}

// Only `shown` is set: the host keeps its list, and no table is marked as changed. The discipline
// comes from the entry text, so its `ak` is empty.
void Hpt_Tro_AkCode::choose(const Discipline& d) {
    DisciplineResult chosen;
    chosen.shown = d;
    host_.applyDisciplineResult(chosen);
    accept();
}

// A refused edit carries no result, so the window stays as it is and only the outcome is shown.
void Hpt_Tro_AkCode::hand(const DisciplineEdit& edit) {
    if (edit.result) host_.applyDisciplineResult(*edit.result);
    platform::show(edit.outcome);
}

// `row` refers into `cursor_`, which must not be refilled before the creation returns. The picker
// closes after a refusal as well.
void Hpt_Tro_AkCode::create(const AgeClassRow& row) {
    hand(createDiscipline(host_, kind_, row, build_));
    accept();
}

// Number 0 is the `kLeer` entry: nothing is asked and the picker stays open. Otherwise it closes
// whatever the answer, but only Yes deletes.
void Hpt_Tro_AkCode::remove(const Discipline& d) {
    if (d.number == 0) return;
    if (platform::messages().present(deleteQuestion(d)) == platform::Answer::Yes)
        hand(deleteDiscipline(host_, kind_, d));
    accept();
}

void form_akcode_schliessen() {
    // `formName` is compared with the upper-case form of the name, so the constant is converted
    // first.
    const QString name = QString::fromLatin1(kFormAkCode).toUpper();
    for (QWidget* w : platform::screens().windows()) {
        if (platform::ScreenRegistry::formName(w) == name) platform::screens().release(w);
    }
}

}  // namespace knockout
