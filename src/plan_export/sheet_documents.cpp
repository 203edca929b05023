#include "plan_export/sheet_documents.h"

#include "plan/painter_canvas.h"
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
constexpr int penWidth = plan::sheetUnitsPerMillimetre / 4;

QPageSize PageSizeOf(plan::PaperSize size)
{
    switch (size) {
    case plan::PaperSize::A3:
        return QPageSize(QPageSize::A3);
    case plan::PaperSize::Letter:
        return QPageSize(QPageSize::Letter);
    case plan::PaperSize::A4:
        break;
    }
    return QPageSize(QPageSize::A4);
}

void DrawSheet(QPainter& painter, const plan::Paper& paper, int denominator,
               const plan::TrueScalePlot& plot, const plan::SheetTexts& texts)
{
    PrepareSheetPainter(painter);
    plan::TextMetricsCache measured;
    plan::PainterCanvas canvas(painter, measured);
    plan::DrawTrueScaleSheet(canvas, paper, denominator, plot, texts);
}

} // namespace

QByteArray PdfPage(const plan::Paper& paper, const QString& title,
                   const std::function<void(QPainter&)>& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Parzello"));
        writer.setTitle(title);
        writer.setResolution(plan::sheetDotsPerInch);
        writer.setPageLayout(QPageLayout(PageSizeOf(paper.size),
                                         paper.orientation == plan::Orientation::Landscape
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

QByteArray PdfOfSheet(const plan::Paper& paper, int denominator, const plan::TrueScalePlot& plot,
                      const plan::SheetTexts& texts)
{
    return PdfPage(paper, QString::fromStdString(plot.content.heading),
                   [&](QPainter& painter) { DrawSheet(painter, paper, denominator, plot, texts); });
}

QByteArray SvgOfSheet(const plan::Paper& paper, int denominator, const plan::TrueScalePlot& plot,
                      const plan::SheetTexts& texts)
{
    const plan::SheetExtent extent = plan::ExtentOf(paper);
    constexpr double mm = plan::sheetUnitsPerMillimetre;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        const std::unique_ptr<QPaintDevice> generator = LoadedSvgAndDxfWriters().SvgGenerator(
            buffer, QString::fromStdString(plot.content.heading),
            QSize(extent.width, extent.height), QRectF(0, 0, extent.width / mm, extent.height / mm),
            plan::sheetDotsPerInch);
        QPainter painter(generator.get());
        // The generator writes what is painted as it is: from sheet units
        // to the viewBox's millimetres.
        painter.scale(1 / mm, 1 / mm);
        DrawSheet(painter, paper, denominator, plot, texts);
    }
    return bytes;
}

} // namespace plan_export
