#pragma once

#include "knockout/common/output_steps.h"
#include "knockout/engine/tree.h"
#include "knockout/output/output_commands.h"

// The output commands of a knock-out window as its buttons and slot menu run them: worked on
// the system's profile and shown through the program's report output and message service.
struct OutputCommands {
    knockout::output::OutputTables tables;
    const knockout::output::OutputProfile& profile;

    using Shown = knockout::output::Shown;

    // True when marks were saved.
    bool batch(const Shown& shown, bool codes, bool satz4 = false) const {
        return knockout::showSheetRun(
            knockout::output::batchSheetRun(tables, profile, shown, codes, satz4), tables.bracket);
    }
    bool single(const Shown& shown, knockout::engine::SlotName at, bool codes,
                bool satz4 = false) const {
        return knockout::showSheetRun(
            knockout::output::singleSheetRun(tables, profile, shown, at, codes, satz4),
            tables.bracket);
    }
    // True when there was a mark.
    bool removeMark(const Shown& shown, knockout::engine::SlotName at) const {
        return platform::show(knockout::output::removeSheetMark(tables, profile, shown, at));
    }
    void print(const Shown& shown) const {
        knockout::showPrintRun(knockout::output::printRun(tables, profile, shown));
    }
    void html(const Shown& shown, const knockout::output::HtmlSaveChooser& chooser) const {
        knockout::htmlCommand(tables, profile, shown, chooser, nullptr);
    }
    void workbook(const Shown& shown) const { knockout::workbookCommand(tables, profile, shown); }
};
