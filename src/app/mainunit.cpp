#include "app/mainunit.h"

#include "app/accuracy_window.h"
#include "app/classic_dialog_font.h"
#include "app/dropped_calculation_file.h"
#include "controls/application_error.h"
#include "controls/built_in_picture.h"
#include "controls/file_dialog.h"
#include "corners/corner_search.h"
#include "export_dialog/export_command.h"
#include "files/calculation_file_layout.h"
#include "files/calculation_file_reader.h"
#include "files/read_calculation_set.h"
#include "files/save_calculation_file.h"
#include "geometry/measurements.h"
#include "geometry/plot_calculation.h"
#include "painting/painter_canvas.h"
#include "plan/draw_plan.h"
#include "plan/label_font.h"
#include "plan/plan_content.h"
#include "plan/plan_target.h"
#include "plan/print_target.h"
#include "plan/screen_target.h"
#include "plan_export/measurement_date.h"
#include "plan_export/plot_export.h"
#include "polygon_window/polygon_file_name.h"
#include "polygon_window/polygon_window.h"
#include "print/page_printer.h"
#include "print/print_module.h"
#include "text/number_text.h"
#include "ui_mainunit.h"
#include "wording/area_line.h"
#include "wording/decimal_separator.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <iterator>
#include <numbers>

namespace app {
namespace {

constexpr int inputTab = 0;
constexpr int resultTab = 1;

std::string LocalFileName(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(new Ui::TMainForm)
{
    // Before the form builds its children, which take it over and lay out
    // their texts in it as they are made.
    setFont(ClassicDialogFont());
    ui->setupUi(this);
    // The window's pictures are set here rather than in the form, which would
    // read them with Qt's format guessing; see ReadBuiltInPicture.
    setWindowIcon(controls::BuiltInIcon(QStringLiteral(":/images/parzello.png")));
    ui->SpeedButton1->setIcon(controls::BuiltInIcon(QStringLiteral(":/images/open.png")));
    ui->SpeedButton2->setIcon(controls::BuiltInIcon(QStringLiteral(":/images/save.png")));
    ui->exportButton->setIcon(controls::BuiltInIcon(QStringLiteral(":/images/export.png")));
    ui->accuracyButton->setIcon(controls::BuiltInIcon(QStringLiteral(":/images/accuracy.png")));
    ui->polygonButton->setIcon(controls::BuiltInIcon(QStringLiteral(":/images/polygon.png")));
    // A label shows its picture as loaded; through an icon it is the drawing
    // at twice the size where the screen is scaled beyond 100 %.
    ui->Image1->setPixmap(controls::BuiltInIcon(QStringLiteral(":/images/illustration.png"))
                              .pixmap(ui->Image1->size(), devicePixelRatioF()));
    // uic takes only the size from the form; the window opens at its designed place too.
    move(192, 114);
    const QString calculationFiles = tr("Berechnungsdateien (*.ber)");
    OpenDialog1 = new controls::FileDialog(controls::FileDialog::Purpose::Open, calculationFiles,
                                           QStringLiteral("ber"), this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    SaveDialog1 = new controls::FileDialog(controls::FileDialog::Purpose::Save, calculationFiles,
                                           QStringLiteral("ber"), this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    FExportCommand = new export_dialog::ExportCommand(this);
    FDecimalSeparator = wording::DecimalSeparatorOf(locale());
    const QColor windowText = palette().color(QPalette::WindowText);
    FLabelFont =
        plan::LabelFont(logicalDpiY(), {windowText.red(), windowText.green(), windowText.blue()});
    ConnectHandlers();
    ConnectShortcuts();
    // A calculation file dropped anywhere on the window opens; the edits
    // would otherwise take a dropped file's name or any text as typed input.
    setAcceptDrops(true);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setAcceptDrops(false);
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::ConnectHandlers()
{
    // Every handler runs guarded: an error shows the application's error box
    // and the program goes on with whatever the handler had already changed.
    const auto guarded = [this](void (TMainForm::*handler)()) {
        return [this, handler] {
            controls::RunGuarded(this, [this, handler] { (this->*handler)(); });
        };
    };
    connect(ui->RenderBtn, &TBitBtnXP::OnClick, this, guarded(&TMainForm::RenderBtnClick));
    connect(ui->SpeedButton1, &QToolButton::clicked, this, guarded(&TMainForm::SpeedButton1Click));
    connect(ui->SpeedButton2, &QToolButton::clicked, this, guarded(&TMainForm::SpeedButton2Click));
    connect(ui->exportButton, &QToolButton::clicked, this, guarded(&TMainForm::exportButtonClick));
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this, guarded](int index) {
        if (index == resultTab)
            guarded (&TMainForm::TabSheet2Show)();
    });
    // toggled, unlike clicked, also follows the program setting the switch.
    connect(ui->ShowDiagonal, &QCheckBox::toggled, this, guarded(&TMainForm::ShowDiagonalClick));
    connect(ui->captionEd, &QLineEdit::textChanged, this, guarded(&TMainForm::captionEdChange));
    connect(ui->DurckBtn, &TBitBtnXP::OnClick, this, guarded(&TMainForm::DurckBtnClick));
    connect(ui->accuracyButton, &QToolButton::clicked, this,
            guarded(&TMainForm::OpenAccuracyWindow));
    connect(ui->polygonButton, &QToolButton::clicked, this, guarded(&TMainForm::OpenPolygonWindow));
    ui->PaintBox1->setPaintHandler([this](QPainter& painter) {
        ReportPlanError(controls::ErrorMessageOf([this, &painter] { PaintBox1Paint(painter); }));
    });
}

// The desktop's standard keys, beside the mnemonics of the form. Parzello has
// no plain Save, so the key for Save runs Save as. Where the desktop's scheme
// has no key to quit (as on Windows, where Alt+F4 closes), Ctrl+Q quits.
void TMainForm::ConnectShortcuts()
{
    const auto shortcut = [this](const QList<QKeySequence>& keys, auto handler) {
        auto* keysShortcut = new QShortcut(this);
        keysShortcut->setKeys(keys);
        connect(keysShortcut, &QShortcut::activated, this, handler);
    };
    const auto standard = [](QKeySequence::StandardKey key) {
        return QKeySequence::keyBindings(key);
    };
    shortcut(standard(QKeySequence::Open), [this] { ui->SpeedButton1->click(); });
    shortcut(standard(QKeySequence::Save), [this] { ui->SpeedButton2->click(); });
    shortcut(standard(QKeySequence::Print), [this] { PrintFromEitherTab(); });
    const QList<QKeySequence> quitKeys = standard(QKeySequence::Quit);
    shortcut(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                : quitKeys,
             [this] { close(); });
}

// The printed plan uses the results, so from the input tab the result tab is
// shown first, which calculates, as "Berechnen" does.
void TMainForm::PrintFromEitherTab()
{
    if (ui->PageControl1->currentIndex() == inputTab)
        ui->RenderBtn->click();
    ui->DurckBtn->click();
}

void TMainForm::FormCreate()
{
    FAngle = std::numbers::pi / 2;
    const geometry::WholeDegreeTables tables = geometry::MakeWholeDegreeTables();
    FSinTable = tables.sine;
    FCosTable = tables.cosine;
    // The search samples its circles from the window's own tables.
    FCornerCache.emplace(geometry::WholeDegreeTables{FSinTable, FCosTable});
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
    painting::PainterCanvas canvas(painter, measuredTexts_);
    DrawPlan(plan::ScreenTarget(canvas, box.width(), box.height()));
}

void TMainForm::ShowDiagonalClick()
{
    RedrawPlan();
}

void TMainForm::captionEdChange()
{
    RedrawPlan();
}

// Prints the plan on one page of the default printer, straight away. The job
// keeps its fixed title whatever the heading says.
void TMainForm::DurckBtnClick()
{
    print::LoadedPagePrinter().PrintPage(
        tr("Grundflächenberechnung"), [this](QPainter& page, int width, int height, int dpiX) {
            plan::TextMetricsCache measured;
            painting::PainterCanvas canvas(page, measured);
            DrawPlan(plan::PrintTarget(canvas, width, height, dpiX));
        });
}

// Opens the accuracy window, or brings it to the front. It follows the
// inputs by itself; the main window's own results stay untouched.
void TMainForm::OpenAccuracyWindow()
{
    AccuracyWindow& window = Accuracy();
    window.show();
    window.raise();
    window.activateWindow();
}

// Made on first use, so that it costs nothing at start.
AccuracyWindow& TMainForm::Accuracy()
{
    if (accuracyWindow_ == nullptr) {
        accuracyWindow_ = new AccuracyWindow([this] { return ReadMeasurements(); }, this);
        for (const auto& [length, input] : LengthInputs())
            connect(input->lineEdit(), &QLineEdit::textChanged, accuracyWindow_,
                    &AccuracyWindow::MeasurementsChanged);
        accuracyWindow_->PlaceBeside(*this);
    }
    return *accuracyWindow_;
}

// Opens the window for plots of any number of corners, or brings it to the
// front. It holds a polygon set of its own; the seven inputs stay as they are.
void TMainForm::OpenPolygonWindow()
{
    if (polygonWindow_ == nullptr) {
        polygonWindow_ = new polygon_window::PolygonWindow(this);
        polygonWindow_->PlaceBeside(*this);
    }
    polygonWindow_->show();
    polygonWindow_->raise();
    polygonWindow_->activateWindow();
}

// Draws the plan at once rather than when Qt next paints. A hidden paint box
// cannot paint, but the search still runs, so the corner fields follow every
// change as they do when the plan is seen.
void TMainForm::RedrawPlan()
{
    if (ui->PaintBox1->isVisible())
        ui->PaintBox1->repaint();
    else
        ReportPlanError(
            controls::ErrorMessageOf([this] { FindTopRightCorner(ReadMeasurements()); }));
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
        this, [this, message = *error] { controls::ShowApplicationError(this, message); },
        Qt::QueuedConnection);
}

geometry::TPlanCorners TMainForm::FindTopRightCorner(const geometry::Measurements& sides)
{
    FCornerX = corners::cornerNotFound.X;
    FCornerY = corners::cornerNotFound.Y;
    const geometry::TPlanCorners corners = FCornerCache->Choose(sides, FAngle).drawn;
    FCornerX = corners.TopRight.X;
    FCornerY = corners.TopRight.Y;
    return corners;
}

// The search and the labels take the inputs as one reading: each input
// parses its text anew whenever it is read.
void TMainForm::DrawPlan(const plan::TPlanTarget& target)
{
    const geometry::Measurements sides = ReadMeasurements();
    const geometry::TPlanCorners corners = FindTopRightCorner(sides);
    plan::DrawPlan(target, corners, PlanContentOf(sides));
}

plan::PlanContent TMainForm::CurrentPlanContent() const
{
    return PlanContentOf(ReadMeasurements());
}

plan::PlanContent TMainForm::PlanContentOf(const geometry::Measurements& sides) const
{
    plan::PlanContent content;
    content.left = sides.left;
    content.bottom = sides.bottom;
    content.top = sides.top;
    content.right = sides.right;
    content.diagonal = FDiagonal;
    content.angleDegrees = FAngleDegrees;
    content.showDiagonal = ui->ShowDiagonal->isChecked();
    content.heading = ui->captionEd->text().toStdString();
    content.areaLine = wording::AreaLine(FArea, FDecimalSeparator);
    content.labelFont = FLabelFont;
    content.decimalSeparator = FDecimalSeparator;
    return content;
}

geometry::Measurements TMainForm::ReadMeasurements() const
{
    geometry::Measurements m;
    for (const auto& [length, input] : LengthInputs())
        m.*length = input->value();
    return m;
}

QString TMainForm::ResultText(double value, const char* unit) const
{
    return QString::fromStdString(text::FormatGeneral(value, FDecimalSeparator)) +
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

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && DroppedCalculationFile(*event->mimeData()))
        event->acceptProposedAction();
}

// Opens once the drop is over, so that a message box does not hold up the
// program the file came from.
void TMainForm::dropEvent(QDropEvent* event)
{
    const std::optional<QString> name =
        event->mimeData() ? DroppedCalculationFile(*event->mimeData()) : std::nullopt;
    if (!name)
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, name = *name] { OpenCalculationFile(name); }, Qt::QueuedConnection);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!FHeightFitted) {
        FitTheHeightAsDesigned();
        // Any smaller, and the tool bar cuts off its last buttons; a screen
        // smaller still is the limit instead.
        setMinimumSize(size().boundedTo(screen()->availableGeometry().size()));
    }
    FHeightFitted = true;
}

// The designed window leaves each tab sheet 358 pixels: the result panel's
// 97 above the scroll box, whose 2-pixel border holds a paint box 257 high.
// How much the tab strip takes depends on the style and its font, so the
// height is fitted once the window is laid out, before it first appears.
void TMainForm::FitTheHeightAsDesigned()
{
    constexpr int designedSheetHeight = 358;
    resize(width(), height() + designedSheetHeight - ui->PageControl1->currentWidget()->height());
}

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        FDecimalSeparator = wording::DecimalSeparatorOf(locale());
    QMainWindow::changeEvent(event);
}

void TMainForm::SpeedButton1Click()
{
    const std::optional<QString> name = OpenDialog1->execute(this);
    if (!name)
        return;
    ReadCalculationFile(*name);
}

void TMainForm::OpenCalculationFile(const QString& name)
{
    const QString fullName = QFileInfo(name).absoluteFilePath();
    // A polygon file is for the polygon window; the seven inputs stay.
    if (polygon_window::IsPolygonFileName(fullName)) {
        OpenPolygonWindow();
        polygonWindow_->OpenFile(fullName);
        return;
    }
    OpenDialog1->setFileName(fullName);
    controls::RunGuarded(this, [this, &fullName] { ReadCalculationFile(fullName); });
}

// Open, once the file is chosen. The whole file is read before any control
// changes, so that a file that ends early or cannot be read leaves the
// window as it was. Then the fields take their values in the order of the
// file; the switch and the heading are set only when they differ, and their
// own handlers redraw the plan; the results are not recalculated.
void TMainForm::ReadCalculationFile(const QString& name)
{
    std::optional<files::CalculationFileReader> file =
        files::CalculationFileReader::Open(LocalFileName(name));
    if (!file) {
        controls::ShowFileError(this, tr("Konnte Datei nicht öffnen!"));
        return;
    }
    const files::CalculationSet set = files::ReadCalculationSet(*file);
    for (const auto length : files::lengthsInFileOrder)
        LengthInput(length)->setValue(set.lengths.*length);
    ui->ShowDiagonal->setChecked(set.showDiagonal);
    const QString heading = QString::fromStdString(set.heading);
    if (heading != ui->captionEd->text())
        ui->captionEd->setText(heading);

    if (accuracyWindow_ != nullptr || set.supplement || set.supplementDamaged)
        Accuracy().TakeFileInputs(set.supplement, set.supplementDamaged);
    FPlaceAndDate = plan_export::PlaceAndDateOf(set.supplement);
    FCalculationFileName = name;
}

// Save as. A text that is no number is saved as 0, as every reading of the
// field takes it. The accuracy inputs and the hand-over details go into the
// block after the heading, which is left out when none of them is given.
void TMainForm::SpeedButton2Click()
{
    const std::optional<QString> name = SaveDialog1->execute(this);
    if (!name)
        return;
    files::CalculationSet set;
    set.lengths = ReadMeasurements();
    set.showDiagonal = ui->ShowDiagonal->isChecked();
    set.heading = ui->captionEd->text().toStdString();
    set.supplement =
        accuracyWindow_ != nullptr ? accuracyWindow_->FileInputs() : files::Supplement{};
    set.supplement->place = FPlaceAndDate.place.toStdString();
    set.supplement->measuredOn = plan_export::StoredMeasurementDate(FPlaceAndDate.measuredOn);
    if (!files::SaveCalculationFile(LocalFileName(*name), set)) {
        controls::ShowFileError(this, tr("Konnte Datei nicht anlegen!"));
        return;
    }
    FCalculationFileName = *name;
}

// Export. Calculates afresh from the inputs as "Berechnen" would, but
// stores no result and leaves the tabs as they are.
void TMainForm::exportButtonClick()
{
    export_dialog::FourSidedSubject subject{
        ReadMeasurements(),
        plan_export::PresentationOf(ui->ShowDiagonal->isChecked(), ui->captionEd->text(),
                                    FDecimalSeparator),
        std::nullopt};
    if (accuracyWindow_)
        subject.accuracy = accuracyWindow_->AccuracyInputs();
    FExportCommand->Execute(this, subject, FPlaceAndDate, FCalculationFileName);
}

// Which input holds which length of the measurement set.
TMainForm::LengthInputTable TMainForm::LengthInputs() const
{
    using M = geometry::Measurements;
    return {{
        {&M::left, ui->linksed},
        {&M::right, ui->rechtsed},
        {&M::top, ui->obened},
        {&M::bottom, ui->untened},
        {&M::partLeft, ui->TeilLinksed},
        {&M::partBottom, ui->TeilUntenEd},
        {&M::crossPiece, ui->QuerEd},
    }};
}

controls::NumericSpinEdit* TMainForm::LengthInput(double geometry::Measurements::*length) const
{
    const LengthInputTable inputs = LengthInputs();
    return std::find_if(inputs.begin(), inputs.end(),
                        [length](const auto& input) { return input.first == length; })
        ->second;
}

} // namespace app
