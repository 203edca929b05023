"""Reads a DXF drawing of a plot back with two independent readers and checks
it: ezdxf (version, unit, audit, the boundary's area and sides, the layers)
and LibreCAD's converter, which must turn it into a PDF.

    check_dxf.py FILE.dxf AREA BOTTOM RIGHT TOP LEFT

Exits 0 when every check holds, else 1 with the failures on stderr.
"""
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf.math import area

LAYERS = ("GRUNDSTUECK", "DIAGONALE", "HILFSMASSE", "BESCHRIFTUNG")


def check(path, expected_area, expected_sides):
    failures = []
    doc = ezdxf.readfile(path)
    if doc.dxfversion != "AC1015":
        failures.append(f"version {doc.dxfversion}, not R2000")
    if doc.header.get("$INSUNITS") != 6:
        failures.append(f"$INSUNITS {doc.header.get('$INSUNITS')}, not 6 (metres)")
    if doc.header.get("$MEASUREMENT") != 1:
        failures.append(f"$MEASUREMENT {doc.header.get('$MEASUREMENT')}, not 1")
    auditor = doc.audit()
    for error in auditor.errors:
        failures.append(f"audit: {error.message}")

    colours = [doc.layers.get(name).color for name in LAYERS if doc.layers.has_entry(name)]
    if len(colours) != len(LAYERS) or len(set(colours)) != len(LAYERS):
        failures.append(f"layers {LAYERS} need a colour each, have {colours}")

    msp = doc.modelspace()
    boundaries = msp.query('LWPOLYLINE[layer=="GRUNDSTUECK"]')
    if len(boundaries) != 1:
        failures.append(f"{len(boundaries)} boundaries, not one")
    else:
        boundary = boundaries[0]
        points = list(boundary.vertices())
        if not boundary.closed:
            failures.append("the boundary is not closed")
        if points[0] != (0.0, 0.0):
            failures.append(f"the boundary starts at {points[0]}, not at (0, 0)")
        if abs(area(points) - expected_area) > 0.01:
            failures.append(f"area {area(points):.4f}, not {expected_area}")
        if area_sign(points) <= 0:
            failures.append("the boundary runs clockwise: the drawing is mirrored")
        sides = [math.dist(points[i], points[(i + 1) % len(points)]) for i in range(len(points))]
        for side, expected in zip(sides, expected_sides):
            if abs(side - expected) > 0.001:
                failures.append(f"sides {sides}, not {expected_sides}")
                break
    for text in msp.query("TEXT"):
        if text.dxf.layer != "BESCHRIFTUNG" or abs(text.dxf.height - 0.5) > 1e-9:
            failures.append(f"text {text.dxf.text!r} on {text.dxf.layer}, {text.dxf.height} high")

    # The converter writes the PDF under the drawing's name into the current
    # folder, whatever -o says.
    with tempfile.TemporaryDirectory() as folder:
        os.chmod(folder, 0o700)
        copy = os.path.join(folder, "drawing.dxf")
        shutil.copyfile(path, copy)
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=folder)
        subprocess.run(["librecad", "dxf2pdf", "-a", copy], env=environment, cwd=folder,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        pdf = os.path.join(folder, "drawing.pdf")
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
        if info.returncode != 0 or not re.search(r"^Pages:\s+1$", info.stdout, re.M):
            failures.append("librecad dxf2pdf made no one-page PDF of it")
    return failures


def area_sign(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))


if __name__ == "__main__":
    path, expected_area, *sides = sys.argv[1:]
    problems = check(path, float(expected_area), [float(side) for side in sides])
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)
