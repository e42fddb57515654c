#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "knockout/engine/partition.h"
#include "store/dbf_table.h"

// The HTML pages of the knock-out draws: the page head and end, the draw tables of the main
// draws with their connectors drawn by coloured cells, the 4-slot and 2-slot placement draws.
// Every item is written after a CR LF. The page is Windows-1252, as it says in its head, and
// every text from the tables is written as text: a name cannot change the page.
namespace knockout::output {

// "&", "<", ">", '"' and "'" as entities, and any character Windows-1252 cannot hold as a
// numeric reference.
QString htmlText(const QString& value);

class HtmlItems {
  public:
    void add(const QString& item);
    const QString& text() const { return text_; }
    QByteArray bytes() const;  // Windows-1252

  private:
    QString text_;
};

// A slot of a draw as the page shows it: blank when the bracket row holds nothing there,
// otherwise the text the player list gives (which may be empty).
struct HtmlSlot {
    bool blank = true;
    QString text;
};

struct HtmlRecord {
    int setz = 0;  // `Setz_Nr`
    int mal = 0;   // `Mal`
    HtmlSlot player, winner;
    QString result;  // `Ergebnis` as stored
};

// The record of a bracket row: the player with club and district, the winner by name.
HtmlRecord htmlRecord(const store::Table& bracket, int row, const store::Table* players);
// The records of a draw of the partition, `Setz_Nr` 1 first.
std::vector<HtmlRecord> htmlDrawRecords(const store::Table& bracket,
                                        const engine::PartitionRef& part,
                                        const engine::DrawDef& draw, const store::Table* players);

namespace html {

// The cell kinds of the draw tables; texts are written as text.
QString lightCell(const HtmlSlot& slot);
QString darkCell(const HtmlSlot& slot);
QString placeholderCell();
QString connectorCell(const char* colour, int rows);
QString resultCell(const QString& result);
QString emptyCell();
QString labelCell(const QString& label, bool centred = false);

inline constexpr const char* kTeal = "#00707F";
inline constexpr const char* kBlack = "#000000";

}  // namespace html

// "<HTML>" up to the opening of the centred main table: the title, the headline in large
// letters and the title again under it.
void htmlPageHead(HtmlItems& out, const QString& title, const QString& headline);
// Closes the main table, the centring, the body and the page.
void htmlPageEnd(HtmlItems& out);
// The centred title table: the headline in large letters and the subtitle under it.
void htmlTitleBlock(HtmlItems& out, const QString& headline, const QString& subtitle);
// Opens and closes the centred main table, whose rows hold the parts of a draw.
void htmlFrameOpen(HtmlItems& out);
void htmlFrameClose(HtmlItems& out);
// The spacer row of the main table between two halves.
void htmlSpacerRow(HtmlItems& out);

// A main draw of records.size() slots. roundNames: the captions of the winner columns 1..m as
// markup (the last, the champion's, usually empty); m is their number. padded: the gap cells
// after the second column's result that the draws of the TOP systems and the sixteen-player
// draws carry; the eight-player draw has none. firstHead: the caption over the player slots, as
// markup (a draw whose players all come from elsewhere has none).
void htmlDrawTable(HtmlItems& out, const std::vector<HtmlRecord>& records,
                   const QStringList& roundNames, bool padded = true,
                   const QString& firstHead = QStringLiteral("1.Runde"));
// The placement draws of four and of two records; rightAligned: the two-slot table stands at
// the right of its cell (the eight-player page) instead of in its middle.
void htmlFourSlotTable(HtmlItems& out, const std::vector<HtmlRecord>& records);
void htmlTwoSlotTable(HtmlItems& out, const std::vector<HtmlRecord>& records,
                      bool rightAligned = false);

}  // namespace knockout::output
