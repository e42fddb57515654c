/*
 * Turns a read download into table rows in two steps: fillDownloadRows writes the competitions to
 * Tournament and their persons to gnd_Player, and mergeRatings then builds spieler_ttr from the
 * filled gnd_Player and the optional ratings. Names, clubs and age groups are kept twice, as the
 * bytes of the file through setRawText and as code page text through tableText. The club and name
 * that mergeRatings sorts by are of the second form. Operator messages are only collected here and
 * returned to the caller.
 */
#include "federation/download_rows.h"

#include <QCollatorSortKey>
#include <QHash>
#include <algorithm>

#include "federation/download_text.h"
#include "federation/rating_choice.h"
#include "shell/age_classes.h"
#include "store/index_tag.h"

namespace federation {

namespace {

// Letters, digits and "#" cover named references such as "&uuml;" as well as numeric ones such as
// "&#252;" and "&#xFC;".
bool isReferenceByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// Where the cut at end falls inside an entity or character reference of the text ("&amp;"
// cut to "&am"): the position of its "&"; else end.
qsizetype beforeCutReference(QByteArrayView bytes, qsizetype end) {
    // Only the last "&" before the cut matters, as an earlier reference is closed before a new one
    // starts. "TSV&amp;X" cut at 6 finds the "&" at 3 and the ";" at 7, beyond the cut, so 3 is
    // returned; cut at 8 the reference is whole and 8 stays.
    const qsizetype amp = bytes.lastIndexOf('&', end - 1);
    if (amp < 0) return end;
    qsizetype i = amp + 1;
    while (i < bytes.size() && isReferenceByte(bytes[i])) ++i;
    // An "&" without a name or without a ";" after it is plain text and does not move the cut.
    const bool reference = i > amp + 1 && i < bytes.size() && bytes[i] == ';';
    return reference && i >= end ? amp : end;
}

// Where the cut at end falls inside a letter of several UTF-8 bytes: the letter's first byte.
qsizetype beforeCutLetter(QByteArrayView bytes, qsizetype end) {
    // Continuation bytes have the form 10xxxxxx, so stepping back over them reaches the byte that
    // tells the letter's length. For "Mü" (4D C3 BC) cut at 2, lead is 1 and need is 2; 1 + 2
    // passes the cut, so only "M" is kept.
    qsizetype lead = end - 1;
    while (lead > 0 && (static_cast<uchar>(bytes[lead]) & 0xC0) == 0x80) --lead;
    const uchar c = static_cast<uchar>(bytes[lead]);
    const int need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return lead + need > end ? lead : end;
}

}  // namespace

void setRawText(store::Table& table, int row, int field, QByteArrayView bytes) {
    const int width = table.layout()[field].width;
    // The number of bytes kept: the whole text or the field's width, and less where the cut would
    // split something. The letter is settled first, and the test for a reference then works from
    // that shorter end.
    qsizetype end = std::min<qsizetype>(width, bytes.size());
    // The upload writes these bytes back into the file: a cut may drop whole characters of the
    // text, never leave part of one.
    if (bytes.size() > width && end > 0)
        end = beforeCutReference(bytes, beforeCutLetter(bytes, end));
    // Padded on the stack, as a field of a file is at most 255 bytes wide.
    char stack[256];
    QByteArray heap;
    char* padded = stack;
    if (width > qsizetype(sizeof stack)) {
        heap.resize(width);
        padded = heap.data();
    }
    // An empty view may have a null pointer, which memcpy must not be given even for zero bytes.
    if (end > 0) memcpy(padded, bytes.constData(), end);
    memset(padded + end, ' ', width - end);
    // fromRawData does not copy: the array points into stack or heap, which live until this call
    // returns.
    table.setRaw(row, field, QByteArray::fromRawData(padded, width));
}

// Looks the field up by name on each call, which GndFields spares the many person rows.
void setRawText(store::Table& table, int row, const char* field, QByteArrayView bytes) {
    setRawText(table, row, table.fieldIndex(field), bytes);
}

namespace {

// Players are required as well as a known type, and fillDownloadRows relies on that when it takes
// players.back().
bool readable(const DownloadCompetition& c) {
    const QString type = c.type.toUpper();
    const bool known =
        type.startsWith(u"EINZEL") || type.startsWith(u"DOPPEL") || type.startsWith(u"MIXED");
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
    // The remark is taken from the text as read, because classRemark tests for a leading blank,
    // which completeAgeGroup trims away.
    const ClassRemark remark = classRemark(c.ageGroup.text, c.ttrRemarks);
    const QString ageGroup = completeAgeGroup(tableText(c.ageGroup.text), remark);
    t.setText(row, "type", tableText(c.type));
    setRawText(t, row, "age_group0", c.ageGroup.raw);
    t.setText(row, "age_group", ageGroup);
    const TagSplit split = splitStartTag(c.startTag);
    // The row is written all the same, with the tag cut to twice 254 bytes.
    if (split.tooLarge) messages.push_back({RowMessage::Kind::TooLarge, tooLargeText(c)});
    setRawText(t, row, "competitio", split.first);
    // Fields are filled up with blanks, so blanks at the end of the first part could not be told
    // from the filling; their number is kept here. If bytes 251 to 254 of a longer tag are its
    // only trailing blanks, the first part has 250 bytes and the count is 4.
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
        // Without an age class table each look-up is empty, and writePerson then leaves the class
        // blank.
        if (!akXcode_) return std::nullopt;
        auto it = known_.find(ageGroup);
        // An empty result is stored too, so an age group without a class is also searched for only
        // once.
        if (it == known_.end())
            it = known_.insert(ageGroup, shell::akForImportedAgeGroup(*akXcode_, ageGroup));
        return *it;
    }

  private:
    const store::Table* akXcode_;
    QHash<QString, std::optional<QString>> known_;
};

// Field positions of gnd_Player, looked up once for all persons.
struct GndFields {
    // Each entry pairs the address of a member with its field name. A member added below also
    // needs an entry here, or it stays uninitialised. Beware of firstname and firstName, which
    // differ only in the case of one letter: the first takes the file's bytes, the second the
    // trimmed table text.
    explicit GndFields(const store::Table& g) {
        for (auto [f, name] : {std::pair{&licenceNr, "licence_nr"},
                               {&lastname, "lastname"},
                               {&firstname, "firstname"},
                               {&clubName, "club_name"},
                               {&clubNr, "club_nr"},
                               {&sex, "sex"},
                               {&internalNr, "internalnr"},
                               {&birthYear, "geb_jahr"},
                               {&ttr, "ttr"},
                               {&verband, "verband"},
                               {&type, "type"},
                               {&player, "player"},
                               {&ageGroup0, "age_group0"},
                               {&type0, "type0"},
                               {&ageGroup, "age_group"},
                               {&surname, "nachname"},
                               {&firstName, "vorname"},
                               {&name, "name"},
                               {&club, "verein"},
                               {&utf8, "utf8"},
                               {&ak, "ak"}})
            *f = g.fieldIndex(name);
    }
    int licenceNr, lastname, firstname, clubName, clubNr, sex, internalNr, birthYear, ttr, verband,
        type, player, ageGroup0, type0, ageGroup, surname, firstName, name, club, utf8, ak;
};

// The age class of a competition's persons, found with the first of them.
using CompetitionAk = std::optional<std::optional<QString>>;

// ak belongs to the caller and is shared by all persons of one competition: its outer optional is
// empty until the first person's look-up, its inner one when the age group has no class. ageGroup
// must be the completed text that writeCompetitionRow returned, as the class is found by it.
void writePerson(store::Table& g, const GndFields& f, const DownloadPerson& p,
                 const DownloadPlayer& player, const DownloadCompetition& c,
                 const QString& ageGroup, AkLookup& akFor, CompetitionAk& ak) {
    const int row = g.appendBlank();
    setRawText(g, row, f.licenceNr, p.licenceNr);
    setRawText(g, row, f.lastname, p.lastname.raw);
    setRawText(g, row, f.firstname, p.firstname.raw);
    setRawText(g, row, f.clubName, p.clubName.raw);
    setRawText(g, row, f.clubNr, p.clubNr);
    setRawText(g, row, f.sex, p.sex);
    setRawText(g, row, f.internalNr, p.internalNr);
    setRawText(g, row, f.birthYear, p.birthyear);
    g.setText(row, f.ttr, tableText(p.ttr));
    g.setText(row, f.verband, tableText(p.verband));
    g.setText(row, f.type, tableText(player.type));
    g.setText(row, f.player, tableText(player.id));
    setRawText(g, row, f.ageGroup0, c.ageGroup.raw);
    g.setText(row, f.type0, tableText(c.type));
    g.setText(row, f.ageGroup, ageGroup);
    const QString last = tableText(p.lastname.text.trimmed());
    const QString first = tableText(p.firstname.text.trimmed());
    g.setText(row, f.surname, last);
    g.setText(row, f.firstName, first);
    // Last and first name share twenty characters: "Mustermann Maximilian" has 21 and becomes
    // "Mustermann Maximilia". The matching by hand compares names at the same length.
    g.setText(row, f.name, (last + u' ' + first).left(20));
    g.setText(row, f.club, tableText(p.clubName.text.trimmed()));
    // Tested on the file's bytes, since the decoded text no longer shows them.
    const bool mark = holdsLeadByte195(p.lastname.raw) || holdsLeadByte195(p.firstname.raw) ||
                      holdsLeadByte195(p.clubName.raw);
    if (mark) g.setText(row, f.utf8, QStringLiteral("x"));
    // The field as stored decides, so that a cut age group finds its row too; it holds the
    // same for every person of the competition.
    if (!ak) ak = akFor(g.text(row, f.ageGroup));
    if (*ak) g.setText(row, f.ak, **ak);
}

}  // namespace

std::vector<RowMessage> fillDownloadRows(const ParticipantDownload& download,
                                         const QString& fileName, bool updateMode,
                                         const store::Table* akXcode, store::Table& tournament,
                                         store::Table& gndPlayer) {
    std::vector<RowMessage> messages;
    // With no competition there is no row to carry the tournament's own data, and competitions[0]
    // below would not exist.
    if (download.competitions.empty()) return messages;
    // The first competition gets its row before readable() is asked, as the tournament's name, id,
    // file head and file name stand on this row only. The loop therefore appends rows only from i
    // = 1 on.
    const int first = tournament.appendBlank();
    QString ageGroup = writeCompetitionRow(tournament, first, download.competitions[0], messages);
    tournament.setText(first, "turn_name", tableText(download.name.trimmed()));
    tournament.setText(first, "tour_id", tableText(download.tourId));
    tournament.setBlob(first, "file_kopf", download.fileKopf.toByteArray());
    tournament.setText(first, "filename", fileName);
    int row = first;
    AkLookup akFor(akXcode);
    const GndFields fields(gndPlayer);
    std::size_t all = 0;
    // Persons of unreadable competitions are counted too, so the reserved size is an upper limit.
    for (const DownloadCompetition& c : download.competitions) {
        for (const DownloadPlayer& player : c.players) all += player.persons.size();
    }
    gndPlayer.reserve(gndPlayer.recordCount() + static_cast<int>(all));
    for (std::size_t i = 0; i < download.competitions.size(); ++i) {
        const DownloadCompetition& c = download.competitions[i];
        if (!readable(c)) continue;
        if (i > 0) {
            row = tournament.appendBlank();
            ageGroup = writeCompetitionRow(tournament, row, c, messages);
        }
        // A missing start date is only reported; the competition's persons are imported all the
        // same.
        if (!c.hasStartDate)
            messages.push_back({RowMessage::Kind::Faulty,
                                QStringLiteral("Import-Teilnehmer-Daten-File fehlerhaft !")});
        int persons = 0;
        // Fresh for each competition, so that the class found for one is not carried over to the
        // next.
        CompetitionAk ak;
        for (const DownloadPlayer& player : c.players) {
            for (const DownloadPerson& p : player.persons) {
                writePerson(gndPlayer, fields, p, player, c, ageGroup, akFor, ak);
                ++persons;
            }
        }
        // The last player's type stands for the whole competition. The age group is read back from
        // the row, so the message shows it as stored.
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

// The separator keeps number and club apart: without it "12" with "3Eichen" and "123" with
// "Eichen" would give the same key.
QString key(const QString& internalNr, const QString& club) {
    return internalNr.trimmed() + u'\x1f' + club.trimmed();
}

// A rating table without the field gives blank text instead of a failed look-up.
QString field(const store::Table& t, int row, const char* name) {
    return t.hasField(name) ? t.trimmed(row, name) : QString();
}

}  // namespace

// Both paths leave out deleted persons. With ratings, joined first collects pairs of person row
// and rating row, is then sorted, and only then written, so the sort moves pairs of numbers and
// not table rows. A person with two matching rating rows gives two pairs; one without a match
// gives a single pair with -1.
void mergeRatings(const store::Table& gndPlayer, const store::Table* ratings,
                  store::Table& spielerTtr) {
    if (!ratings) {
        // Every person once, in reading order, and nothing to merge.
        spielerTtr.appendFrom(gndPlayer,
                              [](const store::Table& t, int row) { return !t.isDeleted(row); });
        return;
    }
    // One look-up per person, so the merge grows with persons plus ratings.
    QMultiHash<QString, int> byPerson;
    const int nr = ratings->fieldIndex("InternalNr");
    const int club = ratings->fieldIndex("Verein");
    // Runs from the last row to the first because values() returns the latest insertion first:
    // rows 2, 5 and 9 go in as 9, 5, 2 and come out as 2, 5, 9.
    for (int r = ratings->recordCount() - 1; r >= 0; --r) {
        // A row without a number is nobody's rating: matching blank to blank would hand a
        // stranger's rating to every person without a number in that club.
        if (ratings->isDeleted(r) || nr < 0 || !isInternalNr(ratings->text(r, nr))) continue;
        byPerson.insert(key(ratings->text(r, nr), club < 0 ? QString() : ratings->text(r, club)),
                        r);
    }
    const int nrField = gndPlayer.fieldIndex("internalnr");
    const int clubField = gndPlayer.fieldIndex("verein");
    std::vector<std::pair<int, int>> joined;  // person row, rating row or -1
    for (int p = 0; p < gndPlayer.recordCount(); ++p) {
        if (gndPlayer.isDeleted(p)) continue;
        // A multi-hash gives the rows inserted last first, which is table order here.
        const QList<int> rows =
            isInternalNr(gndPlayer.text(p, nrField))
                ? byPerson.values(key(gndPlayer.text(p, nrField), gndPlayer.text(p, clubField)))
                : QList<int>();
        if (rows.isEmpty()) joined.emplace_back(p, -1);
        for (int r : rows) joined.emplace_back(p, r);
    }
    const QCollator& c = store::germanCollator();
    // Made once per person instead of at each comparison. Deleted rows get keys too, so that the
    // row number serves as the index.
    std::vector<std::pair<QCollatorSortKey, QCollatorSortKey>> keys;
    keys.reserve(gndPlayer.recordCount());
    for (int p = 0; p < gndPlayer.recordCount(); ++p)
        keys.emplace_back(c.sortKey(gndPlayer.trimmed(p, clubField)),
                          c.sortKey(gndPlayer.trimmed(p, "name")));
    // Club first, then name. The sort is stable, so pairs with equal keys keep their order and a
    // person's rating rows stay in table order.
    std::stable_sort(joined.begin(), joined.end(), [&](const auto& a, const auto& b) {
        const auto& ka = keys[a.first];
        const auto& kb = keys[b.first];
        const int v = ka.first.compare(kb.first);
        return v != 0 ? v < 0 : ka.second.compare(kb.second) < 0;
    });
    const int ttr = spielerTtr.fieldIndex("ttr");
    const int district = spielerTtr.fieldIndex("bezirk");
    const int ttr2 = spielerTtr.fieldIndex("ttr_2");
    const int district2 = spielerTtr.fieldIndex("bezirk_2");
    const int club2 = spielerTtr.fieldIndex("verein_2");
    for (const auto& [person, rating] : joined) {
        const int row = spielerTtr.appendBlank();
        // Copied by position, so the fields of spieler_ttr must begin with those of gnd_Player in
        // the same order. The copy has to come before the test of ttr below, which looks at the
        // copied value.
        for (int f = 0; f < gndPlayer.fieldCount(); ++f)
            spielerTtr.setRaw(row, f, gndPlayer.raw(person, f));
        if (rating < 0) continue;  // the merge fields and the district stay blank
        const QString ratingTtr = field(*ratings, rating, "TTR");
        spielerTtr.setText(row, ttr2, ratingTtr);
        spielerTtr.setText(row, district2, field(*ratings, rating, "Bezirk"));
        spielerTtr.setText(row, club2, field(*ratings, rating, "Verein"));
        spielerTtr.setText(row, district, spielerTtr.trimmed(row, district2));
        // A rating in the download wins: with 1500 there and 1480 in the rating table, ttr stays
        // 1500 and ttr_2 holds 1480; with none in the download both hold 1480.
        if (spielerTtr.trimmed(row, ttr).trimmed().isEmpty())
            spielerTtr.setText(row, ttr, spielerTtr.trimmed(row, ttr2));
    }
}

}  // namespace federation
