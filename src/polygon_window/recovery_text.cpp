/*
 * Turns the sheet into JSON and back. Writing stores every list and table as arrays of strings
 * exactly as typed, the chosen sides as objects of point numbers and a side, and a format name and
 * version. Reading checks format and version first, then each part against the polygon limits, and
 * gives nothing at the first part that does not fit. A sheet is therefore either read whole or not
 * at all.
 */
#include "polygon_window/recovery_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace polygon_window {

namespace {

const QString formatName = QStringLiteral("parzello-polygon-sheet");
constexpr int formatVersion = 1;

QJsonArray TextsOf(const QStringList& texts)
{
    return QJsonArray::fromStringList(texts);
}

template <typename Row>
QJsonArray RowsOf(const std::vector<Row>& rows, int columns)
{
    // Each row becomes an array of its cells' texts for columns 0 to columns-1 in order, which
    // ReadRows reads back by the same column numbers.
    QJsonArray array;
    for (Row row : rows) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << CellOf(row, column);
        array.append(TextsOf(cells));
    }
    return array;
}

QJsonObject ChoiceOf(const polygon::ChosenSide& choice)
{
    // Point numbers are written as JSON numbers, and any side other than Left is written as
    // "right".
    return {{"point", static_cast<qint64>(choice.point)},
            {"from", static_cast<qint64>(choice.from)},
            {"to", static_cast<qint64>(choice.to)},
            {"side", choice.side == polygon::Side::Left ? "left" : "right"}};
}

// Reading: each part of the text checked before it is taken, any surprise
// ends the reading with nothing.

std::optional<QStringList> ReadTexts(const QJsonValue& value, std::size_t most)
{
    // Rejects anything that is not an array, has more than most entries, or has any entry that is
    // not a string.
    if (!value.isArray() || static_cast<std::size_t>(value.toArray().size()) > most)
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue text : value.toArray()) {
        if (!text.isString())
            return std::nullopt;
        texts << text.toString();
    }
    return texts;
}

template <typename Row>
std::optional<std::vector<Row>> ReadRows(const QJsonValue& value, int columns, std::size_t most)
{
    if (!value.isArray() || static_cast<std::size_t>(value.toArray().size()) > most)
        return std::nullopt;
    std::vector<Row> rows;
    for (const QJsonValue cells : value.toArray()) {
        // Each row must be an array of exactly columns strings: ReadTexts rejects longer rows and
        // the size test rejects shorter ones.
        const std::optional<QStringList> texts = ReadTexts(cells, static_cast<std::size_t>(columns));
        if (!texts || texts->size() != columns)
            return std::nullopt;
        Row row;
        for (int column = 0; column < columns; ++column)
            CellOf(row, column) = (*texts)[column];
        rows.push_back(row);
    }
    return rows;
}

constexpr std::size_t mostPoints = polygon::maxCorners + polygon::maxHelperPoints;

std::optional<polygon::PointId> ReadPoint(const QJsonValue& value)
{
    // Only whole, non-negative numbers below the number of points a set may have are taken. For
    // example, 3 reads as point 3, while 3.5, -1 or a string give nothing.
    const double number = value.toDouble(-1.0);
    if (!value.isDouble() || number < 0.0 || number >= static_cast<double>(mostPoints) ||
        number != std::floor(number))
        return std::nullopt;
    return static_cast<polygon::PointId>(number);
}

std::optional<std::vector<polygon::ChosenSide>> ReadChoices(const QJsonValue& value)
{
    if (!value.isArray() || static_cast<std::size_t>(value.toArray().size()) > mostPoints)
        return std::nullopt;
    std::vector<polygon::ChosenSide> choices;
    for (const QJsonValue entry : value.toArray()) {
        // An entry that is not an object reads as an empty one, whose missing point then fails
        // ReadPoint.
        const QJsonObject choice = entry.toObject();
        const std::optional<polygon::PointId> point = ReadPoint(choice["point"]);
        const std::optional<polygon::PointId> from = ReadPoint(choice["from"]);
        const std::optional<polygon::PointId> to = ReadPoint(choice["to"]);
        const QString side = choice["side"].toString();
        // The side must be spelt exactly "left" or "right".
        if (!point || !from || !to || (side != u"left" && side != u"right"))
            return std::nullopt;
        choices.push_back(
            {*point, *from, *to, side == u"left" ? polygon::Side::Left : polygon::Side::Right});
    }
    return choices;
}

// A copy from before place and date were kept has neither.
std::optional<QString> ReadOptionalText(const QJsonValue& value)
{
    // An absent value reads as empty text, but a value that is present and not a string fails the
    // reading.
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

QByteArray RecoveryText(const PolygonSheet& sheet)
{
    QJsonArray choices;
    for (const polygon::ChosenSide& choice : sheet.chosenSides)
        choices.append(ChoiceOf(choice));
    const QJsonObject object{
        {"format", formatName},
        {"version", formatVersion},
        {"corners", TextsOf(sheet.corners)},
        {"helperPoints", TextsOf(sheet.helperPoints)},
        {"lengths", RowsOf(sheet.lengths, lengthColumns)},
        {"cornerTriangles", RowsOf(sheet.cornerTriangles, cornerTriangleColumns)},
        {"chosenSides", choices},
        {"officialArea", sheet.officialArea},
        {"place", sheet.place},
        {"measuredOn", sheet.measuredOn},
    };
    return QJsonDocument(object).toJson();
}

std::optional<PolygonSheet> ReadRecoveryText(const QByteArray& text)
{
    // The size is checked before parsing, so an oversized text is never parsed.
    if (static_cast<std::size_t>(text.size()) > maxRecoveryTextBytes)
        return std::nullopt;
    // Text that is not a JSON object yields an empty object, and its format check then fails.
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    if (object["format"].toString() != formatName || object["version"].toInt() != formatVersion)
        return std::nullopt;
    const std::optional<QStringList> corners = ReadTexts(object["corners"], polygon::maxCorners);
    // Fewer corners than a set needs fail here; a missing corners list fails below with the other
    // parts.
    if (corners && corners->size() < static_cast<qsizetype>(polygon::minCorners))
        return std::nullopt;
    const std::optional<QStringList> helperPoints =
        ReadTexts(object["helperPoints"], polygon::maxHelperPoints);
    const std::optional<std::vector<LengthRow>> lengths =
        ReadRows<LengthRow>(object["lengths"], lengthColumns, polygon::maxLengths);
    const std::optional<std::vector<CornerTriangleRow>> cornerTriangles =
        ReadRows<CornerTriangleRow>(object["cornerTriangles"], cornerTriangleColumns,
                                    polygon::maxCorners);
    const std::optional<std::vector<polygon::ChosenSide>> chosenSides =
        ReadChoices(object["chosenSides"]);
    // Unlike place and date, the official area must be present as a string, even an empty one.
    const QJsonValue officialArea = object["officialArea"];
    const std::optional<QString> place = ReadOptionalText(object["place"]);
    const std::optional<QString> measuredOn = ReadOptionalText(object["measuredOn"]);
    if (!corners || !helperPoints || !lengths || !cornerTriangles || !chosenSides ||
        !officialArea.isString() || !place || !measuredOn)
        return std::nullopt;
    return PolygonSheet{*corners,      *lengths,      *helperPoints,
                        *cornerTriangles, *chosenSides, officialArea.toString(),
                        *place,        *measuredOn};
}

} // namespace polygon_window
