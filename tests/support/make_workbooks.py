"""Writes the workbooks the reader tests open into a folder.

Usage: make_workbooks.py <folder>
xlwt writes the .xls workbook (BIFF8). openpyxl writes each .xlsx workbook;
a few of its parts are then rewritten to hold
what openpyxl does not write: a formula's cached value, cells without their
reference, shared texts with rich text and a phonetic run, a document type
declaration, a part that inflates far past its size. (openpyxl's own part
targets are absolute, but for its styles.)
"""
import datetime
import os
import re
import sys
import zipfile

import openpyxl
import xlwt
from openpyxl.utils.datetime import CALENDAR_MAC_1904


SHARED_STRINGS = (
    '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">'
    '<si><r><rPr><b/></rPr><t>Rich</t></r><r><t xml:space="preserve"> text</t></r>'
    '<rPh sb="0" eb="4"><t>ritchi</t></rPh></si><si><t>0201</t></si></sst>')
SHARED_RELATIONSHIP = (
    '<Relationship Id="rIdShared" Target="sharedStrings.xml" Type="http://schemas.openxmlformats.org/'
    'officeDocument/2006/relationships/sharedStrings"/>')
SHARED_TYPE = (
    '<Override PartName="/xl/sharedStrings.xml" ContentType="application/'
    'vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>')


def cells_book(path, epoch=None):
    book = openpyxl.Workbook()
    if epoch is not None:
        book.epoch = epoch
    numbers = book.active
    numbers.title = "Numbers"
    numbers["A1"], numbers["B1"], numbers["C1"] = 7, 8, 9
    book.create_chartsheet("Chart")
    hidden = book.create_sheet("Hidden")
    hidden.sheet_state = "hidden"
    hidden["A1"] = "hidden"
    cells = book.create_sheet("Cells")
    cells["B2"], cells["C2"], cells["D2"], cells["E2"] = 201, 1.5, "0201", "RICH"
    cells["F2"] = "inline"
    cells["B3"] = "=B2+1"
    cells["D3"] = datetime.date(2026, 12, 14)
    cells["B4"], cells["C4"] = True, "#N/A"
    cells["D4"] = datetime.datetime(2026, 12, 14, 8, 30, 5)
    cells["B5"], cells["C5"], cells["D5"] = 123456789012345678, 0.1 + 0.2, -2.5
    cells["E5"], cells["F5"] = 1e15, 999999999999999
    book.save(path)


def xls_book(path):
    """The cells of cells_book as xlwt writes them: its formulas carry no
    cached value, and it writes no error cells."""
    book = xlwt.Workbook()
    numbers = book.add_sheet("Numbers")
    for column, value in enumerate((7, 8, 9)):
        numbers.write(0, column, value)
    hidden = book.add_sheet("Hidden")
    hidden.write(0, 0, "hidden")
    hidden.visibility = 1
    cells = book.add_sheet("Cells")
    cells.write(1, 1, 201)
    cells.write(1, 2, 1.5)
    cells.write(1, 3, "0201")
    bold = xlwt.Font()
    bold.bold = True
    cells.write_rich_text(1, 4, (("Rich", bold), " text"))
    cells.write(2, 1, xlwt.Formula("B2+1"))
    cells.write(2, 3, datetime.date(2026, 12, 14), xlwt.easyxf(num_format_str="YYYY-MM-DD"))
    cells.write(3, 1, True)
    cells.write(3, 3, datetime.datetime(2026, 12, 14, 8, 30, 5),
                xlwt.easyxf(num_format_str="YYYY-MM-DD HH:MM:SS"))
    cells.write(4, 1, 123456789012345678)
    cells.write(4, 2, 0.1 + 0.2)
    cells.write(4, 3, -2.5)
    book.save(path)


def rewrite(path, out, changes, added=None):
    """Copies the zip at path to out, passing each named part through its
    change, and adds the parts of added."""
    with zipfile.ZipFile(path) as source, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        for item in source.infolist():
            data = source.read(item.filename).decode("utf-8")
            change = changes.get(item.filename)
            target.writestr(item.filename, change(data) if change else data)
        for name, data in (added or {}).items():
            target.writestr(name, data)


def main():
    folder = sys.argv[1]
    plain = os.path.join(folder, "plain.xlsx")
    cells_book(plain)

    def numbers(xml):
        return xml.replace(' r="B1"', "").replace(' r="C1"', "")

    def cells(xml):
        xml = re.sub(r"(<f>B2\+1</f>)(<v\s*/>|<v></v>)?", r"\1<v>202</v>", xml)
        xml = xml.replace('<c r="D2" t="inlineStr"><is><t>0201</t></is></c>', '<c r="D2" t="s"><v>1</v></c>')
        return xml.replace('<c r="E2" t="inlineStr"><is><t>RICH</t></is></c>', '<c r="E2" t="s"><v>0</v></c>')

    def relationships(xml):
        return xml.replace("</Relationships>", SHARED_RELATIONSHIP + "</Relationships>")

    def content_types(xml):
        return xml.replace("</Types>", SHARED_TYPE + "</Types>")

    fixed = {
        "xl/worksheets/sheet1.xml": numbers,
        "xl/worksheets/sheet3.xml": cells,
        "xl/_rels/workbook.xml.rels": relationships,
        "[Content_Types].xml": content_types,
    }
    shared = {"xl/sharedStrings.xml": SHARED_STRINGS}
    rewrite(plain, os.path.join(folder, "cells.xlsx"), fixed, shared)

    mac = os.path.join(folder, "plain1904.xlsx")
    cells_book(mac, CALENDAR_MAC_1904)
    rewrite(mac, os.path.join(folder, "cells1904.xlsx"), fixed, shared)

    rewrite(plain, os.path.join(folder, "dtd.xlsx"), {
        "xl/worksheets/sheet3.xml": lambda xml: re.sub(
            r"^(<\?xml[^>]*\?>)?", r'\1<!DOCTYPE worksheet [<!ENTITY a "aaaa">]>', xml, count=1)})
    rewrite(plain, os.path.join(folder, "bomb.xlsx"), {
        "xl/worksheets/sheet3.xml": lambda xml: xml.replace("<sheetData>", "<sheetData>" + " " * (4 << 20))})

    xls_book(os.path.join(folder, "cells.xls"))

    with open(os.path.join(folder, "cells.xlsx"), "rb") as whole:
        data = whole.read()
    with open(os.path.join(folder, "truncated.xlsx"), "wb") as cut:
        cut.write(data[: len(data) // 2])
    with open(os.path.join(folder, "table.csv"), "w") as csv:
        csv.write("a,b\n201,202\n")
    with open(os.path.join(folder, "damaged.xls"), "wb") as ole:
        ole.write(bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 600)


if __name__ == "__main__":
    main()
