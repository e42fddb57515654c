// The group menu of the eight-player window: the group assignment and the two draws filled from
// the group standings.
#include <QFrame>

#include "knockout/common/draw_fill.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/player_tables.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "platform/messages.h"
#include "store/store_error.h"

namespace knockout::eight {

namespace {

void showAll(const std::vector<platform::Message>& messages) {
    for (const platform::Message& m : messages) platform::messages().present(m);
}

}  // namespace

void Form_8Haupt_8Trost::cmdRuvDef() {
    groupAssignmentCommand(DrawKind::Ko8, *this, bracket(), !noDiscipline(), this, groupBar_);
}

void Form_8Haupt_8Trost::cmdHpt() {
    fillDraw(true);
}

void Form_8Haupt_8Trost::cmdTrost() {
    fillDraw(false);
}

void Form_8Haupt_8Trost::fillDraw(bool mainDraw) {
    if (noDiscipline()) {
        platform::messages().tell(noDisciplineChosenText(), {}, platform::Icon::Question);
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
        workIn(panel);
        onPartition(
            [](engine::Engine& e, const engine::PartitionRef& p) { return e.clearPartition(p); });
    }
    try {
        const std::vector<platform::Message> messages = fillFromStandings(
            work_, DrawKind::Ko8, mainDraw, aktivD0_, Ueberschrift(),
            [this] { return openPlayers(); }, b, *h);
        showAll(messages);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    top48Changed_ = true;
    feld_anzeigen();
    endPause();
}

}  // namespace knockout::eight
