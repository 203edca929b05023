#include "app/mainunit.h"

#include "app/application_error.h"
#include "controls/decimal_separator.h"
#include "geometry/measurements.h"
#include "geometry/number_text.h"
#include "geometry/plot_calculation.h"
#include "ui_mainunit.h"

#include <QKeyEvent>

#include <numbers>

namespace {

constexpr int inputTab = 0;
constexpr int resultTab = 1;

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(new Ui::TMainForm)
{
    ui->setupUi(this);
    move(192, 114);
    FDecimalSeparator = DecimalSeparatorOf(locale());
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
