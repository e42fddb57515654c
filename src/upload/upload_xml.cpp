#include "upload/upload_xml.h"

#include "store/dbf_table.h"

namespace upload {

namespace {

QByteArray rtrimmed(QByteArray b) {
    while (b.endsWith(' ')) b.chop(1);
    return b;
}

QByteArray trimmedBytes(QByteArray b) {
    b = rtrimmed(std::move(b));
    qsizetype lead = 0;
    while (lead < b.size() && b[lead] == ' ') ++lead;
    return b.mid(lead);
}

// One side's points of a game: its two characters without blanks, "0" when nothing is left.
QString half(const QString& game, int side) {
    QString h = game.mid(side * 2, 2);
    h.remove(u' ');
    return h.isEmpty() ? QStringLiteral("0") : h;
}

void attribute(QByteArray& out, const char* name, const QByteArray& value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

void attribute(QByteArray& out, const char* name, int value) {
    attribute(out, name, QByteArray::number(value));
}

}  // namespace

QByteArray groupText(const UploadRow& row) {
    if (row.knockOut) return row.gruppe.trimmed().toUtf8();
    QString code = row.gruppe;
    code.remove(u' ');
    return "-Gruppe:  " + code.toUtf8();
}

QByteArray matchElement(const UploadRow& row) {
    std::array<QString, 7> a;
    std::array<QString, 7> b;
    int sumA = 0;
    int sumB = 0;
    for (int k = 0; k < 7; ++k) {
        a[k] = half(row.satz[k], 0);
        b[k] = half(row.satz[k], 1);
        sumA += a[k].toInt();
        sumB += b[k].toInt();
    }
    QByteArray out;
    out.reserve(520);
    out += "<match";
    attribute(out, "games-b", sumB);
    attribute(out, "matches-b", row.punktB);
    attribute(out, "sets-b", row.satzB);
    attribute(out, "games-a", sumA);
    attribute(out, "matches-a", row.punktA);
    attribute(out, "sets-a", row.satzA);
    static const char* const setB[] = {"set-b-1", "set-b-2", "set-b-3", "set-b-4",
                                       "set-b-5", "set-b-6", "set-b-7"};
    static const char* const setA[] = {"set-a-1", "set-a-2", "set-a-3", "set-a-4",
                                       "set-a-5", "set-a-6", "set-a-7"};
    for (int k = 6; k >= 0; --k) attribute(out, setB[k], b[k].toLatin1());
    for (int k = 6; k >= 0; --k) attribute(out, setA[k], a[k].toLatin1());
    attribute(out, "player-b", row.playerB.toUtf8());
    attribute(out, "player-a", row.playerA.toUtf8());
    attribute(out, "scheduled", QByteArray());
    attribute(out, "group", groupText(row));
    attribute(out, "nr", row.spiel);
    out += "/>";
    return out;
}

std::optional<QByteArray> startTag(const store::Table& tournament, int row) {
    QByteArray tag = trimmedBytes(tournament.raw(row, "competitio"));
    tag += QByteArray(static_cast<int>(tournament.intOr0(row, "c_leer_c")), ' ');
    tag += rtrimmed(tournament.raw(row, "competit_1"));
    if (!tag.startsWith("<competition ") || !tag.endsWith("\">")) return std::nullopt;
    return tag;
}

QByteArray personPart(const store::Table& persons, int row) {
    auto v = [&](const char* field) { return rtrimmed(persons.raw(row, field)); };
    QByteArray out = "<person licence-nr=\"" + v("licence_nr") + "\" lastname=\"" + v("lastname") +
                     "\" ttr=\"0\" club-name=\"" + v("club_name") + "\" firstname=\"" +
                     v("firstname") + "\" club-nr=\"" + v("club_nr") + "\" internal-nr=\"" +
                     v("internalnr") + "\" sex=\"" + v("sex") + "\" birthyear=\"" + v("geb_jahr") +
                     '"';
    return out;
}

}  // namespace upload
