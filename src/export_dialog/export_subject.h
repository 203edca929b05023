#pragma once

#include "accuracy/accuracy_report.h"
#include "geometry/measurements.h"
#include "plan/plan_content.h"
#include "sheet/sheet_layout.h"
#include "sheet/true_scale_polygon.h"
#include "sheet/true_scale_sheet.h"

#include <optional>
#include <variant>
#include <vector>

namespace export_dialog {

// The four-sided plot as the main window hands it over: the seven lengths,
// how the plan is labelled, and the accuracy inputs where the user has set
// them.
struct FourSidedSubject {
    geometry::Measurements lengths;
    plan::PlanContent presentation;
    std::optional<accuracy::AccuracyRequest> accuracy;
};

// A solved plot of any number of corners as its window words it: the plot
// in its adjusted places and the table of its figures.
struct PolygonSubject {
    sheet::TrueScalePolygon polygon;
    std::vector<sheet::CaptionedValue> table;
};

// What an export is made of.
using ExportSubject = std::variant<FourSidedSubject, PolygonSubject>;

// Where the plot lies on the sheet, in metres, for the question at which
// scale it fits. A four-sided plot is calculated afresh: an impossible set
// raises the calculation's error.
sheet::PlotBounds PlotBoundsOf(const ExportSubject& subject);

} // namespace export_dialog
