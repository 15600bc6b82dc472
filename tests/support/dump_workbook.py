"""Prints a workbook's worksheets and their cells as JSON, for the tests.

Usage: dump_workbook.py <workbook>
Output: {"sheets": [{"name": ..., "cells": [[row, column, value], ...]}]}
with 1-based rows and columns; empty cells are left out, and a value keeps
its type (a text stays a JSON string, a number a JSON number).
"""
import json
import sys

import openpyxl


def main():
    book = openpyxl.load_workbook(sys.argv[1], read_only=True)
    sheets = []
    for sheet in book.worksheets:
        cells = []
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is not None:
                    cells.append([cell.row, cell.column, cell.value])
        sheets.append({"name": sheet.title, "cells": cells})
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
