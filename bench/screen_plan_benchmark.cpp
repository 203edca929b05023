#include "recorded_plan.h"

#include "app/mainunit.h"
#include "controls/numeric_spin_edit.h"
#include "controls/paint_box.h"
#include "geometry/corner_search.h"
#include "geometry/measurements.h"
#include "plan/draw_plan.h"
#include "plan/screen_target.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The widgets are found by name, as a user finds them by their labels.
template <typename T>
T& Child(const QWidget& window, const char* name)
{
    auto* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return *child;
}

double Length(const TMainForm& form, const char* name)
{
    return Child<NumericSpinEdit>(form, name).value();
}

// What the window's own paint draws, taken from the window as it stands.
plan::RecordingCanvas RecordPlan(const TMainForm& form, QSize size, const QPaintDevice& device)
{
    geometry::Measurements sides;
    sides.left = Length(form, "linksed");
    sides.right = Length(form, "rechtsed");
    sides.top = Length(form, "obened");
    sides.bottom = Length(form, "untened");
    const geometry::TPlanCorners corners =
        geometry::SearchCorners(sides, form.Angle(), geometry::MakeWholeDegreeTables()).corners;

    plan::RecordingCanvas canvas(device.logicalDpiY(), MeasureOn(device));
    plan::DrawPlan(plan::ScreenTarget(canvas, size.width(), size.height()), corners,
                   form.CurrentPlanContent());
    return canvas;
}

QImage BoxImage(QSize size)
{
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
}

// The window on its result tab after a calculation of the start values,
// its paint box at the size of the benchmark; and beside it a paint box
// of the same size that only replays what the window's paint draws.
class ScreenPlan {
public:
    explicit ScreenPlan(QSize size)
        : size_(size), windowBox_(Child<PaintBox>(form_, "PaintBox1"))
    {
        form_.show();
        Child<QPushButton>(form_, "RenderBtn").click();
        windowBox_.setFixedSize(size);
        QApplication::processEvents();
        const QImage device = BoxImage(size);
        plan_ = Prepare(RecordPlan(form_, size, device), size, device);
        replay_.setFixedSize(size);
        replay_.setPaintHandler([this](QPainter& painter) { Replay(painter, plan_); });
    }

    QImage NewImage() const { return BoxImage(size_); }
    // Renders into the image as Qt paints a widget: through its paint event.
    void PaintWindowBox(QImage& image) { windowBox_.render(&image); }
    void PaintReplay(QImage& image) { replay_.render(&image); }

private:
    QSize size_;
    TMainForm form_;
    PaintBox& windowBox_;
    PaintBox replay_;
    RecordedPlan plan_;
};

void PaintBox1Paint(benchmark::State& state, ScreenPlan& screen)
{
    QImage image = screen.NewImage();
    for (auto _ : state)
        screen.PaintWindowBox(image);
}

void ReplayFloor(benchmark::State& state, ScreenPlan& screen)
{
    QImage image = screen.NewImage();
    QImage window = screen.NewImage();
    screen.PaintReplay(image);
    screen.PaintWindowBox(window);
    if (image != window)
        state.SkipWithError("the replay draws another plan than the window");
    for (auto _ : state)
        screen.PaintReplay(image);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    ScreenPlan designed(QSize(676, 257));
    ScreenPlan fullScreen(QSize(1920, 1080));
    benchmark::RegisterBenchmark("PaintBox1Paint/676x257", PaintBox1Paint, std::ref(designed));
    benchmark::RegisterBenchmark("ReplayFloor/676x257", ReplayFloor, std::ref(designed));
    benchmark::RegisterBenchmark("PaintBox1Paint/1920x1080", PaintBox1Paint, std::ref(fullScreen));
    benchmark::RegisterBenchmark("ReplayFloor/1920x1080", ReplayFloor, std::ref(fullScreen));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
