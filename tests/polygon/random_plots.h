#pragma once

#include "polygon/point.h"
#include "polygon/polygon_set.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace polygon_test {

using Pair = std::pair<std::size_t, std::size_t>;

// A, B, …, Z, AA, AB, …: the names a window gives corners in order.
std::string CornerName(std::size_t index);

// The prefix with the number after it: "P1", "C199".
std::string NumberedName(const char* prefix, std::size_t number);

// A simple polygon of that many corners, counterclockwise, about `size`
// metres across: corners at increasing angles around a centre, at radii that
// wander, so that some corners point inwards. From the seed.
std::vector<polygon::Point> RandomSimplePolygon(std::size_t corners, std::uint64_t seed,
                                                double size);

// The diagonals of a triangulation of the simple counterclockwise polygon,
// cut off ear by ear.
std::vector<Pair> EarDiagonals(const std::vector<polygon::Point>& corners);

// Up to `count` pairs, each once: the sides, the ear diagonals, then every
// corner tied to the one two on, then to the one three on. Along a wavy
// edge the ties two on close thin triangles.
std::vector<Pair> SidesEarsAndTiesOn(const std::vector<polygon::Point>& corners, std::size_t count);

// The set with the given corners (and helper points after them) in which
// every pair listed is measured once, exactly.
polygon::PolygonSet ExactSet(const std::vector<polygon::Point>& points, std::size_t corners,
                             const std::vector<Pair>& pairs);

double Distance(const polygon::Point& a, const polygon::Point& b);

// The set with the side of every mirror choice taken as it lies in the
// original (one place per point of the set), as a user would click them:
// solved again and again, each time choosing the side of every point that
// lies otherwise, until none is left (a choice can move the points placed
// after it) or ten rounds have passed.
polygon::PolygonSet WithTheOriginalsSides(polygon::PolygonSet set,
                                          const std::vector<polygon::Point>& original);

} // namespace polygon_test
