#pragma once

#include "adjustment/network.h"

#include <optional>
#include <random>
#include <vector>

// The uncertainty of a tape reading of class III with 1 cm handling error:
// independent √((0.0006/√3)² + 0.01²) m, and the class's length part
// 0.0004·⌈L⌉/√3 m shared by every reading of the same tape.
adjustment::ObservationUncertainty TapeUncertainty(double length);

// One reading of a small network, between nodes by number.
struct Taped {
    std::size_t first;
    std::size_t second;
    double length;
    adjustment::ObservationUncertainty uncertainty;
};

// A network of points at these approximate places and these readings.
adjustment::Network NetworkOf(const std::vector<adjustment::Position>& approximatePlaces,
                              const std::vector<Taped>& readings);

// Errors as such a tape makes them on these lengths: one shared draw for
// all, one independent draw each.
std::vector<double> DrawTapeErrors(const std::vector<double>& lengths, std::mt19937& random);

// The lengths a user tapes on a four-sided plot.
enum class PlotLength {
    Left,          // bottom left to top left
    Right,         // bottom right to top right
    Top,           // top left to top right
    Bottom,        // bottom left to bottom right
    PartLeft,      // bottom left to the mark on the left side
    PartBottom,    // bottom left to the mark on the bottom side
    CrossPiece,    // between the two marks
    Diagonal,      // top left to bottom right
    OtherDiagonal, // bottom left to top right
};

// The seven readings, then both diagonals.
inline const std::vector<PlotLength> sevenReadings{
    PlotLength::Left,     PlotLength::Right,      PlotLength::Top,       PlotLength::Bottom,
    PlotLength::PartLeft, PlotLength::PartBottom, PlotLength::CrossPiece};
std::vector<PlotLength> SevenReadingsAnd(const std::vector<PlotLength>& more);

// Where a four-sided plot's corners truly are, the bottom-left one at the
// origin and the bottom side along the x axis.
struct PlotShape {
    adjustment::Position bottomLeft;
    adjustment::Position bottomRight;
    adjustment::Position topRight;
    adjustment::Position topLeft;
    double partLeft = 0.0;
    double partBottom = 0.0;

    double TrueLength(PlotLength length) const;
};

// The plot that seven readings describe, its top-right corner beyond the
// diagonal from top left to bottom right.
PlotShape ShapeFromReadings(double left, double right, double top, double bottom,
                            double partLeft, double partBottom, double crossPiece);

// The garden of 28,45 / 22,35 / 19,70 / 24,15 (left, right, top, bottom) with
// the corner triangle 5 / 4 / 6,30.
PlotShape Garden();

// A four-sided plot as a network: every length taped once per entry of
// `lengths` (an entry twice is a repeat), observed as the true length plus
// its entry in `errors` (none when empty), with TapeUncertainty. The
// approximate places are off the true ones by up to half a metre, or those
// of `start` where given (as a program starts from the plot its first seven
// readings give).
struct FourSidedPlot {
    adjustment::Network network;
    adjustment::NodeId bottomLeft;
    adjustment::NodeId bottomRight;
    adjustment::NodeId topRight;
    adjustment::NodeId topLeft;
    adjustment::NodeId leftMark;
    adjustment::NodeId bottomMark;
    std::vector<PlotLength> lengths;

    std::vector<adjustment::NodeId> Corners() const;
};
FourSidedPlot MakeFourSidedPlot(const PlotShape& shape, const std::vector<PlotLength>& lengths,
                                const std::vector<double>& errors = {},
                                const std::optional<PlotShape>& start = std::nullopt);

// A plot of many corners, zigzagging around a circle so that it stays
// simple: the sides, the lengths to the next-but-one corner all round, and
// ties to the third-next corner until `lengths` are reached (between two and
// three times the corners). Each reading carries a tape's errors drawn with
// `seed`; the approximate places are off by up to 5 cm.
struct RingPlot {
    adjustment::Network network;
    std::vector<adjustment::Position> truth;
    std::vector<adjustment::NodeId> corners;
};
RingPlot MakeRingPlot(int corners, int lengths, unsigned seed);
