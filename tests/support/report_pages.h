#pragma once

#include <QString>

#include "platform/report_engine.h"

// A report of n pages, each holding its number, under the given name.
inline platform::report::Document numberedPages(int n, const QString& name) {
    platform::report::Layout l;
    l.name = name;
    l.detail.height = 277;
    l.detail.field({0, 0, 100, 10}, QStringLiteral("name"));
    platform::report::MapRows rows;
    for (int i = 0; i < n; ++i) rows.append({{QStringLiteral("name"), QString::number(i + 1)}});
    return platform::report::render(l, rows);
}
