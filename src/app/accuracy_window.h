#pragma once

#include "accuracy/accuracy_report.h"
#include "files/supplement.h"
#include "geometry/measurements.h"

#include <QList>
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

class AccuracyPictures;
class RepeatedReadingRow;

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

    // Beside the main window, not over it, and never taller or wider than
    // the screen the main window is on: the inputs and the report scroll
    // inside instead.
    void PlaceBeside(const QWidget& mainWindow);

    // The inputs a calculation file keeps: the tape class and the handling
    // error where they differ from the usual ones, the check diagonals, the
    // repeats and the official area, each only when it is a number.
    files::Supplement FileInputs() const;
    // The inputs of an opened file. Without a block (or with a damaged one)
    // the checks, repeats and official area are emptied and the tape class
    // and handling error stay as they are; a damaged block is said above
    // the inputs until the next file comes.
    void TakeFileInputs(const std::optional<files::Supplement>& supplement, bool damaged);
    // The tape and the checks as set here, with the main window's readings;
    // nothing while an input is no valid number.
    std::optional<accuracy::AccuracyRequest> AccuracyInputs() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillTapeClasses();
    void AddDiagonalSketches();
    RepeatedReadingRow* AddRepeatRow();
    void RemoveRepeatRow(RepeatedReadingRow* row);
    void ClearCheckInputs();
    void UpdateReport();
    std::optional<accuracy::AccuracyRequest> ReadRequest(QStringList& inputNotes) const;
    std::optional<double> ReadOptionalInput(const QString& text, const QString& name,
                                            QStringList& inputNotes) const;
    void ShowSections(const QString& html);
    void ShowHelp();

    std::unique_ptr<Ui::AccuracyWindow> ui_;
    QList<RepeatedReadingRow*> repeatRows_;
    AccuracyPictures* pictures_ = nullptr;
    std::function<geometry::Measurements()> readMeasurements_;
    char decimalSeparator_ = '.';
    QTimer pendingUpdate_;
};

} // namespace app
