/*
 * Checks the JSON polygon file. PolygonFileText writes a PolygonSet, and ReadPolygonFile parses
 * text into a PolygonFileContent that carries either a set or an error. SavePolygonFile and
 * OpenPolygonFile move sets to and from disk. Round trips must give back an equal set, and text
 * written from a set read in must match its input byte for byte. Parameterized suites check which
 * version and optional keys are written, and that each kind of bad input is refused with its
 * problem, key path, the line where parsing broke and, for unsound content, the set problem.
 */
#include "files/open_polygon_file.h"
#include "files/polygon_file.h"
#include "files/save_polygon_file.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace files {
namespace {

using polygon::Side;

// Points are indexed corners first: 0 to 5 are the six corners, and 6, past them, is the helper
// point. Two lengths measure the same pair 2 to 4, and one length reaches the helper point.
polygon::PolygonSet Garden()
{
    polygon::PolygonSet set;
    set.corners = {"A", "B", "C", "D", "E", "Ecke Süd"};
    set.helperPoints = {"Pflock"};
    set.lengths = {{0, 1, 20},    {1, 2, 10.005}, {2, 3, 10},    {3, 4, 10},
                   {4, 5, 10},    {5, 0, 20},     {0, 2, 22.36}, {0, 4, 22.360679774997898},
                   {2, 4, 14.14}, {2, 4, 14.15},  {0, 6, 7.1}};
    // Corner 1 is B; its 4 is written as "towardsPrevious": 4.0, a whole number keeping its
    // decimal point.
    set.cornerTriangles = {{1, 4, 3.5, 5.3}};
    // Fields are point, from, to, side, as the version 1 test maps point C, from A, to B onto {2,
    // 0, 1}.
    set.chosenSides = {{3, 2, 4, Side::Right}};
    return set;
}

TEST(PolygonFile, ReadsBackWhatItWrote)
{
    const polygon::PolygonSet set = Garden();
    const PolygonFileContent content = ReadPolygonFile(PolygonFileText(set));
    ASSERT_FALSE(content.error.has_value());
    ASSERT_TRUE(content.set.has_value());
    EXPECT_EQ(*content.set, set);
}

// What a set keeps beyond its points and lengths, and the version and key
// it takes in the file.
struct KeptDetail {
    std::string name;
    // Changes a copy of the garden so that it keeps one detail.
    void (*set)(polygon::PolygonSet&);
    int version;
    // The key as written, empty where none is.
    std::string key;
};

// Lets googletest name a row in failure messages instead of dumping its bytes.
void PrintTo(const KeptDetail& row, std::ostream* out)
{
    *out << row.name;
}

class KeptDetails : public testing::TestWithParam<KeptDetail> {};

// A program that knows version 1 alone refuses any key it does not know:
// only a file that keeps an official area, a place or a date of measurement
// is written as version 2, and reads back as it was.
TEST_P(KeptDetails, AreWrittenWithTheOldestVersionThatHoldsThemAndReadBack)
{
    polygon::PolygonSet set = Garden();
    GetParam().set(set);
    const std::string text = PolygonFileText(set);
    // The last key in the order of their names.
    const std::string version =
        "\"version\": " + std::to_string(GetParam().version) + "\n}\n";
    // Matching the whole ending checks the number, and that only the closing brace and a line end
    // follow the version.
    EXPECT_TRUE(text.ends_with(version)) << text;
    for (const char* key : {"\"officialArea\"", "\"place\"", "\"measuredOn\""}) {
        // An empty key starts with none of them, so the Nothing row expects all three absent;
        // every other row expects only its own key.
        const bool expected = GetParam().key.starts_with(key);
        EXPECT_EQ(text.find(key) != std::string::npos, expected) << key;
    }
    if (!GetParam().key.empty()) {
        // Checks the value as written too, e.g. 412.25 for the area.
        EXPECT_NE(text.find(GetParam().key), std::string::npos) << text;
    }
    const PolygonFileContent content = ReadPolygonFile(text);
    ASSERT_FALSE(content.error.has_value());
    ASSERT_TRUE(content.set.has_value());
    EXPECT_EQ(*content.set, set);
}

// The last lambda turns each row's name into its test name, so names must be unique identifiers.
// PlaceOfTheLongestKept keeps exactly maxPlaceBytes, one fewer than the refused
// PlaceOneByteTooLong. LeapDay is a real 29 February, where the refused 2026 date is not.
INSTANTIATE_TEST_SUITE_P(
    PolygonFile, KeptDetails,
    testing::Values(
        KeptDetail{"Nothing", [](polygon::PolygonSet&) {}, 1, ""},
        KeptDetail{"OfficialArea", [](polygon::PolygonSet& s) { s.officialArea = 412.25; }, 2,
                   "\"officialArea\": 412.25"},
        KeptDetail{"Place",
                   [](polygon::PolygonSet& s) { s.place = "Gemarkung Süd, Flur 3, Flurstück 12/4"; },
                   2, "\"place\": \"Gemarkung Süd, Flur 3, Flurstück 12/4\""},
        KeptDetail{"DateOfMeasurement", [](polygon::PolygonSet& s) { s.measuredOn = "2026-05-12"; },
                   2, "\"measuredOn\": \"2026-05-12\""},
        KeptDetail{"PlaceOfTheLongestKept",
                   [](polygon::PolygonSet& s) { s.place = std::string(maxPlaceBytes, 'x'); }, 2,
                   "\"place\": \"xxxxxxxx"},
        KeptDetail{"LeapDay", [](polygon::PolygonSet& s) { s.measuredOn = "2028-02-29"; }, 2,
                   "\"measuredOn\": \"2028-02-29\""}),
    [](const testing::TestParamInfo<KeptDetail>& row) { return row.param.name; });

// A file as version 1 wrote it reads as it did, and is written again byte
// for byte: keys in the order of their names, two spaces of indent.
TEST(PolygonFile, AVersion1FileReadsAndIsWrittenUnchanged)
{
    // Exact bytes: keys sorted, two-space indent, whole metres written as 3.0, empty lists as [],
    // and a line end after the final brace.
    const std::string version1 = R"({
  "chosenSides": [
    {
      "from": "A",
      "point": "C",
      "side": "left",
      "to": "B"
    }
  ],
  "cornerTriangles": [],
  "corners": [
    "A",
    "B",
    "C"
  ],
  "format": "parzello-polygon",
  "helperPoints": [],
  "lengths": [
    {
      "from": "A",
      "metres": 3.0,
      "to": "B"
    },
    {
      "from": "B",
      "metres": 4.0,
      "to": "C"
    },
    {
      "from": "C",
      "metres": 5.0,
      "to": "A"
    }
  ],
  "version": 1
}
)";
    const PolygonFileContent content = ReadPolygonFile(version1);
    ASSERT_FALSE(content.error.has_value());
    ASSERT_TRUE(content.set.has_value());
    polygon::PolygonSet expected;
    expected.corners = {"A", "B", "C"};
    expected.lengths = {{0, 1, 3.0}, {1, 2, 4.0}, {2, 0, 5.0}};
    // Point C, from A, to B, as indices into corners.
    expected.chosenSides = {{2, 0, 1, Side::Left}};
    EXPECT_EQ(*content.set, expected);
    // Absent keys read as empty strings.
    EXPECT_TRUE(content.set->place.empty());
    EXPECT_TRUE(content.set->measuredOn.empty());
    // Writing it again must reproduce the input, so a set with no version 2 detail is still
    // written as version 1.
    EXPECT_EQ(PolygonFileText(*content.set), version1);
}

TEST(PolygonFile, IsSavedAndOpenedAgainWithNothingLeftBeside)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path("garten.parzello-vieleck");
    // An old file is in place first, so saving has to replace it.
    folder.Write("garten.parzello-vieleck", "the old file");
    ASSERT_TRUE(SavePolygonFile(path, Garden()));
    // Only the saved file remains, so nothing written on the way is left beside it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"garten.parzello-vieleck"});
    const std::optional<PolygonFileContent> opened = OpenPolygonFile(path);
    ASSERT_TRUE(opened.has_value());
    ASSERT_TRUE(opened->set.has_value());
    EXPECT_EQ(*opened->set, Garden());
    // A missing file gives no content at all, rather than a content holding an error.
    EXPECT_FALSE(OpenPolygonFile(folder.Path("nicht da")).has_value());
}

TEST(PolygonFile, WritesTheDocumentedKeysInMetres)
{
    const std::string text = PolygonFileText(Garden());
    // Garden keeps no version 2 detail, hence version 1. 10.005 appears in its shortest form, the
    // whole 4 as 4.0, and the non-ASCII corner name unescaped.
    for (const char* key :
         {"\"format\": \"parzello-polygon\"", "\"version\": 1", "\"corners\"", "\"helperPoints\"",
          "\"lengths\"", "\"metres\": 10.005", "\"cornerTriangles\"", "\"towardsPrevious\": 4.0",
          "\"chosenSides\"", "\"side\": \"right\"", "\"Ecke Süd\""})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

struct BadFile {
    std::string name;
    std::string text;
    PolygonFileError error;
};

void PrintTo(const BadFile& row, std::ostream* out)
{
    *out << row.name;
}

class BadPolygonFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadPolygonFile, IsRefusedWithWhatIsWrongAndWhere)
{
    const PolygonFileContent content = ReadPolygonFile(GetParam().text);
    EXPECT_FALSE(content.set.has_value());
    ASSERT_TRUE(content.error.has_value());
    EXPECT_EQ(*content.error, GetParam().error);
}

// A small sound file with one part replaced.
std::string Triangle(const std::string& lengths = R"([{"from": "A", "to": "B", "metres": 3},
    {"from": "B", "to": "C", "metres": 4}, {"from": "C", "to": "A", "metres": 5}])",
                     const std::string& more = "")
{
    return R"({"format": "parzello-polygon", "version": 1, "corners": ["A", "B", "C"],
  "lengths": )" +
           lengths + more + "}";
}

// A file error with no set problem; line defaults to 0 for rows that expect none.
PolygonFileError Error(PolygonFileProblem problem, std::string key = "", std::size_t line = 0)
{
    return {problem, std::move(key), line, std::nullopt};
}

PolygonFileError Unsound(std::string key, polygon::SetProblemReason reason, polygon::SetPart part,
                         std::size_t index)
{
    return {PolygonFileProblem::Unsound, std::move(key), 0,
            polygon::SetProblem{reason, part, index}};
}

// Keys are slash-separated paths with array indices, such as /lengths/0/metres; line is where
// parsing broke. Triangle's first line ends before byte 90, so that cut breaks on line two.
// TooLarge is only spaces, refused by size before parsing. NestedDeep nests sixteen lists. A
// version written as text counts as newer, not as the wrong type. A corner triangle must name a
// corner, not a helper point. Dates must be zero-padded year-month-day with no time, on a day the
// calendar has.
INSTANTIATE_TEST_SUITE_P(
    Files, BadPolygonFile,
    testing::Values(
        BadFile{"Empty", "", Error(PolygonFileProblem::NotJson, "", 1)},
        BadFile{"CutOffOnTheSecondLine", Triangle().substr(0, 90),
                Error(PolygonFileProblem::NotJson, "", 2)},
        BadFile{"NotJson", "A;B;C\n3;4;5", Error(PolygonFileProblem::NotJson, "", 1)},
        BadFile{"TooLarge", std::string(maxPolygonFileBytes + 1, ' '),
                Error(PolygonFileProblem::TooLarge)},
        BadFile{"NestedDeep", "[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]",
                Error(PolygonFileProblem::NestedTooDeep)},
        BadFile{"AList", "[1, 2, 3]", Error(PolygonFileProblem::NotAPolygonFile)},
        BadFile{"OtherFormat", R"({"format": "geojson"})",
                Error(PolygonFileProblem::NotAPolygonFile, "/format")},
        BadFile{"NewerVersion",
                R"({"format": "parzello-polygon", "version": 3, "corners": [], "lengths": []})",
                Error(PolygonFileProblem::NewerVersion, "/version")},
        BadFile{"VersionAsText",
                R"({"format": "parzello-polygon", "version": "1", "corners": [], "lengths": []})",
                Error(PolygonFileProblem::NewerVersion, "/version")},
        BadFile{"NoCorners", R"({"format": "parzello-polygon", "version": 1, "lengths": []})",
                Error(PolygonFileProblem::MissingKey, "/corners")},
        BadFile{"NoLengths",
                R"({"format": "parzello-polygon", "version": 1, "corners": ["A", "B", "C"]})",
                Error(PolygonFileProblem::MissingKey, "/lengths")},
        BadFile{"UnknownKey", Triangle(R"([])", R"(, "area": 6)"),
                Error(PolygonFileProblem::UnknownKey, "/area")},
        BadFile{
            "CornerAsNumber",
            R"({"format": "parzello-polygon", "version": 1, "corners": ["A", 2, "C"], "lengths": []})",
            Error(PolygonFileProblem::WrongType, "/corners/1")},
        BadFile{"LengthsAsObject", Triangle(R"({})"),
                Error(PolygonFileProblem::WrongType, "/lengths")},
        BadFile{"MetresAsText", Triangle(R"([{"from": "A", "to": "B", "metres": "3,5"}])"),
                Error(PolygonFileProblem::WrongType, "/lengths/0/metres")},
        BadFile{"MetresMissing", Triangle(R"([{"from": "A", "to": "B"}])"),
                Error(PolygonFileProblem::MissingKey, "/lengths/0/metres")},
        BadFile{"KeyMisspelt", Triangle(R"([{"from": "A", "to": "B", "meters": 3}])"),
                Error(PolygonFileProblem::UnknownKey, "/lengths/0/meters")},
        BadFile{"LengthToNoPoint", Triangle(R"([{"from": "A", "to": "D", "metres": 3}])"),
                Error(PolygonFileProblem::UnknownPoint, "/lengths/0/to")},
        BadFile{"NegativeLength", Triangle(R"([{"from": "A", "to": "B", "metres": -3}])"),
                Unsound("/lengths/0", polygon::SetProblemReason::LengthNotPositive,
                        polygon::SetPart::Lengths, 0)},
        BadFile{"LengthBeyondDoubles", Triangle(R"([{"from": "A", "to": "B", "metres": 1e999}])"),
                Error(PolygonFileProblem::NotJson)},
        BadFile{"NotANumber", Triangle(R"([{"from": "A", "to": "B", "metres": NaN}])"),
                Error(PolygonFileProblem::NotJson, "", 2)},
        BadFile{"LengthFromAPointToItself", Triangle(R"([{"from": "B", "to": "B", "metres": 3}])"),
                Unsound("/lengths/0", polygon::SetProblemReason::SamePointTwice,
                        polygon::SetPart::Lengths, 0)},
        BadFile{
            "TwoCornersNamedAlike",
            R"({"format": "parzello-polygon", "version": 1, "corners": ["A", "B", "A"], "lengths": []})",
            Unsound("/corners/2", polygon::SetProblemReason::DuplicateName,
                    polygon::SetPart::Corners, 2)},
        BadFile{
            "TwoCorners",
            R"({"format": "parzello-polygon", "version": 1, "corners": ["A", "B"], "lengths": []})",
            Unsound("/corners/0", polygon::SetProblemReason::TooFewCorners,
                    polygon::SetPart::Corners, 0)},
        BadFile{"CornerTriangleAtAHelperPoint",
                Triangle(R"([])", R"(, "helperPoints": ["P"], "cornerTriangles": [{"corner": "P",
                    "towardsPrevious": 1, "towardsNext": 1, "crossPiece": 1}])"),
                Error(PolygonFileProblem::UnknownPoint, "/cornerTriangles/0/corner")},
        BadFile{"SideUpwards",
                Triangle(R"([])", R"(, "chosenSides": [{"point": "C", "from": "A", "to": "B",
                    "side": "up"}])"),
                Error(PolygonFileProblem::UnknownSide, "/chosenSides/0/side")},
        BadFile{"OfficialAreaAsText", Triangle(R"([])", R"(, "officialArea": "6 m²")"),
                Error(PolygonFileProblem::WrongType, "/officialArea")},
        BadFile{"OfficialAreaZero", Triangle(R"([])", R"(, "officialArea": 0)"),
                Unsound("/officialArea", polygon::SetProblemReason::AreaNotPositive,
                        polygon::SetPart::OfficialArea, 0)},
        BadFile{"PlaceAsNumber", Triangle(R"([])", R"(, "place": 12)"),
                Error(PolygonFileProblem::WrongType, "/place")},
        BadFile{"PlaceAsList", Triangle(R"([])", R"(, "place": ["Flur 3"])"),
                Error(PolygonFileProblem::WrongType, "/place")},
        BadFile{"PlaceOneByteTooLong",
                Triangle(R"([])", R"(, "place": ")" + std::string(maxPlaceBytes + 1, 'x') + "\""),
                Error(PolygonFileProblem::TextTooLong, "/place")},
        BadFile{"DateAsNumber", Triangle(R"([])", R"(, "measuredOn": 20260512)"),
                Error(PolygonFileProblem::WrongType, "/measuredOn")},
        BadFile{"DateAsTyped", Triangle(R"([])", R"(, "measuredOn": "12.05.2026")"),
                Error(PolygonFileProblem::NotADate, "/measuredOn")},
        BadFile{"DateWithoutLeadingZeros", Triangle(R"([])", R"(, "measuredOn": "2026-5-12")"),
                Error(PolygonFileProblem::NotADate, "/measuredOn")},
        BadFile{"DateWithATime", Triangle(R"([])", R"(, "measuredOn": "2026-05-12T08:00")"),
                Error(PolygonFileProblem::NotADate, "/measuredOn")},
        BadFile{"DateNoCalendarHas", Triangle(R"([])", R"(, "measuredOn": "2026-02-29")"),
                Error(PolygonFileProblem::NotADate, "/measuredOn")},
        BadFile{"DateOfMonth13", Triangle(R"([])", R"(, "measuredOn": "2026-13-01")"),
                Error(PolygonFileProblem::NotADate, "/measuredOn")}),
    [](const testing::TestParamInfo<BadFile>& row) { return row.param.name; });

// Cleared by hand, place and date are as good as left out.
TEST(PolygonFile, AnEmptyPlaceOrDateIsNoneGiven)
{
    // Both keys are present but empty.
    const PolygonFileContent cleared =
        ReadPolygonFile(Triangle(R"([])", R"(, "place": "", "measuredOn": "")"));
    ASSERT_FALSE(cleared.error.has_value()) << cleared.error->key;
    ASSERT_TRUE(cleared.set.has_value());
    const PolygonFileContent without = ReadPolygonFile(Triangle(R"([])"));
    ASSERT_TRUE(without.set.has_value());
    EXPECT_EQ(*cleared.set, *without.set);
    // The text is equal too, so empty values are not written and the file stays version 1.
    EXPECT_EQ(PolygonFileText(*cleared.set), PolygonFileText(*without.set));
}

TEST(PolygonFile, CutOffAnywhereIsRefused)
{
    const std::string text = PolygonFileText(Garden());
    // The last byte is the line end, without which the file is still whole.
    for (std::size_t size = 0; size + 1 < text.size(); ++size) {
        const PolygonFileContent content = ReadPolygonFile(text.substr(0, size));
        EXPECT_FALSE(content.set.has_value()) << size;
        EXPECT_TRUE(content.error.has_value()) << size;
    }
}

// As the desktop's file type matches them: the ending in any letter case.
TEST(PolygonFile, IsKnownByTheEndOfItsName)
{
    // Only the ending counts, whatever folder comes before it.
    EXPECT_TRUE(IsPolygonFileName("/home/anna/Garten.parzello-vieleck"));
    EXPECT_TRUE(IsPolygonFileName("GARTEN.PARZELLO-VIELECK"));
    EXPECT_TRUE(IsPolygonFileName(".parzello-vieleck"));
    EXPECT_FALSE(IsPolygonFileName("garten.ber"));
    // An extra ending after it, or the ending without its dot, does not count.
    EXPECT_FALSE(IsPolygonFileName("garten.parzello-vieleck.ber"));
    EXPECT_FALSE(IsPolygonFileName("parzello-vieleck"));
    EXPECT_FALSE(IsPolygonFileName(""));
}

} // namespace
} // namespace files
