/*
 * Assembles the sparse rigidity matrix from triplets. Each bar adds a row from the unit direction
 * between its ends. Each mark adds a row for the gradient of its distance from its side's line.
 * BarRow builds one bar row alone, in the same columns, so that a length not yet taped can be
 * tested against the framework's flexes.
 */
#include "polygon/rigidity_matrix.h"

#include <cmath>
#include <vector>

namespace polygon {

namespace {

using Entry = Eigen::Triplet<double>;

void AddBarRow(std::vector<Entry>& entries, Eigen::Index row, std::size_t from, std::size_t to,
               std::span<const Point> positions)
{
    const double dx = positions[from].x - positions[to].x;
    const double dy = positions[from].y - positions[to].y;
    const double distance = std::hypot(dx, dy);
    // Coincident ends have no direction, so the row keeps no entries. Written as !(> 0), the test
    // also skips a NaN distance.
    if (!(distance > 0.0))
        return;
    // Dividing by the distance makes the row free of units. For ends 3 m apart along x, the
    // entries are 1 and 0 for the from point and −1 and 0 for the to point.
    const double ux = dx / distance;
    const double uy = dy / distance;
    const auto fromColumn = static_cast<Eigen::Index>(2 * from);
    const auto toColumn = static_cast<Eigen::Index>(2 * to);
    entries.emplace_back(row, fromColumn, ux);
    entries.emplace_back(row, fromColumn + 1, uy);
    entries.emplace_back(row, toColumn, -ux);
    entries.emplace_back(row, toColumn + 1, -uy);
}

// The mark's signed distance from the line is (m − k) × (e − k) / |e − k|;
// its gradient, taken where the mark lies on the line.
void AddMarkRow(std::vector<Entry>& entries, Eigen::Index row, const MarkOnSide& mark,
                std::span<const Point> positions)
{
    const Point& m = positions[mark.mark];
    const Point& k = positions[mark.corner];
    const Point& e = positions[mark.sideEnd];
    const double sideX = e.x - k.x;
    const double sideY = e.y - k.y;
    const double side = std::hypot(sideX, sideY);
    // A side of zero length defines no line, so this mark's row stays empty.
    if (!(side > 0.0))
        return;
    const double markX = m.x - k.x;
    const double markY = m.y - k.y;
    // This is the derivative with respect to the mark: the side's unit normal (sideY, −sideX) /
    // |side|. The change of |side| drops out because the mark lies on the line.
    const double dmx = sideY / side;
    const double dmy = -sideX / side;
    // These are the derivatives with respect to the side end, taken from the cross product with
    // the mark fixed.
    const double dex = -markY / side;
    const double dey = markX / side;
    const auto markColumn = static_cast<Eigen::Index>(2 * mark.mark);
    const auto cornerColumn = static_cast<Eigen::Index>(2 * mark.corner);
    const auto endColumn = static_cast<Eigen::Index>(2 * mark.sideEnd);
    entries.emplace_back(row, markColumn, dmx);
    entries.emplace_back(row, markColumn + 1, dmy);
    entries.emplace_back(row, endColumn, dex);
    entries.emplace_back(row, endColumn + 1, dey);
    // The corner gets minus the sum of the other entries, so moving all three points together
    // leaves the distance unchanged, as any translation must.
    entries.emplace_back(row, cornerColumn, -dmx - dex);
    entries.emplace_back(row, cornerColumn + 1, -dmy - dey);
}

} // namespace

Eigen::SparseMatrix<double> RigidityMatrixAt(const Framework& framework,
                                             std::span<const Point> positions)
{
    std::vector<Entry> entries;
    // Four entries per bar and six per mark is an upper bound, because empty rows add none.
    entries.reserve(4 * framework.bars.size() + 6 * framework.marks.size());
    Eigen::Index row = 0;
    // Bars take the first rows and marks the rows after them. Empty rows still take a number, so
    // the row count is bars plus marks.
    for (const Bar& bar : framework.bars)
        AddBarRow(entries, row++, bar.from, bar.to, positions);
    for (const MarkOnSide& mark : framework.marks)
        AddMarkRow(entries, row++, mark, positions);
    Eigen::SparseMatrix<double> matrix(row, static_cast<Eigen::Index>(2 * framework.pointCount));
    matrix.setFromTriplets(entries.begin(), entries.end());
    return matrix;
}

Eigen::SparseVector<double> BarRow(std::size_t columns, std::size_t from, std::size_t to,
                                   std::span<const Point> positions)
{
    std::vector<Entry> entries;
    AddBarRow(entries, 0, from, to, positions);
    Eigen::SparseVector<double> row(static_cast<Eigen::Index>(columns));
    for (const Entry& entry : entries)
        row.coeffRef(entry.col()) += entry.value();
    return row;
}

} // namespace polygon
