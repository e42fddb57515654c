/*
 * Modal dialog in which the operator pairs participants on the left with download entries on the
 * right and has each pair written at once. The rows are loaded once into curAlle_ and curTtr_; the
 * lists show those not yet marked in alleErl_ and ttrErl_, and items carry their index into the
 * vector. Choosing a line fills the text box below it and may highlight a line of the same name
 * opposite. transfer() needs both boxes filled, writes the pair and rebuilds the lists. finish()
 * settles what becomes of the entries left over and lets the dialog close.
 */
#include "federation/austausch_hand_input.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/text_rows.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace federation {

namespace {

QLabel* makeLabel(QWidget* parent, const char* member, const QString& text,
                  const QString& tooltip = {}) {
    auto* l = new QLabel(text, parent);
    // Read as UTF-8 because some object names contain umlauts, which a Latin-1 reading would
    // garble.
    l->setObjectName(QString::fromUtf8(member));
    l->setToolTip(tooltip);
    l->setWordWrap(true);
    return l;
}

// The fields are joined with one blank and not padded here, so the columns line up only if HandRow
// already holds them at full width. The group is shown for participants only.
QString listText(const HandRow& r, bool withGroup) {
    QString t = r.name + u' ' + r.club + u' ' + r.ak + u' ';
    if (withGroup) t += r.group + u' ';
    return t + r.birthYear;
}

// The characters of a whole line, every field at its full width: name 20, club 14, age
// class 9, group 4, birth year 4; the boxes add two blanks and the parentheses.
constexpr int kParticipantLine = 20 + 1 + 14 + 1 + 9 + 1 + 4 + 1 + 4;
// The sums are 55 characters for a participant line, 50 for an entry line without the group and
// its blank, and 53 for a box. A change to listText() needs the matching change here, or lines get
// cut or scroll.
constexpr int kEntryLine = 20 + 1 + 14 + 1 + 9 + 1 + 4;
constexpr int kBoxLine = 20 + 1 + 14 + 1 + 9 + 3 + 4 + 1;

// The lines are fields at their full widths, which line up as columns in a fixed-pitch font.
QFont lineFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

// Measured with W, a wide letter, so the result tends to suffice even if a proportional font
// replaces the fixed-pitch one.
int lineWidth(const QWidget* w, int chars) {
    return w->fontMetrics().horizontalAdvance(QString(chars, u'W'));
}

// Wide enough for a whole line beside its vertical scroll bar, so that no line scrolls.
void fitWholeLines(QListWidget* list, int chars) {
    list->setFont(lineFont());
    const QStyle* s = list->style();
    // Item views leave the focus frame margin plus one pixel on both sides of an item's text,
    // hence the doubling.
    const int itemMargins = 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    list->setMinimumWidth(lineWidth(list, chars) + itemMargins + 2 * list->frameWidth() +
                          s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 4);
}

// Wide enough for a whole line with its frame and margins, so that the box shows it all.
void fitWholeLine(QLineEdit* box, int chars) {
    box->setFont(lineFont());
    QStyleOptionFrame opt;
    // initFrom() copies the font metrics and state of the box, so it must follow setFont();
    // sizeFromContents() then adds the frame of the current style to the text size.
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QMargins m = box->textMargins();
    const int text = lineWidth(box, chars) + 4 + m.left() + m.right();  // 4: the box's own margin
    box->setMinimumWidth(
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(text, 0), box).width());
}

// A chosen line shows from its start: the name first.
void showLine(QLineEdit* box, const QString& text) {
    box->setText(text);
    // setText() leaves the cursor at the end, which would scroll a long text to its tail.
    box->setCursorPosition(0);
}

}  // namespace

// The window flags give a title bar without a close button. Both lists and boxes must exist before
// init_austausch_hand() fills the lists and updateFrame() reads the boxes, so these calls come
// last.
AustauschHandInput::AustauschHandInput(store::WorkFolder work, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      work_(std::move(work)) {
    setObjectName(QStringLiteral("Form_Clicktt_Abgleich"));
    setWindowTitle(kHandMatchingCaption);
    setModal(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(makeLabel(this, "Label1",
                              QStringLiteral("Welche Spieler sind die selben ?   ( von Hand "
                                             "eingegebene  oder Daten geänderte Spieler "
                                             "austauschen gegen  Click-TT  Spieler)")),
                    0, 0, 1, 3);
    grid->addWidget(
        makeLabel(this, "Überschr_tt_Alle", QStringLiteral("von Hand eingegebene Spieler"),
                  QStringLiteral("Oder Spieler , die in der neuen Click-tt Liste nicht mehr "
                                 "enthalten sind. (Solche Spieler können in der Eingabe "
                                 "gelöscht werden !)")),
        1, 0);
    grid->addWidget(
        makeLabel(this, "Überschr_Click_tt", QStringLiteral("Importierte Click-TT Spieler")), 1, 2);
    // The column headings stand on one line over their lists.
    QLabel* headAlle =
        makeLabel(this, "Text_tt_Alle",
                  QStringLiteral("        Name                                 Verein"
                                 "                         AK         Gruppe   geb.J"));
    QLabel* headTtr =
        makeLabel(this, "Text_TTR",
                  QStringLiteral("         Name                                 Verein"
                                 "                          AK        geb.Jahr"));
    for (QLabel* head : {headAlle, headTtr}) head->setWordWrap(false);
    grid->addWidget(headAlle, 2, 0);
    grid->addWidget(headTtr, 2, 2);

    lstAlle_ = new QListWidget(this);
    lstAlle_->setObjectName(QStringLiteral("Lst_tt_Alle"));
    lstAlle_->setToolTip(QStringLiteral(
        "Spieler die nicht von tt-Click importiert wurden oder in Click-tt inzwischen gelöscht "
        "wurden, oder bei denen die Altersklasse geändert wurde. (Links u. Rechts Identische "
        "Spieler  markieren !)"));
    lstTtr_ = new QListWidget(this);
    lstTtr_->setObjectName(QStringLiteral("Lst_Spi_TTR"));
    lstTtr_->setToolTip(QStringLiteral(
        "Spieler die von Click-TT importiert wurden und noch keine Zugehörigkeit haben. (Links "
        "u. Rechts Identische Spieler markieren !)"));
    fitWholeLines(lstAlle_, kParticipantLine);
    fitWholeLines(lstTtr_, kEntryLine);
    grid->addWidget(lstAlle_, 3, 0);
    grid->addWidget(lstTtr_, 3, 2);

    datenAlle_ = new QLineEdit(this);
    datenAlle_->setObjectName(QStringLiteral("Daten_tt_Alle"));
    datenAlle_->setReadOnly(true);
    datenAlle_->setToolTip(QStringLiteral(
        "Spieler mit den veralteten Daten.  ( Mit Maus-Click auf \"Daten übertragen\"  werden "
        "diese aktualisiert !! )"));
    datenTtr_ = new QLineEdit(this);
    datenTtr_->setObjectName(QStringLiteral("Daten_TTR"));
    datenTtr_->setReadOnly(true);
    datenTtr_->setToolTip(QStringLiteral("Spieler mit den neuen Daten von Click-tt"));
    fitWholeLine(datenAlle_, kBoxLine);
    fitWholeLine(datenTtr_, kBoxLine);
    grid->addWidget(datenAlle_, 4, 0);
    grid->addWidget(datenTtr_, 4, 2);

    shape_ = new QFrame(this);
    shape_->setObjectName(QStringLiteral("Shape_uebertragen"));
    auto* frameLayout = new QVBoxLayout(shape_);
    tausch_ = new QPushButton(QStringLiteral("Daten Übertragen >>"), shape_);
    tausch_->setObjectName(QStringLiteral("Cmd_TTR_Tausch"));
    tausch_->setToolTip(QStringLiteral(
        "Maus-Click um den Spieler mit den aktuellen Click-tt Daten zu ergänzen !!"));
    tausch_->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
    frameLayout->addWidget(tausch_);
    grid->addWidget(shape_, 4, 1);

    grid->addWidget(makeLabel(this, "Info_Text",
                              QStringLiteral("Es können nur Ergebnisse in Click-tt eingelesen "
                                             "werden, dessen Spieler auch dort für dieses Turnier "
                                             "gemeldet sind.")),
                    5, 0, 1, 2);
    auto* beenden = new QPushButton(QStringLiteral("BEENDEN"), this);
    beenden->setObjectName(QStringLiteral("Cmd_Beenden"));
    grid->addWidget(beenden, 5, 2);

    // An entry is chosen by the mouse or by moving through the list with the keys; a proposal
    // that moves the other list's cursor chooses nothing.
    connect(lstAlle_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseParticipant(item->data(Qt::UserRole).toInt()); });
    // Filling, clearing and proposing also change the current item. The null check covers an
    // emptied list, and the focus check tells the operator's key moves from changes made by the
    // program.
    connect(lstAlle_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && lstAlle_->hasFocus()) chooseParticipant(item->data(Qt::UserRole).toInt());
    });
    connect(lstTtr_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseEntry(item->data(Qt::UserRole).toInt()); });
    connect(lstTtr_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && lstTtr_->hasFocus()) chooseEntry(item->data(Qt::UserRole).toInt());
    });
    connect(tausch_, &QPushButton::clicked, this, &AustauschHandInput::transfer);
    connect(beenden, &QPushButton::clicked, this, &AustauschHandInput::finish);

    init_austausch_hand();
    updateFrame();
    platform::fitRowsToFontBelow(this);
}

void AustauschHandInput::init_austausch_hand() {
    // Both vectors keep their size and order from here on, because list items, alleChosen_ and
    // ttrChosen_ refer to rows by index. Finished rows are only marked in the parallel flag
    // vectors.
    curAlle_ = unpairedParticipants(store::Table::load(work_.tablePath(QStringLiteral("tt_alle"))));
    curTtr_ = unpairedEntries(store::Table::load(work_.tablePath(QStringLiteral("spieler_ttr"))));
    alleErl_.assign(curAlle_.size(), false);
    ttrErl_.assign(curTtr_.size(), false);
    fillLists();
}

void AustauschHandInput::fillLists() {
    const auto fill = [](QListWidget* list, const std::vector<HandRow>& rows,
                         const std::vector<bool>& done, bool withGroup) {
        list->clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (done[i]) continue;
            auto* item = new QListWidgetItem(listText(rows[i], withGroup), list);
            // The vector index is stored because list rows shift when finished rows are skipped:
            // with row 0 done, list row 0 carries index 1.
            item->setData(Qt::UserRole, static_cast<int>(i));
        }
    };
    fill(lstAlle_, curAlle_, alleErl_, true);
    fill(lstTtr_, curTtr_, ttrErl_, false);
}

void AustauschHandInput::propose(QListWidget* list, const std::vector<HandRow>& rows,
                                 const std::vector<bool>& done, const QString& name) {
    // Only a highlight: nothing is chosen until the operator clicks it.
    QListWidgetItem* proposal = nullptr;
    for (int i = 0; i < list->count(); ++i) {
        const int index = list->item(i)->data(Qt::UserRole).toInt();
        // Names must match exactly. The loop does not stop at a hit, so among equal names the last
        // one is highlighted: with hits in list rows 2 and 5 it is row 5.
        if (!done[index] && rows[index].name == name) proposal = list->item(i);
    }
    if (proposal) list->setCurrentItem(proposal);
}

void AustauschHandInput::chooseParticipant(int index) {
    alleChosen_ = index;
    showLine(datenAlle_, handRowText(curAlle_[index]));
    // An empty box stands for no choice on that side. Once the other side is chosen, no proposal
    // is made, so the operator's choice there keeps its highlight.
    if (datenTtr_->text().isEmpty()) propose(lstTtr_, curTtr_, ttrErl_, curAlle_[index].name);
    updateFrame();
}

void AustauschHandInput::chooseEntry(int index) {
    ttrChosen_ = index;
    showLine(datenTtr_, handRowText(curTtr_[index]));
    if (datenAlle_->text().isEmpty()) propose(lstAlle_, curAlle_, alleErl_, curTtr_[index].name);
    updateFrame();
}

void AustauschHandInput::updateFrame() {
    const bool both = !datenAlle_->text().isEmpty() && !datenTtr_->text().isEmpty();
    shape_->setProperty("bothChosen", both);
    shape_->setStyleSheet(
        both ? QStringLiteral("#Shape_uebertragen { border: 3px solid rgb(0,255,0); }")
             : QStringLiteral("#Shape_uebertragen { border: 3px solid rgb(255,0,0); }"));
}

void AustauschHandInput::transfer() {
    // The boxes are filled only together with the indices and cleared together with setting them
    // to -1, so two filled boxes mean valid indices.
    if (datenAlle_->text().isEmpty() || datenTtr_->text().isEmpty()) return;
    const HandRow& participant = curAlle_[alleChosen_];
    const HandRow& entry = curTtr_[ttrChosen_];
    const NameCheck check = checkNames(participant.name, entry.name);
    if (check == NameCheck::Ask &&
        platform::messages().ask(kNameQuestion, kNameQuestionTitle, platform::Icon::Question,
                                 platform::Buttons::YesNo,
                                 platform::Answer::Yes) != platform::Answer::Yes) {
        // After a No both boxes stay filled, so updateFrame() turns the frame green; the next two
        // statements set it back to red until the next choice.
        updateFrame();
        shape_->setStyleSheet(
            QStringLiteral("#Shape_uebertragen { border: 3px solid rgb(255,0,0); }"));
        shape_->setProperty("bothChosen", false);
        return;
    }
    try {
        // The record numbers identify the rows in the two tables. If this throws, the lines below
        // that mark the pair are skipped, and it stays chosen for another try.
        transferPair(work_, participant.recno, entry.recno, check == NameCheck::KeepOwnName);
    } catch (const store::StoreError& e) {
        platform::messages().ask(e.message(), QStringLiteral("FEHLER:"),
                                 platform::Icon::Exclamation, platform::Buttons::Ok);
        updateFrame();
        return;
    }
    alleErl_[alleChosen_] = true;
    ttrErl_[ttrChosen_] = true;
    alleChosen_ = ttrChosen_ = -1;
    datenAlle_->clear();
    datenTtr_->clear();
    fillLists();
    // After a click on the button the left list has no focus, so this highlights the first
    // participant without choosing it.
    if (lstAlle_->count() > 0) lstAlle_->setCurrentRow(0);
    lstTtr_->setFocus();
    updateFrame();
}

void AustauschHandInput::finish() {
    // The question appears only while entries are left in the right list. No sets allesOk_ to
    // false, otherwise it keeps its initial true; the screen closes after either answer.
    if (lstTtr_->count() > 0 &&
        platform::messages().ask(kTakeOverQuestion, kTakeOverTitle, platform::Icon::Exclamation,
                                 platform::Buttons::YesNo,
                                 platform::Answer::Yes) == platform::Answer::No)
        allesOk_ = false;
    // Must be set before the dialog closes, since closeEvent() ignores close requests until then.
    leaving_ = true;
    accept();
}

void AustauschHandInput::closeEvent(QCloseEvent* event) {
    if (leaving_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

bool runHandMatching(const store::WorkFolder& work) {
    // The answer is read from the screen object after exec() returns; the dialog's own result code
    // is not used.
    AustauschHandInput screen(work);
    screen.exec();
    return screen.var_alles_ok();
}

}  // namespace federation
