/*
 * Builds the HTML page for a list of groups and supplies the steps around it: file names,
 * messages, evaluation, saving and preview. htmlPageText() loads each group's standings and games,
 * picks the block writers by HtmlKind and collects their output in one Lines object. Those writers
 * share no state except that object, so the order of the calls is the order on the page. Standings
 * are read as stored, hence evaluateHtmlGroups() has to run first if they are to be fresh. Table
 * values pass through htmlEscaped() or number formatting before they are joined with markup.
 */
#include "groupstage/html_pages.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

#include "groupstage/cross_table.h"
#include "groupstage/standings.h"
#include "groupstage/standings_fields.h"
#include "groupstage/start_auswertung.h"
#include "platform/document_opener.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/cp1252.h"

namespace groupstage {

namespace {

// Lines of one page; each is written after a CR LF.
class Lines {
  public:
    // The break goes in front of the line, so the page text starts with CR LF and has none after
    // its last line.
    void add(const QString& line) {
        text_ += QStringLiteral("\r\n");
        text_ += line;
    }
    const QString& text() const { return text_; }

  private:
    QString text_;
};

// Pads on the left with spaces: num(7, 3) gives two spaces and 7. A longer number is kept whole,
// so 12345 with 3 places stays 12345.
QString num(long long v, int places) {
    return QString::number(v).rightJustified(places, QLatin1Char(' '));
}

// Pads with a zero to two digits: 7 becomes 07, while 12 stays 12.
QString two(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// A score packs both sides into one number, the left one in the tens: 31 gives 3:1 and 3 gives
// 0:3. Zero counts as no result and gives an empty string, for which the callers put in their own
// placeholder.
QString scoreText(long long score) {
    if (score == 0) return {};
    return QString::number(score / 10) + u':' + QString::number(score % 10);
}

bool isBlank(const QString& s) {
    return s.trimmed().isEmpty();
}

// A missing table is an ordinary case and gives nullopt. Errors while loading an existing one are
// not caught here, so they reach the caller.
std::optional<store::Table> loadIfExists(const store::WorkFolder& work, const QString& name) {
    if (!work.tableExists(name)) return std::nullopt;
    return store::Table::load(work.tablePath(name));
}

// Returns row numbers in table order. With row 1 deleted and row 2 marked in sperr, four rows give
// 0, 2, 3, or just 0, 3 when unlockedOnly is set. The sperr field is read only in that second
// mode, so tables without it can be passed with false.
std::vector<int> liveRows(const store::Table& t, bool unlockedOnly) {
    std::vector<int> rows;
    for (int row = 0; row < t.recordCount(); ++row) {
        if (t.isDeleted(row)) continue;
        if (unlockedOnly && t.isTrue(row, "sperr")) continue;
        rows.push_back(row);
    }
    return rows;
}

// A group's two tables as the writers read them.
struct GroupData {
    // Both tables are optional, because either may not exist for a group. Check before
    // dereferencing them.
    std::optional<store::Table> standings;
    std::optional<store::Table> games;
    // Numbers of the undeleted rows in standings; they are valid only for that loaded table.
    std::vector<int> standingRows;
    // False for a missing table as well as for one whose rows are all deleted. True therefore
    // guarantees that standings holds a value, which the writers rely on.
    bool hasStandings() const { return !standingRows.empty(); }
};

// The group code itself is the name of the games table, while the standings name is derived from
// it. The code has to arrive trimmed, as htmlPageText() does it.
GroupData loadGroup(const store::WorkFolder& work, const QString& code) {
    GroupData d;
    d.standings = loadIfExists(work, standingsTableName(code));
    if (d.standings) d.standingRows = liveRows(*d.standings, false);
    d.games = loadIfExists(work, code);
    return d;
}

void pageHead(Lines& out) {
    out.add(QStringLiteral("<HTML>"));
    out.add(QStringLiteral("<HEAD>"));
    out.add(QStringLiteral("<TITLE>RUV</TITLE>"));
    out.add(QStringLiteral("</HEAD>"));
    out.add(QStringLiteral("<BODY bgcolor=\"#FFFF80\">"));
}

void pageEnd(Lines& out) {
    out.add(QStringLiteral("</BODY>"));
    out.add(QStringLiteral("</HTML>"));
}

// The headline above a block: the tournament name at the top, a spacer further down.
std::optional<QString> headline(HtmlKind kind, bool first, bool blockDone, const QString& name) {
    // Only group 0 gets the large blue name, and without a name the line is dropped altogether.
    if (first) {
        if (name.isEmpty()) return std::nullopt;
        return QStringLiteral("<FONT size='5' color='#0000ff'><B>") + htmlEscaped(name) +
               QStringLiteral("</B></FONT><BR>");
    }
    if (kind == HtmlKind::Liste) return QStringLiteral("<FONT size='5'>&nbsp;</FONT><BR>");
    // For the other kinds, blockDone is still false here only if every earlier group was skipped
    // for lack of standings. The first block written then carries the name after all, and later
    // ones get a blank line of the same font size.
    const QString title = blockDone ? QStringLiteral("&nbsp;") : htmlEscaped(name);
    const QString size =
        kind == HtmlKind::TabellePlatzierung ? QStringLiteral("5") : QStringLiteral("4");
    return QStringLiteral("<FONT size='") + size + QStringLiteral("'><B>") + title +
           QStringLiteral("</B></FONT><BR>");
}

void blockHeading(Lines& out, HtmlKind kind, const QString& code,
                  const std::optional<QString>& head) {
    out.add(QStringLiteral("<CENTER><TABLE BORDER=\"0\" CELLSPACING=\"2\" ALIGN=\"Center\">"));
    out.add(QStringLiteral("<TR><TD><P ALIGN=\"Center\">"));
    // head is finished markup whose name headline() has already escaped, so escaping it again
    // would show its tags as text. The code below is a raw table value and is escaped here.
    if (head) out.add(*head);
    const QString size =
        kind == HtmlKind::TabellePlatzierung ? QStringLiteral("4") : QStringLiteral("3");
    out.add(QStringLiteral("<FONT size='") + size + QStringLiteral("'><B>Gruppe:&nbsp;&nbsp;") +
            htmlEscaped(code) + QStringLiteral("</B></FONT>"));
    out.add(QStringLiteral("</TD></TR></TABLE></CENTER>"));
}

// An empty one-cell table that separates the two tables of a single block. Only the alignment
// depends on the kind.
void spacer(Lines& out, HtmlKind kind) {
    out.add(QStringLiteral("<CENTER><TABLE BORDER=\"0\" CELLSPACING=\"2\" ALIGN=\"Center\">"));
    out.add(kind == HtmlKind::Liste ? QStringLiteral("<TR><TD><P ALIGN=\"left\">")
                                    : QStringLiteral("<TR><TD><P ALIGN=\"Center\">"));
    out.add(QStringLiteral("</TD></TR></TABLE></CENTER>"));
}

// Opens a centred small-print cell that kCellEnd has to close. kCellEnd also closes cells with
// other openings, provided that FONT is the last tag still open inside the cell.
const QString kCenterCell = QStringLiteral("<TD><P Align=CENTER><Font size='1'>");
const QString kCellEnd = QStringLiteral("</FONT></TD>");

// Requires d.hasStandings(), since the standings are dereferenced without a check. The outer table
// draws the frame and the inner one holds the cells, so both have to be closed at the end.
void placementTable(Lines& out, HtmlKind kind, const QString& code, const GroupData& d) {
    out.add(QStringLiteral("<CENTER><TABLE BGCOLOR=\"#FFFFF0\" BORDER=\"5\" CELLSPACING=\"2\">"));
    out.add(QStringLiteral(
        "<TR><TD><TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" ALIGN=\"Center\">"));
    // In the game list this table follows another one, so it names the group again. The 11 in
    // COLSPAN equals the number of headings below and of cells per row; a new column changes all
    // three.
    if (kind == HtmlKind::Liste) {
        out.add(QStringLiteral("<TR><TD COLSPAN=11 bgcolor='#ffeeff' align='center'><FONT "
                               "size='3'><B>Platzierung der Gruppe:&nbsp;&nbsp;") +
                htmlEscaped(code) + QStringLiteral("</B></FONT></TD></TR>"));
    }
    out.add(QStringLiteral("<TR>"));
    for (const char* h : {
             "<TH bgcolor='#ccffff'><Font size='2'><B>Platz&nbsp;</B></FONT></TH>",
             "<TH width='118' align='left' bgcolor='#cdffff'><Font "
             "size='2'>&nbsp;Name</FONT></TH>",
             "<TH width='82' align='left' bgcolor='#cdffff'><Font "
             "size='2'><B>Verein</B></FONT></TH>",
             "<TH bgcolor='#cdffff'><Font size='2'><B>&nbsp;</B></FONT></TH>",
             "<TH bgcolor='#cdffff'><Font size='2'><B>Punkte&nbsp;&nbsp;</B></FONT></TH>",
             "<TH bgcolor='#cdffff'><Font size='2'><B>S\xc3\xa4tze&nbsp;&nbsp;</B></FONT></TH>",
             "<TH bgcolor='#cdffff'><Font size='2'><B>S.Diff&nbsp;&nbsp;&nbsp;</B></FONT></TH>",
             "<TH bgcolor='#cdffff'><Font size='2'><B>Balldif&nbsp;&nbsp;&nbsp;</B></FONT></TH>",
             "<TH bgcolor='#cfffff'><Font "
             "size='1'><B>&nbsp;dVgl.&nbsp;<BR>&nbsp;Pkte&nbsp;</B></FONT></TH>",
             "<TH bgcolor='#cfffff'><Font "
             "size='1'><B>&nbsp;dVgl.&nbsp;<BR>&nbsp;Diff&nbsp;</B></FONT></TH>",
             "<TH bgcolor='#cfffff'><Font "
             "size='1'><B>&nbsp;dVgl.&nbsp;<BR>&nbsp;Ball&nbsp;</B></FONT></TH>",
         }) {
        // The headings are narrow literals with the umlaut spelled out as its two UTF-8 bytes, so
        // they have to be decoded as UTF-8, not as Latin-1.
        out.add(QString::fromUtf8(h));
    }
    out.add(QStringLiteral("</TR>"));
    const store::Table& s = *d.standings;
    namespace sf = standings_fields;
    // Rows appear in table order. Nothing is sorted by place here, so the order has to be right in
    // the table already.
    for (const int row : d.standingRows) {
        const auto text = [&](const char* f) { return htmlEscaped(s.text(row, f)); };
        const auto trimmed = [&](const char* f) { return htmlEscaped(s.text(row, f).trimmed()); };
        out.add(QStringLiteral("<TR>"));
        out.add(QStringLiteral("<TD><P Align=CENTER><Font size='1'><B>") + text(sf::kPlatz) +
                QStringLiteral(".&nbsp;</B></FONT></TD>"));
        out.add(QStringLiteral("<TD  NOWRAP><Font size='1'>") + text(sf::kNameA) +
                QStringLiteral("&nbsp;</FONT></TD>"));
        out.add(QStringLiteral("<TD  NOWRAP><Font size='1'>") + text(sf::kVereinA) +
                QStringLiteral("&nbsp;</FONT></TD>"));
        out.add(QStringLiteral("<TD><Font size='1'>") + text(sf::kBezirkA) +
                QStringLiteral("&nbsp;</FONT></TD>"));
        out.add(kCenterCell + num(s.intOr0(row, sf::kPunktA), 3) + u':' +
                QString::number(s.intOr0(row, sf::kPunktB)) + kCellEnd);
        out.add(kCenterCell + num(s.intOr0(row, sf::kSatzA), 3) + u':' +
                QString::number(s.intOr0(row, sf::kSatzB)) + kCellEnd);
        out.add(kCenterCell + num(s.intOr0(row, sf::kSatzDiff), 4) + kCellEnd);
        out.add(kCenterCell + num(s.intOr0(row, sf::kBallDiff), 5) + kCellEnd);
        // With zp filled, both parts are joined, so 2 and 1 give 2:1. With zp blank the colon is
        // left out and a non-breaking space comes before zpb, which keeps the cell from being
        // empty. The entity is added after escaping, otherwise its ampersand would be escaped too.
        const QString zp = isBlank(s.text(row, sf::kZp))
                               ? QStringLiteral("&nbsp;") + trimmed(sf::kZpb)
                               : trimmed(sf::kZp) + u':' + trimmed(sf::kZpb);
        out.add(kCenterCell + zp + kCellEnd);
        out.add(kCenterCell + text(sf::kZsd) + kCellEnd);
        out.add(kCenterCell + text(sf::kBalldiffText) + kCellEnd);
        out.add(QStringLiteral("</TR>"));
    }
    out.add(QStringLiteral("</TABLE></TD></TR>"));
    out.add(QStringLiteral("</TABLE></CENTER>"));
}

// The frame and headings are written even when the group has no games table; the list is then
// empty rather than missing.
void gameListTable(Lines& out, const GroupData& d) {
    out.add(QStringLiteral("<CENTER><TABLE BGCOLOR=\"#FFFFF0\" BORDER=\"4\" CELLSPACING=\"2\">"));
    out.add(QStringLiteral(
        "<TR><TD><TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" ALIGN=\"Center\">"));
    for (const char* h : {
             "<TR>",
             "<TH width='50' align='center' bgcolor='#dfffff'>&nbsp;</TH>",
             "<TH width='25' align='right' bgcolor='#dfffff'><Font size='2'>Nr</FONT></TH>",
             "<TH width='122' align='center' bgcolor='#dfffff'><Font "
             "size='2'>&nbsp;Name_A</FONT></TH>",
             "<TH width='70' align='center' bgcolor='#dfffff'><Font "
             "size='1'><B>gegen</B></FONT></TH>",
             "<TH width='25' bgcolor='#dfffff'><Font size='2'>Nr</FONT></TH>",
             "<TH width='130' align='center' bgcolor='#dfffff'><Font "
             "size='2'>&nbsp;Name_B</FONT></TH>",
             "<TH width='59' align='center' bgcolor='#dfffff'><Font "
             "size='2'><B>S\xc3\xa4tze</B></FONT></TH>",
             "</TR>",
         }) {
        out.add(QString::fromUtf8(h));
    }
    if (d.games) {
        const store::Table& g = *d.games;
        // Empty until the first game, so that game always opens with a round heading, even if its
        // round is 0.
        std::optional<long long> round;
        // Games marked in sperr are left out, and they do not trigger a round heading either.
        for (const int row : liveRows(g, true)) {
            const long long runde = g.intOr0(row, "runde");
            // Compares with the previous listed game only. Rounds 1, 1, 2 give two headings, but
            // 1, 2, 1 would give three, so the grouping depends on the row order of the table.
            if (!round || *round != runde) {
                out.add(QStringLiteral("<TR>"));
                out.add(QStringLiteral("<TD><Font size='1'>&nbsp;</FONT></TD>"));
                // One blank cell plus this span of 6 fills the 7 columns of the heading row.
                out.add(QStringLiteral("<TD COLSPAN=6><Font size='1'><B>Runde: ") + num(runde, 2) +
                        QStringLiteral("</B></FONT></TD>"));
                out.add(QStringLiteral("</TR>"));
                round = runde;
            }
            const long long score = g.intOr0(row, u"SÄTZE");
            out.add(QStringLiteral("<TR>"));
            // The game number is padded with zeros to three digits: 7 is shown as 007.
            out.add(QStringLiteral("<TD><Font size='1'>&nbsp;&nbsp;") +
                    QStringLiteral("%1").arg(g.intOr0(row, "spiel"), 3, 10, QLatin1Char('0')) +
                    kCellEnd);
            out.add(QStringLiteral("<TD align='right'><Font size='1'>") +
                    num(g.intOr0(row, "nr_a"), 2) + QStringLiteral("&nbsp;</FONT></TD>"));
            out.add(QStringLiteral("<TD><Font size='1'>&nbsp;") +
                    htmlEscaped(g.text(row, "name_a")) + kCellEnd);
            out.add(QStringLiteral(
                "<TD align='center'><Font size='2'>&nbsp;&nbsp;==>&nbsp;&nbsp;</FONT></TD>"));
            out.add(QStringLiteral("<TD align='right'><Font size='1'>") +
                    num(g.intOr0(row, "nr_b"), 2) + QStringLiteral("&nbsp;</FONT></TD>"));
            out.add(QStringLiteral("<TD><Font size='1'>&nbsp;") +
                    htmlEscaped(g.text(row, "name_b")) + QStringLiteral("&nbsp;</FONT></TD>"));
            // A score of 0 is shown as an open result with underscores, a score of 31 as (3:1).
            out.add(QStringLiteral("<TD align='center'><Font size='1'>(") +
                    (score == 0 ? QStringLiteral("_:_") : scoreText(score)) +
                    QStringLiteral(")</FONT></TD>"));
            out.add(QStringLiteral("</TR>"));
        }
    }
    out.add(QStringLiteral("</TABLE></TD></TR>"));
    out.add(QStringLiteral("</TABLE></CENTER>"));
}

// Players and totals are read from index 1 to g, so tSp, tP and both dimensions of t need at least
// g + 1 entries. Index 0 is not used for a player. Each row holds one player's results against the
// g columns, followed by the totals.
void crossTable(Lines& out, HtmlKind kind, const CrossTable& x) {
    const int g = x.g;
    out.add(QStringLiteral("<CENTER><TABLE BGCOLOR=\"#FFFFF0\" BORDER=\"5\" CELLSPACING=\"2\">"));
    out.add(QStringLiteral(
        "<TR><TD><TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" ALIGN=\"Center\">"));
    out.add(QStringLiteral("<TR>"));
    out.add(QStringLiteral("<TH width='10' bgcolor='#efefef'>&nbsp;</TH>"));
    out.add(QStringLiteral("<TH width='118' bgcolor='#efefef'>&nbsp;</TH>"));
    // The column heading is the seat number in two digits, the same form that starts each row, so
    // row 03 and column 03 belong to the same seat.
    for (int c = 1; c <= g; ++c) {
        out.add(QStringLiteral("<TH width='30' align='CENTER' bgcolor='#cdffff'><Font size='1'>") +
                two(c) + QStringLiteral("</FONT></TH>"));
    }
    for (const char* h : {
             "<TH Width='3'>&nbsp;</TH>",
             "<TH width='40' align='CENTER' bgcolor='#fdaa03'><Font size='1'>Punkte</FONT></TH>",
             "<TH width='30' align='CENTER' bgcolor='#fdaa02'><Font "
             "size='1'>S\xc3\xa4tze</FONT></TH>",
             "<TH width='30' align='CENTER' bgcolor='#fdaa01'><Font size='1'>S.Diff</FONT></TH>",
             "<TH width='30' align='CENTER' bgcolor='#fdaa01'><Font size='1'>Balldi</FONT></TH>",
             "<TH width='20' align='CENTER' bgcolor='#fdaa01'><Font size='1'>d.Vgl</FONT></TH>",
             "<TH width='20' align='CENTER' bgcolor='#fdaa01'><Font size='1'>dBall</FONT></TH>",
             "<TH width='30' align='CENTER' bgcolor='#eedf0f'><Font size='1'>Platz</FONT></TH>",
             "<TH Width='6'>&nbsp;</TH>",
             "</TR>",
         }) {
        out.add(QString::fromUtf8(h));
    }
    const QString cell = QStringLiteral("<TD align='CENTER'><Font size='1'>");
    const QString nb = QStringLiteral("&nbsp;");
    for (int r = 1; r <= g; ++r) {
        const auto& sp = x.tSp[r];
        const CrossTotals& p = x.tP[r];
        // A seat with a blank name still gets its full row to keep the grid square. Its numeric
        // totals are shown as blanks, since otherwise zeros would appear for nobody.
        const bool noPlayer = isBlank(sp[0]);
        out.add(QStringLiteral("<TR>"));
        out.add(QStringLiteral("<TD bgcolor='#cdffff'><Font size='1'><B>&nbsp;") + two(r) +
                QStringLiteral("&nbsp;</B></FONT></TD>"));
        QString name =
            nb + htmlEscaped(sp[0]) + QStringLiteral("<BR>&nbsp;&nbsp;") + htmlEscaped(sp[1]);
        // The third part follows the second after a comma and is left out with its comma when
        // blank. The two kinds differ only in the side on which the space stands.
        if (!isBlank(sp[2])) {
            name += (kind == HtmlKind::Tabelle ? QStringLiteral(",&nbsp;")
                                               : QStringLiteral("&nbsp;,")) +
                    htmlEscaped(sp[2]);
        }
        out.add(QStringLiteral("<TD bgcolor='#eeffff'><Font size='1'>") + name + kCellEnd);
        for (int c = 1; c <= g; ++c) {
            // The diagonal, where a seat would meet itself, is grey. A value of 0 gives an empty
            // score and so a non-breaking space, while 30 gives 3:0.
            const QString score = scoreText(x.t[r][c]);
            out.add(QStringLiteral("<TD align='CENTER' bgcolor=") +
                    (c == r ? QStringLiteral("#cccccc") : QStringLiteral("#ffffff")) +
                    QStringLiteral("><Font size='1'>") + (score.isEmpty() ? nb : score) + kCellEnd);
        }
        out.add(QStringLiteral("<TD>&nbsp;</TD>"));
        out.add(cell + nb + htmlEscaped(p.points) + kCellEnd);
        out.add(cell + nb + htmlEscaped(p.games) + kCellEnd);
        out.add(cell + nb + (noPlayer ? nb : num(p.sdiff, 3)) + kCellEnd);
        out.add(cell + nb + (noPlayer ? nb : num(p.balldiff, 5)) + kCellEnd);
        // zp decides for both values: if it is blank, zsd is not shown either. Otherwise the two
        // stand one above the other in the same cell.
        out.add(
            cell +
            (isBlank(p.zp) ? nb : htmlEscaped(p.zp) + QStringLiteral("<BR>") + htmlEscaped(p.zsd)) +
            kCellEnd);
        out.add(cell + nb + (noPlayer ? nb : htmlEscaped(p.zball)) + kCellEnd);
        out.add(QStringLiteral("<TD align='CENTER'><Font size='1'><B>&nbsp;") +
                htmlEscaped(p.place) + QStringLiteral("</B></FONT></TD>"));
        out.add(QStringLiteral("</TR>"));
    }
    out.add(QStringLiteral("</TABLE></TD></TR>"));
    out.add(QStringLiteral("</TABLE></CENTER>"));
}

}  // namespace

// Both cross-table kinds share one default name and leave the switch by break. Having no default
// label lets a compiler warn when a new HtmlKind is not handled.
QString htmlDefaultFileName(HtmlKind kind) {
    switch (kind) {
        case HtmlKind::Platzierung:
            return QStringLiteral("ruv_platzierung.html");
        case HtmlKind::Liste:
            return QStringLiteral("ruv_liste.html");
        case HtmlKind::Tabelle:
        case HtmlKind::TabellePlatzierung:
            break;
    }
    return QStringLiteral("ruv_tabellen.html");
}

QString htmlCompletionText(HtmlKind kind) {
    switch (kind) {
        case HtmlKind::Platzierung:
            return QStringLiteral("Ergebnisse als HTML-Datei fürs Internet gespeichert!");
        case HtmlKind::Liste:
            return QStringLiteral(
                "Spiele-Liste + Endergebniss als HTML-Datei fürs Internet gespeichert!");
        case HtmlKind::Tabelle:
        case HtmlKind::TabellePlatzierung:
            break;
    }
    return QStringLiteral("Tabellen als HTML-Datei fürs Internet gespeichert!");
}

QString htmlDoneMessage(HtmlKind kind, const QString& path) {
    return QStringLiteral("E R L E D I G T  !!\n\n") + htmlCompletionText(kind) +
           QStringLiteral("\n\n") + path;
}

// The first undeleted row that matches both prefixes decides, even if its daten field is blank;
// later matches are not tried. Comparing prefixes accepts fields with trailing text or padding.
QString turnierName(const store::Table& settings) {
    for (int row = 0; row < settings.recordCount(); ++row) {
        if (settings.isDeleted(row)) continue;
        if (settings.text(row, "ko_ruv").startsWith(QLatin1String("RUV")) &&
            settings.text(row, "zweck").startsWith(QLatin1String("TURNIERNAME"))) {
            return settings.text(row, "daten").trimmed();
        }
    }
    return {};
}

std::vector<platform::Message> evaluateHtmlGroups(const store::WorkFolder& work,
                                                  const std::vector<HtmlGroup>& groups) {
    std::vector<platform::Message> told;
    // Loaded once for all groups. A StoreError from here reaches the caller before any group has
    // been evaluated.
    const store::Table ausw = store::Table::load(work.path(QString::fromLatin1(tables::kTtAusw)));
    for (const HtmlGroup& group : groups) {
        const QString code = group.code.trimmed();
        for (int row = 0; row < ausw.recordCount(); ++row) {
            // Both sides are trimmed, so padding in the table or in the choice does not prevent a
            // match.
            if (ausw.isDeleted(row) || ausw.text(row, "gruppe").trimmed() != code) continue;
            const GroupEvaluation done =
                start_auswertung(work, code, static_cast<int>(ausw.intOr0(row, "gr_sys")),
                                 static_cast<int>(ausw.intOr0(row, "t2_5satz")));
            told.insert(told.end(), done.messages.begin(), done.messages.end());
            // Only the first matching row counts. A second row with the same code would otherwise
            // evaluate the group again and repeat its messages.
            break;
        }
    }
    return told;
}

// Reads the tables and formats them but evaluates nothing. The page head and end are written even
// if every group is skipped, so the result is a complete page in any case.
QString htmlPageText(const store::WorkFolder& work, HtmlKind kind,
                     const std::vector<HtmlGroup>& groups, const QString& name) {
    Lines out;
    pageHead(out);
    bool blockDone = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const QString code = groups[i].code.trimmed();
        const GroupData d = loadGroup(work, code);
        // The game list can do without standings; the other kinds dereference them below and would
        // fail without this check. Skipping also bypasses blockDone = true, so the next group can
        // still take over the headline with the name.
        if (kind != HtmlKind::Liste && !d.hasStandings()) continue;
        const auto head = headline(kind, i == 0, blockDone, name);
        switch (kind) {
            case HtmlKind::Platzierung:
                blockHeading(out, kind, code, head);
                placementTable(out, kind, code, d);
                break;
            case HtmlKind::Liste:
                blockHeading(out, kind, code, head);
                gameListTable(out, d);
                if (d.hasStandings()) {
                    spacer(out, kind);
                    placementTable(out, kind, code, d);
                }
                break;
            case HtmlKind::Tabelle:
            case HtmlKind::TabellePlatzierung: {
                // An empty table with the structure of a games table, used when the group has
                // none, so that the cross table can still be built from the standings.
                const store::Table noGames(QString(), tables::gameTable());
                const CrossTable x =
                    ini_html_tab(*d.standings, d.games ? *d.games : noGames, groups[i].seats);
                blockHeading(out, kind, code, head);
                crossTable(out, kind, x);
                if (kind == HtmlKind::TabellePlatzierung) {
                    spacer(out, kind);
                    placementTable(out, kind, code, d);
                }
                break;
            }
        }
        // Set only after a block has really been written; headline() uses it to show the name no
        // more than once.
        blockDone = true;
    }
    pageEnd(out);
    return out.text();
}

// Encoding is the last step, applied to the finished text, so all code before it works with
// Unicode strings.
QByteArray htmlPageBytes(const store::WorkFolder& work, HtmlKind kind,
                         const std::vector<HtmlGroup>& groups, const QString& name) {
    return store::cp1252::encode(htmlPageText(work, kind, groups, name));
}

// Only the last path component changes: Export/Gruppe_A.HTML becomes Export/gruppe_a.html. The
// folder keeps its case, since a lower-case folder name could mean another folder on a
// case-sensitive file system. No extension is added.
QString htmlSavePath(const QString& chosenPath) {
    const QFileInfo info(chosenPath);
    return QDir(info.path()).filePath(info.fileName().toLower());
}

// QSaveFile writes to a temporary file and puts it in place of the target only in commit(). On a
// failed open, a short write or a failed commit, an earlier page at this path therefore stays
// intact.
bool writeHtmlPage(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool previewHtmlPage(const QString& path) {
    return platform::documentOpener().open(path);
}

// Works in a single pass over the input, so the ampersand of an entity just written is not escaped
// again, as it could be with three successive replacements. Quotation marks stay as they are: the
// result fits text between tags, not attribute values.
QString htmlEscaped(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'&') {
            out += QStringLiteral("&amp;");
        } else if (c == u'<') {
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace groupstage
