#include "polygon/mirror_search.h"

#include "polygon/boundary.h"

#include <algorithm>
#include <optional>

namespace polygon {

namespace {

// The third corner across the line from the second to the fourth from the
// first.
bool TopRightBeyondDiagonal(std::span<const Point> corners)
{
    const double first = Turn(corners[1], corners[3], corners[0]);
    const double third = Turn(corners[1], corners[3], corners[2]);
    return (first > 0.0 && third < 0.0) || (first < 0.0 && third > 0.0);
}

// Whether two sides without a shared corner meet, their boxes compared
// first: on a long boundary, that skips almost every side, and sides that
// meet lie in both boxes, widened by the distance at which sides touch.
bool SidesApartMeet(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const double reach = touchingDistance;
    const bool boxesOverlap = std::max(c.x, d.x) + reach >= std::min(a.x, b.x) &&
                              std::max(a.x, b.x) + reach >= std::min(c.x, d.x) &&
                              std::max(c.y, d.y) + reach >= std::min(a.y, b.y) &&
                              std::max(a.y, b.y) + reach >= std::min(c.y, d.y);
    return boxesOverlap && SidesMeet(a, b, c, d);
}

class SideSearch {
public:
    // Which sides to keep: those that keep the boundary free of crossings,
    // also with the four-sided rule, or only those whose triangles close.
    enum class Keep { BoundaryAndTopRight, Boundary, ClosedTriangles };

    // `tieMisfit`: how far a point may miss its lengths to the points placed
    // before it, metres.
    SideSearch(const TriangleConstruction& construction, std::size_t cornerCount,
               std::size_t pointCount, Keep keep, double tieMisfit)
        : construction_(construction), cornerCount_(cornerCount), positions_(pointCount),
          present_(cornerCount, false), sides_(construction.Steps().size(), Side::Left),
          keep_(keep), tieMisfit_(tieMisfit)
    {
        MarkPlaced(construction.First());
        MarkPlaced(construction.Second());
    }

    std::optional<std::vector<Side>> Run()
    {
        construction_.PlaceFirstTwo(positions_);
        if (!FromStep(0))
            return std::nullopt;
        return sides_;
    }

private:
    void MarkPlaced(PointId point)
    {
        if (point < cornerCount_)
            present_[point] = true;
    }

    bool SideCrosses(PointId a, PointId b) const
    {
        for (std::size_t s = 0; s < cornerCount_; ++s) {
            const PointId c = s;
            const PointId d = (s + 1) % cornerCount_;
            if (!present_[c] || !present_[d] || (c == a && d == b) || (c == b && d == a))
                continue;
            const bool crosses =
                c == a   ? SidesFoldBack(positions_[a], positions_[b], positions_[d])
                : c == b ? SidesFoldBack(positions_[b], positions_[a], positions_[d])
                : d == a ? SidesFoldBack(positions_[a], positions_[b], positions_[c])
                : d == b
                    ? SidesFoldBack(positions_[b], positions_[a], positions_[c])
                    : SidesApartMeet(positions_[a], positions_[b], positions_[c], positions_[d]);
            if (crosses)
                return true;
        }
        return false;
    }

    // Whether the sides that the newly placed corner closes cross the
    // boundary placed so far.
    bool Crosses(PointId point) const
    {
        if (point >= cornerCount_ || keep_ == Keep::ClosedTriangles)
            return false;
        const PointId previous = (point + cornerCount_ - 1) % cornerCount_;
        const PointId next = (point + 1) % cornerCount_;
        return (present_[previous] && SideCrosses(previous, point)) ||
               (present_[next] && SideCrosses(point, next));
    }

    // Whether the newly placed point meets the lengths to the points placed
    // before it; otherwise an earlier choice folded the shape wrongly (a
    // ring whose last corners are tied back to the first shows it only
    // there). Not asked where only closed triangles are kept, the search
    // that must find sides even for lengths with a misreading.
    bool MeetsTies(const Step& step) const
    {
        return keep_ == Keep::ClosedTriangles ||
               TieMisfit(positions_[step.point], step.ties, positions_) <= tieMisfit_;
    }

    bool FromStep(std::size_t index)
    {
        if (++tried_ > searchBudget)
            return false;
        const auto& steps = construction_.Steps();
        if (index == steps.size())
            return keep_ != Keep::BoundaryAndTopRight || TopRightBeyondDiagonal(positions_);
        const Step& step = steps[index];
        const std::optional<Places> places = PlacesOf(step, positions_);
        if (!places)
            return false;
        for (const Side side : construction_.OptionsFor(index, *places, positions_).sides) {
            positions_[step.point] = side == Side::Left ? places->left : places->right;
            MarkPlaced(step.point);
            if (!Crosses(step.point) && MeetsTies(step)) {
                sides_[index] = side;
                if (FromStep(index + 1))
                    return true;
            }
            if (step.point < cornerCount_)
                present_[step.point] = false;
            if (tried_ > searchBudget)
                return false;
        }
        return false;
    }

    const TriangleConstruction& construction_;
    std::size_t cornerCount_;
    std::vector<Point> positions_;
    std::vector<bool> present_;
    std::vector<Side> sides_;
    Keep keep_;
    double tieMisfit_;
    std::size_t tried_ = 0;
};

bool FourCornersPlaced(const TriangleConstruction& construction, std::size_t cornerCount)
{
    return cornerCount == 4 && construction.Reaches(0) && construction.Reaches(1) &&
           construction.Reaches(2) && construction.Reaches(3);
}

} // namespace

std::vector<Side> SearchSides(const TriangleConstruction& construction, std::size_t cornerCount,
                              std::size_t pointCount)
{
    using Keep = SideSearch::Keep;
    struct Try {
        Keep keep;
        double tieMisfit;
    };
    // Lengths that agree within a tape's errors first: a fold across a thin
    // triangle misses the ties after it by less than foldedTie for many
    // steps, and turning back that far exhausts the search long before the
    // fold is undone.
    std::vector<Try> tries{{Keep::Boundary, mirrorSeparation},
                           {Keep::Boundary, foldedTie},
                           {Keep::ClosedTriangles, foldedTie}};
    if (FourCornersPlaced(construction, cornerCount))
        tries.insert(tries.begin(), {Keep::BoundaryAndTopRight, foldedTie});
    for (const Try& attempt : tries)
        if (auto sides =
                SideSearch(construction, cornerCount, pointCount, attempt.keep, attempt.tieMisfit)
                    .Run())
            return *sides;
    return construction.PlannedSides();
}

bool KeepsBoundary(const TriangleConstruction& construction, std::span<const Point> corners,
                   bool fourSidedRule)
{
    std::vector<bool> known(corners.size());
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        known[corner] = construction.Reaches(corner);
    if (!KnownSidesAreSimple(corners, known))
        return false;
    return !fourSidedRule || !FourCornersPlaced(construction, corners.size()) ||
           TopRightBeyondDiagonal(corners);
}

} // namespace polygon
