#pragma once

#include "corners/corner_cache.h"
#include "geometry/plan_corners.h"
#include "geometry/whole_degree_tables.h"
#include "plan/plan_content.h"
#include "plan/text_metrics_cache.h"
#include "plan_export/place_and_date.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QPainter;

namespace controls {
class FileDialog;
class NumericSpinEdit;
} // namespace controls

namespace Ui {
class TMainForm;
}

namespace geometry {
struct Measurements;
}

namespace plan {
struct TPlanTarget;
}

namespace export_dialog {
class ExportCommand;
}
namespace polygon_window {
class PolygonWindow;
}

namespace app {

class AccuracyWindow;

// The program's one window: the input tab with the seven measurements, the
// result tab with the figures and the plan, and the file commands above
// them. It owns the results of the last calculation and hands the real work
// to the geometry, plan and file code.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The results as the last calculation (and, for the corner, the last
    // paint or print) left them.
    double Diagonal() const { return FDiagonal; }
    double AngleDegrees() const { return FAngleDegrees; }
    double Area() const { return FArea; }
    double CornerX() const { return FCornerX; }
    double CornerY() const { return FCornerY; }
    double Angle() const { return FAngle; }

    // What the plan shows when it is drawn now: the sides as the inputs read
    // now, the figures of the last calculation, the heading and the area line.
    plan::PlanContent CurrentPlanContent() const;

    // Opens a calculation file as "Öffnen..." does once its dialog has
    // chosen the name, with the same messages; the open dialog then proposes
    // that file.
    void OpenCalculationFile(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void RenderBtnClick();
    void TabSheet2Show();
    void SpeedButton1Click();
    void ReadCalculationFile(const QString& name);
    void SpeedButton2Click();
    void exportButtonClick();
    void PaintBox1Paint(QPainter& painter);
    void ShowDiagonalClick();
    void captionEdChange();
    void DurckBtnClick();
    void OpenAccuracyWindow();
    AccuracyWindow& Accuracy();
    void OpenPolygonWindow();

    geometry::TPlanCorners FindTopRightCorner(const geometry::Measurements& sides);
    void DrawPlan(const plan::TPlanTarget& target);
    plan::PlanContent PlanContentOf(const geometry::Measurements& sides) const;

    void ConnectHandlers();
    void ConnectShortcuts();
    void PrintFromEitherTab();
    geometry::Measurements ReadMeasurements() const;
    using LengthInputTable =
        std::array<std::pair<double geometry::Measurements::*, controls::NumericSpinEdit*>, 7>;
    LengthInputTable LengthInputs() const;
    controls::NumericSpinEdit* LengthInput(double geometry::Measurements::*length) const;
    QString ResultText(double value, const char* unit) const;
    void ClickDefaultButtonOfVisibleTab();
    void RedrawPlan();
    void ReportPlanError(const std::optional<QString>& error);
    void FitTheHeightAsDesigned();

    std::unique_ptr<Ui::TMainForm> ui;
    controls::FileDialog* OpenDialog1 = nullptr;
    controls::FileDialog* SaveDialog1 = nullptr;
    export_dialog::ExportCommand* FExportCommand = nullptr;
    // Where and when the plot was measured, as the export dialog last left
    // them; they belong to the measurement set.
    plan_export::PlaceAndDate FPlaceAndDate;
    // The calculation file last opened or saved, for the export's name.
    QString FCalculationFileName;
    // Made on first use, so that it costs nothing at start.
    AccuracyWindow* accuracyWindow_ = nullptr;
    polygon_window::PolygonWindow* polygonWindow_ = nullptr;
    char FDecimalSeparator = '.';

    double FDiagonal = 0.0;
    double FAngleDegrees = 0.0;
    double FArea = 0.0;
    double FCornerX = 0.0;
    double FCornerY = 0.0;
    double FAngle = 0.0;
    geometry::WholeDegreeTable FSinTable{};
    geometry::WholeDegreeTable FCosTable{};
    // The corners of the last paint or print, searched again only when a
    // side or the angle has changed; made with the tables.
    std::optional<corners::CornerCache> FCornerCache;

    // The plan's texts as measured on the screen, kept for the repaints.
    plan::TextMetricsCache measuredTexts_;

    // The plan's label font, the one that FontDialog1 holds; the dialog is
    // never opened, so it never changes.
    plan::FontDescription FLabelFont;
    // The error the last plan drawing failed with, empty after a success.
    QString FLastPlanError;
    // Whether the window has had its designed height, which is fitted once,
    // when it is first shown.
    bool FHeightFitted = false;
};

} // namespace app
