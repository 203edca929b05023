#pragma once

#include "corners/chosen_corners.h"
#include "geometry/measurements.h"
#include "geometry/whole_degree_tables.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>

namespace corners {

// ChooseCorners for a window that repaints far more often than its plot
// changes: the corners of the last plot are kept and handed out again while
// its four sides and its angle stay the same to the last bit. Any other
// change of them runs the search afresh, so what comes out, an error
// included, is always what ChooseCorners gives for those inputs.
class CornerCache {
public:
    explicit CornerCache(const geometry::WholeDegreeTables& tables);

    // ChooseCorners(sides, angle, tables) for the tables of the cache. An
    // error of the search is kept like a result and raised again.
    const ChosenCorners& Choose(const geometry::Measurements& sides, double angle);

private:
    // The bit patterns of left, bottom, right, top and the angle: unlike
    // comparing values, this tells 0 from -0 and finds a NaN equal to itself.
    using Inputs = std::array<std::uint64_t, 5>;
    static Inputs InputsOf(const geometry::Measurements& sides, double angle);

    geometry::WholeDegreeTables tables_;
    std::optional<Inputs> inputs_;
    ChosenCorners corners_;
    std::exception_ptr error_;
};

} // namespace corners
