// The group menu bar of the sixteen-player window: the group assignment and the two draws
// filled from the group standings.
#include <QApplication>
#include <QFrame>

#include "knockout/common/draw_fill.h"
#include "knockout/common/group_assignment_dialog.h"
#include "knockout/common/player_tables.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "platform/messages.h"
#include "shell/seeding_tables.h"
#include "store/store_error.h"

namespace knockout::sixteen {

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

void Form_Haupt_Trost::cmdRuvDef() {
    if (noDiscipline()) {
        platform::messages().tell(kM1, {}, platform::Icon::Question);
        groupBar_->hide();
        return;
    }
    store::Table* b = bracket();
    if (!b || b->recordCount() < 96) {
        platform::messages().tell(kM2, {}, platform::Icon::Question);
        return;
    }
    if (auto* open = openGroupAssignment()) {
        auto* dialog = open;
        if (dialog->assignment().kind() != DrawKind::Ko16)
            platform::messages().tell(
                QStringLiteral("Gruppenauswahl ist schon bei den 16er-Feldern geöffnet !\n\n"
                               "Bitte Vorgänger-Aufruf schießen und erneut aufrufen !"),
                QStringLiteral("Doppelter Aufruf !"), platform::Icon::Stop);
        open->raise();
        open->activateWindow();
        return;
    }
    Hpt_Tro_Gru_Def::openFor(DrawKind::Ko16, *this, this);
}

void Form_Haupt_Trost::cmdHpt() {
    fillDraw(true);
}

void Form_Haupt_Trost::cmdTrost() {
    fillDraw(false);
}

void Form_Haupt_Trost::fillDraw(bool mainDraw) {
    if (noDiscipline()) {
        platform::messages().tell(kM1, {}, platform::Icon::Question);
        groupBar_->hide();
        return;
    }
    if (!work_.tableExists(QLatin1String(kKoHptTro)) || !bracket()) {
        platform::messages().tell(QStringLiteral("Noch keine Disziplin erstellt !"));
        return;
    }
    barCode8Pause_ = true;
    setOption_M_W(mainDraw ? 1 : 2);
    const auto half = shownHalf();
    if (!half) {
        endPause();
        return;
    }
    store::Table& b = *bracket();
    bool filled = false;
    for (int r = 1; r <= 16; ++r)
        filled |= !b.trimmed(half->tableRow(r), "Spi").trimmed().isEmpty();
    if (filled) {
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
        // The draw as freshly built: its calls give their tables back, results and plans go.
        onHalf(
            [](engine::Engine& e, const engine::PartitionRef& h) { return e.clearPartition(h); });
    }
    try {
        Collected c = collectQualifiers(work_, DrawKind::Ko16, mainDraw, aktivD0_);
        std::vector<platform::Message> messages = std::move(c.messages);
        if (!c.rows.empty()) {
            shell::createSeedingTables(work_);
            const store::Table seeding =
                store::Table::load(work_.tablePath(QLatin1String(tables::kG8_16er)));
            const auto refused = seedQualifiers(c.rows, seeding);
            messages.insert(messages.end(), refused.begin(), refused.end());
            createMissingPlayerTables(session_, callerTraits(PickerCaller::Ko16));
            const char* name = mainDraw ? kTlnHaupt : kTlnTrost;
            if (!session_.isOpen(store::Session::aliasOf(QLatin1String(name))))
                session_.open(QLatin1String(name));
            store::Table& players = session_.get(store::Session::aliasOf(QLatin1String(name)));
            writeParticipants(players, DrawKind::Ko16, c.rows, mainDraw, aktivD0_, Ueberschrift());
            players.save();
            if (refused.empty()) {
                writeIntoDraw(b, DrawKind::Ko16, *half, c.rows, mainDraw);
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

}  // namespace knockout::sixteen
