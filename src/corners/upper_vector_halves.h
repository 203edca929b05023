#pragma once

namespace corners {

// Clears the upper halves of the processor's wide vector registers, where it
// has them. Drawing code that uses them (Qt's, on processors with AVX) may
// leave them in use, and plain SSE arithmetic afterwards then waits on them
// at every step: the corner search ran 2.7 times slower after a paint than
// on its own. Call it before arithmetic-heavy loops that follow such code.
void ClearUpperVectorHalves();

} // namespace corners
