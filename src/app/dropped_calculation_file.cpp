/*
 * Accepts drag data only when it names one local file of a calculation type, and gives back its
 * local path.
 */
#include "app/dropped_calculation_file.h"

#include "polygon_window/polygon_file_name.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

namespace app {

std::optional<QString> DroppedCalculationFile(const QMimeData& data)
{
    if (!data.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data.urls();
    // Two files, or one remote address, give nothing, even where one of them would fit.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString name = urls.front().toLocalFile();
    if (!name.endsWith(QStringLiteral(".ber"), Qt::CaseInsensitive) &&
        !polygon_window::IsPolygonFileName(name))
        return std::nullopt;
    return name;
}

} // namespace app
