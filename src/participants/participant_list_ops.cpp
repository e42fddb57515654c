/*
 * Runs the printed and Excel participant lists through one shared routine; small functions supply
 * its menu entries and message texts. runListOperation gets its menu, output and message display
 * from the callbacks and actions in the context and draws nothing itself. It works on the caller's
 * own ParticipantList, so filter and order are swapped for the run and set back at the end. The
 * calls for menu and output go through guarded, which turns an exception into the error box and
 * lets the next step follow.
 */
#include "participants/participant_list_ops.h"

#include <exception>

#include "platform/outcome.h"
#include "store/store_error.h"

namespace participants {

QString menuHeading(bool withGroup) {
    return withGroup ? QStringLiteral("Teiln. mit Gruppenzuteilung")
                     : QStringLiteral("Teiln. ohne Gruppenzuteilung");
}

// The answer of the menu is an index into this vector, so the separator takes up a number too:
// with groups, "Name sortiert" is 4 and not 3. Without groups it is 2.
std::vector<ListChoice> menuChoices(bool withGroup) {
    const QString ditto = QStringLiteral("   \"   ");
    const ListChoice club{QStringLiteral("  nach Verein sortiert"),
                          QStringLiteral("verein"),
                          QStringLiteral("Tln_verein_g"),
                          {},
                          QStringLiteral("Excel_tln")};
    const ListChoice gruppe{ditto + QStringLiteral("Gruppe sortiert"),
                            QStringLiteral("gruppe"),
                            QStringLiteral("Tln_gruppe_g"),
                            {},
                            QStringLiteral("Excel_tln_2")};
    const ListChoice ak{ditto + QStringLiteral("Altersklasse sortiert"),
                        QStringLiteral("ak"),
                        QStringLiteral("Tln_alterskl_g"),
                        {},
                        QStringLiteral("Excel_tln_3")};
    ListChoice separator;
    separator.separator = true;
    // Shares the layout Tln_allg_g with the unsorted list; tag and mUeberschr1 tell the two
    // printouts apart.
    const ListChoice name{ditto + QStringLiteral("Name sortiert"), QStringLiteral("name"),
                          QStringLiteral("Tln_allg_g"), QStringLiteral("(nach Name sortiert)"),
                          QStringLiteral("Excel_tln_4")};
    const ListChoice district{ditto + QStringLiteral("Bezirk/Bemerk. sort."),
                              QStringLiteral("bezirk"),
                              QStringLiteral("Tln_bezirk_g"),
                              {},
                              QStringLiteral("Excel_tln_5")};
    const ListChoice unsortiert{QStringLiteral(" unsortiert"),
                                {},
                                QStringLiteral("Tln_allg_g"),
                                QStringLiteral("(unsortiert)"),
                                QStringLiteral("Excel_tln_6")};
    if (withGroup) return {club, gruppe, ak, separator, name, district, unsortiert};
    return {club, ak, name};
}

QString noParticipantsMessage(bool withGroup) {
    return withGroup ? QStringLiteral(
                           "Es wurden noch keine Gruppen festgelegt !\n\n"
                           "Im Start-Programm: 'Spieler den Gruppen zuordnen.'  aufrufen !")
                     : QStringLiteral("Keine Teilnehmer ohne Gruppenzuteilung !");
}

QString errorAllg1Text(int number, const QString& message, const QString& statement,
                       const QString& routine, int line) {
    return QStringLiteral("Fehlernummer:  ") + QString::number(number) +
           QStringLiteral("\nFehlermeldung: ") + message + QStringLiteral("\nCodezeile:   ") +
           statement + QStringLiteral("\nZeilen-Nr:    ") + QString::number(line) +
           QStringLiteral("\nProgrammteil:   ") + routine;
}

platform::Message error_allg1(int number, const QString& message, const QString& statement,
                              const QString& routine, int line) {
    return platform::toTell(errorAllg1Text(number, message, statement, routine, line),
                            QStringLiteral("FEHLERMELDUNG:"), platform::Icon::Question);
}

namespace {

void tell(const ListOperationContext& ctx, const platform::Message& message) {
    // A context without tell loses the message but does not stop the operation.
    if (ctx.tell) ctx.tell(message);
}

// Runs one step under the error box; false when it failed.
template <class F>
bool guarded(const ListOperationContext& ctx, int step, const QString& statement, F&& body) {
    // A StoreError goes out with number 1 and its own message(), other standard exceptions with
    // number 2 and their what(). The step number takes the place of the line number in the box.
    try {
        body();
        return true;
    } catch (const store::StoreError& e) {
        tell(ctx, error_allg1(kStoreErrorNumber, e.message(), statement, ctx.routine, step));
    } catch (const std::exception& e) {
        tell(ctx, error_allg1(kOtherErrorNumber, QString::fromLocal8Bit(e.what()), statement,
                              ctx.routine, step));
    }
    return false;
}

}  // namespace

void runListOperation(ListKind kind, ParticipantList& list, const ListOperationContext& ctx) {
    const bool grouped = withGroup(kind);

    // 2: the operation works on the list, not on a half-typed entry.
    guarded(ctx, 2, QStringLiteral("griddat_in_input()"), [&] {
        if (ctx.endNewMode) ctx.endNewMode();
    });

    // 3: where the list stands, to come back to it.
    std::optional<int> remembered;
    const QString rememberedOrder = list.orderTag();
    // A copy, because clearFilter below empties the very object that filter() refers to.
    const store::RowFilter rememberedFilter = list.filter();
    // A list at its end has no row to remember: remembered stays empty and the operation finishes
    // on the first row instead.
    if (list.atEnd())
        list.last();
    else
        remembered = list.current();
    QString mUeberschr1;
    const QString ueschr0 = ctx.turnierName;

    // 4
    list.clearFilter();
    list.setOrder({});

    // 5
    const std::vector<ListChoice> choices = menuChoices(grouped);
    // Stays -1 if the menu throws, so a failed menu counts as one closed without a choice.
    int chosen = -1;
    guarded(ctx, 5, QStringLiteral("menu"), [&] {
        chosen = ctx.chooseFromMenu ? ctx.chooseFromMenu(menuHeading(grouped), choices) : -1;
    });
    if (chosen >= 0 && chosen < static_cast<int>(choices.size()) && !choices[chosen].separator) {
        const ListChoice& c = choices[chosen];
        // 6
        list.setFilter([grouped](const store::Table& t, int r) {
            // With grouped true, a row with a group gives false != true and is kept, a blank one
            // true != true and drops out. With grouped false it is the other way round.
            return t.trimmed(r, "gruppe").trimmed().isEmpty() != grouped;
        });
        // For the Excel list the filter serves this count alone: excelList gets the folder and 1
        // or 0 for with or without a group, not the rows.
        if (list.count() == 0) {
            tell(ctx, platform::toTell(noParticipantsMessage(grouped)));
        } else if (!isExcel(kind)) {
            // 7: the printed list.
            guarded(ctx, 7, QStringLiteral("REPORT FORM ") + c.layout, [&] {
                // The order must be set before rows() is called, which lists the rows under the
                // order and filter then in force. An empty tag prints in entry order.
                list.setOrder(c.tag);
                mUeberschr1 = c.mUeberschr1;
                ctx.actions->printList(c.layout, list.table(), list.rows(), ueschr0, mUeberschr1,
                                       ctx.printerDialog);
            });
        } else {
            // 7: the Excel list reads tt_alle itself.
            guarded(ctx, 7, c.excelList,
                    [&] { ctx.actions->excelList(c.excelList, ctx.work, grouped ? 1 : 0); });
        }
    }

    // 8: the list as it was; the filter shown by the filter controls stays in force.
    list.clearFilter();
    list.setOrder(rememberedOrder);
    list.setFilter(rememberedFilter);
    list.first();
    // setCurrent takes a row unchecked, so a remembered row that the restored filter shuts out is
    // passed over and the list stays where first() put it.
    if (remembered && list.passes(*remembered)) list.setCurrent(remembered);
}

}  // namespace participants
