#include "export_dialog/sheet_preview.h"

#include "painting/painter_canvas.h"
#include "plan/text_metrics_cache.h"
#include "plan_export/sheet_documents.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace export_dialog {
namespace {

constexpr int border = 6;
// Inches per metre: the image's resolution is given per metre.
constexpr double metresPerInch = 0.0254;

} // namespace

SheetPreview::SheetPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SheetPreview"));
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SheetPreview::ShowSheet(std::optional<PreparedExport> sheet)
{
    sheet_ = std::move(sheet);
    update();
}

bool SheetPreview::ShowsSheet() const
{
    return sheet_ && sheet_->ScaleDenominator() != 0;
}

QSize SheetPreview::sizeHint() const
{
    return {300, 340};
}

// The sheet is drawn into an image that claims the sheet's own resolution,
// so that fonts take their true size in sheet units, with the painter's
// window on the whole sheet and its viewport on the whole image.
void SheetPreview::paintEvent(QPaintEvent*)
{
    QPainter widgetPainter(this);
    widgetPainter.fillRect(rect(), palette().color(QPalette::Mid));
    if (!ShowsSheet())
        return;
    const sheet::Paper paper = sheet_->Settings().paper;
    const sheet::SheetExtent extent = sheet::ExtentOf(paper);
    const double scale = std::min((width() - 2.0 * border) / extent.width,
                                  (height() - 2.0 * border) / extent.height);
    if (scale <= 0.0)
        return;
    const QSize page(static_cast<int>(std::lround(extent.width * scale)),
                     static_cast<int>(std::lround(extent.height * scale)));
    const qreal pixelRatio = devicePixelRatioF();
    QImage image(page * pixelRatio, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(sheet::sheetDotsPerInch / metresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setWindow(0, 0, extent.width, extent.height);
        painter.setViewport(image.rect());
        plan_export::PrepareSheetPainter(painter);
        plan::TextMetricsCache measured;
        painting::PainterCanvas canvas(painter, measured);
        sheet_->DrawSheet(canvas);
    }
    image.setDevicePixelRatio(pixelRatio);
    widgetPainter.drawImage(QPoint((width() - page.width()) / 2, (height() - page.height()) / 2),
                            image);
}

} // namespace export_dialog
