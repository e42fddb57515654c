"""Dumps a workbook's first sheet as JSON, read with openpyxl (which shares no code with the
writer) and, for the page header and footer, from the sheet's XML as written."""

import datetime
import html
import json
import re
import sys
import zipfile

import openpyxl


def side(border_side):
    return border_side.style if border_side is not None and border_side.style else ""


def value(v):
    if isinstance(v, datetime.datetime):
        if v.time() == datetime.time(0, 0):
            return {"date": v.date().isoformat()}
        return {"datetime": v.isoformat()}
    if isinstance(v, datetime.date):
        return {"date": v.isoformat()}
    return v


def main(path):
    book = openpyxl.load_workbook(path)
    ws = book.active
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            f = c.font
            fill = c.fill.fgColor.rgb if c.fill is not None and c.fill.fill_type == "solid" else ""
            cells[c.coordinate] = {
                "v": value(c.value),
                "t": c.data_type,
                "bold": bool(f.b),
                "italic": bool(f.i),
                "size": float(f.sz) if f.sz is not None else None,
                "font": f.name,
                "top": side(c.border.top),
                "bottom": side(c.border.bottom),
                "left": side(c.border.left),
                "right": side(c.border.right),
                "align": c.alignment.horizontal or "",
                "fill": fill if isinstance(fill, str) else "",
                "fmt": c.number_format,
            }
    widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
    heights = {str(k): d.height for k, d in ws.row_dimensions.items() if d.height is not None}

    with zipfile.ZipFile(path) as z:
        sheet_xml = z.read("xl/worksheets/sheet1.xml").decode("utf-8")
        workbook_xml = z.read("xl/workbook.xml").decode("utf-8")

    def raw(tag):
        m = re.search(r"<%s>(.*?)</%s>" % (tag, tag), sheet_xml, re.S)
        return html.unescape(m.group(1)) if m else ""

    ps = ws.page_setup
    page = {
        "sheet": ws.title,
        "orientation": ps.orientation or "",
        "paper": int(ps.paperSize) if ps.paperSize is not None else None,
        "printGridLines": bool(ws.print_options.gridLines),
        "horizontalCentered": bool(ws.print_options.horizontalCentered),
        "header": raw("oddHeader"),
        "footer": raw("oddFooter"),
        "printTitleRows": ws.print_title_rows or "",
        "fitToPage": bool(ws.sheet_properties.pageSetUpPr is not None
                          and ws.sheet_properties.pageSetUpPr.fitToPage),
        # Both count 1 where the file leaves them out.
        "fitToWidth": int(ps.fitToWidth) if ps.fitToWidth is not None else 1,
        "fitToHeight": int(ps.fitToHeight) if ps.fitToHeight is not None else 1,
        "margins": [ws.page_margins.left, ws.page_margins.right,
                    ws.page_margins.top, ws.page_margins.bottom],
        "definedNames": "printTitles" if "_xlnm.Print_Titles" in workbook_xml else "",
    }
    json.dump({"cells": cells, "widths": widths, "heights": heights, "page": page},
              sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
