#pragma once

#include "accuracy/estimate.h"
#include "polygon/polygon_set.h"
#include "polygon_adjustment/polygon_solution.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace polygon_window {

// The name of a measurement as the residuals table and the suspect's
// sentence give it: "A–C", "Eckdreieck an B: Teilstück nach A".
QString MeasurementName(const polygon::PolygonSet& set,
                        const polygon_adjustment::MeasurementSource& source);

// Whether the lengths fix the shape, in words, or what stands in the way.
// Empty when the set is solved and firmly held.
QString ShapeText(const polygon::PolygonSet& set, const polygon_adjustment::PolygonOutcome& outcome);

// The sentences about a solved set: the area with its uncertainty, its
// 95 % range, the closure (or what no redundancy means), the suspect (empty
// for none) and, where the set has one, the official area beside the
// computed one in the accuracy report's words.
struct SolutionSentences {
    QString area;
    QString range;
    QString closure;
    QString suspect;
    QStringList officialArea;
};
SolutionSentences SolutionSentencesOf(const polygon::PolygonSet& set,
                                      const polygon_adjustment::PolygonSolution& solution,
                                      char decimalSeparator);

// The computed area as the accuracy report compares it.
accuracy::Estimate AreaEstimate(const polygon_adjustment::PolygonSolution& solution);

// The residuals table: its header and a row per measurement.
QStringList ResidualsHeader();
std::vector<QStringList> ResidualsRows(const polygon::PolygonSet& set,
                                       const polygon_adjustment::PolygonSolution& solution,
                                       char decimalSeparator);

// The results of a solved set as HTML: area ± u with its 95 % range, the
// closure, the suspect, what no redundancy means, the residuals table.
QString SolutionHtml(const polygon::PolygonSet& set,
                     const polygon_adjustment::PolygonSolution& solution, char decimalSeparator);

// The area with its uncertainty, for the plan's heading: "Fläche 123,45 m² ± 0,12 m²".
QString AreaText(const polygon_adjustment::PolygonSolution& solution, char decimalSeparator);

} // namespace polygon_window
