"""Prints a dBase table as dbfread sees it, as JSON on stdout.

Usage: dbfread_dump.py TABLE.dbf

Output: {"encoding": ..., "fields": [{"name", "type", "length", "decimals"}, ...],
         "records": [[value, ...], ...], "deleted": [[value, ...], ...]}
Values: text and numbers as JSON, blank as null, dates as {"date": "YYYY-MM-DD"},
moments as {"datetime": "YYYY-MM-DDTHH:MM:SS.mmm"}, bytes as {"hex": "..."}.
"""

import datetime
import decimal
import json
import sys

import dbfread
from dbfread.memo import find_memofile


class Parser(dbfread.FieldParser):
    # dbfread knows no blob fields ('W'); their pointers and blocks are those of memo fields.
    def parseW(self, field, data):
        return self.parseM(field, data)


class Table(dbfread.DBF):
    # dbfread looks for a memo file only when there is an M, G, P or B field.
    def _get_memofilename(self):
        if any(f.type == "W" for f in self.fields):
            return find_memofile(self.filename)
        return super()._get_memofilename()


def value(v):
    if v is None or isinstance(v, (bool, int, float, str)):
        return v
    if isinstance(v, datetime.datetime):
        return {"datetime": v.isoformat(timespec="milliseconds")}
    if isinstance(v, datetime.date):
        return {"date": v.isoformat()}
    if isinstance(v, bytes):
        return {"hex": v.hex()}
    if isinstance(v, decimal.Decimal):
        return float(v)
    raise TypeError("unexpected value %r" % (v,))


def main():
    table = Table(sys.argv[1], parserclass=Parser, load=True)
    out = {
        "encoding": table.encoding,
        "fields": [
            {"name": f.name, "type": f.type, "length": f.length, "decimals": f.decimal_count}
            for f in table.fields
        ],
        "records": [[value(v) for v in r.values()] for r in table.records],
        "deleted": [[value(v) for v in r.values()] for r in table.deleted],
    }
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main()
