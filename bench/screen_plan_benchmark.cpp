#include "german_offscreen.h"
#include "recorded_plan.h"

#include "app/mainunit.h"
#include "controls/numeric_spin_edit.h"
#include "controls/paint_box.h"
#include "corners/chosen_corners.h"
#include "corners/corner_search.h"
#include "geometry/measurements.h"
#include "plan/draw_plan.h"
#include "plan/screen_target.h"
#include "support/child_of.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

controls::NumericSpinEdit& Input(const app::TMainForm& form, const char* name)
{
    return *ChildOf<controls::NumericSpinEdit>(form, name);
}

geometry::Measurements SidesOf(const app::TMainForm& form)
{
    geometry::Measurements sides;
    sides.left = Input(form, "linksed").value();
    sides.right = Input(form, "rechtsed").value();
    sides.top = Input(form, "obened").value();
    sides.bottom = Input(form, "untened").value();
    return sides;
}

// What the window's own paint draws, taken from the window as it stands.
RecordingCanvas RecordPlan(const app::TMainForm& form, QSize size, const QPaintDevice& device)
{
    const geometry::Measurements sides = SidesOf(form);
    const geometry::TPlanCorners corners =
        corners::ChooseCorners(sides, form.Angle(), geometry::MakeWholeDegreeTables()).drawn;

    RecordingCanvas canvas(device.logicalDpiY(), MeasureOn(device));
    plan::DrawPlan(plan::ScreenTarget(canvas, size.width(), size.height()), corners,
                   form.CurrentPlanContent());
    return canvas;
}

// Whether the search strays on these sides, so that the exact corner is drawn.
bool DrawsTheExactCorner(const app::TMainForm& form)
{
    const geometry::Measurements sides = SidesOf(form);
    const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();
    const geometry::TPlanPoint drawn =
        corners::ChooseCorners(sides, form.Angle(), tables).drawn.TopRight;
    const geometry::TPlanPoint searched =
        corners::SearchCorners(sides, form.Angle(), tables).corners.TopRight;
    return drawn.X != searched.X || drawn.Y != searched.Y;
}

QImage BoxImage(QSize size)
{
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
}

// A plot as the user types it, and the one length that then changes.
struct Plot {
    const char* name;
    std::array<std::pair<const char*, double>, 7> inputs;
    const char* changedInput;
    double changedValue;
};

const Plot startValues{"start_values",
                       {{{"linksed", 20},
                         {"rechtsed", 20},
                         {"obened", 20},
                         {"untened", 20},
                         {"TeilLinksed", 10},
                         {"TeilUntenEd", 10},
                         {"QuerEd", 14.14}}},
                       "obened",
                       20.5};

// The search ends on the mirror image of the corner here, so the exact
// corner is drawn: the paint runs the search and the intersection.
const Plot exactCorner{"exact_corner",
                       {{{"linksed", 20},
                         {"rechtsed", 15},
                         {"obened", 15},
                         {"untened", 20},
                         {"TeilLinksed", 10},
                         {"TeilUntenEd", 10},
                         {"QuerEd", 14.14}}},
                       "obened",
                       15.5};

// The window on its result tab after a calculation of the plot, its paint
// box at the size of the benchmark; and beside it a paint box of the same
// size that only replays what the window's paint draws, for the plot as
// calculated (state 0) and with its one length changed (state 1).
class ScreenPlan {
public:
    ScreenPlan(QSize size, const Plot& plot)
        : size_(size), plot_(plot), windowBox_(*ChildOf<controls::PaintBox>(form_, "PaintBox1"))
    {
        for (const auto& [input, value] : plot.inputs)
            Input(form_, input).setValue(value);
        form_.show();
        ChildOf<QPushButton>(form_, "RenderBtn")->click();
        windowBox_.setFixedSize(size);
        QApplication::processEvents();
        const QImage device = BoxImage(size);
        for (int state : {1, 0}) {
            ChangeLength(state);
            plans_[state] = Prepare(RecordPlan(form_, size, device), device);
            drawsExactCorner_[state] = DrawsTheExactCorner(form_);
        }
        replay_.setFixedSize(size);
        replay_.setPaintHandler([this](QPainter& painter) {
            // The white the window fills its paint box with before the plan.
            painter.fillRect(QRect(QPoint(0, 0), size_), Qt::white);
            Replay(painter, plans_[state_]);
        });
    }

    QImage NewImage() const { return BoxImage(size_); }
    // Types the changed length (state 1) or the calculated one back (state 0).
    void ChangeLength(int state)
    {
        const double calculated =
            std::find_if(plot_.inputs.begin(), plot_.inputs.end(), [this](const auto& input) {
                return input.first == std::string_view(plot_.changedInput);
            })->second;
        Input(form_, plot_.changedInput).setValue(state == 0 ? calculated : plot_.changedValue);
    }
    bool DrawsExactCorner(int state) const { return drawsExactCorner_[state]; }
    // Renders into the image as Qt paints a widget: through its paint event.
    void PaintWindowBox(QImage& image) { windowBox_.render(&image); }
    void PaintReplay(QImage& image, int state)
    {
        state_ = state;
        replay_.render(&image);
    }

    // Whether the replay of both states draws what the window draws.
    bool ReplayIsThePaint()
    {
        QImage replay = NewImage();
        QImage window = NewImage();
        bool same = true;
        for (int state : {1, 0}) {
            ChangeLength(state);
            PaintReplay(replay, state);
            PaintWindowBox(window);
            same = same && replay == window;
        }
        return same;
    }

private:
    QSize size_;
    const Plot& plot_;
    app::TMainForm form_;
    controls::PaintBox& windowBox_;
    controls::PaintBox replay_;
    std::array<RecordedPlan, 2> plans_;
    std::array<bool, 2> drawsExactCorner_{};
    int state_ = 0;
};

// A paint with nothing changed since the last one: dragging, uncovering, a
// keystroke in the heading.
void Repaint(benchmark::State& state, ScreenPlan& screen)
{
    QImage image = screen.NewImage();
    screen.PaintWindowBox(image);
    for (auto _ : state)
        screen.PaintWindowBox(image);
}

void ReplayFloor(benchmark::State& state, ScreenPlan& screen)
{
    if (!screen.ReplayIsThePaint())
        state.SkipWithError("the replay draws another plan than the window");
    QImage image = screen.NewImage();
    for (auto _ : state)
        screen.PaintReplay(image, 0);
}

// A paint after one length has been typed anew, so that the corners are
// searched again; typing it is not timed.
void PaintAfterChange(benchmark::State& state, ScreenPlan& screen)
{
    QImage image = screen.NewImage();
    int changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changed = 1 - changed;
        screen.ChangeLength(changed);
        state.ResumeTiming();
        screen.PaintWindowBox(image);
    }
    screen.ChangeLength(0);
}

void ReplayAfterChange(benchmark::State& state, ScreenPlan& screen, bool drawsExactCorner)
{
    if (!screen.ReplayIsThePaint())
        state.SkipWithError("the replay draws another plan than the window");
    if (screen.DrawsExactCorner(0) != drawsExactCorner ||
        screen.DrawsExactCorner(1) != drawsExactCorner)
        state.SkipWithError(drawsExactCorner ? "the search does not stray on this plot"
                                             : "the search strays on this plot");
    QImage image = screen.NewImage();
    int changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changed = 1 - changed;
        state.ResumeTiming();
        screen.PaintReplay(image, changed);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    UseGermanOffscreen();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    const QSize designed(676, 257), fullHd(1920, 1080), ultraHd(3840, 2160);
    std::vector<std::unique_ptr<ScreenPlan>> screens;
    const auto screen = [&screens](QSize size, const Plot& plot) -> ScreenPlan& {
        return *screens.emplace_back(std::make_unique<ScreenPlan>(size, plot));
    };
    const auto name = [](const char* what, const Plot* plot, QSize size) {
        return std::string(what) + "/" + (plot ? std::string(plot->name) + "/" : "") +
               std::to_string(size.width()) + "x" + std::to_string(size.height());
    };
    for (const QSize size : {designed, fullHd, ultraHd}) {
        ScreenPlan& start = screen(size, startValues);
        benchmark::RegisterBenchmark(name("Repaint", nullptr, size).c_str(), Repaint,
                                     std::ref(start));
        benchmark::RegisterBenchmark(name("ReplayFloor", nullptr, size).c_str(), ReplayFloor,
                                     std::ref(start));
        if (size == ultraHd)
            continue;
        for (const Plot* plot : {&startValues, &exactCorner}) {
            ScreenPlan& changing = plot == &startValues ? start : screen(size, *plot);
            benchmark::RegisterBenchmark(name("PaintAfterChange", plot, size).c_str(),
                                         PaintAfterChange, std::ref(changing));
            benchmark::RegisterBenchmark(name("ReplayAfterChange", plot, size).c_str(),
                                         ReplayAfterChange, std::ref(changing),
                                         plot == &exactCorner);
        }
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
