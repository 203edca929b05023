#include "polygon_window/recovery_copy.h"

#include "files/io_error.h"
#include "files/open_polygon_file.h"
#include "files/save_polygon_file.h"
#include "polygon/set_problem.h"
#include "polygon_window/polygon_file_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace polygon_window {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("polygon_window::RecoveryCopy", text);
}

} // namespace

QString RecoveryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/ungesichertes-vieleck.") + PolygonSuffix();
}

std::optional<QString> KeepRecoveryCopy(const polygon::PolygonSet& set)
{
    if (!polygon::FindSetProblems(set).empty())
        return std::nullopt;
    const QString path = RecoveryPath();
    QDir().mkpath(QFileInfo(path).path());
    try {
        if (!files::SavePolygonFile(path.toStdString(), set))
            return Tr("Die Sicherungskopie lässt sich nicht anlegen: %1").arg(path);
    } catch (const files::IoError& error) {
        return Tr("Die Sicherungskopie lässt sich nicht schreiben: %1")
            .arg(QString::fromStdString(error.what()));
    }
    return std::nullopt;
}

std::optional<polygon::PolygonSet> ReadRecoveryCopy()
{
    const std::optional<files::PolygonFileContent> copy =
        files::OpenPolygonFile(RecoveryPath().toStdString());
    if (copy && copy->set)
        return copy->set;
    return std::nullopt;
}

void RemoveRecoveryCopy()
{
    QFile::remove(RecoveryPath());
}

} // namespace polygon_window
