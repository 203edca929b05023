#pragma once

namespace accuracy {

// The accuracy classes of measuring tapes in the EU measuring-instruments
// rules. A tape of unknown class counts as class III, the loosest.
enum class TapeClass { I, II, III, Unknown };

// How uncertain one reading of a length is, as standard uncertainties in
// metres (one sigma).
struct ReadingUncertainty {
    // Independent from reading to reading: the class's fixed part and the
    // handling error.
    double independent = 0.0;
    // The class's length part: one error of the tape that stretches every
    // reading alike, so it is fully correlated between readings.
    double shared = 0.0;

    // Both together, for one reading on its own.
    double Combined() const;
};

// The error model of a tape reading. The class permits ±(a + b·L) with L
// rounded up to whole metres; that limit counts as a rectangular
// distribution (÷ √3). The fixed part a and the handling error are
// independent between readings, the length part b·L is shared by all.
struct TapeModel {
    TapeClass tapeClass = TapeClass::Unknown;
    // The handling error of one reading in the field (reading off and laying
    // the tape), a standard uncertainty in metres.
    double handling = 0.01;

    // The uncertainty of reading this length (its size counts; 0 has no
    // length part).
    ReadingUncertainty UncertaintyOf(double length) const;
};

// The class's fixed part a and length part b (per whole metre), in metres.
struct TapeClassLimits {
    double fixed = 0.0;
    double perMetre = 0.0;
};
TapeClassLimits LimitsOf(TapeClass tapeClass);

} // namespace accuracy
