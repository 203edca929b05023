/*
 * Reads a calculation file for the modes without a window. It refuses polygon files by their name,
 * files that cannot be opened or read, and sets with non-finite readings, printing one message for
 * each case. Every length of an accepted set then goes through a round trip to two-decimal text
 * and back, so a reading of 12.3456 comes back with two decimals only.
 */
#include "command_line/calculation_file_input.h"

#include "command_line/message_output.h"
#include "files/calculation_file_reader.h"
#include "files/io_error.h"
#include "files/polygon_file.h"
#include "files/read_calculation_set.h"
#include "geometry/reading.h"
#include "text/number_text.h"
#include "wording/list_in_words.h"
#include "wording/reading_name.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cmath>

namespace command_line {
namespace {

// Setting an input writes the value with two decimals, and every later
// reading parses that text.
double AsTheInputHoldsIt(double length)
{
    // Using '.' on both sides keeps the locale from changing the round trip.
    return text::ParseNumber(text::FormatField(length, '.'), '.');
}

// A file may hold infinities or NaN, which no tape reads; figures made from
// them are no result.
QStringList NotFiniteReadings(const geometry::Measurements& lengths)
{
    QStringList names;
    // Every reading is checked, so the message names all the non-finite ones, not only the first.
    for (const geometry::Reading reading : geometry::allReadings)
        if (!std::isfinite(geometry::LengthOf(lengths, reading)))
            names << wording::ReadingName(reading);
    return names;
}

} // namespace

std::optional<files::CalculationSet> ReadCalculationFile(const QString& name)
{
    // Read as a calculation file, its JSON text would give lengths out of
    // thin air.
    if (files::IsPolygonFileName(QFile::encodeName(name).toStdString())) {
        PrintMessage(QCoreApplication::translate("command_line::ReadCalculationFile",
                                                 "Ein Vieleck nimmt nur --report und --export an, "
                                                 "und das Fenster \"Vieleck vermessen\"."));
        return std::nullopt;
    }
    // encodeName gives the name in the file system's encoding, as the std::string-based reader
    // needs it.
    std::optional<files::CalculationFileReader> file =
        files::CalculationFileReader::OpenToRead(QFile::encodeName(name).toStdString());
    if (!file) {
        PrintMessage(QCoreApplication::translate("command_line::ReadCalculationFile",
                                                 "Konnte Datei nicht öffnen!"));
        return std::nullopt;
    }
    try {
        files::CalculationSet set = files::ReadCalculationSet(*file);
        if (const QStringList notFinite = NotFiniteReadings(set.lengths); !notFinite.isEmpty()) {
            PrintMessage(QCoreApplication::translate(
                             "command_line::ReadCalculationFile",
                             "Die Datei hält für %1 keine endliche Zahl; daraus ergibt sich "
                             "kein Ergebnis.")
                             .arg(wording::ListInWords(notFinite)));
            return std::nullopt;
        }
        // Rounding comes after the finiteness check. WithLength returns new lengths, so the loop
        // replaces the set's lengths one reading at a time.
        for (const geometry::Reading reading : geometry::allReadings)
            set.lengths = geometry::WithLength(
                set.lengths, reading, AsTheInputHoldsIt(geometry::LengthOf(set.lengths, reading)));
        return set;
    } catch (const files::IoError& error) {
        PrintMessage(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace command_line
