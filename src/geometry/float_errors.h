#pragma once

#include <stdexcept>

namespace geometry {

// The three floating-point conditions that stop a calculation. Their texts are
// the ones users of the old program know, so they stay English.
class FloatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidOperation : public FloatError {
public:
    InvalidOperation() : FloatError("Invalid floating point operation") {}
};

class DivisionByZero : public FloatError {
public:
    DivisionByZero() : FloatError("Floating point division by zero") {}
};

class FloatOverflow : public FloatError {
public:
    FloatOverflow() : FloatError("Floating point overflow") {}
};

} // namespace geometry
