// Any measurements, stored angle and drawing target go through what showing
// and painting the result tab do: the calculation, the corner search and the
// plan layout on a recording canvas. Each ends in results or in one of the
// three floating-point errors, never in a crash, a hang or undefined
// behaviour, and a plan that is fitted stays inside its room.
//
// An input, all numbers little-endian:
//   0   seven doubles: left, right, top, bottom, partial left, partial
//       bottom, cross piece
//   56  double: the angle the last calculation left, in radians
//   64  byte: bit 0 recalculate first, bit 1 show the diagonal, bit 2 a
//       decimal point rather than a comma
//   65  eight 32-bit integers: fit width and height, offset x and y,
//       heading x and y, area line x and y
//   97  four 16-bit integers: the canvas's and the label font's pixels per
//       inch, the width of a character and the height of a text
//   105 the heading
#include "corners/corner_search.h"
#include "geometry/float_errors.h"
#include "geometry/measurements.h"
#include "geometry/plot_calculation.h"
#include "geometry/whole_degree_tables.h"
#include "plan/draw_plan.h"
#include "plan/plan_content.h"
#include "plan/plan_target.h"
#include "support/recording_canvas.h"
#include "text/number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

namespace {

static_assert(std::endian::native == std::endian::little, "inputs hold numbers in their own bytes");

constexpr std::size_t headingOffset = 105;

// Device coordinates that the layout pins its lines within.
constexpr std::int64_t deviceLimit = std::int64_t{1} << 30;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads the numbers of an input one after the other.
class InputBytes {
public:
    explicit InputBytes(const std::uint8_t* data) : data_(data) {}

    template <typename T> T Next()
    {
        T value{};
        std::memcpy(&value, data_ + pos_, sizeof value);
        pos_ += sizeof value;
        return value;
    }

    // The window never holds a value that is not finite: an input field shows
    // such a value as a text that reads as 0, and no calculation stores one.
    double NextFinite()
    {
        const double value = Next<double>();
        return std::isfinite(value) ? value : 0.0;
    }

private:
    const std::uint8_t* data_;
    std::size_t pos_ = 0;
};

// Resolutions of real screens and printers, 1 to 9600 dots per inch.
int Resolution(std::uint16_t raw) { return 1 + raw % 9600; }

struct Figures {
    double angle = std::numbers::pi / 2;
    double diagonal = 0.0;
    double angleDegrees = 0.0;
    double area = 0.0;
};

// The figures as the result tab stores them, in order, so that a failing
// step keeps what was stored before it.
void Recalculate(const geometry::Measurements& m, Figures& figures)
{
    try {
        const geometry::PlotCalculation calculation(m);
        Check(calculation.Angle() >= 0.0 && calculation.Angle() <= std::numbers::pi);
        figures.angle = calculation.Angle();
        figures.area = calculation.Area();
        figures.angleDegrees = calculation.AngleDegrees();
        figures.diagonal = calculation.RoundedDiagonal();
        Check(std::isfinite(figures.area) && std::isfinite(figures.diagonal));
    } catch (const geometry::FloatError&) {
    }
}

bool WithinDeviceRange(std::int64_t low, std::int64_t high)
{
    return low >= -deviceLimit && high <= deviceLimit;
}

// A plot whose spans are neither zero nor so small or large that no factor
// can be formed is fitted into a room of positive size: every line stays
// inside the room and the plot fills it across or down.
void CheckFitted(const RecordingCanvas& canvas, const plan::TPlanTarget& target,
                 const geometry::TPlanCorners& corners)
{
    const geometry::TPlanPoint all[] = {corners.BottomLeft, corners.BottomRight, corners.TopLeft,
                                        corners.TopRight};
    const auto [minX, maxX] = std::minmax({all[0].X, all[1].X, all[2].X, all[3].X});
    const auto [minY, maxY] = std::minmax({all[0].Y, all[1].Y, all[2].Y, all[3].Y});
    const double spanX = maxX - minX;
    const double spanY = maxY - minY;
    const auto measurable = [](double span) { return span >= 1e-6 && span <= 1e300; };
    const std::int64_t left = target.OffsetX;
    const std::int64_t right = left + target.FitWidth;
    const std::int64_t top = target.OffsetY;
    const std::int64_t bottom = top + target.FitHeight;
    if (!measurable(spanX) || !measurable(spanY) || target.FitWidth <= 0 ||
        target.FitHeight <= 0 || !WithinDeviceRange(left, right) || !WithinDeviceRange(top, bottom))
        return;

    std::int64_t seenLeft = right, seenRight = left, seenTop = bottom, seenBottom = top;
    for (const auto& line : canvas.Lines()) {
        for (const plan::TPoint& end : {line.from, line.to}) {
            Check(end.X >= left && end.X <= right && end.Y >= top && end.Y <= bottom);
            seenLeft = std::min<std::int64_t>(seenLeft, end.X);
            seenRight = std::max<std::int64_t>(seenRight, end.X);
            seenTop = std::min<std::int64_t>(seenTop, end.Y);
            seenBottom = std::max<std::int64_t>(seenBottom, end.Y);
        }
    }
    Check((seenLeft == left && seenRight == right) || (seenTop == top && seenBottom == bottom));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < headingOffset)
        return 0;
    static const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();

    InputBytes input(data);
    geometry::Measurements m;
    for (double* length : {&m.left, &m.right, &m.top, &m.bottom, &m.partLeft, &m.partBottom,
                           &m.crossPiece})
        *length = input.NextFinite();
    Figures figures;
    figures.angle = input.NextFinite();
    const auto flags = input.Next<std::uint8_t>();

    plan::TPlanTarget target;
    target.FitWidth = input.Next<std::int32_t>();
    target.FitHeight = input.Next<std::int32_t>();
    target.OffsetX = input.Next<std::int32_t>();
    target.OffsetY = input.Next<std::int32_t>();
    target.HeadingPos = {input.Next<std::int32_t>(), input.Next<std::int32_t>()};
    target.AreaPos = {input.Next<std::int32_t>(), input.Next<std::int32_t>()};
    const int canvasResolution = Resolution(input.Next<std::uint16_t>());
    const int fontResolution = Resolution(input.Next<std::uint16_t>());
    const int characterWidth = input.Next<std::uint16_t>();
    const int textHeight = input.Next<std::uint16_t>();

    if (flags & 1)
        Recalculate(m, figures);

    corners::CornerSearchResult search;
    try {
        search = corners::SearchCorners(m, figures.angle, tables);
    } catch (const geometry::FloatError&) {
        return 0;
    }
    Check(search.tolerance >= 0.0 && search.tolerance <= corners::startTolerance);

    plan::PlanContent content;
    content.left = m.left;
    content.bottom = m.bottom;
    content.top = m.top;
    content.right = m.right;
    content.diagonal = figures.diagonal;
    content.angleDegrees = figures.angleDegrees;
    content.showDiagonal = (flags & 2) != 0;
    content.heading.assign(reinterpret_cast<const char*>(data) + headingOffset,
                           size - headingOffset);
    content.labelFont = {"Arial", 15, fontResolution, {}};
    content.decimalSeparator = (flags & 4) ? '.' : ',';
    content.areaLine = text::FormatGeneral(figures.area, content.decimalSeparator) + " m²";

    RecordingCanvas canvas(
        canvasResolution,
        [characterWidth, textHeight](const std::string& text, const plan::FontDescription&) {
            return RecordingCanvas::TextExtent{static_cast<int>(text.size()) * characterWidth,
                                               textHeight};
        });
    target.Canvas = &canvas;
    try {
        plan::DrawPlan(target, search.corners, content);
    } catch (const geometry::FloatError&) {
        return 0;
    }

    const std::size_t diagonal = content.showDiagonal ? 1 : 0;
    Check(canvas.Lines().size() == 4 + diagonal);
    Check(canvas.Texts().size() == 7 + diagonal);
    for (const auto& line : canvas.Lines())
        for (const plan::TPoint& end : {line.from, line.to})
            Check(WithinDeviceRange(end.X, end.X) && WithinDeviceRange(end.Y, end.Y));
    const auto& heading = canvas.Texts()[diagonal];
    Check(heading.text == content.heading && heading.position == target.HeadingPos);
    CheckFitted(canvas, target, search.corners);
    return 0;
}
