/*
 * Implements the export's writers with QSvgGenerator and cad::DxfDrawing, behind the single
 * C-named entry point that the loader looks up.
 */
#include "cad/dxf_drawing.h"
#include "plan_export/svg_and_dxf_writers.h"

#include <QSvgGenerator>

namespace {

class QtSvgAndDxflibWriters : public plan_export::SvgAndDxfWriters {
public:
    std::unique_ptr<QPaintDevice> SvgGenerator(QIODevice& output, const QString& title, QSize size,
                                               const QRectF& viewBox, int dotsPerInch) override
    {
        auto generator = std::make_unique<QSvgGenerator>();
        // The generator keeps a pointer to output, so the caller's device must outlive it.
        generator->setOutputDevice(&output);
        generator->setTitle(title);
        generator->setResolution(dotsPerInch);
        generator->setSize(size);
        generator->setViewBox(viewBox);
        return generator;
    }

    std::unique_ptr<cad::CadFile> DxfDrawing() override
    {
        return std::make_unique<cad::DxfDrawing>();
    }
};

} // namespace

extern "C" plan_export::SvgAndDxfWriters& parzello_svg_and_dxf_writers()
{
    // Built on the first call; every call returns the same object, which lasts until the program
    // exits.
    static QtSvgAndDxflibWriters writers;
    return writers;
}
