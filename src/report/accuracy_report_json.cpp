#include "report/accuracy_report_json.h"

#include "geometry/reading.h"
#include "report/measured_check.h"
#include "report/number_format.h"
#include "report/problem_text.h"

#include <QJsonArray>

#include <string_view>

namespace report {
namespace {

using geometry::Reading;

QString Key(Reading reading)
{
    const std::string_view key = geometry::KeyOf(reading);
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

QString Key(accuracy::TapeClass tapeClass)
{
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

QJsonArray Names(const std::vector<Reading>& readings)
{
    QJsonArray names;
    for (const Reading reading : readings)
        names << Key(reading);
    return names;
}

QJsonObject Readings(const geometry::Measurements& m)
{
    QJsonObject readings;
    for (const Reading reading : geometry::allReadings)
        readings[Key(reading)] = geometry::LengthOf(m, reading);
    return readings;
}

QJsonObject Problem(const accuracy::SetProblem& problem, const NumberFormat& numbers)
{
    QJsonObject object{{QStringLiteral("reason"), Key(problem.reason)},
                       {QStringLiteral("readings"), Lengths(problem.readings)},
                       {QStringLiteral("message"), ProblemText(numbers).Of(problem)}};
    if (problem.diagonal)
        object[QStringLiteral("diagonal")] = *problem.diagonal;
    return object;
}

QJsonObject Estimate(const accuracy::Estimate& estimate)
{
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
    if (advice.reading)
        object[QStringLiteral("reading")] = Key(*advice.reading);
    return object;
}

QJsonArray Plan(const std::vector<accuracy::PlannedEffort>& plan)
{
    QJsonArray array;
    for (const accuracy::PlannedEffort& effort : plan) {
        QJsonObject object{
            {QStringLiteral("effort"), effort.kind == accuracy::EffortKind::RepeatReading
                                           ? QStringLiteral("repeatReading")
                                           : QStringLiteral("doublePartialLengths")},
            {QStringLiteral("areaUncertainty"), effort.areaUncertainty}};
        if (effort.reading)
            object[QStringLiteral("reading")] = Key(*effort.reading);
        array << object;
    }
    return array;
}

QJsonObject Suspect(const accuracy::Suspect& suspect)
{
    QJsonObject object{{QStringLiteral("reading"), Key(suspect.reading)},
                       {QStringLiteral("read"), suspect.read},
                       {QStringLiteral("solution"), suspect.solution},
                       {QStringLiteral("changeInUncertainties"), suspect.changeInU},
                       {QStringLiteral("rank"), suspect.rank}};
    if (suspect.misreading)
        object[QStringLiteral("misreading")] =
            QJsonObject{{QStringLiteral("kind"), Key(suspect.misreading->kind)},
                        {QStringLiteral("change"), suspect.misreading->change}};
    return object;
}

QJsonObject Check(const accuracy::CheckOutcome& check, double measured, const NumberFormat& numbers)
{
    QJsonObject object{{QStringLiteral("diagonal"), Key(check.diagonal)},
                       {QStringLiteral("measured"), measured}};
    if (check.problem)
        object[QStringLiteral("problem")] = Problem(*check.problem, numbers);
    if (check.comparison) {
        const accuracy::CheckComparison& comparison = *check.comparison;
        object[QStringLiteral("predicted")] =
            QJsonObject{{QStringLiteral("value"), comparison.predicted.value},
                        {QStringLiteral("uncertainty"), comparison.predicted.uncertainty}};
        object[QStringLiteral("difference")] = comparison.difference;
        object[QStringLiteral("combinedUncertainty")] = comparison.combinedUncertainty;
        object[QStringLiteral("fits")] = comparison.verdict == accuracy::CheckVerdict::Fits;
    }
    if (check.blunders) {
        QJsonArray suspects;
        for (const accuracy::Suspect& suspect : check.blunders->suspects)
            suspects << Suspect(suspect);
        object[QStringLiteral("suspects")] = suspects;
        object[QStringLiteral("unseen")] = Names(check.blunders->unseen);
        object[QStringLiteral("unexplained")] = Names(check.blunders->unexplained);
    }
    return object;
}

} // namespace

QJsonObject AccuracyReportJson(const accuracy::AccuracyRequest& request,
                               const accuracy::AccuracyReport& report, char decimalSeparator)
{
    const NumberFormat numbers(decimalSeparator);
    QJsonObject json{{QStringLiteral("readings"), Readings(request.readings)},
                     {QStringLiteral("tapeClass"), Key(request.tape.tapeClass)},
                     {QStringLiteral("handlingUncertainty"), request.tape.handling},
                     {QStringLiteral("possible"), !report.problem.has_value()},
                     {QStringLiteral("negativeReadings"), Lengths(report.negativeReadings)}};
    if (report.problem)
        json[QStringLiteral("problem")] = Problem(*report.problem, numbers);
    if (report.figures) {
        json[QStringLiteral("area")] = Estimate(report.figures->area);
        json[QStringLiteral("angle")] = Estimate(report.figures->angleDegrees);
        json[QStringLiteral("diagonal")] = Estimate(report.figures->diagonal);
        json[QStringLiteral("angleWarning")] = report.figures->AngleTooUncertain();
        json[QStringLiteral("contributions")] = Contributions(report.figures->contributions);
    }
    if (report.advice)
        json[QStringLiteral("advice")] = Advice(*report.advice);
    if (!report.plan.empty())
        json[QStringLiteral("plan")] = Plan(report.plan);
    if (!report.checks.empty()) {
        QJsonArray checks;
        for (const accuracy::CheckOutcome& check : report.checks) {
            checks << Check(check, MeasuredCheck(request, check.diagonal), numbers);
        }
        json[QStringLiteral("checks")] = checks;
    }
    if (report.officialArea)
        json[QStringLiteral("officialArea")] =
            QJsonObject{{QStringLiteral("official"), report.officialArea->official},
                        {QStringLiteral("difference"), report.officialArea->difference},
                        {QStringLiteral("withinRange"), report.officialArea->withinRange}};
    return json;
}

} // namespace report
