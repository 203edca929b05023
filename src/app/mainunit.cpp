#include "app/mainunit.h"

#include "app/application_error.h"
#include "controls/decimal_separator.h"
#include "geometry/corner_search.h"
#include "geometry/measurements.h"
#include "geometry/number_text.h"
#include "geometry/plot_calculation.h"
#include "plan/draw_plan.h"
#include "plan/painter_canvas.h"
#include "plan/plan_content.h"
#include "plan/plan_target.h"
#include "ui_mainunit.h"

#include <QKeyEvent>
#include <QPainter>

#include <numbers>

namespace {

constexpr int inputTab = 0;
constexpr int resultTab = 1;

// The plan's label font is 15 pixels high at the screen's resolution.
constexpr int labelFontPixelHeight = 15;

// The room the screen plan leaves around the plot: 30 pixels left, right and
// below, 90 above for the heading and the area line.
constexpr int planMarginX = 30;
constexpr int planMarginBottom = 30;
constexpr int planMarginTop = 90;
constexpr plan::TPoint planHeadingPos{30, 10};
constexpr plan::TPoint planAreaPos{30, 40};

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(new Ui::TMainForm)
{
    ui->setupUi(this);
    move(192, 114);
    FDecimalSeparator = DecimalSeparatorOf(locale());
    const QColor windowText = palette().color(QPalette::WindowText);
    FLabelFont = {"Arial", labelFontPixelHeight, logicalDpiY(),
                  {windowText.red(), windowText.green(), windowText.blue()}};
    ConnectHandlers();
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::ConnectHandlers()
{
    // Every handler runs guarded: an error shows the application's error box
    // and the program goes on with whatever the handler had already changed.
    const auto guarded = [this](void (TMainForm::*handler)()) {
        return [this, handler] { RunGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(ui->RenderBtn, &QPushButton::clicked, this, guarded(&TMainForm::RenderBtnClick));
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this, guarded](int index) {
        if (index == resultTab)
            guarded(&TMainForm::TabSheet2Show)();
    });
    // toggled, unlike clicked, also follows the program setting the switch.
    connect(ui->ShowDiagonal, &QCheckBox::toggled, this, guarded(&TMainForm::ShowDiagonalClick));
    connect(ui->captionEd, &QLineEdit::textChanged, this, guarded(&TMainForm::captionEdChange));
    ui->PaintBox1->setPaintHandler([this](QPainter& painter) {
        ReportPlanError(ErrorMessageOf([this, &painter] { PaintBox1Paint(painter); }));
    });

    // The window's push buttons take Enter themselves when they have the focus.
    ui->RenderBtn->setAutoDefault(true);
    ui->RenderBtn->setDefault(true);
    ui->DurckBtn->setAutoDefault(true);
    ui->DurckBtn->setDefault(true);
}

void TMainForm::FormCreate()
{
    FAngle = std::numbers::pi / 2;
    const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();
    FSinTable = tables.sine;
    FCosTable = tables.cosine;
}

void TMainForm::RenderBtnClick()
{
    ui->PageControl1->setCurrentIndex(resultTab);
}

void TMainForm::TabSheet2Show()
{
    const geometry::PlotCalculation calculation(ReadMeasurements());
    FAngle = calculation.Angle();
    FArea = calculation.Area();
    ui->flachlabel->setText(ResultText(FArea, " m²"));
    const double degrees = calculation.AngleDegrees();
    ui->winkellabel->setText(ResultText(degrees, " °"));
    FAngleDegrees = degrees;
    FDiagonal = calculation.RoundedDiagonal();
    ui->diagonallabel->setText(ResultText(FDiagonal, " m"));
}

void TMainForm::PaintBox1Paint(QPainter& painter)
{
    const QRect box = ui->PaintBox1->rect();
    painter.fillRect(box, Qt::white);
    // The labels are filled with the brush, so they hide the lines beneath.
    painter.setBrush(Qt::white);
    const geometry::TPlanCorners corners = FindTopRightCorner();

    plan::PainterCanvas canvas(painter);
    plan::TPlanTarget target;
    target.Canvas = &canvas;
    target.FitWidth = box.width() - 2 * planMarginX;
    target.FitHeight = box.height() - planMarginTop - planMarginBottom;
    target.OffsetX = planMarginX;
    target.OffsetY = planMarginTop;
    target.HeadingPos = planHeadingPos;
    target.AreaPos = planAreaPos;
    DrawPlan(target, corners);
}

void TMainForm::ShowDiagonalClick()
{
    RedrawPlan();
}

void TMainForm::captionEdChange()
{
    RedrawPlan();
}

// Draws the plan at once rather than when Qt next paints. A hidden paint box
// cannot paint, but the search still runs, so the corner fields follow every
// change as they do when the plan is seen.
void TMainForm::RedrawPlan()
{
    if (ui->PaintBox1->isVisible())
        ui->PaintBox1->repaint();
    else
        ReportPlanError(ErrorMessageOf([this] { FindTopRightCorner(); }));
}

// A plan that fails to draw fails again on the repaint that closing its error
// box brings about, so the same error is shown once until a drawing succeeds;
// otherwise the boxes would never end. The box waits until the paint is over.
void TMainForm::ReportPlanError(const std::optional<QString>& error)
{
    if (!error) {
        FLastPlanError.clear();
        return;
    }
    if (*error == FLastPlanError)
        return;
    FLastPlanError = *error;
    QMetaObject::invokeMethod(
        this, [this, message = *error] { ShowApplicationError(this, message); },
        Qt::QueuedConnection);
}

geometry::TPlanCorners TMainForm::FindTopRightCorner()
{
    FCornerX = geometry::cornerNotFound.X;
    FCornerY = geometry::cornerNotFound.Y;
    const geometry::CornerSearchResult search =
        geometry::SearchCorners(ReadMeasurements(), FAngle, {FSinTable, FCosTable});
    FCornerX = search.corners.TopRight.X;
    FCornerY = search.corners.TopRight.Y;
    return search.corners;
}

void TMainForm::DrawPlan(const plan::TPlanTarget& target, const geometry::TPlanCorners& corners)
{
    plan::PlanContent content;
    content.left = ui->linksed->value();
    content.bottom = ui->untened->value();
    content.top = ui->obened->value();
    content.right = ui->rechtsed->value();
    content.diagonal = FDiagonal;
    content.angleDegrees = FAngleDegrees;
    content.area = FArea;
    content.showDiagonal = ui->ShowDiagonal->isChecked();
    content.heading = ui->captionEd->text().toStdString();
    content.labelFont = FLabelFont;
    content.decimalSeparator = FDecimalSeparator;
    plan::DrawPlan(target, corners, content);
}

geometry::Measurements TMainForm::ReadMeasurements() const
{
    geometry::Measurements m;
    m.left = ui->linksed->value();
    m.bottom = ui->untened->value();
    m.top = ui->obened->value();
    m.right = ui->rechtsed->value();
    m.crossPiece = ui->QuerEd->value();
    m.partBottom = ui->TeilUntenEd->value();
    m.partLeft = ui->TeilLinksed->value();
    return m;
}

QString TMainForm::ResultText(double value, const char* unit) const
{
    return QString::fromStdString(geometry::FormatGeneral(value, FDecimalSeparator)) +
           QString::fromUtf8(unit);
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (isEnter && modifiers == Qt::NoModifier) {
        ClickDefaultButtonOfVisibleTab();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TMainForm::ClickDefaultButtonOfVisibleTab()
{
    if (ui->PageControl1->currentIndex() == inputTab)
        ui->RenderBtn->click();
    else
        ui->DurckBtn->click();
}

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        FDecimalSeparator = DecimalSeparatorOf(locale());
    QMainWindow::changeEvent(event);
}
