/*
 * Finds, writes, reads and deletes the recovery copy, a single file at RecoveryPath.
 * KeepRecoveryCopy writes the text RecoveryText makes, and ReadRecoveryCopy hands the file's bytes
 * to ReadRecoveryText.
 */
#include "polygon_window/recovery_copy.h"

#include "files/io_error.h"
#include "files/save_text_file.h"
#include "polygon_window/recovery_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace polygon_window {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("polygon_window::RecoveryCopy", text);
}

// Qt names no state folder before 6.7; this is where it puts it.
QString StateFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset or relative XDG_STATE_HOME is ignored, as the XDG base directory rules ask, and the
    // home folder default is used instead.
    return QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace

QString RecoveryPath()
{
    return StateFolder() + QLatin1Char('/') + QCoreApplication::applicationName() +
           QStringLiteral("/ungesichertes-vieleck.json");
}

std::optional<QString> KeepRecoveryCopy(const PolygonSheet& sheet)
{
    const QString path = RecoveryPath();
    // The program's folder under the state folder may not exist yet, so it is made first.
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray text = RecoveryText(sheet);
    try {
        if (!files::SaveTextFile(QFile::encodeName(path).toStdString(), text.toStdString()))
            return Tr("Die Sicherungskopie lässt sich nicht anlegen: %1").arg(path);
    } catch (const files::IoError& error) {
        return Tr("Die Sicherungskopie lässt sich nicht schreiben: %1")
            .arg(QString::fromStdString(error.what()));
    }
    return std::nullopt;
}

RecoveredSheet ReadRecoveryCopy()
{
    QFile copy(RecoveryPath());
    // No file means no copy at all, not a damaged one.
    if (!copy.exists())
        return {};
    // A copy that cannot be opened, or is larger than any text this program writes, counts as
    // damaged and is not read.
    if (!copy.open(QIODevice::ReadOnly) ||
        copy.size() > static_cast<qint64>(maxRecoveryTextBytes))
        return {std::nullopt, true};
    std::optional<PolygonSheet> sheet = ReadRecoveryText(copy.readAll());
    return {sheet, !sheet};
}

void RemoveRecoveryCopy()
{
    QFile::remove(RecoveryPath());
}

} // namespace polygon_window
