/*
 * Presents a finished UploadListRun: shows its messages, picks layout and preview size by the kind
 * of list, and sends the rendered rows to the preview.
 */
#include "groupstage/upload_list_preview.h"

#include "groupstage/layouts/report_layouts.h"
#include "platform/outcome.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"

namespace groupstage {

void showUploadList(const UploadListRun& run, UploadList list) {
    platform::show(run.messages);
    // A run without rows may have no source table either, so this return must come before source
    // is dereferenced.
    if (run.rows.empty()) return;
    const bool wide = list == UploadList::Taken || list == UploadList::LeftOut ||
                      list == UploadList::AgeClassesNotFound;
    const platform::report::Layout layout =
        list == UploadList::Taken                ? layouts::Einzelergebn_1()
        : list == UploadList::LeftOut            ? layouts::Einzelergebn_2()
        : list == UploadList::PlayersWithoutData ? layouts::No_Export_Tln()
        : list == UploadList::MixedAgeClasses    ? layouts::No_Export_Ak()
                                                 : layouts::Einzelergebn_4();
    // The row numbers count records of run.source, which for PlayersWithoutData is a table built
    // for that list.
    const platform::report::TableRows report(*run.source, run.rows);
    platform::reportOutput().preview(
        platform::report::render(layout, report),
        wide ? platform::PreviewSize::Wide : platform::PreviewSize::Narrow);
}

}  // namespace groupstage
