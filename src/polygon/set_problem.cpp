/*
 * Checks a polygon set and collects every problem found instead of stopping at the first. Each
 * problem carries its reason, the part of the set and the item's index there, with 0 for checks of
 * a whole part. Size limits come first, then the names of corners and helper points together, then
 * lengths, corner triangles, chosen sides and the official area. Within one item, the first failed
 * check ends that item, so each item gets at most one problem. An empty result means the set
 * passed every check.
 */
#include "polygon/set_problem.h"

#include <cmath>
#include <set>
#include <string>

namespace polygon {

namespace {

// One seen set is shared by both calls, so a helper point named like a corner is a duplicate. The
// first holder of a name keeps it, and later ones are reported. Empty and too-long names never
// enter seen.
void CheckNames(const std::vector<std::string>& names, SetPart part, std::set<std::string>& seen,
                std::vector<SetProblem>& problems)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty())
            problems.push_back({SetProblemReason::EmptyName, part, i});
        else if (names[i].size() > maxNameBytes)
            problems.push_back({SetProblemReason::NameTooLong, part, i});
        else if (!seen.insert(names[i]).second)
            problems.push_back({SetProblemReason::DuplicateName, part, i});
    }
}

// Whether a measured length can be used; adds the reason where it cannot.
bool CheckLength(double metres, SetPart part, std::size_t index, std::vector<SetProblem>& problems)
{
    // This runs before the sign test. NaN would also fail that test, but +infinity would pass it.
    if (!std::isfinite(metres)) {
        problems.push_back({SetProblemReason::LengthNotFinite, part, index});
        return false;
    }
    // Written as !(> 0), this catches zero and negative values.
    if (!(metres > 0.0)) {
        problems.push_back({SetProblemReason::LengthNotPositive, part, index});
        return false;
    }
    return true;
}

// Whether both points exist and differ; adds the reason where not.
bool CheckPair(const PolygonSet& set, PointId from, PointId to, SetPart part, std::size_t index,
               std::vector<SetProblem>& problems)
{
    // Both bounds are checked first, so the equality test below only concerns points that exist.
    if (from >= set.PointCount() || to >= set.PointCount()) {
        problems.push_back({SetProblemReason::UnknownPoint, part, index});
        return false;
    }
    if (from == to) {
        problems.push_back({SetProblemReason::SamePointTwice, part, index});
        return false;
    }
    return true;
}

} // namespace

std::vector<SetProblem> FindSetProblems(const PolygonSet& set)
{
    std::vector<SetProblem> problems;
    // The checks carry on after a count problem, so a set with too few corners still has its other
    // problems reported.
    if (set.corners.size() < minCorners)
        problems.push_back({SetProblemReason::TooFewCorners, SetPart::Corners, 0});
    if (set.corners.size() > maxCorners)
        problems.push_back({SetProblemReason::TooManyCorners, SetPart::Corners, 0});
    if (set.helperPoints.size() > maxHelperPoints)
        problems.push_back({SetProblemReason::TooManyHelperPoints, SetPart::HelperPoints, 0});
    if (set.lengths.size() > maxLengths)
        problems.push_back({SetProblemReason::TooManyLengths, SetPart::Lengths, 0});

    std::set<std::string> names;
    CheckNames(set.corners, SetPart::Corners, names, problems);
    CheckNames(set.helperPoints, SetPart::HelperPoints, names, problems);

    for (std::size_t i = 0; i < set.lengths.size(); ++i) {
        const Length& length = set.lengths[i];
        // A length's value is checked only where its pair is sound, so a bad pair with a bad value
        // reports only the pair.
        if (CheckPair(set, length.from, length.to, SetPart::Lengths, i, problems))
            CheckLength(length.metres, SetPart::Lengths, i, problems);
    }

    std::set<std::size_t> cornersWithTriangle;
    for (std::size_t i = 0; i < set.cornerTriangles.size(); ++i) {
        const CornerTriangle& triangle = set.cornerTriangles[i];
        // The triangle must stand at a corner, not a helper point. An unknown corner ends the
        // checks for this triangle.
        if (triangle.corner >= set.corners.size()) {
            problems.push_back({SetProblemReason::UnknownPoint, SetPart::CornerTriangles, i});
            continue;
        }
        // A second triangle at the same corner is reported, and its lengths go unchecked.
        if (!cornersWithTriangle.insert(triangle.corner).second) {
            problems.push_back(
                {SetProblemReason::SecondCornerTriangle, SetPart::CornerTriangles, i});
            continue;
        }
        // The && chain short-circuits, so only the first bad length of the three is reported.
        // Whether the three lengths close is not checked here; MeasureDistances reports that.
        if (CheckLength(triangle.towardsPrevious, SetPart::CornerTriangles, i, problems) &&
            CheckLength(triangle.towardsNext, SetPart::CornerTriangles, i, problems))
            CheckLength(triangle.crossPiece, SetPart::CornerTriangles, i, problems);
    }

    std::set<PointId> chosenPoints;
    for (std::size_t i = 0; i < set.chosenSides.size(); ++i) {
        const ChosenSide& choice = set.chosenSides[i];
        // from and to are checked first, then the point, which must also differ from both.
        if (!CheckPair(set, choice.from, choice.to, SetPart::ChosenSides, i, problems))
            continue;
        if (choice.point >= set.PointCount()) {
            problems.push_back({SetProblemReason::UnknownPoint, SetPart::ChosenSides, i});
            continue;
        }
        if (choice.point == choice.from || choice.point == choice.to) {
            problems.push_back({SetProblemReason::SamePointTwice, SetPart::ChosenSides, i});
            continue;
        }
        // Each point may have one choice. A later choice for the same point is SecondChoice, and
        // the first raises no problem.
        if (!chosenPoints.insert(choice.point).second)
            problems.push_back({SetProblemReason::SecondChoice, SetPart::ChosenSides, i});
    }
    // An absent area is accepted. A present one must be finite and above zero, and NaN and
    // infinity fall under this same reason.
    if (set.officialArea && !(std::isfinite(*set.officialArea) && *set.officialArea > 0.0))
        problems.push_back({SetProblemReason::AreaNotPositive, SetPart::OfficialArea, 0});
    return problems;
}

} // namespace polygon
