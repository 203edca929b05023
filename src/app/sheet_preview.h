#pragma once

#include "plan_export/plot_export.h"

#include <QWidget>

#include <optional>

namespace app {

// The sheet an export will write, drawn small through the same layout and
// canvas as the file: the page in white on grey, as large as the widget
// allows. Shows an empty grey area when there is no sheet to show (DXF, or
// a plan that does not fit).
class SheetPreview : public QWidget {
    Q_OBJECT

public:
    explicit SheetPreview(QWidget* parent);

    void ShowSheet(std::optional<plan_export::PlotExport> sheet);
    // Whether there is a sheet on paper to show.
    bool ShowsSheet() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<plan_export::PlotExport> sheet_;
};

} // namespace app
