#pragma once

#include <QString>
#include <QVariantMap>
#include <vector>

#include "knockout/output/draw_print_data.h"
#include "knockout/output/output_profile.h"
#include "platform/report_document.h"
#include "store/dbf_table.h"

// The printed draws of a system: the print arrays filled step by step as its profile says, and
// a picture of them for each page, which the page's layout receives as values named
// "<array>_<row>_<column>" beside the title and the draws' captions.
namespace knockout::output {

struct PrintPicture {
    QString layout;
    std::vector<PrintArray> arrays;
    QVariantMap values;  // the arrays' cells, the title, the settings and the draws' captions

    // The array of that name ("at48" ...); an empty one when there is none.
    const PrintArray& array(const QString& name) const;
};

// Nothing when the bracket table lacks a partition the print needs; the tables are only read.
// players: the player list the names are looked up in; may be null.
std::vector<PrintPicture> printPictures(const OutputProfile& profile, const store::Table& bracket,
                                        const store::Table* players, const Shown& shown);

// The pages to preview, one document per picture whose layout the profile knows.
std::vector<platform::report::Document> printDocuments(const OutputProfile& profile,
                                                       const std::vector<PrintPicture>& pictures);

}  // namespace knockout::output
