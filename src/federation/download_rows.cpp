#include "federation/download_rows.h"

#include <QHash>
#include <algorithm>

#include "federation/download_text.h"
#include "shell/age_classes.h"
#include "store/index_tag.h"

namespace federation {

void setRawText(store::Table& table, int row, const char* field, const QByteArray& bytes) {
    const int f = table.fieldIndex(field);
    const int width = table.layout()[f].width;
    QByteArray b = bytes.left(width);
    if (bytes.size() > width) {
        // Drop a letter whose bytes the cut would split.
        qsizetype end = b.size();
        qsizetype lead = end - 1;
        while (lead > 0 && (static_cast<uchar>(b[lead]) & 0xC0) == 0x80) --lead;
        const uchar c = static_cast<uchar>(b[lead]);
        const int need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (lead + need > end) b.truncate(lead);
    }
    b.append(QByteArray(width - b.size(), ' '));
    table.setRaw(row, f, b);
}

namespace {

bool readable(const DownloadCompetition& c) {
    const QString type = c.type.toUpper();
    const bool known = type.startsWith(u"EINZEL") || type.startsWith(u"DOPPEL") ||
                       type.startsWith(u"MIXED");
    return known && !c.players.empty();
}

QString tooLargeText(const DownloadCompetition& c) {
    return QStringLiteral(
               "Competition-Daten von Click-tt zu groß (max = 508 Byte)\n"
               "Unnötige Texte im Turnierantrag bitte weglassen ! (%1)\n"
               "Danach neu aktualisieren !")
        .arg(c.ageGroup.text);
}

// One Tournament row describing a competition; returns its completed age group.
QString writeCompetitionRow(store::Table& t, int row, const DownloadCompetition& c,
                            std::vector<RowMessage>& messages) {
    const ClassRemark remark = classRemark(c.ageGroup.text, c.ttrRemarks);
    const QString ageGroup = completeAgeGroup(tableText(c.ageGroup.text), remark);
    t.setText(row, "type", tableText(c.type));
    setRawText(t, row, "age_group0", c.ageGroup.raw);
    t.setText(row, "age_group", ageGroup);
    const TagSplit split = splitStartTag(c.startTag);
    if (split.tooLarge) messages.push_back({RowMessage::Kind::TooLarge, tooLargeText(c)});
    setRawText(t, row, "competitio", split.first);
    t.setInteger(row, "c_leer_c", split.blanks);
    setRawText(t, row, "competit_1", split.rest);
    t.setText(row, "ttr_remark", remark.remark);
    t.setText(row, "bttv", remark.regional ? QStringLiteral("BTTV") : QString());
    return ageGroup;
}

// Age classes by age group; a download holds few age groups and many persons.
class AkLookup {
  public:
    explicit AkLookup(const store::Table* akXcode) : akXcode_(akXcode) {}
    std::optional<QString> operator()(const QString& ageGroup) {
        if (!akXcode_) return std::nullopt;
        auto it = known_.find(ageGroup);
        if (it == known_.end())
            it = known_.insert(ageGroup, shell::akForImportedAgeGroup(*akXcode_, ageGroup));
        return *it;
    }

  private:
    const store::Table* akXcode_;
    QHash<QString, std::optional<QString>> known_;
};

void writePerson(store::Table& g, const DownloadPerson& p, const DownloadPlayer& player,
                 const DownloadCompetition& c, const QString& ageGroup, AkLookup& akFor) {
    const int row = g.appendBlank();
    setRawText(g, row, "licence_nr", p.licenceNr.raw);
    setRawText(g, row, "lastname", p.lastname.raw);
    setRawText(g, row, "firstname", p.firstname.raw);
    setRawText(g, row, "club_name", p.clubName.raw);
    setRawText(g, row, "club_nr", p.clubNr.raw);
    setRawText(g, row, "sex", p.sex.raw);
    setRawText(g, row, "internalnr", p.internalNr.raw);
    setRawText(g, row, "geb_jahr", p.birthyear.raw);
    g.setText(row, "ttr", tableText(p.ttr.text));
    g.setText(row, "verband", tableText(p.verband.text));
    g.setText(row, "type", tableText(player.type));
    g.setText(row, "player", tableText(player.id));
    setRawText(g, row, "age_group0", c.ageGroup.raw);
    g.setText(row, "type0", tableText(c.type));
    g.setText(row, "age_group", ageGroup);
    const QString last = tableText(p.lastname.text.trimmed());
    const QString first = tableText(p.firstname.text.trimmed());
    g.setText(row, "nachname", last);
    g.setText(row, "vorname", first);
    g.setText(row, "name", (last + u' ' + first).left(20));
    g.setText(row, "verein", tableText(p.clubName.text.trimmed()));
    const bool mark = beyondAscii(p.lastname.text) || beyondAscii(p.firstname.text) ||
                      beyondAscii(p.clubName.text);
    g.setText(row, "utf8", mark ? QStringLiteral("x") : QString());
    // The field as stored decides, so that a cut age group finds its row too.
    if (auto ak = akFor(g.text(row, "age_group"))) g.setText(row, "ak", *ak);
}

}  // namespace

std::vector<RowMessage> fillDownloadRows(const ParticipantDownload& download,
                                         const QString& fileName, bool updateMode,
                                         const store::Table* akXcode, store::Table& tournament,
                                         store::Table& gndPlayer) {
    std::vector<RowMessage> messages;
    if (download.competitions.empty()) return messages;
    const int first = tournament.appendBlank();
    QString ageGroup = writeCompetitionRow(tournament, first, download.competitions[0], messages);
    tournament.setText(first, "turn_name", tableText(download.name.trimmed()));
    tournament.setText(first, "tour_id", tableText(download.tourId));
    tournament.setBlob(first, "file_kopf", download.fileKopf);
    tournament.setText(first, "filename", fileName);
    int row = first;
    AkLookup akFor(akXcode);
    for (std::size_t i = 0; i < download.competitions.size(); ++i) {
        const DownloadCompetition& c = download.competitions[i];
        if (!readable(c)) continue;
        if (i > 0) {
            row = tournament.appendBlank();
            ageGroup = writeCompetitionRow(tournament, row, c, messages);
        }
        if (!c.hasStartDate)
            messages.push_back(
                {RowMessage::Kind::Faulty, QStringLiteral("Import-Teilnehmer-Daten-File fehlerhaft !")});
        int persons = 0;
        for (const DownloadPlayer& player : c.players) {
            for (const DownloadPerson& p : player.persons) {
                writePerson(gndPlayer, p, player, c, ageGroup, akFor);
                ++persons;
            }
        }
        if (!updateMode && c.players.back().type == u"single") {
            messages.push_back({RowMessage::Kind::Imported,
                                QStringLiteral("%1 - %2:%3  Teilnehmer hinzugefügt !")
                                    .arg(tableText(c.type), tournament.trimmed(row, "age_group"),
                                         QString::number(persons).rightJustified(10))});
        }
    }
    return messages;
}

namespace {

QString key(const QString& internalNr, const QString& club) {
    return internalNr.trimmed() + u'\x1f' + club.trimmed();
}

QString field(const store::Table& t, int row, const char* name) {
    return t.hasField(name) ? t.trimmed(row, name) : QString();
}

}  // namespace

void mergeRatings(const store::Table& gndPlayer, const store::Table* ratings,
                  store::Table& spielerTtr) {
    // One look-up per person, so the merge grows with persons plus ratings.
    QMultiHash<QString, int> byPerson;
    if (ratings) {
        for (int r = ratings->recordCount() - 1; r >= 0; --r) {
            if (ratings->isDeleted(r)) continue;
            byPerson.insert(key(field(*ratings, r, "InternalNr"), field(*ratings, r, "Verein")), r);
        }
    }
    std::vector<std::pair<int, int>> joined;  // person row, rating row or -1
    for (int p = 0; p < gndPlayer.recordCount(); ++p) {
        if (gndPlayer.isDeleted(p)) continue;
        // A multi-hash gives the rows inserted last first, which is table order here.
        const QList<int> rows =
            byPerson.values(key(gndPlayer.text(p, "internalnr"), gndPlayer.text(p, "verein")));
        if (rows.isEmpty()) joined.emplace_back(p, -1);
        for (int r : rows) joined.emplace_back(p, r);
    }
    if (ratings) {
        const QCollator& c = store::germanCollator();
        std::vector<std::pair<QString, QString>> keys(gndPlayer.recordCount());
        for (int p = 0; p < gndPlayer.recordCount(); ++p)
            keys[p] = {gndPlayer.trimmed(p, "verein"), gndPlayer.trimmed(p, "name")};
        std::stable_sort(joined.begin(), joined.end(), [&](const auto& a, const auto& b) {
            const auto& ka = keys[a.first];
            const auto& kb = keys[b.first];
            const int v = c.compare(ka.first, kb.first);
            return v != 0 ? v < 0 : c.compare(ka.second, kb.second) < 0;
        });
    }
    for (const auto& [person, rating] : joined) {
        const int row = spielerTtr.appendBlank();
        for (int f = 0; f < gndPlayer.fieldCount(); ++f)
            spielerTtr.setRaw(row, f, gndPlayer.raw(person, f));
        if (rating >= 0) {
            spielerTtr.setText(row, "ttr_2", field(*ratings, rating, "TTR"));
            spielerTtr.setText(row, "bezirk_2", field(*ratings, rating, "Bezirk"));
            spielerTtr.setText(row, "verein_2", field(*ratings, rating, "Verein"));
        }
        spielerTtr.setText(row, "bezirk", spielerTtr.trimmed(row, "bezirk_2"));
        if (spielerTtr.trimmed(row, "ttr").trimmed().isEmpty())
            spielerTtr.setText(row, "ttr", spielerTtr.trimmed(row, "ttr_2"));
    }
}

}  // namespace federation
