// The group panel of the Top24 variant A window: the choice of a group seeds it into the draws
// of the sex on show.
#include "groupstage/standings.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_seeding.h"
#include "knockout/top24a/top24a_tables.h"
#include "knockout/top48/group_panel.h"
#include "platform/messages.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24a {
namespace {

// The group's seat count in the group list; nothing when the list does not hold the group.
std::optional<int> listedSeats(const store::WorkFolder& work, const QString& code) {
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return std::nullopt;
    const store::Table t = store::Table::load(path);
    for (int r = 0; r < t.recordCount(); ++r)
        if (!t.isDeleted(r) && t.trimmed(r, "gruppe").trimmed() == code)
            return int(t.intOr0(r, "gr_sys"));
    return std::nullopt;
}

}  // namespace

void Form_Top24a::chooseGroup(int k) {
    const QString g = groups_->value(k).trimmed();
    if (!g.isEmpty()) {
        const bool drawThere = ensureDraw();
        if (g == QLatin1String(followup::kFalseShown)) {
            groups_->setValue(k, {});
        } else if (drawThere) {
            groups_->setValue(k, g);
            groups_->showPlacesButton(k, true);
            groups_->setComplete(k, followup::groupComplete(work_, g).value_or(false));
            try {
                seedChosenGroup(k, g);
                speichernVorrunde(work_, sex_ == Sex::Women, k, g);
            } catch (const store::StoreError& e) {
                platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                          platform::Icon::Stop);
            }
        }
    }
    feld_anzeigen();
    endPause();
}

void Form_Top24a::seedChosenGroup(int k, const QString& g) {
    // A collective umpire-sheet group has no standings of its own: the draw stays.
    const std::optional<int> seats = listedSeats(work_, g);
    if (seats && *seats == 0) {
        platform::messages().tell(
            QStringLiteral("Die Gruppe „%1“ ist eine Sammelgruppe und hat keine Platzierung.")
                .arg(g),
            QString(), platform::Icon::Stop);
        return;
    }
    const followup::Evaluation ran = followup::spez_auswertung(marks_, work_, g);
    for (const platform::Message& m : ran.messages) platform::messages().present(m);
    if (!work_.tableExists(g)) return;
    const QString standingsName = groupstage::standingsTableName(g);
    if (ran.failed || !work_.tableExists(standingsName)) {
        platform::messages().tell(
            QStringLiteral("Für die Gruppe „%1“ gibt es keine Platzierung; nichts wurde gesetzt.")
                .arg(g),
            QString(), platform::Icon::Stop);
        return;
    }
    const store::Table standings = store::Table::load(work_.tablePath(standingsName));
    store::Table* b = bracket();
    store::Table* o = occupancy();
    const auto p = shownPartition();
    if (!b || !o || !p) return;
    const SeedOutcome out = seedGroup(engine::EngineTables{b, o, players(), kTables, {}},
                                      &registry_, *p, standings, g, k, *prompts_, work_);
    if (out.bracketChanged) b->save();
    if (out.playersChanged && players()) players()->save();
    top48Changed_ = spiChanged_ = true;
    if (!out.inPlay.isEmpty()) {
        platform::messages().tell(QStringLiteral("Gruppe: %1  = \"%2\"\n\nNicht ersetzt:\n")
                                          .arg(QChar(u'A' + (k - 1)))
                                          .arg(g) +
                                      out.inPlay.join(u'\n'),
                                  QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
}

void Form_Top24a::showGroupPlaces(int k) {
    const QString g = groups_->value(k).trimmed();
    if (g.isEmpty() || g == QLatin1String(followup::kFalseShown)) return;
    const QString name = groupstage::standingsTableName(g);
    QString lines;
    try {
        if (work_.tableExists(name)) {
            const store::Table t = store::Table::load(work_.tablePath(name));
            for (int r = 0; r < t.recordCount() && r < 6; ++r) {
                lines += t.text(r, "platz").left(2) + u' ' + t.trimmed(r, "name_a").trimmed() +
                         QStringLiteral(", ") + t.trimmed(r, "verein_a").trimmed() + u'\n';
            }
        }
    } catch (const store::StoreError& e) {
        lines = e.message();
    }
    platform::messages().tell(QStringLiteral("Platzierungen der Gruppe:  '%1'\n\n").arg(g) + lines,
                              QString());
}

}  // namespace knockout::top24a
