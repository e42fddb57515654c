#include "groupstage/html_page.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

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

QTreeWidget* groupList(QWidget* parent, const char* name, int columns) {
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setColumnCount(columns);
    l->setHeaderHidden(true);
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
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

    auto* container = new QWidget(this);
    container->setObjectName(QStringLiteral("Container3"));
    auto* grid = new QGridLayout(container);
    auto* auswahl = new QLabel(QStringLiteral("Auswahl"), container);
    auswahl->setObjectName(QStringLiteral("Label2"));
    auswahl->setToolTip(QStringLiteral(" ^ = alle Ergebnisse eingetragen."));
    auto* gewaehlt = new QLabel(QStringLiteral("Gewählt"), container);
    gewaehlt->setObjectName(QStringLiteral("Label3"));
    list1_ = groupList(container, "List1", 3);
    list2_ = groupList(container, "List2", 2);
    // The operator orders the chosen groups by dragging them; that order is the file's.
    list2_->setDragDropMode(QAbstractItemView::InternalMove);
    list2_->setToolTip(QStringLiteral("Reihenfolge ändern durch Verschieben der grauen Klötze."));
    grid->addWidget(auswahl, 0, 0);
    grid->addWidget(gewaehlt, 0, 2);
    grid->addWidget(list1_, 1, 0);
    grid->addWidget(list2_, 1, 2);
    auto* movers = new QVBoxLayout;
    auto* addOne = button(container, "cmdAdd", QStringLiteral(">"));
    auto* addAll = button(container, "cmdAddall", QStringLiteral(">>"));
    auto* remOne = button(container, "cmdRemove", QStringLiteral("<"));
    auto* remAll = button(container, "cmdRemoveall", QStringLiteral("<<"));
    for (QPushButton* b : {addOne, addAll, remOne, remAll}) movers->addWidget(b);
    grid->addLayout(movers, 1, 1);
    // Written vertically beside the lists, one character a line.
    QStringList chars;
    for (const QChar c :
         QStringLiteral("nur Gruppen die in  Menü \"Auswertung + Ausdrucke\" aufgerufen wurden !"))
        chars << QString(c);
    auto* note = new QLabel(chars.join(QLatin1Char('\n')), container);
    note->setObjectName(QStringLiteral("Label4"));
    grid->addWidget(note, 0, 3, 2, 1);
    root->addWidget(container, 1);

    auto* platz = button(this, "Cmd_Platz", QStringLiteral("Platzierung der Spieler"));
    auto* liste = button(this, "Cmd_Liste", QStringLiteral("Spieleliste und Platzierung"));
    auto* tabelle = button(this, "Cmd_Tabelle", QStringLiteral("Ergebnis in Tabellenform"));
    auto* beide = button(this, "Command1", QStringLiteral("Tabellenform + Plazierung"));
    preview_ = button(this, "Cmd_Preview_Html", QStringLiteral("HTML-Datei ansehen."));
    preview_->setEnabled(false);
    auto* end = button(this, "Cmd_Beenden", QStringLiteral("Beenden und Zurück"));
    for (QPushButton* b : {platz, liste, tabelle, beide, preview_, end}) root->addWidget(b);

    connect(addOne, &QPushButton::clicked, this, [this] { addSelected(false); });
    connect(addAll, &QPushButton::clicked, this, [this] { addSelected(true); });
    connect(remOne, &QPushButton::clicked, this, &HtmlPage::removeSelected);
    connect(remAll, &QPushButton::clicked, list2_, &QTreeWidget::clear);
    connect(list1_, &QTreeWidget::itemDoubleClicked, this, [this] { addSelected(false); });
    connect(list2_, &QTreeWidget::itemDoubleClicked, this, &HtmlPage::removeSelected);
    connect(platz, &QPushButton::clicked, this, [this] { write(HtmlKind::Platzierung); });
    connect(liste, &QPushButton::clicked, this, [this] { write(HtmlKind::Liste); });
    connect(tabelle, &QPushButton::clicked, this, [this] { write(HtmlKind::Tabelle); });
    connect(beide, &QPushButton::clicked, this, [this] { write(HtmlKind::TabellePlatzierung); });
    connect(preview_, &QPushButton::clicked, this, [this] { previewHtmlPage(previewPath_); });
    connect(end, &QPushButton::clicked, this, &HtmlPage::left);
}

bool HtmlPage::enter() {
    list1_->clear();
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
            list1_->addTopLevelItem(new QTreeWidgetItem(
                {code, QStringLiteral("%1").arg(ausw.intOr0(r, "gr_sys"), 2), mark}));
        }
        ausw.save();
    }
    if (list1_->topLevelItemCount() == 0) {
        platform::messages().ask(QStringLiteral("Noch keine ausgewerteten Gruppen vorhanden !"),
                                 kAchtung, platform::Icon::None, platform::Buttons::Ok);
        return false;
    }
    return true;
}

void HtmlPage::addSelected(bool all) {
    for (int i = 0; i < list1_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list1_->topLevelItem(i);
        if (!all && !it->isSelected()) continue;
        // Codes compare over their full width: J1 is not J15.
        if (!list2_->findItems(it->text(0), Qt::MatchExactly, 0).isEmpty()) continue;
        auto* c = new QTreeWidgetItem({it->text(0), it->text(1)});
        c->setFlags(c->flags() & ~Qt::ItemIsDropEnabled);
        list2_->addTopLevelItem(c);
    }
}

void HtmlPage::removeSelected() {
    qDeleteAll(list2_->selectedItems());
}

std::vector<HtmlGroup> HtmlPage::chosen() const {
    std::vector<HtmlGroup> out;
    for (int i = 0; i < list2_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list2_->topLevelItem(i);
        out.push_back({it->text(0).trimmed(), it->text(1).trimmed().toInt()});
    }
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
