/*
 * Finds where the plot lies on the sheet: a four-sided subject is solved afresh and its corners
 * bounded, while a polygon's places are bounded as PlacesYDown gives them.
 */
#include "export_dialog/export_subject.h"

#include "sheet/true_scale_plot.h"

namespace export_dialog {

sheet::PlotBounds PlotBoundsOf(const ExportSubject& subject)
{
    if (const auto* fourSided = std::get_if<FourSidedSubject>(&subject))
        return sheet::BoundsOf(
            sheet::CalculateTrueScalePlot(fourSided->lengths, fourSided->presentation).corners);
    return sheet::BoundsOf(sheet::PlacesYDown(std::get<PolygonSubject>(subject).polygon));
}

} // namespace export_dialog
