/*
 * Builds the printed form of a solved polygon set and sends it to the printer. PrintoutOf gathers
 * a heading, a two-line summary, the plan drawn at the adjusted positions, and a residuals table
 * whose rows follow the window's own. PrintPolygon hands that printout to the page printer, which
 * asks for pages by index and has each one drawn from the same printout.
 */
#include "polygon_window/print_polygon.h"

#include "painting/painter_canvas.h"
#include "plan/label_font.h"
#include "plan/text_metrics_cache.h"
#include "polygon_window/outcome_text.h"
#include "polygon_window/plan_content.h"
#include "print/page_printer.h"
#include "print/print_module.h"
#include "text/number_text.h"
#include "text/round_to_decimals.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace polygon_window {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("polygon_window::PrintPolygon", text);
}

constexpr int screenPixelsPerInch = 96;

std::vector<std::string> SummaryOf(const polygon::PolygonSet& set,
                                   const polygon_adjustment::PolygonSolution& solution,
                                   char decimalSeparator)
{
    const SolutionSentences sentences = SolutionSentencesOf(set, solution, decimalSeparator);
    // Redundancy decides the summary. With a spare length, the sentences carry the area with its
    // range and the closure. Without one, there is only the area rounded to two decimals (412.3456
    // becomes 412.35) and a warning that a misreading cannot be noticed.
    if (solution.redundancy > 0)
        return {(sentences.area + QStringLiteral("; ") + sentences.range).toStdString(),
                sentences.closure.toStdString()};
    return {Tr("Fläche %1 m²")
                .arg(QString::fromStdString(text::FormatGeneral(
                    text::RoundToDecimals(solution.area.value, 2), decimalSeparator)))
                .toStdString(),
            Tr("Keine Länge ist überzählig: ein Ablesefehler kann nicht bemerkt werden.")
                .toStdString()};
}

std::vector<std::vector<std::string>> TableOf(const polygon::PolygonSet& set,
                                              const polygon_adjustment::PolygonSolution& solution,
                                              char decimalSeparator)
{
    const std::vector<QStringList> residuals = ResidualsRows(set, solution, decimalSeparator);
    // Without a suspect the group is empty, so every row's mark stays blank.
    const std::vector<std::size_t> group =
        solution.suspect ? solution.suspect->group : std::vector<std::size_t>{};
    std::vector<std::vector<std::string>> rows;
    // Residual row i is taken to be measurement i of the solution, because the typed reading is
    // looked up by that same index.
    for (std::size_t i = 0; i < residuals.size(); ++i) {
        std::vector<std::string> cells;
        for (const QString& cell : residuals[i])
            cells.push_back(cell.toStdString());
        // The reading as typed, not rounded as the window's table shows it.
        cells[1] = text::FormatGeneral(solution.measurements[i].figures.observed, decimalSeparator);
        // The first member of the suspect group is marked as the suspect and the others as
        // alternatives. For example, group {4, 1} marks row 4 "verdächtig" and row 1 "oder diese".
        const auto inGroup = std::find(group.begin(), group.end(), i);
        cells.push_back(inGroup == group.end()     ? std::string()
                        : inGroup == group.begin() ? Tr("verdächtig").toStdString()
                                                   : Tr("oder diese").toStdString());
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The window's residuals table, with room for the suspect's mark. The
// lengths are in metres, as the first title says.
std::vector<plan::PrintedColumn> Columns()
{
    const QStringList titles = ResidualsHeader();
    // The width shares add up to 1.00: 0.30 for the length, three of 0.16, 0.08, and 0.14 for the
    // untitled mark column.
    return {{Tr("%1 (in m)").arg(titles[0]).toStdString(), 0.30, false},
            {titles[1].toStdString(), 0.16, true},
            {titles[2].toStdString(), 0.16, true},
            {titles[3].toStdString(), 0.16, true},
            {titles[4].toStdString(), 0.08, true},
            {std::string(), 0.14, false}};
}

} // namespace

plan::PolygonPrintout PrintoutOf(const polygon::PolygonSet& set,
                                 const polygon_adjustment::PolygonSolution& solution,
                                 char decimalSeparator)
{
    plan::PolygonPrintout printout;
    printout.heading = Tr("Vieleck mit %1 Ecken").arg(set.corners.size()).toStdString();
    printout.summary = SummaryOf(set, solution, decimalSeparator);
    // Labels sized in points on the page, as the window sizes them on screen.
    printout.plan = PlanAt(set, solution.positions, &solution, decimalSeparator,
                           plan::LabelFont(screenPixelsPerInch, plan::black));
    printout.columns = Columns();
    printout.rows = TableOf(set, solution, decimalSeparator);
    // Formats the footer from the numbers the page drawer passes, so page 2 of 3 reads "Seite 2
    // von 3".
    printout.pageNumber = [](std::size_t page, std::size_t pageCount) {
        return Tr("Seite %1 von %2").arg(page).arg(pageCount).toStdString();
    };
    return printout;
}

void PrintPolygon(const polygon::PolygonSet& set,
                  const polygon_adjustment::PolygonSolution& solution, char decimalSeparator)
{
    const plan::PolygonPrintout printout = PrintoutOf(set, solution, decimalSeparator);
    // The printout is captured by reference and lives until PrintPages returns, so every page
    // drawn refers to it.
    print::LoadedPagePrinter().PrintPages(
        Tr("Vieleck vermessen"),
        [&printout](QPainter& page, int index, int width, int height, int dotsPerInch) {
            // Each page gets its own metrics cache and a canvas over that page's painter; nothing
            // measured is carried from one page to the next.
            plan::TextMetricsCache measured;
            painting::PainterCanvas canvas(page, measured);
            return plan::DrawPolygonPrintoutPage(canvas, printout, static_cast<std::size_t>(index),
                                                 width, height, dotsPerInch);
        });
}

} // namespace polygon_window
