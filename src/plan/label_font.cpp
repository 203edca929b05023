#include "plan/label_font.h"

namespace plan {

FontDescription LabelFont(int pixelsPerInch, Color color)
{
    constexpr int labelPixelHeight = 15;
    return {"Arial", labelPixelHeight, pixelsPerInch, color};
}

} // namespace plan
