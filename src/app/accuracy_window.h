#pragma once

#include "accuracy/accuracy_report.h"
#include "geometry/measurements.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class AccuracyWindow;
}

namespace app {

// "Genauigkeit und Kontrolle": how far the figures of the seven measurements
// can be trusted, which measurement to repeat, and whether check
// measurements agree. It follows the main window's inputs as they change,
// without "Berechnen", and only reads them: the main window's results stay
// those of its last calculation, and nothing here shows an error box.
class AccuracyWindow : public QWidget {
    Q_OBJECT

public:
    // readMeasurements gives the seven lengths as the main window's inputs
    // hold them at the moment of the call.
    explicit AccuracyWindow(std::function<geometry::Measurements()> readMeasurements,
                            QWidget* parent = nullptr);
    ~AccuracyWindow() override;

    // A measurement in the main window changed. The report follows once the
    // changes of the moment are in: opening a file sets all seven inputs.
    void MeasurementsChanged();

    void PlaceBeside(const QWidget& mainWindow);

    // The tape and the checks as set here, with the main window's readings;
    // nothing while an input is no valid number.
    std::optional<accuracy::AccuracyRequest> AccuracyInputs() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillTapeClasses();
    void UpdateReport();
    std::optional<accuracy::AccuracyRequest> ReadRequest(QStringList& inputNotes) const;
    std::optional<double> ReadOptionalInput(const QString& text, const QString& name,
                                            QStringList& inputNotes) const;
    void ShowSections(const QString& html);
    void ShowHelp();

    std::unique_ptr<Ui::AccuracyWindow> ui_;
    std::function<geometry::Measurements()> readMeasurements_;
    char decimalSeparator_ = '.';
    QTimer pendingUpdate_;
};

} // namespace app
