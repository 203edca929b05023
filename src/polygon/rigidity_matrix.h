#pragma once

#include "polygon/framework.h"
#include "polygon/point.h"

#include <Eigen/SparseCore>

#include <span>

namespace polygon {

// The framework's rigidity matrix at those positions (one per framework
// point): a row per bar, the change of its length per movement of its ends,
// and a row per mark, the change of the mark's distance from the line through
// its corner and side end. Each row is scaled to be free of units, so that the
// singular values compare lengths with movements. The columns are x and y of
// point 0, then of point 1, and so on. A bar between two points at the same
// place gives an empty row.
Eigen::SparseMatrix<double> RigidityMatrixAt(const Framework& framework,
                                             std::span<const Point> positions);

// The length row of a bar between two points at those positions, in the
// same columns.
Eigen::SparseVector<double> BarRow(std::size_t columns, std::size_t from, std::size_t to,
                                   std::span<const Point> positions);

} // namespace polygon
