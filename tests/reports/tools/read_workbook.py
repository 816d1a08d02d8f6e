"""Reads back a workbook with openpyxl and prints its non-empty cells in row order, one a line:
row, column, type (n number, s text), bold (1/0), text. A number is written with the decimals
of its number format."""
import sys
import zipfile

import openpyxl

wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
# Pictures are counted in the package itself (openpyxl keeps them only with Pillow installed).
with zipfile.ZipFile(sys.argv[1]) as package:
    pictures = sum(1 for n in package.namelist() if n.startswith("xl/media/"))
print("sheet\t" + ws.title + "\t" + str(pictures))
for row in ws.iter_rows():
    for c in row:
        if c.value is None or c.value == "":
            continue
        if isinstance(c.value, (int, float)):
            fmt = c.number_format
            decimals = len(fmt.split(".")[1]) if "." in fmt else 0
            text = f"{c.value:.{decimals}f}"
            kind = "n"
        else:
            text = str(c.value)
            kind = "s"
        print(f"{c.row}\t{c.column}\t{kind}\t{int(bool(c.font.b))}\t{text}")
