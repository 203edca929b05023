#pragma once

#include "plan_export/plot_export.h"

#include <QDialog>

class QComboBox;

namespace app {

// "Plan exportieren": the format, and for PDF and SVG the paper, its
// orientation and the scale, "automatisch" or one of the series. DXF is drawn
// in metres, so paper and scale do not apply to it.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    // Starts on PDF with the given paper and "automatisch".
    ExportDialog(const sheet::Paper& paper, QWidget* parent);

    plan_export::ExportSettings Settings() const;

private:
    void FollowFormat();

    QComboBox* formatBox_ = nullptr;
    QComboBox* paperBox_ = nullptr;
    QComboBox* orientationBox_ = nullptr;
    QComboBox* scaleBox_ = nullptr;
};

} // namespace app
