#pragma once

namespace plan_export {

class SvgAndDxfWriters;

// The export's module, loaded on the first export as SVG or DXF and kept
// until the program ends: Qt SVG and dxflib are needed for nothing else, so
// the window and the other modes of the command line start without them.
// The module is found beside the print module, through the program's run
// path. Throws ExportError when the module cannot be loaded.
SvgAndDxfWriters& LoadedSvgAndDxfWriters();

} // namespace plan_export
