#include "first_comparison_floor.h"

#include "geometry/sample_gap.h"

std::size_t PairsWithinAcross(const geometry::WholeDegreeTable& topX,
                              const geometry::WholeDegreeTable& rightX, double tolerance)
{
    std::size_t within = 0;
    for (const double top : topX)
        for (const double right : rightX)
            if (!geometry::GapExceeds(top, right, tolerance))
                ++within;
    return within;
}
