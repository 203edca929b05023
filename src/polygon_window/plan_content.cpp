/*
 * Turns a polygon set and its adjustment outcome into the plan content the window draws.
 * PlanContentOf picks the positions to draw: the solution's, else the start shape's while nothing
 * has failed, else none. It hands them to PlanAt, which adds a named point per point id, one line
 * per measured length in the set's order and then the corner-triangle lines. PlanContentOf then
 * appends " ?" to points with an open mirror choice and sets the heading, which is either the area
 * text or a no-result line.
 */
#include "polygon_window/plan_content.h"

#include "polygon_window/corner_triangle_lines.h"
#include "polygon_window/outcome_text.h"
#include "text/number_text.h"
#include "text/round_to_decimals.h"

#include <QCoreApplication>

namespace polygon_window {

namespace {

plan::PlotPlace PlaceOf(const polygon::Point& point)
{
    return {point.x, point.y};
}

} // namespace

plan::PolygonPlanContent PlanAt(const polygon::PolygonSet& set,
                                const std::vector<polygon::Point>& places,
                                const polygon_adjustment::PolygonSolution* solution,
                                char decimalSeparator, plan::FontDescription labelFont)
{
    plan::PolygonPlanContent content;
    content.labelFont = std::move(labelFont);
    content.cornerCount = set.corners.size();
    // Points are pushed in PointId order, so an index into content.points equals the PointId;
    // places must hold at least PointCount entries.
    for (polygon::PointId point = 0; point < set.PointCount(); ++point)
        content.points.push_back({PlaceOf(places[point]), set.Name(point)});
    for (std::size_t i = 0; i < set.lengths.size(); ++i) {
        const polygon::Length& length = set.lengths[i];
        const bool side = set.IsSide(length);
        // Only the first measurement of the suspect group is checked: the length is marked when
        // that measurement is a length reading with this same index i.
        const bool suspect = solution && solution->suspect &&
                             solution->measurements[solution->suspect->group.front()].source ==
                                 polygon_adjustment::MeasurementSource{
                                     polygon_adjustment::MeasurementKind::Length, i};
        // Only sides get a label, rounded to two decimals before formatting; every other length
        // gets an empty label.
        content.lengths.push_back(
            {PlaceOf(places[length.from]), PlaceOf(places[length.to]), side, suspect,
             side ? text::FormatGeneral(text::RoundToDecimals(length.metres, 2), decimalSeparator)
                  : std::string()});
    }
    const std::vector<plan::PlanLength> triangles = CornerTriangleLines(set, places);
    // Triangle lines come after all of the set's lengths, so the first lengths.size() entries
    // still match the set's lengths by index.
    content.lengths.insert(content.lengths.end(), triangles.begin(), triangles.end());
    return content;
}

plan::PolygonPlanContent PlanContentOf(const polygon::PolygonSet& set,
                                       const polygon_adjustment::PolygonOutcome& outcome,
                                       char decimalSeparator, plan::FontDescription labelFont)
{
    const polygon::StartShape* start =
        outcome.start && outcome.start->shape ? &*outcome.start->shape : nullptr;
    const polygon_adjustment::PolygonSolution* solution =
        outcome.solution ? &*outcome.solution : nullptr;
    const std::vector<polygon::Point>* places = solution                     ? &solution->positions
                                                : start && !outcome.failure ? &start->positions
                                                                             : nullptr;
    plan::PolygonPlanContent content;
    if (places) {
        content = PlanAt(set, *places, solution, decimalSeparator, std::move(labelFont));
        if (start)
            // The marks of corner triangles have choices too, but no name.
            for (const polygon::MirrorChoice& choice : start->choices)
                if (choice.kind == polygon::ChoiceKind::Open && choice.point < content.points.size())
                    content.points[choice.point].name += " ?";
    } else {
        // Without places the content keeps only the font and, below, the heading.
        content.labelFont = std::move(labelFont);
    }
    content.heading =
        (solution ? AreaText(*solution, decimalSeparator)
                  : QCoreApplication::translate("polygon_window::PlanContent",
                                                "Noch kein Ergebnis"))
            .toStdString();
    return content;
}

} // namespace polygon_window
