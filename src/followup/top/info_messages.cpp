/*
 * Composes the text behind an information button in one of three forms, chosen by the InfoDef's
 * kind. Each form turns slots into group codes and codes into standings through a single Reader,
 * which lives for one message and so sees table changes at the next click. A group without
 * standings may still name its single player, taken from tt_alle or from the final group's game
 * table. Store errors from any of these reads are caught in infoMessage.
 */
#include "followup/top/info_messages.h"

#include <QHash>
#include <optional>
#include <vector>

#include "followup/top/group_code_gate.h"
#include "followup/top/standings_places.h"
#include "groups/group_members.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace followup {
namespace {

using Places = std::optional<std::vector<StandingsPlace>>;

// Reads each standings table once per message.
class Reader {
  public:
    Reader(const store::WorkFolder& work, const PageState& page) : work_(work), page_(page) {}

    // The gated code of a slot's box; empty when it names no group or may not name one.
    QString code(int slot) const {
        // The code is returned trimmed because it serves as cache key and table name; a search in
        // tt_alle has to pad it again.
        const TopCode c = topCode(page_.box(slot));
        return c.named() ? c.trimmed() : QString();
    }

    // An empty code is cached as "no standings" without any reading. The reference points into the
    // hash, so finish with it before asking for another code, whose insertion may move the
    // entries.
    const Places& places(const QString& code) {
        auto it = places_.find(code);
        if (it == places_.end()) {
            it = places_.insert(code, code.isEmpty() ? Places() : readPlaces(work_, code));
        }
        return *it;
    }

    const store::Table& ttAlle() {
        // tt_alle is loaded only when a single player is looked for, so the other messages do not
        // depend on it.
        if (!ttAlle_) ttAlle_ = store::Table::load(work_.tablePath(QStringLiteral("tt_alle")));
        return *ttAlle_;
    }

    const store::WorkFolder& work() const { return work_; }

  private:
    const store::WorkFolder& work_;
    const PageState& page_;
    QHash<QString, Places> places_;
    std::optional<store::Table> ttAlle_;
};

// Place 2 of a slot with the letter B reads "2. B" in the brief form and "2.Platz B" otherwise.
QString label(const SystemDef& system, const InfoDef::Line& line) {
    const QString letter = QString::fromUtf8(system.groupSlots[line.slot].letter);
    return line.brief ? QStringLiteral("%1. %2").arg(line.place).arg(letter)
                      : QStringLiteral("%1.Platz %2").arg(line.place).arg(letter);
}

// A group whose single player had no one to play goes on without standings: where the final
// stage puts such a player, the box of that final group and the side of its one game.
struct SingleSeat {
    int finalSlot;
    bool sideB;
};

std::optional<SingleSeat> singleSeat(const SystemDef& system, const InfoDef::Line& line) {
    // A lone player can only be first of his group, so lines for other places have no such seat.
    if (line.place != 1) return std::nullopt;
    for (const StageDef& stage : system.stages) {
        for (const SinglePlayerDef& single : stage.singlePlayers) {
            // single.source and single.target are positions in the stage's own lists, not slots;
            // the slot numbers come out of stage.sources and stage.targets.
            if (stage.sources[single.source] != line.slot) continue;
            return SingleSeat{stage.targets[single.target], QLatin1String(single.pos) == "02"};
        }
    }
    return std::nullopt;
}

// The single player of a group without standings: its one participant while it stands there,
// else his side of the final group's game. A group of more players has no single player.
std::optional<QString> singlePlayer(Reader& read, const QString& code, const SingleSeat& seat) {
    if (code.isEmpty()) return std::nullopt;
    const std::vector<int> members =
        groups::groupMembers(read.ttAlle(), code.leftJustified(4, u' '));
    if (members.size() == 1) return read.ttAlle().text(members.front(), "name");
    // More than one member ends the search. With none left in the group, the player is looked for
    // in the final group instead.
    if (!members.empty()) return std::nullopt;
    const QString finalCode = read.code(seat.finalSlot);
    if (finalCode.isEmpty()) return std::nullopt;
    const QString path = read.work().find(store::WorkFolder::tableFileName(finalCode));
    if (path.isEmpty()) return std::nullopt;
    const store::Table games = store::Table::load(path);
    for (int r = 0; r < games.recordCount(); ++r) {
        // The first row that is not deleted decides, since this final group has just one game.
        if (!games.isDeleted(r)) return games.text(r, seat.sideB ? "name_b" : "name_a");
    }
    return std::nullopt;
}

QString qualifierLine(Reader& read, const SystemDef& system, const InfoDef::Line& line) {
    const QString head = label(system, line) + QStringLiteral(" = ");
    const QString code = read.code(line.slot);
    const Places& places = read.places(code);
    if (places) {
        // Standings that exist but are too short give the missing text at once: with one listed
        // player, a line for place 2 reads "--- fehlt !". The single-player search is reserved for
        // groups without any standings.
        if (static_cast<int>(places->size()) >= line.place)
            return head + (*places)[line.place - 1].name;
    } else if (const auto seat = singleSeat(system, line)) {
        if (const auto name = singlePlayer(read, code, *seat)) return head + *name;
    }
    return head + QLatin1String(kMissingPlace);
}

QString standingsText(Reader& read, const PageState& page, int slot) {
    // The heading shows the box's text even when the gate refuses it; the body then consists of
    // the missing text.
    QStringList lines{
        QStringLiteral("Platzierungen der Gruppe:  '") + page.box(slot).trimmed() + u'\'',
        QString()};
    const Places& places = read.places(read.code(slot));
    if (!places) {
        lines << QLatin1String(kMissingPlace);
    } else {
        for (const StandingsPlace& q : *places) {
            // Padding to two characters keeps places such as 9 and 10 aligned.
            lines << QString::number(q.place).rightJustified(2) + u' ' + q.name.trimmed() +
                         QStringLiteral(", ") + q.club.trimmed();
        }
    }
    return lines.join(u'\n');
}

QString qualifiersText(Reader& read, const SystemDef& system, const InfoDef& info,
                       const PageState& page) {
    QStringList lines{
        QStringLiteral("Für Gruppe: ") + page.box(info.box) + QString::fromUtf8(info.heading),
        QString()};
    for (const InfoDef::Line& line : info.lines)
        lines << (line.slot < 0 ? QString() : qualifierLine(read, system, line));
    return lines.join(u'\n');
}

QString pairsText(Reader& read, const SystemDef& system, const InfoDef& info,
                  const PageState& page) {
    QStringList lines{QString::fromUtf8(info.heading)};
    for (std::size_t b = 0; b < info.blocks.size(); ++b) {
        lines << QString();
        const QString box = page.box(info.blocks[b]) + QStringLiteral("   ");
        for (std::size_t k = 2 * b; k < 2 * b + 2 && k < info.lines.size(); ++k)
            lines << box + qualifierLine(read, system, info.lines[k]);
    }
    return lines.join(u'\n');
}

}  // namespace

platform::Outcome infoMessage(const store::WorkFolder& work, const SystemDef& system,
                              const InfoDef& info, const PageState& page) {
    Reader read(work, page);
    QString text;
    // The tables are read only while the text is being composed, so the whole switch has to lie
    // inside the try.
    try {
        switch (info.kind) {
            case InfoDef::Kind::Standings:
                text = standingsText(read, page, info.box);
                break;
            case InfoDef::Kind::Qualifiers:
                text = qualifiersText(read, system, info, page);
                break;
            case InfoDef::Kind::Pairs:
                text = pairsText(read, system, info, page);
                break;
        }
    } catch (const store::StoreError& e) {
        return platform::refused(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    return {true, {platform::toTell(text)}};
}

}  // namespace followup
