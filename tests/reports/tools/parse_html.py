"""Parses an HTML file with html5lib in strict mode: exits 0 when it parses cleanly, else prints
the first parse error and exits 1. Prints the text of every element of the page on success."""
import sys

import html5lib

try:
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    with open(sys.argv[1], "rb") as f:
        doc = parser.parse(f)
except Exception as e:  # html5lib raises ParseError for the first error
    print("parse error:", e)
    sys.exit(1)
for el in doc.iter():
    if el.text and el.text.strip():
        print(el.tag + "\t" + el.text.strip())
