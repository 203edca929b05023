#pragma once

namespace text {

// Rounded half away from zero to a number of decimals, to tens, hundreds and
// so on for a negative count. The scaling is exact in extended precision, so
// a half is judged on the value itself. A value that rounds to nothing loses
// its sign, so that no "-0,00" shows; one whose scaled form leaves the
// number range comes back as it is.
double RoundToDecimals(double value, int decimals);

} // namespace text
