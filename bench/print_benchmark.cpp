#include "german_offscreen.h"

#include "app/mainunit.h"
#include "print/print_job.h"
#include "support/child_of.h"
#include "support/modal_box_watcher.h"
#include "support/private_cups_scheduler.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include <benchmark/benchmark.h>
#include <cups/cups.h>

namespace {

const QString queue = QStringLiteral("Parzello");
const QString jobTitle = QStringLiteral("Grundflächenberechnung");
constexpr int jobTimeoutMs = 30000;

// The text of the newest job once the scheduler has printed it.
QString TextOfTheNextJob(const PrivateCupsScheduler& scheduler, qsizetype jobsBefore)
{
    const QDeadlineTimer deadline(jobTimeoutMs);
    while (scheduler.CompletedJobs().size() <= jobsBefore && !deadline.hasExpired())
        QThread::msleep(20);
    const QList<PrivateCupsScheduler::Job> jobs = scheduler.CompletedJobs();
    return jobs.size() > jobsBefore ? scheduler.DocumentText(jobs.last().id) : QString();
}

// The scheduler keeps every job it printed and takes no more than 500, and
// grows slower with every job it keeps; so each print's job goes again at
// once, outside the timing.
void DropEveryJob(benchmark::State& state)
{
    state.PauseTiming();
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), CUPS_JOBID_ALL, 1);
    state.ResumeTiming();
}

// "Drucken" in the window on its result tab, after a calculation of the
// start values: search, layout, the page as PDF and the job handed to CUPS.
void DurckBtnClick(benchmark::State& state, app::TMainForm& form,
                   const PrivateCupsScheduler& scheduler)
{
    const ModalBoxWatcher boxes;
    QPushButton& print = *ChildOf<QPushButton>(form, "DurckBtn");
    const qsizetype jobsBefore = scheduler.CompletedJobs().size();
    print.click();
    if (!TextOfTheNextJob(scheduler, jobsBefore)
             .contains(QStringLiteral("Die Grundfläche beträgt 400 m²")))
        state.SkipWithError("the printed page does not show the plan");
    for (auto _ : state) {
        print.click();
        DropEveryJob(state);
    }
    if (!boxes.boxes().isEmpty())
        state.SkipWithError(qPrintable(boxes.boxes().first().text));
}

// "Drucken" once in a freshly started window, loading of the print module
// and its libraries included: each run is a process of its own, which
// reports the processor time of its first print.
void FirstDurckBtnClick(benchmark::State& state, const PrivateCupsScheduler& scheduler)
{
    const auto firstPrint = [&state]() -> double {
        QProcess child;
        child.start(QStringLiteral(FIRST_PRINT), {});
        if (!child.waitForFinished(jobTimeoutMs) || child.exitCode() != 0) {
            state.SkipWithError(qPrintable(QString::fromLocal8Bit(child.readAllStandardError())));
            return 0.0;
        }
        return child.readAllStandardOutput().trimmed().toDouble();
    };
    const qsizetype jobsBefore = scheduler.CompletedJobs().size();
    firstPrint();
    if (!TextOfTheNextJob(scheduler, jobsBefore)
             .contains(QStringLiteral("Die Grundfläche beträgt 400 m²")))
        state.SkipWithError("the first printed page does not show the plan");
    for (auto _ : state) {
        state.SetIterationTime(firstPrint());
        DropEveryJob(state);
    }
}

// The same printer, the same settings and the same way to the scheduler,
// with nothing on the page.
void EmptyPage(benchmark::State& state)
{
    for (auto _ : state) {
        print::PrintJob job(jobTitle);
        job.Finish();
        DropEveryJob(state);
    }
    state.counters["dots_per_inch"] = print::PrintJob(jobTitle).DotsPerInchX();
}

} // namespace

int main(int argc, char* argv[])
{
    UseGermanOffscreen();
    PrivateCupsScheduler scheduler;
    scheduler.UseInThisProcess();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (const QString error = scheduler.Start(); !error.isEmpty())
        qFatal("%s", qPrintable(error));
    if (!scheduler.AddQueue(queue, QStringLiteral(PRINTER_PPD)) ||
        !scheduler.SetDefaultQueue(queue))
        qFatal("no print queue");

    app::TMainForm form;
    form.show();
    ChildOf<QPushButton>(form, "RenderBtn")->click();
    benchmark::RegisterBenchmark("Print/DurckBtnClick", DurckBtnClick, std::ref(form),
                                 std::cref(scheduler));
    benchmark::RegisterBenchmark("Print/EmptyPage", EmptyPage);
    // A process start per run: a few runs say enough.
    benchmark::RegisterBenchmark("Print/FirstDurckBtnClick", FirstDurckBtnClick,
                                 std::cref(scheduler))
        ->UseManualTime()
        ->Iterations(3);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
