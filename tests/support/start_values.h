#pragma once

#include "files/calculation_set.h"

#include <string>

// The window's start values as a calculation file keeps them: all four sides
// 20 m, both partial lengths 10 m, the cross piece 14.14 m, the diagonal
// ticked and the heading "Grundflächenberechnung".
files::CalculationSet StartValues();

// The 83 bytes that Save as writes for the start values.
std::string WorkedExample();
