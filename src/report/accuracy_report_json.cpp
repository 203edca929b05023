/*
 * Turns an accuracy request and its report into one JSON object. The readings and the tape come
 * first, then each optional part of the report, only where the report has it. Overloaded Key
 * functions map each enumerator to a fixed key. Estimates become value, uncertainty and their
 * bounds, and problem messages are written as text with the chosen decimal separator. Absent
 * optionals leave their key out rather than writing null, so a reader must test for the keys.
 */
#include "report/accuracy_report_json.h"

#include "geometry/reading.h"
#include "report/measured_check.h"
#include "report/number_format.h"
#include "report/problem_text.h"

#include <QJsonArray>

#include <cmath>
#include <string_view>

namespace report {
namespace {

using geometry::Reading;

QString Key(Reading reading)
{
    // KeyOf gives a view, which is copied as Latin-1 into the QString; its characters are read as
    // Latin-1.
    const std::string_view key = geometry::KeyOf(reading);
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

QString Key(accuracy::TapeClass tapeClass)
{
    // The last enumerator breaks out of the switch, so the return after it covers that case and
    // any value outside the enumeration. The Key switches below follow the same pattern.
    switch (tapeClass) {
    case accuracy::TapeClass::I:
        return QStringLiteral("I");
    case accuracy::TapeClass::II:
        return QStringLiteral("II");
    case accuracy::TapeClass::III:
        return QStringLiteral("III");
    case accuracy::TapeClass::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString Key(accuracy::ProblemReason reason)
{
    using accuracy::ProblemReason;
    switch (reason) {
    case ProblemReason::PartialLengthZero:
        return QStringLiteral("partialLengthZero");
    case ProblemReason::CrossPieceTooLong:
        return QStringLiteral("crossPieceTooLong");
    case ProblemReason::CrossPieceTooShort:
        return QStringLiteral("crossPieceTooShort");
    case ProblemReason::SidesTooShortToReach:
        return QStringLiteral("sidesTooShortToReach");
    case ProblemReason::SidesTooLongToMeet:
        return QStringLiteral("sidesTooLongToMeet");
    case ProblemReason::LowerTriangleCannotClose:
        return QStringLiteral("lowerTriangleCannotClose");
    case ProblemReason::FlatCornerTriangle:
        return QStringLiteral("flatCornerTriangle");
    case ProblemReason::FlatUpperTriangle:
        return QStringLiteral("flatUpperTriangle");
    case ProblemReason::ZeroDiagonal:
        return QStringLiteral("zeroDiagonal");
    case ProblemReason::TooLarge:
        break;
    }
    return QStringLiteral("tooLarge");
}

QString Key(accuracy::MisreadingKind kind)
{
    switch (kind) {
    case accuracy::MisreadingKind::WholeMetre:
        return QStringLiteral("wholeMetre");
    case accuracy::MisreadingKind::HalfMetre:
        return QStringLiteral("halfMetre");
    case accuracy::MisreadingKind::Decimetre:
        return QStringLiteral("decimetre");
    case accuracy::MisreadingKind::SwappedDigits:
        break;
    }
    return QStringLiteral("swappedDigits");
}

QString Key(accuracy::CheckDiagonal diagonal)
{
    return diagonal == accuracy::CheckDiagonal::TopLeftToBottomRight
               ? QStringLiteral("topLeftToBottomRight")
               : QStringLiteral("bottomLeftToTopRight");
}

QString Key(accuracy::AdviceKind kind)
{
    switch (kind) {
    case accuracy::AdviceKind::RemeasureReading:
        return QStringLiteral("remeasureReading");
    case accuracy::AdviceKind::LongerPartialLengths:
        return QStringLiteral("longerPartialLengths");
    case accuracy::AdviceKind::BetterTapeClass:
        break;
    }
    return QStringLiteral("betterTapeClass");
}

QJsonObject Lengths(const std::vector<geometry::ReadingLength>& readings)
{
    QJsonObject lengths;
    for (const geometry::ReadingLength& reading : readings)
        lengths[Key(reading.reading)] = reading.length;
    return lengths;
}

QJsonObject Readings(const geometry::Measurements& m)
{
    QJsonObject readings;
    // Every reading in allReadings gets a key. QJsonObject keeps its keys sorted, so the output
    // does not follow that list's order.
    for (const Reading reading : geometry::allReadings)
        readings[Key(reading)] = geometry::LengthOf(m, reading);
    return readings;
}

QJsonObject Problem(const accuracy::SetProblem& problem, const NumberFormat& numbers)
{
    // The message is formatted with the given number format, so it shows the chosen decimal
    // separator.
    QJsonObject object{{QStringLiteral("reason"), Key(problem.reason)},
                       {QStringLiteral("readings"), Lengths(problem.readings)},
                       {QStringLiteral("message"), ProblemText(numbers).Of(problem)}};
    // The diagonal is written only when the problem carries one.
    if (problem.diagonal)
        object[QStringLiteral("diagonal")] = *problem.diagonal;
    return object;
}

QJsonObject Estimate(const accuracy::Estimate& estimate)
{
    // Low and High come from the estimate itself; the object holds both the value with its
    // uncertainty and the bounds.
    return {{QStringLiteral("value"), estimate.value},
            {QStringLiteral("uncertainty"), estimate.uncertainty},
            {QStringLiteral("low"), estimate.Low()},
            {QStringLiteral("high"), estimate.High()}};
}

QJsonArray Contributions(const std::vector<accuracy::AreaContribution>& contributions)
{
    QJsonArray array;
    for (const accuracy::AreaContribution& contribution : contributions)
        array << QJsonObject{{QStringLiteral("source"), contribution.reading
                                                            ? Key(*contribution.reading)
                                                            : QStringLiteral("tape")},
                             {QStringLiteral("share"), contribution.share}};
    return array;
}

QJsonObject Advice(const accuracy::Advice& advice)
{
    QJsonObject object{{QStringLiteral("kind"), Key(advice.kind)}};
    // The reading is written only when the advice names one.
    if (advice.reading)
        object[QStringLiteral("reading")] = Key(*advice.reading);
    return object;
}

QString Key(accuracy::TapedLength length)
{
    const std::string_view key = accuracy::KeyOf(length);
    // Copied as Latin-1, like the reading keys above.
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

QJsonArray Keys(const std::vector<accuracy::TapedLength>& lengths)
{
    QJsonArray keys;
    for (accuracy::TapedLength length : lengths)
        keys << Key(length);
    return keys;
}

QJsonObject Detection(const accuracy::Detectability& detectability)
{
    // unchecked and inseparable are always written, as arrays that may be empty. largestUnnoticed
    // is written only when the detectability knows it.
    QJsonObject object{{QStringLiteral("unchecked"), Keys(detectability.unchecked)},
                       {QStringLiteral("inseparable"), Keys(detectability.inseparable)}};
    if (detectability.largestUnnoticed)
        object[QStringLiteral("largestUnnoticed")] = *detectability.largestUnnoticed;
    return object;
}

QString Key(accuracy::EffortKind kind)
{
    switch (kind) {
    case accuracy::EffortKind::MeasureDiagonal:
        return QStringLiteral("measureDiagonal");
    case accuracy::EffortKind::RepeatLength:
        return QStringLiteral("repeatLength");
    case accuracy::EffortKind::DoublePartialLengths:
        break;
    }
    return QStringLiteral("doublePartialLengths");
}

QJsonObject Plan(const accuracy::MeasurementPlan& plan)
{
    QJsonArray efforts;
    for (const accuracy::PlannedEffort& effort : plan.efforts) {
        // Each effort records the area uncertainty it would reach and what would be detectable
        // afterwards. A length key is added only for efforts that name one.
        QJsonObject object{{QStringLiteral("effort"), Key(effort.kind)},
                           {QStringLiteral("areaUncertainty"), effort.areaUncertainty},
                           {QStringLiteral("afterwards"), Detection(effort.afterwards)}};
        if (effort.length)
            object[QStringLiteral("length")] = Key(*effort.length);
        efforts << object;
    }
    QJsonObject object{{QStringLiteral("areaUncertainty"), plan.areaUncertainty},
                       {QStringLiteral("today"), Detection(plan.today)},
                       {QStringLiteral("efforts"), efforts}};
    // The picture with both diagonals measured is written only when the plan carries it.
    if (plan.withBothDiagonals)
        object[QStringLiteral("withBothDiagonals")] = Detection(*plan.withBothDiagonals);
    return object;
}

QJsonObject Observation(const accuracy::TestedObservation& o)
{
    // checked tells a reader whether the test values w and the error figures follow below.
    QJsonObject object{{QStringLiteral("length"), Key(o.taped.length)},
                       {QStringLiteral("observed"), o.observed},
                       {QStringLiteral("adjusted"), o.adjusted},
                       {QStringLiteral("residual"), o.residual},
                       {QStringLiteral("redundancyNumber"), o.redundancyNumber},
                       {QStringLiteral("checked"), o.check.has_value()}};
    // taping is added only where the taped length has one.
    if (o.taped.taping)
        object[QStringLiteral("taping")] = *o.taped.taping;
    if (o.check) {
        object[QStringLiteral("w")] = o.check->w;
        object[QStringLiteral("estimatedError")] = o.check->estimatedError;
        object[QStringLiteral("estimatedErrorUncertainty")] = o.check->estimatedErrorUncertainty;
        object[QStringLiteral("minimalDetectableBias")] = o.check->minimalDetectableBias;
        object[QStringLiteral("areaEffectOfBias")] = o.check->areaEffectOfBias;
    }
    return object;
}

QString Key(accuracy::FinderVerdict verdict)
{
    switch (verdict) {
    case accuracy::FinderVerdict::Consistent:
        return QStringLiteral("consistent");
    case accuracy::FinderVerdict::NobodyToName:
        return QStringLiteral("nobodyToName");
    case accuracy::FinderVerdict::Suspect:
        break;
    }
    return QStringLiteral("suspect");
}

QJsonArray Rounds(const accuracy::MisreadingSearch& search)
{
    QJsonArray rounds;
    for (const accuracy::FinderRound& round : search.rounds) {
        QJsonArray group;
        for (const accuracy::SuspectReading& member : round.group) {
            // The observation index is cast to qint64, a type QJsonValue takes as a whole number.
            QJsonObject object{
                {QStringLiteral("observation"), static_cast<qint64>(member.observation)},
                {QStringLiteral("length"), Key(member.taped.length)},
                {QStringLiteral("estimatedError"), member.estimatedError},
                {QStringLiteral("estimatedErrorUncertainty"), member.estimatedErrorUncertainty},
                {QStringLiteral("correlation"), member.correlation}};
            // A nested misreading, with its kind and change, is added only for members with a
            // matched slip.
            if (member.slip)
                object[QStringLiteral("misreading")] =
                    QJsonObject{{QStringLiteral("kind"), Key(member.slip->kind)},
                                {QStringLiteral("change"), member.slip->change}};
            group << object;
        }
        rounds << QJsonObject{{QStringLiteral("verdict"), Key(round.verdict)},
                              {QStringLiteral("group"), group}};
    }
    return rounds;
}

QJsonObject Adjustment(const accuracy::AccuracyReport& report)
{
    // A failed adjustment yields only a failure key. Any failure other than NotConverged is
    // written as notDetermined.
    if (report.adjustmentFailure)
        return {{QStringLiteral("failure"),
                 *report.adjustmentFailure == adjustment::AdjustmentFailure::NotConverged
                     ? QStringLiteral("notConverged")
                     : QStringLiteral("notDetermined")}};
    // Dereferenced without a test: the caller comes here only with adjusted or adjustmentFailure
    // set, and the failure case has already returned.
    const accuracy::PlotAdjustment& adjusted = *report.adjusted;
    QJsonObject lengths;
    for (const accuracy::AdjustedLength& length : adjusted.lengths)
        lengths[Key(length.length)] = Estimate(length.estimate);
    QJsonArray observations;
    for (const accuracy::TestedObservation& o : adjusted.observations)
        observations << Observation(o);
    QJsonObject object{{QStringLiteral("redundancy"), adjusted.redundancy},
                       {QStringLiteral("lengths"), lengths},
                       {QStringLiteral("area"), Estimate(adjusted.area)},
                       {QStringLiteral("angle"), Estimate(adjusted.angleDegrees)},
                       {QStringLiteral("observations"), observations}};
    if (adjusted.global)
        object[QStringLiteral("globalTest")] = QJsonObject{
            {QStringLiteral("sigma0"), std::sqrt(adjusted.global->VarianceFactor())},
            {QStringLiteral("quadraticForm"), adjusted.global->quadraticForm},
            {QStringLiteral("criticalValue"), adjusted.global->criticalValue},
            {QStringLiteral("passes"), adjusted.global->Passes()}};
    // The rounds of the misreading search are written inside the adjustment object, and only when
    // the report has a search.
    if (report.misreadings)
        object[QStringLiteral("rounds")] = Rounds(*report.misreadings);
    return object;
}

// measured is the diagonal as taped in the request, looked up by the caller.
QJsonObject Check(const accuracy::CheckOutcome& check, double measured, const NumberFormat& numbers)
{
    QJsonObject object{{QStringLiteral("diagonal"), Key(check.diagonal)},
                       {QStringLiteral("measured"), measured}};
    if (check.problem)
        object[QStringLiteral("problem")] = Problem(*check.problem, numbers);
    // The comparison figures are written only when the check could be compared. fits is true only
    // for the Fits verdict.
    if (check.comparison) {
        const accuracy::CheckComparison& comparison = *check.comparison;
        object[QStringLiteral("predicted")] =
            QJsonObject{{QStringLiteral("value"), comparison.predicted.value},
                        {QStringLiteral("uncertainty"), comparison.predicted.uncertainty}};
        object[QStringLiteral("difference")] = comparison.difference;
        object[QStringLiteral("combinedUncertainty")] = comparison.combinedUncertainty;
        object[QStringLiteral("fits")] = comparison.verdict == accuracy::CheckVerdict::Fits;
    }
    return object;
}

} // namespace

QJsonObject AccuracyReportJson(const accuracy::AccuracyRequest& request,
                               const accuracy::AccuracyReport& report, char decimalSeparator)
{
    // One number format serves every message in the object.
    const NumberFormat numbers(decimalSeparator);
    QJsonObject json{{QStringLiteral("readings"), Readings(request.readings)},
                     {QStringLiteral("tapeClass"), Key(request.tape.tapeClass)},
                     {QStringLiteral("handlingUncertainty"), request.tape.handling},
                     {QStringLiteral("possible"), !report.problem.has_value()},
                     {QStringLiteral("negativeReadings"), Lengths(report.negativeReadings)}};
    if (report.problem)
        json[QStringLiteral("problem")] = Problem(*report.problem, numbers);
    // The figures are written only when the report has them; a report with a problem may have
    // none.
    if (report.figures) {
        json[QStringLiteral("area")] = Estimate(report.figures->area);
        json[QStringLiteral("angle")] = Estimate(report.figures->angleDegrees);
        json[QStringLiteral("diagonal")] = Estimate(report.figures->diagonal);
        // angleWarning is the figures' own judgement of whether the angle is too uncertain to
        // show.
        json[QStringLiteral("angleWarning")] = report.figures->AngleTooUncertain();
        json[QStringLiteral("contributions")] = Contributions(report.figures->contributions);
    }
    if (report.advice)
        json[QStringLiteral("advice")] = Advice(*report.advice);
    if (report.plan)
        json[QStringLiteral("plan")] = Plan(*report.plan);
    // The adjustment object appears for a result and for a failure alike; Adjustment tells the two
    // apart.
    if (report.adjusted || report.adjustmentFailure)
        json[QStringLiteral("adjustment")] = Adjustment(report);
    // An empty list of checks writes no checks key at all, rather than an empty array.
    if (!report.checks.empty()) {
        QJsonArray checks;
        for (const accuracy::CheckOutcome& check : report.checks) {
            // Each check is paired with the length measured in the request for its diagonal.
            checks << Check(check, MeasuredCheck(request, check.diagonal), numbers);
        }
        json[QStringLiteral("checks")] = checks;
    }
    // The official area, its difference and whether it lies within range come straight from the
    // report's comparison.
    if (report.officialArea)
        json[QStringLiteral("officialArea")] =
            QJsonObject{{QStringLiteral("official"), report.officialArea->official},
                        {QStringLiteral("difference"), report.officialArea->difference},
                        {QStringLiteral("withinRange"), report.officialArea->withinRange}};
    return json;
}

} // namespace report
