/*
 * Draws a scale bar two steps long: four half-step fields alternating black and white, an outline
 * around them, and numbers under the 0, one-step and two-step marks. ScaleBarStep chooses the step
 * from the scale, and every position goes through SheetUnits.
 */
#include "sheet/scale_bar.h"

#include "sheet/paper.h"
#include "sheet/sheet_layout.h"

#include <cmath>
#include <string>

namespace sheet {
namespace {

constexpr int shortestStepOnPaper = 15 * sheetUnitsPerMillimetre;
constexpr int fields = 4;
constexpr int labelPoints = 10;
// Between the bar and the top of its labels.
constexpr int labelGap = 100;
constexpr plan::Color white{255, 255, 255};

// Where a length along the bar lies. The series' scales make every whole
// metre a whole number of sheet units, so no mark is rounded.
int SheetUnits(double metres, int denominator)
{
    return static_cast<int>(std::lround(metres * SheetUnitsPerMetre(denominator)));
}

} // namespace

int ScaleBarStep(int denominator)
{
    // Tries 1, 2, 5, 10, 20, 50 metres and so on, and stops at the first at least 15 mm long; at
    // 1:500 a metre is 200 units, 5 m is 1000 and 10 m is 2000, so the step is 10.
    for (int power = 1;; power *= 10) {
        for (const int round : {1, 2, 5}) {
            const int step = round * power;
            if (SheetUnits(step, denominator) >= shortestStepOnPaper)
                return step;
        }
    }
}

void DrawScaleBar(plan::Canvas& canvas, plan::TPoint topLeft, int denominator)
{
    const int step = ScaleBarStep(denominator);
    const int bottom = topLeft.Y + scaleBarHeight;
    const int length = SheetUnits(2.0 * step, denominator);
    for (int field = 0; field < fields; ++field) {
        const int left = topLeft.X + SheetUnits(field * step / 2.0, denominator);
        const int right = topLeft.X + SheetUnits((field + 1) * step / 2.0, denominator);
        canvas.FillRectangle(left, topLeft.Y, right, bottom, field % 2 == 0 ? plan::black : white);
    }
    canvas.SetPenColor(plan::black);
    canvas.MoveTo(topLeft.X, topLeft.Y);
    canvas.LineTo(topLeft.X + length, topLeft.Y);
    canvas.LineTo(topLeft.X + length, bottom);
    canvas.LineTo(topLeft.X, bottom);
    canvas.LineTo(topLeft.X, topLeft.Y);

    canvas.SetFontSize(labelPoints);
    int unitX = 0;
    for (int mark = 0; mark <= 2; ++mark) {
        const std::string number = std::to_string(mark * step);
        const int centre = topLeft.X + SheetUnits(mark * step, denominator);
        const int width = canvas.TextWidth(number);
        canvas.TextOut(centre - width / 2, bottom + labelGap, number);
        // After the loop, unitX is the right edge of the last number, and the unit is written
        // there.
        unitX = centre - width / 2 + width;
    }
    canvas.TextOut(unitX, bottom + labelGap, " m");
}

} // namespace sheet
