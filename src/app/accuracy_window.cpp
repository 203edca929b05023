/*
 * Builds the accuracy report from the main window's readings, fetched through the callback at each
 * update, and from this window's own tape and check inputs. Every path ends in UpdateReport: a
 * change of tape class or of an input field, a show, a locale change, and MeasurementsChanged
 * through a zero-interval single-shot timer. UpdateReport reads the inputs with ReadRequest, which
 * gathers notes on bad text, then assesses the request, turns the notes and results into HTML
 * sections and shows them with the scroll position kept. A failed assessment becomes a section of
 * the report, not a box.
 */
#include "app/accuracy_window.h"

#include "controls/window_beside.h"
#include "report/accuracy_report_text.h"
#include "report/check_text.h"
#include "report/decimal_input.h"
#include "report/number_format.h"
#include "ui_accuracy_window.h"
#include "wording/decimal_separator.h"
#include "wording/tape_class_text.h"

#include <QEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QShortcut>

#include <exception>
#include <utility>

namespace app {
namespace {

// The sections as paragraphs under their headings, set close together so
// that the whole report fits the window.
QString AsHtml(const QList<report::ReportSection>& sections)
{
    QString html;
    for (const report::ReportSection& section : sections) {
        // Headings and lines are escaped, so a text as typed that holds "<" or "&" shows as
        // written rather than as markup.
        html += QStringLiteral("<p style=\"margin-top:8px; margin-bottom:2px\"><b>%1</b></p>")
                    .arg(section.heading.toHtmlEscaped());
        for (const QString& line : section.lines)
            html +=
                QStringLiteral("<p style=\"margin:0 0 2px 0\">%1</p>").arg(line.toHtmlEscaped());
    }
    return html;
}

} // namespace

AccuracyWindow::AccuracyWindow(std::function<geometry::Measurements()> readMeasurements,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(new Ui::AccuracyWindow),
      readMeasurements_(std::move(readMeasurements))
{
    ui_->setupUi(this);
    // The separator comes first: the default handling text below is written with it, and
    // ReadRequest reads that text back with the same separator.
    decimalSeparator_ = wording::DecimalSeparatorOf(locale());
    FillTapeClasses();
    ui_->handlingEdit->setText(
        report::NumberFormat(decimalSeparator_).General(accuracy::TapeModel{}.handling));

    // The connections come after the combo box is filled and the handling text is set, so building
    // the form starts no report; the first one comes with the first show.
    connect(ui_->tapeClassBox, &QComboBox::currentIndexChanged, this,
            &AccuracyWindow::UpdateReport);
    for (QLineEdit* input : {ui_->handlingEdit, ui_->checkTopLeftEdit, ui_->checkBottomLeftEdit,
                             ui_->officialAreaEdit})
        connect(input, &QLineEdit::textChanged, this, &AccuracyWindow::UpdateReport);
    // A zero-interval single-shot timer fires once control is back in the event loop, and starting
    // it while it runs restarts it, so a file that sets all seven lengths gives one report, not
    // seven.
    pendingUpdate_.setSingleShot(true);
    pendingUpdate_.setInterval(0);
    connect(&pendingUpdate_, &QTimer::timeout, this, &AccuracyWindow::UpdateReport);
    connect(ui_->helpButton, &QPushButton::clicked, this, &AccuracyWindow::ShowHelp);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

AccuracyWindow::~AccuracyWindow() = default;

void AccuracyWindow::FillTapeClasses()
{
    // Each item carries its class as int data, so the order of the list need not follow the enum's
    // values.
    for (const accuracy::TapeClass tapeClass :
         {accuracy::TapeClass::I, accuracy::TapeClass::II, accuracy::TapeClass::III,
          accuracy::TapeClass::Unknown})
        ui_->tapeClassBox->addItem(wording::TapeClassName(tapeClass), static_cast<int>(tapeClass));
    ui_->tapeClassBox->setCurrentIndex(
        ui_->tapeClassBox->findData(static_cast<int>(accuracy::TapeModel{}.tapeClass)));
}

// A hidden window catches up when it is shown again, so typing in the main
// window costs nothing while it is closed.
void AccuracyWindow::MeasurementsChanged()
{
    // While hidden the change is dropped; showEvent rebuilds the report in full.
    if (isVisible())
        pendingUpdate_.start();
}

void AccuracyWindow::showEvent(QShowEvent* event)
{
    UpdateReport();
    QWidget::showEvent(event);
}

// Beside the main window where the screen has room, so that the inputs stay
// in view while the figures follow them; elsewhere the window manager
// decides.
void AccuracyWindow::PlaceBeside(const QWidget& mainWindow)
{
    controls::PlaceWindowBeside(*this, mainWindow);
}

void AccuracyWindow::changeEvent(QEvent* event)
{
    // The separator is read again and the report rebuilt, so its numbers are read and written with
    // the new one.
    if (event->type() == QEvent::LocaleChange) {
        decimalSeparator_ = wording::DecimalSeparatorOf(locale());
        UpdateReport();
    }
    QWidget::changeEvent(event);
}

void AccuracyWindow::UpdateReport()
{
    QStringList inputNotes;
    const std::optional<accuracy::AccuracyRequest> request = ReadRequest(inputNotes);
    QList<report::ReportSection> sections;
    // The notes come first so that they stand above any figures.
    if (!inputNotes.isEmpty())
        sections << report::ReportSection{tr("Eingabe prüfen"), inputNotes};
    // Without a request only the notes show: ReadRequest gives nothing just when the handling
    // error is no number of 0 or more.
    if (request) {
        try {
            sections << report::AccuracyReportText(decimalSeparator_)
                            .Sections(*request, accuracy::AssessAccuracy(*request));
        } catch (const std::exception& error) {
            // Never a box here: the window stays quiet while the user types.
            sections << report::ReportSection{
                tr("Berechnung nicht möglich"),
                {tr("Für diese Maße lässt sich die Genauigkeit nicht berechnen (%1).")
                     .arg(QString::fromUtf8(error.what()))}};
        }
    }
    ShowSections(AsHtml(sections));
}

std::optional<accuracy::AccuracyRequest> AccuracyWindow::ReadRequest(QStringList& inputNotes) const
{
    accuracy::AccuracyRequest request;
    // Taken at this moment, so the report follows the main window's fields as typed, not its last
    // calculation.
    request.readings = readMeasurements_();
    request.tape.tapeClass =
        static_cast<accuracy::TapeClass>(ui_->tapeClassBox->currentData().toInt());
    request.checkTopLeftToBottomRight = ReadOptionalInput(
        ui_->checkTopLeftEdit->text(),
        report::CheckText::DiagonalName(accuracy::CheckDiagonal::TopLeftToBottomRight), inputNotes);
    request.checkBottomLeftToTopRight = ReadOptionalInput(
        ui_->checkBottomLeftEdit->text(),
        report::CheckText::DiagonalName(accuracy::CheckDiagonal::BottomLeftToTopRight), inputNotes);
    request.officialArea =
        ReadOptionalInput(ui_->officialAreaEdit->text(), tr("Fläche laut Grundbuch"), inputNotes);

    const std::optional<double> handling =
        report::ReadDecimal(ui_->handlingEdit->text(), decimalSeparator_);
    // Unlike the optional inputs, 0 is accepted here; a text that is no number, or one below 0
    // such as "-1", stops the whole request.
    if (!handling || *handling < 0.0) {
        inputNotes << tr("Ablesen und Anlegen: „%1“ ist keine Zahl ab 0. Bitte die Unsicherheit "
                         "eines Maßes in Metern eingeben, zum Beispiel %2.")
                          .arg(ui_->handlingEdit->text(),
                               report::NumberFormat(decimalSeparator_)
                                   .General(accuracy::TapeModel{}.handling));
        return std::nullopt;
    }
    request.tape.handling = *handling;
    return request;
}

// An empty field asks for nothing; a text that is no positive number is
// left out of the report, with a note that says so.
std::optional<double> AccuracyWindow::ReadOptionalInput(const QString& text, const QString& name,
                                                        QStringList& inputNotes) const
{
    // A text of spaces only counts as empty and gives no note.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> value = report::ReadDecimal(text, decimalSeparator_);
    // Zero is rejected too, so "0" as official area gives a note while the same "0" is a valid
    // handling error.
    if (!value || *value <= 0.0) {
        inputNotes
            << tr("%1: „%2“ ist keine Zahl über 0 und bleibt unberücksichtigt.").arg(name, text);
        return std::nullopt;
    }
    return value;
}

void AccuracyWindow::ShowSections(const QString& html)
{
    // Keeps the reader's place while the figures change under their eyes.
    const int scrolled = ui_->reportView->verticalScrollBar()->value();
    // Setting the HTML moves the view back to the top; the value saved above is set again after
    // it.
    ui_->reportView->setHtml(html);
    ui_->reportView->verticalScrollBar()->setValue(scrolled);
}

void AccuracyWindow::ShowHelp()
{
    // ModelExplanation takes no inputs, so the help needs no valid request.
    QMessageBox::information(this, tr("So rechnet Parzello die Genauigkeit"),
                             report::AccuracyReportText::ModelExplanation());
}

} // namespace app
