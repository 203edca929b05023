#include "polygon/generic_positions.h"

#include <cstdint>
#include <random>

namespace polygon {

namespace {

// A double in [0, 1) from the engine's bits, the same on every platform
// (the standard distributions are free to differ between libraries).
double UnitInterval(std::mt19937_64& engine)
{
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

} // namespace

std::vector<Point> GenericPositions(const Framework& framework)
{
    std::mt19937_64 engine(0x5061727a656c6c6fULL);
    std::vector<Point> positions(framework.pointCount);
    for (Point& position : positions)
        position = {UnitInterval(engine), UnitInterval(engine)};
    for (const MarkOnSide& mark : framework.marks) {
        const Point& corner = positions[mark.corner];
        const Point& end = positions[mark.sideEnd];
        const double along = 0.2 + 0.6 * UnitInterval(engine);
        positions[mark.mark] = {corner.x + along * (end.x - corner.x),
                                corner.y + along * (end.y - corner.y)};
    }
    return positions;
}

} // namespace polygon
