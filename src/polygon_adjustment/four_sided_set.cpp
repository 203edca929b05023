/*
 * Turns a four-sided plot's readings into a polygon set. EndsOf maps a side or a check diagonal to
 * the two corners it joins and gives nothing for the corner triangle's three pieces. That one
 * answer both decides which repeats FourSidedSet adds as extra lengths and answers
 * RepeatsCornerTriangle.
 */
#include "polygon_adjustment/four_sided_set.h"

#include <variant>

namespace polygon_adjustment {

namespace {

// The two corners a side or a check diagonal runs between; nothing for a
// piece of the corner triangle.
std::optional<polygon::Length> EndsOf(const accuracy::TapedLength& taped)
{
    // TopLeftToBottomRight joins corners 3 and 1; the other check diagonal joins 0 and 2.
    if (const auto* diagonal = std::get_if<accuracy::CheckDiagonal>(&taped))
        return *diagonal == accuracy::CheckDiagonal::TopLeftToBottomRight
                   ? polygon::Length{topLeft, bottomRight}
                   : polygon::Length{bottomLeft, topRight};
    // Anything that is not a check diagonal is read as a geometry::Reading; std::get throws
    // std::bad_variant_access if the variant holds something else.
    switch (std::get<geometry::Reading>(taped)) {
    case geometry::Reading::Bottom:
        return polygon::Length{bottomLeft, bottomRight};
    case geometry::Reading::Right:
        return polygon::Length{bottomRight, topRight};
    case geometry::Reading::Top:
        return polygon::Length{topRight, topLeft};
    case geometry::Reading::Left:
        return polygon::Length{topLeft, bottomLeft};
    case geometry::Reading::PartLeft:
    case geometry::Reading::PartBottom:
    case geometry::Reading::CrossPiece:
        break;
    }
    // The partial lengths and the cross piece end up here, so a repeat of one of them adds no
    // length.
    return std::nullopt;
}

} // namespace

bool RepeatsCornerTriangle(const accuracy::RepeatedReading& repeat)
{
    return !EndsOf(repeat.length);
}

polygon::PolygonSet FourSidedSet(const geometry::Measurements& readings,
                                 const CheckDiagonals& checks,
                                 std::span<const accuracy::RepeatedReading> repeats)
{
    polygon::PolygonSet set;
    set.corners = {"A", "B", "C", "D"};
    set.lengths = {
        {bottomLeft, bottomRight, readings.bottom},
        {bottomRight, topRight, readings.right},
        {topRight, topLeft, readings.top},
        {topLeft, bottomLeft, readings.left},
    };
    // The previous corner of the bottom-left one is the top-left corner.
    set.cornerTriangles = {
        {bottomLeft, readings.partLeft, readings.partBottom, readings.crossPiece}};
    // The check diagonals come after the four sides, so the sides keep indices 0 to 3 in
    // set.lengths.
    if (checks.topLeftToBottomRight)
        set.lengths.push_back({topLeft, bottomRight, *checks.topLeftToBottomRight});
    if (checks.bottomLeftToTopRight)
        set.lengths.push_back({bottomLeft, topRight, *checks.bottomLeftToTopRight});
    for (const accuracy::RepeatedReading& repeat : repeats)
        if (std::optional<polygon::Length> length = EndsOf(repeat.length)) {
            // The length carries the repeat's own reading, so the adjustment weighs it beside the
            // first reading of the same pair.
            length->metres = repeat.metres;
            set.lengths.push_back(*length);
        }
    return set;
}

} // namespace polygon_adjustment
