#include "german_offscreen.h"
#include "recorded_plan.h"

#include "files/calculation_set.h"
#include "files/replacement_file.h"
#include "plan_export/plot_export.h"
#include "plan_export/sheet_documents.h"
#include "sheet/true_scale_sheet.h"
#include "support/recording_canvas.h"
#include "support/start_values.h"
#include "support/temporary_folder.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace {

constexpr sheet::Paper a4Upright{sheet::PaperSize::A4, sheet::Orientation::Portrait};

// The start values exported as a German user exports them: PDF on A4
// upright at 1:200.
plan_export::PlotExport PrepareStartValues()
{
    const files::CalculationSet set = StartValues();
    plan_export::ExportSettings settings;
    settings.format = plan_export::ExportFormat::Pdf;
    settings.paper = a4Upright;
    settings.scale = 200;
    return plan_export::PlotExport::Prepare(
        set.lengths,
        plan_export::PresentationOf(set.showDiagonal, QString::fromStdString(set.heading), ','),
        settings, {});
}

// The sheet the export draws, captured by the recording canvas on the PDF
// writer itself, so that its texts are measured at the writer's resolution.
RecordedPlan RecordSheet(const plan_export::PlotExport& plotExport, const sheet::Paper& paper)
{
    RecordedPlan sheet;
    const sheet::TrueScalePlot& plot = plotExport.Plot();
    plan_export::PdfPage(
        paper, QString::fromStdString(plot.content.heading), [&](QPainter& painter) {
            const QPaintDevice& writer = *painter.device();
            RecordingCanvas canvas(writer.logicalDpiY(), MeasureOn(writer));
            const int denominator = plotExport.ScaleDenominator();
            sheet::DrawTrueScaleSheet(canvas, paper, denominator, plot, plotExport.Texts());
            sheet = Prepare(canvas, writer);
        });
    return sheet;
}

// The start values' export and the recording of its sheet.
struct StartValuesSheet {
    StartValuesSheet()
        : plotExport(PrepareStartValues()),
          title(QString::fromStdString(plotExport.Plot().content.heading)),
          recording(RecordSheet(plotExport, a4Upright))
    {
    }

    // What the floor writes: the recording drawn again into the same writer,
    // on the same page, with the same pen and brush.
    QByteArray Replayed() const
    {
        return plan_export::PdfPage(a4Upright, title, [this](QPainter& painter) {
            plan_export::PrepareSheetPainter(painter);
            Replay(painter, recording);
        });
    }

    plan_export::PlotExport plotExport;
    QString title;
    RecordedPlan recording;
};

// Puts the bytes in place of the file as the export puts its own: written
// beside it, flushed to the disk and renamed.
void WriteAsTheExportDoes(const std::string& path, const QByteArray& bytes)
{
    std::optional<files::ReplacementFile> file =
        files::ReplacementFile::CreateFor(path, static_cast<std::int64_t>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot create " + path);
    file->File().WriteAll(std::as_bytes(std::span(bytes.constData(), bytes.size())));
    file->Commit();
}

// What the export's figure does once: "Exportieren..." or parzello --export,
// the calculation afresh, the sheet laid out into the PDF writer and the file
// put in place. Callgrind counts it by name, so it stays out of line.
[[gnu::noinline]] void ExportStartValues(const std::string& target)
{
    PrepareStartValues().WriteTo(QFile::decodeName(target.c_str()));
}

// What the floor does once: the recorded sheet into the same writer, its file
// put in place the same way. Callgrind counts it by name.
[[gnu::noinline]] void WriteReplayedSheet(const StartValuesSheet& sheet, const std::string& target)
{
    WriteAsTheExportDoes(target, sheet.Replayed());
}

// The page as pdftoppm renders it, in grey at 150 dots per inch; a null image
// when it cannot.
QImage RenderedPage(const std::string& pdf)
{
    const QString file = QFile::decodeName(pdf.c_str());
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                    QStringLiteral("-singlefile"), file, file});
    if (!pdftoppm.waitForFinished() || pdftoppm.exitStatus() != QProcess::NormalExit ||
        pdftoppm.exitCode() != 0)
        return QImage();
    return QImage(file + QStringLiteral(".pgm"));
}

// Why the floor's PDF does not show the sheet the export writes, if it does not.
std::optional<std::string> ReplayDiffersFromExport(const StartValuesSheet& sheet)
{
    const TemporaryFolder folder;
    const std::string exported = folder.Path("Plan.pdf");
    const std::string replayed = folder.Path("Wiedergabe.pdf");
    ExportStartValues(exported);
    WriteReplayedSheet(sheet, replayed);
    const QImage exportedPage = RenderedPage(exported);
    if (exportedPage.isNull())
        return "pdftoppm cannot render the exported PDF";
    QImage blank(exportedPage.size(), exportedPage.format());
    blank.fill(Qt::white);
    if (exportedPage == blank)
        return "the exported page is blank";
    if (RenderedPage(replayed) != exportedPage)
        return "the replay shows another sheet than the export";
    return std::nullopt;
}

// The size of the file written, to show that both write a page alike.
double FileSize(const std::string& path)
{
    return static_cast<double>(QFile(QFile::decodeName(path.c_str())).size());
}

void PdfExport(benchmark::State& state)
{
    const TemporaryFolder folder;
    const std::string target = folder.Path("Plan.pdf");
    for (auto _ : state)
        ExportStartValues(target);
    state.counters["bytes"] = FileSize(target);
}

void PdfReplayFloor(benchmark::State& state, const StartValuesSheet& sheet)
{
    if (const std::optional<std::string> difference = ReplayDiffersFromExport(sheet))
        state.SkipWithError(difference->c_str());
    const TemporaryFolder folder;
    const std::string target = folder.Path("Plan.pdf");
    for (auto _ : state)
        WriteReplayedSheet(sheet, target);
    state.counters["bytes"] = FileSize(target);
}

} // namespace

int main(int argc, char* argv[])
{
    UseGermanOffscreen();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    const StartValuesSheet sheet;
    benchmark::RegisterBenchmark("PdfExport/start_values", PdfExport);
    benchmark::RegisterBenchmark("PdfReplayFloor/start_values", PdfReplayFloor, std::cref(sheet));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
