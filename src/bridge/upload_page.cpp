/*
 * Lets the operator pick groups and knock-out entries, hands the choice to the installed writer
 * and previews the lists about the upload. The start in enter comes first: it stores the knock-out
 * file paths in files_, collects the wanted special systems in accepted_ and fills both choosers.
 * fillKnockOutList rebuilds the knock-out chooser from these two fields and the doubles check box;
 * writeUploadFile later passes the chosen codes and files_ to the writer. Tables are also held
 * open by the window's session, so the handlers close it before they work on the files.
 */
#include "bridge/upload_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "bridge/ko_path.h"
#include "bridge/start_page.h"
#include "bridge/z_ruv_ko.h"
#include "groupstage/group_choice.h"
#include "groupstage/layouts/report_layouts.h"
#include "groupstage/upload_list_preview.h"
#include "platform/drop_list.h"
#include "platform/group_mover.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/not_available.h"
#include "platform/outcome.h"
#include "platform/path_map.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/screen_registry.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace bridge {

namespace {

using groupstage::UploadList;
using platform::Icon;

// The knock-out windows the writer closes before its collectors open their tables.
constexpr const char* kKnockOutForms[] = {"FORM_HAUPT_TROST", "FORM_8HAUPT_8TROST", "FORM_TOP24",
                                          "FORM_TOP48"};

void showError(const store::StoreError& e) {
    platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), Icon::Stop);
}

// The knock-out chooser: one selected item, no dragging.
void singleChoice(platform::GroupMover* mover) {
    // Both lists get the same settings, so an entry looks and behaves alike whichever side it is
    // on; the third column has no heading because fillKnockOutList leaves it blank.
    for (platform::DropList* l : {mover->availableList(), mover->chosenList()}) {
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setDragEnabled(false);
        l->setAcceptDrops(false);
        l->setHeaderLabels({QStringLiteral("Disziplin"), QStringLiteral("Code"), QString()});
    }
}

}  // namespace

// Builds the widgets and connections only and reads no table; the choosers stay empty until enter
// fills them. The default save chooser is a file dialog whose empty result means cancelled, and
// setSaveChooser can replace it.
UploadPage::UploadPage(z_ruv_ko& window)
    : window_(window), chooser_([this](const QString& proposed) {
          return QFileDialog::getSaveFileName(this, QStringLiteral("Click-tt Upload Datei"),
                                              proposed, QStringLiteral("xml (*.xml)"));
      }) {
    setObjectName(QStringLiteral("Page7"));
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Click-TT  Upload erstellen"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setToolTip(QStringLiteral(
        "Ergebnisse zum Einspielen in Click-tt aufbereiten. (Nur für kombiniertes RUV / KO "
        "Turnier.  Bei einem  RUV-Turnier alleine Upload im Hauptprogramm unter Sonstiges.)"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    root->addWidget(title);

    auto* choosers = new QHBoxLayout;
    auto* ruvCol = new QVBoxLayout;
    ruvCol->addWidget(new QLabel(QStringLiteral("RUV"), this));
    groups_ = new platform::GroupMover(
        3,
        QStringLiteral(" ^ = alle Ergebnisse eingetragen. (Fehlt dieses Endezeichen, fehlen "
                       "Ergebnisse, oder ein nicht vorhandener Spieler wurde nicht gesperrt.)"),
        this);
    groups_->chosenList()->setToolTip(QStringLiteral("DblClick zum entfernen."));
    ruvCol->addWidget(groups_, 1);
    choosers->addLayout(ruvCol, 1);
    auto* koCol = new QVBoxLayout;
    koCol->addWidget(new QLabel(QStringLiteral("KO"), this));
    knockOut_ = new platform::GroupMover(
        3, QStringLiteral("E = Einzeldisziplin,  D = Doppel oder Miexd Disziplin."), this);
    knockOut_->setObjectName(QStringLiteral("Container1"));
    knockOut_->chosenList()->setToolTip(QStringLiteral("DblClick zum entfernen."));
    singleChoice(knockOut_);
    koCol->addWidget(knockOut_, 1);
    auto* koRow = new QHBoxLayout;
    koRow->addWidget(new QLabel(QStringLiteral("E=Einzel u. D=Doppel Diszipline"), this));
    hideDoubles_ = new QCheckBox(QStringLiteral("Dopp. ausblenden."), this);
    hideDoubles_->setObjectName(QStringLiteral("Check_Dopp_aus"));
    // Each toggle rebuilds the knock-out list from files_ and accepted_, so hiding doubles does
    // not repeat the questions asked in enter.
    connect(hideDoubles_, &QCheckBox::toggled, this, &UploadPage::fillKnockOutList);
    koRow->addWidget(hideDoubles_);
    koRow->addStretch();
    koCol->addLayout(koRow);
    choosers->addLayout(koCol, 1);
    root->addLayout(choosers, 1);

    auto* writer = platform::namedButton(
        this, "Cmd_XML_erstellen", QStringLiteral("XML- Datei erstellen"),
        QStringLiteral("Die CLICK-TT  Export-Datei wird erzeugt.  ( Mit den Ergebnissen aus den "
                       "Gruppen vom  RUV und  den Einzel u. Doppel Disziplinen aus dem KO "
                       "Programm.)"),
        platform::AutoDefault::Off);
    connect(writer, &QPushButton::clicked, this, &UploadPage::writeUploadFile);
    root->addWidget(writer);

    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        // The number places the button in the grid and selects its action. Values 0 to 4 also
        // index kLists, so the order of both arrays must be changed together.
        int list;  // 0-4 the lists on Ak_Vergleich, 5 the pairs
    } lists[] = {
        {"Cmd_Liste", "Liste der übernommnen Spiele",
         "Alle in der XML-Export Datei enthaltenen Spiele.", 0},
        {"Cmd_Fehler1_Tabelle", "Nicht übernommene Spiele",
         "Alle Spiele die nicht übernommen werden konnten. Mögliche Ursachen aus den "
         "nachfolgenden Menüpunkten ersichtlich.  ((eventuell. nachträgliche Handeingabe in "
         "Click-tt erforderlich.)",
         1},
        {"Cmd_Fehler2_Tabelle", "Teilnehmer ohne Click-tt Daten",
         "Ursache für nicht Übernahme:  (Fehlende Click-TT Daten)", 2},
        {"Cmd_Fehler_Ak", "Gruppen mit verschiedenen Altersklassen",
         "Ursache verschiedene Altersklassen: ( vermutlich Filter bei der Gruppenzuteilung nicht "
         "gesetzt.)  Soll Ergebnis trotzdem übernommen werden, muß im Click-tt Spieler in "
         "richtige Altersklasse wechseln. Dann neu Aktualisieren und Upload-Datei neu "
         "erstellen.)",
         3},
        {"Cmd_Fehler_Ak2", "Nicht aktualisierte Click-tt Altersklassen",
         "Ursache für nicht Übernahme:  (Fehlende Click-TT Daten)", 4},
        {"Cmd_Dopp_Paarung", "In Click-tt fehlende oder falsche Doppel-Paarungen.",
         "Ursache für nicht Übernahme:  (Fehlende Click-TT Daten)", 5},
    };
    // Has no entry for 5: the pairs come from their own table through showPairErrors, not through
    // showList.
    constexpr UploadList kLists[] = {UploadList::Taken, UploadList::LeftOut,
                                     UploadList::PlayersWithoutData, UploadList::MixedAgeClasses,
                                     UploadList::AgeClassesNotFound};
    auto* grid = new QGridLayout;
    for (const auto& l : lists) {
        auto* b = platform::namedButton(this, l.name, QString::fromUtf8(l.caption),
                                        QString::fromUtf8(l.tip), platform::AutoDefault::Off);
        // Three buttons to a row: list 4 gives 4 / 3 = 1 and 4 % 3 = 1, the middle of the second
        // row.
        grid->addWidget(b, l.list / 3, l.list % 3);
        if (l.list == 5) {
            connect(b, &QPushButton::clicked, this, &UploadPage::showPairErrors);
        } else {
            // Copied into the lambda by value, because the click comes long after the
            // constructor's local arrays are gone.
            const UploadList which = kLists[l.list];
            connect(b, &QPushButton::clicked, this, [this, which] { showList(which); });
        }
    }
    root->addLayout(grid);

    auto* bottom = new QHBoxLayout;
    auto* info = platform::namedButton(
        this, "Image_Info_Click_tt", QStringLiteral("Info"),
        QStringLiteral("Info über Click-tt (Import / Export / Fehlermeldungen)"),
        platform::AutoDefault::Off);
    info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    // Stays disabled until setHelp supplies something to show.
    info->setEnabled(false);
    info_ = info;
    connect(info, &QPushButton::clicked, this, [this] {
        if (help_) help_(this);
    });
    bottom->addWidget(info);
    bottom->addStretch();
    auto* end = platform::namedButton(this, "Cmd_Beenden", QStringLiteral("Beenden und Zurück"), {},
                                      platform::AutoDefault::Off);
    connect(end, &QPushButton::clicked, this, &UploadPage::leave);
    bottom->addWidget(end);
    root->addLayout(bottom);
}

// An empty function takes the help away again and disables the button. The click handler reads
// help_ at the time of the click, so a later replacement needs no new connection.
void UploadPage::setHelp(Help help) {
    help_ = std::move(help);
    info_->setEnabled(static_cast<bool>(help_));
}

// Turns a path from koUploadFiles into one that can be opened here. With no path in use the names
// come bare, so "ko_teiln.dbf" is taken from the working folder, while "C:\KO\ko_teiln.dbf" goes
// through the path mapping. Either kind of slash marks a path.
QString UploadPage::localPath(const QString& windowsPath) const {
    // A bare file name lies in the working folder.
    if (!windowsPath.contains(u'\\') && !windowsPath.contains(u'/'))
        return window_.work().path(windowsPath);
    return platform::existingLocalPath(windowsPath);
}

// Runs in a fixed order: reminder, groups, special systems, then the knock-out program's files. A
// failure in the groups or special systems is shown and the start goes on; missing or outdated
// knock-out data, or a typed path that is not saved, ends it before the knock-out list is filled.
void UploadPage::enter() {
    const store::WorkFolder& work = window_.work();
    if (const auto reminder = updateReminder(work, QDate::currentDate()))
        platform::messages().present(*reminder);
    window_.session().closeAll();
    // Both lists are emptied up front, because the early returns below would otherwise leave the
    // knock-out entries of an earlier start on display.
    groups_->clearAvailable();
    knockOut_->clearAvailable();
    // The page is shown before the loading, so the questions that follow appear over it.
    window_.showPage(this);
    // Filled by exportGroupRows with the number of groups that lack the "^" mark.
    int missing = 0;
    std::vector<platform::GroupMover::Row> rows;
    try {
        rows = groupstage::exportGroupRows(work, missing);
    } catch (const store::StoreError& e) {
        showError(e);
    }
    // The bridge window keeps plain character order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.code < b.code; });
    // After an error rows is empty, and the list is set empty with it. The sort before it compares
    // characters, so a code "10" stands before "2".
    groups_->setAvailable(rows);
    // The count is reported only when there are rows, so a failed load does not bring up a second
    // message.
    if (!rows.empty() && missing > 0)
        platform::messages().present(incompleteGroupsMessage(missing));

    pathDefault_ = work.dir();
    const KoUploadFiles names = koUploadFiles(window_.pathInUse());
    // Reset before the questions, so that a system declined or deleted this time does not remain
    // from the last start.
    accepted_.clear();
    try {
        // One try covers the whole loop: an error in one system ends the questions for those after
        // it, while systems already accepted stay accepted. A missing or empty table gives 0 rows
        // and raises no question.
        for (const SpecialSystem& s : specialSystems()) {
            if (const int n = specialRows(work, s); n > 0) askSpecialSystem(s, n);
        }
    } catch (const store::StoreError& e) {
        showError(e);
    }
    // An empty path: the knock-out files are looked for in the working folder.
    KoProgramFiles files{
        names.folder.isEmpty() ? work.dir() : platform::existingLocalPath(names.folder),
        localPath(names.participants), localPath(names.disciplines), localPath(names.draws)};
    // Filled by position, and KoProgramFiles has the disciplines before the draws, unlike
    // KoUploadFiles. The paths are stored whether or not the files exist, so users of files_ test
    // for existence themselves.
    files_ = files;
    // The draws file is not required here; participants and disciplines are what fillKnockOutList
    // needs for normal entries.
    const bool koData = QFile::exists(files.participants) && QFile::exists(files.disciplines);
    // One accepted special system is enough to go on without the knock-out program's data.
    if (accepted_.empty() && !koData) {
        platform::messages().present(koDataMissingMessage());
        return;
    }
    if (!window_.saveTypedPath()) return;
    try {
        // With only special systems the participant file may be absent, so its existence is tested
        // again before its columns are read.
        if (QFile::exists(files.participants) && lacksInternalNr(files.participants)) {
            platform::messages().present(oldKoDataMessage());
            return;
        }
    } catch (const store::StoreError& e) {
        showError(e);
        return;
    }
    // Comes last because it depends on both accepted_ and files_ being settled.
    fillKnockOutList();
    window_.session().closeAll();
    repaint();
}

// Two questions in a row: Yes to the first offers the system in the chooser, Yes to the second
// deletes it. Two answers other than Yes leave its files alone and simply keep it out of the list.
void UploadPage::askSpecialSystem(const SpecialSystem& s, int rows) {
    if (platform::messages().present(foundQuestion(s, rows)) == platform::Answer::Yes) {
        // The pointer stays valid because specialSystems hands out a static table.
        accepted_.push_back(&s);
        return;
    }
    if (platform::messages().present(deleteQuestion(s, rows)) != platform::Answer::Yes) return;
    // Its window holds the files open: it goes first, with its own closing.
    for (QWidget* w : platform::screens().findForms(QString::fromLatin1(s.formName))) {
        // The whole name is compared so that deleting "FORM_TOP24" cannot close a "FORM_TOP24A"
        // window, should the search return both.
        if (platform::ScreenRegistry::formName(w) == QLatin1String(s.formName))
            platform::screens().release(w);
    }
    // Carries out pending deferred deletions now instead of at the next turn of the event loop, so
    // that such windows are destroyed and their files let go before the deletion below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList stayed = deleteSpecialSystem(window_.work(), s);
    if (!stayed.isEmpty()) platform::messages().present(notDeletedMessage(s, stayed));
}

// Can be called at any time, also before enter: without files_ and accepted systems the list just
// becomes empty.
void UploadPage::fillKnockOutList() {
    std::vector<KoChoice> entries;
    try {
        // Both files must exist. If one is missing the empty path tells koEntries to skip the
        // disciplines, and only the accepted special systems are listed.
        const QString disciplines =
            files_ && QFile::exists(files_->disciplines) && QFile::exists(files_->participants)
                ? files_->disciplines
                : QString();
        entries = koEntries(disciplines, hideDoubles_->isChecked(), accepted_);
    } catch (const store::StoreError& e) {
        showError(e);
    }
    // After a load error entries is still empty, so the list is cleared and shows no outdated
    // entries.
    std::vector<platform::GroupMover::Row> rows;
    for (const KoChoice& e : entries) rows.push_back({e.text, e.code, QString()});
    knockOut_->setAvailable(rows);
}

// Closes whatever may hold the tables, gathers the choice, runs the writer and shows its outcome.
// The order matters: windows first, then the session, then the writer.
void UploadPage::writeUploadFile() {
    // A reference to the installed slot, not a copy, so the writer must not be replaced while it
    // runs.
    const CombinedUploadWriter& writer = combinedUploadWriter();
    // Tested before anything is closed, so without a writer the knock-out windows stay open.
    if (!writer) {
        platform::tellNotAvailable(QStringLiteral("XML- Datei erstellen"));
        return;
    }
    // The collectors open the knock-out tables alone.
    for (const char* form : kKnockOutForms) {
        for (QWidget* w : platform::screens().findForms(QString::fromLatin1(form)))
            platform::screens().release(w);
    }
    window_.session().closeAll();
    CombinedChoice choice;
    for (const platform::GroupMover::Chosen& c : knockOut_->chosen()) choice.disciplines << c.code;
    choice.groups = groups_->chosenCodes();
    // Passed as enter left it; when enter has not set it, the writer receives no paths.
    choice.koProgram = files_;
    // The callbacks keep message boxes and file dialogs on this side. A question counts as
    // confirmed only on Yes, and chooser_ is copied at this moment, so a chooser set earlier is
    // the one used.
    CombinedDialogs dialogs{[](const std::vector<platform::Message>& m) { platform::show(m); },
                            [](const platform::Message& q) {
                                return platform::messages().present(q) == platform::Answer::Yes;
                            },
                            chooser_};
    platform::show(writer(window_.work(), choice, dialogs));
    // Whatever the writer opened through the session is closed again before the operator goes on.
    window_.session().closeAll();
}

// Builds the list from the working folder at each click, so it shows the present state of the
// tables. A store error is reported in place of the preview.
void UploadPage::showList(UploadList list) {
    window_.session().closeAll();
    try {
        groupstage::showUploadList(
            groupstage::uploadList(window_.work(), list, groupstage::UploadPageKind::Bridge), list);
    } catch (const store::StoreError& e) {
        showError(e);
    }
    window_.session().closeAll();
}

// Works on Dopp_Fehler directly: it picks the row numbers of the faulty pairs and renders only
// those.
void UploadPage::showPairErrors() {
    window_.session().closeAll();
    const store::WorkFolder& work = window_.work();
    // Without the table there is nothing to report, and the click passes silently.
    if (!work.tableExists(QStringLiteral("Dopp_Fehler"))) return;
    try {
        const store::Table t = store::Table::load(work.tablePath(QStringLiteral("Dopp_Fehler")));
        std::vector<int> rows;
        for (int r = 0; r < t.recordCount(); ++r) {
            // Rows marked as deleted still count in recordCount and must be skipped here. With
            // five records of which one is deleted and two others have "Fehler" set, the report
            // gets two rows.
            if (!t.isDeleted(r) && t.isTrue(r, "Fehler")) rows.push_back(r);
        }
        // An empty selection means that all pairs agree, so a message takes the place of an empty
        // report.
        if (rows.empty()) {
            platform::messages().tell(
                QStringLiteral("Alle aktivierten Doppel stimmen mit Click-TT überein !"),
                QStringLiteral("INFO:"), Icon::Information);
            return;
        }
        const platform::report::TableRows report(t, rows);
        platform::reportOutput().preview(
            platform::report::render(groupstage::layouts::ctt_Dopp_fehler(), report),
            platform::PreviewSize::Narrow);
    } catch (const store::StoreError& e) {
        showError(e);
    }
    window_.session().closeAll();
}

void UploadPage::leave() {
    // The tables are released before the start page takes over.
    window_.session().closeAll();
    window_.showPage(window_.startPage());
}

}  // namespace bridge
