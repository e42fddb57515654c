/*
 * Shows one table file of the work folder as an editable grid and lets the user pack it or add
 * blank records. The dialog either opens on one named table or offers two selectors, one for
 * groups and one for other tables. showTable() writes and closes the previous table, loads the new
 * one into shown_ and attaches a model built on it. That model must go before the table is packed
 * or replaced. The three buttons save at once, and closeShown() saves what is still unsaved when
 * the table changes or the dialog ends.
 */
#include "shell/raw_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/messages.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "shell/group_files.h"
#include "shell/raw_table_model.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace shell {
namespace {

QString missingText(const QString& name) {
    return name + QStringLiteral("  nicht vorhanden, vermutlich gelöscht !");
}

}  // namespace

// Names without extension, in the order the second selector lists them; showTable() adds the
// extension.
QStringList KorrHand::otherTables() {
    return {QStringLiteral("Tournament"),    QStringLiteral("Spieler_ttr"),
            QStringLiteral("KO_Export_ges"), QStringLiteral("TOP24_KO"),
            QStringLiteral("Top24Spieler"),  QStringLiteral("Top24Tisch"),
            QStringLiteral("TOP48"),         QStringLiteral("Top48Spieler"),
            QStringLiteral("Top48Tisch"),    QStringLiteral("KO_Hpt_Tro"),
            QStringLiteral("TLN_Haupt"),     QStringLiteral("TLN_Trost"),
            QStringLiteral("Ruv_Def"),       QStringLiteral("KO_Hpt8_Tro8"),
            QStringLiteral("TLN_Hpt8_Tro8"), QStringLiteral("Hpt_Tro_Tisch")};
}

KorrHand::KorrHand(store::WorkFolder work, const QString& mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      work_(std::move(work)) {
    setObjectName(QStringLiteral("korr_hand"));
    platform::screens().add(this);
    setWindowTitle(QStringLiteral("Datei-Korrekturen:"));
    setModal(true);
    buildControls();
    // "Gruppen", in upper or lower case, opens the dialog with both selectors and no table. Any
    // other mode is itself the name of the table to show, so the selectors are hidden below.
    if (mode.compare(QLatin1String("Gruppen"), Qt::CaseInsensitive) == 0) {
        fillGroups();
        fillOthers();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(groups_), static_cast<QWidget*>(others_),
                       static_cast<QWidget*>(groupsLabel_), static_cast<QWidget*>(othersLabel_)}) {
        w->setVisible(false);
    }
    heading_->setText(mode);
    if (!showTable(mode)) notice(missingText(mode), 2000);
    platform::fitRowsToFontBelow(this);
}

// Covers a dialog destroyed without passing through done(). After done() the table is already gone
// and this does nothing.
KorrHand::~KorrHand() {
    closeShown();
}

void KorrHand::buildControls() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Lbl_Ueberschrift"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    top->addWidget(heading_);
    top->addStretch();
    groupsLabel_ = new QLabel(QStringLiteral("Gruppen:"), this);
    groupsLabel_->setObjectName(QStringLiteral("Lbl_Gruppen"));
    groups_ = new QComboBox(this);
    groups_->setObjectName(QStringLiteral("Cb_Gruppe"));
    groups_->setMaxVisibleItems(25);
    othersLabel_ = new QLabel(QStringLiteral("Sonstige"), this);
    othersLabel_->setObjectName(QStringLiteral("Lbl_Sonstige"));
    others_ = new QComboBox(this);
    others_->setObjectName(QStringLiteral("Cb_Sonstige"));
    others_->setMaxVisibleItems(15);
    for (QWidget* w : {static_cast<QWidget*>(groupsLabel_), static_cast<QWidget*>(groups_),
                       static_cast<QWidget*>(othersLabel_), static_cast<QWidget*>(others_)}) {
        top->addWidget(w);
    }
    root->addLayout(top);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    root->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    struct Def {
        const char* member;
        const char* caption;
        void (KorrHand::*handler)();
    };
    const Def defs[] = {{"cmd_Pack", "Pack", &KorrHand::onPack},
                        {"Cmd_Append", "Append Blank", &KorrHand::onAppend},
                        {"Cmd_insert", "Insert Blank", &KorrHand::onInsert}};
    for (const Def& d : defs) {
        auto* b = new QPushButton(QString::fromLatin1(d.caption), this);
        b->setObjectName(QString::fromLatin1(d.member));
        // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could pack
        // the table or add a record by accident.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, d.handler);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* quit = new QPushButton(QStringLiteral("Beenden"), this);
    quit->setObjectName(QStringLiteral("Cmd_Beenden"));
    quit->setAutoDefault(false);
    // reject() ends in done(), as do Escape and the window's close button, so the table is written
    // and closed on each of these ways out.
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(quit);
    root->addLayout(buttons);

    // activated() comes only from a choice by the user. The handlers can therefore clear the other
    // selector with setCurrentIndex(-1) without setting off its handler.
    connect(groups_, &QComboBox::activated, this, &KorrHand::onGroupChosen);
    connect(others_, &QComboBox::activated, this, &KorrHand::onOtherChosen);
    resize(900, 600);
}

void KorrHand::fillGroups() {
    QStringList refused;
    try {
        const QString path = work_.find(QString::fromLatin1(tables::kTtAusw));
        if (path.isEmpty()) return;
        const store::Table ausw = store::Table::load(path);
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (ausw.isDeleted(r)) continue;
            const QString stored = ausw.text(r, "gruppe").trimmed();
            if (stored.isEmpty()) continue;
            // The group code becomes a file name in showTable(), so only codes that pass this
            // check are offered. The others are collected, each once, and named in a single
            // notice.
            const QString g = fileSafeGroup(stored);
            if (g.isEmpty()) {
                addOnce(refused, stored);
            } else {
                groups_->addItem(g);
            }
        }
    } catch (const store::StoreError& e) {
        notice(e.message(), 4000);
    }
    // A combo box selects its first entry by itself when it is filled; -1 leaves the choice open.
    groups_->setCurrentIndex(-1);
    if (!refused.isEmpty()) notice(refusedGroupsText(refused), 4000);
}

void KorrHand::fillOthers() {
    for (const QString& name : otherTables()) {
        // Tournament is listed even when its file is missing. onOtherChosen() checks again for
        // each name, as a file may also vanish while the dialog is open.
        if (name == u"Tournament" || work_.tableExists(name)) others_->addItem(name);
    }
    others_->setCurrentIndex(-1);
}

// The view lets go of the model before it is deleted. Calling this with no model attached is
// harmless.
void KorrHand::detachGrid() {
    grid_->setModel(nullptr);
    delete model_;
    model_ = nullptr;
}

void KorrHand::closeShown() {
    detachGrid();
    if (shown_ && shown_->isModified()) save();
    shown_.reset();
}

// Needs a loaded table in shown_ and no model left from before, so detachGrid() has to come first.
void KorrHand::attachGrid() {
    model_ = new RawTableModel(*shown_, this);
    grid_->setModel(model_);
    connect(model_, &RawTableModel::writeFailed, this, [](const QString& message) {
        platform::messages().ask(message, QStringLiteral("FEHLER:"), platform::Icon::Exclamation,
                                 platform::Buttons::Ok);
    });
    grid_->resizeColumnsToContents();
    // setModel() gives the view a new selection model, so this connection is made anew for each
    // table and only after that call.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Grid rows count from 0, record numbers from 1: row 0 is record 1. An invalid
                // index keeps the last number, which onInsert() uses.
                if (current.isValid()) this_recno_ = current.row() + 1;
            });
    this_recno_ = 1;
    if (shown_->recordCount() > 0) grid_->setCurrentIndex(model_->index(0, 1));
}

// False means only that the file was not found, and the table shown before then stays. A file that
// cannot be loaded gets its own notice and returns true, so the caller does not call it missing as
// well.
bool KorrHand::showTable(const QString& name) {
    const QString path = work_.find(name + QStringLiteral(".DBF"));
    if (path.isEmpty()) return false;
    // The table shown before is written and closed first, so a second choice of the same
    // table reads what is on disk.
    closeShown();
    dbf_file_.clear();
    try {
        shown_ = std::make_unique<store::Table>(store::Table::load(path));
    } catch (const store::StoreError& e) {
        notice(e.message(), 4000);
        return true;
    }
    dbf_file_ = name;
    attachGrid();
    return true;
}

void KorrHand::onGroupChosen(int index) {
    if (index < 0) return;
    others_->setCurrentIndex(-1);
    const QString g = groups_->itemText(index).trimmed();
    if (!showTable(g)) {
        notice(missingText(g), 2000);
        return;
    }
    heading_->setText(QStringLiteral("Gruppe:  ") + g);
    alt_gruppe_ = g;
    notice(QStringLiteral("Gruppe:   ") + g, 700);
}

void KorrHand::onOtherChosen(int index) {
    if (index < 0) return;
    groups_->setCurrentIndex(-1);
    const QString name = others_->itemText(index);
    if (!work_.tableExists(name)) {
        // Writes pending changes of the previous table and leaves the grid empty. With shown_
        // null, the three buttons do nothing until another table is chosen.
        closeShown();
        dbf_file_.clear();
        notice(missingText(name), 2000);
        return;
    }
    showTable(name);
    heading_->setText(QStringLiteral("Datei:  ") + name);
    notice(QStringLiteral("Datei:   ") + name, 700);
}

void KorrHand::onPack() {
    if (!shown_) return;
    // Packing removes the deleted records and renumbers the rest: with 2 and 4 of 5 deleted,
    // record 3 becomes 2 and 5 becomes 3. The grid is therefore taken off first and built anew,
    // which puts the cursor back on the first record.
    detachGrid();
    shown_->pack();
    save();
    attachGrid();
}

void KorrHand::onAppend() {
    if (!shown_) return;
    const int row = shown_->appendBlank();
    save();
    // The model has to learn of the new row before index() can address it. Moving the cursor there
    // also sets this_recno_, so an insert that follows goes behind the new record.
    model_->refresh();
    grid_->setCurrentIndex(model_->index(row, 1));
}

void KorrHand::onInsert() {
    if (!shown_) return;
    if (dbf_file_.compare(QLatin1String("tt_alle"), Qt::CaseInsensitive) == 0) {
        notice(QStringLiteral("'INSERT' bei tt_Alle wegen Error-Meldung nicht möglich !"), 1200);
        return;
    }
    // Directly after the row last moved to; the rows behind it move one number up.
    const int after = std::min(this_recno_, shown_->recordCount());
    shown_->insertBlank(after);
    save();
    model_->refresh();
    grid_->setCurrentIndex(model_->index(after, 1));
}

// Needs a table in shown_. A failed write is shown to the user and returned as false instead of
// being thrown, so it can be called from the destructor's path.
bool KorrHand::save() {
    try {
        shown_->save();
        return true;
    } catch (const store::StoreError& e) {
        platform::messages().ask(e.message(), QStringLiteral("FEHLER:"),
                                 platform::Icon::Exclamation, platform::Buttons::Ok);
        return false;
    }
}

void KorrHand::notice(const QString& text, int ms) {
    platform::messages().timed(text, ms);
}

void KorrHand::done(int result) {
    // The table is closed before the dialog ends, so a caller that reads the file afterwards does
    // not meet it still open here.
    closeShown();
    QDialog::done(result);
}

}  // namespace shell
