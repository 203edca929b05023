/*
 * Maps each Reading to its field of Measurements, to its report key, and to a copy of the set with
 * that field replaced.
 */
#include "geometry/reading.h"

namespace geometry {
namespace {

// One switch for reading and for writing: M is Measurements or its const.
template <typename M> auto& Field(M& m, Reading reading)
{
    switch (reading) {
    case Reading::Left:
        return m.left;
    case Reading::Right:
        return m.right;
    case Reading::Top:
        return m.top;
    case Reading::Bottom:
        return m.bottom;
    case Reading::PartLeft:
        return m.partLeft;
    case Reading::PartBottom:
        return m.partBottom;
    case Reading::CrossPiece:
        // CrossPiece falls to the return after the switch, so every path returns a field, and a
        // value outside the enum also yields crossPiece.
        break;
    }
    return m.crossPiece;
}

} // namespace

double LengthOf(const Measurements& m, Reading reading)
{
    return Field(m, reading);
}

std::string_view KeyOf(Reading reading)
{
    switch (reading) {
    case Reading::Left:
        return "left";
    case Reading::Right:
        return "right";
    case Reading::Top:
        return "top";
    case Reading::Bottom:
        return "bottom";
    case Reading::PartLeft:
        return "partLeft";
    case Reading::PartBottom:
        return "partBottom";
    case Reading::CrossPiece:
        break;
    }
    return "crossPiece";
}

// The set is taken by value, so the caller's own set stays unchanged.
Measurements WithLength(Measurements m, Reading reading, double length)
{
    Field(m, reading) = length;
    return m;
}

} // namespace geometry
