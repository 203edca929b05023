/*
 * Converts between the sheet, which holds the window's tables as typed text, and the polygon set
 * the solver takes. SetOf resolves point names to ids and reads numbers with the given decimal
 * separator. It leaves out each row that does not read, adding a numbered note for it, and SheetOf
 * writes a set back as text. In both directions points are numbered corners first, then helper
 * points. CellOf maps a table column onto a row member so edits can address cells by column
 * number, and CornerName gives each new corner its default name.
 */
#include "polygon_window/polygon_sheet.h"

#include "plan_export/measurement_date.h"
#include "text/number_text.h"

#include <QCoreApplication>

#include <optional>

namespace polygon_window {

namespace {

// Corners are searched first, so a name used both as a corner and as a helper point resolves to
// the corner; a duplicate name resolves to its first row. Helper ids follow all corners: with four
// corners the second helper point is id 5.
std::optional<polygon::PointId> PointNamed(const PolygonSheet& sheet, const QString& name)
{
    const QString wanted = name.trimmed();
    const qsizetype corner = sheet.corners.indexOf(wanted);
    if (corner >= 0)
        return static_cast<polygon::PointId>(corner);
    const qsizetype helper = sheet.helperPoints.indexOf(wanted);
    if (helper >= 0)
        return static_cast<polygon::PointId>(sheet.corners.size() + helper);
    return std::nullopt;
}

// Checks characters only: digits, the given separator, e or E and signs. Blank text is never a
// number, so an empty length cell gives a note unless its whole row is empty.
bool ReadsAsNumber(const QString& typed, char decimalSeparator)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (const QChar c : trimmed)
        if (!c.isDigit() && c != QLatin1Char(decimalSeparator) && c != u'e' && c != u'E' &&
            c != u'+' && c != u'-')
            return false;
    return true;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("polygon_window::PolygonSheet", text);
}

} // namespace

// Any column other than the two point columns maps to the length.
QString& CellOf(LengthRow& row, int column)
{
    return column == fromColumn ? row.from : column == toColumn ? row.to : row.metres;
}

// Any column past the next partial length maps to the cross piece.
QString& CellOf(CornerTriangleRow& row, int column)
{
    switch (column) {
    case cornerColumn:
        return row.corner;
    case towardsPreviousColumn:
        return row.towardsPrevious;
    case towardsNextColumn:
        return row.towardsNext;
    default:
        return row.crossPiece;
    }
}

polygon::PolygonSet SetOf(const PolygonSheet& sheet, char decimalSeparator, QStringList& notes)
{
    polygon::PolygonSet set;
    for (const QString& corner : sheet.corners)
        set.corners.push_back(corner.trimmed().toStdString());
    for (const QString& helper : sheet.helperPoints)
        set.helperPoints.push_back(helper.trimmed().toStdString());
    for (std::size_t i = 0; i < sheet.lengths.size(); ++i) {
        const LengthRow& row = sheet.lengths[i];
        // A wholly empty row is skipped without a note; the row number in a note counts from 1
        // over all rows, empty ones included.
        if (row == LengthRow{})
            continue;
        const std::optional<polygon::PointId> from = PointNamed(sheet, row.from);
        const std::optional<polygon::PointId> to = PointNamed(sheet, row.to);
        const int number = static_cast<int>(i) + 1;
        // When both names are unknown, the note names only the from point.
        if (!from || !to) {
            notes << Tr("Zeile %1: Der Punkt \"%2\" ist nicht bekannt.")
                         .arg(number)
                         .arg(from ? row.to.trimmed() : row.from.trimmed());
            continue;
        }
        if (!ReadsAsNumber(row.metres, decimalSeparator)) {
            notes << Tr("Zeile %1: Die Länge ist keine Zahl.").arg(number);
            continue;
        }
        set.lengths.push_back(
            {*from, *to, text::ParseNumber(row.metres.trimmed().toStdString(), decimalSeparator)});
    }
    for (std::size_t i = 0; i < sheet.cornerTriangles.size(); ++i) {
        const CornerTriangleRow& row = sheet.cornerTriangles[i];
        if (row == CornerTriangleRow{})
            continue;
        const int number = static_cast<int>(i) + 1;
        // A corner triangle must name a corner; a helper point's name does not count here.
        const qsizetype corner = sheet.corners.indexOf(row.corner.trimmed());
        if (corner < 0) {
            notes << Tr("Eckdreieck %1: \"%2\" ist keine Ecke.").arg(number).arg(row.corner.trimmed());
            continue;
        }
        if (!ReadsAsNumber(row.towardsPrevious, decimalSeparator) ||
            !ReadsAsNumber(row.towardsNext, decimalSeparator) ||
            !ReadsAsNumber(row.crossPiece, decimalSeparator)) {
            notes << Tr("Eckdreieck %1: Eine Länge ist keine Zahl.").arg(number);
            continue;
        }
        const auto read = [&](const QString& typed) {
            return text::ParseNumber(typed.trimmed().toStdString(), decimalSeparator);
        };
        set.cornerTriangles.push_back({static_cast<std::size_t>(corner), read(row.towardsPrevious),
                                       read(row.towardsNext), read(row.crossPiece)});
    }
    set.chosenSides = sheet.chosenSides;
    // A blank area means no area is set and gives no note.
    if (!sheet.officialArea.trimmed().isEmpty()) {
        if (ReadsAsNumber(sheet.officialArea, decimalSeparator))
            set.officialArea =
                text::ParseNumber(sheet.officialArea.trimmed().toStdString(), decimalSeparator);
        else
            notes << Tr("Die Fläche laut Grundbuch ist keine Zahl.");
    }
    set.place = sheet.place.trimmed().toStdString();
    set.measuredOn = plan_export::StoredMeasurementDate(sheet.measuredOn);
    // A non-blank date whose stored form comes back empty is reported; a blank one leaves the date
    // empty silently.
    if (set.measuredOn.empty() && !sheet.measuredOn.trimmed().isEmpty())
        notes << Tr("Das Messdatum ist kein Datum.");
    return set;
}

PolygonSheet SheetOf(const polygon::PolygonSet& set, char decimalSeparator)
{
    PolygonSheet sheet;
    for (const std::string& corner : set.corners)
        sheet.corners << QString::fromStdString(corner);
    for (const std::string& helper : set.helperPoints)
        sheet.helperPoints << QString::fromStdString(helper);
    for (const polygon::Length& length : set.lengths)
        sheet.lengths.push_back(
            {QString::fromStdString(set.Name(length.from)),
             QString::fromStdString(set.Name(length.to)),
             QString::fromStdString(text::FormatGeneral(length.metres, decimalSeparator))});
    // Numbers are written unrounded, unlike the two-decimal labels on the plan.
    const auto written = [&](double metres) {
        return QString::fromStdString(text::FormatGeneral(metres, decimalSeparator));
    };
    for (const polygon::CornerTriangle& triangle : set.cornerTriangles)
        sheet.cornerTriangles.push_back({QString::fromStdString(set.corners[triangle.corner]),
                                         written(triangle.towardsPrevious),
                                         written(triangle.towardsNext),
                                         written(triangle.crossPiece)});
    sheet.chosenSides = set.chosenSides;
    if (set.officialArea)
        sheet.officialArea = written(*set.officialArea);
    sheet.place = QString::fromStdString(set.place);
    sheet.measuredOn = plan_export::ShownMeasurementDate(set.measuredOn);
    return sheet;
}

QString CornerName(int count)
{
    QString name;
    // Bijective base 26: count 0 gives A, 25 gives Z, 26 gives AA and 27 gives AB. Each pass
    // prepends the letter for (i - 1) % 26 and goes on with (i - 1) / 26 until that reaches 0.
    for (int i = count + 1; i > 0; i = (i - 1) / 26)
        name.prepend(QChar(u'A' + (i - 1) % 26));
    return name;
}

} // namespace polygon_window
