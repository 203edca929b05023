"""Reads an exported plot of any number of corners back and prints, as JSON,
the lengths of its boundary's sides and of its other measured lines: in
millimetres on paper for PDF and SVG, in the drawing's metres for DXF.

    measure_export.py FILE SIDES

SIDES is the number of corners: the first lines drawn solid are the sides.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "plan_export"))
from sheet_measure import (length, pdf_dashed_lines, pdf_drawing, pdf_words,  # noqa: E402
                           svg_dashed_lines, svg_sheet)


def measure(path, sides):
    if path.endswith(".pdf"):
        lines, _ = pdf_drawing(path)
        dashed = pdf_dashed_lines(path)
        solid = [line for line in lines if line not in dashed]
        words = [word[0] for word in pdf_words(path)]
        return {"sides": [length(line) for line in solid[:sides]],
                "others": [length(line) for line in dashed], "words": words}
    if path.endswith(".svg"):
        _, _, _, lines, texts = svg_sheet(path)
        return {"sides": [length(line) for line in lines[:sides]],
                "others": [length(line) for line in svg_dashed_lines(path)],
                "words": [text[0] for text in texts]}
    import ezdxf
    space = ezdxf.readfile(path).modelspace()
    boundary, = space.query('LWPOLYLINE[layer=="GRUNDSTUECK"]')
    corners = [(x, y) for x, y, *_ in boundary.get_points()]
    return {"sides": [math.dist(p, q) for p, q in zip(corners, corners[1:] + corners[:1])],
            "others": [line.dxf.start.distance(line.dxf.end)
                       for line in space.query('LINE[layer=="HILFSMASSE"]')],
            "words": [text.dxf.text for text in space.query("TEXT")]}


if __name__ == "__main__":
    print(json.dumps(measure(sys.argv[1], int(sys.argv[2]))))
