/*
 * Exports full names and clubs to a workbook. exportLongNames() drives the steps: namePairs()
 * collects whom to look up, the operator confirms, lookUpLongNames() finds the persons by internal
 * number, and longNamesWorkbook() lays out the sheet that is then saved. Each step can end the run
 * early, and nothing is written before the last one, so an existing file survives a refusal, a
 * load error or an empty result.
 */
#include "participants/long_names.h"

#include <QDir>
#include <set>

#include "participants/row_sort.h"
#include "platform/messages.h"
#include "platform/spreadsheet_export.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace participants {
namespace {

constexpr int kLastBoldCol = 7;  // G
constexpr int kFontSize = 11;

// The texts name the folder as the operators know it, whatever it maps to on this machine.
const QString kShownFolder = QStringLiteral("C:\\Externe_v_Ergebnisanzeige");

QString question() {
    return QStringLiteral(
               "Übertragen der Namen aus 'Spieler_ttr.dbf' nach Excel\n"
               "(vollständiger Name und Verein für Urkunden.)\n"
               "nach:  ") +
           kShownFolder + u'\\' + QLatin1String(kLongNamesFile);
}

QString savedText() {
    return QStringLiteral("Datei in ") + kShownFolder +
           QStringLiteral("\n\nals   'Langname_Spieler_fuer_Urkunden.xlsx'   gespeichert !");
}

}  // namespace

std::vector<NamePair> namePairs(const store::Table& t) {
    std::vector<int> rows = liveRows(t, [](const store::Table& tt, int r) {
        return !tt.trimmed(r, "internalnr").isEmpty() && !tt.trimmed(r, "gruppe").isEmpty();
    });
    // This order carries through to the workbook, since the later steps keep the order of the
    // pairs.
    rows = sortRows(t, std::move(rows), {fieldsKey({"name", "internalnr"})});
    std::vector<NamePair> pairs;
    // A participant duplicated for a second age class has two rows with the same name and number
    // and must appear once. The same number under two spellings of the name stays two pairs and
    // gives two lines.
    std::set<std::pair<QString, QString>> seen;
    for (int r : rows) {
        const QString name = t.text(r, "name");
        const QString nr = t.text(r, "internalnr");
        if (seen.insert({name, nr}).second) pairs.push_back({name, nr});
    }
    return pairs;
}

std::vector<LongName> lookUpLongNames(const std::vector<NamePair>& pairs, const store::Table& p) {
    std::vector<LongName> out;
    for (const NamePair& pair : pairs) {
        // Takes the first undeleted person with the number; the break keeps a number stored twice
        // from adding a second line.
        for (int r = 0; r < p.recordCount(); ++r) {
            if (p.isDeleted(r) || !store::exactEquals(p.text(r, "InternalNr"), pair.internalNr)) {
                continue;
            }
            out.push_back({p.text(r, "Vorname"), p.text(r, "Nachname"), p.text(r, "Verein")});
            break;
        }
    }
    return out;
}

platform::Workbook longNamesWorkbook(const std::vector<LongName>& names) {
    platform::Workbook book;
    platform::Sheet& sheet = book.sheet();
    platform::PageSetup& page = sheet.page();
    page.orientation = platform::Orientation::Portrait;
    page.printGridlines = true;
    page.centerHorizontally = true;

    const char* headings[] = {"Name", "Verein", "Nachname", "Vorname"};
    for (int c = 0; c < 4; ++c) sheet.setText(1, c + 1, QLatin1String(headings[c]));
    sheet.setBold({1, 1, 1, kLastBoldCol});
    // Sheet rows and columns count from 1 and row 1 holds the headings, so names start in row 2.
    int row = 2;
    for (const LongName& n : names) {
        // Only the combined name is trimmed: "Anna   " and "Muster  " become "Anna Muster", while
        // the other columns take the fields as stored.
        sheet.setText(row, 1, n.firstName.trimmed() + u' ' + n.surname.trimmed());
        sheet.setText(row, 2, n.club);
        sheet.setText(row, 3, n.surname);
        sheet.setText(row, 4, n.firstName);
        ++row;
    }
    const platform::CellRange all{1, 1, row, kLastBoldCol};
    sheet.setFontSize(all, kFontSize);
    sheet.fitColumns(all);
    return book;
}

void exportLongNames(QWidget* /*parent*/, const ParticipantView& view, const QString& folder) {
    auto& msg = platform::messages();
    const std::vector<NamePair> pairs = namePairs(view.ttAlle());
    if (pairs.empty()) {
        msg.timed(QStringLiteral("Keine Teilnehmer mit Gruppenzuordnung und einer internen "
                                 "Click-tt Nr!"),
                  2000);
        return;
    }
    if (msg.ask(question(), {}, platform::Icon::Question, platform::Buttons::YesNo) !=
        platform::Answer::Yes) {
        return;
    }
    const store::WorkFolder& work = view.session.folder();
    // Without the person table the export ends silently, even after a Yes.
    if (!work.exists(QLatin1String(kPersonTable))) return;

    std::vector<LongName> names;
    try {
        // Loading can fail with a StoreError; it is shown here and goes no further up.
        names = lookUpLongNames(pairs, store::Table::load(work.path(QLatin1String(kPersonTable))));
    } catch (const store::StoreError& e) {
        msg.tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return;
    }
    if (names.empty()) return;

    platform::Workbook book = longNamesWorkbook(names);
    // The start-up makes the display folder; a folder gone since is made again.
    QDir().mkpath(folder);
    // The old file is replaced only by a complete new one, and only then is success reported.
    const QString path = store::WorkFolder(folder).path(QLatin1String(kLongNamesFile));
    // On false the run ends here, so the success text appears only after a completed save.
    if (!platform::saveOrTell(book, path)) return;
    msg.timed(savedText(), 4000);
}

}  // namespace participants
