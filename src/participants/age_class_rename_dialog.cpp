/*
 * Lets the operator edit class names in a grid and carries the changes into the participant table
 * one class at a time. rebuild fills the grid from the table, so grid row i stands for
 * classes_[i], and save relies on that match. Typing and the code box both end in the "AK neu"
 * cell, whose change signal cuts the text to length and enables the save button. save notes the
 * rows of each class, checks all names, then asks, renames and writes class by class, and finally
 * rebuilds the grid from what the table holds.
 */
#include "participants/age_class_rename_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/storable_text.h"
#include "platform/text_rows.h"
#include "shell/age_classes.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace participants {
namespace {

enum Column { kNeu = 0, kAlt = 1, kAnz = 2 };

// "AK neu" takes at most the field's nine characters.
class NineCharacters : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        // The limit acts while typing; text that reaches the cell without this editor is cut by
        // the itemChanged handler.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setMaxLength(kAkWidth);
        return w;
    }
};

// A missing table gives an empty list without a message, a failed load a message and an empty
// list. The dialog works on either way, but new names then get an empty age group.
std::vector<AgeCode> loadCodes(const store::WorkFolder& folder) {
    if (!folder.tableExists(QLatin1String(tables::kAkXcode))) return {};
    try {
        return ageCodeList(store::Table::load(folder.tablePath(QLatin1String(tables::kAkXcode))));
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return {};
    }
}

}  // namespace

AkRename::AkRename(const ParticipantView& view, QWidget* parent) : QDialog(parent), view_(view) {
    setObjectName(QStringLiteral("Ak_Rename"));
    setWindowTitle(QStringLiteral("Altersklassen  umbenennen. ( max = 9 Zeichen )"));
    setModal(true);

    auto* hint =
        new QLabel(QStringLiteral("Hauptsächliche Anwendung nach Übernahme der Spieler vom "
                                  "KO. (Vorrunde in Gruppen -> Endrunde KO. )"),
                   this);
    hint->setWordWrap(true);
    auto* examples =
        new QLabel(QStringLiteral("z.B.:   \" B\"  -->  \"JungenU15\"\n"
                                  "          \"C\"  -->  \"JungenU13\"\n          ..."),
                   this);

    grid_ = new QTableWidget(0, 3, this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("AK neu"), QStringLiteral("AK alt"), QStringLiteral("Anz")});
    grid_->horizontalHeaderItem(kAnz)->setToolTip(
        QStringLiteral("Anz = Anzahl der Einträge ! (nicht der Altersklasse)"));
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view does not take ownership of a delegate, so the grid is made its parent.
    grid_->setItemDelegateForColumn(kNeu, new NineCharacters(grid_));
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != kNeu) return;
        // setText sends itemChanged again from inside this handler. A text of 12 characters is cut
        // to 9, and the nested call finds nothing left to cut, so it ends there.
        if (item->text().size() > kAkWidth) item->setText(item->text().left(kAkWidth));
        markChanged();
    });

    codeBox_ = new QComboBox(this);
    codeBox_->setObjectName(QStringLiteral("Combo1"));
    codeBox_->setMaxVisibleItems(26);
    auto* codeFrame = new QFrame(this);
    codeFrame->setObjectName(QStringLiteral("Container1"));
    codeFrame->setFrameShape(QFrame::StyledPanel);
    codeFrame->setToolTip(QStringLiteral(
        "Auswahl der Altersklassen  für die Umbenennung. (Hauptsächlich benötigt nach Übernahme "
        "der KO-Teilnehmer.)"));
    auto* codeLayout = new QVBoxLayout(codeFrame);
    codeLayout->addWidget(new QLabel(QStringLiteral("Click-TT Altersklassen"), codeFrame));
    codeLayout->addWidget(codeBox_);

    auto* enter = new QPushButton(QStringLiteral("In Tabelle eintragen"), this);
    enter->setObjectName(QStringLiteral("Cmd_Eintragen"));
    connect(enter, &QPushButton::clicked, this, &AkRename::enterCode);
    saveButton_ = new QPushButton(QStringLiteral("Änderungen speichern"), this);
    saveButton_->setObjectName(QStringLiteral("Cmd_Speichern"));
    saveButton_->setToolTip(
        QStringLiteral("Änderungen nur in Eingabe-Datei, nicht bei schon erstellten Gruppen:"));
    connect(saveButton_, &QPushButton::clicked, this, &AkRename::save);
    auto* close = new QPushButton(QStringLiteral("BEENDEN"), this);
    close->setObjectName(QStringLiteral("Cmd_Beenden"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Push buttons in a dialog are auto-default, and Enter could then press one of them while a
    // name is being entered.
    for (QPushButton* b : {enter, saveButton_, close}) b->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(hint, 0, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Altersklassen"), this), 1, 0);
    layout->addWidget(grid_, 2, 0, 5, 1);
    layout->addWidget(codeFrame, 2, 1);
    layout->addWidget(enter, 3, 1);
    layout->addWidget(saveButton_, 4, 1);
    layout->addWidget(examples, 5, 1);
    layout->addWidget(close, 6, 1);

    rebuild();
    saveButton_->setEnabled(true);
    platform::fitRowsToFontBelow(this);
}

void AkRename::rebuild() {
    codes_ = loadCodes(view_.session.folder());
    codeBox_->clear();
    // The box shows the trimmed class but carries the stored text, so leading blanks survive into
    // enterCode.
    for (const AgeCode& c : codes_) codeBox_->addItem(c.ak.trimmed(), c.ak);
    // A combo box selects its first entry when filled. With no selection, enterCode does nothing
    // until the operator picks a code.
    codeBox_->setCurrentIndex(-1);

    classes_ = ageClassList(view_.ttAlle());
    // setItem sends itemChanged too; the flag keeps the fill from counting as an edit.
    filling_ = true;
    grid_->setRowCount(static_cast<int>(classes_.size()));
    for (int i = 0; i < static_cast<int>(classes_.size()); ++i) {
        const AgeClassEntry& e = classes_[i];
        // A leading blank belongs to the class (" B"), the field's padding does not.
        grid_->setItem(i, kNeu, new QTableWidgetItem(store::rtrimmed(e.akNeu).toString()));
        auto* alt = new QTableWidgetItem(store::rtrimmed(e.akAlt).toString());
        alt->setFlags(alt->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(i, kAlt, alt);
        auto* anz = new QTableWidgetItem(QString::number(e.anz));
        anz->setFlags(anz->flags() & ~Qt::ItemIsEditable);
        anz->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(i, kAnz, anz);
    }
    filling_ = false;
    // Gives enterCode a target row from the start.
    if (!classes_.empty()) grid_->setCurrentCell(0, kNeu);
}

void AkRename::markChanged() {
    saveButton_->setEnabled(true);
}

void AkRename::enterCode() {
    const int row = grid_->currentRow();
    if (codeBox_->currentIndex() < 0 || row < 0) return;
    grid_->item(row, kNeu)->setText(codeBox_->currentData().toString().left(kAkWidth));
    markChanged();
}

void AkRename::save() {
    store::Table& t = view_.ttAlle();
    // Each class's rows as they are now, so that a class renamed into another one that is
    // renamed too does not travel on with it.
    std::vector<std::vector<int>> rowsBefore;
    // With A in rows 0 and 3 and B in row 5, A to B and B to C gives B, B and C. Looked up after
    // the first rename, B would hold all three rows, and those of A would end in C.
    for (const AgeClassEntry& e : classes_) rowsBefore.push_back(rowsOfClass(t, e.akAlt));

    QStringList typed;
    for (int i = 0; i < static_cast<int>(classes_.size()); ++i) {
        // Leading blanks are part of a class; only the cell's trailing blanks are not.
        QString neu = grid_->item(i, kNeu)->text().left(kAkWidth);
        while (neu.endsWith(u' ')) neu.chop(1);
        // A cell with " B" and trailing blanks gives " B"; one with nothing but blanks gives an
        // empty name, which means removing the class.
        typed << neu;
    }
    // Checked for all classes first, so that a refused name leaves every class as it was.
    if (!platform::storableText(typed)) return;

    for (int i = 0; i < static_cast<int>(classes_.size()); ++i) {
        const QString& neu = typed[i];
        const QString& alt = classes_[i].akAlt;
        if (store::exactEquals(neu, alt)) continue;
        const platform::Answer a =
            platform::messages().ask(renameQuestion(alt, neu), QStringLiteral("ACHTUNG:"),
                                     platform::Icon::Question, platform::Buttons::YesNo);
        // A refusal skips only this class; its typed name is lost when rebuild fills the grid
        // again.
        if (a != platform::Answer::Yes) continue;

        const std::vector<int>& rows = rowsBefore[i];
        std::vector<std::pair<QString, QString>> before;
        // Kept row by row, since participants of one class may hold different age groups.
        for (int r : rows) before.emplace_back(t.text(r, "ak"), t.text(r, "age_group"));
        renameAgeClass(t, rows, neu, ageGroupForNewClass(codes_, neu));
        try {
            // Written after each class, so a class already confirmed and saved stays renamed when
            // a later one fails.
            t.save();
        } catch (const store::StoreError& e) {
            // Not on disk, so not in the table either: the participants keep their class.
            for (std::size_t k = 0; k < rows.size(); ++k) {
                t.setText(rows[k], "ak", before[k].first);
                t.setText(rows[k], "age_group", before[k].second);
            }
            platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                      platform::Icon::Stop);
            break;
        }
        classes_[i].akAlt = neu.leftJustified(kAkWidth, u' ');
    }
    // Classes that now share a name become one row with their counts added together.
    rebuild();
    // rebuild fills the grid under filling_, so nothing enables the button again until the next
    // edit.
    saveButton_->setEnabled(false);
}

}  // namespace participants
