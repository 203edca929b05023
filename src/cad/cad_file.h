#pragma once

#include "cad/cad_drawing.h"

#include <string>

namespace cad {

// A drawing that becomes a file once it is drawn.
class CadFile : public CadDrawing {
public:
    // The whole file. Throws DxfError (cad/dxf_error.h) when it cannot be
    // written out whole.
    virtual std::string Contents() const = 0;
};

} // namespace cad
