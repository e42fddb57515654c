/*
 * Lets the operator choose groups and writes them to a spreadsheet in one of four forms. The
 * constructor builds the page and ties every export button to run() with its own kind. enter()
 * hands the mover and turnierName_ to the group offer, and run() later reads both, so enter()
 * belongs before the first export. run() evaluates the chosen groups again before it writes them,
 * and a store error on that path ends in a message while the page stays open.
 */
#include "groupstage/excel_results_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "groupstage/group_choice.h"
#include "groupstage/group_excel_exports.h"
#include "groupstage/html_pages.h"
#include "platform/group_mover.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/spreadsheet_export.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace groupstage {

namespace {

const QString kAchtung = QStringLiteral("ACHTUNG:");

}  // namespace

ExcelResultsPage::ExcelResultsPage(store::WorkFolder work, QWidget* parent)
    : QWidget(parent), work_(std::move(work)) {
    setObjectName(QStringLiteral("Page8"));
    auto* root = new QVBoxLayout(this);
    auto* title =
        new QLabel(QStringLiteral("Ergebnisse für eigene Berichte ins EXCEL übernehmen. "), this);
    title->setObjectName(QStringLiteral("Label1"));
    root->addWidget(title);
    auto* note = new QLabel(QStringLiteral("( ACHTUNG:  autom. Aufruf von EXCEL )"), this);
    note->setObjectName(QStringLiteral("Label5"));
    root->addWidget(note);
    auto* lists = new QHBoxLayout;
    mover_ = new platform::GroupMover(3, QStringLiteral(" ^ = alle Ergebnisse eingetragen."), this);
    lists->addWidget(mover_, 1);
    lists->addWidget(evaluatedOnlyNote(this));
    root->addLayout(lists, 1);

    // One row per export button: object name, caption and the kind passed to run(). A further
    // export needs only a row here, and the row order is the order on the page.
    const struct {
        const char* name;
        const char* caption;
        ExcelExport kind;
    } exports[] = {
        {"Cmd_Platz", "Platzierung der Spieler", ExcelExport::Platzierung},
        {"Cmd_Liste", "Spieleliste mit Ergebnis", ExcelExport::Spieleliste},
        {"Cmd_Einzelsaetze", "Spieleliste mit Einzelsätzen", ExcelExport::Einzelsaetze},
        {"Cmd_Tabelle", "Ergebnis in Tabellenform", ExcelExport::Tabelle},
    };
    for (const auto& e : exports) {
        // The captions are narrow literals with umlauts, hence the decoding from UTF-8.
        QPushButton* b = platform::namedButton(this, e.name, QString::fromUtf8(e.caption));
        // The kind is copied for the lambda, because the table is local to the constructor and is
        // gone when a click arrives.
        const ExcelExport kind = e.kind;
        connect(b, &QPushButton::clicked, this, [this, kind] { run(kind); });
        root->addWidget(b);
    }
    auto* end = platform::namedButton(this, "Cmd_Beenden", QStringLiteral("Beenden und Zurück"));
    root->addWidget(end);
    connect(end, &QPushButton::clicked, this, &ExcelResultsPage::left);
}

bool ExcelResultsPage::enter() {
    return offerEvaluatedGroups(work_, *mover_, turnierName_);
}

void ExcelResultsPage::run(ExcelExport kind) {
    // An empty choice ends here, before any table is opened or evaluated.
    if (mover_->nothingChosen()) {
        platform::messages().ask(QStringLiteral("keine Gruppe ausgewählt !"), kAchtung,
                                 platform::Icon::None, platform::Buttons::Ok);
        return;
    }
    std::vector<HtmlGroup> groups;
    // The evaluation needs just the code and the seats of a group; the export below takes the
    // codes alone.
    for (const auto& c : mover_->chosen()) groups.push_back({c.code, c.seats});
    try {
        // The sheets show the standings as they are now, not as they were last evaluated.
        platform::show(evaluateHtmlGroups(work_, groups));
        // Runs after the evaluation inside the same try, so a store error while evaluating skips
        // the export.
        writeExcelExport(work_, kind, mover_->chosenCodes(), turnierName_);
    } catch (const store::StoreError&) {
        platform::messages().tell(QString::fromUtf8(platform::kOpenFailedText),
                                  QString::fromLatin1(platform::kOpenFailedTitle));
    }
}

}  // namespace groupstage
