#include "sheet/paper.h"

#include <utility>

namespace sheet {
namespace {

// Portrait sizes in sheet units; US Letter is 8.5 × 11 inches.
SheetExtent PortraitExtent(PaperSize size)
{
    switch (size) {
    case PaperSize::A3:
        return {29700, 42000};
    case PaperSize::Letter:
        return {21590, 27940};
    case PaperSize::A4:
        break;
    }
    return {21000, 29700};
}

} // namespace

SheetExtent ExtentOf(const Paper& paper)
{
    SheetExtent extent = PortraitExtent(paper.size);
    if (paper.orientation == Orientation::Landscape)
        std::swap(extent.width, extent.height);
    return extent;
}

} // namespace sheet
