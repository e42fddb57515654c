#include "federation/participant_download.h"

#include <QXmlStreamReader>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace federation {

namespace {

// Maps positions in the decoded text back to byte positions in the UTF-8 file, counting the
// text's units from the file's bytes (a letter of four bytes takes two). Positions are asked
// for in rising order, so one pass over the file serves it whole. On the way it notes the last
// '<', where the start tag ending at the position asked for begins.
class ByteMap {
  public:
    ByteMap(QByteArrayView bytes, qsizetype base) : bytes_(bytes), base_(base) {}
    qsizetype byteAt(qsizetype pos) {
        if (pos < char_) {  // a step back: count again from the start
            char_ = 0;
            byte_ = 0;
            open_ = -1;
        }
        // Worked on in locals: the file's bytes could alias the members for the compiler.
        const char* data = bytes_.data();
        const qsizetype size = bytes_.size();
        qsizetype c = char_, b = byte_, open = open_;
        while (c < pos && b < size) {
            // Most of a file is ASCII, one unit a byte: eight of them at a time.
            while (pos - c >= 8 && size - b >= 8) {
                quint64 eight = 0;
                memcpy(&eight, data + b, 8);
                eight = qFromLittleEndian(eight);  // the first byte lowest
                if (eight & kHigh) break;
                // Bytes below 0x80: adding 0x7F sets the high bit of each one but a '<'.
                const quint64 opens = ~((eight ^ (kLow * '<')) + kLow * 0x7F) & kHigh;
                if (opens) open = b + (63 - std::countl_zero(opens)) / 8;
                c += 8;
                b += 8;
            }
            if (c >= pos || b >= size) break;
            const auto lead = static_cast<uchar>(data[b]);
            if (lead == '<') open = b;
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            c += length == 4 ? 2 : 1;
            b += length;
        }
        char_ = c;
        byte_ = b;
        open_ = open;
        return base_ + b;
    }
    qsizetype base() const { return base_; }
    // The byte position of the last '<' before the position last asked for; -1 when none.
    qsizetype lastOpen() const { return open_ < 0 ? -1 : base_ + open_; }

  private:
    static constexpr quint64 kLow = 0x0101010101010101ull;
    static constexpr quint64 kHigh = 0x8080808080808080ull;
    QByteArrayView bytes_;
    qsizetype base_;
    qsizetype char_ = 0;
    qsizetype byte_ = 0;
    qsizetype open_ = -1;
};

// The raw values of the attributes of a start tag that the XML reader has already found
// well-formed, so the tag needs no checking here.
using RawAttributes = std::vector<std::pair<QByteArrayView, QByteArrayView>>;

void rawAttributes(QByteArrayView tag, RawAttributes& out) {
    out.clear();
    qsizetype i = 1;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < tag.size() && !isSpace(tag[i]) && tag[i] != '>' && tag[i] != '/') ++i;
    while (i < tag.size()) {
        while (i < tag.size() && isSpace(tag[i])) ++i;
        const qsizetype nameStart = i;
        while (i < tag.size() && tag[i] != '=' && !isSpace(tag[i]) && tag[i] != '>') ++i;
        if (i >= tag.size() || tag[i] == '>' || i == nameStart) break;
        const QByteArrayView name(tag.constData() + nameStart, i - nameStart);
        while (i < tag.size() && tag[i] != '=') ++i;
        ++i;
        while (i < tag.size() && isSpace(tag[i])) ++i;
        if (i >= tag.size()) break;
        const char quote = tag[i++];
        const qsizetype valueStart = i;
        i = tag.indexOf(quote, i);  // the values are most of a tag: searched for, not stepped
        if (i < 0) i = tag.size();
        out.emplace_back(name, QByteArrayView(tag.constData() + valueStart, i - valueStart));
        ++i;
    }
}

DownloadValue value(const QXmlStreamAttributes& attrs, const RawAttributes& raw, const char* name) {
    DownloadValue v{{}, attrs.value(QLatin1String(name)).toString()};
    for (const auto& [n, bytes] : raw) {
        if (n == QByteArrayView(name)) {
            v.raw = bytes;
            break;
        }
    }
    return v;
}

// Where each attribute of a person goes: its raw bytes, its text, or both.
struct PersonField {
    QLatin1StringView name;
    QByteArrayView* (*raw)(DownloadPerson&);
    QString* (*text)(DownloadPerson&);
};

constexpr PersonField kPersonFields[] = {
    {QLatin1StringView("licence-nr"), [](DownloadPerson& p) { return &p.licenceNr; }, nullptr},
    {QLatin1StringView("lastname"), [](DownloadPerson& p) { return &p.lastname.raw; },
     [](DownloadPerson& p) { return &p.lastname.text; }},
    {QLatin1StringView("firstname"), [](DownloadPerson& p) { return &p.firstname.raw; },
     [](DownloadPerson& p) { return &p.firstname.text; }},
    {QLatin1StringView("club-name"), [](DownloadPerson& p) { return &p.clubName.raw; },
     [](DownloadPerson& p) { return &p.clubName.text; }},
    {QLatin1StringView("club-nr"), [](DownloadPerson& p) { return &p.clubNr; }, nullptr},
    {QLatin1StringView("sex"), [](DownloadPerson& p) { return &p.sex; }, nullptr},
    {QLatin1StringView("ttr"), nullptr, [](DownloadPerson& p) { return &p.ttr; }},
    {QLatin1StringView("club-federation-nickname"), nullptr,
     [](DownloadPerson& p) { return &p.verband; }},
    {QLatin1StringView("internal-nr"), [](DownloadPerson& p) { return &p.internalNr; }, nullptr},
    {QLatin1StringView("birthyear"), [](DownloadPerson& p) { return &p.birthyear; }, nullptr}};

// A person has many attributes: each one is matched to its value once, in one pass over the
// decoded and one over the raw attributes, rather than searched for by every value.
DownloadPerson readPerson(const QXmlStreamAttributes& a, const RawAttributes& rawValues) {
    constexpr std::size_t kCount = std::size(kPersonFields);
    DownloadPerson p;
    std::array<bool, kCount> text{}, raw{};
    for (const QXmlStreamAttribute& attribute : a) {
        const QStringView name = attribute.qualifiedName();
        for (std::size_t i = 0; i < kCount; ++i) {
            const PersonField& f = kPersonFields[i];
            if (text[i] || !f.text || name != f.name) continue;
            *f.text(p) = attribute.value().toString();
            text[i] = true;
            break;
        }
    }
    for (const auto& [name, bytes] : rawValues) {
        for (std::size_t i = 0; i < kCount; ++i) {
            const PersonField& f = kPersonFields[i];
            if (raw[i] || !f.raw || name != QByteArrayView(f.name.data(), f.name.size())) continue;
            *f.raw(p) = bytes;
            raw[i] = true;
            break;
        }
    }
    return p;
}

// The encoding named in the XML declaration, empty when there is none.
QString declaredEncoding(QByteArrayView file) {
    if (!file.startsWith("<?xml")) return {};
    const qsizetype end = file.indexOf("?>");
    const QByteArrayView decl = file.first(end < 0 ? 0 : end);
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0) return {};
    qsizetype i = decl.indexOf('=', at);
    if (i < 0) return {};
    ++i;
    while (i < decl.size() && decl[i] == ' ') ++i;
    if (i >= decl.size()) return {};
    const char quote = decl[i];
    const qsizetype close = decl.indexOf(quote, i + 1);
    if (close < 0) return {};
    return QString::fromLatin1(decl.sliced(i + 1, close - i - 1));
}

class Reader {
  public:
    Reader(QByteArrayView file, DownloadReading& out) : file_(file), out_(out) {}

    void run() {
        // Every byte-order mark in front goes: the XML reader skips a leading one of the
        // decoded text without counting it, which would shift every position after it.
        qsizetype base = 0;
        while (file_.sliced(base).startsWith("\xEF\xBB\xBF")) base += 3;
        if (file_.startsWith("\xFF\xFE") || file_.startsWith("\xFE\xFF")) {
            out_.problem = DownloadProblem::Encoding;
            out_.encoding = QStringLiteral("UTF-16");
            return;
        }
        const QString declared = declaredEncoding(file_.sliced(base));
        if (!declared.isEmpty() && declared.compare(u"UTF-8", Qt::CaseInsensitive) != 0 &&
            declared.compare(u"UTF8", Qt::CaseInsensitive) != 0) {
            out_.problem = DownloadProblem::Encoding;
            out_.encoding = declared;
            return;
        }
        const QByteArrayView body = file_.sliced(base);
        if (!body.isValidUtf8()) {
            out_.problem = DownloadProblem::Encoding;
            return;
        }
        ByteMap map(body, base);
        map_ = &map;
        // The reader decodes the bytes as it goes. It guesses the encoding from the first four
        // bytes, where a NUL byte (which XML never allows) could make it take them for UTF-16
        // or UTF-32; the decoded text keeps it to UTF-8 and to the same errors.
        std::optional<QXmlStreamReader> r;
        if (body.size() < 4 || body.contains('\0'))
            r.emplace(QString::fromUtf8(body));
        else
            r.emplace(QByteArray::fromRawData(body.data(), body.size()));
        parse(*r);
        map_ = nullptr;
    }

  private:
    // The start tag that ends at the reader's position, as bytes of the file. A start tag
    // holds no '<' after its first character, so the last one before its end begins it.
    QByteArrayView startTag(const QXmlStreamReader& r, qsizetype* begin = nullptr) {
        const qsizetype e = map_->byteAt(r.characterOffset());
        const qsizetype b = std::max(map_->lastOpen(), map_->base());
        if (begin) *begin = b;
        return file_.sliced(b, e - b);
    }

    void parse(QXmlStreamReader& r) {
        int depth = 0;
        bool rootOk = false;
        DownloadCompetition* competition = nullptr;
        DownloadPlayer* player = nullptr;
        int competitionDepth = 0;
        int playersDepth = 0;
        int playerDepth = 0;
        ParticipantDownload& d = out_.download;
        bool upload = false;
        while (!r.atEnd()) {
            const auto token = r.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (player && depth == playerDepth) {
                    // A pair always gives two persons and a single player one; a person the
                    // element lacks stays empty, so that readers of the pair find both.
                    player->persons.resize(player->type == u"double" ? 2 : 1);
                    player = nullptr, playerDepth = 0;
                }
                if (depth == playersDepth) playersDepth = 0;
                if (depth == competitionDepth) competition = nullptr, competitionDepth = 0;
                --depth;
                continue;
            }
            if (token != QXmlStreamReader::StartElement) continue;
            ++depth;
            const QStringView name = r.name();
            if (name.compare(u"matches", Qt::CaseInsensitive) == 0) upload = true;
            if (depth == 1) {
                rootOk = name == u"tournament";
                d.name = r.attributes().value(QLatin1String("name")).toString();
                d.tourId = r.attributes().value(QLatin1String("tournament-id")).toString();
            } else if (depth == 2 && rootOk && name == u"competition") {
                ++d.competitionsInFile;
                qsizetype begin = 0;
                const QByteArrayView tag = startTag(r, &begin);
                if (d.competitionsInFile == 1) d.fileKopf = file_.first(begin);
                if (d.competitionsInFile > kMaxCompetitions) continue;
                const QXmlStreamAttributes a = r.attributes();
                DownloadCompetition& c = d.competitions.emplace_back();
                c.startTag = tag;
                c.type = a.value(QLatin1String("type")).toString();
                rawAttributes(tag, raw_);
                c.ageGroup = value(a, raw_, "age-group");
                c.ttrRemarks = a.value(QLatin1String("ttr-remarks")).toString();
                c.hasStartDate = a.hasAttribute(QLatin1String("start-date"));
                competition = &c;
                competitionDepth = depth;
            } else if (competition && depth == competitionDepth + 1 && name == u"players") {
                playersDepth = depth;
            } else if (playersDepth && depth == playersDepth + 1 && name == u"player") {
                DownloadPlayer& p = competition->players.emplace_back();
                p.type = r.attributes().value(QLatin1String("type")).toString();
                p.id = r.attributes().value(QLatin1String("id")).toString();
                player = &p;
                playerDepth = depth;
            } else if (player && depth == playerDepth + 1 && name == u"person") {
                const std::size_t wanted = player->type == u"double" ? 2 : 1;
                if (player->persons.size() < wanted) {
                    rawAttributes(startTag(r), raw_);
                    player->persons.push_back(readPerson(r.attributes(), raw_));
                }
            }
        }
        if (r.hasError()) {
            out_.problem = DownloadProblem::Malformed;
            out_.truncated = r.error() == QXmlStreamReader::PrematureEndOfDocumentError;
            out_.line = r.lineNumber();
            out_.column = r.columnNumber();
        } else if (upload) {
            out_.problem = DownloadProblem::Upload;
        } else if (!rootOk || d.competitionsInFile == 0) {
            out_.problem = DownloadProblem::NotDownload;
        }
    }

    QByteArrayView file_;
    DownloadReading& out_;
    ByteMap* map_ = nullptr;
    RawAttributes raw_;  // of the start tag at hand, its room kept from tag to tag
};

}  // namespace

DownloadBytes::DownloadBytes(const QByteArray& file) : bytes_(file) {
    // Raw data has no buffer of its own, and its owner may free it while a download lives.
    if (!bytes_.data_ptr().isMutable()) bytes_ = QByteArray(file.constData(), file.size());
}

DownloadReading readParticipantDownload(const QByteArray& file) {
    DownloadReading out;
    out.download.bytes = DownloadBytes(file);
    Reader(out.download.bytes.view(), out).run();
    if (out.problem != DownloadProblem::None) out.download = {};
    return out;
}

}  // namespace federation
