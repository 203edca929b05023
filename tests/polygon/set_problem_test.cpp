/*
 * Checks FindSetProblems by damaging a set that has no problems, one way per row, and comparing
 * everything it reports against the row's list. Each problem is a reason, the part of the set it
 * sits in and the index within that part. The "None" row pins the undamaged set to an empty list,
 * so each other row's expectation comes from its damage alone. Points are numbered corners first,
 * then helpers, so here A–D are 0 to 3 and the helper is 4.
 */
#include "polygon/set_problem.h"
#include "random_plots.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace polygon {
namespace {

// Built to pass every check while touching each part: a helper tied to A, a corner triangle, a
// chosen side and an official area.
PolygonSet SoundSet()
{
    PolygonSet set;
    set.corners = {"A", "B", "C", "D"};
    set.helperPoints = {"Pflock"};
    // The last length measures A–B a second time with another reading; since "None" expects no
    // problems, a repeated pair is not one.
    set.lengths = {{0, 1, 20}, {1, 2, 20}, {2, 3, 20}, {3, 0, 20}, {0, 4, 14.1}, {0, 1, 20.01}};
    // Partial lengths of 5 and 5 with a cross piece of 7.07, about 5√2 (√50 ≈ 7.071), so the
    // triangle closes at close to a right angle.
    set.cornerTriangles = {{0, 5, 5, 7.07}};
    // The helper (point 4) on the left of the line from A to B; neither end is point 4, so the
    // choice is sound.
    set.chosenSides = {{4, 0, 1, Side::Left}};
    set.officialArea = 400.0;
    return set;
}

// A named change made to a fresh copy of the sound set, with the exact problems it must produce.
struct Damage {
    std::string name;
    std::function<void(PolygonSet&)> damage;
    std::vector<SetProblem> problems;
};

// Lets gtest print a row by its name rather than as raw bytes.
void PrintTo(const Damage& row, std::ostream* out)
{
    *out << row.name;
}

class SetProblems : public testing::TestWithParam<Damage> {};

TEST_P(SetProblems, NameTheReasonAndWhereItIs)
{
    // A new copy for each row, so one row's damage cannot leak into another.
    PolygonSet set = SoundSet();
    GetParam().damage(set);
    // Whole vectors are compared, so a missing problem, an extra one or a different order all
    // fail.
    EXPECT_EQ(FindSetProblems(set), GetParam().problems);
}

// Lengths report NaN and infinity as LengthNotFinite, but the official area reports both as
// AreaNotPositive.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Damages, SetProblems,
    testing::Values(Damage{"None", [](PolygonSet&) {}, {}},
                    Damage{"TwoCorners",
                           [](PolygonSet& s) {
                               // Emptying the set first removes the lengths, triangle and choice
                               // that would point past two corners, so only the count is reported;
                               // problems about the whole part use index 0.
                               s = PolygonSet{};
                               s.corners = {"A", "B"};
                           },
                           {{SetProblemReason::TooFewCorners, SetPart::Corners, 0}}},
                    Damage{"TwoHundredAndOneCorners",
                           [](PolygonSet& s) {
                               // NumberedName gives 201 distinct names, so only the count can be
                               // at fault.
                               s = PolygonSet{};
                               for (std::size_t i = 0; i < 201; ++i)
                                   s.corners.push_back(polygon_test::NumberedName("E", i));
                           },
                           {{SetProblemReason::TooManyCorners, SetPart::Corners, 0}}},
                    Damage{"TooManyHelperPoints",
                           [](PolygonSet& s) {
                               // Added to the one helper already there, this gives maxHelperPoints
                               // + 1 helpers, one past the limit.
                               for (std::size_t i = 0; i < maxHelperPoints; ++i)
                                   s.helperPoints.push_back(polygon_test::NumberedName("H", i));
                           },
                           {{SetProblemReason::TooManyHelperPoints, SetPart::HelperPoints, 0}}},
                    Damage{"TooManyLengths",
                           [](PolygonSet& s) {
                               // Grows the six lengths to maxLengths + 1 with copies of a valid
                               // A–B length, so only the count is reported.
                               s.lengths.resize(maxLengths + 1, {0, 1, 20});
                           },
                           {{SetProblemReason::TooManyLengths, SetPart::Lengths, 0}}},
                    Damage{"EmptyCornerName",
                           [](PolygonSet& s) { s.corners[2].clear(); },
                           {{SetProblemReason::EmptyName, SetPart::Corners, 2}}},
                    Damage{"NameTooLong",
                           [](PolygonSet& s) {
                               // maxNameBytes + 1 single-byte characters, one byte past the limit.
                               s.helperPoints[0] = std::string(maxNameBytes + 1, 'x');
                           },
                           {{SetProblemReason::NameTooLong, SetPart::HelperPoints, 0}}},
                    Damage{"HelperNamedLikeACorner",
                           [](PolygonSet& s) { s.helperPoints[0] = s.corners[1]; },
                           {{SetProblemReason::DuplicateName, SetPart::HelperPoints, 0}}},
                    Damage{"TwoCornersNamedAlike",
                           [](PolygonSet& s) { s.corners[3] = s.corners[0]; },
                           {{SetProblemReason::DuplicateName, SetPart::Corners, 3}}},
                    Damage{"LengthToNoPoint",
                           [](PolygonSet& s) { s.lengths[2].to = 5; },
                           {{SetProblemReason::UnknownPoint, SetPart::Lengths, 2}}},
                    Damage{"LengthFromAPointToItself",
                           [](PolygonSet& s) { s.lengths[1].to = 1; },
                           {{SetProblemReason::SamePointTwice, SetPart::Lengths, 1}}},
                    Damage{"LengthZero",
                           [](PolygonSet& s) { s.lengths[3].metres = 0; },
                           {{SetProblemReason::LengthNotPositive, SetPart::Lengths, 3}}},
                    Damage{"LengthNegative",
                           [](PolygonSet& s) { s.lengths[0].metres = -20; },
                           {{SetProblemReason::LengthNotPositive, SetPart::Lengths, 0}}},
                    Damage{"LengthNotANumber",
                           [](PolygonSet& s) { s.lengths[4].metres = nan; },
                           {{SetProblemReason::LengthNotFinite, SetPart::Lengths, 4}}},
                    Damage{"LengthInfinite",
                           [](PolygonSet& s) { s.lengths[5].metres = infinity; },
                           {{SetProblemReason::LengthNotFinite, SetPart::Lengths, 5}}},
                    Damage{"CornerTriangleAtNoCorner",
                           [](PolygonSet& s) { s.cornerTriangles[0].corner = 4; },
                           {{SetProblemReason::UnknownPoint, SetPart::CornerTriangles, 0}}},
                    Damage{"SecondCornerTriangleAtA",
                           [](PolygonSet& s) { s.cornerTriangles.push_back(s.cornerTriangles[0]); },
                           {{SetProblemReason::SecondCornerTriangle, SetPart::CornerTriangles, 1}}},
                    Damage{"CrossPieceNegative",
                           [](PolygonSet& s) { s.cornerTriangles[0].crossPiece = -1; },
                           {{SetProblemReason::LengthNotPositive, SetPart::CornerTriangles, 0}}},
                    Damage{"PartialLengthNotANumber",
                           [](PolygonSet& s) { s.cornerTriangles[0].towardsNext = nan; },
                           {{SetProblemReason::LengthNotFinite, SetPart::CornerTriangles, 0}}},
                    Damage{"ChoiceOfNoPoint",
                           [](PolygonSet& s) { s.chosenSides[0].point = 9; },
                           {{SetProblemReason::UnknownPoint, SetPart::ChosenSides, 0}}},
                    Damage{"ChoiceOnALineThroughThePoint",
                           [](PolygonSet& s) { s.chosenSides[0].to = 4; },
                           {{SetProblemReason::SamePointTwice, SetPart::ChosenSides, 0}}},
                    Damage{"TwoChoicesForOnePoint",
                           [](PolygonSet& s) {
                               // A second choice for point 4 that is valid in itself (B to C,
                               // neither being 4), so only the later entry, index 1, is reported.
                               s.chosenSides.push_back({4, 1, 2, Side::Right});
                           },
                           {{SetProblemReason::SecondChoice, SetPart::ChosenSides, 1}}},
                    Damage{"OfficialAreaZero", [](PolygonSet& s) { s.officialArea = 0.0; },
                           {{SetProblemReason::AreaNotPositive, SetPart::OfficialArea, 0}}},
                    Damage{"OfficialAreaNegative", [](PolygonSet& s) { s.officialArea = -350.0; },
                           {{SetProblemReason::AreaNotPositive, SetPart::OfficialArea, 0}}},
                    Damage{"OfficialAreaNotANumber", [](PolygonSet& s) { s.officialArea = nan; },
                           {{SetProblemReason::AreaNotPositive, SetPart::OfficialArea, 0}}},
                    Damage{"OfficialAreaInfinite",
                           [](PolygonSet& s) { s.officialArea = infinity; },
                           {{SetProblemReason::AreaNotPositive, SetPart::OfficialArea, 0}}},
                    Damage{"SeveralAtOnce",
                           [](PolygonSet& s) {
                               // Three damages in two parts: corners are reported before lengths,
                               // and lengths in index order.
                               s.corners[1].clear();
                               s.lengths[0].metres = 0;
                               // Index 7 lies past the last point, 4, so it is unknown.
                               s.lengths[2].from = 7;
                           },
                           {{SetProblemReason::EmptyName, SetPart::Corners, 1},
                            {SetProblemReason::LengthNotPositive, SetPart::Lengths, 0},
                            {SetProblemReason::UnknownPoint, SetPart::Lengths, 2}}}),
    [](const testing::TestParamInfo<Damage>& row) { return row.param.name; });

} // namespace
} // namespace polygon
