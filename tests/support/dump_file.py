"""dump_file.py cells|types|table FILE SHEET: a workbook's sheet or a table file, tab-separated."""
import datetime
import sys

import dbfread
import xlrd

TYPES = ["empty", "text", "number", "date", "logical"]


def shown(value):
    if isinstance(value, bool):
        return "T" if value else "F"
    if isinstance(value, datetime.date):
        return value.strftime("%m/%d/%Y")
    if isinstance(value, float):
        return "%.15g" % value
    return "" if value is None else str(value)


def content(cell):
    if TYPES[cell.ctype] == "date":
        return xlrd.xldate_as_datetime(cell.value, 0)
    return bool(cell.value) if TYPES[cell.ctype] == "logical" else cell.value


def rows(what, file, sheet):
    if what == "table":
        table = dbfread.DBF(file)
        return ([table.field_names] + [record.values() for record in table]
                + [[*record.values(), "*"] for record in table.deleted])
    book = xlrd.open_workbook(file, logfile=sys.stderr)
    return [[content(cell) if what == "cells" else TYPES[cell.ctype] for cell in row]
            for row in book.sheet_by_index(int(sheet)).get_rows()]


sys.stdout.reconfigure(encoding="utf-8")
for row in rows(*sys.argv[1:]):
    print("\t".join(map(shown, row)))
