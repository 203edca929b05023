#pragma once

#include "accuracy/repeated_reading.h"
#include "accuracy/tape_model.h"

#include <optional>
#include <string>
#include <vector>

namespace files {

// What a calculation file keeps beyond the seven lengths, the switch and the
// heading: the accuracy inputs and the details of a hand-over. Every field is
// optional; supplement_layout.h says how they are stored.
struct Supplement {
    std::optional<accuracy::TapeClass> tapeClass;
    // The handling error of one reading, a standard uncertainty in metres.
    std::optional<double> handling;
    // Check diagonals taped on the ground, metres.
    std::optional<double> checkTopLeftToBottomRight;
    std::optional<double> checkBottomLeftToTopRight;
    std::vector<accuracy::RepeatedReading> repeats;
    // The area from the land register, square metres.
    std::optional<double> officialArea;
    // "Ort / Flurstück", UTF-8; empty when not given.
    std::string place;
    // The day of measurement as an ISO date (2026-12-17); empty when not given.
    std::string measuredOn;

    // Nothing given: a file then gets no block at all.
    bool IsEmpty() const;

    friend bool operator==(const Supplement&, const Supplement&) = default;
};

} // namespace files
