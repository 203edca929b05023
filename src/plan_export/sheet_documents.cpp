/*
 * Renders a sheet drawing into in-memory PDF or SVG bytes. Each path opens a QBuffer over a byte
 * array, puts a paint device on it, prepares a painter with PrepareSheetPainter and gives the
 * drawing a PainterCanvas. The PDF page matches the paper's size and orientation with no margins
 * at sheetDotsPerInch. The SVG comes from the loaded module's generator, with its size in sheet
 * units and its viewBox in millimetres.
 */
#include "plan_export/sheet_documents.h"

#include "painting/painter_canvas.h"
#include "plan_export/export_module.h"
#include "plan_export/svg_and_dxf_writers.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace plan_export {
namespace {

// Lines a quarter of a millimetre wide, as a draughtsman's thin pen.
constexpr int penWidth = sheet::sheetUnitsPerMillimetre / 4;

// A4, and any value the cases do not name, gives A4.
QPageSize PageSizeOf(sheet::PaperSize size)
{
    switch (size) {
    case sheet::PaperSize::A3:
        return QPageSize(QPageSize::A3);
    case sheet::PaperSize::Letter:
        return QPageSize(QPageSize::Letter);
    case sheet::PaperSize::A4:
        break;
    }
    return QPageSize(QPageSize::A4);
}

void DrawSheet(QPainter& painter, const SheetDrawing& draw)
{
    PrepareSheetPainter(painter);
    // Each sheet measures its texts afresh; the cache is declared before the canvas that refers to
    // it, so it outlives the canvas.
    plan::TextMetricsCache measured;
    painting::PainterCanvas canvas(painter, measured);
    draw(canvas);
}

} // namespace

QByteArray PdfPage(const sheet::Paper& paper, const QString& title,
                   const std::function<void(QPainter&)>& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Parzello"));
        writer.setTitle(title);
        writer.setResolution(sheet::sheetDotsPerInch);
        // Zero margins let sheet coordinates start at the paper's edge.
        writer.setPageLayout(QPageLayout(PageSizeOf(paper.size),
                                         paper.orientation == sheet::Orientation::Landscape
                                             ? QPageLayout::Landscape
                                             : QPageLayout::Portrait,
                                         QMarginsF()));
        QPainter painter(&writer);
        draw(painter);
    }
    return bytes;
}

void PrepareSheetPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

QByteArray PdfOfSheet(const sheet::Paper& paper, const QString& title, const SheetDrawing& draw)
{
    // Wraps the sheet drawing so that the PDF painter is prepared and given a canvas before the
    // drawing runs.
    return PdfPage(paper, title, [&](QPainter& painter) { DrawSheet(painter, draw); });
}

QByteArray SvgOfSheet(const sheet::Paper& paper, const QString& title, const SheetDrawing& draw)
{
    const sheet::SheetExtent extent = sheet::ExtentOf(paper);
    // Sheet units per millimetre: dividing the extent by this gives the viewBox in millimetres.
    constexpr double mm = sheet::sheetUnitsPerMillimetre;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The buffer is declared before the generator, so it outlives it. The generator and its
        // painter end inside this scope, which writes the SVG before bytes is returned.
        const std::unique_ptr<QPaintDevice> generator = LoadedSvgAndDxfWriters().SvgGenerator(
            buffer, title, QSize(extent.width, extent.height),
            QRectF(0, 0, extent.width / mm, extent.height / mm), sheet::sheetDotsPerInch);
        QPainter painter(generator.get());
        // The generator writes what is painted as it is: from sheet units
        // to the viewBox's millimetres.
        painter.scale(1 / mm, 1 / mm);
        DrawSheet(painter, draw);
    }
    return bytes;
}

} // namespace plan_export
