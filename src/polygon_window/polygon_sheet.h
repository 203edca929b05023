#pragma once

#include "polygon/polygon_set.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace polygon_window {

// A row of the lengths table as typed: the two points by name and the
// length in the user's number format.
struct LengthRow {
    QString from;
    QString to;
    QString metres;

    friend bool operator==(const LengthRow&, const LengthRow&) = default;
};

// A row of the corner triangles' table as typed: the corner by name, the
// partial lengths towards the previous and the next corner and the cross
// piece in the user's number format.
struct CornerTriangleRow {
    QString corner;
    QString towardsPrevious;
    QString towardsNext;
    QString crossPiece;

    friend bool operator==(const CornerTriangleRow&, const CornerTriangleRow&) = default;
};

// What the window holds, as the user typed it: a row that does not read
// yet (a name the set lacks, a number half typed) stays as typed and is
// left out of the set until it reads.
struct PolygonSheet {
    QStringList corners;
    std::vector<LengthRow> lengths;
    QStringList helperPoints;
    std::vector<CornerTriangleRow> cornerTriangles;
    std::vector<polygon::ChosenSide> chosenSides;
    // The area from the land register in square metres, as typed.
    QString officialArea;
    // Where and when the plot was measured, as typed in the export dialog
    // (the date as 12.05.2026).
    QString place;
    QString measuredOn;

    friend bool operator==(const PolygonSheet&, const PolygonSheet&) = default;
};

// The columns of the lengths and corner triangles' tables, each a member of
// its row.
enum LengthColumn { fromColumn = 0, toColumn = 1, metresColumn = 2, lengthColumns = 3 };
enum CornerTriangleColumn {
    cornerColumn = 0,
    towardsPreviousColumn = 1,
    towardsNextColumn = 2,
    crossPieceColumn = 3,
    cornerTriangleColumns = 4
};
QString& CellOf(LengthRow& row, int column);
QString& CellOf(CornerTriangleRow& row, int column);

// The set the sheet holds, with a note for each row left out; rows that
// are wholly empty are left out silently.
polygon::PolygonSet SetOf(const PolygonSheet& sheet, char decimalSeparator, QStringList& notes);

// The sheet of a set, its lengths written in the user's number format.
PolygonSheet SheetOf(const polygon::PolygonSet& set, char decimalSeparator);

// A, B, …, Z, AA, AB, …: the name a new corner gets after `count` others.
QString CornerName(int count);

} // namespace polygon_window
