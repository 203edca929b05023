#include "polygon/polygon_set.h"
#include "polygon_window/polygon_window.h"
#include "print/page_printer.h"
#include "print/print_job.h"
#include "print/print_module.h"
#include "print/printer_error.h"
#include "support/child_of.h"
#include "support/cups_test_main.h"
#include "support/modal_box_watcher.h"
#include "support/private_cups_scheduler.h"

#include "polygon/random_plots.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRectF>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

using polygon_window::PolygonWindow;

namespace {

const QString queue = QStringLiteral("Parzello");
const QString paperQueue = QStringLiteral("ParzelloPaper");
const QString jobTitle = QStringLiteral("Vieleck vermessen");
constexpr int jobTimeoutMs = 60000;

// A reading as the printout's table must show it: its name, and its value
// as typed, in German.
struct ExpectedRow {
    QString name;
    QString reading;
};

QString German(double metres)
{
    return QString::number(metres, 'g', 15).replace(u'.', u',');
}

// An L-shaped garden: A (0, 0), B (20, 0), C (20, 10), D (10, 10), E (10, 25),
// F (0, 25), its sides, three diagonals from A, two ties from B, and a corner
// triangle at A (3 m towards F, 4 m towards B, 5 m across), read to the
// tenth of a millimetre.
polygon::PolygonSet LShapedGarden()
{
    polygon::PolygonSet set;
    set.corners = {"A", "B", "C", "D", "E", "F"};
    set.lengths = {{0, 1, 20},      {1, 2, 10},      {2, 3, 10},      {3, 4, 15},
                   {4, 5, 10},      {5, 0, 25},      {0, 2, 22.3607}, {0, 3, 14.1421},
                   {0, 4, 26.9258}, {1, 3, 14.1421}, {1, 4, 26.9258}};
    set.cornerTriangles = {{0, 3, 4, 5}};
    return set;
}

std::vector<ExpectedRow> LShapedGardenRows()
{
    std::vector<ExpectedRow> rows;
    const polygon::PolygonSet set = LShapedGarden();
    for (const polygon::Length& length : set.lengths)
        rows.push_back({QString::fromStdString(set.corners[length.from]) + QStringLiteral("–") +
                            QString::fromStdString(set.corners[length.to]),
                        German(length.metres)});
    rows.push_back({QStringLiteral("Eckdreieck an A: Teilstück nach F"), QStringLiteral("3")});
    rows.push_back({QStringLiteral("Eckdreieck an A: Teilstück nach B"), QStringLiteral("4")});
    rows.push_back({QStringLiteral("Eckdreieck an A: Querstück"), QStringLiteral("5")});
    return rows;
}

// 200 corners of a seeded random plot, taped along its sides, the diagonals
// of a triangulation and ties two and three corners on, each pair once, 600
// lengths in all, exactly.
polygon::PolygonSet TwoHundredCorners()
{
    constexpr std::size_t n = 200;
    constexpr std::size_t lengths = 600;
    const std::vector<polygon::Point> points = polygon_test::RandomSimplePolygon(n, 1212, 60.0);
    std::vector<polygon_test::Pair> pairs;
    std::set<polygon_test::Pair> taken;
    const auto add = [&](std::size_t a, std::size_t b) {
        const polygon_test::Pair key{std::min(a, b), std::max(a, b)};
        if (pairs.size() < lengths && taken.insert(key).second)
            pairs.emplace_back(a, b);
    };
    for (std::size_t i = 0; i < n; ++i)
        add(i, (i + 1) % n);
    for (const polygon_test::Pair& diagonal : polygon_test::EarDiagonals(points))
        add(diagonal.first, diagonal.second);
    for (const std::size_t step : {2, 3})
        for (std::size_t i = 0; i < n; ++i)
            add(i, (i + step) % n);
    return polygon_test::WithTheOriginalsSides(polygon_test::ExactSet(points, n, pairs), points);
}

std::vector<ExpectedRow> RowsOfLengths(const polygon::PolygonSet& set)
{
    std::vector<ExpectedRow> rows;
    for (const polygon::Length& length : set.lengths)
        rows.push_back({QString::fromStdString(set.Name(length.from)) + QStringLiteral("–") +
                            QString::fromStdString(set.Name(length.to)),
                        German(length.metres)});
    return rows;
}

// The words of a page by the line they stand on, top to bottom, each line
// left to right.
std::vector<QStringList> LinesOf(const PrivateCupsScheduler::Page& page)
{
    std::map<long, std::vector<PrivateCupsScheduler::Word>> lines;
    for (const PrivateCupsScheduler::Word& word : page.words)
        lines[std::lround(word.box.bottom() * 10)].push_back(word);
    std::vector<QStringList> texts;
    for (auto& [bottom, words] : lines) {
        std::sort(words.begin(), words.end(),
                  [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
        QStringList line;
        for (const PrivateCupsScheduler::Word& word : words)
            line << word.text;
        texts.push_back(line);
    }
    return texts;
}

enum class Paper { A4, Letter };

struct PaperOfQueue {
    const char* ppd;
    // The printable area on the page, in points.
    QRectF printable;
};

PaperOfQueue PaperOf(Paper paper)
{
    return paper == Paper::A4 ? PaperOfQueue{PRINTER_600_DPI_PPD, QRectF(18, 18, 559, 806)}
                              : PaperOfQueue{PRINTER_LETTER_PPD, QRectF(9, 45, 585, 720)};
}

// How many pages the printout takes by its rule, in printer dots: a margin
// m of 30 points; on the first page the plan from 4·m down, as high as the
// page is wide less 2·m where there is room, else to m from the bottom, then
// the table's titles and its rows of 14 points down to m from the bottom;
// on each further page the titles and rows from m to m from the bottom.
int PagesByTheRule(int width, int height, int dotsPerInch, int readings)
{
    const int m = dotsPerInch * 30 / 72;
    const int row = dotsPerInch * 14 / 72;
    const int planBottom = 4 * m + std::min(width - 2 * m, height - 5 * m);
    const int firstPageRows = std::max(0, (height - m - planBottom) / row - 1);
    const int furtherPageRows = (height - 2 * m) / row - 1;
    const int left = std::max(0, readings - firstPageRows);
    return 1 + (left + furtherPageRows - 1) / furtherPageRows;
}

} // namespace

Q_DECLARE_METATYPE(Paper)

// Prints from the polygon window to a CUPS scheduler of the test's own and
// reads back every page that reached it.
class PolygonPrintoutTest : public QObject {
    Q_OBJECT

public:
    explicit PolygonPrintoutTest(PrivateCupsScheduler& scheduler) : scheduler_(scheduler) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printIsOfferedOnlyForASolvedSet();
    void printsThePlanAndEveryReadingOnce_data();
    void printsThePlanAndEveryReadingOnce();
    void withoutRedundancyTheAreaStandsAlone();
    void aSlipIsMarkedInTheTable();
    void aJobFailingOnAnyPagePrintsNothing();
    void withoutADefaultPrinterNothingIsPrinted();

private:
    PrivateCupsScheduler& scheduler_;
    std::unique_ptr<PolygonWindow> window_;
    std::unique_ptr<ModalBoxWatcher> boxes_;
};

void PolygonPrintoutTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCoreApplication::setApplicationName(QStringLiteral("Parzello"));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(scheduler_.AddQueue(queue));
    QVERIFY(scheduler_.SetDefaultQueue(queue));
}

void PolygonPrintoutTest::init()
{
    window_ = std::make_unique<PolygonWindow>();
    window_->show();
    boxes_ = std::make_unique<ModalBoxWatcher>();
}

void PolygonPrintoutTest::cleanup()
{
    boxes_.reset();
    window_.reset();
    QFile::remove(PolygonWindow::RecoveryPath());
}

void PolygonPrintoutTest::printIsOfferedOnlyForASolvedSet()
{
    auto* print = ChildOf<QPushButton>(*window_, "printButton");
    QCOMPARE(print->text(), QStringLiteral("&Drucken"));
    QVERIFY(!print->isEnabled());

    window_->TakeSet(LShapedGarden());
    QVERIFY(print->isEnabled());

    // The sides and the corner triangle alone do not fix the shape.
    polygon::PolygonSet loose = LShapedGarden();
    loose.lengths.resize(6);
    window_->TakeSet(loose);
    QVERIFY(!print->isEnabled());
    window_->UndoStack().undo();
    QVERIFY(print->isEnabled());
}

void PolygonPrintoutTest::printsThePlanAndEveryReadingOnce_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<bool>("large");
    QTest::newRow("an L-shaped garden on A4") << Paper::A4 << false;
    QTest::newRow("an L-shaped garden on US Letter") << Paper::Letter << false;
    QTest::newRow("200 corners and 600 lengths on A4") << Paper::A4 << true;
    QTest::newRow("200 corners and 600 lengths on US Letter") << Paper::Letter << true;
}

void PolygonPrintoutTest::printsThePlanAndEveryReadingOnce()
{
    QFETCH(Paper, paper);
    QFETCH(bool, large);
    const polygon::PolygonSet set = large ? TwoHundredCorners() : LShapedGarden();
    const std::vector<ExpectedRow> rows = large ? RowsOfLengths(set) : LShapedGardenRows();
    window_->TakeSet(set);
    auto* print = ChildOf<QPushButton>(*window_, "printButton");
    QVERIFY2(print->isEnabled(), qPrintable(ChildOf<QLabel>(*window_, "shapeText")->text()));
    const PaperOfQueue queuePaper = PaperOf(paper);
    QVERIFY(scheduler_.AddQueue(paperQueue, QString::fromUtf8(queuePaper.ppd)));
    QVERIFY(scheduler_.SetDefaultQueue(paperQueue));
    int expectedPages = 0;
    {
        // The page in printer dots, as a job on the queue draws it.
        const print::PrintJob page(jobTitle);
        expectedPages = PagesByTheRule(page.PageWidth(), page.PageHeight(), page.DotsPerInchX(),
                                       static_cast<int>(rows.size()));
    }
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();

    print->click();
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    const PrivateCupsScheduler::Job job = scheduler_.CompletedJobs().last();
    const QList<PrivateCupsScheduler::Page> pages = scheduler_.DocumentPages(job.id);
    QVERIFY(scheduler_.RemoveQueue(paperQueue));
    QVERIFY(scheduler_.SetDefaultQueue(queue));

    QCOMPARE(job.name, jobTitle);
    QCOMPARE(pages.size(), expectedPages);
    constexpr double tolerance = 0.05;
    const QRectF printable =
        queuePaper.printable.adjusted(-tolerance, -tolerance, tolerance, tolerance);
    // Where each reading's row stands: on which page, and on which line.
    std::vector<int> pageOfRow(rows.size(), -1);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        for (const PrivateCupsScheduler::Word& word : pages[p].words)
            QVERIFY2(printable.contains(word.box),
                     qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(word.text)));
        for (const QStringList& line : LinesOf(pages[p])) {
            const QString text = line.join(u' ');
            for (std::size_t r = 0; r < rows.size(); ++r)
                if (text.startsWith(rows[r].name + u' ' + rows[r].reading + u' ')) {
                    QVERIFY2(pageOfRow[r] < 0, qPrintable(rows[r].name + QStringLiteral(" twice")));
                    pageOfRow[r] = static_cast<int>(p);
                }
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        QVERIFY2(pageOfRow[r] >= 0, qPrintable(rows[r].name + QStringLiteral(" missing")));
    // Below everything else on each page: its number and how many there are.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const std::vector<QStringList> lines = LinesOf(pages[p]);
        QVERIFY(!lines.empty());
        QCOMPARE(lines.back(), QStringList({QStringLiteral("Seite"), QString::number(p + 1),
                                            QStringLiteral("von"),
                                            QString::number(expectedPages)}));
    }
    // In the order of the table, page after page.
    QVERIFY(std::is_sorted(pageOfRow.begin(), pageOfRow.end()));
    const QString firstPage = [&] {
        QStringList words;
        for (const PrivateCupsScheduler::Word& word : pages.front().words)
            words << word.text;
        return words.join(u' ');
    }();
    QVERIFY2(firstPage.startsWith(QStringLiteral("Vieleck mit %1 Ecken").arg(set.corners.size())),
             qPrintable(firstPage));
    QVERIFY2(firstPage.contains(QStringLiteral("Fläche ")), qPrintable(firstPage));
    QVERIFY2(firstPage.contains(QStringLiteral("95 %-Bereich")), qPrintable(firstPage));
}

// The sides and the three diagonals from A fix the garden with nothing to
// spare: the area without an uncertainty, and why none.
void PolygonPrintoutTest::withoutRedundancyTheAreaStandsAlone()
{
    polygon::PolygonSet set = LShapedGarden();
    set.lengths.resize(9);
    set.cornerTriangles.clear();
    window_->TakeSet(set);
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();

    ChildOf<QPushButton>(*window_, "printButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    const std::vector<QStringList> lines =
        LinesOf(scheduler_.DocumentPages(scheduler_.CompletedJobs().last().id).front());
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines[2], QStringList({"Keine", "Länge", "ist", "überzählig:", "ein", "Ablesefehler",
                                    "kann", "nicht", "bemerkt", "werden."}));
    const QStringList area = lines[1];
    QCOMPARE(area.size(), 3);
    QCOMPARE(area[0], QStringLiteral("Fläche"));
    QCOMPARE(area[2], QStringLiteral("m²"));
    // 20 × 10 + 10 × 15 m², to the diagonals' tenth of a millimetre.
    bool read = false;
    const double printed = QLocale().toDouble(area[1], &read);
    QVERIFY(read);
    QVERIFY2(std::abs(printed - 350.0) <= 0.01, qPrintable(area[1]));
}

// The tie B–E read half a metre long: the table marks it, or the readings
// it cannot be told from, and the plan's heading still gives the area.
void PolygonPrintoutTest::aSlipIsMarkedInTheTable()
{
    polygon::PolygonSet set = LShapedGarden();
    set.lengths[10].metres += 0.5;
    window_->TakeSet(set);
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();

    ChildOf<QPushButton>(*window_, "printButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    int suspects = 0;
    QString slipLine;
    for (const PrivateCupsScheduler::Page& page :
         scheduler_.DocumentPages(scheduler_.CompletedJobs().last().id))
        for (const QStringList& line : LinesOf(page)) {
            suspects += static_cast<int>(line.count(QStringLiteral("verdächtig")));
            if (line.startsWith(QStringLiteral("B–E")))
                slipLine = line.join(u' ');
        }
    QCOMPARE(suspects, 1);
    QVERIFY2(slipLine.startsWith(QStringLiteral("B–E 27,4258 ")), qPrintable(slipLine));
    QVERIFY2(slipLine.endsWith(QStringLiteral(" verdächtig")) ||
                 slipLine.endsWith(QStringLiteral(" oder diese")),
             qPrintable(slipLine));
}

// A job of three pages whose second page fails is dropped whole; the next
// job prints its three pages in order.
void PolygonPrintoutTest::aJobFailingOnAnyPagePrintsNothing()
{
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();
    const auto drawPages = [](int failingPage) {
        return [failingPage](QPainter& page, int index, int, int, int dotsPerInch) {
            if (index == failingPage)
                throw std::runtime_error("Seite misslungen");
            page.drawText(dotsPerInch, dotsPerInch, QStringLiteral("Seite %1").arg(index + 1));
            return index < 2;
        };
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             print::LoadedPagePrinter().PrintPages(jobTitle, drawPages(1)));

    print::LoadedPagePrinter().PrintPages(jobTitle, drawPages(-1));
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    const QString text = scheduler_.DocumentText(scheduler_.CompletedJobs().last().id);
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pages[i].trimmed(), QStringLiteral("Seite %1").arg(i + 1));
}

void PolygonPrintoutTest::withoutADefaultPrinterNothingIsPrinted()
{
    window_->TakeSet(LShapedGarden());
    // Removing the only queue leaves the scheduler without a default.
    QVERIFY(scheduler_.RemoveQueue(queue));
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();

    ChildOf<QPushButton>(*window_, "printButton")->click();
    const ModalBoxWatcher::SeenBox box = boxes_->takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Parzello"));
    QCOMPARE(box.text, QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(scheduler_.CompletedJobs().size(), jobsBefore);

    QVERIFY(scheduler_.AddQueue(queue));
    QVERIFY(scheduler_.SetDefaultQueue(queue));
}

int main(int argc, char* argv[])
{
    return RunWithPrivateCupsScheduler<PolygonPrintoutTest>(argc, argv);
}

#include "polygon_printout_test.moc"
