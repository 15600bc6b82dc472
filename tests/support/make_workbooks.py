"""Writes the workbooks the reader tests open into a folder.

Usage: make_workbooks.py <folder> [names]
("names": the names workbook alone.)
xlwt writes the .xls workbook (BIFF8). openpyxl writes each .xlsx workbook;
a few of its parts are then rewritten to hold
what openpyxl does not write: a formula's cached value, cells without their
reference, shared texts with rich text and a phonetic run, a document type
declaration, a part that inflates far past its size, shared texts that
inflate to many times what a range needs, a cell past the sheet's last
column, parts in another order. (openpyxl's own part targets are absolute,
but for its styles.) Hostile .xls files are cut or patched from xlwt's.
"""
import datetime
import os
import re
import struct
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


def names_book(path):
    """Station numbers and names as a name import reads them: a name, an
    empty name cell and a formula whose value openpyxl does not store."""
    book = openpyxl.Workbook()
    names = book.active
    names.title = "Names"
    names["A1"], names["B1"] = 201, "Anne"
    names["A2"] = 202
    names["A3"], names["B3"] = 203, '=UPPER("carol")'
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


def record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def biff5_book(path):
    """A BIFF5 workbook (as Excel 95 saved them, which no library here
    writes): one sheet "Old" with a text in A1 and a number in B2, in a
    compound file of one stream, "Book"."""
    bof_globals = record(0x0809, struct.pack("<HHHH", 0x0500, 0x0005, 0x0DBB, 0x07CC))
    codepage = record(0x0042, struct.pack("<H", 1252))
    name = b"Old"

    def sheet_entry(offset):
        return record(0x0085, struct.pack("<IHB", offset, 0, len(name)) + name)

    globals_length = len(bof_globals) + len(codepage) + len(sheet_entry(0)) + len(record(0x000A))
    text = "caf\u00e9".encode("cp1252")
    sheet = (record(0x0809, struct.pack("<HHHH", 0x0500, 0x0010, 0x0DBB, 0x07CC)) +
             record(0x0200, struct.pack("<HHHHH", 0, 2, 0, 2, 0)) +
             record(0x0204, struct.pack("<HHHH", 0, 0, 15, len(text)) + text) +
             record(0x0203, struct.pack("<HHHd", 1, 1, 15, 2.5)) +
             record(0x000A))
    book = bof_globals + codepage + sheet_entry(globals_length) + record(0x000A) + sheet
    # Past the 4096 bytes below which a stream goes to the mini stream.
    book = book.ljust(4096, b"\0")
    sectors = len(book) // 512
    end, free = 0xFFFFFFFE, 0xFFFFFFFF
    header = (bytes.fromhex("D0CF11E0A1B11AE1") + bytes(16) +
              struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + bytes(6) +
              struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, end, 0, end, 0) +
              struct.pack("<I", 0) + struct.pack("<I", free) * 108)
    # Sector 0 the allocation table, 1 the directory, 2 on the stream.
    fat = [0xFFFFFFFD, end] + [3 + i for i in range(sectors - 1)] + [end]
    fat += [free] * (128 - len(fat))

    def entry(label, kind, child, start, size):
        encoded = label.encode("utf-16-le") + b"\0\0" if label else b""
        return (encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1) +
                struct.pack("<III", free, free, child) + bytes(16 + 4 + 16) +
                struct.pack("<III", start, size, 0))

    directory = (entry("Root Entry", 5, 1, end, 0) + entry("Book", 2, free, 2, len(book)) +
                 entry("", 0, free, 0, 0) * 2)
    with open(path, "wb") as out:
        out.write(header + struct.pack("<128I", *fat) + directory + book)


def rewrite(path, out, changes, added=None, reverse=False):
    """Copies the zip at path to out, passing each named part through its
    change, and adds the parts of added; reverse writes the parts in the
    other order."""
    with zipfile.ZipFile(path) as source, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        items = source.infolist()
        for item in reversed(items) if reverse else items:
            data = source.read(item.filename).decode("utf-8")
            change = changes.get(item.filename)
            target.writestr(item.filename, change(data) if change else data)
        for name, data in (added or {}).items():
            target.writestr(name, data)


def main():
    folder = sys.argv[1]
    names_book(os.path.join(folder, "names.xlsx"))
    if sys.argv[2:] == ["names"]:
        return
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

    # 300000 empty shared texts after the two the sheet points at, then one
    # a cell of the last column points at: 1.5 MB of texts once inflated.
    many = ("<si/>" * 300000) + "<si><t>last</t></si></sst>"
    bomb_cells = {**fixed, "xl/worksheets/sheet3.xml": lambda xml: cells(xml).replace(
        "</sheetData>", '<row r="9"><c r="XFD9" t="s"><v>300002</v></c></row></sheetData>')}
    rewrite(plain, os.path.join(folder, "sharedbomb.xlsx"), bomb_cells,
            {"xl/sharedStrings.xml": SHARED_STRINGS.replace("</sst>", many)})
    rewrite(plain, os.path.join(folder, "reversed.xlsx"), fixed, shared, reverse=True)
    rewrite(plain, os.path.join(folder, "pastlastcolumn.xlsx"), {
        **fixed, "xl/worksheets/sheet3.xml": lambda xml: cells(xml).replace(' r="C2"', ' r="XFE2"')},
        shared)

    xls_book(os.path.join(folder, "cells.xls"))
    biff5_book(os.path.join(folder, "biff5.xls"))
    with open(os.path.join(folder, "cells.xls"), "rb") as whole:
        data = whole.read()
    with open(os.path.join(folder, "truncated.xls"), "wb") as cut:
        cut.write(data[: len(data) // 2])
    # The shared texts' record (SST, 0x00FC): its first text claims far more
    # characters than the record holds.
    at = data.index(b"\xfc\x00")
    longer = data[: at + 12] + b"\xff\x7f" + data[at + 14:]
    with open(os.path.join(folder, "longtext.xls"), "wb") as patched:
        patched.write(longer)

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
