/*
 * Builds the page that writes the Click-tt upload file and shows the lists explaining it. enter
 * fills the group mover, writeUploadFile passes the codes chosen there to the writer hook, and
 * showList and showAgeClassMismatches read Ak_Vergleich, so they have something to show only once
 * that table exists. The button handlers close the session's tables before they work on files in
 * the folder. The help function comes from outside through setHelp.
 */
#include "groupstage/upload_page.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "groupstage/group_choice.h"
#include "groupstage/layouts/report_layouts.h"
#include "groupstage/upload_list_preview.h"
#include "groupstage/upload_writer_hook.h"
#include "platform/group_mover.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/not_available.h"
#include "platform/outcome.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "store/dbf_table.h"
#include "store/index_tag.h"
#include "store/store_error.h"

namespace groupstage {

namespace {

const QString kComparison = QStringLiteral("Ak_Vergleich");
const QString kCttTip = QStringLiteral("Info über Click-tt (Import / Export / Fehlermeldungen)");

QString reminderText() {
    return QStringLiteral(
        "Wurde die Aktualisierung der Click-tt Daten schon erledigt ? \n\n"
        "(Unter:  Neues Turnier -> Click-tt Turnier -> Aktualisieren.)\n\n"
        "Bei Änderungen im Click-tt wird eine neue PLAYER-Nr vergeben.\n"
        "Diese muß mit dem UPLOAD übereinstimmen. Ein neuer "
        "'XML-Teilnehmer-DOWNLOAD' bewirkt eine neue TurnierNr. "
        "auch die muß übereinstimmen !");
}

}  // namespace

// chooser_ only stores a function: the save dialog opens when the writer calls it with a proposed
// name, and a cancelled dialog returns an empty string to the writer. It captures this, so it must
// not be called after the page is gone.
UploadPage::UploadPage(store::Session& session, QWidget* parent)
    : QWidget(parent), session_(session), chooser_([this](const QString& proposed) {
          return QFileDialog::getSaveFileName(this, QStringLiteral("Click-tt Upload Datei"),
                                              proposed, QStringLiteral("xml (*.xml)"));
      }) {
    setObjectName(QStringLiteral("Page9"));
    auto* root = new QVBoxLayout(this);
    auto* title =
        new QLabel(QStringLiteral("Ergebnisse in XML-Datei speichern für Click-tt"), this);
    title->setObjectName(QStringLiteral("Label1"));
    root->addWidget(title);
    auto* all = new QLabel(QStringLiteral("Alle Gruppen zur Auswahl."), this);
    all->setObjectName(QStringLiteral("Label6"));
    root->addWidget(all);
    mover_ = new platform::GroupMover(3, QStringLiteral(" ^ = alle Ergebnisse eingetragen."), this);
    root->addWidget(mover_, 1);
    auto* writer = platform::namedButton(
        this, "Cmd_XML_erstellen", QStringLiteral("XML- Datei erstellen"),
        QStringLiteral("Die CLICK-TT  Export-Datei mit den Ergebnissen wird erzeugt."));
    root->addWidget(writer);
    connect(writer, &QPushButton::clicked, this, &UploadPage::writeUploadFile);
    // Each entry gives a button's object name, caption, tip and the list it opens; a further list
    // served by showList needs just one more entry.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        UploadList list;
    } lists[] = {
        {"Cmd_Liste", "Liste der übernommnen Spiele",
         "Alle in der XML-Export Datei enthaltenen Spiele.", UploadList::Taken},
        {"Cmd_Fehler1_Tabelle", "Nicht übernommene Spiele",
         "Alle Spiele die nicht übernommen werden konnten. ((eventuell. Handeingabe "
         "erforderlich.)",
         UploadList::LeftOut},
        {"Cmd_Fehler2_Tabelle", "Teilnehmer ohne Click-tt Daten",
         "Ursache für nicht Übernahme:  (Fehlende Click-TT Daten)", UploadList::PlayersWithoutData},
        {"Command1", "Gruppen mit verschiedenen Altersklassen",
         "Ursache verschiedene Altersklassen: ( vermutlich Filter bei der Gruppenzuteilung nicht "
         "gesetzt.) Sollte jemand in 2 Klassen spielen, muß er in jeder gemeldet sein.",
         UploadList::MixedAgeClasses},
    };
    auto* listRow = new QHBoxLayout;
    for (const auto& l : lists) {
        // Caption and tip are plain char literals with umlauts, hence the conversion from UTF-8.
        auto* b = platform::namedButton(this, l.name, QString::fromUtf8(l.caption),
                                        QString::fromUtf8(l.tip));
        listRow->addWidget(b);
        // The lambda takes a copy of the value, because the array is local to the constructor and
        // gone by the time the button is clicked.
        const UploadList which = l.list;
        connect(b, &QPushButton::clicked, this, [this, which] { showList(which); });
    }
    listRow->addStretch();
    root->addLayout(listRow);
    // This button is not in the array above because it has its own handler, which selects and
    // sorts the games itself rather than going through uploadList.
    auto* mismatches = platform::namedButton(
        this, "Cmd_Fehler_Ak2", QStringLiteral("Nicht aktualisierte Click-tt Altersklassen"),
        QStringLiteral("Ursache für nicht Übernahme:  (Fehlende Click-TT Daten)"));
    auto* info = platform::namedButton(this, "Cmd_Info", QStringLiteral("Info"), kCttTip);
    info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    // Stays disabled until setHelp supplies a function.
    info->setEnabled(false);
    info_ = info;
    auto* end = platform::namedButton(this, "Cmd_Beenden", QStringLiteral("Beenden und Zurück"));
    auto* row = new QHBoxLayout;
    row->addWidget(mismatches);
    row->addWidget(info);
    row->addStretch();
    row->addWidget(end);
    root->addLayout(row);
    connect(mismatches, &QPushButton::clicked, this, &UploadPage::showAgeClassMismatches);
    // help_ is read at the click and not when connecting, so a function set or replaced later is
    // the one that runs.
    connect(info, &QPushButton::clicked, this, [this] {
        if (help_) help_(this);
    });
    connect(end, &QPushButton::clicked, this, &UploadPage::left);
}

void UploadPage::setHelp(Help help) {
    help_ = std::move(help);
    // Passing an empty function disables the button again.
    info_->setEnabled(static_cast<bool>(help_));
}

void UploadPage::enter() {
    // Cleared before anything can fail, so an error or an empty result leaves no groups from an
    // earlier visit on offer.
    mover_->clearAvailable();
    platform::messages().ask(reminderText(), QStringLiteral("INFO:"), platform::Icon::Exclamation,
                             platform::Buttons::Ok);
    int missing = 0;
    std::vector<platform::GroupMover::Row> rows;
    try {
        // Besides the rows, the call reports through missing how many results are lacking; the
        // number is used for the warning at the end.
        rows = exportGroupRows(session_.folder(), missing);
    } catch (const store::StoreError& e) {
        platform::messages().ask(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop,
                                 platform::Buttons::Ok);
        return;
    }
    if (rows.empty()) return;
    mover_->setAvailable(rows);
    // Draws the page at once, so the filled group list is already visible when the warning below
    // opens.
    repaint();
    session_.closeAll();
    if (missing != 0) {
        platform::messages().ask(missingResultsWarning(missing),
                                 QStringLiteral("ACHTUNG:  Fehlemde Ergebnisse."),
                                 platform::Icon::None, platform::Buttons::Ok);
    }
}

void UploadPage::showAgeClassMismatches() {
    session_.closeAll();
    const store::WorkFolder& work = session_.folder();
    // Without the table nothing is shown at all, as in uploadList.
    if (!work.tableExists(kComparison)) return;
    try {
        const store::Table t = store::Table::load(work.tablePath(kComparison));
        std::vector<int> live;
        for (int r = 0; r < t.recordCount(); ++r) {
            if (!t.isDeleted(r)) live.push_back(r);
        }
        // An empty table and an empty selection get different answers: here the file has to be
        // written again, while further down live records without a match mean that the age classes
        // agree.
        if (live.empty()) {
            platform::messages().ask(QStringLiteral("Bitte XML-Datei neu erstellen !"),
                                     QStringLiteral("INFO:"), platform::Icon::Stop,
                                     platform::Buttons::Ok);
            return;
        }
        std::vector<int> rows;
        for (int r : live) {
            // Lists games that pass the other tests but fail on Ak_Tour: ok 3, SÄTZE 3, not locked
            // and Ak_Tour 0 is listed. A game with another ok value is not, whatever its Ak_Tour
            // says.
            if (t.intOr0(r, "ok") == 3 && t.intOr0(r, u"SÄTZE") > 0 && !t.isTrue(r, "sperr") &&
                t.intOr0(r, "Ak_Tour") != 3)
                rows.push_back(r);
        }
        if (rows.empty()) {
            platform::messages().ask(
                QStringLiteral("Alle Altersklassen stimmen mit diesem Click-TT Turnier überein !"),
                QStringLiteral("INFO:"), platform::Icon::Information, platform::Buttons::Ok);
            return;
        }
        // Group, game number in three places, age class of player A.
        const auto key = [&](int r) {
            // The padding lines up the game numbers within a group: 7 becomes "  7" and 12 becomes
            // " 12".
            return t.text(r, "Gruppe") + QString::number(t.intOr0(r, "Spiel")).rightJustified(3) +
                   t.text(r, "ak_Group_a");
        };
        // Games with equal keys keep their record order.
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return store::germanCollator().compare(key(a), key(b)) < 0;
        });
        // The report is built over the local t and rows, so rendering has to happen inside this
        // block while both still exist.
        const platform::report::TableRows report(t, rows);
        platform::reportOutput().preview(
            platform::report::render(layouts::Einzelergebn_4(), report),
            platform::PreviewSize::Wide);
    } catch (const store::StoreError& e) {
        platform::messages().ask(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop,
                                 platform::Buttons::Ok);
    }
    session_.closeAll();
}

void UploadPage::writeUploadFile() {
    const GroupUploadWriter& writer = groupUploadWriter();
    // The writer is a hook that may be empty; the user is then told so, and the session's tables
    // are left open.
    if (!writer) {
        platform::tellNotAvailable(QStringLiteral("XML- Datei erstellen"));
        return;
    }
    session_.closeAll();
    // The writer gets the chosen group codes and the file chooser, and its messages are shown once
    // it has returned.
    platform::show(writer(session_.folder(), mover_->chosenCodes(), chooser_));
    session_.closeAll();
}

void UploadPage::showList(UploadList list) {
    session_.closeAll();
    try {
        // Called without a page kind, so the group-stage rules apply: locked games stay in the
        // lists. Building and previewing share one try block, so a StoreError from either becomes
        // a message.
        showUploadList(uploadList(session_.folder(), list), list);
    } catch (const store::StoreError& e) {
        platform::messages().ask(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop,
                                 platform::Buttons::Ok);
    }
    // Also runs after a caught StoreError, so the session's tables are closed either way.
    session_.closeAll();
}

}  // namespace groupstage
