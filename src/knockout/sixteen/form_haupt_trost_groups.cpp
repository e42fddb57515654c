// The group menu bar of the sixteen-player window: the group assignment and the two draws
// filled from the group standings.
#include <QFrame>

#include "knockout/common/draw_fill.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/player_tables.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "platform/messages.h"
#include "store/store_error.h"

namespace knockout::sixteen {

namespace {

void showAll(const std::vector<platform::Message>& messages) {
    for (const platform::Message& m : messages) platform::messages().present(m);
}

}  // namespace

void Form_Haupt_Trost::cmdRuvDef() {
    groupAssignmentCommand(DrawKind::Ko16, *this, bracket(), !noDiscipline(), this, groupBar_);
}

void Form_Haupt_Trost::cmdHpt() {
    fillDraw(true);
}

void Form_Haupt_Trost::cmdTrost() {
    fillDraw(false);
}

void Form_Haupt_Trost::fillDraw(bool mainDraw) {
    if (noDiscipline()) {
        platform::messages().tell(noDisciplineChosenText(), {}, platform::Icon::Question);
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
        const char* name = mainDraw ? kTlnHaupt : kTlnTrost;
        const auto players = [this, name] {
            createMissingPlayerTables(session_, callerTraits(PickerCaller::Ko16));
            if (!session_.isOpen(store::Session::aliasOf(QLatin1String(name))))
                session_.open(QLatin1String(name));
            return &session_.get(store::Session::aliasOf(QLatin1String(name)));
        };
        const std::vector<platform::Message> messages = fillFromStandings(
            work_, DrawKind::Ko16, mainDraw, aktivD0_, Ueberschrift(), players, b, *half);
        showAll(messages);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    top48Changed_ = true;
    feld_anzeigen();
    endPause();
}

}  // namespace knockout::sixteen
