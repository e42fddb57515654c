/*
 * Builds and runs the page on which the order of a group's rows sets the start numbers. open()
 * fills the list and shows the schedule; then the operator drags rows, presses number buttons to
 * mark their pairings or asks for a proposal, and OK emits the rows as they then stand. The
 * members are held only in the list items, from which rows() reads them back. The schedule and the
 * marking both depend on the member count that open() stores.
 */
#include "groups/start_number_page.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include "graphic/graphic.h"
#include "groups/row_numbers.h"
#include "groups/schedule_display.h"
#include "groups/start_numbers.h"
#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/text_rows.h"
#include "store/dbf_table.h"

namespace groups {

namespace {

const QString kNormal = QStringLiteral("G_2_20ER.SYS");
const QString kExtra = QStringLiteral("EXT_2_20.SYS");

// Base is the background of an item view. Working on a copy of the list's palette leaves its other
// colours as they are.
void tint(QListWidget* list, const QColor& colour) {
    QPalette p = list->palette();
    p.setColor(QPalette::Base, colour);
    list->setPalette(p);
}

}  // namespace

StartNumberPage::StartNumberPage(const store::WorkFolder& work, QWidget* parent)
    : QWidget(parent), work_(work) {
    setObjectName(QStringLiteral("Page4"));
    buildControls();
}

void StartNumberPage::buildControls() {
    auto* root = new QHBoxLayout(this);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Shape_Panel"));
    // Lets eventFilter() see mouse presses on the panel, where the key combination for the
    // proposal is caught.
    panel_->installEventFilter(this);
    auto* left = new QVBoxLayout(panel_);
    heading_ = new QLabel(QStringLiteral("Gruppe:  ___"), panel_);
    heading_->setObjectName(QStringLiteral("Lbl_P4_Gruppe"));
    left->addWidget(heading_);
    auto* how = new QLabel(
        QStringLiteral("Ändern der SpielerNr. durch Verschieben der grauen Klötze."), panel_);
    how->setToolTip(
        QStringLiteral("Damit Spieler aus dem selben Verein, möglichst bald aufeinander treffen."));
    // The page is narrow: long texts go on in a second line instead of being cut.
    how->setWordWrap(true);
    auto* block = new QPushButton(QStringLiteral("X"), panel_);
    // Disabled because it only illustrates the hint beside it and does nothing itself.
    block->setEnabled(false);
    block->setMaximumWidth(24);
    auto* howRow = new QHBoxLayout;
    howRow->addWidget(block);
    howRow->addWidget(how, 1);
    left->addLayout(howRow);
    list_ = new platform::DropList(
        {QStringLiteral("Name"), QStringLiteral("Verein"), QStringLiteral("Bezirk"),
         QStringLiteral("AK"), QStringLiteral("TTR"), QString()},
        true, panel_);
    list_->setObjectName(QStringLiteral("Lst_Gruppe"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 5 carries each member's row index along when the row is dragged. It is of use to
    // rows() only, so the operator does not see it.
    list_->hideColumn(5);
    auto* nr = new QLabel(QStringLiteral("Nr."), panel_);
    left->addWidget(nr);
    auto* numbered = new QHBoxLayout;
    numbered->addWidget(new RowNumbers(list_, panel_));
    numbered->addWidget(list_, 1);
    left->addLayout(numbered, 1);

    auto* checkRow = new QGridLayout;
    for (int i = 1; i <= 20; ++i) {
        auto* b = new QToolButton(panel_);
        b->setObjectName(QStringLiteral("Check%1").arg(i));
        b->setCheckable(true);
        QIcon icon;
        icon.addPixmap(graphicPixmap("red2a.gif"), QIcon::Normal, QIcon::Off);
        icon.addPixmap(graphicPixmap("blue2a.gif"), QIcon::Normal, QIcon::On);
        b->setIcon(icon);
        // toggled also fires when code changes the state, which is why clearChecks() blocks the
        // signals.
        connect(b, &QToolButton::toggled, this, [this] { highlight(); });
        // Number i ends up at index i - 1, and highlight() relies on this order.
        checks_.push_back(b);
        // Two rows of ten: button 10 goes to row 0, column 9, and button 11 to row 1, column 0.
        checkRow->addWidget(b, (i - 1) / 10, (i - 1) % 10);
    }
    left->addLayout(checkRow);
    auto* clear = new QPushButton(QStringLiteral("CL"), panel_);
    clear->setObjectName(QStringLiteral("Cmd_Check_Clear"));
    clear->setToolTip(
        QStringLiteral("Alle SetzNr.-Markierungen aufheben. (Anzeige in welcher Runde "
                       "die Paarungen aufeinander treffen)"));
    connect(clear, &QPushButton::clicked, this, [this] { clearChecks(); });
    left->addWidget(clear);
    root->addWidget(panel_, 3);

    auto* right = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Spielfolge"), this);
    right->addWidget(title);
    sysCaption_ = new QLabel(QStringLiteral("- - -"), this);
    sysCaption_->setObjectName(QStringLiteral("Lbl_System"));
    right->addWidget(sysCaption_);
    sysList_ = new QListWidget(this);
    sysList_->setObjectName(QStringLiteral("SysList"));
    // Several pairings can be marked at once, so more than one line must be able to stay selected.
    sysList_->setSelectionMode(QAbstractItemView::MultiSelection);
    sysList_->setToolTip(QStringLiteral("Als Hilfe für das Verschieben der SpielerNr."));
    sysList_->setFocusPolicy(Qt::NoFocus);
    platform::fitRowsToFont(sysList_);
    right->addWidget(sysList_, 1);

    auto* options = new QWidget(this);
    options->setObjectName(QStringLiteral("Group2_20sys"));
    auto* optLayout = new QVBoxLayout(options);
    optNormal_ = new QRadioButton(QStringLiteral("G_2_20er.SYS"), options);
    optNormal_->setToolTip(QStringLiteral("Normales System."));
    optExtra_ = new QRadioButton(QStringLiteral("Ext_2_20.SYS"), options);
    optExtra_->setToolTip(
        QStringLiteral("Extra System, wenn zB: zwei Bezirke (je 4,6 oder 8 ) zuerst "
                       "innerhalb des Bezirks spielen sollen."));
    optNormal_->setChecked(true);
    explanation_ = new QLabel(
        QStringLiteral("G_2_20er.SYS  =  System zum erstellen des Spielfolgeablaufs."), options);
    explanation_->setObjectName(QStringLiteral("Lbl_Erklaerung"));
    explanation_->setWordWrap(true);
    warning_ = new QLabel(
        QStringLiteral("(ACHTUNG:  Nachher beim Erstellen dieser Gruppe , muß System-File: "
                       "\"Ext_2_20.SYS\"  gewählt werden !! )"),
        options);
    warning_->setObjectName(QStringLiteral("Lbl_Warnung"));
    warning_->setWordWrap(true);
    warning_->hide();
    optLayout->addWidget(optNormal_);
    optLayout->addWidget(optExtra_);
    optLayout->addWidget(explanation_);
    optLayout->addWidget(warning_);
    // clicked comes from the operator's action and not from setChecked(), so open() and
    // chooseExtra() can set the buttons without running these handlers.
    connect(optNormal_, &QRadioButton::clicked, this, [this] { chooseNormal(); });
    connect(optExtra_, &QRadioButton::clicked, this, [this] { chooseExtra(); });
    right->addWidget(options);

    proposalButton_ = new QPushButton(QStringLiteral("Setz-Nr. Automatik"), this);
    proposalButton_->setObjectName(QStringLiteral("Cmd_Vorschlag"));
    proposalButton_->setToolTip(
        QStringLiteral("Vorschlag für neue Setz-Nr Reihenfolge. (Weitere "
                       "Optimierungen wenn nötig, durch Verschieben.)"));
    connect(proposalButton_, &QPushButton::clicked, this, [this] { proposal(); });
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Cmd_P4_ok"));
    // The rows are read at the moment of the click, so drags and proposals made before it are
    // included.
    connect(ok, &QPushButton::clicked, this, [this] { emit accepted(rows()); });
    auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Cmd_P4_Abbr"));
    connect(cancel, &QPushButton::clicked, this, [this] { emit cancelled(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(proposalButton_);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    root->addLayout(right, 2);
}

void StartNumberPage::open(const QString& code, const std::vector<MemberRow>& members) {
    code_ = code;
    heading_->setText(QStringLiteral("Gruppe:  ") + code);
    fillRows(members);
    // Must precede showSchedule(), which picks the group size from this count.
    count_ = static_cast<int>(members.size());
    showSchedule(kNormal);
    optNormal_->setChecked(true);
    // The wording from buildControls() stays until a choice of system has replaced it. After that
    // the general wording is set, so the text of the extra system is not carried over to the next
    // group.
    if (explanation_->text() !=
        QStringLiteral("G_2_20er.SYS  =  System zum erstellen des Spielfolgeablaufs.")) {
        explanation_->setText(
            QStringLiteral("Allgemeines System, zur Erstellung des Spielfolgeablaufs."));
    }
    warning_->hide();
    proposalButton_->setEnabled(true);
    tint(sysList_, QColor(230, 255, 255));
    // Comes after the schedule is filled, so buttons pressed for the previous group leave no marks
    // on this one.
    clearChecks();
}

void StartNumberPage::fillRows(const std::vector<MemberRow>& rows) {
    list_->clear();
    for (const MemberRow& m : rows) {
        auto* it = new QTreeWidgetItem({m.name, m.club, m.district, m.ak, m.ttr,
                                        QString::number(m.ttAlleRow + 1).rightJustified(5)});
        // Without this flag a dragged row can only land between rows. Dropped onto another it
        // would become its child, and rows(), which reads top-level items only, would lose that
        // member.
        it->setFlags(it->flags() & ~Qt::ItemIsDropEnabled);
        list_->addTopLevelItem(it);
    }
}

std::vector<MemberRow> StartNumberPage::rows() const {
    std::vector<MemberRow> out;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list_->topLevelItem(i);
        out.push_back({it->text(0), it->text(1), it->text(2), it->text(3), it->text(4),
                       it->text(5).trimmed().toInt() - 1});
    }
    return out;
}

void StartNumberPage::showSchedule(const QString& file) {
    const std::optional<ScheduleDisplay> d = lfdnr_autom_spielfolge_anzeigen(work_, file, count_);
    // Happens with fewer than two members and leaves the lines and the caption alone. A missing
    // file does not end here: its empty display clears the list.
    if (!d) return;
    sysList_->clear();
    sysList_->addItems(d->lines);
    sysCaption_->setText(d->caption);
}

void StartNumberPage::chooseNormal() {
    showSchedule(kNormal);
    explanation_->setText(
        QStringLiteral("Allgemeines System, zur Erstellung des Spielfolgeablaufs."));
    warning_->hide();
    proposalButton_->setEnabled(true);
    tint(sysList_, QColor(230, 255, 255));
    // Refilling the list has dropped the selection, so the marks are set again from the buttons
    // still pressed.
    highlight();
}

void StartNumberPage::chooseExtra() {
    // Checked before anything on the page changes, so a missing file leaves the schedule, texts
    // and colour as they were.
    if (work_.find(kExtra).isEmpty()) {
        platform::messages().tell(
            QStringLiteral("Es fehlt ihnen das System-File: 'Ext_2_20.sys'.\n\n"
                           "Vermutlich wurden beim letzten Update nicht alle "
                           "Files entpackt !"));
        // The click has already moved the choice to the extra system; this moves it back, without
        // running chooseNormal().
        optNormal_->setChecked(true);
        return;
    }
    showSchedule(kExtra);
    explanation_->setText(QStringLiteral("Extra-System, für Spielfolgeablauf (selten benötigt )."));
    warning_->show();
    // Stays off until chooseNormal() or open() turns it on again.
    proposalButton_->setEnabled(false);
    tint(sysList_, QColor(255, 200, 200));
    highlight();
}

void StartNumberPage::highlight() {
    QSet<int> pressed;
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        if (checks_[i]->isChecked()) pressed.insert(static_cast<int>(i) + 1);
    }
    QStringList lines;
    for (int i = 0; i < sysList_->count(); ++i) lines << sysList_->item(i)->text();
    // The lines are gathered in list order, so the returned indexes are also row numbers of the
    // list. With 3 and 5 pressed, the line "   3 - 5" is marked, provided the group has at least
    // five members.
    const QList<int> marked = lfdnr_check_anzeige(lines, pressed, count_);
    // Sets every line, not just the matches, so marks from an earlier combination disappear.
    for (int i = 0; i < sysList_->count(); ++i) sysList_->item(i)->setSelected(marked.contains(i));
    sysList_->scrollToTop();
}

void StartNumberPage::clearChecks() {
    for (QToolButton* b : checks_) {
        // Unblocked, each pressed button would run highlight() on its release. As that is
        // suppressed, the loop below has to take the marks off itself.
        const QSignalBlocker quiet(b);
        b->setChecked(false);
    }
    for (int i = sysList_->count() - 1; i >= 0; --i) sysList_->item(i)->setSelected(false);
    sysList_->scrollToTop();
}

// Looks the address up anew at each call and takes the first undeleted row with the key. An empty
// result means that the file or the row is missing.
QString StartNumberPage::supportMail() const {
    const QString path = work_.find(QStringLiteral("f_vari_g.dbf"));
    if (path.isEmpty()) return {};
    const store::Table t = store::Table::load(path);
    for (int r = 0; r < t.recordCount(); ++r) {
        if (!t.isDeleted(r) && t.trimmed(r, "zweck") == QLatin1String(kSupportMailKey)) {
            return t.trimmed(r, "daten");
        }
    }
    return {};
}

void StartNumberPage::proposal() {
    const std::vector<MemberRow> before = rows();
    QStringList clubs;
    // The clubs go in by row order, so the indexes in the proposal's order refer to `before`.
    for (const MemberRow& m : before) clubs << m.club;
    const StartNumberProposal p = lfdnr_autom(clubs, supportMail());
    // Shown ahead of the check below, so the operator also gets the messages of a proposal that is
    // not applied.
    for (const platform::Message& m : p.messages) platform::messages().present(m);
    // A proposal that could not place every member leaves the order as it was, so OK can
    // never write a group with members missing.
    if (!p.changed || !p.complete()) return;
    std::vector<MemberRow> reordered;
    // Position k names the old row that moves there: an order of 2, 0, 1 puts the third member
    // first. Negative entries hold no member and are skipped.
    for (const int row : p.order) {
        if (row >= 0) reordered.push_back(before[static_cast<std::size_t>(row)]);
    }
    // The number buttons stand for start numbers and not for members, so the marks in the schedule
    // stay right after the reordering.
    fillRows(reordered);
}

void StartNumberPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit cancelled();
        // Leaving without the base class keeps the key accepted, so it does not travel on to the
        // parent widget.
        return;
    }
    QWidget::keyPressEvent(event);
}

bool StartNumberPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && event->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(event);
        // Shift and Ctrl held together with a mouse press on the panel start the proposal.
        // Returning true ends the handling of that press; other events take their normal course.
        if ((me->modifiers() & Qt::ShiftModifier) && (me->modifiers() & Qt::ControlModifier)) {
            proposal();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace groups
