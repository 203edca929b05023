#include "accuracy/blunder_finder.h"

#include "accuracy/estimate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace accuracy {
namespace {

// Grid steps over 0 … twice the reading: fine enough that two solutions of
// the smooth prediction do not share a step, so each shows as a change of
// sign, and cheap enough to run on every keystroke.
constexpr int gridSteps = 1000;

// Suspects whose distances differ by less than this, in units of u, tie.
constexpr double tieInU = 1e-6;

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

// The slip nearest to the solution within coverageFactor·u, with its
// distance in u.
std::optional<std::pair<Misreading, double>> NearestSlip(double read, double solution, double u)
{
    std::optional<std::pair<Misreading, double>> nearest;
    auto consider = [&](MisreadingKind kind, double change) {
        const double distance = std::fabs(solution - (read + change)) / u;
        if (distance <= coverageFactor && (!nearest || distance < nearest->second))
            nearest = std::pair{Misreading{kind, change}, distance};
    };
    for (const auto& [kind, change] : roundSlips)
        consider(kind, change);
    for (double value : SwappedDigitValues(read))
        consider(MisreadingKind::SwappedDigits, value - read);
    return nearest;
}

// Every value of the reading between 0 and twice it at which the
// prediction meets the check: each change of sign on the grid, narrowed by
// bisection to the last bit.
std::vector<double> Solutions(const geometry::Measurements& m, geometry::Reading reading,
                              CheckDiagonal diagonal, double measured)
{
    const double read = geometry::LengthOf(m, reading);
    auto mismatch = [&](double value) -> std::optional<double> {
        const auto predicted = PredictDiagonal(geometry::WithLength(m, reading, value), diagonal);
        if (const double* length = std::get_if<double>(&predicted))
            return *length - measured;
        return std::nullopt;
    };
    std::vector<double> solutions;
    const double low = std::min(0.0, 2.0 * read), high = std::max(0.0, 2.0 * read);
    if (!(low < high))
        return solutions;
    double previousValue = low;
    std::optional<double> previous = mismatch(low);
    for (int step = 1; step <= gridSteps; ++step) {
        const double value = low + (high - low) * step / gridSteps;
        const std::optional<double> current = mismatch(value);
        if (previous && *previous == 0.0) {
            solutions.push_back(previousValue);
        } else if (previous && current && (*previous < 0.0) != (*current < 0.0) &&
                   *current != 0.0) {
            double a = previousValue, b = value;
            const bool risingAtA = *previous < 0.0;
            while (true) {
                const double middle = a + (b - a) / 2.0;
                if (middle <= a || middle >= b)
                    break;
                const std::optional<double> atMiddle = mismatch(middle);
                if (!atMiddle)
                    break;
                ((*atMiddle < 0.0) == risingAtA ? a : b) = middle;
            }
            solutions.push_back(a + (b - a) / 2.0);
        }
        previousValue = value;
        previous = current;
    }
    if (previous && *previous == 0.0)
        solutions.push_back(previousValue);
    return solutions;
}

bool CheckSees(CheckDiagonal diagonal, geometry::Reading reading)
{
    return diagonal == CheckDiagonal::BottomLeftToTopRight ||
           (reading != geometry::Reading::Top && reading != geometry::Reading::Right);
}

void Rank(std::vector<Suspect>& suspects)
{
    std::stable_sort(suspects.begin(), suspects.end(), [](const Suspect& a, const Suspect& b) {
        if (a.misreading.has_value() != b.misreading.has_value())
            return a.misreading.has_value();
        return a.distanceInU < b.distanceInU;
    });
    int rank = 0;
    for (std::size_t i = 0; i < suspects.size(); ++i) {
        const bool ties =
            i > 0 && suspects[i].misreading.has_value() == suspects[i - 1].misreading.has_value() &&
            suspects[i].distanceInU - suspects[i - 1].distanceInU < tieInU;
        suspects[i].rank = ties ? rank : ++rank;
    }
}

} // namespace

bool BlunderSearch::HasLikelyMisreading() const
{
    return std::any_of(suspects.begin(), suspects.end(),
                       [](const Suspect& suspect) { return suspect.misreading.has_value(); });
}

BlunderSearch FindBlunders(const geometry::Measurements& m, const TapeModel& tape,
                           CheckDiagonal diagonal, double measured)
{
    BlunderSearch search;
    for (geometry::Reading reading : geometry::allReadings) {
        if (!CheckSees(diagonal, reading)) {
            search.unseen.push_back(reading);
            continue;
        }
        const double read = geometry::LengthOf(m, reading);
        const double u = tape.UncertaintyOf(read).Combined();
        const std::vector<double> solutions = Solutions(m, reading, diagonal, measured);
        if (solutions.empty() || !(u > 0.0)) {
            search.unexplained.push_back(reading);
            continue;
        }
        for (double solution : solutions) {
            Suspect suspect{reading,
                            read,
                            solution,
                            (solution - read) / u,
                            std::nullopt,
                            std::fabs(solution - read) / u,
                            1};
            if (const auto slip = NearestSlip(read, solution, u)) {
                suspect.misreading = slip->first;
                suspect.distanceInU = slip->second;
            }
            search.suspects.push_back(suspect);
        }
    }
    Rank(search.suspects);
    return search;
}

} // namespace accuracy
