"""Runs `parzello --export` as a user runs it in a terminal, with no display,
and measures what it wrote: on paper each side of the start values is
100 mm at 1:200 in the PDF and the SVG, the scale bar's marks lie where
their labels say, and the DXF is read back by ezdxf and LibreCAD. Every
failure gives its message, its exit code and no file.

    check_export_command.py PROGRAM CHECK_DXF_SCRIPT
"""
import json
import math
import os
import stat
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

from sheet_measure import (length, pdf_dashed_lines, pdf_drawing, pdf_words, svg_dashed_lines,
                           svg_sheet)

PROGRAM, CHECK_DXF = sys.argv[1], sys.argv[2]
START = (20, 20, 20, 20, 10, 10, 14.14)  # left, right, top, bottom, parts, cross piece
TOLERANCE_MM = 0.1


def ber(left, right, top, bottom, part_left, part_bottom, cross, heading="Grundflächenberechnung"):
    text = heading.encode("cp1252")
    return struct.pack("<7dBi", left, top, bottom, right, part_left, part_bottom, cross, 1,
                       len(text)) + text


class ExportFolder(unittest.TestCase):
    """A folder of the test's own to export from and into."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="parzello-export-")

    def write(self, name, data):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as file:
            file.write(data)
        return path

    def run_export(self, *arguments):
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        environment["LANG"] = "de_DE.UTF-8"
        return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True,
                              env=environment, stdin=subprocess.DEVNULL, cwd=self.folder,
                              timeout=120)

    def export(self, name, *options, source):
        result = self.run_export("--export", name, *options, source)
        self.assertEqual(result.returncode, 0, result.stderr)
        return os.path.join(self.folder, name)

    def assertFolderHolds(self, *names):
        self.assertEqual(sorted(os.listdir(self.folder)), sorted(names))


class ExportCommand(ExportFolder):
    def setUp(self):
        super().setUp()
        self.start = self.write("start.ber", ber(*START))

    def export(self, name, *options, source=None):
        return super().export(name, *options, source=source or self.start)

    def assertSides(self, lines, millimetres):
        for side in lines[:4]:
            self.assertAlmostEqual(length(side), millimetres, delta=TOLERANCE_MM)

    def test_pdf_measures_true_at_one_to_two_hundred(self):
        pdf = self.export("plan.pdf", "--paper", "A4", "--scale", "1:200")
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        self.assertRegex(info, r"Page size:\s+595 x 842 pts \(A4\)")
        self.assertRegex(subprocess.run(["pdffonts", pdf], capture_output=True,
                                        text=True).stdout, r"LiberationSans.* yes ")

        lines, boxes = pdf_drawing(pdf)
        self.assertSides(lines, 100.0)
        # The tape's triangle, thin and dashed: 10 m, 10 m and 14.14 m at 1:200.
        self.assertEqual(sorted(round(length(line), 1) for line in pdf_dashed_lines(pdf)),
                         [50.0, 50.0, 70.7])
        # Four fields of 12.5 mm, black and white in turn, 2.5 mm high.
        fields = [box for box in boxes if abs(box[3] - 2.5) < 1e-6]
        self.assertEqual([box[4] for box in fields], [0.0, 1.0, 0.0, 1.0])
        left = fields[0][0]
        for i, field in enumerate(fields):
            self.assertAlmostEqual(field[0], left + 12.5 * i, delta=0.01)
            self.assertAlmostEqual(field[2], 12.5, delta=0.01)

        words = pdf_words(pdf)
        below_bar = [w for w in words if 0 < w[2] - (fields[0][1] + 2.5) < 6]
        marks = {text: middle for text, middle, _ in below_bar}
        for label, metres in (("0", 0), ("5", 5), ("10", 10)):
            self.assertAlmostEqual(marks[label], left + metres * 5.0, delta=0.3, msg=label)
        text = " ".join(w[0] for w in words)
        for sentence in ("Maßstab 1:200", "In Originalgröße drucken, nicht an die Seite anpassen",
                         "Die Grundfläche beträgt 400 m²", "Grundflächenberechnung",
                         "Querstück:", "14,14 m"):
            self.assertIn(sentence, text)
        self.assertFolderHolds("start.ber", "plan.pdf")

    def test_the_sheet_gives_what_the_file_keeps(self):
        # The block after the heading: a check diagonal (tag 3), the place
        # (tag 7) and the date of measurement (tag 8), CRC-32 as zlib has it.
        def entry(tag, value):
            return struct.pack("<II", tag, len(value)) + value
        entries = (entry(3, struct.pack("<d", 28.29)) + entry(7, "Flur 3, Flurstück 12/4".encode())
                   + entry(8, b"2026-05-12"))
        block = b"Parzello" + struct.pack("<III", 1, len(entries), zlib.crc32(entries)) + entries
        kept = self.write("kept.ber", ber(*START) + block)
        text = " ".join(w[0] for w in pdf_words(self.export("kept.pdf", source=kept)))
        for shown in ("Flur 3, Flurstück 12/4", "12.05.2026", "Fläche ± u:",
                      "Fläche aus allen Maßen ± u:", "28,29 m, passt"):
            self.assertIn(shown, text)

    def test_svg_is_in_millimetres_and_measures_true(self):
        svg = self.export("plan.svg", "--scale", "1:200")
        width, height, view_box, lines, texts = svg_sheet(svg)
        self.assertEqual((width, height, view_box), ("210mm", "297mm", "0 0 210 297"))
        self.assertSides(lines, 100.0)
        self.assertIn("Maßstab 1:200", [t[0] for t in texts])
        # The tape's triangle, thin and dashed: 10 m, 10 m and 14.14 m at 1:200.
        dashed = svg_dashed_lines(svg)
        self.assertEqual(sorted(round(length(line), 1) for line in dashed), [50.0, 50.0, 70.7])

    def test_dxf_passes_two_readers(self):
        dxf = self.export("plan.dxf")
        left, right, top, bottom = START[:4]
        checked = subprocess.run(["/usr/bin/python3", CHECK_DXF, dxf, "400", str(bottom),
                                  str(right), str(top), str(left)], capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stderr)

    def test_automatic_scale_on_landscape_a3(self):
        crooked = self.write("crooked.ber", ber(30, 25, 35, 40, 5, 5, 7.5))
        pdf = self.export("crooked.pdf", "--paper", "A3", "--landscape", source=crooked)
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        self.assertRegex(info, r"Page size:\s+1191 x 842 pts \(A3\)")
        # 40 m across at 1:100 is 400 mm, more than A3 holds: 1:200.
        self.assertIn("1:200", [w[0] for w in pdf_words(pdf)])
        lines, _ = pdf_drawing(pdf)
        for side, metres in zip(lines[:4], (40, 30, 35, 25)):  # bottom, left, top, right
            self.assertAlmostEqual(length(side), metres * 5.0, delta=TOLERANCE_MM)

    def test_failures_give_their_message_and_no_file(self):
        impossible = self.write("impossible.ber", ber(20, 20, 20, 20, 10, 10, 25))
        endless = self.write("endless.ber", ber(20, float("inf"), 20, 20, 10, 10, float("nan")))
        huge = self.write("huge.ber", ber(2000, 2000, 2000, 2000, 10, 10, 14.14))
        damaged = self.write("damaged.ber", ber(*START)[:40])
        read_only = self.write("read-only.pdf", b"old")
        os.chmod(read_only, stat.S_IRUSR | stat.S_IRGRP)
        cases = [
            ("an impossible set", ["--export", "out.pdf", impossible],
             "Das Querstück (25 m) ist länger als die beiden Teilstücke links (10 m) und "
             "unten (10 m) zusammen (20 m)"),
            ("readings that are no finite numbers", ["--export", "out.svg", endless],
             "Die Datei hält für Seitenlänge rechts und Querstück keine endliche Zahl; daraus "
             "ergibt sich kein Ergebnis."),
            ("a plot too large for any scale", ["--export", "out.pdf", huge],
             "passt selbst im Maßstab 1:5000 nicht auf das gewählte Papier."),
            ("a plot too large at the chosen scale", ["--export", "out.svg", "--scale", "1:50",
                                                      self.start],
             "passt im Maßstab 1:50 nicht auf das gewählte Papier."),
            ("a file that does not exist", ["--export", "out.pdf", "missing.ber"],
             "Konnte Datei nicht öffnen!"),
            ("a damaged file", ["--export", "out.dxf", damaged], "Read beyond end of file."),
            ("a folder that does not exist", ["--export", "nowhere/out.pdf", self.start],
             "Konnte Datei nicht anlegen!"),
            ("a read-only target", ["--export", read_only, self.start],
             "Konnte Datei nicht anlegen!"),
        ]
        for what, arguments, message in cases:
            with self.subTest(what):
                result = self.run_export(*arguments)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(message, result.stderr)
                self.assertEqual(result.stdout, "")
        self.assertFolderHolds("start.ber", "impossible.ber", "endless.ber", "huge.ber",
                               "damaged.ber", "read-only.pdf")
        with open(read_only, "rb") as kept:
            self.assertEqual(kept.read(), b"old")

    def test_mistakes_in_the_command_line_say_what_is_wrong(self):
        cases = [
            ("an unknown format", ["--export", "out.png", "start.ber"], ".pdf, .svg oder .dxf"),
            ("a scale outside the series", ["--export", "o.pdf", "--scale", "1:300", "start.ber"],
             "1:300"),
            ("an unknown paper", ["--export", "o.pdf", "--paper", "B5", "start.ber"], "B5"),
            ("paper without --export", ["--landscape", "start.ber"], "--export"),
            ("no calculation file", ["--export", "o.pdf"], "Berechnungsdatei"),
        ]
        for what, arguments, message in cases:
            with self.subTest(what):
                result = self.run_export(*arguments)
                self.assertEqual(result.returncode, 2, result.stderr)
                first, pointer = result.stderr.splitlines()
                self.assertIn(message, first)
                self.assertEqual(pointer, "Mehr dazu: parzello --help")
        self.assertFolderHolds("start.ber")


# An L-shaped garden: corners in order around it, in metres, y up.
GARDEN = {"A": (0, 0), "B": (20, 0), "C": (20, 10), "D": (10, 10), "E": (10, 20), "F": (0, 20)}
GARDEN_SIDES = [("A", "B"), ("B", "C"), ("C", "D"), ("D", "E"), ("E", "F"), ("F", "A")]
# A fan of triangles from A fixes the shape; B–D checks it.
GARDEN_TIES = [("A", "C"), ("A", "D"), ("A", "E"), ("B", "D")]
GARDEN_AREA = 20 * 10 + 10 * 10  # the two rectangles the L is made of


def polygon_file(lengths):
    return json.dumps({"format": "parzello-polygon", "version": 1, "corners": list(GARDEN),
                       "lengths": [{"from": a, "to": b, "metres": m} for a, b, m in lengths]})


def garden_lengths(pairs):
    return [(a, b, round(math.dist(GARDEN[a], GARDEN[b]), 4)) for a, b in pairs]


class PolygonExportCommand(ExportFolder):
    """The same sheet, writers and exit codes for a plot of any number of
    corners."""

    def setUp(self):
        super().setUp()
        self.garden = self.write("garten.parzello-vieleck",
                                 polygon_file(garden_lengths(GARDEN_SIDES + GARDEN_TIES))
                                 .encode("utf-8"))

    # Each side and each tie at 1:200 on paper: 5 mm per metre.
    def expected_millimetres(self, pairs):
        return sorted(round(math.dist(GARDEN[a], GARDEN[b]) * 5.0, 1) for a, b in pairs)

    def test_polygon_pdf_measures_true_at_one_to_two_hundred(self):
        pdf = self.export("garten.pdf", "--scale", "1:200", source=self.garden)
        lines, _ = pdf_drawing(pdf)
        dashed = pdf_dashed_lines(pdf)
        solid = [line for line in lines if line not in dashed]
        self.assertEqual(sorted(round(length(line), 1) for line in solid[:len(GARDEN_SIDES)]),
                         self.expected_millimetres(GARDEN_SIDES))
        self.assertEqual(sorted(round(length(line), 1) for line in dashed),
                         self.expected_millimetres(GARDEN_TIES))
        words = [w[0] for w in pdf_words(pdf)]
        text = " ".join(words)
        for corner in GARDEN:
            self.assertIn(corner, words)
        for sentence in ("Maßstab 1:200", "Die Grundfläche beträgt 300 m²", "Fläche ± u:",
                         "300,00 ±", "95-%-Bereich:", "B–D:", "14,1421 m", "20,00 m"):
            self.assertIn(sentence, text)
        self.assertFolderHolds("garten.parzello-vieleck", "garten.pdf")

    def test_the_polygon_sheet_gives_the_place_and_date_its_file_keeps(self):
        document = json.loads(polygon_file(garden_lengths(GARDEN_SIDES + GARDEN_TIES)))
        document.update(version=2, place="Flur 3, Flurstück 12/4", measuredOn="2026-05-12")
        kept = self.write("kept.parzello-vieleck", json.dumps(document).encode("utf-8"))
        text = " ".join(w[0] for w in pdf_words(self.export("kept.pdf", source=kept)))
        for shown in ("Flur 3, Flurstück 12/4", "12.05.2026"):
            self.assertIn(shown, text)
        plain = " ".join(w[0] for w in pdf_words(self.export("plain.pdf", source=self.garden)))
        self.assertNotIn("Flurstück", plain)

    def test_polygon_svg_measures_true(self):
        svg = self.export("garten.svg", "--scale", "1:200", source=self.garden)
        _, _, view_box, lines, texts = svg_sheet(svg)
        self.assertEqual(view_box, "0 0 210 297")
        self.assertEqual(sorted(round(length(line), 1) for line in lines[:len(GARDEN_SIDES)]),
                         self.expected_millimetres(GARDEN_SIDES))
        self.assertEqual(sorted(round(length(line), 1) for line in svg_dashed_lines(svg)),
                         self.expected_millimetres(GARDEN_TIES))
        self.assertIn("Maßstab 1:200", [t[0] for t in texts])

    def test_polygon_dxf_holds_the_boundary_in_metres(self):
        import ezdxf
        dxf = self.export("garten.dxf", source=self.garden)
        space = ezdxf.readfile(dxf).modelspace()
        boundary, = space.query('LWPOLYLINE[layer=="GRUNDSTUECK"]')
        self.assertTrue(boundary.closed)
        corners = [(x, y) for x, y, *_ in boundary.get_points()]
        shoelace = sum(x1 * y2 - x2 * y1
                       for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1])) / 2
        self.assertAlmostEqual(abs(shoelace), GARDEN_AREA, delta=0.01)
        sides = sorted(round(math.dist(p, q), 3)
                       for p, q in zip(corners, corners[1:] + corners[:1]))
        self.assertEqual(sides, sorted(round(math.dist(GARDEN[a], GARDEN[b]), 3)
                                       for a, b in GARDEN_SIDES))
        ties = sorted(round(line.dxf.start.distance(line.dxf.end), 3)
                      for line in space.query('LINE[layer=="HILFSMASSE"]'))
        self.assertEqual(ties, sorted(round(math.dist(GARDEN[a], GARDEN[b]), 3)
                                      for a, b in GARDEN_TIES))
        names = {text.dxf.text for text in space.query("TEXT")}
        self.assertLessEqual(set(GARDEN), names)

    def test_readings_beyond_the_table_are_counted(self):
        # Twenty corners on a circle, fixed by their sides and a fan of ties
        # from A: 37 readings, of which the sheet's sixteen rows hold the
        # area and 14, the last row counting the other 23.
        corners = [f"P{i}" for i in range(20)]
        places = [(10 * math.cos(2 * math.pi * i / 20), 10 * math.sin(2 * math.pi * i / 20))
                  for i in range(20)]
        pairs = [(i, (i + 1) % 20) for i in range(20)] + [(0, i) for i in range(2, 19)]
        ring = self.write("ring.parzello-vieleck", json.dumps(
            {"format": "parzello-polygon", "version": 1, "corners": corners,
             "lengths": [{"from": corners[a], "to": corners[b],
                          "metres": round(math.dist(places[a], places[b]), 4)}
                         for a, b in pairs]}).encode("utf-8"))
        pdf = self.export("ring.pdf", source=ring)
        words = [w[0] for w in pdf_words(pdf)]
        text = " ".join(words)
        # The readings in the file's order: the first 14 sides.
        self.assertIn("P13–P14: Weitere Maße:", text)
        self.assertNotIn("P14–P15:", text)
        self.assertIn("23", words)

    def test_polygon_failures_give_their_reason_and_no_file(self):
        loose = self.write("lose.parzello-vieleck",
                           polygon_file(garden_lengths(GARDEN_SIDES)).encode("utf-8"))
        cases = [
            ("a set whose lengths do not fix the shape", ["--export", "out.pdf", loose],
             1, "Die Form ist noch nicht bestimmt"),
            ("a plot too large at the chosen scale",
             ["--export", "out.pdf", "--scale", "1:50", self.garden], 1,
             "passt im Maßstab 1:50 nicht auf das gewählte Papier."),
            ("a check diagonal of a four-sided plot",
             ["--export", "out.pdf", "--check-diagonal", "28", self.garden], 2,
             "--check-diagonal"),
            ("a repeat of a four-sided plot",
             ["--export", "out.pdf", "--repeat", "right=22", self.garden], 2, "--repeat"),
        ]
        for what, arguments, code, message in cases:
            with self.subTest(what):
                result = self.run_export(*arguments)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertIn(message, result.stderr)
                self.assertEqual(result.stdout, "")
        self.assertFolderHolds("garten.parzello-vieleck", "lose.parzello-vieleck")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
