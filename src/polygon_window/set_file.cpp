/*
 * Reads a polygon set from a polygon file or a calculation file, chosen by the file's ending, and
 * saves a set as a polygon file. Every failure is turned into a sentence naming the path rather
 * than an exception.
 */
#include "polygon_window/set_file.h"

#include "files/calculation_file_reader.h"
#include "files/io_error.h"
#include "files/open_polygon_file.h"
#include "files/polygon_file.h"
#include "files/read_calculation_set.h"
#include "files/save_polygon_file.h"
#include "polygon_adjustment/four_sided_set.h"
#include "polygon_window/file_error_text.h"
#include "wording/left_out_repeats_note.h"

#include <QCoreApplication>

#include <algorithm>

namespace polygon_window {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("polygon_window::SetFile", text);
}

SetFromFile NotOpened(const QString& path)
{
    return {std::nullopt, Tr("Die Datei %1 lässt sich nicht öffnen.").arg(path)};
}

} // namespace

SetFromFile ReadSetFile(const QString& path)
{
    try {
        // The ending is compared without regard to case, so "Feld.BER" is read as a calculation
        // file; every other name is tried as a polygon file.
        if (path.endsWith(QStringLiteral(".ber"), Qt::CaseInsensitive)) {
            std::optional<files::CalculationFileReader> reader =
                files::CalculationFileReader::OpenToRead(path.toStdString());
            if (!reader)
                return NotOpened(path);
            const files::CalculationSet calculation = files::ReadCalculationSet(*reader);
            // A calculation file without a supplement gives the four-sided set from its lengths
            // alone, with no message.
            if (!calculation.supplement)
                return {polygon_adjustment::FourSidedSet(calculation.lengths), QString()};
            const files::Supplement& kept = *calculation.supplement;
            polygon::PolygonSet set = polygon_adjustment::FourSidedSet(
                calculation.lengths,
                {kept.checkTopLeftToBottomRight, kept.checkBottomLeftToTopRight}, kept.repeats);
            set.officialArea = kept.officialArea;
            set.place = kept.place;
            set.measuredOn = kept.measuredOn;
            // When any repeat is one that RepeatsCornerTriangle picks out, the set comes back with
            // the left-out repeats note as its message.
            if (std::any_of(kept.repeats.begin(), kept.repeats.end(),
                            polygon_adjustment::RepeatsCornerTriangle))
                return {set, wording::LeftOutRepeatsNote()};
            return {set, QString()};
        }
        const std::optional<files::PolygonFileContent> content =
            files::OpenPolygonFile(path.toStdString());
        if (!content)
            return NotOpened(path);
        // A polygon file that opens but holds no set comes back with its error put in words.
        if (!content->set)
            return {std::nullopt, PolygonFileErrorText(*content->error, path)};
        return {*content->set, QString()};
    } catch (const files::IoError& error) {
        return {std::nullopt, Tr("Die Datei %1 lässt sich nicht lesen: %2")
                                  .arg(path, QString::fromStdString(error.what()))};
    }
}

std::optional<QString> SaveSetFile(const QString& path, const polygon::PolygonSet& set)
{
    // The place is checked before anything is written, so when it is too long nothing at the path
    // is touched.
    if (set.place.size() > files::maxPlaceBytes)
        return Tr("Die Datei %1 lässt sich nicht anlegen: Der Ort ist zu lang für ein Vieleck.")
            .arg(path);
    try {
        if (!files::SavePolygonFile(path.toStdString(), set))
            return Tr("Die Datei %1 lässt sich nicht anlegen.").arg(path);
    } catch (const files::IoError& error) {
        return Tr("Die Datei %1 lässt sich nicht schreiben: %2")
            .arg(path, QString::fromStdString(error.what()));
    }
    return std::nullopt;
}

} // namespace polygon_window
