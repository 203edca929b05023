#pragma once

#include <string>
#include <vector>

namespace cad {

// A point of a CAD drawing in metres, Y pointing up.
struct CadPoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const CadPoint&, const CadPoint&) = default;
};

// How a text stands on its point.
enum class TextAnchor { BottomLeft, Centre };

// What the plot needs of a drawing that CAD programs read: named layers with
// a colour each, and on them closed polylines, lines and single-line texts.
// Colours are AutoCAD colour numbers (1 red, 3 green, 5 blue, 7 black or
// white). Texts are ASCII; AutoCAD's control codes such as "%%d" (the degree
// sign) pass through.
class CadDrawing {
public:
    virtual ~CadDrawing() = default;

    virtual void AddLayer(const std::string& name, int color) = 0;
    virtual void AddClosedPolyline(const std::string& layer,
                                   const std::vector<CadPoint>& points) = 0;
    virtual void AddLine(const std::string& layer, CadPoint from, CadPoint to) = 0;
    // A text of that height in metres, turned anticlockwise by the angle in
    // degrees about its point.
    virtual void AddText(const std::string& layer, CadPoint at, TextAnchor anchor, double height,
                         double angleDegrees, const std::string& text) = 0;
};

} // namespace cad
