#pragma once

#include "export_dialog/export_subject.h"
#include "export_dialog/prepared_export.h"
#include "plan_export/place_and_date.h"
#include "sheet/paper.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace export_dialog {

class SheetPreview;

// "Plan exportieren": the format, and for PDF and SVG the paper, its
// orientation and the scale, "automatisch" (naming the scale it picks) or
// one of the series; where, by whom and when the plot was measured; and a
// preview of the sheet that follows every choice. DXF is drawn in metres,
// so paper and scale do not apply to it. A scale at which the plan does not
// fit is said at once, with the largest that fits, and the dialog stays
// open. Format, paper, orientation, scale and who measured are remembered
// across starts.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    // Calculates a four-sided plot first: an impossible set raises the
    // calculation's error before anything shows. Starts on the remembered
    // choices, or on PDF on the default paper at "automatisch". The parent
    // is the window that exports, beside which the dialog opens.
    ExportDialog(ExportSubject subject, const plan_export::PlaceAndDate& placeAndDate,
                 const sheet::Paper& defaultPaper, QWidget* parent);
    ~ExportDialog() override;

    plan_export::ExportSettings Settings() const;
    plan_export::PlaceAndDate PlaceAndDate() const;
    plan_export::SheetDetails Details() const;
    // The export as chosen; set whenever the chosen scale fits.
    const std::optional<PreparedExport>& Prepared() const { return prepared_; }

    // Closes only when the plan fits; remembers the choices.
    void accept() override;

protected:
    // Fits the screen and stands beside the main window, once its layout
    // has its final size.
    void showEvent(QShowEvent* event) override;

private:
    void Follow();

    ExportSubject subject_;
    sheet::PlotBounds plotBounds_;
    std::optional<PreparedExport> prepared_;
    QComboBox* formatBox_ = nullptr;
    QComboBox* paperBox_ = nullptr;
    QComboBox* orientationBox_ = nullptr;
    QComboBox* scaleBox_ = nullptr;
    QLineEdit* placeEdit_ = nullptr;
    QLineEdit* measuredByEdit_ = nullptr;
    QLineEdit* measuredOnEdit_ = nullptr;
    QLabel* fitLabel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    SheetPreview* preview_ = nullptr;
};

} // namespace export_dialog
