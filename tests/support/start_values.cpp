/*
 * Gives the window's start values both as a CalculationSet and as the bytes saved for them.
 */
#include "support/start_values.h"

#include "support/hex_bytes.h"

files::CalculationSet StartValues()
{
    files::CalculationSet set;
    // 14.14 is √(10² + 10²) rounded to centimetres: the cross piece of a right angle between the
    // two partial lengths of 10 m.
    set.lengths = {.left = 20,
                   .right = 20,
                   .top = 20,
                   .bottom = 20,
                   .partLeft = 10,
                   .partBottom = 10,
                   .crossPiece = 14.14};
    set.showDiagonal = true;
    set.heading = "Grundflächenberechnung";
    return set;
}

std::string WorkedExample()
{
    return FromHex("00 00 00 00 00 00 34 40  00 00 00 00 00 00 34 40  "
                   "00 00 00 00 00 00 34 40  00 00 00 00 00 00 34 40  "
                   "00 00 00 00 00 00 24 40  00 00 00 00 00 00 24 40  "
                   "48 E1 7A 14 AE 47 2C 40  01  16 00 00 00  "
                   "47 72 75 6E 64 66 6C E4 63 68 65 6E 62 65 72 65 63 68 6E 75 6E 67");
}
