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

polygon::PolygonSet Garden()
{
    polygon::PolygonSet set;
    set.corners = {"A", "B", "C", "D", "E", "Ecke Süd"};
    set.helperPoints = {"Pflock"};
    set.lengths = {{0, 1, 20},    {1, 2, 10.005}, {2, 3, 10},    {3, 4, 10},
                   {4, 5, 10},    {5, 0, 20},     {0, 2, 22.36}, {0, 4, 22.360679774997898},
                   {2, 4, 14.14}, {2, 4, 14.15},  {0, 6, 7.1}};
    set.cornerTriangles = {{1, 4, 3.5, 5.3}};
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

// A program that knows version 1 alone refuses any key it does not know:
// only a file that keeps an official area is written as version 2.
TEST(PolygonFile, KeepsAnOfficialAreaAsVersion2AndEveryOtherSetAsVersion1)
{
    const std::string without = PolygonFileText(Garden());
    EXPECT_NE(without.find("\"version\": 1"), std::string::npos);
    EXPECT_EQ(without.find("\"version\": 2"), std::string::npos);
    EXPECT_EQ(without.find("officialArea"), std::string::npos);

    polygon::PolygonSet set = Garden();
    set.officialArea = 412.25;
    const std::string with = PolygonFileText(set);
    EXPECT_NE(with.find("\"version\": 2"), std::string::npos);
    EXPECT_EQ(with.find("\"version\": 1"), std::string::npos);
    EXPECT_NE(with.find("\"officialArea\": 412.25"), std::string::npos);
    const PolygonFileContent content = ReadPolygonFile(with);
    ASSERT_TRUE(content.set.has_value());
    EXPECT_EQ(content.set->officialArea, std::optional<double>(412.25));
    EXPECT_EQ(*content.set, set);
}

TEST(PolygonFile, IsSavedAndOpenedAgainWithNothingLeftBeside)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path("garten.parzello-vieleck");
    folder.Write("garten.parzello-vieleck", "the old file");
    ASSERT_TRUE(SavePolygonFile(path, Garden()));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"garten.parzello-vieleck"});
    const std::optional<PolygonFileContent> opened = OpenPolygonFile(path);
    ASSERT_TRUE(opened.has_value());
    ASSERT_TRUE(opened->set.has_value());
    EXPECT_EQ(*opened->set, Garden());
    EXPECT_FALSE(OpenPolygonFile(folder.Path("nicht da")).has_value());
}

TEST(PolygonFile, WritesTheDocumentedKeysInMetres)
{
    const std::string text = PolygonFileText(Garden());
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
                        polygon::SetPart::OfficialArea, 0)}),
    [](const testing::TestParamInfo<BadFile>& row) { return row.param.name; });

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
    EXPECT_TRUE(IsPolygonFileName("/home/anna/Garten.parzello-vieleck"));
    EXPECT_TRUE(IsPolygonFileName("GARTEN.PARZELLO-VIELECK"));
    EXPECT_TRUE(IsPolygonFileName(".parzello-vieleck"));
    EXPECT_FALSE(IsPolygonFileName("garten.ber"));
    EXPECT_FALSE(IsPolygonFileName("garten.parzello-vieleck.ber"));
    EXPECT_FALSE(IsPolygonFileName("parzello-vieleck"));
    EXPECT_FALSE(IsPolygonFileName(""));
}

} // namespace
} // namespace files
