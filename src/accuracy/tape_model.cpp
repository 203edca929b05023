#include "accuracy/tape_model.h"

#include <cmath>

namespace accuracy {
namespace {

// A stated limit read as a rectangular distribution has this standard
// uncertainty per unit of the limit.
const double rectangular = 1.0 / std::sqrt(3.0);

} // namespace

double ReadingUncertainty::Combined() const
{
    return std::hypot(independent, shared);
}

TapeClassLimits LimitsOf(TapeClass tapeClass)
{
    switch (tapeClass) {
    case TapeClass::I:
        return {0.0001, 0.0001};
    case TapeClass::II:
        return {0.0003, 0.0002};
    case TapeClass::III:
    case TapeClass::Unknown:
        break;
    }
    return {0.0006, 0.0004};
}

ReadingUncertainty TapeModel::UncertaintyOf(double length) const
{
    const TapeClassLimits limits = LimitsOf(tapeClass);
    const double wholeMetres = std::ceil(std::fabs(length));
    return {std::hypot(limits.fixed * rectangular, handling),
            limits.perMetre * wholeMetres * rectangular};
}

} // namespace accuracy
