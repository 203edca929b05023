#pragma once

#include "polygon/measured_distances.h"
#include "polygon/point.h"
#include "polygon/polygon_set.h"
#include "polygon/start_problem.h"

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace polygon {

// Two measured points whose distance is not the tape's: beyond this the
// lengths to further points tell the two places of a point apart, as no
// reading error of a tape would move them that far.
inline constexpr double mirrorSeparation = 0.05;

// Metres. A triangle whose longest length exceeds the other two together by
// up to this is built flat: three readings of a nearly straight run (a kink
// in the boundary, with the short diagonal across it taped), each off by
// the centimetre a tape's handling gives, leave it open by up to four times
// their combined √3 cm, and the adjustment weighs them; beyond it, one of
// them is misread.
inline constexpr double flatTriangleGap = 0.07;

// Whether three lengths close a triangle, flat ones within flatTriangleGap
// included.
bool TriangleCloses(double r1, double r2, double d);

// One point placed from two placed points (its anchors) by the lengths to
// them: it lies on one side of the line from `from` to `to` or on the other.
struct Step {
    PointId point = 0;
    PointId from = 0;
    PointId to = 0;
    double fromDistance = 0.0;
    double toDistance = 0.0;
    // The point's measured distances to points placed before it, other than
    // its anchors: they can tell its two places apart.
    std::vector<Neighbour> ties;
};

// How far a place misses the worst of its ties, metres.
double TieMisfit(const Point& place, const std::vector<Neighbour>& ties,
                 std::span<const Point> positions);

// The two places of a step's point: left and right of the line from its
// first anchor to its second.
struct Places {
    Point left;
    Point right;
};

// How the side of a step was decided.
enum class Decision {
    Free,      // by nothing measured: the boundary's crossings decide
    ByLengths, // by its ties
    ByUser,    // by the user's ChosenSide
};

struct StepOptions {
    Decision decision = Decision::Free;
    // The sides to try, the preferred first: one where decided, else two.
    std::vector<Side> sides;
};

// The order in which the points can be built from triangles: the first two
// on a line, then one step after another.
class TriangleConstruction {
public:
    // Plans the order on the set's points and distances, placing each point
    // on its preferred side; the anchors are the pair of placed neighbours
    // that meets it nearest a right angle there (or, where none closes a
    // triangle with it, the pair that misses least: other sides before it may
    // close it). A problem where no length leads to a point. With `mirrored`,
    // the user's sides are taken as seen in the mirror image (the shape will
    // be reflected at the end).
    static std::variant<TriangleConstruction, StartProblem>
    Plan(const PolygonSet& set, const MeasuredDistances& distances, bool mirrored);

    PointId First() const { return first_; }
    PointId Second() const { return second_; }
    const std::vector<Step>& Steps() const { return steps_; }
    // Whether the point is placed by the construction (the others are left
    // to the stress majorization).
    bool Reaches(PointId point) const { return placed_[point]; }
    // The sides the plan placed each step on.
    const std::vector<Side>& PlannedSides() const { return plannedSides_; }

    // The first two points on the positive x axis.
    void PlaceFirstTwo(std::vector<Point>& positions) const;

    // The set's points placed with these sides, one per step (points not
    // placed stay where they are), up to the first step whose triangle does
    // not close; its index, or Steps().size() where all close. Steps before
    // `fromStep` are taken as placed already.
    std::size_t Realize(std::span<const Side> sides, std::vector<Point>& positions,
                        std::size_t fromStep = 0) const;

    // What may decide the step's side, with the points before it placed.
    StepOptions OptionsFor(std::size_t step, const Places& places,
                           std::span<const Point> positions) const;

private:
    TriangleConstruction(const PolygonSet& set, bool mirrored);

    bool mirrored_ = false;
    std::map<PointId, ChosenSide> chosen_;
    PointId first_ = 0;
    PointId second_ = 0;
    double baseline_ = 0.0;
    std::vector<Step> steps_;
    std::vector<bool> placed_;
    // When each point was placed: 0 and 1 for the first two, 2 + i for step
    // i; notPlaced for the others.
    std::vector<std::size_t> order_;
    std::vector<Side> plannedSides_;
};

// The two places of the step's point, or nothing where its lengths and the
// distance between its anchors form no triangle.
std::optional<Places> PlacesOf(const Step& step, std::span<const Point> positions);

} // namespace polygon
