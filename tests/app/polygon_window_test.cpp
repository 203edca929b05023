/*
 * Exercises the polygon window that the main form opens: placing and opening it, typing lengths
 * and corner triangles into its tables key by key, undo and redo, deleting cells, folding an open
 * corner by a click on the plan, reading calculation and polygon files, saving, the recovery copy
 * that survives a closed main form, and the comparison with an official area. Each test gets a
 * fresh main form, a fresh modal box watcher and a fresh state folder from init, and cleanup tears
 * them down in the reverse order. The helpers openWindow, addCornersUpTo and typeRows drive the
 * window as a user would, while DrawnAt and DarkNear find and inspect what the plan view draws.
 * The recovery tests close and reshow the main form within one test, so the copy written into the
 * state folder must outlive the first form.
 */
#include "app/mainunit.h"
#include "polygon_window/polygon_plan_view.h"
#include "polygon_window/polygon_window.h"
#include "support/child_of.h"
#include "support/main_form_fixture.h"
#include "support/modal_box_watcher.h"
#include "support/shown_main_form.h"
#include "support/temporary_folder.h"

#include "app/dropped_calculation_file.h"
#include "files/calculation_set.h"
#include "files/save_calculation_file.h"
#include "files/polygon_file.h"
#include "files/save_polygon_file.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include <cmath>
#include <algorithm>
#include <memory>

using polygon_window::PolygonWindow;

// Builds on the main form fixture, whose form_, child<>, ShowMainForm, inputTexts and
// startInputTexts the tests use. boxes_ records modal boxes, and stateFolder_ gives every test its
// own empty folder for the recovery copy.
class PolygonWindowTest : public MainFormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonSitsBesideTheAccuracyButtonWithItsGlyph();
    void opensBesideTheMainWindowWithoutBlockingIt();
    void lShapedGardenTypedFromFieldNotesGivesItsArea();
    void aMissingLengthIsNamedInWords();
    void everyEditIsUndoneAndRedone();
    void deleteEmptiesTheChosenCellsAndAWholeRowGoes();
    void aClickOnAnOpenCornerFoldsItTheOtherWay();
    void aCalculationFileBecomesItsFourSidedSet();
    void aCalculationFileBringsItsChecksAndRepeats();
    void aSavedSetOpensAgainAsItWas();
    void aDamagedFileIsNamedAndChangesNothing();
    void aBadPlaceOrDateIsNamedAndChangesNothing_data();
    void aBadPlaceOrDateIsNamedAndChangesNothing();
    void aPlaceTooLongForTheFileIsNotSaved();
    void anUnsavedSheetIsOfferedAtTheNextStartAsTyped();
    void anEditBeforeTheAnswerLeavesTheOfferAsItWas();
    void aDeclinedOfferIsGone();
    void aDamagedRecoveryCopyIsNotedAndIgnored_data();
    void aDamagedRecoveryCopyIsNotedAndIgnored();
    void aPolygonFileFromOutsideOpensInThePolygonWindow();
    void aCornerTriangleAndAPegAreTypedLikeLengths();
    void aSideNoOneMeasuredIsDrawnInThePlan();
    void anOfficialAreaIsComparedWithTheComputedOne();

private:
    PolygonWindow* openWindow() const;
    void addCornersUpTo(PolygonWindow& window, int count) const;
    void typeLengths(PolygonWindow& window, const QList<QStringList>& rows) const;
    void typeRows(PolygonWindow& window, const char* tableName,
                  const QList<QStringList>& rows) const;

    // Created after the form in init and reset before it in cleanup, so it watches only for boxes
    // that come while a form is shown.
    std::unique_ptr<ModalBoxWatcher> boxes_;
    // The folder that XDG_STATE_HOME points into. It is reset after the form in cleanup, so the
    // folder exists for as long as the form does.
    std::unique_ptr<TemporaryFolder> stateFolder_;
};

namespace {

// An L-shaped garden as taped: six corners A (0, 0), B (20, 0), C (20, 10),
// D (10, 10), E (10, 25), F (0, 25); the sides and the diagonals from A.
// Its area, 20 × 10 + 10 × 15 = 350 m².
const QList<QStringList> lShapedGarden = {
    {"A", "B", "20"},      {"B", "C", "10"},      {"C", "D", "10"},
    {"D", "E", "15"},      {"E", "F", "10"},      {"F", "A", "25"},
    {"A", "C", "22,3607"}, {"A", "D", "14,1421"}, {"A", "E", "26,9258"},
};

// Where the plan view draws the point, found as a click finds it.
QPoint DrawnAt(const polygon_window::PolygonPlanView& view, int point)
{
    // Tries every pixel, column by column, and returns the first one at which PointNear with a
    // tolerance of 0 hits the point. That is the same test a click goes through, so a click there
    // picks that point. The cost is width × height calls.
    for (int x = 0; x < view.width(); ++x)
        for (int y = 0; y < view.height(); ++y)
            if (plan::PointNear(view.Content(), view.width(), view.height(), x, y, 0) == point)
                return {x, y};
    // Nothing hits the point. Callers check that x() >= 0 before they use the result.
    return {-1, -1};
}

// Whether a pixel within `reach` of the place (in the view's units) is
// drawn dark.
bool DarkNear(const QImage& image, QPointF place, int reach)
{
    // grab() gives an image in device pixels, while `place` and `reach` are in the view's logical
    // units, so both are scaled by the ratio. With a ratio of 2, the place (10.5, 20) becomes the
    // pixel (21, 40).
    const double ratio = image.devicePixelRatio();
    const QPoint centre = (place * ratio).toPoint();
    // Rounding up keeps a reach of 1 from shrinking on a fractional ratio: at 1.5 it covers 2
    // pixels each way, a 5 × 5 square.
    const int pixels = static_cast<int>(std::ceil(reach * ratio));
    for (int dx = -pixels; dx <= pixels; ++dx)
        for (int dy = -pixels; dy <= pixels; ++dy) {
            const QPoint at = centre + QPoint(dx, dy);
            // Pixels that fall outside the image near its edges are skipped rather than read. A
            // lightness below 128 of 255 counts as dark.
            if (image.rect().contains(at) && image.pixelColor(at).lightness() < 128)
                return true;
        }
    return false;
}

} // namespace

void PolygonWindowTest::init()
{
    // Qt's standard locations move to test folders, so the user's own settings are neither read
    // nor changed.
    QStandardPaths::setTestModeEnabled(true);
    // The recovery copy goes to a state folder of the test's own, empty at
    // start.
    stateFolder_ = std::make_unique<TemporaryFolder>();
    // Set before the form is shown, so RecoveryPath points inside this test's fresh folder.
    // anUnsavedSheetIsOfferedAtTheNextStartAsTyped checks that it does.
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(stateFolder_->Path("state")));
    form_ = ShowMainForm();
    boxes_ = std::make_unique<ModalBoxWatcher>();
}

void PolygonWindowTest::cleanup()
{
    // The watcher goes first, then the form together with every window it holds, then the state
    // folder.
    boxes_.reset();
    form_.reset();
    stateFolder_.reset();
}

PolygonWindow* PolygonWindowTest::openWindow() const
{
    // The window is searched for as a descendant of the form, so resetting form_ destroys it too.
    // The recovery tests depend on that to close both at once.
    child<QToolButton>("polygonButton")->click();
    auto* window = form_->findChild<PolygonWindow*>();
    if (window == nullptr)
        qFatal("the polygon window did not open");
    // Key clicks go to the focus widget, which only works in an active window. qFatal ends the
    // whole run, because no later step of any test could work without the window.
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the polygon window never became active");
    return window;
}

void PolygonWindowTest::addCornersUpTo(PolygonWindow& window, int count) const
{
    auto* add = ChildOf<QPushButton>(window, "addCornerButton");
    // Nothing is clicked if the sheet already has `count` corners. Events are processed after each
    // click so that Sheet() counts the corner just added.
    while (window.Sheet().corners.size() < count) {
        add->click();
        QCoreApplication::processEvents();
    }
}

// Types as a user does: the first cell of the empty row, then text and
// Enter, which takes the focus to the next empty cell.
void PolygonWindowTest::typeLengths(PolygonWindow& window, const QList<QStringList>& rows) const
{
    // The lengths table has the columns from, to and metres.
    typeRows(window, "lengthsTable", rows);
}

void PolygonWindowTest::typeRows(PolygonWindow& window, const char* tableName,
                                 const QList<QStringList>& rows) const
{
    // The table is found by its object name, so the same typing works for the lengths, corner
    // triangle and helper point tables.
    auto* table = ChildOf<QTableWidget>(window, tableName);
    // Activation comes through the event loop; the keyboard goes where it
    // ends.
    QCoreApplication::processEvents();
    // Focus first, then the cursor into the first column of the last row, which is the empty row
    // that takes new entries.
    table->setFocus();
    table->setCurrentCell(table->rowCount() - 1, 0);
    // Every key below goes to QApplication::focusWidget(), so a table that cannot take the focus
    // would swallow the typing unnoticed. qFatal stops the run instead.
    if (QApplication::focusWidget() != table)
        qFatal("the %s does not take the keyboard", tableName);
    for (const QStringList& row : rows)
        for (const QString& cell : row) {
            // Key by key: the first opens the cell's editor, which takes the
            // rest.
            for (const QChar key : cell)
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
            // Return commits the cell, and the focus moves on to the next empty cell, which takes
            // the next cell of `rows`.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Two passes of the event loop, so that events posted while the first pass commits the
            // cell are also handled before the next key.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
}

void PolygonWindowTest::buttonSitsBesideTheAccuracyButtonWithItsGlyph()
{
    auto* button = child<QToolButton>("polygonButton");
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Panel3"));
    // The exact place in Panel3, beside the accuracy button.
    QCOMPARE(button->geometry(), QRect(493, 8, 121, 25));
    QCOMPARE(button->text(), QStringLiteral("&Vieleck..."));
    QVERIFY(button->autoRaise());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!button->icon().isNull());
    // The icon comes at 16 pixels and at 32 pixels for screens with a device pixel ratio of 2.
    QCOMPARE(QImage(QStringLiteral(":/images/polygon.png")).size(), QSize(16, 16));
    QCOMPARE(QImage(QStringLiteral(":/images/polygon@2x.png")).size(), QSize(32, 32));
}

void PolygonWindowTest::opensBesideTheMainWindowWithoutBlockingIt()
{
    PolygonWindow* window = openWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Vieleck vermessen"));
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // On the screen whole, and beside the main window wherever the room
    // there takes what the window needs.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window must lie wholly on the available screen, whatever the room beside the main
    // window.
    const QRect screen = window->screen()->availableGeometry();
    const QRect main = form_->frameGeometry();
    QVERIFY2(screen.contains(window->frameGeometry()),
             qPrintable(QDebug::toString(window->frameGeometry())));
    // The wider free strip, left or right of the main window, less 8. For a screen of 0 to 1919
    // and a main window ending at 1199, the right strip gives 1919 − 1199 − 8 = 712.
    const int room = std::max(screen.right() - main.right(), main.left() - screen.left()) - 8;
    // The window is held to not overlapping the main window only when that strip fits its minimum
    // width. Otherwise an overlap is allowed.
    if (room >= window->minimumSizeHint().width())
        QVERIFY2(!window->frameGeometry().intersects(main),
                 qPrintable(QStringLiteral("%1 over %2").arg(
                     QDebug::toString(window->frameGeometry()), QDebug::toString(main))));
    // A new window starts with three corners.
    QCOMPARE(window->Sheet().corners, QStringList({"A", "B", "C"}));
    // A second click brings up the open window again rather than a second one.
    child<QToolButton>("polygonButton")->click();
    QCOMPARE(form_->findChildren<PolygonWindow*>().size(), 1);
}

void PolygonWindowTest::lShapedGardenTypedFromFieldNotesGivesItsArea()
{
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 6);
    QCOMPARE(window->Sheet().corners, QStringList({"A", "B", "C", "D", "E", "F"}));
    typeLengths(*window, lShapedGarden);
    // The empty row left after typing is not counted, so the nine typed rows give nine lengths.
    QCOMPARE(window->Set().lengths.size(), std::size_t(9));

    const auto& plan = ChildOf<polygon_window::PolygonPlanView>(*window, "polygonPlan")->Content();
    QVERIFY2(QString::fromStdString(plan.heading).startsWith(QStringLiteral("Fläche 350")),
             plan.heading.c_str());
    QCOMPARE(plan.points.size(), std::size_t(6));
    const QString results = ChildOf<QTextBrowser>(*window, "resultsText")->toPlainText();
    // Nine lengths for six corners fix the shape with nothing to spare, so no misreading can be
    // found.
    QVERIFY2(results.contains(QStringLiteral("ein Ablesefehler kann nicht bemerkt werden")),
             qPrintable(results));

    // A check length across the inner corner: now a misreading shows.
    typeLengths(*window, {{"B", "D", "14,1421"}});
    const QString checked = ChildOf<QTextBrowser>(*window, "resultsText")->toPlainText();
    QVERIFY2(checked.contains(QStringLiteral("Die Längen passen zusammen")), qPrintable(checked));
    // The figures of a column line up: A–B typed "20" reads 20,00 as
    // measured and 20,000 adjusted, the area two decimals.
    QVERIFY2(checked.contains(QStringLiteral("20,00")) &&
                 checked.contains(QStringLiteral("20,000")) &&
                 checked.contains(QStringLiteral("Fläche 350,00 m²")),
             qPrintable(checked));
}

void PolygonWindowTest::aMissingLengthIsNamedInWords()
{
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 6);
    // The first eight rows leave out A–E, so one measure is missing.
    typeLengths(*window, lShapedGarden.mid(0, 8));
    const QString shape = ChildOf<QLabel>(*window, "shapeText")->text();
    QVERIFY2(shape.startsWith(QStringLiteral("Die Form ist noch nicht bestimmt: es fehlt ein Maß, "
                                             "zum Beispiel ")),
             qPrintable(shape));
    const auto& plan = ChildOf<polygon_window::PolygonPlanView>(*window, "polygonPlan")->Content();
    QCOMPARE(QString::fromStdString(plan.heading), QStringLiteral("Noch kein Ergebnis"));
}

void PolygonWindowTest::everyEditIsUndoneAndRedone()
{
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 4);
    // Three cells typed plus the one corner added from three to four make four edits.
    typeLengths(*window, {{"A", "B", "12,5"}});
    const polygon_window::PolygonSheet typed = window->Sheet();
    QCOMPARE(typed.lengths.size(), std::size_t(1));
    QCOMPARE(typed.lengths[0].metres, QStringLiteral("12,5"));

    // Three cells typed, one corner added: four edits back to the start.
    for (int i = 0; i < 4; ++i)
        QTest::keySequence(window, QKeySequence::Undo);
    // Back at the start: three corners, no lengths, and only the empty row in the table.
    QCOMPARE(window->Sheet().corners, QStringList({"A", "B", "C"}));
    QVERIFY(window->Set().lengths.empty());
    auto* table = ChildOf<QTableWidget>(*window, "lengthsTable");
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(table->item(0, 0)->text().isEmpty());
    for (int i = 0; i < 4; ++i)
        QTest::keySequence(window, QKeySequence::Redo);
    // Redo gives back exactly the typed sheet, the texts of its cells included.
    QCOMPARE(window->Sheet(), typed);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("12,5"));
}

void PolygonWindowTest::deleteEmptiesTheChosenCellsAndAWholeRowGoes()
{
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 4);
    typeLengths(*window, {{"A", "B", "12,5"}, {"B", "D", "99"}, {"C", "D", "7"}});
    auto* table = ChildOf<QTableWidget>(*window, "lengthsTable");
    const polygon_window::PolygonSheet typed = window->Sheet();

    // One cell: the row stays, waiting for its length.
    table->setCurrentCell(0, 2);
    // Delete on a single cell empties that cell only, and the row keeps its from and to.
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(window->Sheet().lengths.size(), std::size_t(3));
    QVERIFY(window->Sheet().lengths[0].metres.isEmpty());
    QCOMPARE(window->Sheet().lengths[0].from, QStringLiteral("A"));

    // The whole row typed by mistake: it goes, the rows after it move up.
    table->setCurrentCell(1, 0);
    // With the whole row selected, Backspace removes the row: B–D goes, and C–D moves up to index
    // 1.
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Backspace);
    QCOMPARE(window->Sheet().lengths.size(), std::size_t(2));
    QCOMPARE(window->Sheet().lengths[1].to, QStringLiteral("D"));
    QCOMPARE(window->Sheet().lengths[1].metres, QStringLiteral("7"));
    // Two rows are left, plus the empty row.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("7"));

    // Each Delete is one edit.
    QTest::keySequence(window, QKeySequence::Undo);
    QTest::keySequence(window, QKeySequence::Undo);
    QCOMPARE(window->Sheet(), typed);
}

void PolygonWindowTest::aClickOnAnOpenCornerFoldsItTheOtherWay()
{
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 6);
    // Without A–D the inner corner D can fold out without a crossing:
    // C–D and D–E with C–E fix it on either side of C–E.
    QList<QStringList> rows = lShapedGarden;
    // Index 7 of lShapedGarden is A–D. The row C–E added in its place is √(10² + 15²) ≈ 18.0278.
    rows.removeAt(7);
    rows << QStringList{"C", "E", "18,0278"};
    typeLengths(*window, rows);
    auto* planView = ChildOf<polygon_window::PolygonPlanView>(*window, "polygonPlan");
    const auto& plan = planView->Content();
    QCOMPARE(plan.points.size(), std::size_t(6));
    // The open corner's name carries " ?" while its side is not chosen.
    QVERIFY2(plan.points[3].name == "D ?", plan.points[3].name.c_str());
    const QString before = QString::fromStdString(plan.heading);

    // D is found where a click would pick it, and clicked there.
    const QPoint at = DrawnAt(*planView, 3);
    QVERIFY(at.x() >= 0);
    QTest::mouseClick(planView, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    // The click records one side choice, for point 3, which is D.
    QCOMPARE(window->Sheet().chosenSides.size(), std::size_t(1));
    QCOMPARE(window->Sheet().chosenSides.front().point, polygon::PointId(3));
    // Folded out, D lies beyond C–E: the area grows by the triangle C–D–E
    // twice, 2 × ½ × 10 × 15 = 150 m² (the other way round from 350 to 500
    // or from 500 to 350, whichever the window took first).
    const QString after = QString::fromStdString(planView->Content().heading);
    QVERIFY2(after != before, qPrintable(after));
    QVERIFY2((before.startsWith(QStringLiteral("Fläche 350")) &&
              after.startsWith(QStringLiteral("Fläche 500"))) ||
                 (before.startsWith(QStringLiteral("Fläche 500")) &&
                  after.startsWith(QStringLiteral("Fläche 350"))),
             qPrintable(before + QStringLiteral(" / ") + after));
}

void PolygonWindowTest::aCalculationFileBecomesItsFourSidedSet()
{
    const TemporaryFolder folder;
    files::CalculationSet calculation;
    // By the mapping checked in the next test, the first four lengths are left 30, right 25, top
    // 32 and bottom 28, and the last three are the corner triangle 5, 5 and 7.
    calculation.lengths = {30.0, 25.0, 32.0, 28.0, 5.0, 5.0, 7.0};
    calculation.supplement = files::Supplement{};
    calculation.supplement->officialArea = 712.5;
    calculation.supplement->place = "Flur 3, Flurstück 12/4";
    calculation.supplement->measuredOn = "2026-05-12";
    QVERIFY(files::SaveCalculationFile(folder.Path("garten.ber"), calculation));
    PolygonWindow* window = openWindow();
    QVERIFY(window->OpenFile(QString::fromStdString(folder.Path("garten.ber"))));

    const polygon::PolygonSet set = window->Set();
    QCOMPARE(window->Sheet().corners, QStringList({"A", "B", "C", "D"}));
    // The four sides become lengths, and the 5-5-7 triangle becomes one corner triangle rather
    // than three lengths.
    QCOMPARE(set.lengths.size(), std::size_t(4));
    QCOMPARE(set.cornerTriangles.size(), std::size_t(1));
    QCOMPARE(set.officialArea, std::optional<double>(712.5));
    QCOMPARE(set.place, std::string("Flur 3, Flurstück 12/4"));
    QCOMPARE(set.measuredOn, std::string("2026-05-12"));
    // The main window's area before rounding: left and bottom at the corner
    // triangle's angle, top and right on the diagonal (Heron).
    const double cosine = (5.0 * 5.0 + 5.0 * 5.0 - 7.0 * 7.0) / (2.0 * 5.0 * 5.0);
    const double lower = 0.5 * 30.0 * 28.0 * std::sqrt(1.0 - cosine * cosine);
    // The diagonal across that angle: √(900 + 784 − 2 · 30 · 28 · 0.02) = √1650.4 ≈ 40.63.
    const double d = std::sqrt(30.0 * 30.0 + 28.0 * 28.0 - 2.0 * 30.0 * 28.0 * cosine);
    const double s = (32.0 + 25.0 + d) / 2.0;
    // Heron's formula for the upper triangle of 32, 25 and the diagonal, added to the lower
    // triangle's ½ · 30 · 28 · sin.
    const double area = lower + std::sqrt(s * (s - 32.0) * (s - 25.0) * (s - d));
    const auto& plan = ChildOf<polygon_window::PolygonPlanView>(*window, "polygonPlan")->Content();
    // The expected area is rounded to two decimals and written with a German decimal comma, as the
    // heading shows it.
    const QString expected = QStringLiteral("Fläche %1 m²")
                                 .arg(QString::number(std::round(area * 100.0) / 100.0, 'g', 15)
                                          .replace(QLatin1Char('.'), QLatin1Char(',')));
    QVERIFY2(QString::fromStdString(plan.heading).startsWith(expected),
             qPrintable(QString::fromStdString(plan.heading) + QStringLiteral(" / ") + expected));
    // Opening the file is an edit that can be undone.
    QVERIFY(window->UndoStack().canUndo());
}

void PolygonWindowTest::aCalculationFileBringsItsChecksAndRepeats()
{
    const TemporaryFolder folder;
    files::CalculationSet calculation;
    calculation.lengths = {30.0, 25.0, 32.0, 28.0, 5.0, 5.0, 7.0};
    calculation.supplement = files::Supplement{};
    // The check length runs from top left to bottom right, so from D to B, and becomes {3, 1,
    // 36.5}.
    calculation.supplement->checkTopLeftToBottomRight = 36.5;
    calculation.supplement->repeats = {{geometry::Reading::Top, 32.01},
                                       {geometry::Reading::PartLeft, 5.01}};
    QVERIFY(files::SaveCalculationFile(folder.Path("garten.ber"), calculation));
    PolygonWindow* window = openWindow();
    QVERIFY(window->OpenFile(QString::fromStdString(folder.Path("garten.ber"))));

    // A = bottom left, B = bottom right, C = top right, D = top left.
    const std::vector<polygon::Length> expected{{0, 1, 28.0},  {1, 2, 25.0}, {2, 3, 32.0},
                                                {3, 0, 30.0},  {3, 1, 36.5}, {2, 3, 32.01}};
    // The repeated top reading is added as a second C–D of 32.01, after the sides and the check.
    QVERIFY(window->Set().lengths == expected);
    // The repeated partial length has no place in a polygon set: the window
    // says so rather than dropping it without a word.
    const QString message = ChildOf<QLabel>(*window, "fileMessage")->text();
    QVERIFY2(message.contains(QStringLiteral("Teilstücke")), qPrintable(message));
}

void PolygonWindowTest::aSavedSetOpensAgainAsItWas()
{
    const TemporaryFolder folder;
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 6);
    typeLengths(*window, lShapedGarden);
    const polygon::PolygonSet typed = window->Set();
    const QString path = QString::fromStdString(folder.Path("garten.parzello-vieleck"));
    // A successful save leaves no recovery copy behind.
    QVERIFY(window->SaveFile(path));
    QVERIFY(!QFile::exists(PolygonWindow::RecoveryPath()));
    window->UndoStack().undo();
    // Undo takes back the last typed cell, so the set differs before the file is read back.
    QVERIFY(!(window->Set() == typed));
    QVERIFY(window->OpenFile(path));
    QCOMPARE(window->Set(), typed);
}

void PolygonWindowTest::aDamagedFileIsNamedAndChangesNothing()
{
    const TemporaryFolder folder;
    folder.Write("kaputt.parzello-vieleck",
                 "{\"format\": \"parzello-polygon\",\n\"version\": 1,\n");
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 4);
    const polygon_window::PolygonSheet before = window->Sheet();
    QVERIFY(!window->OpenFile(QString::fromStdString(folder.Path("kaputt.parzello-vieleck"))));
    // A failed open leaves the sheet exactly as it was.
    QCOMPARE(window->Sheet(), before);
    const QString message = ChildOf<QLabel>(*window, "fileMessage")->text();
    QVERIFY2(message.contains(QStringLiteral("beschädigt oder abgeschnitten")) &&
                 message.contains(QStringLiteral("Zeile: 3")),
             qPrintable(message));
}

void PolygonWindowTest::aBadPlaceOrDateIsNamedAndChangesNothing_data()
{
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("message");
    QTest::newRow("a place that is a number")
        << QStringLiteral(R"("place": 12)")
        << QStringLiteral("Ein Eintrag hat die falsche Art. Eintrag: /place");
    // A place of one 'x' more than maxPlaceBytes. Each 'x' is one byte in UTF-8, so the text is
    // one byte over.
    QTest::newRow("a place too long")
        << QStringLiteral(R"("place": "%1")")
               .arg(QString(static_cast<qsizetype>(files::maxPlaceBytes) + 1, u'x'))
        << QStringLiteral("Ein Text ist zu lang. Eintrag: /place");
    QTest::newRow("a date as typed")
        << QStringLiteral(R"("measuredOn": "12.05.2026")")
        << QStringLiteral("Ein Datum ist kein Tag der Form JJJJ-MM-TT. Eintrag: /measuredOn");
    // A date of the right form but a day that does not exist.
    QTest::newRow("a day no calendar has")
        << QStringLiteral(R"("measuredOn": "2026-02-30")")
        << QStringLiteral("Ein Datum ist kein Tag der Form JJJJ-MM-TT. Eintrag: /measuredOn");
}

void PolygonWindowTest::aBadPlaceOrDateIsNamedAndChangesNothing()
{
    QFETCH(QString, details);
    QFETCH(QString, message);
    const TemporaryFolder folder;
    // A version 2 file that would be sound without the entry spliced in at %1.
    folder.Write("garten.parzello-vieleck",
                 QStringLiteral(R"({"format": "parzello-polygon", "version": 2,
                    "corners": ["A", "B", "C"], "lengths": [], %1})")
                     .arg(details)
                     .toStdString());
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 4);
    const polygon_window::PolygonSheet before = window->Sheet();
    const QString path = QString::fromStdString(folder.Path("garten.parzello-vieleck"));
    QVERIFY(!window->OpenFile(path));
    QCOMPARE(window->Sheet(), before);
    // The message names the path and then the reason from the data row, separated by one space.
    QCOMPARE(ChildOf<QLabel>(*window, "fileMessage")->text(),
             QStringLiteral("Die Datei %1 lässt sich nicht als Vieleck lesen. %2").arg(path, message));
}

// A calculation file keeps a place of any length; a polygon file would
// refuse it when read, so it is never written.
void PolygonWindowTest::aPlaceTooLongForTheFileIsNotSaved()
{
    const TemporaryFolder folder;
    PolygonWindow* window = openWindow();
    polygon::PolygonSet set = window->Set();
    // A calculation set may carry this place, but the polygon file format refuses it.
    set.place = std::string(files::maxPlaceBytes + 1, 'x');
    window->TakeSet(set);
    const QString path = QString::fromStdString(folder.Path("garten.parzello-vieleck"));
    QVERIFY(!window->SaveFile(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(ChildOf<QLabel>(*window, "fileMessage")->text(),
             QStringLiteral("Die Datei %1 lässt sich nicht anlegen: Der Ort ist zu lang für ein "
                            "Vieleck.")
                 .arg(path));
    // One byte less is kept.
    set.place.pop_back();
    window->TakeSet(set);
    QVERIFY(window->SaveFile(path));
    QVERIFY(QFile::exists(path));
}

// The main window closes without asking, and the window with it: what was
// typed, also what does not read yet, comes back in a new window cell by
// cell.
void PolygonWindowTest::anUnsavedSheetIsOfferedAtTheNextStartAsTyped()
{
    PolygonWindow* window = openWindow();
    QVERIFY(!ChildOf<QWidget>(*window, "recoveryOffer")->isVisible());
    addCornersUpTo(*window, 5);
    // "12,3x" is not a number, Q is not a corner, and the third row has only its from. The
    // triangle row ends in "4," with its fourth cell untouched.
    typeLengths(*window, {{"A", "B", "12,3x"}, {"B", "Q", "7"}, {"C"}});
    typeRows(*window, "cornerTrianglesTable", {{"A", "3", "4,"}});
    ChildOf<QPushButton>(*window, "addHelperPointButton")->click();
    QCoreApplication::processEvents();
    const polygon_window::PolygonSheet typed = window->Sheet();
    QCOMPARE(typed.lengths.size(), std::size_t(3));
    // None of the three rows becomes a length, yet the sheet keeps all three as typed.
    QVERIFY(window->Set().lengths.empty());
    // The copy is written while typing, before the window closes.
    QVERIFY(QFile::exists(PolygonWindow::RecoveryPath()));
    QVERIFY2(PolygonWindow::RecoveryPath().startsWith(
                 QString::fromStdString(stateFolder_->Path("state/"))),
             qPrintable(PolygonWindow::RecoveryPath()));

    // Destroying the form destroys the window with it. Nothing is saved, and only the copy
    // remains.
    form_.reset();
    form_ = ShowMainForm();
    window = openWindow();
    // The new window starts with its three default corners until the offer is answered.
    QCOMPARE(window->Sheet().corners.size(), 3);
    QVERIFY(ChildOf<QWidget>(*window, "recoveryOffer")->isVisible());
    ChildOf<QPushButton>(*window, "restoreButton")->click();
    QVERIFY(!ChildOf<QWidget>(*window, "recoveryOffer")->isVisible());
    QCOMPARE(window->Sheet(), typed);
    // The tables show the texts as they were typed.
    auto* lengths = ChildOf<QTableWidget>(*window, "lengthsTable");
    // Three restored rows plus the empty row.
    QCOMPARE(lengths->rowCount(), 4);
    const QStringList expected[] = {{"A", "B", "12,3x"}, {"B", "Q", "7"}, {"C", "", ""}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(lengths->item(row, column)->text(), expected[row][column]);
    auto* triangles = ChildOf<QTableWidget>(*window, "cornerTrianglesTable");
    QCOMPARE(triangles->item(0, 2)->text(), QStringLiteral("4,"));
    QCOMPARE(triangles->item(0, 3)->text(), QString());
    QCOMPARE(ChildOf<QTableWidget>(*window, "helperPointsTable")->item(0, 0)->text(),
             QStringLiteral("P1"));
    QCOMPARE(ChildOf<QTableWidget>(*window, "cornersTable")->rowCount(), 5);
    // Taken back as one edit.
    window->UndoStack().undo();
    QCOMPARE(window->Sheet().corners.size(), 3);
}

void PolygonWindowTest::anEditBeforeTheAnswerLeavesTheOfferAsItWas()
{
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 6);
    typeLengths(*window, {{"A", "B", "20"}});
    const polygon_window::PolygonSheet typed = window->Sheet();
    form_.reset();
    form_ = ShowMainForm();
    window = openWindow();
    // Adding corners before the answer must not overwrite the copy with the new sheet: restoring
    // still gives the six-corner sheet.
    addCornersUpTo(*window, 4);
    ChildOf<QPushButton>(*window, "restoreButton")->click();
    QCOMPARE(window->Sheet(), typed);
}

void PolygonWindowTest::aDeclinedOfferIsGone()
{
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 4);
    form_.reset();
    form_ = ShowMainForm();
    window = openWindow();
    QVERIFY(ChildOf<QWidget>(*window, "recoveryOffer")->isVisible());
    // Declining deletes the copy, keeps the default sheet, and nothing is offered at the next
    // start.
    ChildOf<QPushButton>(*window, "discardButton")->click();
    QVERIFY(!ChildOf<QWidget>(*window, "recoveryOffer")->isVisible());
    QVERIFY(!QFile::exists(PolygonWindow::RecoveryPath()));
    QCOMPARE(window->Sheet().corners.size(), 3);
    form_.reset();
    form_ = ShowMainForm();
    QVERIFY(!ChildOf<QWidget>(*openWindow(), "recoveryOffer")->isVisible());
}

void PolygonWindowTest::aDamagedRecoveryCopyIsNotedAndIgnored_data()
{
    QTest::addColumn<QByteArray>("copy");
    // Four damaged copies: a sheet cut off, a polygon file in place of a sheet, binary bytes, and
    // an empty file.
    QTest::newRow("cut off") << QByteArray(
        "{\"format\": \"parzello-polygon-sheet\", \"version\": 1, \"corners\": [\"A\", ");
    QTest::newRow("a polygon file") << QByteArray(
        "{\"format\": \"parzello-polygon\", \"version\": 1, \"corners\": [\"A\", \"B\", "
        "\"C\"], \"lengths\": []}");
    // The length is given because the bytes begin with a zero.
    QTest::newRow("binary") << QByteArray("\x00\xff\x13\x37", 4);
    QTest::newRow("empty") << QByteArray();
}

void PolygonWindowTest::aDamagedRecoveryCopyIsNotedAndIgnored()
{
    QFETCH(QByteArray, copy);
    // The state folder is empty at the start, so the copy's folder is created first.
    QVERIFY(QDir().mkpath(QFileInfo(PolygonWindow::RecoveryPath()).path()));
    QFile file(PolygonWindow::RecoveryPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(copy);
    file.close();

    PolygonWindow* window = openWindow();
    QVERIFY(!ChildOf<QWidget>(*window, "recoveryOffer")->isVisible());
    const QString note = ChildOf<QLabel>(*window, "fileMessage")->text();
    QVERIFY2(note.contains(QStringLiteral("Sicherungskopie")) &&
                 note.contains(QStringLiteral("beschädigt")),
             qPrintable(note));
    // The damaged copy is ignored, and the window starts with its defaults.
    QCOMPARE(window->Sheet().corners, QStringList({"A", "B", "C"}));
    // Typing goes on, and the next edit keeps a sound copy.
    addCornersUpTo(*window, 4);
    form_.reset();
    form_ = ShowMainForm();
    window = openWindow();
    ChildOf<QPushButton>(*window, "restoreButton")->click();
    QCOMPARE(window->Sheet().corners.size(), 4);
}

// As `parzello FILE` and a drop on the main window hand it over: the
// polygon window opens with the set, and the seven inputs stay as they are.
void PolygonWindowTest::aPolygonFileFromOutsideOpensInThePolygonWindow()
{
    const TemporaryFolder folder;
    polygon::PolygonSet set;
    set.corners = {"A", "B", "C"};
    set.lengths = {{0, 1, 30.0}, {1, 2, 40.0}, {2, 0, 50.0}};
    // The extension is in capitals, and the drop check still returns the path.
    const QString path = QString::fromStdString(folder.Path("Dreieck.PARZELLO-VIELECK"));
    QVERIFY(files::SavePolygonFile(path.toStdString(), set));

    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(path)});
    QCOMPARE(app::DroppedCalculationFile(dropped), std::optional<QString>(path));

    // A polygon file handed to the main form opens in the polygon window, and the main form's own
    // inputs keep their texts.
    form_->OpenCalculationFile(path);
    auto* window = form_->findChild<PolygonWindow*>();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->Set(), set);
    QCOMPARE(inputTexts(), startInputTexts);
    const auto& plan = ChildOf<polygon_window::PolygonPlanView>(*window, "polygonPlan")->Content();
    // A 30-40-50 triangle has a right angle at C, so its area is ½ · 30 · 40 = 600.
    QVERIFY2(QString::fromStdString(plan.heading).startsWith(QStringLiteral("Fläche 600,00 m²")),
             plan.heading.c_str());
}

// A right-angled corner at A as the four-sided plot has it (3, 4 and 5 m
// from A towards C and B) with the two sides from A: the third side follows,
// and the area is ½ × 40 × 30 = 600 m². A peg tied to A and B comes in as a
// helper point.
void PolygonWindowTest::aCornerTriangleAndAPegAreTypedLikeLengths()
{
    PolygonWindow* window = openWindow();
    typeLengths(*window, {{"A", "B", "40"}, {"C", "A", "30"}});
    typeRows(*window, "cornerTrianglesTable", {{"A", "3", "4", "5"}});
    const polygon::PolygonSet set = window->Set();
    QCOMPARE(set.cornerTriangles.size(), std::size_t(1));
    // Corner 0 is A. The first part runs towards the corner before A in the order A, B, C, which
    // is C, at 3 m.
    QCOMPARE(set.cornerTriangles.front().corner, std::size_t(0));
    QCOMPARE(set.cornerTriangles.front().towardsPrevious, 3.0);
    const auto& plan = ChildOf<polygon_window::PolygonPlanView>(*window, "polygonPlan")->Content();
    QVERIFY2(QString::fromStdString(plan.heading).startsWith(QStringLiteral("Fläche 600,00 m²")),
             qPrintable(ChildOf<QLabel>(*window, "shapeText")->text()));
    // The triangle drawn after the two lengths, none of it a side: 3 m
    // towards C, 4 m towards B, the 5 m cross piece.
    QCOMPARE(plan.lengths.size(), std::size_t(5));
    const double triangle[] = {3.0, 4.0, 5.0};
    for (int i = 0; i < 3; ++i) {
        // The plan lists the triangle after the two typed lengths, at indices 2 to 4, with its
        // ends in metres.
        const plan::PlanLength& line = plan.lengths[2 + i];
        QVERIFY(!line.side);
        QVERIFY(std::abs(std::hypot(line.to.x - line.from.x, line.to.y - line.from.y) -
                         triangle[i]) < 1e-6);
    }

    ChildOf<QPushButton>(*window, "addHelperPointButton")->click();
    QCoreApplication::processEvents();
    QCOMPARE(window->Sheet().helperPoints, QStringList({"P1"}));
    // P1 sits 20 m from A and 20√2 ≈ 28.2843 m from B.
    typeLengths(*window, {{"P1", "A", "20"}, {"P1", "B", "28,2843"}});
    QCOMPARE(window->Set().lengths.size(), std::size_t(4));
    // The helper point is numbered after the three corners, so P1 is point 3.
    QCOMPARE(window->Set().lengths.back().from, polygon::PointId(3));
    QCOMPARE(
        ChildOf<polygon_window::PolygonPlanView>(*window, "polygonPlan")->Content().points.size(),
        std::size_t(4));
}

// B–C is not taped: the two sides from A and the corner triangle there fix
// it. The plan draws it all the same, as part of the boundary.
void PolygonWindowTest::aSideNoOneMeasuredIsDrawnInThePlan()
{
    PolygonWindow* window = openWindow();
    typeLengths(*window, {{"A", "B", "40"}, {"C", "A", "30"}});
    typeRows(*window, "cornerTrianglesTable", {{"A", "3", "4", "5"}});
    auto* planView = ChildOf<polygon_window::PolygonPlanView>(*window, "polygonPlan");
    QVERIFY2(QString::fromStdString(planView->Content().heading)
                 .startsWith(QStringLiteral("Fläche 600,00 m²")),
             planView->Content().heading.c_str());
    // Both corners are found where a click would pick them. A result of −1 means a corner was not
    // found.
    const QPointF b = DrawnAt(*planView, 1);
    const QPointF c = DrawnAt(*planView, 2);
    QVERIFY(b.x() >= 0 && c.x() >= 0);
    const QImage image = planView->grab().toImage();
    // Points at 30 %, 50 % and 70 % along B–C must be drawn dark within one unit.
    for (const double t : {0.3, 0.5, 0.7})
        QVERIFY2(DarkNear(image, b + t * (c - b), 1), qPrintable(QString::number(t)));
    // Between A and the cross piece nothing is drawn: the test tells a line
    // from the background.
    const QPointF a = DrawnAt(*planView, 0);
    // A point inside the triangle, away from every line, must stay light. This shows that DarkNear
    // does not find dark everywhere.
    QVERIFY(!DarkNear(image, a + 0.5 * (b - a) + 0.3 * (c - b), 1));
}

// The L-shaped garden's 350 m² beside the land register's: the same area
// agrees whatever the uncertainty, one larger by 650 m² never does. The
// official area goes into the file and comes back with it.
void PolygonWindowTest::anOfficialAreaIsComparedWithTheComputedOne()
{
    const TemporaryFolder folder;
    PolygonWindow* window = openWindow();
    addCornersUpTo(*window, 6);
    typeLengths(*window, lShapedGarden);
    auto* official = ChildOf<QLineEdit>(*window, "officialAreaEdit");
    // The field is cleared and typed anew, and Return commits it as one edit.
    const auto typeOfficialArea = [&](const QString& text) {
        official->setFocus();
        official->clear();
        QTest::keyClicks(official, text);
        QTest::keyClick(official, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const auto results = [&] { return ChildOf<QTextBrowser>(*window, "resultsText")->toPlainText(); };

    typeOfficialArea(QStringLiteral("350"));
    QCOMPARE(window->Set().officialArea, std::optional<double>(350.0));
    QVERIFY2(results().contains(QStringLiteral("Laut Grundbuch 350 m², berechnet 350")) &&
                 results().contains(QStringLiteral("innerhalb von ±")),
             qPrintable(results()));
    // 1000.5 is 650.5 m² more than the computed 350, which must fall outside the uncertainty.
    typeOfficialArea(QStringLiteral("1000,5"));
    QVERIFY2(results().contains(QStringLiteral("Laut Grundbuch 1000,5 m²")) &&
                 results().contains(QStringLiteral("außerhalb von ±")),
             qPrintable(results()));
    QVERIFY(results().contains(QStringLiteral("ein Unterschied allein beweist noch keinen "
                                              "Messfehler")));

    // "10OO" ends in two capital letter O's, so it is not a number and the comparison goes away.
    typeOfficialArea(QStringLiteral("10OO"));
    QVERIFY(!window->Set().officialArea.has_value());
    QVERIFY(!results().contains(QStringLiteral("Laut Grundbuch")));
    QVERIFY2(ChildOf<QLabel>(*window, "shapeText")
                 ->text()
                 .contains(QStringLiteral("Die Fläche laut Grundbuch ist keine Zahl.")),
             qPrintable(ChildOf<QLabel>(*window, "shapeText")->text()));
    // Undo takes back the bad entry, and the field shows 1000,5 again.
    window->UndoStack().undo();
    QCOMPARE(official->text(), QStringLiteral("1000,5"));

    const QString path = QString::fromStdString(folder.Path("garten.parzello-vieleck"));
    QVERIFY(window->SaveFile(path));
    // The field is cleared after the save, so the value read back can only come from the file.
    typeOfficialArea(QString());
    QVERIFY(!window->Set().officialArea.has_value());
    QVERIFY(window->OpenFile(path));
    QCOMPARE(window->Set().officialArea, std::optional<double>(1000.5));
    QCOMPARE(official->text(), QStringLiteral("1000,5"));
}

// QTEST_MAIN creates the application object, then runs this fixture's slots.
QTEST_MAIN(PolygonWindowTest)
#include "polygon_window_test.moc"
