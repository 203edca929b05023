/*
 * A nested loop over every pair of top and right samples counts the pairs that GapExceeds does not
 * reject at the tolerance.
 */
#include "first_comparison_floor.h"

#include "corners/sample_gap.h"

std::size_t PairsWithinAcross(const geometry::WholeDegreeTable& topX,
                              const geometry::WholeDegreeTable& rightX, double tolerance)
{
    std::size_t within = 0;
    for (const double top : topX)
        for (const double right : rightX)
            if (!corners::GapExceeds(top, right, tolerance))
                ++within;
    return within;
}
