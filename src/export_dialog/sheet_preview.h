#pragma once

#include "export_dialog/prepared_export.h"

#include <QWidget>

#include <optional>

namespace export_dialog {

// The sheet an export will write, drawn small through the same layout and
// canvas as the file: the page in white on grey, as large as the widget
// allows. Shows an empty grey area when there is no sheet to show (DXF, or
// a plan that does not fit).
class SheetPreview : public QWidget {
    Q_OBJECT

public:
    explicit SheetPreview(QWidget* parent);

    void ShowSheet(std::optional<PreparedExport> sheet);
    // Whether there is a sheet on paper to show.
    bool ShowsSheet() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PreparedExport> sheet_;
};

} // namespace export_dialog
