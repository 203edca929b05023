/*
 * Checks the German report text built from accuracy results. ProblemText explains why a set of
 * readings cannot be computed, and CheckText covers check diagonals. MisreadingText words the
 * misreading finder's verdicts, and AccuracyReportText assembles the whole report as headed
 * sections. NumberFormat rounds numbers and ReadDecimal parses them. Each test fills an
 * AccuracyReport or a single result by hand with fixed numbers, then asserts whole sentences,
 * substrings, or their order in the plain text. The char passed in picks the decimal separator
 * used in every number shown.
 */
#include "report/accuracy_report_text.h"
#include "report/check_text.h"
#include "report/decimal_input.h"
#include "report/misreading_text.h"
#include "report/number_format.h"
#include "report/problem_text.h"

#include <QSet>
#include <QTest>

#include <optional>

using accuracy::ProblemReason;
using geometry::Reading;

// Registers these types so QTest data columns can hold them.
Q_DECLARE_METATYPE(accuracy::SetProblem)
Q_DECLARE_METATYPE(accuracy::MisreadingSearch)
Q_DECLARE_METATYPE(accuracy::CheckVerdict)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The decimal separator handed to NumberFormat and AccuracyReportText, which gives forms such as
// 28,28.
constexpr char german = ',';

// Start values of the main window, their figures as the propagation gives
// them for a tape of unknown class read to ± 1 cm.
accuracy::PropagatedFigures StartFigures()
{
    accuracy::PropagatedFigures figures;
    // Value and uncertainty. The uncertainty rounds to two digits (1,1) and the value to the same
    // place (400,0). The expected 95 % range matches value ± twice the uncertainty: 400.0123 −
    // 2.1698 ≈ 397.84, shown 397,8.
    figures.area = {400.0123, 1.0849};
    // Shown as 89,983 ± 0,081, the value rounded at the uncertainty's third decimal.
    figures.angleDegrees = {89.9827, 0.0814};
    figures.diagonal = {28.2801, 0.0193};
    // Shares sum to 1. The entry without a reading is the tape's length error common to all
    // readings, and its 0.001 is shown as "unter 1 %". Bottom's 0.029 shows as 3 %.
    figures.contributions = {{Reading::CrossPiece, 0.52}, {Reading::PartLeft, 0.20},
                             {Reading::PartBottom, 0.20}, {Reading::Left, 0.05},
                             {Reading::Bottom, 0.029},    {std::nullopt, 0.001}};
    return figures;
}

QStringList AllLines(const QList<report::ReportSection>& sections)
{
    QStringList lines;
    for (const report::ReportSection& section : sections)
        lines << section.heading << section.lines;
    return lines;
}

// Each part found after the one before.
void ExpectInOrder(const QString& text, const QStringList& inOrder)
{
    qsizetype from = 0;
    for (const QString& part : inOrder) {
        // Each search starts after the end of the previous match, so the parts must appear in this
        // order without overlapping.
        const qsizetype at = text.indexOf(part, from);
        // A failing QVERIFY2 returns from this helper, not from the test, but QTest has already
        // recorded the failure.
        QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" in order in\n") + text));
        from = at + part.size();
    }
}

} // namespace

class AccuracyReportTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyProblemNamesItsLengths_data();
    void everyProblemNamesItsLengths();
    void everyReasonHasASentenceOfItsOwn();
    void negativeReadingIsWarnedAboutBesideTheProblem();
    void figuresShowValueUncertaintyAndRangeInTheLocalesFormat_data();
    void figuresShowValueUncertaintyAndRangeInTheLocalesFormat();
    void adviceThenPlanThenContributionsInOrder();
    void poorlyShapedTriangleIsWarnedAbout();
    void effortThatGainsNothingIsLeftOut();
    void checkThatDoesNotFitComesBeforeTheFigures_data();
    void checkThatDoesNotFitComesBeforeTheFigures();
    void verdicts_data();
    void verdicts();
    void checkThatCannotBePredictedSaysWhy();
    void finderNamesTheMisreadingOrItsGroup_data();
    void finderNamesTheMisreadingOrItsGroup();
    void adjustedFiguresComeFirstWithWhatIsWrong();
    void planSaysWhatMisreadingsWouldBeNoticed();
    void officialAreaWithinOrOutsideTheRange();
    void numbersRoundAtTheirPlace_data();
    void numbersRoundAtTheirPlace();
    void readsNumbersWithEitherSeparator_data();
    void readsNumbersWithEitherSeparator();
};

void AccuracyReportTextTest::everyProblemNamesItsLengths_data()
{
    QTest::addColumn<accuracy::SetProblem>("problem");
    QTest::addColumn<QStringList>("says");

    // 25 m against 10 + 10 = 20 m: the sentence names each part and their sum.
    QTest::newRow("cross piece too long")
        << accuracy::SetProblem{ProblemReason::CrossPieceTooLong,
                                {{Reading::CrossPiece, 25},
                                 {Reading::PartLeft, 10},
                                 {Reading::PartBottom, 10}},
                                std::nullopt}
        << QStringList{"Das Querstück (25 m) ist länger", "links (10 m)", "unten (10 m)",
                       "zusammen (20 m)", "schließt sich das Dreieck"};
    // 1.5 m is shorter than the difference 10 − 4 = 6 m of the parts.
    QTest::newRow("cross piece too short")
        << accuracy::SetProblem{ProblemReason::CrossPieceTooShort,
                                {{Reading::CrossPiece, 1.5},
                                 {Reading::PartLeft, 10},
                                 {Reading::PartBottom, 4}},
                                std::nullopt}
        << QStringList{"Das Querstück (1,5 m) ist kürzer", "links (10 m)", "unten (4 m)",
                       "6 m beträgt"};
    QTest::newRow("one partial length 0")
        << accuracy::SetProblem{ProblemReason::PartialLengthZero,
                                {{Reading::PartLeft, 0}},
                                std::nullopt}
        << QStringList{"Teilstück links ist 0 m lang", "keinen Winkel"};
    QTest::newRow("both partial lengths 0")
        << accuracy::SetProblem{ProblemReason::PartialLengthZero,
                                {{Reading::PartLeft, 0}, {Reading::PartBottom, 0}},
                                std::nullopt}
        << QStringList{"Teilstück links und Teilstück unten sind 0 m lang"};
    // The third field is the diagonal, here 20·√2. Top and right sum to only 11 m against 28.28 m.
    QTest::newRow("top and right too short")
        << accuracy::SetProblem{ProblemReason::SidesTooShortToReach,
                                {{Reading::Top, 5}, {Reading::Right, 6}},
                                28.2842712474619}
        << QStringList{"oben (5 m)", "rechts (6 m)", "zusammen nur 11 m", "aber 28,28 m",
                       "reichen nicht"};
    // 50 − 20 = 30 m, which is more than the 28.28 m diagonal.
    QTest::newRow("top and right too long")
        << accuracy::SetProblem{ProblemReason::SidesTooLongToMeet,
                                {{Reading::Top, 50}, {Reading::Right, 20}},
                                28.2842712474619}
        << QStringList{"oben (50 m)", "rechts (20 m)", "um 30 m", "(28,28 m)", "zu lang"};
    // Huge values are written in exponent form, 1E300, rather than rounded to centimetres.
    QTest::newRow("lower triangle at the edge of the range")
        << accuracy::SetProblem{ProblemReason::LowerTriangleCannotClose,
                                {{Reading::Left, 1e300}, {Reading::Bottom, 1}},
                                1e300}
        << QStringList{"links (1E300 m)", "unten (1 m)", "kein Dreieck"};
    QTest::newRow("too large") << accuracy::SetProblem{ProblemReason::TooLarge,
                                                       {{Reading::Left, 1e200}},
                                                       std::nullopt}
                               << QStringList{"Seitenlänge links (1E200 m) ist zu groß"};
    // 10 − 4 = 6 m exactly, so the corner triangle has no height.
    QTest::newRow("flat corner triangle")
        << accuracy::SetProblem{ProblemReason::FlatCornerTriangle,
                                {{Reading::CrossPiece, 6},
                                 {Reading::PartLeft, 10},
                                 {Reading::PartBottom, 4}},
                                std::nullopt}
        << QStringList{"flach", "Teilstück links 10 m", "Teilstück unten 4 m", "Querstück 6 m"};
    // 10 + 18.28 = 28.28, so the upper triangle's three points lie on one line.
    QTest::newRow("flat upper triangle")
        << accuracy::SetProblem{ProblemReason::FlatUpperTriangle,
                                {{Reading::Top, 10}, {Reading::Right, 18.28}},
                                28.28}
        << QStringList{"oben (10 m)", "rechts (18,28 m)", "(28,28 m)", "auf einer Geraden"};
    QTest::newRow("zero diagonal")
        << accuracy::SetProblem{ProblemReason::ZeroDiagonal,
                                {{Reading::Left, 0}, {Reading::Bottom, 0}},
                                std::nullopt}
        << QStringList{"Diagonale von oben links nach unten rechts ist 0 m lang",
                       "Seitenlänge links 0 m"};
}

void AccuracyReportTextTest::everyProblemNamesItsLengths()
{
    QFETCH(accuracy::SetProblem, problem);
    QFETCH(QStringList, says);
    // Only substrings are required, so rewording between the listed parts does not fail the test.
    const QString text = report::ProblemText(report::NumberFormat(german)).Of(problem);
    for (const QString& part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
}

void AccuracyReportTextTest::everyReasonHasASentenceOfItsOwn()
{
    QSet<QString> sentences;
    // Counts reasons as 0 through ZeroDiagonal, which assumes the enumerators run from 0 without
    // gaps and ZeroDiagonal is the last. A reason added after it would go unchecked.
    constexpr int reasons = static_cast<int>(ProblemReason::ZeroDiagonal) + 1;
    for (int reason = 0; reason < reasons; ++reason) {
        // The same readings and diagonal go to every reason, so only the reason can make the
        // sentences differ.
        const accuracy::SetProblem problem{
            static_cast<ProblemReason>(reason), {{Reading::PartLeft, 0}}, 1.0};
        sentences << report::ProblemText(report::NumberFormat(german)).Of(problem);
    }
    // A set collapses equal strings, so its size matches the count only if no two reasons share a
    // sentence.
    QCOMPARE(sentences.size(), reasons);
}

void AccuracyReportTextTest::negativeReadingIsWarnedAboutBesideTheProblem()
{
    accuracy::AccuracyReport report;
    // The negative reading is reported in its own line even while a problem stops the calculation.
    report.negativeReadings = {{Reading::Left, -5}};
    report.problem = accuracy::SetProblem{
        ProblemReason::SidesTooShortToReach, {{Reading::Top, 5}, {Reading::Right, 6}}, 25.0};
    const QList<report::ReportSection> sections =
        report::AccuracyReportText(german).Sections({}, report);
    const QStringList lines = AllLines(sections);
    QVERIFY(lines.contains(QStringLiteral("Achtung")));
    QVERIFY(lines.contains(QStringLiteral("Berechnung nicht möglich")));
    QVERIFY2(lines.join('\n').contains(QStringLiteral("Seitenlänge links ist negativ (-5 m)")),
             qPrintable(lines.join('\n')));
    // With no figures set, no area line may appear.
    QVERIFY(!lines.join('\n').contains(QStringLiteral("Fläche:")));
}

void AccuracyReportTextTest::figuresShowValueUncertaintyAndRangeInTheLocalesFormat_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("German")
        << ','
        << QStringList{
               "Fläche: 400,0 ± 1,1 m² (95 %: 397,8 bis 402,2 m²)",
               "Winkel unten links: 89,983 ± 0,081 ° (95 %: 89,820 bis 90,146 °)",
               "Diagonale oben links – unten rechts: 28,280 ± 0,019 m (95 %: 28,241 bis 28,319 m)"};
    // Under the point separator the German words stay; only the decimal mark changes.
    QTest::newRow("English") << '.'
                             << QStringList{"Fläche: 400.0 ± 1.1 m² (95 %: 397.8 bis 402.2 m²)"};
}

void AccuracyReportTextTest::figuresShowValueUncertaintyAndRangeInTheLocalesFormat()
{
    QFETCH(char, separator);
    QFETCH(QStringList, lines);
    accuracy::AccuracyReport report;
    report.figures = StartFigures();
    const QStringList shown = AllLines(report::AccuracyReportText(separator).Sections({}, report));
    for (const QString& line : lines)
        QVERIFY2(shown.contains(line), qPrintable(shown.join('\n')));
}

void AccuracyReportTextTest::adviceThenPlanThenContributionsInOrder()
{
    accuracy::AccuracyReport report;
    report.figures = StartFigures();
    // Area uncertainty 0.2349 shows as 0,23, the "statt" figure in each effort line.
    report.figures->area = {400.0, 0.2349};
    report.advice = accuracy::Advice{accuracy::AdviceKind::RemeasureReading, Reading::CrossPiece};
    accuracy::MeasurementPlan plan;
    plan.areaUncertainty = 0.2349;
    plan.today.largestUnnoticed = 0.25;
    // Each effort carries its kind, the reading it concerns, the area uncertainty after it (0.151
    // shows as 0,15) and its detectability, whose 0.25 shows as "ab etwa 25 cm".
    plan.efforts = {{accuracy::EffortKind::RepeatLength, Reading::CrossPiece, 0.151, {0.25, {}, {}}},
                    {accuracy::EffortKind::DoublePartialLengths, std::nullopt, 0.2, {0.25, {}, {}}}};
    report.plan = plan;
    const QString text = report::AccuracyReportText::PlainText(
        report::AccuracyReportText(german).Sections({}, report));

    // Advice heading and advice, the best effort, the next effort, then the contributions heading
    // with shares, then the assumptions.
    const QStringList inOrder{"Was am meisten hilft",
                              "Rat: Am meisten kommt es auf das Maß „Querstück“ an",
                              "Am meisten bringt: Querstück noch einmal messen (Fläche ± 0,15 m² "
                              "statt ± 0,23 m²; jeder Ablesefehler ab etwa 25 cm fällt auf).",
                              "Danach: Dreieck an der Ecke mit doppelt so langen Teilstücken "
                              "messen (Fläche ± 0,20 m² statt ± 0,23 m²; jeder Ablesefehler ab "
                              "etwa 25 cm fällt auf).",
                              "Woher die Unsicherheit der Fläche kommt",
                              "Querstück: 52 %",
                              "Teilstück links: 20 %",
                              "Seitenlänge unten: 3 %",
                              "Längenfehler des Bandmaßes (allen Maßen gemeinsam): unter 1 %",
                              "Annahmen"};
    ExpectInOrder(text, inOrder);
}

// Rounded as shown, 0,234 and 0,2349 are both ± 0,23 m²: a repeat that finds
// nothing new and leaves that figure is not worth the walk.
void AccuracyReportTextTest::effortThatGainsNothingIsLeftOut()
{
    accuracy::AccuracyReport report;
    report.figures = StartFigures();
    accuracy::MeasurementPlan plan;
    plan.areaUncertainty = 0.2349;
    plan.today.largestUnnoticed = 0.25;
    const accuracy::Detectability same = plan.today;
    accuracy::Detectability better = same;
    better.largestUnnoticed = 0.15;
    using accuracy::EffortKind;
    // Left's 0.234 rounds to 0,23 like today's figure and keeps the same detectability, so it is
    // dropped. Top's 0.2346 also shows 0,23 but notices errors from 15 cm instead of 25 cm, so it
    // stays. An effort is left out only when both the shown figure and the detectability are
    // unchanged.
    plan.efforts = {{EffortKind::RepeatLength, Reading::CrossPiece, 0.151, same},
                    {EffortKind::RepeatLength, Reading::Left, 0.234, same},
                    {EffortKind::RepeatLength, Reading::Top, 0.2346, better},
                    {EffortKind::DoublePartialLengths, std::nullopt, 0.2, same}};
    report.plan = plan;
    const QString text =
        AllLines(report::AccuracyReportText(german).Sections({}, report)).join('\n');
    QVERIFY2(text.contains(QStringLiteral("Am meisten bringt: Querstück noch einmal messen "
                                          "(Fläche ± 0,15 m² statt ± 0,23 m²; jeder "
                                          "Ablesefehler ab etwa 25 cm fällt auf).")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Danach: Seitenlänge oben noch einmal messen "
                                          "(Fläche ± 0,23 m² statt ± 0,23 m²; jeder "
                                          "Ablesefehler ab etwa 15 cm fällt auf).")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Danach: Dreieck an der Ecke mit doppelt so langen")));
    QVERIFY2(!text.contains(QStringLiteral("Seitenlänge links noch einmal")), qPrintable(text));
}

void AccuracyReportTextTest::checkThatDoesNotFitComesBeforeTheFigures_data()
{
    QTest::addColumn<accuracy::CheckVerdict>("verdict");
    QTest::addColumn<bool>("checksFirst");
    QTest::newRow("fits: figures first") << accuracy::CheckVerdict::Fits << false;
    QTest::newRow("does not fit: the check first") << accuracy::CheckVerdict::DoesNotFit << true;
}

void AccuracyReportTextTest::checkThatDoesNotFitComesBeforeTheFigures()
{
    QFETCH(accuracy::CheckVerdict, verdict);
    QFETCH(bool, checksFirst);
    accuracy::AccuracyReport report;
    report.figures = StartFigures();
    accuracy::CheckOutcome check;
    // Measured 28.4, predicted diagonal, difference 0.12 and 0.026, whose double is the allowed ±
    // 0,052 in the verdict lines; only the verdict differs between rows.
    check.comparison = accuracy::CheckComparison{28.4, {28.2801, 0.0193}, 0.12, 0.026, verdict};
    report.checks = {check};
    accuracy::AccuracyRequest request;
    // The request carries the same measured check value as the comparison.
    request.checkTopLeftToBottomRight = 28.4;
    QStringList headings;
    for (const report::ReportSection& section :
         report::AccuracyReportText(german).Sections(request, report))
        headings << section.heading;
    const qsizetype checks = headings.indexOf(QStringLiteral("Kontrollmaße"));
    const qsizetype figures = headings.indexOf(QStringLiteral("Ergebnisse mit Messunsicherheit"));
    QVERIFY2(checks >= 0 && figures >= 0, qPrintable(headings.join('\n')));
    // A check that does not fit moves its section ahead of the results; one that fits comes after.
    QCOMPARE(checks < figures, checksFirst);
}

void AccuracyReportTextTest::poorlyShapedTriangleIsWarnedAbout()
{
    accuracy::AccuracyReport report;
    report.figures = StartFigures();
    // StartFigures' angle uncertainty of 0.0814° gives no shape warning.
    const QString calm = report::AccuracyReportText::PlainText(
        report::AccuracyReportText(german).Sections({}, report));
    QVERIFY(!calm.contains(QStringLiteral("ungünstig geformt")));

    // A 30° angle known only to ± 0.83° brings the warning and the advice for longer, equal parts.
    report.figures->angleDegrees = {30.0, 0.83};
    const QString warned = report::AccuracyReportText::PlainText(
        report::AccuracyReportText(german).Sections({}, report));
    QVERIFY2(warned.contains(QStringLiteral("Achtung: Der Winkel ist nur auf ± 0,83 ° genau")),
             qPrintable(warned));
    QVERIFY(warned.contains(QStringLiteral("längere, etwa gleich lange Teilstücke")));
}

void AccuracyReportTextTest::verdicts_data()
{
    QTest::addColumn<double>("measured");
    QTest::addColumn<accuracy::CheckVerdict>("verdict");
    QTest::addColumn<QString>("line");
    QTest::newRow("fits") << 28.30 << accuracy::CheckVerdict::Fits
                          << QStringLiteral("Diagonale oben links – unten rechts: gemessen 28,3 m, "
                                            "aus den sieben Maßen 28,280 ± 0,019 m, Unterschied "
                                            "+0,020 m (erlaubt ± 0,052 m): passt");
    QTest::newRow("does not fit")
        << 28.40 << accuracy::CheckVerdict::DoesNotFit
        << QStringLiteral("Diagonale oben links – unten rechts: gemessen 28,4 m, aus den sieben "
                          "Maßen 28,280 ± 0,019 m, Unterschied +0,120 m (erlaubt ± 0,052 m): "
                          "passt nicht – mindestens ein Maß stimmt nicht");
}

void AccuracyReportTextTest::verdicts()
{
    QFETCH(double, measured);
    QFETCH(accuracy::CheckVerdict, verdict);
    QFETCH(QString, line);
    accuracy::CheckOutcome check;
    // The difference is measured − 28.28: 28.30 gives +0,020 and 28.40 gives +0,120. The measured
    // 28.30 shows as 28,3, trailing zeros dropped.
    check.comparison =
        accuracy::CheckComparison{measured, {28.2801, 0.0193}, measured - 28.28, 0.026, verdict};
    const QStringList lines =
        report::CheckText(report::NumberFormat(german)).Lines(check, measured);
    QCOMPARE(lines, QStringList{line});
}

void AccuracyReportTextTest::checkThatCannotBePredictedSaysWhy()
{
    accuracy::CheckOutcome check;
    check.diagonal = accuracy::CheckDiagonal::BottomLeftToTopRight;
    // With a problem and no comparison, the line says the diagonal cannot be predicted and goes on
    // with the problem's own sentence.
    check.problem = accuracy::SetProblem{
        ProblemReason::FlatUpperTriangle, {{Reading::Top, 10}, {Reading::Right, 18.28}}, 28.28};
    const QStringList lines = report::CheckText(report::NumberFormat(german)).Lines(check, 30.125);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().startsWith(QStringLiteral(
                 "Diagonale unten links – oben rechts: gemessen 30,125 m, aus den sieben Maßen "
                 "nicht vorherzusagen. Die Seitenlängen oben (10 m) und rechts (18,28 m) liegen")),
             qPrintable(lines.front()));
}

void AccuracyReportTextTest::finderNamesTheMisreadingOrItsGroup_data()
{
    using accuracy::FinderVerdict;
    using accuracy::MisreadingKind;
    using accuracy::SuspectReading;
    QTest::addColumn<accuracy::MisreadingSearch>("search");
    QTest::addColumn<QStringList>("lines");

    const accuracy::CheckDiagonal other = accuracy::CheckDiagonal::BottomLeftToTopRight;
    // Right's estimated error 1.02 is worded "etwa 1 m zu kurz", and the diagonal's −0.98 "etwa 1
    // m zu lang". The attached whole-metre misreading adds its own line when right is in a group.
    const SuspectReading right{1, {Reading::Right, std::nullopt}, 17.0, 1.02, 0.03, 1.0,
                               accuracy::Misreading{MisreadingKind::WholeMetre, 1.0, 0.7}};
    const SuspectReading top{2, {Reading::Top, std::nullopt}, 24.0, -1.31, 0.04, 1.0, std::nullopt};
    const SuspectReading diagonal{8, {other, std::nullopt}, 30.1, -0.98, 0.02, -1.0, std::nullopt};

    // A consistent search writes no line.
    QTest::newRow("lengths fit")
        << accuracy::MisreadingSearch{{{FinderVerdict::Consistent, {}}}} << QStringList{};
    QTest::newRow("nobody to name")
        << accuracy::MisreadingSearch{{{FinderVerdict::NobodyToName, {}}}}
        << QStringList{"Die Maße passen nicht zusammen; welches falsch ist, lässt sich nicht "
                       "sagen."};
    QTest::newRow("one reading")
        << accuracy::MisreadingSearch{{{FinderVerdict::Suspect, {right}},
                                       {FinderVerdict::Consistent, {}}}}
        << QStringList{"Vermutlich falsch abgelesen: Seitenlänge rechts (etwa 1 m zu kurz?)"};
    QTest::newRow("the check itself")
        << accuracy::MisreadingSearch{{{FinderVerdict::Suspect, {diagonal}}}}
        << QStringList{"Die Diagonale unten links – oben rechts selbst ist vermutlich falsch "
                       "abgelesen (etwa 1 m zu lang?)"};
    SuspectReading repeated = right;
    // A second taping is named "2. Messung", and 0.047 rounds to 0,05 m.
    repeated.taped.taping = 2;
    repeated.estimatedError = 0.047;
    QTest::newRow("a repeat, a few centimetres")
        << accuracy::MisreadingSearch{{{FinderVerdict::Suspect, {repeated}}}}
        << QStringList{"Vermutlich falsch abgelesen: Seitenlänge rechts, 2. Messung (etwa "
                       "0,05 m zu kurz?)"};
    // Several suspects are named together, led by the first, as one group the measurements cannot
    // tell apart.
    QTest::newRow("a group led by a diagonal")
        << accuracy::MisreadingSearch{{{FinderVerdict::Suspect, {diagonal, top}}}}
        << QStringList{"Die Diagonale unten links – oben rechts oder Seitenlänge oben – die "
                       "Messungen können das nicht unterscheiden"};
    QTest::newRow("a group with a slip")
        << accuracy::MisreadingSearch{{{FinderVerdict::Suspect, {right, top, diagonal}}}}
        << QStringList{"Seitenlänge rechts, Seitenlänge oben oder die Diagonale unten links – "
                       "oben rechts – die Messungen können das nicht unterscheiden",
                       "Seitenlänge rechts: 1 m zu kurz abgelesen passt zu einem Ablesefehler"};
    // 21.07 plus 5.94 is 27.01, the digits swapped, shown as "27,01 m statt 21,07 m".
    SuspectReading swapped{0, {Reading::Left, std::nullopt}, 21.07, 5.95, 0.03, 1.0,
                           accuracy::Misreading{MisreadingKind::SwappedDigits, 5.94, 0.3}};
    // The second verdict, NobodyToName after a suspect, adds the sentence that more than one
    // reading is likely wrong, then the plain nobody line.
    QTest::newRow("swapped digits, then a second one")
        << accuracy::MisreadingSearch{{{FinderVerdict::Suspect, {swapped, top}},
                                       {FinderVerdict::NobodyToName, {}}}}
        << QStringList{"Seitenlänge links oder Seitenlänge oben – die Messungen können das "
                       "nicht unterscheiden",
                       "Seitenlänge links: mit vertauschten Ziffern abgelesen (27,01 m statt "
                       "21,07 m) passt zu einem Ablesefehler",
                       "Auch ohne dieses Maß passen die übrigen nicht zusammen: vermutlich ist "
                       "mehr als ein Maß falsch.",
                       "Die Maße passen nicht zusammen; welches falsch ist, lässt sich nicht "
                       "sagen."};
}

void AccuracyReportTextTest::finderNamesTheMisreadingOrItsGroup()
{
    QFETCH(accuracy::MisreadingSearch, search);
    QFETCH(QStringList, lines);
    QCOMPARE(report::MisreadingText(report::NumberFormat(german)).Lines(search), lines);
}

// With redundancy, what is wrong comes first, then the adjusted area beside
// the seven readings' and the global test; the single lengths come after
// the advice.
void AccuracyReportTextTest::adjustedFiguresComeFirstWithWhatIsWrong()
{
    accuracy::AccuracyReport report;
    report.figures = StartFigures();
    accuracy::PlotAdjustment adjusted;
    // Every taped length gets 20.0 ± 0.01 as its adjusted value.
    for (accuracy::TapedLength length : accuracy::allTapedLengths)
        adjusted.lengths.push_back({length, {20.0, 0.01}});
    // 401.234 ± 0.912 shows as 401,23 ± 0,91, and 401.234 − 1.824 gives the lower bound 399,41.
    adjusted.area = {401.234, 0.912};
    adjusted.angleDegrees = {90.01, 0.05};
    adjusted.redundancy = 1;
    // 31.0 is above 3.84, and the text reports the global test failed at 95 %.
    adjusted.global = adjustment::GlobalTest{31.0, 1, 3.84};
    // Left has no check and reads "nicht kontrolliert". The diagonal's check values show as w =
    // 5,57, an error from 9 cm (0.0888) and an area shift of 1,3 m² (1.31).
    adjusted.observations = {
        {{Reading::Left, std::nullopt}, 20.0, 19.9871, 0.0129, 0.0005, std::nullopt},
        {{accuracy::CheckDiagonal::TopLeftToBottomRight, std::nullopt},
         28.4,
         28.2806,
         0.1194,
         0.35,
         accuracy::ObservationCheck{5.57, -0.12, 0.0215, 0.0888, 1.31}}};
    report.adjusted = adjusted;
    report.misreadings = accuracy::MisreadingSearch{{{accuracy::FinderVerdict::NobodyToName, {}}}};
    const QString text = report::AccuracyReportText::PlainText(
        report::AccuracyReportText(german).Sections({}, report));
    const QStringList inOrder{
        "Alle Maße zusammen ausgeglichen",
        "Die Maße passen nicht zusammen; welches falsch ist, lässt sich nicht sagen.",
        "Fläche aus allen Maßen: 401,23 ± 0,91 m² (95 %: 399,41 bis 403,05 m²)",
        "Fläche aus den sieben Maßen allein: 400,0 ± 1,1 m²",
        "Die Maße passen nicht im Rahmen ihrer Unsicherheit zusammen (σ̂₀ = 5,57, Globaltest bei "
        "95 % nicht bestanden).",
        "Ergebnisse aus den sieben Maßen allein",
        "Die einzelnen Maße",
        "Seitenlänge links: gemessen 20 m, ausgeglichen 19,987 m; nicht kontrolliert.",
        "Diagonale oben links – unten rechts: gemessen 28,4 m, ausgeglichen 28,281 m; r = 0,35, "
        "w = 5,57; ein Fehler ab 9 cm fällt auf (er verschöbe die Fläche um 1,3 m²).",
        "Woher die Unsicherheit der Fläche kommt"};
    ExpectInOrder(text, inOrder);

    // Without adjusted values and with a failure set, the report gives the not-converged sentence
    // instead of the adjusted area.
    report.adjusted.reset();
    report.misreadings.reset();
    report.adjustmentFailure = adjustment::AdjustmentFailure::NotConverged;
    const QString failed = report::AccuracyReportText::PlainText(
        report::AccuracyReportText(german).Sections({}, report));
    QVERIFY2(failed.contains(QStringLiteral("Die Ausgleichung aller Maße kommt nach 20 Runden zu "
                                            "keinem Ergebnis; ausgeglichene Werte gibt es daher "
                                            "nicht.")),
             qPrintable(failed));
    QVERIFY(!failed.contains(QStringLiteral("Fläche aus allen Maßen")));
}

// The planner's two sentences on misreadings: with the seven readings alone
// none is noticed, and what both diagonals would find.
void AccuracyReportTextTest::planSaysWhatMisreadingsWouldBeNoticed()
{
    accuracy::AccuracyReport report;
    report.figures = StartFigures();
    accuracy::MeasurementPlan plan;
    plan.areaUncertainty = 1.0849;
    // Today nothing is noticed, which gives the sentence that no misreading shows with the seven
    // readings alone.
    plan.today.unchecked = {Reading::Left, Reading::Right};
    plan.withBothDiagonals = accuracy::Detectability{0.1545, {}, {Reading::Left, Reading::Bottom}};
    // The diagonal effort lists left and bottom as unnoticed and the rest from 0.502 (about 50
    // cm). The repeat with an empty detectability reads "kein Ablesefehler fällt auf", and its 0.9
    // shows as 0,90.
    plan.efforts = {{accuracy::EffortKind::MeasureDiagonal,
                     accuracy::CheckDiagonal::BottomLeftToTopRight,
                     0.83,
                     {0.502, {Reading::Left, Reading::Bottom}, {}}},
                    {accuracy::EffortKind::RepeatLength, Reading::CrossPiece, 0.9, {}}};
    report.plan = plan;
    const QString text = report::AccuracyReportText::PlainText(
        report::AccuracyReportText(german).Sections({}, report));
    for (const QString& line :
         {QStringLiteral("Mit den sieben Maßen allein fällt kein Ablesefehler auf: ein falsch "
                         "abgelesenes Maß ergibt ohne jede Warnung eine falsche Fläche."),
          QStringLiteral("Mit beiden Diagonalen fällt jeder Ablesefehler ab etwa 15 cm auf; heute "
                         "fällt keiner auf."),
          QStringLiteral("Am meisten bringt: Diagonale unten links – oben rechts messen (Fläche "
                         "± 0,83 m² statt ± 1,1 m²; ein Fehler in Seitenlänge links und "
                         "Seitenlänge unten fällt nicht auf, in den übrigen Maßen ab etwa 50 cm)."),
          QStringLiteral("Danach: Querstück noch einmal messen (Fläche ± 0,90 m² statt ± 1,1 m²; "
                         "kein Ablesefehler fällt auf).")})
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\nin\n") + text));
}

void AccuracyReportTextTest::officialAreaWithinOrOutsideTheRange()
{
    accuracy::AccuracyReport report;
    report.figures = StartFigures();
    // Official 401 m² against 400,0: the difference 0.9877 shows as +1,0, within ± 2,2, twice the
    // area uncertainty.
    report.officialArea = accuracy::OfficialAreaComparison{401, 0.9877, true};
    QString text = report::AccuracyReportText::PlainText(
        report::AccuracyReportText(german).Sections({}, report));
    QVERIFY2(text.contains(QStringLiteral("Laut Grundbuch 401 m², berechnet 400,0 m²: "
                                          "Unterschied +1,0 m², innerhalb von ± 2,2 m² (95 %).")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Amtliche Flächen sind gerundet")));

    // The false flag turns the wording to "außerhalb".
    report.officialArea = accuracy::OfficialAreaComparison{395, -5.0123, false};
    text = report::AccuracyReportText::PlainText(
        report::AccuracyReportText(german).Sections({}, report));
    QVERIFY2(text.contains(QStringLiteral("Unterschied -5,0 m², außerhalb von ± 2,2 m²")),
             qPrintable(text));
}

void AccuracyReportTextTest::numbersRoundAtTheirPlace_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    // The strings are made here in the data function, so each row holds a formatted result, not an
    // input.
    const report::NumberFormat numbers(german);
    QTest::newRow("hundredths") << numbers.Fixed(2.345, 2) << "2,35";
    // A negative place count rounds to tens: 283.4 gives 280.
    QTest::newRow("tens") << numbers.Fixed(283.4, -1) << "280";
    QTest::newRow("a difference in tens") << numbers.Signed(-5.0123, -1) << "-10";
    // A value that rounds to zero loses its minus sign.
    QTest::newRow("nothing left shows no sign") << numbers.Signed(-0.004, 2) << "0,00";
    QTest::newRow("a positive difference") << numbers.Signed(0.02, 3) << "+0,020";
    // Uncertainty keeps two significant digits at any size: 0.001234 gives 0,0012 and 283.4 gives
    // 280.
    QTest::newRow("small uncertainty, two digits") << numbers.Uncertainty(0.001234) << "0,0012";
    QTest::newRow("large uncertainty, two digits") << numbers.Uncertainty(283.4) << "280";
    QTest::newRow("length to the centimetre") << numbers.Length(14.142135) << "14,14";
    QTest::newRow("whole length") << numbers.Length(20.0) << "20";
    QTest::newRow("huge length as it is") << numbers.Length(1e200) << "1E200";
    // Any share above zero but below 1 % reads "unter 1 %", while exactly zero reads "0 %".
    QTest::newRow("a small share") << numbers.Percent(0.001) << "unter 1 %";
    QTest::newRow("no share") << numbers.Percent(0.0) << "0 %";
}

void AccuracyReportTextTest::numbersRoundAtTheirPlace()
{
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

void AccuracyReportTextTest::readsNumbersWithEitherSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("separator");
    QTest::addColumn<std::optional<double>>("value");
    QTest::newRow("locale's comma") << "27,01" << ',' << std::optional(27.01);
    // A point is accepted under the comma separator, but a comma under the point separator is not.
    QTest::newRow("point under a comma locale") << "27.01" << ',' << std::optional(27.01);
    QTest::newRow("blanks and sign") << " -0,5 " << ',' << std::optional(-0.5);
    QTest::newRow("exponent") << "1,5E2" << ',' << std::optional(150.0);
    QTest::newRow("whole") << "20" << '.' << std::optional(20.0);
    QTest::newRow("comma under a point locale") << "27,01" << '.' << std::optional<double>();
    QTest::newRow("two separators") << "1,2,3" << ',' << std::optional<double>();
    QTest::newRow("empty") << "" << ',' << std::optional<double>();
    QTest::newRow("letters") << "zwanzig" << ',' << std::optional<double>();
    // Infinity and values beyond the double range both give no number.
    QTest::newRow("infinity") << "inf" << '.' << std::optional<double>();
    QTest::newRow("beyond the double range") << "1E400" << '.' << std::optional<double>();
}

void AccuracyReportTextTest::readsNumbersWithEitherSeparator()
{
    QFETCH(QString, text);
    QFETCH(char, separator);
    QFETCH(std::optional<double>, value);
    QCOMPARE(report::ReadDecimal(text, separator), value);
}

// Supplies main without a GUI application object, enough for text-only tests.
QTEST_GUILESS_MAIN(AccuracyReportTextTest)
#include "accuracy_report_text_test.moc"
