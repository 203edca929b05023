#pragma once

#include "polygon/polygon_set.h"
#include "polygon/set_problem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// The polygon file: a polygon set as JSON text, readable and diffable. Its
// keys are described in the README; lengths are in metres.
inline constexpr std::string_view polygonFormatName = "parzello-polygon";
// The newest version, which this program reads with every one before it.
// A file is written with the oldest version that holds it: 2 only where it
// keeps an official area, a place or a date of measurement, so that other
// files stay readable by programs that know version 1 alone (they refuse a
// key they do not know).
inline constexpr int polygonFormatVersion = 2;
// How the name of a polygon file ends; the desktop's file type matches it
// in any letter case.
inline constexpr std::string_view polygonFileExtension = ".parzello-vieleck";
bool IsPolygonFileName(std::string_view name);

// Far above a set at every limit of polygon_set.h written out.
inline constexpr std::size_t maxPolygonFileBytes = 4 * 1024 * 1024;
// More than the export dialog's field for it takes (32767 characters, at
// most three bytes each in UTF-8).
inline constexpr std::size_t maxPlaceBytes = 32767 * 3;

// The deepest nesting the format has is 3 (the file, a list, an entry).
inline constexpr std::size_t maxPolygonFileDepth = 3;

// Why a polygon file was refused.
enum class PolygonFileProblem {
    TooLarge,        // more than maxPolygonFileBytes
    NotJson,         // not JSON text: damaged, or cut off (line says where)
    NestedTooDeep,   // lists or objects deeper than the format has them
    NotAPolygonFile, // no object with "format": "parzello-polygon"
    NewerVersion,    // a version this program does not know (key "/version")
    MissingKey,      // a key the format requires
    WrongType,       // a value of the wrong kind (text, number, list, object)
    UnknownKey,      // a key the format does not have
    UnknownSide,     // a side other than "left" or "right"
    UnknownPoint,    // a name that is no corner or helper point of the file
    TextTooLong,     // a place of more than maxPlaceBytes bytes
    NotADate,        // a date of measurement that is no day written YYYY-MM-DD
    Unsound,         // the set's own problem (setProblem says which)
};

struct PolygonFileError {
    PolygonFileProblem problem = PolygonFileProblem::NotJson;
    // Where: a JSON pointer such as "/lengths/3/metres"; empty for the whole
    // file.
    std::string key;
    // The line (from 1) where the text stops being JSON; 0 where not known.
    std::size_t line = 0;
    std::optional<polygon::SetProblem> setProblem;

    friend bool operator==(const PolygonFileError&, const PolygonFileError&) = default;
};

struct PolygonFileContent {
    std::optional<polygon::PolygonSet> set;
    std::optional<PolygonFileError> error;
};

// The set the text holds, or why it holds none. Whatever the bytes, it
// returns: never a crash, never an allocation out of proportion to the text.
PolygonFileContent ReadPolygonFile(std::string_view text);

// The text of the file holding the set (without problems, its place no
// longer than maxPlaceBytes and its date as the reader takes it): every key
// written, two spaces of indent, numbers as they round-trip exactly.
std::string PolygonFileText(const polygon::PolygonSet& set);

} // namespace files
