/*
 * Bridges Qt strings to the polygon file rules: names pass through the file name encoding, and the
 * suffix drops the extension's first character.
 */
#include "polygon_window/polygon_file_name.h"

#include "files/polygon_file.h"

#include <QFile>

namespace polygon_window {

bool IsPolygonFileName(const QString& name)
{
    return files::IsPolygonFileName(QFile::encodeName(name).toStdString());
}

QString PolygonSuffix()
{
    return QString::fromUtf8(files::polygonFileExtension.substr(1));
}

} // namespace polygon_window
