#include "app/accuracy_window.h"

#include "app/accuracy_pictures.h"
#include "app/diagonal_sketch.h"
#include "app/repeated_reading_row.h"

#include "geometry/exact_corner.h"
#include "geometry/plot_calculation.h"
#include "report/accuracy_report_text.h"
#include "report/check_text.h"
#include "report/decimal_input.h"
#include "report/number_format.h"
#include "ui_accuracy_window.h"
#include "wording/decimal_separator.h"
#include "wording/reading_name.h"
#include "wording/tape_class_text.h"

#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <cmath>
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
        html += QStringLiteral("<p style=\"margin-top:8px; margin-bottom:2px\"><b>%1</b></p>")
                    .arg(section.heading.toHtmlEscaped());
        for (const QString& line : section.lines)
            html +=
                QStringLiteral("<p style=\"margin:0 0 2px 0\">%1</p>").arg(line.toHtmlEscaped());
    }
    return html;
}

// The lengths the finder names: the group of each round that has a suspect.
std::vector<accuracy::TapedLength> SuspectsOf(const accuracy::AccuracyReport& report)
{
    std::vector<accuracy::TapedLength> suspects;
    if (!report.misreadings)
        return suspects;
    for (const accuracy::FinderRound& round : report.misreadings->rounds)
        for (const accuracy::SuspectReading& member : round.group)
            if (std::ranges::find(suspects, member.taped.length) == suspects.end())
                suspects.push_back(member.taped.length);
    return suspects;
}

// The plot as the seven readings lay it out, with the exact top-right
// corner; nothing for a set that cannot be drawn.
std::optional<plan::HighlightedPlot> PlotOf(const accuracy::AccuracyRequest& request,
                                            const accuracy::AccuracyReport& report)
{
    if (report.problem)
        return std::nullopt;
    const geometry::Measurements& m = request.readings;
    double angle = 0.0;
    try {
        angle = geometry::PlotCalculation(m).Angle();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const geometry::TPlanPoint topLeft{m.left * std::cos(angle), -m.left * std::sin(angle)};
    const geometry::TPlanPoint bottomRight{m.bottom, 0.0};
    const std::optional<geometry::TPlanPoint> topRight =
        geometry::ExactTopRightCorner(topLeft, bottomRight, m.top, m.right);
    if (!topRight)
        return std::nullopt;
    plan::HighlightedPlot plot;
    plot.corners = {{0.0, 0.0}, bottomRight, topLeft, *topRight};
    plot.partLeft = m.partLeft;
    plot.partBottom = m.partBottom;
    if (request.checkTopLeftToBottomRight)
        plot.checks.push_back(accuracy::CheckDiagonal::TopLeftToBottomRight);
    if (request.checkBottomLeftToTopRight)
        plot.checks.push_back(accuracy::CheckDiagonal::BottomLeftToTopRight);
    plot.suspects = SuspectsOf(report);
    return plot;
}

std::vector<plan::ContributionBar> BarsOf(const accuracy::AccuracyReport& report,
                                          const report::NumberFormat& numbers)
{
    std::vector<plan::ContributionBar> bars;
    if (!report.figures)
        return bars;
    for (const accuracy::AreaContribution& contribution : report.figures->contributions) {
        const QString source =
            contribution.reading
                ? wording::ReadingName(*contribution.reading)
                : QCoreApplication::translate("app::AccuracyWindow", "Längenfehler des Bandmaßes");
        bars.push_back({(source + QStringLiteral(" ") + numbers.Percent(contribution.share))
                            .toStdString(),
                        contribution.share});
    }
    return bars;
}

} // namespace

AccuracyWindow::AccuracyWindow(std::function<geometry::Measurements()> readMeasurements,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(new Ui::AccuracyWindow),
      readMeasurements_(std::move(readMeasurements))
{
    ui_->setupUi(this);
    decimalSeparator_ = wording::DecimalSeparatorOf(locale());
    FillTapeClasses();
    ui_->handlingEdit->setText(
        report::NumberFormat(decimalSeparator_).General(accuracy::TapeModel{}.handling));

    connect(ui_->tapeClassBox, &QComboBox::currentIndexChanged, this,
            &AccuracyWindow::UpdateReport);
    for (QLineEdit* input : {ui_->handlingEdit, ui_->checkTopLeftEdit, ui_->checkBottomLeftEdit,
                             ui_->officialAreaEdit})
        connect(input, &QLineEdit::textChanged, this, &AccuracyWindow::UpdateReport);
    pendingUpdate_.setSingleShot(true);
    pendingUpdate_.setInterval(0);
    connect(&pendingUpdate_, &QTimer::timeout, this, &AccuracyWindow::UpdateReport);
    AddDiagonalSketches();
    // Inside the scrolled part, so that a low screen keeps room for the report.
    pictures_ = new AccuracyPictures(ui_->inputPanel);
    ui_->inputLayout->addWidget(pictures_);
    connect(ui_->addRepeatButton, &QPushButton::clicked, this,
            [this] { AddRepeatRow()->FocusReading(); });
    connect(ui_->helpButton, &QPushButton::clicked, this, &AccuracyWindow::ShowHelp);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
}

AccuracyWindow::~AccuracyWindow() = default;

void AccuracyWindow::FillTapeClasses()
{
    for (const accuracy::TapeClass tapeClass :
         {accuracy::TapeClass::I, accuracy::TapeClass::II, accuracy::TapeClass::III,
          accuracy::TapeClass::Unknown})
        ui_->tapeClassBox->addItem(wording::TapeClassName(tapeClass), static_cast<int>(tapeClass));
    ui_->tapeClassBox->setCurrentIndex(
        ui_->tapeClassBox->findData(static_cast<int>(accuracy::TapeModel{}.tapeClass)));
}

void AccuracyWindow::AddDiagonalSketches()
{
    ui_->checkTopLeftRow->insertWidget(
        2, new DiagonalSketch(accuracy::CheckDiagonal::TopLeftToBottomRight, this));
    ui_->checkBottomLeftRow->insertWidget(
        2, new DiagonalSketch(accuracy::CheckDiagonal::BottomLeftToTopRight, this));
}

// A new row goes below the others, in the tab order too.
RepeatedReadingRow* AccuracyWindow::AddRepeatRow()
{
    auto* row = new RepeatedReadingRow(ui_->repeatGroup);
    ui_->repeatRows->addWidget(row);
    row->PlaceInTabOrderAfter(repeatRows_.isEmpty() ? ui_->officialAreaEdit
                                                    : repeatRows_.back()->LastInput());
    repeatRows_.append(row);
    connect(row, &RepeatedReadingRow::changed, this, &AccuracyWindow::UpdateReport);
    connect(row, &RepeatedReadingRow::removeRequested, this,
            [this, row] { RemoveRepeatRow(row); });
    return row;
}

void AccuracyWindow::RemoveRepeatRow(RepeatedReadingRow* row)
{
    repeatRows_.removeOne(row);
    row->deleteLater();
    row->hide();
    UpdateReport();
}

void AccuracyWindow::ClearCheckInputs()
{
    ui_->checkTopLeftEdit->clear();
    ui_->checkBottomLeftEdit->clear();
    ui_->officialAreaEdit->clear();
    for (RepeatedReadingRow* row : std::as_const(repeatRows_)) {
        row->hide();
        row->deleteLater();
    }
    repeatRows_.clear();
}

files::Supplement AccuracyWindow::FileInputs() const
{
    files::Supplement inputs;
    const auto tapeClass =
        static_cast<accuracy::TapeClass>(ui_->tapeClassBox->currentData().toInt());
    if (tapeClass != accuracy::TapeModel{}.tapeClass)
        inputs.tapeClass = tapeClass;
    const std::optional<double> handling =
        report::ReadDecimal(ui_->handlingEdit->text(), decimalSeparator_);
    if (handling && *handling >= 0.0 && *handling != accuracy::TapeModel{}.handling)
        inputs.handling = handling;
    QStringList ignored;
    inputs.checkTopLeftToBottomRight =
        ReadOptionalInput(ui_->checkTopLeftEdit->text(), {}, ignored);
    inputs.checkBottomLeftToTopRight =
        ReadOptionalInput(ui_->checkBottomLeftEdit->text(), {}, ignored);
    for (const RepeatedReadingRow* row : repeatRows_)
        if (const std::optional<double> metres = ReadOptionalInput(row->Text(), {}, ignored))
            inputs.repeats.push_back({row->Length(), *metres});
    inputs.officialArea = ReadOptionalInput(ui_->officialAreaEdit->text(), {}, ignored);
    return inputs;
}

void AccuracyWindow::TakeFileInputs(const std::optional<files::Supplement>& supplement,
                                    bool damaged)
{
    ui_->damagedNote->setVisible(damaged);
    ClearCheckInputs();
    if (!supplement) {
        UpdateReport();
        return;
    }
    const report::NumberFormat numbers(decimalSeparator_);
    const auto text = [&numbers](const std::optional<double>& value) {
        return value ? numbers.General(*value) : QString();
    };
    const accuracy::TapeModel usual;
    ui_->tapeClassBox->setCurrentIndex(ui_->tapeClassBox->findData(
        static_cast<int>(supplement->tapeClass.value_or(usual.tapeClass))));
    ui_->handlingEdit->setText(numbers.General(supplement->handling.value_or(usual.handling)));
    ui_->checkTopLeftEdit->setText(text(supplement->checkTopLeftToBottomRight));
    ui_->checkBottomLeftEdit->setText(text(supplement->checkBottomLeftToTopRight));
    for (const accuracy::RepeatedReading& repeat : supplement->repeats) {
        RepeatedReadingRow* row = AddRepeatRow();
        row->SetLength(repeat.length);
        row->SetText(numbers.General(repeat.metres));
    }
    ui_->officialAreaEdit->setText(text(supplement->officialArea));
}

// A hidden window catches up when it is shown again, so typing in the main
// window costs nothing while it is closed.
void AccuracyWindow::MeasurementsChanged()
{
    if (isVisible())
        pendingUpdate_.start();
}

void AccuracyWindow::showEvent(QShowEvent* event)
{
    UpdateReport();
    QWidget::showEvent(event);
}

// On the side of the main window with more room, narrowed into that room
// as far as the inputs allow and never larger than the screen, so that the
// main window's inputs stay in view while the figures follow them. Where the
// room beside is narrower than the inputs, the window keeps their width and
// covers part of the main window instead of hiding its own inputs.
void AccuracyWindow::PlaceBeside(const QWidget& mainWindow)
{
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QRect main = mainWindow.frameGeometry();
    // Until it is first shown, the window has no frame yet: the main
    // window's tells how much the window manager adds.
    const QSize frame = isVisible() ? frameGeometry().size() - size()
                                    : main.size() - mainWindow.size();
    constexpr int gap = 8;
    const int roomRight = screen.right() - main.right() - gap;
    const int roomLeft = main.left() - screen.left() - gap;
    const bool right = roomRight >= roomLeft;
    ensurePolished();
    const QMargins margins = layout()->contentsMargins();
    const int inputsWidth = ui_->inputPanel->sizeHint().width() +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins.left() +
                            margins.right();
    const int available = screen.height() - frame.height();
    // The inputs and pictures whole where they take no more than half the
    // screen, the rest for the report.
    ui_->inputArea->setMinimumHeight(std::min(ui_->inputPanel->sizeHint().height(), available / 2));
    resize(std::min({width(), std::max((right ? roomRight : roomLeft) - frame.width(), inputsWidth),
                     screen.width() - frame.width()}),
           std::min(height(), available));
    const QSize outer = size() + frame;

    const int x = right ? std::min(main.right() + 1 + gap, screen.right() + 1 - outer.width())
                        : std::max(main.left() - gap - outer.width(), screen.left());
    const int y = std::max(screen.top(), std::min(main.top(), screen.bottom() + 1 - outer.height()));
    move(x, y);
}

void AccuracyWindow::changeEvent(QEvent* event)
{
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
    if (!inputNotes.isEmpty())
        sections << report::ReportSection{tr("Eingabe prüfen"), inputNotes};
    std::optional<plan::HighlightedPlot> plot;
    std::vector<plan::ContributionBar> bars;
    if (request) {
        try {
            const accuracy::AccuracyReport assessed = accuracy::AssessAccuracy(*request);
            sections << report::AccuracyReportText(decimalSeparator_).Sections(*request, assessed);
            plot = PlotOf(*request, assessed);
            bars = BarsOf(assessed, report::NumberFormat(decimalSeparator_));
        } catch (const std::exception& error) {
            // Never a box here: the window stays quiet while the user types.
            sections << report::ReportSection{
                tr("Berechnung nicht möglich"),
                {tr("Für diese Maße lässt sich die Genauigkeit nicht berechnen (%1).")
                     .arg(QString::fromUtf8(error.what()))}};
        }
    }
    pictures_->SetPlot(std::move(plot));
    pictures_->SetContributions(std::move(bars));
    ShowSections(AsHtml(sections));
}

std::optional<accuracy::AccuracyRequest> AccuracyWindow::AccuracyInputs() const
{
    QStringList inputNotes;
    return ReadRequest(inputNotes);
}

std::optional<accuracy::AccuracyRequest> AccuracyWindow::ReadRequest(QStringList& inputNotes) const
{
    accuracy::AccuracyRequest request;
    request.readings = readMeasurements_();
    request.tape.tapeClass =
        static_cast<accuracy::TapeClass>(ui_->tapeClassBox->currentData().toInt());
    request.checkTopLeftToBottomRight = ReadOptionalInput(
        ui_->checkTopLeftEdit->text(),
        report::CheckText::DiagonalName(accuracy::CheckDiagonal::TopLeftToBottomRight), inputNotes);
    request.checkBottomLeftToTopRight = ReadOptionalInput(
        ui_->checkBottomLeftEdit->text(),
        report::CheckText::DiagonalName(accuracy::CheckDiagonal::BottomLeftToTopRight), inputNotes);
    for (const RepeatedReadingRow* row : repeatRows_)
        if (const std::optional<double> metres = ReadOptionalInput(
                row->Text(), tr("Wiederholung von %1").arg(row->LengthName()), inputNotes))
            request.repeats.push_back({row->Length(), *metres});
    request.officialArea =
        ReadOptionalInput(ui_->officialAreaEdit->text(), tr("Fläche laut Grundbuch"), inputNotes);

    const std::optional<double> handling =
        report::ReadDecimal(ui_->handlingEdit->text(), decimalSeparator_);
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
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> value = report::ReadDecimal(text, decimalSeparator_);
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
    ui_->reportView->setHtml(html);
    ui_->reportView->verticalScrollBar()->setValue(scrolled);
}

// Plain words first, for someone who has never heard of a standard
// uncertainty; the model behind it after them.
void AccuracyWindow::ShowHelp()
{
    const QString plainWords =
        tr("Was die Zahlen bedeuten: Kein Maßband misst genau, und kein Maß wird genau "
           "abgelesen. Deshalb steht hinter der Fläche ein „±“ mit einer zweiten Zahl, der "
           "Standardunsicherheit. Sie sagt, um wie viel die berechnete Fläche typisch von der "
           "wahren abweicht: Bei „400,0 ± 1,1 m²“ liegt die wahre Fläche meist zwischen 398,9 "
           "und 401,1 m². Der Bereich in Klammern („95 %“) ist doppelt so weit; in ihm liegt die "
           "wahre Fläche mit 95 % Wahrscheinlichkeit, nur in einem von zwanzig Fällen "
           "außerhalb.\n\n"
           "Die Klasse des Bandmaßes steht auf dem Band selbst, meist gleich am Anfang neben "
           "dem CE-Zeichen: eine römische Ziffer I, II oder III in einem Oval. Steht dort "
           "nichts, „unbekannt“ wählen.\n\n"
           "Genauer:\n\n");
    QMessageBox::information(this, tr("So rechnet Parzello die Genauigkeit"),
                             plainWords + report::AccuracyReportText::ModelExplanation());
}

} // namespace app
