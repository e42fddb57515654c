// The command bar of the Top24 variant A window.
#include <QPushButton>
#include <QScrollArea>

#include "knockout/common/popup_choice.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_board.h"
#include "knockout/top24a/top24a_commands.h"
#include "knockout/top24a/top24a_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/layouts/top48_plaetze.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/places_list.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"
#include "platform/not_available.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::top24a {

namespace {

constexpr int kPlaces = 24;

QString captionOf(const char* member) {
    for (const top48::CommandDef& d : top24aCommandDefs())
        if (QLatin1String(d.member) == QLatin1String(member)) return QString::fromUtf8(d.caption);
    return QString::fromLatin1(member);
}

QString sexWord(Sex sex) {
    return sex == Sex::Men ? QStringLiteral("männlich") : QStringLiteral("weiblich");
}

}  // namespace

// The outputs (umpire sheets, printed draws, the HTML page, the spreadsheet) and the schedule
// come with their own programs; until then each button says so.

void Form_Top24a::cmdSchiriZettel() {
    info_->hide();
    platform::tellNotAvailable(captionOf("Cmd_Schiri_Zettel"));
}

void Form_Top24a::cmdDrucken() {
    info_->hide();
    platform::tellNotAvailable(captionOf("Cmd_Drucken"));
}

void Form_Top24a::cmdHtml() {
    info_->hide();
    platform::tellNotAvailable(captionOf("Cmd_Htlm"));
}

void Form_Top24a::cmdExcel() {
    info_->hide();
    platform::tellNotAvailable(captionOf("Cmd_Excel"));
}

void Form_Top24a::cmdZeitplan() {
    info_->hide();
    platform::tellNotAvailable(captionOf("Cmd_Zeitplan"));
}

void Form_Top24a::schiriEinzel(const QString&) {
    platform::tellNotAvailable(QStringLiteral("Schieri-Zettel"));
}

void Form_Top24a::markierungEntfernen(const QString&) {
    platform::tellNotAvailable(QStringLiteral("Schieri-Zettel"));
}

// The window's own commands.

void Form_Top24a::cmdGruppen() {
    info_->hide();
    groups_->show();
    groups_->raise();
}

void Form_Top24a::cmdInfo() {
    info_->show();
    info_->raise();
}

void Form_Top24a::makePlacesList() {
    const auto e = engine();
    store::Table* b = bracket();
    const auto p = shownPartition();
    const QString path = work_.tablePath(QLatin1String(kTop24aPlaetze));
    store::Table t = top48::blankPlacesList(path, sex_, kPlaces);
    if (e && b && p) {
        for (const engine::PlaceEntry& entry : e->places(*p)) {
            if (entry.number <= 0 || entry.place < 1 || entry.place > kPlaces) continue;
            top48::namePlace(t, entry.place - 1, players(), entry.number, entry.name);
        }
    }
    t.save();
}

void Form_Top24a::cmdPlaetze() {
    info_->hide();
    if (!bracket()) return;
    try {
        top48::blankPlacesList(work_.tablePath(QLatin1String(kTop24aPlaetze)), sex_, kPlaces)
            .save();
        barCode8Pause_ = true;
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        if (choice.isEmpty()) {
            barCode8Pause_ = false;
            return;
        }
        makePlacesList();
        const store::Table places =
            store::Table::load(work_.tablePath(QLatin1String(kTop24aPlaetze)));
        if (choice == print) {
            const platform::report::TableRows rows(places);
            platform::reportOutput().preview(platform::report::render(
                top48::layouts::placesLayout(QStringLiteral("Top24a_KO_Plaetze"),
                                             QStringLiteral("TOP 24")),
                rows));
        } else {
            platform::Workbook book = top48::placesWorkbook(
                places, QStringLiteral("TOP 24  Platzierungen (%1)").arg(sexWord(sex_)));
            platform::saveAndOpen(
                book, platform::freshExportPath(work_.dir(),
                                                QStringLiteral("Top24a_Platzierungen.xlsx")));
        }
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    endPause();
}

void Form_Top24a::cmdClear() {
    info_->hide();
    barCode8Pause_ = true;
    if (drawExists()) {
        const QString both = QStringLiteral("KO-Felder männl. + weibl. löschen");
        const QString men = QStringLiteral("nur KO-Feld männlich löschen");
        const QString women = QStringLiteral("nur KO-Feld weiblich löschen");
        const QString choice =
            popupChoice(this, {both, QString(), men, women, QString(), QStringLiteral("ABBRUCH")});
        if (choice != both && choice != men && choice != women) {
            barCode8Pause_ = false;
            return;
        }
        const QString text =
            choice == both  ? QStringLiteral("Top24 KO-Felder m/w löschen und neu erstellen ?")
            : choice == men ? QStringLiteral("Top24 KO-Feld männl. löschen und neu erstellen ?")
                            : QStringLiteral("Top24 KO-Feld weibl. löschen und neu erstellen ?");
        const platform::Answer a = platform::messages().ask(
            text, QStringLiteral("ACHTUNG:  TOP24 KO-Daten werden gelöscht !"),
            platform::Icon::Stop, platform::Buttons::YesNo, platform::Answer::Yes);
        if (a == platform::Answer::Yes) {
            clearDraws(choice == both  ? ClearChoice::Both
                       : choice == men ? ClearChoice::Men
                                       : ClearChoice::Women);
            platform::messages().timed(QStringLiteral("ERLEDIGT !"), 1000);
        }
    }
    endPause();
}

void Form_Top24a::clearDraws(ClearChoice choice) {
    groups_->emptyLists();
    if (choice != ClearChoice::Both) {
        const auto e = engine();
        store::Table* b = bracket();
        if (!e || !b) return;
        const Sex sex = choice == ClearChoice::Men ? Sex::Men : Sex::Women;
        const auto p =
            engine::findPartition(*b, engine::top24aSystem(), sex == Sex::Men ? "H" : "D").ref;
        if (p) apply(e->clearPartition(*p));
        chooseSex(sex_);
        return;
    }
    session_.closeAll();
    for (const char* t : {kTop24aKo, kTop24aSpieler}) work_.removeTable(QLatin1String(t));
    const store::WorkFolder display(platform::displayFolder());
    for (const char* t : {kTop24aKo, kTop24aSpieler})
        display.remove(shell::displayName(QLatin1String(t)));
    top48Changed_ = spiChanged_ = false;
    // No match is called any more: every table is free.
    if (store::Table* o = occupancy()) {
        engine::clearOccupancy(*o);
        try {
            o->save();
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                      platform::Icon::Stop);
        }
        refreshTableWindow();
    }
    barCode24Aktiv_ = false;
    commands_->button("Cmd_BarCode")->setText(QString());
    barcode_aktivieren();
    // clear_felder
    for (const top48::SlotLabelDef& s : top24aBoard().slotDefs)
        if (top48::SlotLabel* l = area_->slotLabel(s.name)) l->paint({}, top48::kReady);
    area_->setResultsReachable(false);
    feld_anzeigen();
}

void Form_Top24a::cmdBarCode() {
    QPushButton* b = commands_->button("Cmd_BarCode");
    if (drawExists()) {
        barCode24Aktiv_ = !barCode24Aktiv_;
        b->setText(barCode24Aktiv_ ? QStringLiteral("Ein") : QString());
        barcode_aktivieren();
        return;
    }
    barCode24Aktiv_ = false;
    b->setText(QString());
    barcode_aktivieren();
    platform::messages().timed(QStringLiteral("noch keine Top24  Datei vorhanden !"), 2500);
}

}  // namespace knockout::top24a
