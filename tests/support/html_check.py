"""Reads an HTML page as a browser's parser does (Python's html.parser, which shares no code with
the writer): decodes it by the character set its head declares, checks that every element is
closed in the order it was opened, and prints the declared character set, the faults and the
text of every table cell as JSON."""

import json
import re
import sys
from html.parser import HTMLParser

VOID = {"br", "meta", "hr", "img", "input", "link"}


class Page(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.faults = []
        self.cells = []
        self.open_cells = []  # the texts of the cells open around the parser, innermost last
        self.tags = {}

    def handle_starttag(self, tag, attrs):
        self.tags[tag] = self.tags.get(tag, 0) + 1
        if tag in VOID:
            return
        self.stack.append(tag)
        if tag == "td":
            self.open_cells.append("")

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.faults.append("</%s> closes <%s>" % (tag, self.stack[-1] if self.stack else ""))
            return
        self.stack.pop()
        if tag == "td":
            self.cells.append(self.open_cells.pop())

    def handle_data(self, data):
        if self.open_cells:
            self.open_cells[-1] += data


def main(path):
    raw = open(path, "rb").read()
    m = re.search(rb'charset=([A-Za-z0-9_-]+)', raw[:2000])
    charset = m.group(1).decode("ascii") if m else ""
    page = Page()
    page.feed(raw.decode(charset or "ascii"))
    page.close()
    if page.stack:
        page.faults.append("never closed: " + " ".join(page.stack))
    json.dump({"charset": charset, "faults": page.faults, "cells": page.cells,
               "tags": page.tags}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
