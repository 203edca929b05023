#pragma once

#include "cad/cad_file.h"
#include "cad/dxf_error.h"

#include <string>
#include <vector>

namespace cad {

// A drawing kept in memory and written as DXF R2000 (AC1015) in metres: the
// first version whose header names its unit ($INSUNITS 6, metres, with
// $MEASUREMENT 1); readers of older files assume millimetres. The writing
// itself is dxflib's, the DXF library of LibreCAD.
class DxfDrawing : public CadFile {
public:
    void AddLayer(const std::string& name, int color) override;
    void AddClosedPolyline(const std::string& layer, const std::vector<CadPoint>& points) override;
    void AddLine(const std::string& layer, CadPoint from, CadPoint to) override;
    void AddText(const std::string& layer, CadPoint at, TextAnchor anchor, double height,
                 double angleDegrees, const std::string& text) override;

    // The whole file. Throws DxfError when dxflib cannot write it out (it
    // writes only to a named file, so a scratch file in the system's
    // temporary folder stands in between).
    std::string Contents() const override;

private:
    struct Layer {
        std::string name;
        int color = 0;
    };
    struct Polyline {
        std::string layer;
        std::vector<CadPoint> points;
    };
    struct Line {
        std::string layer;
        CadPoint from;
        CadPoint to;
    };
    struct Text {
        std::string layer;
        CadPoint at;
        TextAnchor anchor = TextAnchor::BottomLeft;
        double height = 0.0;
        double angleDegrees = 0.0;
        std::string text;
    };

    void WriteTo(const std::string& path) const;

    std::vector<Layer> layers_;
    std::vector<Polyline> polylines_;
    std::vector<Line> lines_;
    std::vector<Text> texts_;
};

} // namespace cad
