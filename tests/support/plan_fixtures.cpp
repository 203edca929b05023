/*
 * Builds the plan content expected for the start values, a 20 m square, and a fixed text measure
 * for layout tests.
 */
#include "support/plan_fixtures.h"

#include "plan/color.h"

plan::PlanContent StartContent()
{
    plan::PlanContent content;
    content.left = content.bottom = content.top = content.right = 20.0;
    // 28.28 is the square's diagonal, √800 rounded to two places; the area line's 400 is 20 × 20.
    content.diagonal = 28.28;
    content.angleDegrees = 90.0;
    content.showDiagonal = true;
    content.heading = "Grundflächenberechnung";
    content.areaLine = "Die Grundfläche beträgt 400 m²";
    content.labelFont = {"Arial", 15, 96, plan::black};
    content.decimalSeparator = ',';
    return content;
}

RecordingCanvas::TextExtent AnySize(const std::string&, const plan::FontDescription&)
{
    return {30, 16};
}
