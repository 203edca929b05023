#include "app/mainunit.h"
#include "plan_export/plot_export.h"
#include "support/child_of.h"
#include "support/loaded_library.h"
#include "support/shown_main_form.h"
#include "support/start_values.h"

#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Qt SVG itself is loaded at start all the same: the first picture that the
// form reads brings every image plugin of the system, the SVG plugin with it.
const char* const exportLibraries[] = {"libparzello_export.so", "libdxflib"};

// Writes the start values in the format and returns the file.
QByteArray ExportStartValues(plan_export::ExportFormat format, const QString& target)
{
    const files::CalculationSet start = StartValues();
    plan_export::ExportSettings settings;
    settings.format = format;
    plan_export::PlotExport::Prepare(
        start.lengths,
        plan_export::PresentationOf(start.showDiagonal, QString::fromStdString(start.heading), ','),
        settings, {})
        .WriteTo(target);
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// dxflib comes with the export module on the first export as SVG or DXF, not
// with the window, nor with a PDF export.
class ExportModuleTest : public QObject {
    Q_OBJECT

private slots:
    void exportLibrariesLoadOnTheFirstSvgOrDxfExport();
};

void ExportModuleTest::exportLibrariesLoadOnTheFirstSvgOrDxfExport()
{
    const auto form = ShowMainForm();
    ChildOf<QTabWidget>(*form, "PageControl1")->setCurrentIndex(1);
    QTest::qWait(50);
    for (const char* library : exportLibraries)
        QVERIFY2(!IsLoaded(library), library);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    using plan_export::ExportFormat;
    QVERIFY(ExportStartValues(ExportFormat::Pdf, dir.filePath("plan.pdf")).startsWith("%PDF-"));
    for (const char* library : exportLibraries)
        QVERIFY2(!IsLoaded(library), library);

    QVERIFY(ExportStartValues(ExportFormat::Dxf, dir.filePath("plan.dxf")).endsWith("EOF\n"));
    for (const char* library : exportLibraries)
        QVERIFY2(IsLoaded(library), library);
    QVERIFY(ExportStartValues(ExportFormat::Svg, dir.filePath("plan.svg")).contains("<svg"));
}

QTEST_MAIN(ExportModuleTest)
#include "export_module_test.moc"
