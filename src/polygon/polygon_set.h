#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace polygon {

// A point of a polygon set: the corners first, in their order around the
// plot (0 is A), then the helper points (corners.size() is the first).
using PointId = std::size_t;

// How large a set may grow. The corner limits are what the window offers;
// the others only keep a damaged or hostile file from asking for a
// computation out of proportion, and stay far above any plot taped by hand.
inline constexpr std::size_t minCorners = 3;
inline constexpr std::size_t maxCorners = 200;
inline constexpr std::size_t maxHelperPoints = 200;
inline constexpr std::size_t maxLengths = 4000;
inline constexpr std::size_t maxNameBytes = 100;

// A taped length between two points, in metres. A pair may be measured more
// than once; every reading is a length of its own.
struct Length {
    PointId from = 0;
    PointId to = 0;
    double metres = 0.0;

    friend bool operator==(const Length&, const Length&) = default;
};

// The corner triangle at a corner, as the four-sided plot has it: a mark on
// each of the corner's two sides, at the partial lengths from the corner
// (towards the previous corner and towards the next one), and the cross
// piece taped between the two marks. In metres.
struct CornerTriangle {
    std::size_t corner = 0;
    double towardsPrevious = 0.0;
    double towardsNext = 0.0;
    double crossPiece = 0.0;

    friend bool operator==(const CornerTriangle&, const CornerTriangle&) = default;
};

enum class Side { Left, Right };

inline Side Opposite(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}

// The user's explicit choice of where a point lies: on that side of the line
// from `from` to `to`, as the plot is drawn (corners counterclockwise).
struct ChosenSide {
    PointId point = 0;
    PointId from = 0;
    PointId to = 0;
    Side side = Side::Left;

    friend bool operator==(const ChosenSide&, const ChosenSide&) = default;
};

// What a user measured on a plot of any number of corners. A plain value:
// FindSetProblems says whether it is sound.
struct PolygonSet {
    std::vector<std::string> corners;
    std::vector<std::string> helperPoints;
    std::vector<Length> lengths;
    std::vector<CornerTriangle> cornerTriangles;
    std::vector<ChosenSide> chosenSides;
    // The area from the land register, in square metres: compared with the
    // computed one, never adjusted.
    std::optional<double> officialArea;
    // Where and when the plot was measured, for the export's title block:
    // the place or parcel in UTF-8 and the day as YYYY-MM-DD, each empty
    // when not known. Nothing is computed from them.
    std::string place;
    std::string measuredOn;

    std::size_t PointCount() const { return corners.size() + helperPoints.size(); }
    bool IsCorner(PointId point) const { return point < corners.size(); }
    // Whether the length runs along the boundary, between neighbouring corners.
    bool IsSide(const Length& length) const
    {
        const std::size_t n = corners.size();
        return IsCorner(length.from) && IsCorner(length.to) &&
               ((length.from + 1) % n == length.to || (length.to + 1) % n == length.from);
    }
    // Requires point < PointCount().
    const std::string& Name(PointId point) const
    {
        return IsCorner(point) ? corners[point] : helperPoints[point - corners.size()];
    }

    friend bool operator==(const PolygonSet&, const PolygonSet&) = default;
};

} // namespace polygon
