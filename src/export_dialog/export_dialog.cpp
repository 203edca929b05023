/*
 * Builds the export dialog and keeps its one PreparedExport in step with every choice. The
 * constructor fills four combo boxes and three edits from the remembered choices and from the
 * place and date passed in. It lays them out beside a SheetPreview and connects every change to
 * Follow inside a guard. Follow reads Settings, checks the date and whether the plot bounds fit
 * the paper, and either prepares the export or leaves it empty. The save button, the preview and
 * accept all go by whether it is set, and accepting stores the choices for the next start.
 */
#include "export_dialog/export_dialog.h"

#include "controls/application_error.h"
#include "controls/beside_main_window.h"
#include "export_dialog/remembered_export.h"
#include "export_dialog/sheet_preview.h"
#include "plan_export/measurement_date.h"
#include "sheet/map_scale.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace export_dialog {
namespace {

using plan_export::ExportFormat;

QComboBox* MakeBox(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit* MakeEdit(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

// plotBounds_ is taken from subject_ after the move; this works because members are initialised in
// declaration order and subject_ comes first.
ExportDialog::ExportDialog(ExportSubject subject, const plan_export::PlaceAndDate& placeAndDate,
                           const sheet::Paper& defaultPaper, QWidget* parent)
    : QDialog(parent), subject_(std::move(subject)), plotBounds_(PlotBoundsOf(subject_))
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(tr("Plan exportieren"));
    setModal(true);
    // Loaded once here; accept stores the choices back.
    const RememberedExport remembered = RememberedExport::Load(defaultPaper);

    formatBox_ = MakeBox("FormatBox", this);
    // Each item carries its enum as int data, so Settings reads the choice from the data, not from
    // the item's position.
    formatBox_->addItem(tr("PDF"), static_cast<int>(ExportFormat::Pdf));
    formatBox_->addItem(tr("SVG"), static_cast<int>(ExportFormat::Svg));
    formatBox_->addItem(tr("DXF (CAD, in Metern)"), static_cast<int>(ExportFormat::Dxf));
    formatBox_->setCurrentIndex(formatBox_->findData(static_cast<int>(remembered.settings.format)));

    paperBox_ = MakeBox("PaperBox", this);
    paperBox_->addItem(tr("A4"), static_cast<int>(sheet::PaperSize::A4));
    paperBox_->addItem(tr("A3"), static_cast<int>(sheet::PaperSize::A3));
    paperBox_->addItem(tr("US Letter"), static_cast<int>(sheet::PaperSize::Letter));
    paperBox_->setCurrentIndex(
        paperBox_->findData(static_cast<int>(remembered.settings.paper.size)));

    orientationBox_ = MakeBox("OrientationBox", this);
    // Orientation items carry no data; index 1 stands for landscape here and in Settings.
    orientationBox_->addItem(tr("Hochformat"));
    orientationBox_->addItem(tr("Querformat"));
    orientationBox_->setCurrentIndex(
        remembered.settings.paper.orientation == sheet::Orientation::Landscape ? 1 : 0);

    scaleBox_ = MakeBox("ScaleBox", this);
    // Data 0 stands for the automatic scale: Settings leaves the scale empty for it, and
    // value_or(0) maps a remembered empty scale back to this item.
    scaleBox_->addItem(tr("automatisch"), 0);
    for (const int denominator : sheet::scaleSeries)
        scaleBox_->addItem(QStringLiteral("1:%1").arg(denominator), denominator);
    scaleBox_->setCurrentIndex(scaleBox_->findData(remembered.settings.scale.value_or(0)));

    placeEdit_ = MakeEdit("PlaceEdit", placeAndDate.place, this);
    measuredByEdit_ = MakeEdit("MeasuredByEdit", remembered.measuredBy, this);
    measuredOnEdit_ = MakeEdit("MeasuredOnEdit", placeAndDate.measuredOn, this);
    measuredOnEdit_->setPlaceholderText(tr("zum Beispiel 12.05.2026"));

    fitLabel_ = new QLabel(this);
    fitLabel_->setObjectName(QStringLiteral("FitLabel"));
    fitLabel_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    saveButton_ = buttons->button(QDialogButtonBox::Ok);
    saveButton_->setText(tr("Speichern unter..."));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    preview_ = new SheetPreview(this);

    auto* form = new QFormLayout;
    form->addRow(tr("&Format:"), formatBox_);
    form->addRow(tr("&Papier:"), paperBox_);
    form->addRow(tr("&Ausrichtung:"), orientationBox_);
    form->addRow(tr("&Maßstab:"), scaleBox_);
    form->addRow(tr("&Ort / Flurstück:"), placeEdit_);
    form->addRow(tr("&Gemessen von:"), measuredByEdit_);
    form->addRow(tr("Mess&datum:"), measuredOnEdit_);
    form->addRow(fitLabel_);
    // Choices and preview scroll where the screen is too small for them,
    // so that the buttons below stay in reach.
    auto* content = new QWidget;
    auto* beside = new QHBoxLayout(content);
    beside->addLayout(form);
    beside->addWidget(preview_, 1);
    auto* scrolled = new QScrollArea(this);
    scrolled->setObjectName(QStringLiteral("ChoicesArea"));
    scrolled->setFrameShape(QFrame::NoFrame);
    // Lets the content widget follow the area's size, so the preview takes the spare width.
    scrolled->setWidgetResizable(true);
    scrolled->setWidget(content);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(scrolled, 1);
    whole->addWidget(buttons);

    // Room for a preview that shows the sheet's lines and labels; the
    // screen may take some of it back when the dialog shows.
    resize(760, 560);

    // Inside a guard, as every handler: no error may leave it into Qt.
    const auto follow = [this] { controls::RunGuarded(this, [this] { Follow(); }); };
    // Connected only after every box is filled, so the signals that addItem and setCurrentIndex
    // raised above did not run Follow on a half-built dialog.
    for (QComboBox* box : {formatBox_, paperBox_, orientationBox_, scaleBox_})
        connect(box, &QComboBox::currentIndexChanged, this, follow);
    for (QLineEdit* edit : {placeEdit_, measuredByEdit_, measuredOnEdit_})
        connect(edit, &QLineEdit::textChanged, this, follow);
    // Called directly, outside the guard, so an error in the first preparation leaves the
    // constructor for the caller.
    Follow();
}

ExportDialog::~ExportDialog() = default;

plan_export::ExportSettings ExportDialog::Settings() const
{
    plan_export::ExportSettings settings;
    settings.format = static_cast<ExportFormat>(formatBox_->currentData().toInt());
    settings.paper.size = static_cast<sheet::PaperSize>(paperBox_->currentData().toInt());
    settings.paper.orientation = orientationBox_->currentIndex() == 1
                                     ? sheet::Orientation::Landscape
                                     : sheet::Orientation::Portrait;
    // 0 is the automatic item and leaves the scale empty.
    if (const int denominator = scaleBox_->currentData().toInt(); denominator != 0)
        settings.scale = denominator;
    return settings;
}

plan_export::PlaceAndDate ExportDialog::PlaceAndDate() const
{
    return {placeEdit_->text().trimmed(), measuredOnEdit_->text().trimmed()};
}

plan_export::SheetDetails ExportDialog::Details() const
{
    plan_export::SheetDetails details;
    details.placeAndDate = PlaceAndDate();
    details.measuredBy = measuredByEdit_->text().trimmed();
    // Only a four-sided subject carries an accuracy; any other subject leaves it at its default.
    if (const auto* fourSided = std::get_if<FourSidedSubject>(&subject_))
        details.accuracy = fourSided->accuracy;
    return details;
}

// Every choice redraws the preview and says at once whether the plan fits.
void ExportDialog::Follow()
{
    const plan_export::ExportSettings settings = Settings();
    // DXF is not laid out on paper, so its paper, orientation and scale boxes are disabled and the
    // fit checks below are skipped.
    const bool onPaper = settings.format != ExportFormat::Dxf;
    paperBox_->setEnabled(onPaper);
    orientationBox_->setEnabled(onPaper);
    scaleBox_->setEnabled(onPaper);

    // The smallest denominator that fits is the largest scale, hence the name; it is empty when
    // even the last of the series does not fit.
    const std::optional<int> largestFitting =
        sheet::SmallestFittingScale(plotBounds_, settings.paper);
    // Names the scale the automatic choice would take, for example "automatisch (1:500)".
    scaleBox_->setItemText(0, largestFitting ? tr("automatisch (1:%1)").arg(*largestFitting)
                                             : tr("automatisch"));
    // Only the first problem found is shown: an unreadable date, then no fitting scale at all,
    // then a chosen scale that does not fit. The third check uses largestFitting without testing
    // it, since the second has already caught the case where it is empty on paper.
    QString problem;
    if (!measuredOnEdit_->text().trimmed().isEmpty() &&
        !plan_export::TypedMeasurementDate(measuredOnEdit_->text()))
        // The measurement file keeps a date, not any text.
        problem = tr("Das Messdatum bitte als Tag.Monat.Jahr angeben, zum Beispiel 12.05.2026.");
    else if (onPaper && !largestFitting)
        problem = tr("Der Plan passt selbst im Maßstab 1:%1 nicht auf dieses Papier. Bitte ein "
                     "größeres Papier oder die andere Ausrichtung wählen.")
                      .arg(sheet::scaleSeries.back());
    else if (onPaper && settings.scale &&
             !sheet::FitsAt(*settings.scale, plotBounds_, settings.paper))
        problem = tr("Im Maßstab 1:%1 passt der Plan nicht auf dieses Papier; der größte Maßstab, "
                     "in dem er passt, ist 1:%2.")
                      .arg(*settings.scale)
                      .arg(*largestFitting);
    fitLabel_->setText(problem);
    fitLabel_->setVisible(!problem.isEmpty());

    // Cleared first, so a problem, or an error thrown by Of, leaves no earlier export behind for
    // the preview or for accept.
    prepared_.reset();
    if (problem.isEmpty())
        prepared_ = PreparedExport::Of(subject_, settings, Details());
    // The button, the preview and accept all follow prepared_, so none of them can act on an
    // export that does not match the choices.
    saveButton_->setEnabled(prepared_.has_value());
    preview_->ShowSheet(prepared_);
}

void ExportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Placed only when there is a parent; window() gives that parent's top-level window.
    if (parentWidget())
        controls::FitBesideMainWindow(*this, *parentWidget()->window());
}

void ExportDialog::accept()
{
    // Refuses whatever asked for accept while nothing is prepared, so the caller may rely on
    // Prepared after Accepted.
    if (!prepared_)
        return;
    // Place and date are not stored here; they go back to the caller through PlaceAndDate.
    RememberedExport{Settings(), measuredByEdit_->text().trimmed()}.Store();
    QDialog::accept();
}

} // namespace export_dialog
