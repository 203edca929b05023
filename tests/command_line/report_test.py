#!/usr/bin/env python3
"""parzello --report, run as a user runs it: no display, no standard input,
German and English regional settings, text and JSON."""

import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

PARZELLO = ""

# links, rechts, oben, unten, Teilstück links, Teilstück unten, Querstück
START_VALUES = (20, 20, 20, 20, 10, 10, 14.14)


def ber_bytes(lengths):
    """A calculation file: the sides in file order left, top, bottom, right."""
    left, right, top, bottom, part_left, part_bottom, cross = lengths
    heading = "Grundflächenberechnung".encode("cp1252")
    return (struct.pack("<7d", left, top, bottom, right, part_left, part_bottom, cross)
            + b"\x01" + struct.pack("<i", len(heading)) + heading)


def block(entries):
    """The block after the heading that keeps the accuracy inputs: signature,
    version 1, length and CRC-32 of the entries, then the entries, each a
    tag, a length and the value."""
    body = b"".join(struct.pack("<II", tag, len(value)) + value for tag, value in entries)
    return b"Parzello" + struct.pack("<III", 1, len(body), zlib.crc32(body)) + body


def bottom_left_to_top_right(lengths):
    """The check diagonal a tape would give on the plot these lengths describe:
    the top-right corner where the circles of top and right meet, across the
    diagonal from top left to bottom right."""
    left, right, top, bottom, p, u, q = lengths
    angle = math.acos((p * p + u * u - q * q) / (2 * p * u))
    top_left = (left * math.cos(angle), left * math.sin(angle))
    bottom_right = (bottom, 0.0)
    dx, dy = top_left[0] - bottom_right[0], top_left[1] - bottom_right[1]
    d = math.hypot(dx, dy)
    a = (right * right - top * top + d * d) / (2 * d)
    h = math.sqrt(right * right - a * a)
    mx, my = bottom_right[0] + a * dx / d, bottom_right[1] + a * dy / d
    # Of the two meeting points, the one on the far side from the origin.
    candidates = [(mx + h * dy / d, my - h * dx / d), (mx - h * dy / d, my + h * dx / d)]
    return max(math.hypot(*c) for c in candidates)


class ReportCommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def file(self, lengths=START_VALUES, name="plot.ber", after_heading=b""):
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as out:
            out.write(ber_bytes(lengths) + after_heading)
        return path

    def run_parzello(self, *arguments, language="de_DE.UTF-8"):
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")
                       and not k.startswith("LC_")}
        environment["LANG"] = language
        return subprocess.run([PARZELLO, *arguments], env=environment,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=120)

    def test_german_text_for_the_start_values(self):
        done = self.run_parzello("--report", self.file())
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")
        self.assertRegex(done.stdout, r"Fläche: 400,\d+ ± 0,\d+ m² \(95 %: 399,\d+ bis 400,\d+ m²\)")
        for part in ("Bandmaß: unbekannt; Ablesen und Anlegen: ± 0,01 m", "Winkel unten links: ",
                     "Woher die Unsicherheit der Fläche kommt", "Rat: ",
                     "Am meisten bringt: "):
            self.assertIn(part, done.stdout)

    def test_english_settings_write_a_point_and_take_only_the_point(self):
        done = self.run_parzello("--report", self.file(), "--tolerance", "0.02",
                                 language="en_US.UTF-8")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertRegex(done.stdout, r"Fläche: 400\.\d+ ± 0\.\d+ m²")
        self.assertIn("Ablesen und Anlegen: ± 0.02 m", done.stdout)
        refused = self.run_parzello("--report", self.file(), "--tolerance", "0,02",
                                    language="en_US.UTF-8")
        self.assertEqual(refused.returncode, 2)

    def test_json_holds_the_figures_as_numbers(self):
        done = self.run_parzello("--report", self.file(), "--json", "--tape-class", "II",
                                 "--tolerance", "0,005", "--official-area", "401")
        self.assertEqual(done.returncode, 0, done.stderr)
        report = json.loads(done.stdout)
        self.assertEqual(report["tapeClass"], "II")
        self.assertEqual(report["handlingUncertainty"], 0.005)
        self.assertEqual(report["readings"]["crossPiece"], 14.14)
        self.assertTrue(report["possible"])
        self.assertAlmostEqual(report["area"]["value"], 400.0, delta=0.1)
        area_u = report["area"]["uncertainty"]
        self.assertGreater(area_u, 0)
        self.assertAlmostEqual(report["area"]["high"] - report["area"]["low"], 4 * area_u)
        self.assertAlmostEqual(report["angle"]["value"], 89.98, delta=0.01)
        self.assertAlmostEqual(sum(c["share"] for c in report["contributions"]), 1.0)
        shares = [c["share"] for c in report["contributions"]]
        self.assertEqual(shares, sorted(shares, reverse=True))
        self.assertEqual(report["plan"]["efforts"][0]["effort"], "measureDiagonal")
        self.assertNotIn("largestUnnoticed", report["plan"]["today"])
        self.assertIn("largestUnnoticed", report["plan"]["withBothDiagonals"])
        adjustment = report["adjustment"]
        self.assertEqual(adjustment["redundancy"], 0)
        self.assertAlmostEqual(adjustment["area"]["value"], report["area"]["value"], places=6)
        self.assertEqual([o["checked"] for o in adjustment["observations"]], [False] * 7)
        self.assertAlmostEqual(report["officialArea"]["difference"],
                               401 - report["area"]["value"])
        self.assertNotIn("checks", report)

    def test_the_files_accuracy_inputs_count_unless_options_give_others(self):
        kept = self.file(after_heading=block([
            (1, b"\x02"), (2, struct.pack("<d", 0.005)), (3, struct.pack("<d", 29.5)),
            (6, struct.pack("<d", 401.0))]))
        from_file = json.loads(self.run_parzello("--report", kept, "--json").stdout)
        self.assertEqual(from_file["tapeClass"], "II")
        self.assertEqual(from_file["handlingUncertainty"], 0.005)
        self.assertEqual(from_file["checks"][0]["measured"], 29.5)
        self.assertAlmostEqual(from_file["officialArea"]["difference"],
                               401 - from_file["area"]["value"])

        overridden = json.loads(self.run_parzello(
            "--report", kept, "--json", "--tape-class", "I", "--tolerance", "0,02",
            "--check-diagonal", "28,28", "--official-area", "399").stdout)
        self.assertEqual(overridden["tapeClass"], "I")
        self.assertEqual(overridden["handlingUncertainty"], 0.02)
        self.assertEqual(overridden["checks"][0]["measured"], 28.28)
        self.assertAlmostEqual(overridden["officialArea"]["difference"],
                               399 - overridden["area"]["value"])

    def test_a_damaged_block_is_left_out(self):
        damaged = block([(3, struct.pack("<d", 29.5))])
        damaged = damaged[:-1] + bytes([damaged[-1] ^ 1])
        done = self.run_parzello("--report", self.file(after_heading=damaged), "--json")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertNotIn("checks", json.loads(done.stdout))

    def test_lengths_count_as_the_window_holds_them_after_opening(self):
        exact = self.run_parzello("--report", "--json",
                                  self.file((20, 20, 20, 20, 10, 10, math.sqrt(200)), "exact.ber"))
        typed = self.run_parzello("--report", "--json", self.file())
        self.assertEqual(json.loads(exact.stdout)["readings"]["crossPiece"], 14.14)
        self.assertEqual(exact.stdout, typed.stdout)

    def test_check_diagonals_get_their_verdicts(self):
        fits = self.run_parzello("--report", self.file(), "--check-diagonal", "28,28",
                                 "--check-other-diagonal", "28.29")
        self.assertEqual(fits.returncode, 0, fits.stderr)
        self.assertIn("Diagonale oben links – unten rechts: gemessen 28,28 m", fits.stdout)
        self.assertEqual(fits.stdout.count(": passt\n"), 2, fits.stdout)

        off = self.run_parzello("--report", self.file(), "--check-diagonal", "29,5", "--json")
        check = json.loads(off.stdout)["checks"][0]
        self.assertEqual(check["diagonal"], "topLeftToBottomRight")
        self.assertFalse(check["fits"])
        unchecked = [o["length"] for o in json.loads(off.stdout)["adjustment"]["observations"]
                     if not o["checked"]]
        self.assertEqual(unchecked, ["right", "top"])

    def test_a_side_read_a_metre_short_is_named_with_those_it_cannot_be_told_from(self):
        """As a careful user: both diagonals taped, the right side read 1 m short;
        then the right side taped a second time."""
        true_plot = (22, 18, 24, 19, 5, 4, 6)
        read = (22, 17, 24, 19, 5, 4, 6)
        left, _, _, bottom, p, u, q = true_plot
        across = math.sqrt(left * left + bottom * bottom
                           - 2 * left * bottom * (p * p + u * u - q * q) / (2 * p * u))
        diagonals = ["--check-diagonal", "%.3f" % across,
                     "--check-other-diagonal", "%.3f" % bottom_left_to_top_right(true_plot)]
        done = self.run_parzello("--report", self.file(read), *diagonals)
        self.assertEqual(done.returncode, 0, done.stderr)
        lines = done.stdout.splitlines()
        self.assertEqual(lines[0], "Alle Maße zusammen ausgeglichen")
        group = lines[1].strip()
        self.assertTrue(group.startswith("Seitenlänge rechts, "), group)
        self.assertTrue(group.endswith(" – die Messungen können das nicht unterscheiden"), group)
        for other in ("Seitenlänge oben", "die Diagonale unten links – oben rechts"):
            self.assertIn(other, group)
        self.assertEqual(lines[2].strip(),
                         "Seitenlänge rechts: 1 m zu kurz abgelesen passt zu einem Ablesefehler")
        self.assertIn("Die Maße passen nicht im Rahmen ihrer Unsicherheit zusammen", done.stdout)

        repeated = self.run_parzello("--report", self.file(read), *diagonals,
                                     "--repeat", "right=18", "--json")
        self.assertEqual(repeated.returncode, 0, repeated.stderr)
        adjustment = json.loads(repeated.stdout)["adjustment"]
        self.assertFalse(adjustment["globalTest"]["passes"])
        first, second = adjustment["rounds"]
        self.assertEqual(first["verdict"], "suspect")
        self.assertEqual([m["length"] for m in first["group"]], ["right"])
        named = first["group"][0]
        self.assertEqual(adjustment["observations"][named["observation"]]["observed"], 17)
        self.assertEqual(named["misreading"], {"kind": "wholeMetre", "change": 1})
        self.assertEqual(second["verdict"], "consistent")
        text = self.run_parzello("--report", self.file(read), *diagonals, "--repeat", "right=18")
        self.assertIn("Vermutlich falsch abgelesen: Seitenlänge rechts, 1. Messung "
                      "(etwa 1 m zu kurz?)", text.stdout)

    def test_the_seven_readings_alone_notice_no_misreading(self):
        done = self.run_parzello("--report", self.file((28.45, 22.35, 19.70, 24.15, 5, 4, 6.30)))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("Mit den sieben Maßen allein fällt kein Ablesefehler auf", done.stdout)
        self.assertIn("Mit beiden Diagonalen fällt jeder Ablesefehler ab etwa 15 cm auf; heute "
                      "fällt keiner auf.", done.stdout)
        self.assertNotIn("Alle Maße zusammen ausgeglichen", done.stdout)

    def test_an_impossible_set_says_why_and_gives_1(self):
        impossible = self.file((20, 20, 20, 20, 10, 10, 25))
        done = self.run_parzello("--report", impossible)
        self.assertEqual(done.returncode, 1)
        self.assertIn("Berechnung nicht möglich", done.stdout)
        self.assertIn("Das Querstück (25 m) ist länger als die beiden Teilstücke links (10 m) "
                      "und unten (10 m) zusammen (20 m)", done.stdout)

        as_json = self.run_parzello("--report", impossible, "--json")
        self.assertEqual(as_json.returncode, 1)
        report = json.loads(as_json.stdout)
        self.assertFalse(report["possible"])
        self.assertEqual(report["problem"]["reason"], "crossPieceTooLong")
        self.assertEqual(report["problem"]["readings"],
                         {"crossPiece": 25, "partLeft": 10, "partBottom": 10})
        self.assertNotIn("area", report)

    def test_a_negative_reading_is_warned_about(self):
        done = self.run_parzello("--report", self.file((20, 20, 20, 20, -10, -10, 14.14)))
        self.assertIn("Teilstück links ist negativ (-10 m)", done.stdout)
        self.assertIn("Teilstück unten ist negativ (-10 m)", done.stdout)

    def test_a_file_that_cannot_be_read_gives_the_windows_message(self):
        missing = self.run_parzello("--report", os.path.join(self.folder.name, "none.ber"))
        self.assertEqual(missing.returncode, 1)
        self.assertIn("Konnte Datei nicht öffnen!", missing.stderr)
        self.assertEqual(missing.stdout, "")

        short = os.path.join(self.folder.name, "short.ber")
        with open(short, "wb") as out:
            out.write(ber_bytes(START_VALUES)[:30])
        cut = self.run_parzello("--report", short)
        self.assertEqual(cut.returncode, 1)
        self.assertIn("Read beyond end of file.", cut.stderr)
        self.assertEqual(cut.stdout, "")

    def test_a_read_only_file_is_reported(self):
        plot = self.file()
        os.chmod(plot, 0o444)
        done = self.run_parzello("--report", plot)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("Fläche: 400,", done.stdout)

    def test_readings_that_are_no_finite_numbers_give_no_report(self):
        for lengths, named in (((20, 20, 20, 20, float("nan"), 10, 14.14), "Teilstück links"),
                               ((float("-inf"), 20, 20, 20, 10, 10, 14.14), "Seitenlänge links")):
            with self.subTest(named):
                done = self.run_parzello("--report", self.file(lengths))
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stdout, "")
                self.assertIn("Die Datei hält für %s keine endliche Zahl" % named, done.stderr)

    def test_mistakes_in_the_command_line_say_what_is_wrong_and_2(self):
        plot = self.file()
        for arguments in (["--report", plot, "--tape-class", "IV"],
                          ["--report", plot, "--tolerance", "ein Zentimeter"],
                          ["--report", plot, "--tolerance", "-0,01"],
                          ["--report", plot, "--check-diagonal", "0"],
                          ["--report", plot, "--official-area", "inf"],
                          ["--report", plot, "--repeat", "width=3"],
                          ["--report", plot, "--repeat", "right=0"],
                          ["--report", plot, "--repeat", "right"],
                          ["--report", plot, "--unknown"],
                          ["--report", plot, plot],
                          ["--report"],
                          ["--json", plot],
                          ["--report", plot, "--json", "--json"]):
            with self.subTest(arguments=arguments):
                done = self.run_parzello(*arguments)
                self.assertEqual(done.returncode, 2, done.stdout)
                self.assertEqual(len(done.stderr.splitlines()), 2, done.stderr)
                self.assertTrue(done.stderr.startswith("parzello: "), done.stderr)
                self.assertTrue(done.stderr.endswith("Mehr dazu: parzello --help\n"), done.stderr)
                self.assertEqual(done.stdout, "")


    def polygon_file(self, lengths, name="dreieck.parzello-vieleck", official_area=None):
        path = os.path.join(self.folder.name, name)
        content = {"format": "parzello-polygon", "version": 1,
                   "corners": ["A", "B", "C"],
                   "lengths": [{"from": a, "to": b, "metres": m} for a, b, m in lengths]}
        if official_area is not None:
            content.update(version=2, officialArea=official_area)
        with open(path, "w", encoding="utf-8") as out:
            json.dump(content, out)
        return path

    def test_a_polygon_file_gives_its_area_and_its_corners(self):
        # A right angle at A: B 40 m along the x axis, C 30 m up; 600 m².
        plot = self.polygon_file([("A", "B", 40.0), ("B", "C", 50.0), ("C", "A", 30.0)])
        done = self.run_parzello("--report", "--json", plot)
        self.assertEqual(done.returncode, 0, done.stderr)
        report = json.loads(done.stdout)
        self.assertAlmostEqual(report["area"]["value"], 600.0, delta=600.0 * 1e-9)
        area = report["area"]
        self.assertAlmostEqual(area["high"] - area["value"], 2 * area["uncertainty"])
        places = {c["name"]: (c["x"], c["y"]) for c in report["corners"]}
        for name, (x, y) in {"A": (0, 0), "B": (40, 0), "C": (0, 30)}.items():
            self.assertAlmostEqual(places[name][0], x, delta=1e-9)
            self.assertAlmostEqual(places[name][1], y, delta=1e-9)
        self.assertEqual(report["redundancy"], 0)
        text = self.run_parzello("--report", plot)
        self.assertEqual(text.returncode, 0, text.stderr)
        self.assertIn("Fläche 600,00 m²", text.stdout)

    def test_a_polygon_file_without_a_solution_says_why_and_gives_1(self):
        plot = self.polygon_file([("A", "B", 40.0), ("B", "C", 50.0)])
        done = self.run_parzello("--report", "--json", plot)
        self.assertEqual(done.returncode, 1)
        self.assertIn("Die Form ist noch nicht bestimmt", json.loads(done.stdout)["problem"])

    def test_four_sided_options_are_a_mistake_with_a_polygon_file(self):
        plot = self.polygon_file([("A", "B", 40.0), ("B", "C", 50.0), ("C", "A", 30.0)])
        for option, value in (("--check-diagonal", "28"), ("--check-other-diagonal", "28"),
                              ("--repeat", "right=22.36")):
            with self.subTest(option=option):
                done = self.run_parzello("--report", option, value, plot)
                self.assertEqual(done.returncode, 2, done.stdout)
                self.assertIn(option, done.stderr)
                self.assertEqual(done.stdout, "")

    # The official area's sentence, whatever the plot: the same words for a
    # four-sided plot and a polygon.
    OFFICIAL_AREA_SENTENCE = (r"Laut Grundbuch ([\d,]+) m², berechnet [\d,]+ m²: Unterschied "
                              r"[+−-]?[\d,]+ m², (innerhalb|außerhalb) von ± [\d,]+ m² \(95 %\)\.")

    def assert_official_area(self, report, official):
        area = report["area"]
        self.assertEqual(report["officialArea"]["official"], official)
        self.assertAlmostEqual(report["officialArea"]["difference"], official - area["value"])
        self.assertEqual(report["officialArea"]["withinRange"],
                         abs(official - area["value"]) <= 2 * area["uncertainty"])

    def test_a_polygon_file_keeps_an_official_area_and_the_option_replaces_it(self):
        lengths = [("A", "B", 40.0), ("B", "C", 50.0), ("C", "A", 30.0)]
        plot = self.polygon_file(lengths, official_area=601.0)
        kept = self.run_parzello("--report", "--json", plot)
        self.assertEqual(kept.returncode, 0, kept.stderr)
        self.assert_official_area(json.loads(kept.stdout), 601.0)
        for official, verdict in (("600", "innerhalb"), ("1000,5", "außerhalb")):
            with self.subTest(official=official):
                given = self.run_parzello("--report", "--json", plot, "--official-area", official)
                self.assertEqual(given.returncode, 0, given.stderr)
                self.assert_official_area(json.loads(given.stdout),
                                          float(official.replace(",", ".")))
                text = self.run_parzello("--report", plot, "--official-area", official)
                self.assertEqual(text.returncode, 0, text.stderr)
                sentence = re.search(self.OFFICIAL_AREA_SENTENCE, text.stdout)
                self.assertIsNotNone(sentence, text.stdout)
                self.assertEqual(sentence.group(1), official)
                self.assertEqual(sentence.group(2), verdict)
                self.assertIn("ein Unterschied allein beweist noch keinen Messfehler", text.stdout)
        without = json.loads(self.run_parzello(
            "--report", "--json", self.polygon_file(lengths, name="ohne.parzello-vieleck")).stdout)
        self.assertNotIn("officialArea", without)

    def test_a_four_sided_plot_says_its_official_area_in_the_same_words(self):
        text = self.run_parzello("--report", self.file(), "--official-area", "401")
        self.assertEqual(text.returncode, 0, text.stderr)
        self.assertRegex(text.stdout, self.OFFICIAL_AREA_SENTENCE)

    def test_an_official_area_of_0_or_no_number_is_a_mistake_with_a_polygon_file(self):
        plot = self.polygon_file([("A", "B", 40.0), ("B", "C", 50.0), ("C", "A", 30.0)])
        for value in ("0", "-5", "viel", "inf"):
            with self.subTest(value=value):
                done = self.run_parzello("--report", plot, "--official-area", value)
                self.assertEqual(done.returncode, 2, done.stdout)
                self.assertIn("--official-area", done.stderr)
                self.assertEqual(done.stdout, "")

    def test_a_polygon_file_with_an_official_area_of_0_is_refused(self):
        plot = self.polygon_file([("A", "B", 40.0), ("B", "C", 50.0), ("C", "A", 30.0)],
                                 official_area=0)
        done = self.run_parzello("--report", "--json", plot)
        self.assertEqual(done.returncode, 1)
        self.assertIn("/officialArea", done.stdout + done.stderr)


if __name__ == "__main__":
    PARZELLO = sys.argv.pop(1)
    unittest.main(verbosity=2)
