// Any measurements, tape and checks go through what the accuracy window
// shows: the propagation, the adjustment with its misreading finder, the
// planner, the checks and the official area. Each ends in figures or in a reason, never in NaN,
// a crash, a hang or undefined behaviour.
//
// An input, all numbers little-endian:
//   0   seven doubles: left, right, top, bottom, partial left, partial
//       bottom, cross piece
//   56  byte: the tape class (its value modulo 4)
//   57  double: the handling error
//   65  doubles, each optional as far as the input reaches: the check from
//       top left to bottom right, the one from bottom left to top right, the
//       official area
// Typed numbers are always finite, so inputs holding others are skipped.
#include "accuracy/accuracy_report.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "inputs hold numbers in their own bytes");

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::optional<double> DoubleAt(const std::uint8_t* data, std::size_t size, std::size_t offset)
{
    if (offset + sizeof(double) > size)
        return std::nullopt;
    double value = 0.0;
    std::memcpy(&value, data + offset, sizeof value);
    return value;
}

void CheckEstimate(const accuracy::Estimate& e)
{
    Check(std::isfinite(e.value) && std::isfinite(e.uncertainty) && e.uncertainty >= 0.0);
    const accuracy::RoundedEstimate rounded = accuracy::RoundForDisplay(e);
    Check(std::isfinite(rounded.value) && std::isfinite(rounded.uncertainty) &&
          std::isfinite(rounded.expanded));
}

void CheckAdjustment(const accuracy::AccuracyReport& report)
{
    Check(!(report.adjusted && report.adjustmentFailure));
    if (!report.adjusted)
        return;
    for (const accuracy::AdjustedLength& length : report.adjusted->lengths)
        Check(std::isfinite(length.estimate.value) && std::isfinite(length.estimate.uncertainty));
    for (const accuracy::TestedObservation& o : report.adjusted->observations)
        Check(!o.check || (std::isfinite(o.check->w) && std::isfinite(o.check->estimatedError)));
    Check(report.misreadings.has_value());
    for (const accuracy::FinderRound& round : report.misreadings->rounds)
        Check((round.verdict == accuracy::FinderVerdict::Suspect) == !round.group.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 65)
        return 0;
    accuracy::AccuracyRequest request;
    double readings[7];
    std::memcpy(readings, data, sizeof readings);
    request.readings = {readings[0], readings[1], readings[2], readings[3],
                        readings[4], readings[5], readings[6]};
    request.tape.tapeClass = static_cast<accuracy::TapeClass>(data[56] % 4);
    request.tape.handling = *DoubleAt(data, size, 57);
    request.checkTopLeftToBottomRight = DoubleAt(data, size, 65);
    request.checkBottomLeftToTopRight = DoubleAt(data, size, 73);
    request.officialArea = DoubleAt(data, size, 81);
    for (double value : readings)
        if (!std::isfinite(value))
            return 0;
    for (const std::optional<double>& value :
         {std::optional{request.tape.handling}, request.checkTopLeftToBottomRight,
          request.checkBottomLeftToTopRight, request.officialArea})
        if (value && !std::isfinite(*value))
            return 0;

    const accuracy::AccuracyReport report = accuracy::AssessAccuracy(request);
    if (report.problem) {
        Check(!report.figures && report.checks.empty() && !report.plan && !report.adjusted);
        for (const geometry::ReadingLength& r : report.problem->readings)
            Check(geometry::LengthOf(request.readings, r.reading) == r.length);
        return 0;
    }
    Check(report.figures.has_value() && report.advice.has_value());
    const accuracy::PropagatedFigures& f = *report.figures;
    for (const accuracy::Estimate& e : {f.area, f.angleDegrees, f.diagonal})
        CheckEstimate(e);
    for (const accuracy::AreaContribution& c : f.contributions)
        Check(c.share >= 0.0 && c.share <= 1.0);
    if (report.plan)
        for (const accuracy::PlannedEffort& effort : report.plan->efforts)
            Check(std::isfinite(effort.areaUncertainty) && effort.areaUncertainty >= 0.0);
    for (const accuracy::CheckOutcome& outcome : report.checks) {
        Check(outcome.comparison.has_value() != outcome.problem.has_value());
        if (outcome.comparison)
            CheckEstimate(outcome.comparison->predicted);
    }
    CheckAdjustment(report);
    return 0;
}
