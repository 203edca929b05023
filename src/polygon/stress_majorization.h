#pragma once

#include "polygon/measured_distances.h"
#include "polygon/point.h"

#include <optional>
#include <vector>

namespace polygon {

inline constexpr int majorizationSweeps = 200;
inline constexpr int majorizationStarts = 4;

// Places the points that no triangle reaches, with the placed ones held
// where they are: each starts one measured length away from a placed
// neighbour (in majorizationStarts directions, each either way round; the
// start that ends with the least stress wins), then stress majorization (SMACOF, one point at a
// time: Gansner, Koren and North, "Graph drawing by stress majorization", 2004) moves each free
// point to where the weighted stress of its lengths, Σ w (|xᵢ − xⱼ| − dᵢⱼ)² with w = d⁻², is least
// with its neighbours held, for majorizationSweeps sweeps. Every sweep lowers the stress, so the
// result never gets worse than the start; a shape near enough for the adjustment to finish is all
// it is for. The first point that no length reaches, if any.
std::optional<PointId> PlaceByStress(const MeasuredDistances& distances,
                                     const std::vector<bool>& placed,
                                     std::vector<Point>& positions);

} // namespace polygon
