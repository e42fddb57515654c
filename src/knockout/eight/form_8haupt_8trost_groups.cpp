// The group menu of the eight-player window: the group assignment and the two draws filled from
// the group standings.
#include <QApplication>
#include <QFrame>

#include "knockout/common/draw_fill.h"
#include "knockout/common/group_assignment_dialog.h"
#include "knockout/common/player_tables.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "platform/messages.h"
#include "shell/seeding_tables.h"
#include "store/store_error.h"

namespace knockout::eight {

namespace {

const QString kM1 = QStringLiteral(
    "Noch keine KO-Disziplin erstellt oder ausgewählt !\n\n    ( erstellen mit:    "
    "'Disziplin'  ->  'NEU' )");
const QString kM2 = QStringLiteral(
    "Noch keine KO-Disziplin erstellt !\n\n    ( erstellen mit:    'Disziplin'  ->  'NEU' )");

void showAll(const std::vector<platform::Message>& messages) {
    for (const platform::Message& m : messages) platform::messages().present(m);
}

// The group assignment that is open, for either main and consolation window.
Hpt_Tro_Gru_Def* openGroupAssignment() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<Hpt_Tro_Gru_Def*>(w);
        if (d && d->isVisible() && d->objectName().toUpper() == QLatin1String(kFormGruppendef))
            return d;
    }
    return nullptr;
}

}  // namespace

void Form_8Haupt_8Trost::cmdRuvDef() {
    if (noDiscipline()) {
        platform::messages().tell(kM1, {}, platform::Icon::Question);
        groupBar_->hide();
        return;
    }
    store::Table* b = bracket();
    if (!b || b->recordCount() < 32) {
        platform::messages().tell(kM2, {}, platform::Icon::Question);
        return;
    }
    if (Hpt_Tro_Gru_Def* open = openGroupAssignment()) {
        // The text names the eight-player draws although the dialog open is the other window's.
        if (open->assignment().kind() != DrawKind::Ko8)
            platform::messages().tell(
                QStringLiteral("Gruppenauswahl ist schon bei den 8er-Feldern geöffnet !\n\n"
                               "Bitte Vorgänger-Aufruf schießen und erneut aufrufen !"),
                QStringLiteral("Doppelter Aufruf !"), platform::Icon::Stop);
        open->raise();
        open->activateWindow();
        return;
    }
    Hpt_Tro_Gru_Def::openFor(DrawKind::Ko8, *this, this);
}

void Form_8Haupt_8Trost::cmdHpt() {
    fillDraw(true);
}

void Form_8Haupt_8Trost::cmdTrost() {
    fillDraw(false);
}

void Form_8Haupt_8Trost::fillDraw(bool mainDraw) {
    if (noDiscipline()) {
        platform::messages().tell(kM1, {}, platform::Icon::Question);
        groupBar_->hide();
        return;
    }
    if (!work_.tableExists(QLatin1String(kKoHpt8Tro8)) || !bracket()) {
        platform::messages().tell(QStringLiteral("Noch keine Disziplin erstellt !"));
        return;
    }
    barCode8Pause_ = true;
    groupBar_->hide();
    const Panel panel = mainDraw ? Panel::Haupt : Panel::Trost;
    const auto h = half(panel);
    if (!h) {
        endPause();
        return;
    }
    store::Table& b = *bracket();
    bool seated = false;
    for (int r = 1; r <= 8; ++r) seated |= !b.trimmed(h->tableRow(r), "Spi").trimmed().isEmpty();
    if (seated) {
        const QString text =
            (mainDraw ? QStringLiteral("ACHTUNG:  KO-Hauptfeld hat schon Teilnehmer !!")
                      : QStringLiteral("ACHTUNG:  KO-Trostfeld hat schon Teilnehmer !!")) +
            QStringLiteral(
                "\n\nvorhandene KO-Teilnehmer löschen und die neuen Teilnehmern "
                "einfügen ?");
        if (platform::messages().ask(text, QStringLiteral("ACHTUNG:"), platform::Icon::Stop,
                                     platform::Buttons::YesNo,
                                     platform::Answer::No) != platform::Answer::Yes) {
            endPause();
            return;
        }
        // The draw as freshly built: its calls give their tables back, results go; the other
        // draw and the sixteen-player window's tables keep theirs.
        onHalf(panel, [](engine::Engine& e, const engine::PartitionRef& p) {
            return e.clearPartition(p);
        });
    }
    try {
        Collected c = collectQualifiers(work_, DrawKind::Ko8, mainDraw, aktivD0_);
        std::vector<platform::Message> messages = std::move(c.messages);
        if (!c.rows.empty()) {
            shell::createSeedingTables(work_);
            const store::Table seeding =
                store::Table::load(work_.tablePath(QLatin1String(tables::kG2_08er)));
            const auto refused = seedQualifiers(c.rows, seeding);
            messages.insert(messages.end(), refused.begin(), refused.end());
            store::Table* players = openPlayers();
            if (players) {
                writeParticipants(*players, DrawKind::Ko8, c.rows, mainDraw, aktivD0_,
                                  Ueberschrift());
                players->save();
            }
            if (refused.empty()) {
                writeIntoDraw(b, DrawKind::Ko8, *h, c.rows, mainDraw);
                b.save();
                if (const auto m = unplacedMessage(c.rows)) messages.push_back(*m);
            }
        }
        showAll(messages);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    top48Changed_ = true;
    feld_anzeigen();
    endPause();
}

}  // namespace knockout::eight
