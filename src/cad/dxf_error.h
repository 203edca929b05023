#pragma once

#include <stdexcept>

namespace cad {

// The drawing could not be written out whole.
class DxfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace cad
