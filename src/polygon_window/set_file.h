#pragma once

#include "polygon/polygon_set.h"

#include <QString>

#include <optional>

namespace polygon_window {

// A set read from a file, or why there is none, in words; with a set, what
// of the file it leaves out, if anything.
struct SetFromFile {
    std::optional<polygon::PolygonSet> set;
    QString message;
};

// Reads a polygon file, or a calculation file (".ber") as its four-sided
// set with the check diagonals, repeated readings, official area, place and
// date of measurement it keeps.
SetFromFile ReadSetFile(const QString& path);

// Saves the set as a polygon file; why not, in words, where it is not saved
// (also a place longer than a polygon file keeps).
std::optional<QString> SaveSetFile(const QString& path, const polygon::PolygonSet& set);

} // namespace polygon_window
