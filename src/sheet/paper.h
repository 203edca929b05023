#pragma once

namespace sheet {

// The device unit of the true-scale sheet: a hundredth of a millimetre, so
// that whole units place every line well within the tenth of a millimetre a
// ruler shows. Writers of the sheet give their canvas this resolution.
constexpr int sheetUnitsPerMillimetre = 100;
constexpr int sheetDotsPerInch = 2540;

enum class PaperSize { A4, A3, Letter };
enum class Orientation { Portrait, Landscape };

struct Paper {
    PaperSize size = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;

    friend bool operator==(const Paper&, const Paper&) = default;
};

// A sheet's width and height in sheet units.
struct SheetExtent {
    int width = 0;
    int height = 0;

    friend bool operator==(const SheetExtent&, const SheetExtent&) = default;
};

// The whole sheet of that paper, turned as it says.
SheetExtent ExtentOf(const Paper& paper);

} // namespace sheet
