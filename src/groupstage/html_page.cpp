#include "groupstage/html_page.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "groups/group_mover.h"
#include "groupstage/score_entry.h"
#include "groupstage/standings.h"
#include "platform/messages.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace groupstage {
namespace {

const QString kAchtung = QStringLiteral("ACHTUNG:");

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

HtmlPage::HtmlPage(store::WorkFolder work, QWidget* parent)
    : QWidget(parent), work_(std::move(work)), chooser_([this](const QString& name) {
          return QFileDialog::getSaveFileName(this, QStringLiteral("Dateiname:"), name,
                                              QStringLiteral("HTML (*.html *.htm)"));
      }) {
    setObjectName(QStringLiteral("Page7"));
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Als HTML-Datei fürs Internet speichern "), this);
    title->setObjectName(QStringLiteral("Label1"));
    root->addWidget(title);

    auto* lists = new QHBoxLayout;
    mover_ = new groups::GroupMover(3, QStringLiteral(" ^ = alle Ergebnisse eingetragen."), this);
    lists->addWidget(mover_, 1);
    // Written vertically beside the lists, one character a line.
    QStringList chars;
    for (const QChar c :
         QStringLiteral("nur Gruppen die in  Menü \"Auswertung + Ausdrucke\" aufgerufen wurden !"))
        chars << QString(c);
    auto* note = new QLabel(chars.join(QLatin1Char('\n')), this);
    note->setObjectName(QStringLiteral("Label4"));
    lists->addWidget(note);
    root->addLayout(lists, 1);

    auto* platz = button(this, "Cmd_Platz", QStringLiteral("Platzierung der Spieler"));
    auto* liste = button(this, "Cmd_Liste", QStringLiteral("Spieleliste und Platzierung"));
    auto* tabelle = button(this, "Cmd_Tabelle", QStringLiteral("Ergebnis in Tabellenform"));
    auto* beide = button(this, "Command1", QStringLiteral("Tabellenform + Plazierung"));
    preview_ = button(this, "Cmd_Preview_Html", QStringLiteral("HTML-Datei ansehen."));
    preview_->setEnabled(false);
    auto* end = button(this, "Cmd_Beenden", QStringLiteral("Beenden und Zurück"));
    for (QPushButton* b : {platz, liste, tabelle, beide, preview_, end}) root->addWidget(b);

    connect(platz, &QPushButton::clicked, this, [this] { write(HtmlKind::Platzierung); });
    connect(liste, &QPushButton::clicked, this, [this] { write(HtmlKind::Liste); });
    connect(tabelle, &QPushButton::clicked, this, [this] { write(HtmlKind::Tabelle); });
    connect(beide, &QPushButton::clicked, this, [this] { write(HtmlKind::TabellePlatzierung); });
    connect(preview_, &QPushButton::clicked, this, [this] { previewHtmlPage(previewPath_); });
    connect(end, &QPushButton::clicked, this, &HtmlPage::left);
}

bool HtmlPage::enter() {
    std::vector<groups::GroupMover::Row> rows;
    turnierName_.clear();
    if (const QString s = work_.find(QLatin1String(tables::kSettings)); !s.isEmpty())
        turnierName_ = turnierName(store::Table::load(s));
    const QString path = work_.find(QLatin1String(tables::kTtAusw));
    if (!path.isEmpty()) {
        store::Table ausw = store::Table::load(path);
        for (int r = 0; r < ausw.recordCount(); ++r) {
            if (ausw.isDeleted(r)) continue;
            const QString code = ausw.trimmed(r, "gruppe");
            const bool evaluated = !code.isEmpty() && work_.tableExists(standingsTableName(code));
            ausw.setLogical(r, "add", evaluated);
            if (!evaluated) continue;
            QString mark;
            if (work_.tableExists(code)) {
                const store::Table games =
                    store::Table::load(work_.find(store::WorkFolder::tableFileName(code)));
                if (allResultsIn(games)) mark = QStringLiteral("^");
            }
            rows.push_back({code, QStringLiteral("%1").arg(ausw.intOr0(r, "gr_sys"), 2), mark});
        }
        ausw.save();
    }
    mover_->setAvailable(rows);
    if (rows.empty()) {
        platform::messages().ask(QStringLiteral("Noch keine ausgewerteten Gruppen vorhanden !"),
                                 kAchtung, platform::Icon::None, platform::Buttons::Ok);
        return false;
    }
    return true;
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
        evaluateHtmlGroups(work_, groups);
        const QString picked = chooser_(htmlDefaultFileName(kind));
        if (picked.isEmpty()) return;
        previewPath_ = htmlSavePath(picked);
        preview_->setEnabled(true);
        if (!writeHtmlPage(previewPath_, htmlPageBytes(work_, kind, groups, turnierName_))) {
            platform::messages().ask(
                previewPath_ + QStringLiteral("\n\nkann nicht geschrieben werden !"),
                QStringLiteral("FEHLER:"), platform::Icon::Stop, platform::Buttons::Ok);
            return;
        }
    } catch (const store::StoreError& e) {
        platform::messages().ask(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop,
                                 platform::Buttons::Ok);
        return;
    }
    platform::messages().ask(htmlDoneMessage(kind, previewPath_), QString(), platform::Icon::None,
                             platform::Buttons::Ok);
}

}  // namespace groupstage
