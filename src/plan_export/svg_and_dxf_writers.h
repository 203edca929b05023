#pragma once

#include "cad/cad_file.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;
class QPaintDevice;

namespace plan_export {

// What the export needs of Qt SVG and dxflib, which nothing else in the
// program needs. The export sees only this; the writers behind it live in a
// module of their own that is loaded on the first export (see
// export_module.h).
class SvgAndDxfWriters {
public:
    virtual ~SvgAndDxfWriters() = default;

    // A paint device that writes what is painted on it to the output as SVG
    // of that title, size in dots, view box and resolution, once its painter
    // ends.
    virtual std::unique_ptr<QPaintDevice> SvgGenerator(QIODevice& output, const QString& title,
                                                       QSize size, const QRectF& viewBox,
                                                       int dotsPerInch) = 0;

    // An empty drawing whose file is DXF (cad::DxfDrawing).
    virtual std::unique_ptr<cad::CadFile> DxfDrawing() = 0;
};

} // namespace plan_export

// The one function the export module exports, by this name.
extern "C" plan_export::SvgAndDxfWriters& parzello_svg_and_dxf_writers();
