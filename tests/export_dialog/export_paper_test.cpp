/*
 * Checks which paper the export dialog starts on when no paper is remembered, with a private CUPS
 * scheduler in place of the system's. main hands the test class to RunWithPrivateCupsScheduler,
 * which passes in the scheduler. Each data row adds a queue, with or without a PPD, may set its
 * orientation default, makes it the default queue, reads the preselected paper through
 * Preselected(), and removes the queue again.
 */
#include "export_dialog/export_dialog.h"
#include "print/default_paper.h"
#include "support/cups_test_main.h"
#include "support/private_cups_scheduler.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Lets sheet::Paper be used as a QTest data column.
Q_DECLARE_METATYPE(sheet::Paper)

// "Plan exportieren" starts on the default printer's paper, read from a CUPS
// scheduler of the test's own.
class ExportPaperTest : public QObject {
    Q_OBJECT

public:
    // Holds the scheduler by reference, so the scheduler must outlive the test object.
    explicit ExportPaperTest(PrivateCupsScheduler& scheduler) : scheduler_(scheduler) {}

private slots:
    void initTestCase();
    void withoutADefaultPrinterA4();
    void preselectsTheDefaultQueuesPaper_data();
    void preselectsTheDefaultQueuesPaper();

private:
    PrivateCupsScheduler& scheduler_;
    QTemporaryDir settingsFolder_;
};

namespace {

// Without a paper remembered from an earlier export.
sheet::Paper Preselected()
{
    // Cleared first, so the result comes from the printer's paper and not from a paper an earlier
    // dialog stored.
    QSettings(QStringLiteral("Parzello"), QStringLiteral("Parzello")).clear();
    const export_dialog::FourSidedSubject startValues{
        {20, 20, 20, 20, 10, 10, 14.14},
        plan_export::PresentationOf(true, QStringLiteral("Grundflächenberechnung"), ','),
        std::nullopt};
    // The dialog is only a temporary; its Settings().paper is all that is kept.
    return export_dialog::ExportDialog(startValues, {}, print::DefaultPrinterPaper(), nullptr)
        .Settings()
        .paper;
}

} // namespace

// What the dialog remembers goes to a folder of the test's own.
void ExportPaperTest::initTestCase()
{
    QVERIFY(settingsFolder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
}

void ExportPaperTest::withoutADefaultPrinterA4()
{
    // With no default queue set, the dialog starts on A4 portrait.
    QCOMPARE(Preselected(), (sheet::Paper{sheet::PaperSize::A4, sheet::Orientation::Portrait}));
}

void ExportPaperTest::preselectsTheDefaultQueuesPaper_data()
{
    QTest::addColumn<QString>("ppd");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<sheet::Paper>("paper");
    // Two rows share the Letter PPD, so it is named once.
    const QString letter = QStringLiteral(PRINTER_LETTER_PPD);
    QTest::newRow("A4") << QStringLiteral(PRINTER_600_DPI_PPD) << QString()
                        << sheet::Paper{sheet::PaperSize::A4, sheet::Orientation::Portrait};
    QTest::newRow("US Letter") << letter << QString()
                               << sheet::Paper{sheet::PaperSize::Letter,
                                               sheet::Orientation::Portrait};
    QTest::newRow("US Letter turned to landscape")
        << letter << QStringLiteral("4")
        << sheet::Paper{sheet::PaperSize::Letter, sheet::Orientation::Landscape};
    // A queue without a driver names no paper at all.
    QTest::newRow("a queue without a driver")
        << QString() << QString()
        << sheet::Paper{sheet::PaperSize::A4, sheet::Orientation::Portrait};
}

void ExportPaperTest::preselectsTheDefaultQueuesPaper()
{
    QFETCH(QString, ppd);
    QFETCH(QString, orientation);
    QFETCH(sheet::Paper, paper);
    const QString queue = QStringLiteral("ParzelloExport");
    // With an empty PPD the queue is added without a driver.
    QVERIFY(ppd.isEmpty() ? scheduler_.AddQueue(queue) : scheduler_.AddQueue(queue, ppd));
    if (!orientation.isEmpty())
        QVERIFY(scheduler_.SetQueueDefault(queue, QStringLiteral("orientation-requested"),
                                           orientation));
    QVERIFY(scheduler_.SetDefaultQueue(queue));

    QCOMPARE(Preselected(), paper);
    // Removed, so the next row starts without this queue.
    QVERIFY(scheduler_.RemoveQueue(queue));
}

int main(int argc, char* argv[])
{
    return RunWithPrivateCupsScheduler<ExportPaperTest>(argc, argv);
}

#include "export_paper_test.moc"
