/*
 * Writes plots as DXF text through DxfDrawing and DrawPlot, then checks each result from outside:
 * a Python script reads the written file, and the header is searched for fixed group-code lines.
 */
#include "cad/dxf_drawing.h"
#include "cad/plot_drawing.h"
#include "geometry/plot_calculation.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace cad {
namespace {

using geometry::Measurements;

struct Plot {
    const char* name;
    Measurements m;
};

// Draws m at true scale with a default PlanContent and returns the whole DXF text as one string.
std::string DxfOf(const Measurements& m)
{
    DxfDrawing drawing;
    DrawPlot(drawing, sheet::CalculateTrueScalePlot(m, plan::PlanContent()));
    return drawing.Contents();
}

// Every DXF goes through ezdxf (audit, unit, area, sides, layers) and
// LibreCAD's converter, two readers that share no code with dxflib.
TEST(DxfDrawing, TwoIndependentReadersAcceptItAndMeasureThePlot)
{
    const Plot plots[] = {
        {"start values", {20, 20, 20, 20, 10, 10, 14.14}},
        {"crooked", {30, 25, 35, 40, 5, 5, 7.5}},
    };
    const TemporaryFolder folder;
    for (const Plot& plot : plots) {
        const std::string path = folder.Path(std::string(plot.name) + ".dxf");
        folder.Write(std::string(plot.name) + ".dxf", DxfOf(plot.m));
        const Measurements& m = plot.m;
        const double area = geometry::PlotCalculation(m).Area();
        std::ostringstream command;
        // The script gets the file, the expected area from PlotCalculation and the four sides;
        // std::system returns 0 only if it exits successfully.
        command << "/usr/bin/python3 '" << CHECK_DXF_SCRIPT << "' '" << path << "' " << area << ' '
                << m.bottom << ' ' << m.right << ' ' << m.top << ' ' << m.left;
        EXPECT_EQ(std::system(command.str().c_str()), 0) << plot.name;
    }
}

TEST(DxfDrawing, HeaderNamesMetresForR2000)
{
    const std::string dxf = DxfOf({20, 20, 20, 20, 10, 10, 14.14});
    // Each header variable is followed by its group code and its value, each on its own line.
    EXPECT_NE(dxf.find("$ACADVER\n  1\nAC1015\n"), std::string::npos);
    EXPECT_NE(dxf.find("$INSUNITS\n 70\n6\n"), std::string::npos);
    EXPECT_NE(dxf.find("$MEASUREMENT\n 70\n1\n"), std::string::npos);
    EXPECT_TRUE(dxf.ends_with("EOF\n"));
}

} // namespace
} // namespace cad
