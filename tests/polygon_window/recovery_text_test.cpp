/*
 * Writes a half-typed polygon sheet with RecoveryText and reads it back with ReadRecoveryText,
 * which returns an optional sheet. HalfTypedObject parses the written bytes into a QJsonObject,
 * and tests either inspect it or damage it and write it out again before reading. Reading must
 * give back exactly the sheet that was written. Any damaged, cut-short or oversized text must give
 * no sheet at all. A text without place and date still reads, with both left empty.
 */
#include "polygon_window/recovery_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

using polygon_window::PolygonSheet;

// Lets QTest's data table hold a std::function column, so each row of
// aDamagedTextGivesNoSheet_data carries a lambda that damages the object in place.
Q_DECLARE_METATYPE(std::function<void(QJsonObject&)>)

class RecoveryTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyCellComesBackAsTyped();
    void theCopyIsJsonWithItsFormatAndTheCellsAsTexts();
    // By QTest's naming rule this slot fills the table, and aDamagedTextGivesNoSheet then runs
    // once for each row.
    void aDamagedTextGivesNoSheet_data();
    void aDamagedTextGivesNoSheet();
    void aTextCutShortOrOutOfProportionGivesNoSheet();
    void aCopyFromBeforePlaceAndDateHasNeither();
};

namespace {

// A sheet half typed: a length that does not read yet, a row with only its
// first point, a point not yet named, a corner triangle with a number cut
// short, a corner renamed, a helper point, a corner folded the other way and
// an official area half typed, a place and a date as typed in the export
// dialog.
PolygonSheet HalfTypedSheet()
{
    PolygonSheet sheet;
    // A corner name with a space and a non-ASCII letter, so the round trip covers more than plain
    // letters.
    sheet.corners = {"A", "B", "Ecke Süd", "D", "E"};
    sheet.helperPoints = {"P1"};
    // Cells stay raw text: "12,3x" does not parse, " 7,5 " keeps its blanks, and one row is wholly
    // empty. The round trip at the first test requires each to come back unchanged.
    sheet.lengths = {{"A", "B", "12,3x"},
                     {"B", "Ecke Süd", "10,005"},
                     {"D", "", ""},
                     {"Q", "A", " 7,5 "},
                     {"", "", ""},
                     {"P1", "E", "1e3"}};
    // A corner triangle row has four cells; the row of three at the damage table is rejected.
    sheet.cornerTriangles = {{"A", "3", "4,", "5"}, {"X", "", "", ""}};
    // Each choice holds three indices and a side. The copy test shows the first written as point
    // 3, from 2, to 4 with side "right".
    sheet.chosenSides = {{3, 2, 4, polygon::Side::Right}, {5, 0, 1, polygon::Side::Left}};
    // The official area is stored as text, so a JSON number there is rejected in the damage table.
    sheet.officialArea = "35x";
    sheet.place = "Flur 3, Flurstück 12/4";
    sheet.measuredOn = "12.5.26";
    return sheet;
}

QJsonObject HalfTypedObject()
{
    // If the bytes were not a JSON object, object() would be empty and the damage test's first
    // check would fail.
    return QJsonDocument::fromJson(polygon_window::RecoveryText(HalfTypedSheet())).object();
}

QByteArray TextOf(const QJsonObject& object)
{
    // toJson writes indented text, so reading must accept a re-serialized object and not only the
    // exact bytes RecoveryText wrote.
    return QJsonDocument(object).toJson();
}

// Changes a value inside one of the object's lists.
void SetInList(QJsonObject& object, const QString& key, int index, const QJsonValue& value)
{
    // toArray returns a copy, so the changed list has to be stored back under the key; without
    // that the object would stay undamaged.
    QJsonArray list = object[key].toArray();
    list[index] = value;
    object[key] = list;
}

void SetInChoice(QJsonObject& object, const QString& key, const QJsonValue& value)
{
    // Always damages the first choice; the half-typed sheet has two, so index 0 exists.
    QJsonObject choice = object["chosenSides"].toArray()[0].toObject();
    choice[key] = value;
    SetInList(object, "chosenSides", 0, choice);
}

} // namespace

void RecoveryTextTest::everyCellComesBackAsTyped()
{
    const std::optional<PolygonSheet> read =
        polygon_window::ReadRecoveryText(polygon_window::RecoveryText(HalfTypedSheet()));
    QVERIFY(read.has_value());
    // Compares every field of the sheet at once, including the empty and malformed cells.
    QCOMPARE(*read, HalfTypedSheet());
}

void RecoveryTextTest::theCopyIsJsonWithItsFormatAndTheCellsAsTexts()
{
    const QJsonObject object = HalfTypedObject();
    // The format tag and version 1 mark the text; the damage rows show that another tag or version
    // 2 reads as nothing.
    QCOMPARE(object["format"].toString(), QStringLiteral("parzello-polygon-sheet"));
    QCOMPARE(object["version"].toInt(), 1);
    QCOMPARE(object["lengths"].toArray()[0].toArray(), QJsonArray({"A", "B", "12,3x"}));
    QCOMPARE(object["cornerTriangles"].toArray()[0].toArray(), QJsonArray({"A", "3", "4,", "5"}));
    QCOMPARE(object["officialArea"].toString(), QStringLiteral("35x"));
    QCOMPARE(object["place"].toString(), QStringLiteral("Flur 3, Flurstück 12/4"));
    QCOMPARE(object["measuredOn"].toString(), QStringLiteral("12.5.26"));
    // Indices are JSON numbers and the side is the lowercase word.
    QCOMPARE(object["chosenSides"].toArray()[0].toObject(),
             QJsonObject({{"point", 3}, {"from", 2}, {"to", 4}, {"side", "right"}}));
}

void RecoveryTextTest::aDamagedTextGivesNoSheet_data()
{
    // The column name must match the QFETCH in aDamagedTextGivesNoSheet.
    QTest::addColumn<std::function<void(QJsonObject&)>>("damage");
    QTest::newRow("format of another program") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { o["format"] = "parzello-polygon"; });
    QTest::newRow("newer version")
        << std::function<void(QJsonObject&)>([](QJsonObject& o) { o["version"] = 2; });
    QTest::newRow("no corners")
        << std::function<void(QJsonObject&)>([](QJsonObject& o) { o.remove("corners"); });
    // A sheet of only two corners is rejected, as is one with no corners list at all.
    QTest::newRow("two corners") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { o["corners"] = QJsonArray({"A", "B"}); });
    QTest::newRow("a corner that is a number")
        << std::function<void(QJsonObject&)>([](QJsonObject& o) { SetInList(o, "corners", 1, 7); });
    QTest::newRow("helper points not a list") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { o["helperPoints"] = "P1"; });
    QTest::newRow("a length row of two cells") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInList(o, "lengths", 0, QJsonArray({"A", "B"})); });
    QTest::newRow("a length row of four cells") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInList(o, "lengths", 0, QJsonArray({"A", "B", "1", "2"})); });
    // A length must stay a JSON string; the number 10.005 is rejected even though it matches a
    // typed cell.
    QTest::newRow("a length as a number") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInList(o, "lengths", 1, QJsonArray({"B", "C", 10.005})); });
    QTest::newRow("a corner triangle of three cells") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInList(o, "cornerTriangles", 0, QJsonArray({"A", "3", "4"})); });
    QTest::newRow("a side that is neither left nor right") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInChoice(o, "side", "up"); });
    // Indices must be whole, non-negative JSON numbers within range: -1, 2.5, 400 and the text "4"
    // each fail.
    QTest::newRow("a point below zero") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInChoice(o, "point", -1); });
    QTest::newRow("a point between two numbers") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInChoice(o, "from", 2.5); });
    QTest::newRow("a point beyond every set") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInChoice(o, "to", 400); });
    QTest::newRow("a point as text") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { SetInChoice(o, "to", "4"); });
    QTest::newRow("an official area as a number") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { o["officialArea"] = 350; });
    QTest::newRow("a place as a number")
        << std::function<void(QJsonObject&)>([](QJsonObject& o) { o["place"] = 12; });
    QTest::newRow("a date as a list") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) { o["measuredOn"] = QJsonArray({12, 5, 26}); });
    // Unlike place and measuredOn, which may be absent, a missing official area rejects the whole
    // text.
    QTest::newRow("no official area")
        << std::function<void(QJsonObject&)>([](QJsonObject& o) { o.remove("officialArea"); });
    QTest::newRow("more corners than a set may have") << std::function<void(QJsonObject&)>(
        [](QJsonObject& o) {
            QJsonArray corners;
            // The loop runs while i <= maxCorners, so it writes maxCorners + 1 names, one past the
            // limit.
            for (std::size_t i = 0; i <= polygon::maxCorners; ++i)
                corners.append(QString::number(i));
            o["corners"] = corners;
        });
}

// Each row damages one thing of a text that reads: the text must then give
// nothing, never a sheet with a part missing.
void RecoveryTextTest::aDamagedTextGivesNoSheet()
{
    QFETCH(std::function<void(QJsonObject&)>, damage);
    QJsonObject object = HalfTypedObject();
    // Reading the undamaged object first shows that the failure below comes from the damage and
    // not from the base sheet.
    QVERIFY(polygon_window::ReadRecoveryText(TextOf(object)).has_value());
    damage(object);
    QVERIFY(!polygon_window::ReadRecoveryText(TextOf(object)).has_value());
}

void RecoveryTextTest::aTextCutShortOrOutOfProportionGivesNoSheet()
{
    const QByteArray text = polygon_window::RecoveryText(HalfTypedSheet());
    // Checks every prefix from empty up to two bytes short of the full text.
    for (qsizetype length = 0; length < text.size() - 1; ++length)
        QVERIFY2(!polygon_window::ReadRecoveryText(text.left(length)).has_value(),
                 qPrintable(QString::number(length)));
    // Eight NUL bytes are not JSON at all.
    QVERIFY(!polygon_window::ReadRecoveryText(QByteArray(8, '\0')).has_value());
    // Sound JSON, but beyond what any sheet writes.
    const QByteArray padded =
        text + QByteArray(static_cast<qsizetype>(polygon_window::maxRecoveryTextBytes), ' ');
    QVERIFY(QJsonDocument::fromJson(padded).isObject());
    QVERIFY(!polygon_window::ReadRecoveryText(padded).has_value());
}

// A copy that a version without place and date wrote still comes back,
// with every cell it has.
void RecoveryTextTest::aCopyFromBeforePlaceAndDateHasNeither()
{
    QJsonObject object = HalfTypedObject();
    object.remove("place");
    object.remove("measuredOn");
    const std::optional<PolygonSheet> read = polygon_window::ReadRecoveryText(TextOf(object));
    QVERIFY(read.has_value());
    PolygonSheet expected = HalfTypedSheet();
    // Absent place and date read as empty strings rather than failing.
    expected.place.clear();
    expected.measuredOn.clear();
    QCOMPARE(*read, expected);
}

// Supplies main, which runs every private slot in declaration order.
QTEST_MAIN(RecoveryTextTest)
#include "recovery_text_test.moc"
