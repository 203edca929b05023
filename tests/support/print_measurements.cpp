/*
 * Prints a measurement set as {key length, key length, …} over allReadings in order, naming each
 * length in a GoogleTest failure.
 */
#include "support/print_measurements.h"

#include "geometry/reading.h"

namespace geometry {

void PrintTo(const Measurements& m, std::ostream* out)
{
    const char* separator = "{";
    for (const Reading reading : allReadings) {
        *out << separator << KeyOf(reading) << " " << LengthOf(m, reading);
        separator = ", ";
    }
    *out << "}";
}

} // namespace geometry
