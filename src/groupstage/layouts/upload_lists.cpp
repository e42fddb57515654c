/*
 * Builds five plain lists that differ only in name, title, paper direction and columns. Each
 * public function passes a constant column table to listLayout, which derives both the heading row
 * and the detail fields from it, so the two cannot drift apart. A new list therefore needs only a
 * table and a call, provided its columns fit the chosen paper direction.
 */
#include <QFont>
#include <vector>

#include "groupstage/layouts/report_layouts.h"
#include "platform/report_headings.h"

namespace groupstage::layouts {

using platform::report::Context;

namespace {

// One column of a list, used for its heading and its detail field alike. x and width are in the
// layout's units, and the two texts are read as UTF-8 where they are not plain ASCII.
struct ListColumn {
    qreal x;
    qreal width;
    const char* heading;
    const char* field;  // "SÄTZE" is shown as the match score a:b
};

// The columns are only viewed through the span, and their order decides the order of headings and
// fields. Nothing checks for overlap, so each x has to lie at or beyond the x plus width of the
// column before.
Layout listLayout(const char* name, const char* title, std::span<const ListColumn> columns,
                  bool wide) {
    Layout l;
    l.name = QString::fromLatin1(name);
    l.page = Layout::a4(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    l.font = QFont(QStringLiteral("Arial"), 9);
    const qreal w = l.contentWidth();
    const QFont heading(QStringLiteral("Arial"), 13, QFont::Bold);
    const QFont bold(QStringLiteral("Arial"), 9, QFont::Bold);
    // Converted once and captured by value below, as the heading formula is called after this
    // function has returned. UTF-8 matters for titles such as "Nicht übernommene Spiele".
    const QString titleText = QString::fromUtf8(title);
    l.pageHeader.height = 20;
    platform::report::addPageHeading(
        l.pageHeader, w,
        {[titleText](const Context&) { return titleText; }, heading, std::nullopt, std::nullopt});
    std::vector<platform::report::ColumnHeading> headings;
    for (const ListColumn& c : columns) headings.push_back({c.x, c.width, c.heading});
    platform::report::addColumnHeadings(l.pageHeader, w, 11, 6, headings, bold, true);
    l.detail.height = 5.5;
    for (const ListColumn& c : columns) {
        const QString field = QString::fromUtf8(c.field);
        // The score column is picked by its field name, so the text in the column table must match
        // exactly, capitals and umlaut included. Here 31 prints as 3:1; an empty value counts as 0
        // and prints as 0:0.
        if (field == u"SÄTZE") {
            l.detail
                .formula({c.x, 0, c.width, 5.5},
                         [field](const Context& ctx) {
                             const int s = ctx.text(field).trimmed().toInt();
                             return QString::number(s / 10) + u':' + QString::number(s % 10);
                         })
                .named(QStringLiteral("ergebnis"))
                .aligned(Qt::AlignCenter);
        } else {
            // The item is named after the field in lower case, whereas the score item above is
            // named "ergebnis".
            l.detail.field({c.x, 0, c.width, 5.5}, field).named(field.toLower());
        }
    }
    return l;
}

// Shared by Einzelergebn_1 and Einzelergebn_2, so a change here alters both lists. The last column
// ends at 260 + 16 = 276, which is why both are printed wide.
constexpr ListColumn kGameColumns[] = {{0, 20, "Gruppe", "gruppe"},
                                       {22, 12, "Spiel", "spiel"},
                                       {36, 42, "Name_A", "name_a"},
                                       {80, 30, "Verein A", "verein_a"},
                                       {112, 34, "Altersklasse A", "ak_group_a"},
                                       {148, 42, "Name_B", "name_b"},
                                       {192, 30, "Verein B", "verein_b"},
                                       {224, 34, "Altersklasse B", "ak_group_b"},
                                       {260, 16, "Sätze", "SÄTZE"}};

}  // namespace

Layout Einzelergebn_1() {
    return listLayout("Einzelergebn_1", "In der XML-Export Datei enthaltene Spiele", kGameColumns,
                      true);
}

Layout Einzelergebn_2() {
    return listLayout("Einzelergebn_2", "Nicht übernommene Spiele", kGameColumns, true);
}

Layout No_Export_Tln() {
    static constexpr ListColumn columns[] = {
        {0, 20, "Gruppe", "gruppe"},     {22, 44, "Name", "name_a"},
        {68, 34, "Verein", "verein_a"},  {104, 36, "Altersklasse", "ak_group_a"},
        {142, 22, "Player", "player_a"}, {166, 24, "Intern-Nr.", "internr_a"}};
    return listLayout("No_Export_Tln", "Teilnehmer ohne Click-tt Daten", columns, false);
}

Layout No_Export_Ak() {
    // Two players with club and age class have to fit the narrow page, so the columns are cut down
    // to gaps of 1: Gruppe ends at 16 and Spiel starts at 17. The last one ends at 163 + 18 = 181.
    static constexpr ListColumn columns[] = {
        {0, 16, "Gruppe", "gruppe"},       {17, 10, "Spiel", "spiel"},
        {28, 34, "Name_A", "name_a"},      {63, 22, "Verein A", "verein_a"},
        {86, 18, "AK A", "ak_group_a"},    {105, 34, "Name_B", "name_b"},
        {140, 22, "Verein B", "verein_b"}, {163, 18, "AK B", "ak_group_b"}};
    return listLayout("No_Export_Ak", "Gruppen mit verschiedenen Altersklassen", columns, false);
}

Layout ctt_Dopp_fehler() {
    // The field names are looked up as written, so the leading underscore of _name1 and _name2
    // belongs to them.
    static constexpr ListColumn columns[] = {
        {0, 14, "Typ", "type0"},          {15, 26, "Altersklasse", "age_group"},
        {42, 34, "Partner 1", "_name1"},  {77, 20, "Player 1", "player1"},
        {98, 34, "Partner 2", "_name2"},  {133, 20, "Player 2", "player2"},
        {154, 26, "Verein 1", "verein1"},
    };
    return listLayout("ctt_Dopp_fehler", "In Click-tt fehlende oder falsche Doppel-Paarungen",
                      columns, false);
}

}  // namespace groupstage::layouts
