/*
 * Decodes pictures compiled into the program with the decoder their file suffix names, and makes
 * icons from them, with an extra double-size drawing on scaled screens.
 */
#include "controls/built_in_picture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace controls {

QImage ReadBuiltInPicture(const QString& resource)
{
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon BuiltInIcon(const QString& resource)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(ReadBuiltInPicture(resource)));
    if (qGuiApp->devicePixelRatio() > 1) {
        const QFileInfo file(resource);
        const QString twiceTheSize = file.path() + QLatin1Char('/') + file.completeBaseName() +
                                     QStringLiteral("@2x.") + file.suffix();
        icon.addPixmap(QPixmap::fromImage(ReadBuiltInPicture(twiceTheSize)));
    }
    return icon;
}

} // namespace controls
