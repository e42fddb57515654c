/*
 * Lets the operator pick evaluated groups and writes them as one HTML page. enter() fills the
 * group choice, and each of the four output buttons calls write() with its own HtmlKind. From
 * there control runs through re-evaluation, the file choice, building the bytes and saving, with
 * the actual work done by the free functions of html_pages. The preview button opens whatever path
 * write() stored last.
 */
#include "groupstage/html_page.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "groupstage/group_choice.h"
#include "groupstage/standings.h"
#include "platform/group_mover.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace groupstage {
namespace {

const QString kAchtung = QStringLiteral("ACHTUNG:");

}  // namespace

HtmlPage::HtmlPage(store::WorkFolder work, QWidget* parent)
    : QWidget(parent), work_(std::move(work)), chooser_([this](const QString& name) {
          // Starting value of the chooser, so the page works without setSaveChooser(). An empty
          // result means that the operator cancelled.
          return QFileDialog::getSaveFileName(this, QStringLiteral("Dateiname:"), name,
                                              QStringLiteral("HTML (*.html *.htm)"));
      }) {
    setObjectName(QStringLiteral("Page7"));
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Als HTML-Datei fürs Internet speichern "), this);
    title->setObjectName(QStringLiteral("Label1"));
    root->addWidget(title);

    auto* lists = new QHBoxLayout;
    mover_ = new platform::GroupMover(3, QStringLiteral(" ^ = alle Ergebnisse eingetragen."), this);
    lists->addWidget(mover_, 1);
    auto* note = evaluatedOnlyNote(this);
    lists->addWidget(note);
    root->addLayout(lists, 1);

    auto* platz =
        platform::namedButton(this, "Cmd_Platz", QStringLiteral("Platzierung der Spieler"));
    auto* liste =
        platform::namedButton(this, "Cmd_Liste", QStringLiteral("Spieleliste und Platzierung"));
    auto* tabelle =
        platform::namedButton(this, "Cmd_Tabelle", QStringLiteral("Ergebnis in Tabellenform"));
    auto* beide =
        platform::namedButton(this, "Command1", QStringLiteral("Tabellenform + Plazierung"));
    preview_ =
        platform::namedButton(this, "Cmd_Preview_Html", QStringLiteral("HTML-Datei ansehen."));
    // Disabled until write() has stored a path, as previewPath_ is empty before that. The click
    // handler captures this and reads the member at click time, so it follows the latest path.
    preview_->setEnabled(false);
    auto* end = platform::namedButton(this, "Cmd_Beenden", QStringLiteral("Beenden und Zurück"));
    for (QPushButton* b : {platz, liste, tabelle, beide, preview_, end}) root->addWidget(b);

    connect(platz, &QPushButton::clicked, this, [this] { write(HtmlKind::Platzierung); });
    connect(liste, &QPushButton::clicked, this, [this] { write(HtmlKind::Liste); });
    connect(tabelle, &QPushButton::clicked, this, [this] { write(HtmlKind::Tabelle); });
    connect(beide, &QPushButton::clicked, this, [this] { write(HtmlKind::TabellePlatzierung); });
    connect(preview_, &QPushButton::clicked, this, [this] { previewHtmlPage(previewPath_); });
    connect(end, &QPushButton::clicked, this, &HtmlPage::left);
}

// Belongs before write(): no other code in this class hands out turnierName_ to be filled, and an
// empty name leaves the first block without a headline.
bool HtmlPage::enter() {
    return offerEvaluatedGroups(work_, *mover_, turnierName_);
}

std::vector<HtmlGroup> HtmlPage::chosen() const {
    std::vector<HtmlGroup> out;
    for (const auto& c : mover_->chosen()) out.push_back({c.code, c.seats});
    return out;
}

void HtmlPage::write(HtmlKind kind) {
    const std::vector<HtmlGroup> groups = chosen();
    if (groups.empty()) {
        platform::messages().ask(QStringLiteral("keine Gruppe ausgewählt !"), kAchtung,
                                 platform::Icon::None, platform::Buttons::Ok);
        return;
    }
    try {
        // Evaluation comes first because the page is built from the stored tables. Cancelling the
        // file choice below therefore does not undo it.
        platform::show(evaluateHtmlGroups(work_, groups));
        const QString picked = chooser_(htmlDefaultFileName(kind));
        if (picked.isEmpty()) return;
        previewPath_ = htmlSavePath(picked);
        preview_->setEnabled(true);
        // The bytes are complete before writeHtmlPage() opens anything, so a StoreError while
        // reading the tables leaves an existing file as it was.
        if (!writeHtmlPage(previewPath_, htmlPageBytes(work_, kind, groups, turnierName_))) {
            platform::messages().ask(
                previewPath_ + QStringLiteral("\n\nkann nicht geschrieben werden !"),
                QStringLiteral("FEHLER:"), platform::Icon::Stop, platform::Buttons::Ok);
            return;
        }
    } catch (const store::StoreError& e) {
        // The try block spans evaluation and page building, so a StoreError from either ends here
        // and the completion message is not shown.
        platform::messages().ask(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop,
                                 platform::Buttons::Ok);
        return;
    }
    platform::messages().ask(htmlDoneMessage(kind, previewPath_), QString(), platform::Icon::None,
                             platform::Buttons::Ok);
}

}  // namespace groupstage
