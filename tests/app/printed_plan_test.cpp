#include "app/mainunit.h"
#include "print/print_job.h"
#include "support/cups_test_main.h"
#include "support/loaded_library.h"
#include "support/main_form_fixture.h"
#include "support/modal_box_watcher.h"
#include "support/private_cups_scheduler.h"
#include "support/shown_main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QRectF>
#include <QSizeF>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const QString queue = QStringLiteral("Parzello");
const QString jobTitle = QStringLiteral("Grundflächenberechnung");
const QString areaLine = QStringLiteral("Die Grundfläche beträgt 400 m²");
const QString diagonalLabel = QStringLiteral("28,28 m");
const QString sideLabel = QStringLiteral("20 m");
// The angle of the start values, 89.98°, as the result tab rounds it.
const QString angleLabel = QStringLiteral("90 °");
constexpr int jobTimeoutMs = 30000;

enum class Trigger { ClickPrint, EnterInHeading };

} // namespace

Q_DECLARE_METATYPE(Trigger)

// Prints through the real window to a CUPS scheduler of the test's own and
// reads back what reached it.
class PrintedPlanTest : public MainFormFixture {
    Q_OBJECT

public:
    explicit PrintedPlanTest(PrivateCupsScheduler& scheduler) : scheduler_(scheduler) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsThePlanOnOnePage_data();
    void printsThePlanOnOnePage();
    void anErrorOnThePagePrintsNothing();
    void aQueueThatRefusesTheJobIsReported();
    void withoutADefaultPrinterTheWindowStaysAsItWas();
    void drawsAtThePrintersOwnResolution_data();
    void drawsAtThePrintersOwnResolution();
    void printsWithQtsPdfWriterAlone();
    void printsOnTheQueueTheUserChose();
    void aFoldedSearchPrintsTheExactCorner();
    void printsOnTheQueuesOwnPaper_data();
    void printsOnTheQueuesOwnPaper();

private:
    void expectTheNextPrintAsTheOnlyNewJob(qsizetype jobsBefore);

    PrivateCupsScheduler& scheduler_;
    std::unique_ptr<ModalBoxWatcher> boxes_;
};

void PrintedPlanTest::initTestCase()
{
    QVERIFY(scheduler_.AddQueue(queue));
    QVERIFY(scheduler_.SetDefaultQueue(queue));
}

// The window on its result tab, after a calculation of the start values.
void PrintedPlanTest::init()
{
    form_ = ShowMainForm();
    boxes_ = std::make_unique<ModalBoxWatcher>();
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(form_->Area(), 400.0);
}

void PrintedPlanTest::cleanup()
{
    boxes_.reset();
    form_.reset();
}

void PrintedPlanTest::printsThePlanOnOnePage_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("showDiagonal");
    QTest::newRow("click on Drucken")
        << Trigger::ClickPrint << QStringLiteral("Garten am Südhang") << true;
    QTest::newRow("Enter in the heading")
        << Trigger::EnterInHeading << QStringLiteral("Flurstück 12/3") << true;
    QTest::newRow("without the diagonal")
        << Trigger::ClickPrint << QStringLiteral("Ohne Diagonale") << false;
}

void PrintedPlanTest::printsThePlanOnOnePage()
{
    QFETCH(Trigger, trigger);
    QFETCH(QString, heading);
    QFETCH(bool, showDiagonal);
    auto* headingField = child<QLineEdit>("captionEd");
    headingField->setText(heading);
    child<QCheckBox>("ShowDiagonal")->setChecked(showDiagonal);
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();

    if (trigger == Trigger::ClickPrint) {
        child<QPushButton>("DurckBtn")->click();
    } else {
        headingField->setFocus();
        QTest::keyClick(headingField, Qt::Key_Return);
    }

    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    const PrivateCupsScheduler::Job job = scheduler_.CompletedJobs().last();
    // The job keeps its title whatever the heading says.
    QCOMPARE(job.name, jobTitle);
    const QString page = scheduler_.DocumentText(job.id);
    QCOMPARE(page.count(u'\f'), 1);
    QVERIFY2(page.contains(heading), qPrintable(page));
    QVERIFY2(page.contains(areaLine), qPrintable(page));
    QVERIFY2(page.contains(angleLabel), qPrintable(page));
    QCOMPARE(page.count(sideLabel), 4);
    QCOMPARE(page.contains(diagonalLabel), showDiagonal);
}

// Prints the start values once more and expects exactly that page as the
// one new job: a page of a failed print would have come before it.
void PrintedPlanTest::expectTheNextPrintAsTheOnlyNewJob(qsizetype jobsBefore)
{
    child<QPushButton>("DurckBtn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    const QString page = scheduler_.DocumentText(scheduler_.CompletedJobs().last().id);
    QVERIFY2(page.contains(areaLine), qPrintable(page));
    QCOMPARE(page.count(sideLabel), 4);
}

void PrintedPlanTest::anErrorOnThePagePrintsNothing()
{
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();
    // The page has begun when the corner search overflows.
    setInput("rechtsed", QStringLiteral("1E308"));
    setInput("untened", QStringLiteral("1E308"));
    child<QPushButton>("DurckBtn")->click();
    const ModalBoxWatcher::SeenBox box = boxes_->takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Parzello"));
    QCOMPARE(box.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(box.icon, QMessageBox::Critical);

    setInput("rechtsed", QStringLiteral("20"));
    setInput("untened", QStringLiteral("20"));
    expectTheNextPrintAsTheOnlyNewJob(jobsBefore);
}

void PrintedPlanTest::aQueueThatRefusesTheJobIsReported()
{
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();
    QVERIFY(scheduler_.SetAcceptingJobs(queue, false));
    child<QPushButton>("DurckBtn")->click();
    const ModalBoxWatcher::SeenBox box = boxes_->takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Parzello"));
    QCOMPARE(box.text, QStringLiteral("Ausgewählter Drucker ist ungültig."));

    QVERIFY(scheduler_.SetAcceptingJobs(queue, true));
    expectTheNextPrintAsTheOnlyNewJob(jobsBefore);
}

void PrintedPlanTest::withoutADefaultPrinterTheWindowStaysAsItWas()
{
    // Removing the only queue leaves the scheduler without a default.
    QVERIFY(scheduler_.RemoveQueue(queue));
    const QStringList labelsBefore = labels();
    const QString headingBefore = child<QLineEdit>("captionEd")->text();

    child<QPushButton>("DurckBtn")->click();
    const ModalBoxWatcher::SeenBox box = boxes_->takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Parzello"));
    QCOMPARE(box.text, QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(child<QTabWidget>("PageControl1")->currentIndex(), 1);
    QCOMPARE(labels(), labelsBefore);
    QCOMPARE(child<QLineEdit>("captionEd")->text(), headingBefore);
    QCOMPARE(scheduler_.CompletedJobs().size(), 0);

    // A default set again is found at once: nothing of the missing one stays.
    QVERIFY(scheduler_.AddQueue(queue));
    QVERIFY(scheduler_.SetDefaultQueue(queue));
    expectTheNextPrintAsTheOnlyNewJob(0);
}

void PrintedPlanTest::drawsAtThePrintersOwnResolution_data()
{
    // Empty for a queue without a driver, which takes the PDF as it is.
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("600 dots per inch") << QStringLiteral(PRINTER_600_DPI_PPD) << 600;
    QTest::newRow("a queue without a driver, in high resolution") << QString() << 1200;
}

void PrintedPlanTest::drawsAtThePrintersOwnResolution()
{
    QFETCH(QString, ppd);
    QFETCH(int, dotsPerInch);
    const QString resolutionQueue = QStringLiteral("ParzelloResolution");
    QVERIFY(ppd.isEmpty() ? scheduler_.AddQueue(resolutionQueue)
                          : scheduler_.AddQueue(resolutionQueue, ppd));
    QVERIFY(scheduler_.SetDefaultQueue(resolutionQueue));
    {
        print::PrintJob job(QStringLiteral("Grundflächenberechnung"));
        QCOMPARE(job.DotsPerInchX(), dotsPerInch);
        QCOMPARE(job.Page().device()->logicalDpiY(), dotsPerInch);
    }
    QVERIFY(scheduler_.RemoveQueue(resolutionQueue));
    QVERIFY(scheduler_.SetDefaultQueue(queue));
}

// The queue's paper and resolution come from CUPS, so the job needs no more
// of Qt than its PDF writer: Qt Print Support and its CUPS plugin would ask
// the scheduler everything once more on every print.
void PrintedPlanTest::printsWithQtsPdfWriterAlone()
{
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();
    child<QPushButton>("DurckBtn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    QVERIFY(IsLoaded("libcups"));
    QVERIFY(!IsLoaded("libQt6PrintSupport"));
    QVERIFY(!IsLoaded("libcupsprintersupport"));
}

// The sampled search folds this plot's corner inwards, to (6.46; -6.46);
// the page shows the plot whose area it prints, with its corner where the
// circles of 15 m around the top-left and bottom-right corners meet outside.
void PrintedPlanTest::aFoldedSearchPrintsTheExactCorner()
{
    setInput("rechtsed", QStringLiteral("15"));
    setInput("obened", QStringLiteral("15"));
    child<QTabWidget>("PageControl1")->setCurrentIndex(0);
    child<QPushButton>("RenderBtn")->click();
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();

    child<QPushButton>("DurckBtn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    const QString page = scheduler_.DocumentText(scheduler_.CompletedJobs().last().id);
    QVERIFY2(page.contains(QStringLiteral("Die Grundfläche beträgt 270,79 m²")), qPrintable(page));
    // Half the chord of the two circles, 5 m, out from the diagonal's middle;
    // the angle of the start values, 89.98°, moves it by less than 0.01 m.
    const double outwards = 5 / std::sqrt(2.0);
    QVERIFY(std::abs(form_->CornerX() - (10 + outwards)) < 0.02);
    QVERIFY(std::abs(form_->CornerY() - (-10 - outwards)) < 0.02);
}

// The user's own choice of queue (LPDEST) comes before the scheduler's
// default.
void PrintedPlanTest::printsOnTheQueueTheUserChose()
{
    const QString chosen = QStringLiteral("ParzelloChosen");
    QVERIFY(scheduler_.AddQueue(chosen));
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();
    qputenv("LPDEST", chosen.toUtf8());
    child<QPushButton>("DurckBtn")->click();
    qunsetenv("LPDEST");
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    const QString printedOn = scheduler_.CompletedJobs().last().queue;
    QVERIFY(scheduler_.RemoveQueue(chosen));
    QCOMPARE(printedOn, chosen);
}

void PrintedPlanTest::printsOnTheQueuesOwnPaper_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QSizeF>("pageSize");
    // Where the printable area begins on the page, in points.
    QTest::addColumn<QPointF>("printableCorner");
    QTest::addColumn<QSizeF>("printableSize");

    const QString letter = QStringLiteral(PRINTER_LETTER_PPD);
    QTest::newRow("A4 with edges of 18 points")
        << QStringLiteral(PRINTER_600_DPI_PPD) << QString() << QSizeF(595, 842) << QPointF(18, 18)
        << QSizeF(559, 806);
    QTest::newRow("US Letter whose edges all differ")
        << letter << QString() << QSizeF(612, 792) << QPointF(9, 45) << QSizeF(585, 720);
    // Turned a quarter anticlockwise: the page's top lies along the paper's
    // left edge (9 points), its left along the paper's bottom (27).
    QTest::newRow("US Letter turned to landscape")
        << letter << QStringLiteral("4") << QSizeF(792, 612) << QPointF(27, 9) << QSizeF(720, 585);
    // A quarter clockwise: the top along the paper's right edge (18), the
    // left along its top (45).
    QTest::newRow("US Letter turned to reverse landscape")
        << letter << QStringLiteral("5") << QSizeF(792, 612) << QPointF(45, 18) << QSizeF(720, 585);
}

// The heading stands 30 points (the margin m) from the printable area's
// corner, the area line 60 points below its top, and nothing of the plan
// lies outside the printable area.
void PrintedPlanTest::printsOnTheQueuesOwnPaper()
{
    QFETCH(QString, ppd);
    QFETCH(QString, orientation);
    QFETCH(QSizeF, pageSize);
    QFETCH(QPointF, printableCorner);
    QFETCH(QSizeF, printableSize);
    const QString paperQueue = QStringLiteral("ParzelloPaper");
    QVERIFY(scheduler_.AddQueue(paperQueue, ppd));
    if (!orientation.isEmpty())
        QVERIFY(scheduler_.SetQueueDefault(paperQueue, QStringLiteral("orientation-requested"),
                                           orientation));
    QVERIFY(scheduler_.SetDefaultQueue(paperQueue));
    child<QLineEdit>("captionEd")->setText(QStringLiteral("Kopfzeile"));
    const qsizetype jobsBefore = scheduler_.CompletedJobs().size();

    child<QPushButton>("DurckBtn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(scheduler_.CompletedJobs().size(), jobsBefore + 1, jobTimeoutMs);
    QVERIFY(boxes_->boxes().isEmpty());
    const PrivateCupsScheduler::Page page =
        scheduler_.DocumentPage(scheduler_.CompletedJobs().last().id);
    QVERIFY(scheduler_.RemoveQueue(paperQueue));
    QVERIFY(scheduler_.SetDefaultQueue(queue));

    QCOMPARE(page.size, pageSize);
    constexpr double margin = 30;
    // Positions in dots, read back in points rounded to hundredths.
    constexpr double tolerance = 0.05;
    const QRectF printable(printableCorner, printableSize);
    QRectF heading;
    QRectF areaLine;
    for (const PrivateCupsScheduler::Word& word : page.words) {
        QVERIFY2(
            printable.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(word.box),
            qPrintable(word.text));
        if (word.text == u"Kopfzeile")
            heading = word.box;
        if (word.text == u"Die")
            areaLine = word.box;
    }
    QVERIFY(!heading.isNull() && !areaLine.isNull());
    QVERIFY(qAbs(heading.left() - (printable.left() + margin)) < tolerance);
    QVERIFY(qAbs(heading.top() - (printable.top() + margin)) < tolerance);
    QVERIFY(qAbs(areaLine.left() - (printable.left() + margin)) < tolerance);
    QVERIFY(qAbs(areaLine.top() - (printable.top() + 2 * margin)) < tolerance);
}

int main(int argc, char* argv[])
{
    return RunWithPrivateCupsScheduler<PrintedPlanTest>(argc, argv);
}

#include "printed_plan_test.moc"
