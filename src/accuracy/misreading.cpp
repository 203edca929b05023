#include "accuracy/misreading.h"

#include "accuracy/estimate.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace accuracy {
namespace {

// The round slips a tape reading suffers, with their changes in metres.
constexpr std::pair<MisreadingKind, double> roundSlips[] = {
    {MisreadingKind::WholeMetre, 1.0}, {MisreadingKind::WholeMetre, -1.0},
    {MisreadingKind::HalfMetre, 0.5},  {MisreadingKind::HalfMetre, -0.5},
    {MisreadingKind::Decimetre, 0.1},  {MisreadingKind::Decimetre, -0.1},
};

// The reading's values with two of its digits swapped, as the input shows it
// (two decimals, a leading zero before the separator included).
std::vector<double> SwappedDigitValues(double reading)
{
    std::vector<double> values;
    if (!(reading >= 0.0) || reading > 1e12)
        return values;
    std::string digits = std::to_string(std::llround(reading * 100.0));
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    for (std::size_t i = 0; i < digits.size(); ++i)
        for (std::size_t j = i + 1; j < digits.size(); ++j) {
            if (digits[i] == digits[j])
                continue;
            std::string swapped = digits;
            std::swap(swapped[i], swapped[j]);
            values.push_back(static_cast<double>(std::stoll(swapped)) / 100.0);
        }
    return values;
}

} // namespace

std::optional<Misreading> LikelyMisreading(double reading, double estimatedError,
                                           double deviation)
{
    std::optional<Misreading> nearest;
    if (!(deviation > 0.0))
        return nearest;
    auto consider = [&](MisreadingKind kind, double change) {
        const double distance = std::fabs(estimatedError - change) / deviation;
        if (distance <= coverageFactor && (!nearest || distance < nearest->distanceInDeviations))
            nearest = Misreading{kind, change, distance};
    };
    for (const auto& [kind, change] : roundSlips)
        consider(kind, change);
    for (double value : SwappedDigitValues(reading))
        consider(MisreadingKind::SwappedDigits, value - reading);
    return nearest;
}

} // namespace accuracy
