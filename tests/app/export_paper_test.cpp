/*
 * Checks which paper "Plan exportieren" preselects from the default queue of a private CUPS
 * scheduler. Each data row adds a queue named ParzelloExport, with or without a PPD, may set its
 * orientation-requested default, and makes it the default queue. It then compares the dialog's
 * paper and removes the queue again. main passes a scheduler to the test object through
 * RunWithPrivateCupsScheduler, and the test class can only be built with one.
 */
#include "app/default_paper.h"
#include "app/export_dialog.h"
#include "support/cups_test_main.h"
#include "support/private_cups_scheduler.h"

#include <QApplication>
#include <QTest>

Q_DECLARE_METATYPE(plan::Paper)

// "Plan exportieren" starts on the default printer's paper, read from a CUPS
// scheduler of the test's own.
class ExportPaperTest : public QObject {
    Q_OBJECT

public:
    explicit ExportPaperTest(PrivateCupsScheduler& scheduler) : scheduler_(scheduler) {}

private slots:
    void withoutADefaultPrinterA4();
    void preselectsTheDefaultQueuesPaper_data();
    void preselectsTheDefaultQueuesPaper();

private:
    PrivateCupsScheduler& scheduler_;
};

namespace {

// Builds a parentless dialog from whatever DefaultPrinterPaper reports at this moment, so each
// call follows the scheduler's current default queue.
plan::Paper Preselected()
{
    return ExportDialog(DefaultPrinterPaper(), nullptr).Settings().paper;
}

} // namespace

// Declared first, so Qt Test runs it before any data row has added a queue.
void ExportPaperTest::withoutADefaultPrinterA4()
{
    QCOMPARE(Preselected(), (plan::Paper{plan::PaperSize::A4, plan::Orientation::Portrait}));
}

void ExportPaperTest::preselectsTheDefaultQueuesPaper_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<plan::Paper>("paper");
    const QString letter = QStringLiteral(PRINTER_LETTER_PPD);
    QTest::newRow("A4") << QStringLiteral(PRINTER_600_DPI_PPD) << QString()
                        << plan::Paper{plan::PaperSize::A4, plan::Orientation::Portrait};
    QTest::newRow("US Letter") << letter << QString()
                               << plan::Paper{plan::PaperSize::Letter, plan::Orientation::Portrait};
    // The orientation-requested value 4 is the IPP enum for landscape.
    QTest::newRow("US Letter turned to landscape")
        << letter << QStringLiteral("4")
        << plan::Paper{plan::PaperSize::Letter, plan::Orientation::Landscape};
    // A queue without a driver names no paper at all.
    QTest::newRow("a queue without a driver")
        << QString() << QString() << plan::Paper{plan::PaperSize::A4, plan::Orientation::Portrait};
}

void ExportPaperTest::preselectsTheDefaultQueuesPaper()
{
    QFETCH(QString, ppd);
    QFETCH(QString, orientation);
    QFETCH(plan::Paper, paper);
    const QString queue = QStringLiteral("ParzelloExport");
    // An empty ppd column adds a queue without a driver.
    QVERIFY(ppd.isEmpty() ? scheduler_.AddQueue(queue) : scheduler_.AddQueue(queue, ppd));
    if (!orientation.isEmpty())
        QVERIFY(scheduler_.SetQueueDefault(queue, QStringLiteral("orientation-requested"),
                                           orientation));
    QVERIFY(scheduler_.SetDefaultQueue(queue));

    QCOMPARE(Preselected(), paper);
    // A failed QCOMPARE above returns early and skips this removal, so the queue then stays for
    // the next row.
    QVERIFY(scheduler_.RemoveQueue(queue));
}

int main(int argc, char* argv[])
{
    return RunWithPrivateCupsScheduler<ExportPaperTest>(argc, argv);
}

#include "export_paper_test.moc"
