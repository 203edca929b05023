/*
 * Builds one TrueScalePlot from the measured lengths. It runs the plot calculation, asks
 * ChooseCorners for corners using whole-degree tables, and throws when no exact corners come back.
 * The presentation copy is filled with the lengths, the rounded diagonal and the angle in degrees.
 */
#include "sheet/true_scale_plot.h"

#include "corners/chosen_corners.h"
#include "geometry/float_errors.h"
#include "geometry/plot_calculation.h"

namespace sheet {

TrueScalePlot CalculateTrueScalePlot(const geometry::Measurements& lengths,
                                     plan::PlanContent presentation)
{
    const geometry::PlotCalculation calculation(lengths);
    const corners::ChosenCorners corners =
        corners::ChooseCorners(lengths, calculation.Angle(), geometry::MakeWholeDegreeTables());
    if (!corners.exact)
        throw geometry::InvalidOperation();

    plan::PlanContent& content = presentation;
    content.left = lengths.left;
    content.bottom = lengths.bottom;
    content.top = lengths.top;
    content.right = lengths.right;
    content.diagonal = calculation.RoundedDiagonal();
    content.angleDegrees = calculation.AngleDegrees();
    return {lengths, calculation.Angle(), calculation.Area(), *corners.exact, content};
}

} // namespace sheet
