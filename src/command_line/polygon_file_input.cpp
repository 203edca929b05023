/*
 * Loads a polygon file for a headless mode and turns each of three failures into a printed
 * message: an IoError thrown while opening, no content at all, or content without a set, whose
 * error is described together with the file name.
 */
#include "command_line/polygon_file_input.h"

#include "command_line/message_output.h"
#include "files/io_error.h"
#include "files/open_polygon_file.h"
#include "polygon_window/file_error_text.h"

#include <QCoreApplication>
#include <QFile>

namespace command_line {

std::optional<polygon::PolygonSet> ReadPolygonSet(const QString& file)
{
    std::optional<files::PolygonFileContent> content;
    try {
        // encodeName gives the name in the file system's encoding for the std::string interface.
        content = files::OpenPolygonFile(QFile::encodeName(file).toStdString());
    } catch (const files::IoError& error) {
        PrintMessage(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    if (!content) {
        PrintMessage(QCoreApplication::translate("command_line::ReportPolygonFile",
                                                 "Konnte Datei nicht öffnen!"));
        return std::nullopt;
    }
    // The error is dereferenced whenever the set is empty, so OpenPolygonFile must fill one of the
    // two.
    if (!content->set) {
        PrintMessage(polygon_window::PolygonFileErrorText(*content->error, file));
        return std::nullopt;
    }
    return content->set;
}

} // namespace command_line
