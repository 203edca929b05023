/*
 * Plans extra measurements by trying each one on a copy of the request: each missing diagonal set
 * to its predicted length, each given length repeated at its own value, and the corner triangle
 * with doubled partial lengths. Every copy is judged by Assess from the design alone, so no new
 * reading is needed to try it. An effort is kept only where Gains finds it noticeably better than
 * today's figures held in the plan, and the kept efforts are ranked by Better. The plan must hold
 * today's figures before any effort is considered.
 */
#include "accuracy/measurement_planner.h"

#include "accuracy/plot_network.h"
#include "adjustment/design_assessment.h"
#include "adjustment/network_function.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace accuracy {
namespace {

// Less than this share of improvement counts as none.
constexpr double noticeableGain = 0.01;

// The area's standard uncertainty and what the tests could find, for one request, from its design
// alone.
struct Assessed {
    double areaUncertainty = 0.0;
    Detectability detectability;
};

// Several observations can carry the same taped length (a repeat adds a second reading of it);
// such a length is listed once.
void AddOnce(std::vector<TapedLength>& lengths, TapedLength length)
{
    if (std::find(lengths.begin(), lengths.end(), length) == lengths.end())
        lengths.push_back(length);
}

// Empty where the request gives no plot network or the design cannot be assessed.
std::optional<Assessed> Assess(const AccuracyRequest& request)
{
    const std::optional<PlotNetwork> plot = BuildPlotNetwork(request);
    if (!plot)
        return std::nullopt;
    const std::optional<adjustment::DesignAssessment> design =
        adjustment::DesignAssessment::Assess(plot->network);
    if (!design)
        return std::nullopt;
    Assessed assessed;
    assessed.areaUncertainty =
        design->Evaluate(adjustment::PolygonArea(design->Positions(), plot->Corners()))
            .standardUncertainty;
    assessed.detectability.largestUnnoticed = design->LargestMinimalDetectableBias();
    for (adjustment::ObservationId id : design->Unchecked())
        AddOnce(assessed.detectability.unchecked, plot->observations[id.index].length);
    // Indexed by observation: a non-empty list means that observation's misreading cannot be told
    // from its partners'.
    const std::vector<std::vector<adjustment::ObservationId>> partners =
        design->InseparablePartners();
    for (std::size_t i = 0; i < partners.size(); ++i)
        if (!partners[i].empty())
            AddOnce(assessed.detectability.inseparable, plot->observations[i].length);
    return assessed;
}

// The corner triangle laid out again with both partial lengths doubled has
// the same angle, read off longer lengths; its marks must still lie on the
// sides, and its old repeats are of no use.
std::optional<AccuracyRequest> WithDoubledPartialLengths(const AccuracyRequest& request)
{
    // The doubled marks must still lie on their sides: partLeft 3 on a left of 5 gives 6 > 5, so
    // nothing is offered.
    const geometry::Measurements& m = request.readings;
    if (std::fabs(2.0 * m.partLeft) > std::fabs(m.left) ||
        std::fabs(2.0 * m.partBottom) > std::fabs(m.bottom))
        return std::nullopt;
    AccuracyRequest doubled = request;
    doubled.readings.partLeft *= 2.0;
    doubled.readings.partBottom *= 2.0;
    // A triangle with both legs doubled has a hypotenuse twice as long and the same angle.
    doubled.readings.crossPiece *= 2.0;
    // The old repeats are of the old triangle's lengths and would no longer match the doubled
    // readings.
    std::erase_if(doubled.repeats, [](const RepeatedReading& repeat) {
        return repeat.length == TapedLength{geometry::Reading::PartLeft} ||
               repeat.length == TapedLength{geometry::Reading::PartBottom} ||
               repeat.length == TapedLength{geometry::Reading::CrossPiece};
    });
    return doubled;
}

// The diagonal as the seven readings give it, for a request that lacks it.
double PredictedDiagonal(const PlotNetwork& plot, CheckDiagonal diagonal)
{
    // Uses the network's approximate positions built from the readings, which is enough because
    // the assessment depends on the shape, not on a measured diagonal.
    const auto [first, second] = plot.EndsOf(diagonal);
    const adjustment::Position a = plot.network.NodeAt(first).approximatePosition;
    const adjustment::Position b = plot.network.NodeAt(second).approximatePosition;
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Returned by reference so that the caller can both test and set the diagonal.
std::optional<double>& CheckOf(AccuracyRequest& request, CheckDiagonal diagonal)
{
    return diagonal == CheckDiagonal::TopLeftToBottomRight ? request.checkTopLeftToBottomRight
                                                           : request.checkBottomLeftToTopRight;
}

// The length as the request holds it; empty for a diagonal not taped.
std::optional<double> GivenLength(const AccuracyRequest& request, TapedLength length)
{
    // A reading always has a length; a diagonal has one only where it was taped.
    if (const auto* reading = std::get_if<geometry::Reading>(&length))
        return geometry::LengthOf(request.readings, *reading);
    return std::get<CheckDiagonal>(length) == CheckDiagonal::TopLeftToBottomRight
               ? request.checkTopLeftToBottomRight
               : request.checkBottomLeftToTopRight;
}

// An empty largest unnoticed misreading (no checked length) counts as the worst, so any finite one
// beats it.
double OrInfinity(const std::optional<double>& value)
{
    return value.value_or(std::numeric_limits<double>::infinity());
}

// A gain must exceed noticeableGain: today's area uncertainty of 10.0 m² needs below 9.9 m². Any
// drop in unchecked or inseparable counts is enough.
bool Gains(const PlannedEffort& effort, const MeasurementPlan& plan)
{
    const Detectability& after = effort.afterwards;
    const Detectability& today = plan.today;
    return effort.areaUncertainty < (1.0 - noticeableGain) * plan.areaUncertainty ||
           after.unchecked.size() < today.unchecked.size() ||
           after.inseparable.size() < today.inseparable.size() ||
           OrInfinity(after.largestUnnoticed) <
               (1.0 - noticeableGain) * OrInfinity(today.largestUnnoticed);
}

// Lexicographic: fewer unchecked lengths first, then the smaller largest unnoticed misreading,
// fewer inseparable lengths, and the smaller area uncertainty.
bool Better(const PlannedEffort& a, const PlannedEffort& b)
{
    const auto key = [](const PlannedEffort& e) {
        return std::tuple{e.afterwards.unchecked.size(), OrInfinity(e.afterwards.largestUnnoticed),
                          e.afterwards.inseparable.size(), e.areaUncertainty};
    };
    return key(a) < key(b);
}

} // namespace

std::optional<MeasurementPlan> PlanMeasurements(const AccuracyRequest& request)
{
    const std::optional<PlotNetwork> plot = BuildPlotNetwork(request);
    const std::optional<Assessed> today = Assess(request);
    if (!plot || !today)
        return std::nullopt;
    MeasurementPlan plan{today->areaUncertainty, today->detectability, std::nullopt, {}};

    // Captures plan by reference, so Gains compares each try against today's figures set just
    // above.
    auto consider = [&](EffortKind kind, std::optional<TapedLength> length,
                        const AccuracyRequest& changed) {
        if (const std::optional<Assessed> assessed = Assess(changed)) {
            PlannedEffort effort{kind, length, assessed->areaUncertainty, assessed->detectability};
            if (Gains(effort, plan))
                plan.efforts.push_back(std::move(effort));
        }
    };
    // both gathers every missing diagonal, while each single effort adds one diagonal to the
    // unchanged request.
    AccuracyRequest both = request;
    for (CheckDiagonal diagonal :
         {CheckDiagonal::TopLeftToBottomRight, CheckDiagonal::BottomLeftToTopRight}) {
        if (CheckOf(both, diagonal))
            continue;
        CheckOf(both, diagonal) = PredictedDiagonal(*plot, diagonal);
        AccuracyRequest withDiagonal = request;
        CheckOf(withDiagonal, diagonal) = CheckOf(both, diagonal);
        consider(EffortKind::MeasureDiagonal, diagonal, withDiagonal);
    }
    // Filled only where a diagonal is missing. With one missing, it equals that diagonal's single
    // effort.
    if (!request.checkTopLeftToBottomRight || !request.checkBottomLeftToTopRight)
        if (const std::optional<Assessed> assessed = Assess(both))
            plan.withBothDiagonals = assessed->detectability;
    for (TapedLength length : allTapedLengths) {
        // Empty only for an untaped diagonal, which cannot be repeated.
        const std::optional<double> metres = GivenLength(request, length);
        if (!metres)
            continue;
        AccuracyRequest repeated = request;
        repeated.repeats.push_back({length, *metres});
        consider(EffortKind::RepeatLength, length, repeated);
    }
    if (const std::optional<AccuracyRequest> doubled = WithDoubledPartialLengths(request))
        consider(EffortKind::DoublePartialLengths, std::nullopt, *doubled);
    // A stable sort keeps ties in trial order: diagonals, repeats in allTapedLengths order, then
    // doubling.
    std::stable_sort(plan.efforts.begin(), plan.efforts.end(), Better);
    return plan;
}

} // namespace accuracy
