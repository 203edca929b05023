#pragma once

#include "plan/canvas.h"
#include "plan/polygon_plan.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace plan {

// A column of the printed table: its title, its share of the table's width
// and whether its texts stand flush right, as numbers do.
struct PrintedColumn {
    std::string title;
    double share = 0.0;
    bool flushRight = false;
};

// What the printout of a polygon set shows; the caller brings every text.
// The plan's own heading stays empty: the page has one above it.
struct PolygonPrintout {
    std::string heading;
    // Below the heading, at most two lines: the area and a line about the
    // closure.
    std::vector<std::string> summary;
    PolygonPlanContent plan;
    std::vector<PrintedColumn> columns;
    std::vector<std::vector<std::string>> rows;
    // The words for page `page` (from 1) of `pageCount`; pages go without a
    // number where it is empty.
    std::function<std::string(std::size_t page, std::size_t pageCount)> pageNumber;
};

// Where the printout goes on a page of that printable size, in printer dots
// with the origin at the printable area's top-left corner. The first page:
// the heading at the margin m (30 points) from the top, the summary's lines
// at 2·m and 3·m, the plan from 4·m down, across the width less a margin on
// each side and as high as wide where the page has room, else down to m from
// the bottom; below the plan the table as far as m from the bottom. Further
// pages: the table from m down to m from the bottom. Each page of the table
// begins with the columns' titles; a row is 14 points high. Every page's
// number stands in the margin below, flush right with the table, a row high
// and centred in the margin's height.
struct PolygonPrintLayout {
    int margin = 0;
    int rowHeight = 0;
    int planTop = 0;
    int planWidth = 0;
    int planHeight = 0;
    // Rows below the titles on the first page (none where there is no room
    // for a row) and on each further page (at least one).
    std::size_t firstPageRows = 0;
    std::size_t furtherPageRows = 1;

    std::size_t PageCount(std::size_t rows) const;
};

PolygonPrintLayout LayOutPolygonPrintout(int pageWidth, int pageHeight, int dotsPerInch);

// Draws page `index` (the first is 0) of the printout and says whether
// another page follows.
bool DrawPolygonPrintoutPage(Canvas& canvas, const PolygonPrintout& printout, std::size_t index,
                             int pageWidth, int pageHeight, int dotsPerInch);

} // namespace plan
