"""Reads the true-scale sheet back out of the written PDF and SVG files, in
millimetres on paper: the plot's outline (the first four lines drawn), the
dashed lines of the tape's triangle, the filled fields of the scale bar, and
where the words stand."""
import re
import subprocess
import xml.etree.ElementTree as ElementTree
import zlib

MM_PER_POINT = 25.4 / 72


def _page_stream(pdf):
    data = open(pdf, "rb").read()
    for match in re.finditer(rb"stream\r?\n(.*?)endstream", data, re.S):
        try:
            content = zlib.decompress(match.group(1)).decode("latin1")
        except zlib.error:
            continue
        if " cm\n" in content and " re\n" in content:
            return content
    raise AssertionError(f"{pdf}: no page content stream")


def pdf_drawing(pdf):
    """The lines and filled boxes of the page as ((x1, y1, x2, y2) ...) and
    ((left, top, width, height, grey) ...) in millimetres from the top-left
    corner of the paper."""
    lines, boxes, _ = _pdf_paths(pdf)
    return lines, boxes


def pdf_dashed_lines(pdf):
    """The lines drawn with a dashed pen, in millimetres."""
    lines, _, dashed = _pdf_paths(pdf)
    return [line for line, is_dashed in zip(lines, dashed) if is_dashed]


def _pdf_paths(pdf):
    """The lines, the filled boxes, and for each line whether its pen was
    dashed (a dash array that is not empty)."""
    content = _page_stream(pdf)
    scale, _, _, flip, _, height = (float(v) for v in re.search(
        r"^(\S+) (\S+) (\S+) (\S+) (\S+) (\S+) cm$", content, re.M).groups())
    to_mm = abs(scale) * MM_PER_POINT
    lines, boxes, dashed = [], [], []
    fill = 0.0
    start = None
    dashing = False
    for line in content.splitlines():
        words = line.split()
        if words[-1:] == ["d"]:
            dashing = "[]" not in line
        if words[-1:] == ["scn"]:
            fill = float(words[-2])  # black or white: every component alike
        elif words[-1:] == ["m"]:
            start = (float(words[0]) * to_mm, float(words[1]) * to_mm)
        elif words[-1:] == ["l"] and start:
            end = (float(words[0]) * to_mm, float(words[1]) * to_mm)
            lines.append((*start, *end))
            dashed.append(dashing)
            start = end
        elif words[-1:] == ["re"]:
            left, top, width, tall = (float(v) * to_mm for v in words[:4])
            boxes.append((left, top, width, tall, fill))
    return lines, boxes, dashed


def pdf_words(pdf):
    """Each word with the middle of its box across and its bottom, in mm."""
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    words = []
    for match in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                             r'yMax="([\d.]+)">([^<]*)</word>', html):
        x_min, y_min, x_max, y_max = (float(v) * MM_PER_POINT for v in match.groups()[:4])
        words.append((match.group(5), (x_min + x_max) / 2, y_max))
    return words


def svg_sheet(svg):
    """The size and viewBox of the drawing, its lines in millimetres of the
    viewBox, and its texts."""
    root = ElementTree.parse(svg).getroot()
    ns = "{http://www.w3.org/2000/svg}"
    lines, texts = [], []

    def walk(element, factor):
        transform = element.get("transform")
        if transform:
            a, b, c, d, e, f = (float(v) for v in re.findall(r"[-\d.]+", transform))
            assert b == c == e == f == 0 and a == d, transform
            factor *= a
        if element.tag == ns + "polyline":
            points = [tuple(float(v) * factor for v in p.split(","))
                      for p in element.get("points").split()]
            lines.extend((*p, *q) for p, q in zip(points, points[1:]))
        if element.tag == ns + "text":
            texts.append(("".join(element.itertext()).strip(),
                          float(element.get("x")) * factor, float(element.get("y")) * factor))
        for child in element:
            walk(child, factor)

    walk(root, 1.0)
    return root.get("width"), root.get("height"), root.get("viewBox"), lines, texts


def svg_dashed_lines(svg):
    """The lines of the SVG drawn with a dashed pen, in millimetres: Qt's
    generator puts them in a group of their own with the view's scale."""
    ns = "{http://www.w3.org/2000/svg}"
    lines = []
    for group in ElementTree.parse(svg).getroot().iter(ns + "g"):
        if not group.get("stroke-dasharray"):
            continue
        factor = float(re.findall(r"[-\d.]+", group.get("transform"))[0])
        for polyline in group.iter(ns + "polyline"):
            points = [tuple(float(v) * factor for v in p.split(","))
                      for p in polyline.get("points").split()]
            lines.extend((*p, *q) for p, q in zip(points, points[1:]))
    return lines


def length(line):
    x1, y1, x2, y2 = line
    return ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
