"""Writes a table of version 0x30 with its .fpt memo file with python3-dbf, from a JSON
description on stdin.

Input: {"path": "TABLE.dbf", "fields": "NAME C(20); ANZAHL N(5,0); ...", "memo_size": 128,
        "records": [[value, ...], ...], "deleted": [row, ...]}
Values: text and numbers as JSON, blank as null, dates as {"date": "YYYY-MM-DD"},
moments as {"datetime": "YYYY-MM-DDTHH:MM:SS.mmm"}, bytes as {"hex": "..."}.
"""

import datetime
import json
import sys

import dbf


def value(v):
    if isinstance(v, dict):
        if "date" in v:
            return datetime.date.fromisoformat(v["date"])
        if "datetime" in v:
            return datetime.datetime.fromisoformat(v["datetime"])
        if "hex" in v:
            return bytes.fromhex(v["hex"])
    return v


def main():
    order = json.load(sys.stdin)
    table = dbf.Table(
        order["path"],
        order["fields"],
        memo_size=order.get("memo_size", 128),
        dbf_type="vfp",
        codepage="cp1252",
    )
    table.open(dbf.READ_WRITE)
    for record in order["records"]:
        table.append(tuple(value(v) for v in record))
    for row in order.get("deleted", []):
        dbf.delete(table[row])
    table.close()


if __name__ == "__main__":
    main()
